/*
 * Supplies the French interface texts in the same two-table form as the English file, returned
 * together by FrenchTexts as a TextLayer. The caption table has one target that the English and
 * German tables lack, btCloseSetting, placed after lbTres. The compiler joins NBSP to the
 * neighbouring literals, so it must expand to string literals. It appears between numbers and
 * units and before colons, question marks and percent signs. The texts carried over in English are
 * lbOnlyTX, txtFatalLinkError, txtWebsite and txtFirmware, while the wizard question and its two
 * button texts are left empty.
 */
#include "localisation/language_texts.h"

// The French texts; a few carry the English text over as delivered.

namespace vellora {
namespace {

// Keys and order follow the English captions, with btCloseSetting inserted after lbTres. Adjacent
// literals fuse at compile time, so "Trouvées" NBSP ": 0" becomes one string: Trouvées, then the
// NBSP text, then ": 0". Likewise, "9" NBSP "V" places the NBSP text between 9 and V. lbLetter and
// lbStepLetter use frequency-channel wording, matching txtSelectLetter and the letter hints in the
// entry table. lbARUValue, lbARUValue2 and lbARUValue3 are all non-empty here, whereas English
// leaves the third one empty. The line-break sequence for each target matches the English table.
constexpr CaptionText kCaptions[] = {
    {CaptionTarget::frmMain, "Config Vellora-M v.1.13"},
    {CaptionTarget::lbCountDevice, "Trouvées" NBSP ": 0"},
    {CaptionTarget::btStopSearch, "Arrêter la recherche"},
    {CaptionTarget::btReSearch, "Nouvelle recherche"},
    {CaptionTarget::btSetupWizard2, "Assistant de réglage"},
    {CaptionTarget::btNext2, "Suivant"},
    {CaptionTarget::lbComPort, "Choisissez le port COM"},
    {CaptionTarget::lbNumber, "Saisissez le numéro logique de la barrière"},
    {CaptionTarget::btStart, "Connecter"},
    {CaptionTarget::sLabel1, "Informations sur la barrière"},
    {CaptionTarget::lbAddress, "Numéro\n\rlogique"},
    {CaptionTarget::lbLetter, "Canal de\n\rfréquence"},
    {CaptionTarget::lbRxPower, "Assistant de réglage\n\r(guide pas à pas)"},
    {CaptionTarget::lbRxPower2, "Plage d'alimentation admise" NBSP ": de 9" NBSP "V à 30" NBSP "V"},
    {CaptionTarget::btSetupWizard, "Lancer"},
    {CaptionTarget::lbTreshold, "Seuil de\ndéclenchement"},
    {CaptionTarget::sLabel7, "Réglages de la barrière"},
    {CaptionTarget::lbARUValue, "Niveau"},
    {CaptionTarget::lbARUValue2, "du signal"},
    {CaptionTarget::lbARUValue3, "d'entrée"},
    {CaptionTarget::btARU, "Ajustage"},
    {CaptionTarget::lbAddr, "Attribution du\n\rnuméro logique"},
    {CaptionTarget::btChangeAddr, "Attribuer"},
    {CaptionTarget::btOk, "Confirmer"},
    {CaptionTarget::btCancel, "Annuler"},
    {CaptionTarget::lbSpeed, "Vitesse de\r\ntraversée"},
    {CaptionTarget::lbSpeed2,
     "0,1..1" NBSP "m/s – installation en haut de la clôture.\n\r"
     "0,1..4" NBSP "m/s – zone entre les deux clôtures.\n\r"
     "0,1..10" NBSP "m/s – terrain dégagé."},
    {CaptionTarget::lbSpeed3, "m/s"},
    {CaptionTarget::lbUst, "Niveau du\n\rsignal d'entrée"},
    {CaptionTarget::btNext, "Continuer le réglage"},
    {CaptionTarget::lbTres, "Seuil de\ndéclenchement"},
    {CaptionTarget::btCloseSetting, "Quitter le réglage"},
    {CaptionTarget::lbOnlyTX, "The transmitter is connected.\n\r Only letter change."},
    {CaptionTarget::btBack, "Précédent"},
    {CaptionTarget::btNextStep, "Suivant"},
    {CaptionTarget::btEndSetting, "Suivant"},
    {CaptionTarget::btContinue, "Suivant"},
    {CaptionTarget::lbStepAddress, "Numéro\n\rlogique"},
    {CaptionTarget::lbStepAddress2, "Choisissez le numéro de la barrière voulue sur la ligne"},
    {CaptionTarget::lbStepAddr, "Attribution du\n\rnuméro logique"},
    {CaptionTarget::btStepChangeAddr, "Modifier"},
    {CaptionTarget::btStepOk, "Confirmer"},
    {CaptionTarget::btStepCancel, "Annuler"},
    {CaptionTarget::lbStepLetter, "Canal de\n\rfréquence"},
    {CaptionTarget::lbStepLetter2, "Le canal du récepteur doit être celui de l'émetteur"},
    {CaptionTarget::lbStepSpeed, "Vitesse de\r\ntraversée"},
    {CaptionTarget::lbStepSpeed2,
     "0,1..1" NBSP "m/s – installation en haut de la clôture.\n\r"
     "0,1..4" NBSP "m/s – zone entre les deux clôtures.\n\r"
     "0,1..10" NBSP "m/s – terrain dégagé."},
    {CaptionTarget::lbStepSpeed3, "m/s"},
    {CaptionTarget::lbStepRxPower, "Tension\r\nd'alimentation\r\ndu récepteur (V)"},
    {CaptionTarget::lbStepRxPower2, ""},
    {CaptionTarget::lbStepUst, "Niveau du\n\rsignal d'entrée"},
    {CaptionTarget::lbStepTres, "Seuil de\r\ndéclenchement"},
    {CaptionTarget::sbtLang, "Langue"},
    {CaptionTarget::sbtSound, "Son"},
    {CaptionTarget::sbtAboutProgramm, "A propos du logiciel"},
};

// Same keys in the same order as the English entries. txtWizardQuestion, txtYes and txtNo are
// empty here, as are txtLevelNormal, txtLetterSpare and txtLetterOk. The hints quote Précédent,
// Suivant and Prêt, which match the btBack and btNextStep captions and txtFinish, so renaming a
// button means editing these quotes too. txtFoundPrefix equals the lbCountDevice caption without
// its trailing 0. txtStep, txtLogicNumber and txtDetectorCount keep their trailing space, so an
// appended number stays separate. txtBackOrNext, txtBackOrFinish and txtClickNext keep their
// leading \n\r.
constexpr EntryText kEntries[] = {
    {UiText::txtConnectionFailed, "Absence de connexion"},
    {UiText::txtNorm, "Norme"},
    {UiText::txtAlarm, "Alarme"},
    {UiText::txtFoundPrefix, "Trouvées" NBSP ": "},
    {UiText::txtSensorFound, "Résultat de la recherche" NBSP ": barrière trouvée."},
    {UiText::txtManualNotFound,
     "Résultat de la recherche" NBSP ": aucune barrière trouvée. Vérifiez le port COM et le numéro logique de la "
     "barrière."},
    {UiText::txtInvalidPort, "COM port est faux"},
    {UiText::txtFatalLinkError, "Communication error. The program will be restarted!"},
    {UiText::txtAlarmStatus, "La valeur du signal dépasse le seuil"},
    {UiText::txtLevelNormal, ""},
    {UiText::txtNoSignal, "Pas de signal"},
    {UiText::txtLevelAboveMax,
     "Niveau du signal supérieur à MAX. Désalignez l'émetteur et le récepteur vers le haut."},
    {UiText::txtLevelBelowMin, "Niveau du signal inférieur à MIN."},
    {UiText::txtSearching, "Recherche des barrières connectées"},
    {UiText::txtSearchNotFound, "Résultat de la recherche" NBSP ": aucune barrière trouvée."},
    {UiText::txtFirmName, "OOO Marvesta"},
    {UiText::txtLatestVersion, "La dernière version du logiciel est installée"},
    {UiText::txtNewVersion, "La nouvelle version est disponible. Cliquez pour mettre à jour le logiciel"},
    {UiText::txtCurrentNumber, "Numéro"},
    {UiText::txtEmptyValue, "Valeur vide saisie"},
    {UiText::txtModel32, "Emetteur"},
    {UiText::txtWizardQuestion, ""},
    {UiText::txtYes, ""},
    {UiText::txtNo, ""},
    {UiText::txtWizardTitle, "Assistant de réglage"},
    {UiText::txtStepSetNumber, "Réglage du numéro logique"},
    {UiText::txtStepSelectDetector, "Choix de la barrière"},
    {UiText::txtStep, "Pas "},
    {UiText::txtHintSelectDetector,
     "   Pour commencer le réglage, choisissez le numéro de la barrière dans la liste déroulante de la "
     "fenêtre de droite.\n\r\n\r\n\r"
     "   Cliquez sur \"Suivant\" pour continuer."},
    {UiText::txtHintSetNumber,
     "   Toutes les barrières ont par défaut le numéro logique 0. Nous recommandons de choisir une valeur "
     "de 1 à 31.\n\r"
     "   Assurez-vous qu'un seul appareil portant le numéro 0 est connecté à la ligne.\n\r\n\r"
     "   Une fois le numéro modifié, cliquez sur \"Suivant\"."},
    {UiText::txtDetectorCount, "Nombre de barrières sur la ligne - "},
    {UiText::txtHintSupply,
     "   La fenêtre de droite doit afficher une tension d'alimentation comprise entre 9 et 30" NBSP "V.\n\r\n\r"
     "   Cliquez sur \"Précédent\" pour revenir en arrière.\n\r"
     "   Cliquez sur \"Suivant\" pour continuer."},
    {UiText::txtStepSupply, "Contrôle de l'alimentation du récepteur"},
    {UiText::txtSupplyOk, "L'alimentation du récepteur est correcte"},
    {UiText::txtSupplyNearLimit, "L'alimentation du récepteur est proche de la limite admise"},
    {UiText::txtSupplyDangerous, "L'alimentation du récepteur est dangereuse"},
    {UiText::txtStepLetter, "Installation du canal de fréquence"},
    {UiText::txtHintLetterAlt,
     "   Réglez le canal de fréquence du récepteur dans la fenêtre de droite. Réglez le même canal sur "
     "l'émetteur.\n\r\n\r"
     "   Cliquez sur \"Précédent\" pour revenir en arrière.\n\r"
     "   Cliquez sur \"Suivant\" pour continuer."},
    {UiText::txtHintLetter,
     "   Réglez le canal de fréquence du récepteur dans la fenêtre de droite. Réglez le même canal sur "
     "l'émetteur.\n\r\n\r"
     "   Cliquez sur \"Précédent\" pour revenir en arrière.\n\r"
     "   Cliquez sur \"Suivant\" pour continuer."},
    {UiText::txtLetterSpare, ""},
    {UiText::txtLetterOk, ""},
    {UiText::txtStepSpeed, "La vitesse de la traversée est en cours"},
    {UiText::txtHintSpeed,
     "   Réglez la vitesse de traversée dans la fenêtre de droite.\n\r"
     "   Une vitesse plus faible améliore l'immunité de la barrière aux perturbations.\n\r"
     "   Recommandations pour le choix de la vitesse" NBSP ":\n\r"
     "   • installation en haut de la clôture – 0,1...1" NBSP "m/s.\n\r"
     "   • zone entre les deux clôtures – 0,1...4" NBSP "m/s.\n\r"
     "   • terrain dégagé – 0,1...10" NBSP "m/s.\n\r\n\r"
     "   Cliquez sur \"Précédent\" pour revenir en arrière.\n\r"
     "   Cliquez sur \"Suivant\" pour continuer."},
    {UiText::txtHintSpeedShort, "Réglez la vitesse de traversée dans la fenêtre de droite."},
    {UiText::txtStepAlignment, "L’ajustage de la barrière est en cours"},
    {UiText::txtHintAlignment,
     "   Tournez lentement et tour à tour l'émetteur et le récepteur dans le plan horizontal puis "
     "vertical pour obtenir la valeur de signal maximale.\n\r"
     "   Si la valeur du signal est inférieure à MIN, vérifiez que la zone répond aux exigences du manuel "
     "d'utilisation et recommencez l'ajustage. Si elle est supérieure à MAX, désalignez légèrement "
     "l'émetteur et le récepteur vers le haut. Il est interdit de les désaligner vers le bas ou sur les "
     "côtés."},
    {UiText::txtStepSensitivity, "Réglage de la sensibilité"},
    {UiText::txtHintSensitivity,
     "   La flèche placée sur l'échelle indique la sensibilité réglée" NBSP ":\n\r"
     "   Une alarme est signalée par le passage du vert au rouge.\n\r"
     "   Réglez la sensibilité par des traversées d'essai de la zone protégée en partant de la valeur "
     "minimale (10" NBSP "%). Si la barrière ne se déclenche pas lors de la traversée, augmentez la sensibilité "
     "de 5 à 10" NBSP "% et recommencez. Une sensibilité trop élevée réduit l'immunité de la barrière aux "
     "perturbations."},
    {UiText::txtOneSensor, "Une barrière connectée"},
    {UiText::txtChooseSensor, "Vous pouvez choisir le numéro de la barrière voulue sur la ligne"},
    {UiText::txtLogicNumber, "Numéro logique "},
    {UiText::txtBackOrNext,
     "\n\r"
     "   Cliquez sur \"Précédent\" pour revenir en arrière.\n\r"
     "   Cliquez sur \"Suivant\" pour continuer."},
    {UiText::txtBackOrFinish,
     "\n\r"
     "   Cliquez sur \"Précédent\" pour revenir en arrière.\n\r"
     "   Cliquez sur \"Prêt\" pour terminer le réglage."},
    {UiText::txtFinish, "Prêt"},
    {UiText::txtClickNext, "\n\r   Cliquez sur \"Suivant\" pour continuer."},
    {UiText::txtNext, "Suivant"},
    {UiText::txtSearchTypeCaption, "Choix du type de recherche des barrières connectées"},
    {UiText::txtSelectSearchType, "Choisissez le type de recherche."},
    {UiText::txtAuto, "Automatique"},
    {UiText::txtManual, "Manuelle"},
    {UiText::txtManualHint,
     "Attention" NBSP ": la recherche manuelle ne permet de travailler \n"
     "qu'avec une seule barrière."},
    {UiText::txtNumberBusy, "L'adresse saisie est déjà occupée"},
    {UiText::txtSupplyExit,
     "L'alimentation de la barrière est dangereuse. Cliquez sur Quitter pour terminer."},
    {UiText::txtHintOneSensor, "Une barrière est connectée, cliquez sur Suivant"},
    {UiText::txtSelectLetter, "Choisissez le canal"},
    {UiText::txtSelectSpeed, "Choisissez la vitesse de traversée"},
    {UiText::txtSelectNumber, "Choisissez un numéro logique"},
    {UiText::txtAboutText,
     "Ce logiciel permet de configurer\n\r"
     "les barrières hyperfréquences bistatiques VELLORA-M,\n\r"
     "fabriquées par OOO Marvesta"},
    {UiText::txtWebsite, "Website"},
    {UiText::txtPhone, "Téléphone"},
    {UiText::txtReportMistake, "Une erreur" NBSP "? Écrivez à l'auteur"},
    {UiText::txtAboutTitle, "Config VELLORA-M"},
    {UiText::txtFirmware, "Firmware: "},
};

}  // namespace

// Hands back the French tables in the same way as EnglishTexts. The constexpr arrays have static
// storage duration, so whatever the returned TextLayer keeps of them stays valid for the rest of
// the program. Both arrays keep internal linkage, so sharing the names kCaptions and kEntries with
// the other language files causes no clash. The caption array here has one more element than the
// English one, btCloseSetting, and its size is deduced from the initialiser, so no count needs
// updating.
TextLayer FrenchTexts() { return {kCaptions, kEntries}; }

}  // namespace vellora

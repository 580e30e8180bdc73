/*
 * Supplies the German interface texts in the same two-table form as the English file, returned
 * together by GermanTexts as a TextLayer. Caption and entry keys match the English tables in the
 * same order. NBSP is joined to the neighbouring literals at compile time and appears only between
 * a number and its unit, such as 9 and V or 10 and %. Colons follow a plain space or no space at
 * all. The texts carried over in English are lbOnlyTX, txtFatalLinkError, txtModel32 and
 * txtFirmware. The wizard question, its two buttons and the five supply-step texts are empty.
 */
#include "localisation/language_texts.h"

// The German texts; a few carry the English text over as delivered.

namespace vellora {
namespace {

// Same targets and order as the English caption table, without btCloseSetting. Hyphenated splits
// such as "Auslöse-\nschwelle" and "Überwindungs-\r\ngeschwindigkeit" break a long compound word
// over two lines. They use the same break sequence per target as English: \n for lbTreshold and
// lbTres, \r\n for lbSpeed and lbStepTres, and \n\r for lbUst and lbAddress. lbARUValue ends in a
// hyphen and lbARUValue2 continues the word, with lbARUValue3 empty as in English. "Gefunden : 0"
// equals txtFoundPrefix followed by 0, so the two should be edited together.
constexpr CaptionText kCaptions[] = {
    {CaptionTarget::frmMain, "Config Vellora-M v.1.13"},
    {CaptionTarget::lbCountDevice, "Gefunden : 0"},
    {CaptionTarget::btStopSearch, "Suche beenden"},
    {CaptionTarget::btReSearch, "Erneut suchen"},
    {CaptionTarget::btSetupWizard2, "Setup-Assistent"},
    {CaptionTarget::btNext2, "Weiter"},
    {CaptionTarget::lbComPort, "COM-Port wählen"},
    {CaptionTarget::lbNumber, "Logische Nummer des Melders eingeben"},
    {CaptionTarget::btStart, "Verbinden"},
    {CaptionTarget::sLabel1, "Angaben zum Melder"},
    {CaptionTarget::lbAddress, "Logische\n\rNummer"},
    {CaptionTarget::lbLetter, "Frequenz-\n\rkanal"},
    {CaptionTarget::lbRxPower, "Setup-Assistent\n\r(geführte Einrichtung)"},
    {CaptionTarget::lbRxPower2, "Zulässige Versorgungsspannung: 9" NBSP "V bis 30" NBSP "V"},
    {CaptionTarget::btSetupWizard, "Starten"},
    {CaptionTarget::lbTreshold, "Auslöse-\nschwelle"},
    {CaptionTarget::sLabel7, "Melder-Einstellungen"},
    {CaptionTarget::lbARUValue, "Signal-"},
    {CaptionTarget::lbARUValue2, "stärke"},
    {CaptionTarget::lbARUValue3, ""},
    {CaptionTarget::btARU, "Ausrichtung"},
    {CaptionTarget::lbAddr, "Vergabe der\n\rlogischen Nummer"},
    {CaptionTarget::btChangeAddr, "Zuweisen"},
    {CaptionTarget::btOk, "Bestätigen"},
    {CaptionTarget::btCancel, "Abbrechen"},
    {CaptionTarget::lbSpeed, "Überwindungs-\r\ngeschwindigkeit"},
    {CaptionTarget::lbSpeed2,
     "0,1..1" NBSP "m/s – Montage auf der Zaunkrone.\n\r"
     "0,1..4" NBSP "m/s – Zone zwischen zwei Zäunen.\n\r"
     "0,1..10" NBSP "m/s – offenes Gelände."},
    {CaptionTarget::lbSpeed3, "m/s"},
    {CaptionTarget::lbUst, "Eingangs-\n\rsignalpegel"},
    {CaptionTarget::btNext, "Einrichtung fortsetzen"},
    {CaptionTarget::lbTres, "Auslöse-\nschwelle"},
    {CaptionTarget::lbOnlyTX, "The transmitter is connected.\n\r Only letter change."},
    {CaptionTarget::btBack, "Zurück"},
    {CaptionTarget::btNextStep, "Weiter"},
    {CaptionTarget::btEndSetting, "Weiter"},
    {CaptionTarget::btContinue, "Weiter"},
    {CaptionTarget::lbStepAddress, "Logische\n\rNummer"},
    {CaptionTarget::lbStepAddress2, "Wählen Sie die Nummer des gewünschten Melders auf der Linie"},
    {CaptionTarget::lbStepAddr, "Vergabe der\n\rlogischen Nummer"},
    {CaptionTarget::btStepChangeAddr, "Ändern"},
    {CaptionTarget::btStepOk, "Bestätigen"},
    {CaptionTarget::btStepCancel, "Abbrechen"},
    {CaptionTarget::lbStepLetter, "Frequenz-\n\rkanal"},
    {CaptionTarget::lbStepLetter2, "Der Kanal am Empfänger muss dem am Sender entsprechen"},
    {CaptionTarget::lbStepSpeed, "Überwindungs-\r\ngeschwindigkeit"},
    {CaptionTarget::lbStepSpeed2,
     "0,1..1" NBSP "m/s – Montage auf der Zaunkrone.\n\r"
     "0,1..4" NBSP "m/s – Zone zwischen zwei Zäunen.\n\r"
     "0,1..10" NBSP "m/s – offenes Gelände."},
    {CaptionTarget::lbStepSpeed3, "m/s"},
    {CaptionTarget::lbStepRxPower, "Versorgungs-\r\nspannung\r\nam Empfänger (V)"},
    {CaptionTarget::lbStepRxPower2, ""},
    {CaptionTarget::lbStepUst, "Eingangs-\n\rsignalpegel"},
    {CaptionTarget::lbStepTres, "Auslöse-\r\nschwelle"},
    {CaptionTarget::sbtLang, "Sprache"},
    {CaptionTarget::sbtSound, "Ton"},
    {CaptionTarget::sbtAboutProgramm, "Über das Programm"},
};

// Same keys and order as the English entries. The supply-step texts (txtHintSupply, txtStepSupply,
// txtSupplyOk, txtSupplyNearLimit and txtSupplyDangerous) are empty here. So are
// txtWizardQuestion, txtYes, txtNo, txtLevelNormal, txtLetterSpare and txtLetterOk. The hints
// quote Zurück, Weiter and Fertig, matching btBack, btNextStep and txtFinish, so renaming a button
// means editing those quotes as well. Fragments such as txtStep ("Schritt ") and txtLogicNumber
// keep a trailing space. txtBackOrNext, txtBackOrFinish and txtClickNext start with \n\r, so they
// begin on a new line after preceding text.
constexpr EntryText kEntries[] = {
    {UiText::txtConnectionFailed, "Keine Verbindung"},
    {UiText::txtNorm, "Norm"},
    {UiText::txtAlarm, "Alarm"},
    {UiText::txtFoundPrefix, "Gefunden : "},
    {UiText::txtSensorFound, "Suchergebnis: Melder gefunden."},
    {UiText::txtManualNotFound,
     "Suchergebnis: kein Melder gefunden. Prüfen Sie den COM-Port und die logische Nummer des Melders."},
    {UiText::txtInvalidPort, "Falscher COM-Port"},
    {UiText::txtFatalLinkError, "Communication error. The program will be restarted!"},
    {UiText::txtAlarmStatus, "Signalwert überschreitet die Schwelle"},
    {UiText::txtLevelNormal, ""},
    {UiText::txtNoSignal, "Kein Signal"},
    {UiText::txtLevelAboveMax, "Signalpegel über MAX. Sender und Empfänger nach oben dejustieren."},
    {UiText::txtLevelBelowMin, "Signalpegel unter MIN."},
    {UiText::txtSearching, "Suche nach angeschlossenen Meldern"},
    {UiText::txtSearchNotFound, "Suchergebnis: kein Melder gefunden."},
    {UiText::txtFirmName, "OOO MARVESTA"},
    {UiText::txtLatestVersion, "Letzte Version"},
    {UiText::txtNewVersion,
     "Neue Version ist zugänglich.Klicken Sie hier, um das Programm auf neue Version zu aktualisieren."},
    {UiText::txtCurrentNumber, "Nummer"},
    {UiText::txtEmptyValue, "Leerer Wert eingegeben"},
    {UiText::txtModel32, "Transmitter"},
    {UiText::txtWizardQuestion, ""},
    {UiText::txtYes, ""},
    {UiText::txtNo, ""},
    {UiText::txtWizardTitle, "Setup-Assistent"},
    {UiText::txtStepSetNumber, "Logische Nummer einstellen"},
    {UiText::txtStepSelectDetector, "Rirori wählen"},
    {UiText::txtStep, "Schritt "},
    {UiText::txtHintSelectDetector,
     "   Um die Einrichtung zu beginnen, wählen Sie die Nummer des Melders in der Liste im Fenster "
     "rechts.\n\r\n\r\n\r"
     "   Klicken Sie auf \"Weiter\", um fortzufahren."},
    {UiText::txtHintSetNumber,
     "   Alle Melder haben werkseitig die logische Nummer 0. Wir empfehlen, einen Wert von 1 bis 31 "
     "einzustellen.\n\r"
     "   Achten Sie darauf, dass nur ein Gerät mit der Nummer 0 an der Linie angeschlossen ist.\n\r\n\r"
     "   Klicken Sie nach dem Ändern der Nummer auf \"Weiter\"."},
    {UiText::txtDetectorCount, "Anzahl der Melder auf der Linie - "},
    {UiText::txtHintSupply, ""},
    {UiText::txtStepSupply, ""},
    {UiText::txtSupplyOk, ""},
    {UiText::txtSupplyNearLimit, ""},
    {UiText::txtSupplyDangerous, ""},
    {UiText::txtStepLetter, "Rx Frequenz einstellen"},
    {UiText::txtHintLetterAlt,
     "   Stellen Sie im Fenster rechts den Frequenzkanal des Empfängers ein. Am Sender muss derselbe "
     "Kanal eingestellt sein..\n\r\n\r"
     "   Klicken Sie auf \"Zurück\", um zurückzukehren.\n\r"
     "   Klicken Sie auf \"Weiter\", um fortzufahren."},
    {UiText::txtHintLetter,
     "   Stellen Sie im Fenster rechts den Frequenzkanal des Empfängers ein. Am Sender muss derselbe "
     "Kanal eingestellt sein.\n\r\n\r"
     "   Klicken Sie auf \"Zurück\", um zurückzukehren.\n\r"
     "   Klicken Sie auf \"Weiter\", um fortzufahren."},
    {UiText::txtLetterSpare, ""},
    {UiText::txtLetterOk, ""},
    {UiText::txtStepSpeed, "Stellen Sie die Überwindungsgeschwindigkeit ein."},
    {UiText::txtHintSpeed,
     "   Stellen Sie im Fenster rechts die Überwindungsgeschwindigkeit ein.\n\r"
     "   Eine niedrigere Geschwindigkeit erhöht die Störfestigkeit des Melders.\n\r"
     "   Empfehlungen zur Wahl der Geschwindigkeit:\n\r"
     "   • Montage auf der Zaunkrone – 0,1...1" NBSP "m/s.\n\r"
     "   • Zone zwischen zwei Zäunen – 0,1...4" NBSP "m/s.\n\r"
     "   • offenes Gelände – 0,1...10" NBSP "m/s.\n\r\n\r"
     "   Klicken Sie auf \"Zurück\", um zurückzukehren.\n\r"
     "   Klicken Sie auf \"Weiter\", um fortzufahren."},
    {UiText::txtHintSpeedShort, "Stellen Sie im Fenster rechts die Überwindungsgeschwindigkeit ein."},
    {UiText::txtStepAlignment, "Ausrichtung"},
    {UiText::txtHintAlignment,
     "   Drehen Sie Sender und Empfänger abwechselnd langsam in der horizontalen und der vertikalen "
     "Ebene, bis der Signalwert sein Maximum erreicht.\n\r"
     "   Liegt der Signalwert unter MIN, prüfen Sie, ob der Abschnitt die Anforderungen der "
     "Bedienungsanleitung erfüllt, und wiederholen Sie die Ausrichtung. Liegt der Signalwert über MAX, "
     "dejustieren Sie Sender und Empfänger um einen kleinen Winkel nach oben. Ein Dejustieren nach unten "
     "oder zur Seite ist nicht zulässig."},
    {UiText::txtStepSensitivity, "Empfindlichkeitsregelung"},
    {UiText::txtHintSensitivity,
     "   Der Pfeil an der Skala zeigt die eingestellte Empfindlichkeit:\n\r"
     "   Ein Alarm wird durch den Farbwechsel von Grün nach Rot angezeigt.\n\r"
     "   Stellen Sie die Empfindlichkeit mit Testbegehungen des gesicherten Abschnitts ein, beginnend "
     "beim kleinsten Wert (10" NBSP "%). Löst der Melder bei der Begehung nicht aus, erhöhen Sie die "
     "Empfindlichkeit um 5–10" NBSP "% und wiederholen Sie die Begehung. Eine zu hohe Empfindlichkeit "
     "verschlechtert die Störfestigkeit des Melders."},
    {UiText::txtOneSensor, "Ein Melder angeschlossen"},
    {UiText::txtChooseSensor, "Sie können die Nummer des gewünschten Melders auf der Linie wählen"},
    {UiText::txtLogicNumber, "Logische Nummer "},
    {UiText::txtBackOrNext,
     "\n\r"
     "   Klicken Sie auf \"Zurück\", um zurückzukehren.\n\r"
     "   Klicken Sie auf \"Weiter\", um fortzufahren."},
    {UiText::txtBackOrFinish,
     "\n\r"
     "   Klicken Sie auf \"Zurück\", um zurückzukehren.\n\r"
     "   Klicken Sie auf \"Fertig\", um die Einrichtung abzuschließen."},
    {UiText::txtFinish, "Fertig"},
    {UiText::txtClickNext, "\n\r   Klicken Sie auf \"Weiter\", um fortzufahren."},
    {UiText::txtNext, "Weiter"},
    {UiText::txtSearchTypeCaption, "Suchart für angeschlossene Melder wählen"},
    {UiText::txtSelectSearchType, "Wählen Sie die Suchart."},
    {UiText::txtAuto, "Automatisch"},
    {UiText::txtManual, "Manuell"},
    {UiText::txtManualHint, "Achtung: Bei der manuellen Suche können Sie \nnur mit einem Melder arbeiten."},
    {UiText::txtNumberBusy, "Die eingegebene Adresse ist bereits belegt"},
    {UiText::txtSupplyExit,
     "Die Versorgung des Melders ist kritisch. Klicken Sie auf Beenden, um die Arbeit abzuschließen."},
    {UiText::txtHintOneSensor, "Ein Melder ist angeschlossen, klicken Sie auf Weiter"},
    {UiText::txtSelectLetter, "Frequenzkanal wählen"},
    {UiText::txtSelectSpeed, "Überwindungsgeschwindigkeit wählen"},
    {UiText::txtSelectNumber, "Logische Nummer wählen"},
    {UiText::txtAboutText,
     "Das Programm dient zur Einrichtung\n\r"
     "bistatischer Mikrowellenmelder VELLORA-M,\n\r"
     "hergestellt von OOO Marvesta"},
    {UiText::txtWebsite, "Webseite"},
    {UiText::txtPhone, "Telefon"},
    {UiText::txtReportMistake, "Fehler gefunden? Schreiben Sie dem Autor"},
    {UiText::txtAboutTitle, "Config VELLORA-M"},
    {UiText::txtFirmware, "Firmware: "},
};

}  // namespace

// Hands back the German tables in the same way as the other two languages, as a TextLayer
// brace-initialised from the constexpr arrays. Their static storage duration keeps whatever the
// TextLayer holds of them valid after the function returns. The array sizes follow from their
// initialisers, so adding or removing a text needs no other change here. Internal linkage lets the
// names kCaptions and kEntries repeat across the language files without conflict.
TextLayer GermanTexts() { return {kCaptions, kEntries}; }

}  // namespace vellora

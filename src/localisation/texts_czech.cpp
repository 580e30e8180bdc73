/*
 * Holds the Czech strings in two constant tables. kCaptions gives the caption of each control
 * named by a CaptionTarget, and kEntries gives the message, hint and title texts named by a
 * UiText. CzechTexts returns both together as one TextLayer. The layout rules place many controls
 * from these captions' measured sizes, with some Czech-specific choices, so editing a caption here
 * can move the controls arranged around it.
 */
#include "localisation/language_texts.h"

// The Czech texts.

namespace vellora {
namespace {

// Line breaks are written as they stand, as \n\r, \r\n or a lone \n, and the number of lines
// counts for layout. Czech is in the settings panel's three-line set, so the alignment caption is
// split over lbARUValue, lbARUValue2 and lbARUValue3. lbStepLetter is one line, and rule 73 gives
// it lbStepAddress's Top for Czech, while German and French raise it 10 px. NBSP is joined to its
// neighbours by adjacent-literal concatenation, so it must expand to a string literal; it sits
// between numbers and their units. Several main-screen and wizard captions carry the same text,
// such as lbSpeed2 and lbStepSpeed2, or lbUst and lbStepUst. Each is a separate entry, so changing
// one leaves the other as it is.
constexpr CaptionText kCaptions[] = {
    {CaptionTarget::frmMain, "Config Vellora-M v.1.13"},
    {CaptionTarget::lbCountDevice, "Nalezeno : 0"},
    {CaptionTarget::btStopSearch, "Zastavit hledání"},
    {CaptionTarget::btReSearch, "Hledat znovu"},
    {CaptionTarget::btSetupWizard2, "Průvodce nastavením"},
    {CaptionTarget::btNext2, "Další"},
    {CaptionTarget::lbComPort, "Vyberte port COM"},
    {CaptionTarget::lbNumber, "Zadejte logické číslo detektoru"},
    {CaptionTarget::btStart, "Připojit"},
    {CaptionTarget::sLabel1, "Informace o detektoru"},
    {CaptionTarget::lbAddress, "Logické\n\rčíslo"},
    {CaptionTarget::lbLetter, "Litera"},
    {CaptionTarget::lbRxPower, "Průvodce nastavením\n\r(návod krok za krokem)"},
    {CaptionTarget::lbRxPower2, "Povolený rozsah napájení: 9" NBSP "V až 30" NBSP "V"},
    {CaptionTarget::btSetupWizard, "Spustit"},
    {CaptionTarget::lbTreshold, "Práh\npoplachu"},
    {CaptionTarget::sLabel7, "Nastavení detektoru"},
    {CaptionTarget::lbARUValue, "Úroveň"},
    {CaptionTarget::lbARUValue2, "vstupního"},
    {CaptionTarget::lbARUValue3, "signálu"},
    {CaptionTarget::btARU, "Nasměrování"},
    {CaptionTarget::lbAddr, "Přidělení\n\rlogického čísla"},
    {CaptionTarget::btChangeAddr, "Přidělit"},
    {CaptionTarget::btOk, "Potvrdit"},
    {CaptionTarget::btCancel, "Zrušit"},
    {CaptionTarget::lbSpeed, "Rychlost\r\npřekonání"},
    {CaptionTarget::lbSpeed2,
     "0,1..1" NBSP "m/s – instalace na horní hraně oplocení.\n\r"
     "0,1..4" NBSP "m/s – zóna mezi dvěma ploty.\n\r"
     "0,1..10" NBSP "m/s – otevřený prostor."},
    {CaptionTarget::lbSpeed3, "m/s"},
    {CaptionTarget::lbUst, "Úroveň\n\rvstupního signálu"},
    {CaptionTarget::btNext, "Pokračovat v nastavení"},
    {CaptionTarget::lbTres, "Práh\npoplachu"},
    {CaptionTarget::btCloseSetting, "Ukončit nastavení"},
    {CaptionTarget::lbOnlyTX,
     "Vysílač je připojený. \n\r"
     " Je možná pouze změna litery.\n\r"
     " Po nastavení litery odpojte kabel USB."},
    {CaptionTarget::btBack, "Zpět"},
    {CaptionTarget::btNextStep, "Další"},
    {CaptionTarget::btEndSetting, "Další"},
    {CaptionTarget::btContinue, "Další"},
    {CaptionTarget::lbStepAddress, "Logické\n\rčíslo"},
    {CaptionTarget::lbStepAddress2, "Vyberte číslo požadovaného detektoru na lince"},
    {CaptionTarget::lbStepAddr, "Přidělení\n\rlogického čísla"},
    {CaptionTarget::btStepChangeAddr, "Změnit"},
    {CaptionTarget::btStepOk, "Potvrdit"},
    {CaptionTarget::btStepCancel, "Zrušit"},
    {CaptionTarget::lbStepLetter, "Litera"},
    {CaptionTarget::lbStepLetter2, "Litera přijímače musí být stejná jako na vysílači"},
    {CaptionTarget::lbStepSpeed, "Rychlost\r\npřekonání"},
    {CaptionTarget::lbStepSpeed2,
     "0,1..1" NBSP "m/s – instalace na horní hraně oplocení.\n\r"
     "0,1..4" NBSP "m/s – zóna mezi dvěma ploty.\n\r"
     "0,1..10" NBSP "m/s – otevřený prostor."},
    {CaptionTarget::lbStepSpeed3, "m/s"},
    {CaptionTarget::lbStepRxPower, "Napájecí\r\nnapětí\r\npřijímače (V)"},
    {CaptionTarget::lbStepRxPower2, ""},
    {CaptionTarget::lbStepUst, "Úroveň\n\rvstupního signálu"},
    {CaptionTarget::lbStepTres, "Práh\r\npoplachu"},
    {CaptionTarget::sbtLang, "Jazyk"},
    {CaptionTarget::sbtSound, "Zvuk"},
    {CaptionTarget::sbtAboutProgramm, "O programu"},
};

constexpr EntryText kEntries[] = {
    {UiText::txtConnectionFailed, "Chyba komunikace"},
    {UiText::txtNorm, "V\u00A0pořádku"},
    {UiText::txtAlarm, "Poplach"},
    {UiText::txtFoundPrefix, "Nalezeno : "},
    {UiText::txtSensorFound, "Výsledek hledání: detektor nalezen."},
    {UiText::txtManualNotFound,
     "Výsledek hledání: detektor nenalezen. Zkontrolujte port COM a logické číslo detektoru."},
    {UiText::txtInvalidPort, "Neplatný port COM"},
    {UiText::txtFatalLinkError, "Chyba komunikace. Program bude ukončen"},
    {UiText::txtAlarmStatus, "Hodnota signálu překračuje práh"},
    {UiText::txtLevelNormal, ""},
    {UiText::txtNoSignal, "Žádný signál"},
    {UiText::txtLevelAboveMax, "Úroveň signálu je vyšší než MAX. Odkloňte vysílač a přijímač směrem nahoru."},
    {UiText::txtLevelBelowMin, "Úroveň signálu je nižší než MIN."},
    {UiText::txtSearching, "Hledání připojených detektorů"},
    {UiText::txtSearchNotFound, "Výsledek hledání: detektor nenalezen."},
    {UiText::txtFirmName, "OOO Marvesta"},
    {UiText::txtLatestVersion, "Je nainstalována nejnovější verze programu."},
    {UiText::txtNewVersion, "K dispozici je nová verze. Klepnutím aktualizujte program"},
    {UiText::txtCurrentNumber, "Číslo"},
    {UiText::txtEmptyValue, "Zadána prázdná hodnota"},
    {UiText::txtModel32, "Vysílač"},
    {UiText::txtWizardQuestion, "Chcete spustit průvodce nastavením?"},
    {UiText::txtYes, "&Ano"},
    {UiText::txtNo, "&Ne"},
    {UiText::txtWizardTitle, "Průvodce nastavením"},
    {UiText::txtStepSetNumber, "Nastavit logické číslo"},
    {UiText::txtStepSelectDetector, "Výběr detektoru"},
    {UiText::txtStep, "Krok "},
    {UiText::txtHintSelectDetector,
     "   Pro zahájení nastavení vyberte číslo detektoru v rozbalovacím seznamu v okně vpravo.\n\r\n\r\n\r"
     "   Pro pokračování klepněte na \"Další\"."},
    {UiText::txtHintSetNumber,
     "   Všechny detektory mají z výroby logické číslo 0. Doporučujeme nastavit hodnotu od 1 do 31.\n\r"
     "   Ujistěte se, že je k lince připojeno jen jedno zařízení s číslem 0.\n\r\n\r"
     "   Po změně čísla klepněte na \"Další\"."},
    {UiText::txtDetectorCount, "Počet detektorů na lince - "},
    {UiText::txtHintSupply,
     "   Hodnota napájení v okně vpravo musí být 9" NBSP "…" NBSP "30" NBSP "V.\n\r\n\r"
     "   Pro návrat klepněte na \"Zpět\".\n\r"
     "   Pro pokračování klepněte na \"Další\"."},
    {UiText::txtStepSupply, "Kontrola napájení přijímače"},
    {UiText::txtSupplyOk, "Napájení přijímače je v pořádku"},
    {UiText::txtSupplyNearLimit, "Napájení přijímače je blízko povolené meze"},
    {UiText::txtSupplyDangerous, "Napájení přijímače je nebezpečné"},
    {UiText::txtStepLetter, "Nastavení litery přijímače"},
    {UiText::txtHintLetterAlt,
     "   V okně vpravo nastavte literu přijímače. Na vysílači nastavte stejnou literu.\n\r\n\r"
     "   Pro návrat klepněte na \"Zpět\".\n\r"
     "   Pro pokračování klepněte na \"Další\"."},
    {UiText::txtHintLetter,
     "   V okně vpravo nastavte literu přijímače. Na vysílači nastavte stejnou literu.\n\r\n\r"
     "   Pro návrat klepněte na \"Zpět\".\n\r"
     "   Pro pokračování klepněte na \"Další\"."},
    {UiText::txtLetterSpare, "Na přijímači je nastavena nesprávná litera"},
    {UiText::txtLetterOk, "Litera na přijímači je nastavena správně"},
    {UiText::txtStepSpeed, "Nastavení rychlosti překonání"},
    {UiText::txtHintSpeed,
     "   V okně vpravo nastavte rychlost překonání.\n\r"
     "   Nižší rychlost překonání zvyšuje odolnost detektoru proti rušení.\n\r"
     "   Doporučení pro volbu rychlosti:\n\r"
     "   • instalace na horní hraně oplocení – 0,1...1" NBSP "m/s.\n\r"
     "   • zóna mezi dvěma ploty – 0,1...4" NBSP "m/s.\n\r"
     "   • otevřený prostor – 0,1...10" NBSP "m/s.\n\r\n\r"
     "   Pro návrat klepněte na \"Zpět\".\n\r"
     "   Pro pokračování klepněte na \"Další\"."},
    {UiText::txtHintSpeedShort, "V okně vpravo nastavte rychlost překonání."},
    {UiText::txtStepAlignment, "Nastavování a nasměrování detektoru"},
    {UiText::txtHintAlignment,
     "   Pomalu otáčejte střídavě vysílačem a přijímačem ve vodorovné a svislé rovině, dokud nedosáhnete "
     "nejvyšší hodnoty signálu.\n\r"
     "   Je-li hodnota signálu nižší než MIN, zkontrolujte, zda úsek splňuje požadavky uvedené v návodu k "
     "obsluze, a nasměrování opakujte. Je-li hodnota signálu vyšší než MAX, odkloňte vysílač a přijímač o "
     "malý úhel nahoru. Odklonění dolů a do stran není dovoleno."},
    {UiText::txtStepSensitivity, "Nastavení citlivosti"},
    {UiText::txtHintSensitivity,
     "   Šipka u stupnice ukazuje nastavenou citlivost:\n\r"
     "   Poplach je indikován změnou barvy ze zelené na červenou.\n\r"
     "   Citlivost nastavte pomocí zkušebních překonání střeženého úseku, počínaje nejnižší hodnotou "
     "(10" NBSP "%). Pokud detektor při překonání nevyhlásí poplach, zvyšte citlivost o 5–10" NBSP "% a překonání "
     "opakujte. Příliš vysoká citlivost zhoršuje odolnost detektoru proti rušení."},
    {UiText::txtOneSensor, "Připojen jeden detektor"},
    {UiText::txtChooseSensor, "Můžete vybrat číslo požadovaného detektoru na lince"},
    {UiText::txtLogicNumber, "Logické číslo "},
    {UiText::txtBackOrNext,
     "\n\r"
     "   Pro návrat klepněte na \"Zpět\".\n\r"
     "   Pro pokračování klepněte na \"Další\"."},
    {UiText::txtBackOrFinish,
     "\n\r"
     "   Pro návrat klepněte na \"Zpět\".\n\r"
     "   Pro dokončení nastavení klepněte na \"Dokončit\"."},
    {UiText::txtFinish, "Dokončit"},
    {UiText::txtClickNext, "\n\r   Pro pokračování klepněte na \"Další\"."},
    {UiText::txtNext, "Další"},
    {UiText::txtSearchTypeCaption, "Volba způsobu hledání připojených detektorů"},
    {UiText::txtSelectSearchType, "Vyberte způsob hledání."},
    {UiText::txtAuto, "Automatické"},
    {UiText::txtManual, "Ruční"},
    {UiText::txtManualHint, "Upozornění: ruční hledání umožňuje pracovat \njen s jedním detektorem."},
    {UiText::txtNumberBusy, "Zadaná adresa je již obsazena"},
    {UiText::txtSupplyExit, "Napájení detektoru je nebezpečné. Ukončete práci klepnutím na Konec."},
    {UiText::txtHintOneSensor, "Je připojen jeden detektor, klepněte na Další"},
    {UiText::txtSelectLetter, "Vyberte literu"},
    {UiText::txtSelectSpeed, "Vyberte rychlost překonání"},
    {UiText::txtSelectNumber, "Vyberte logické číslo"},
    {UiText::txtAboutText,
     "Program je určen k nastavení\n\r"
     "bistatických mikrovlnných detektorů VELLORA-M,\n\r"
     "vyráběných společností OOO Marvesta"},
    {UiText::txtWebsite, "Web"},
    {UiText::txtPhone, "Telefon"},
    {UiText::txtReportMistake, "Našli jste chybu? Napište autorovi"},
    {UiText::txtAboutTitle, "Nastavení Vellora-M"},
    {UiText::txtFirmware, "Firmware: "},
};

}  // namespace

// kCaptions and kEntries are constexpr namespace-scope arrays with static storage duration.
// Whatever the returned TextLayer keeps of them therefore stays valid for the whole run, and every
// call yields the same two tables.
TextLayer CzechTexts() { return {kCaptions, kEntries}; }

}  // namespace vellora

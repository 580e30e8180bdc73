/*
 * Maps each UiText entry to its name and back, maps device type codes to model-name entries, and
 * holds the program's single text table. kEntries pairs every enum value with its spelling, and a
 * compile-time check proves each row sits at its own number, so NameOf can index by the enum value
 * while UiTextByName searches the rows one by one. UiTextTable::ByName joins that name lookup to
 * the text the table currently stores, and UiTexts hands every caller the same table, created on
 * first use.
 */
#include "mainwindow/ui_texts.h"

#include <QLatin1StringView>

namespace vellora {
namespace {

// One row of the name table: the enum value and the identical spelling as a plain C string, which
// is read as Latin-1 both when converted and when compared.
struct Entry {
    UiText id;
    const char* name;
};

// The texts of each language live with the language fill; this is the table's
// shape: every entry at its own number, with its name.
constexpr Entry kEntries[kUiTextCount] = {
    {UiText::txtConnectionFailed, "txtConnectionFailed"},
    {UiText::txtNorm, "txtNorm"},
    {UiText::txtAlarm, "txtAlarm"},
    {UiText::txtFoundPrefix, "txtFoundPrefix"},
    {UiText::txtSensorFound, "txtSensorFound"},
    {UiText::txtManualNotFound, "txtManualNotFound"},
    {UiText::txtInvalidPort, "txtInvalidPort"},
    {UiText::txtSpare7, "txtSpare7"},
    {UiText::txtFatalLinkError, "txtFatalLinkError"},
    {UiText::txtAlarmStatus, "txtAlarmStatus"},
    {UiText::txtLevelNormal, "txtLevelNormal"},
    {UiText::txtNoSignal, "txtNoSignal"},
    {UiText::txtLevelAboveMax, "txtLevelAboveMax"},
    {UiText::txtLevelBelowMin, "txtLevelBelowMin"},
    {UiText::txtSearching, "txtSearching"},
    {UiText::txtSearchNotFound, "txtSearchNotFound"},
    {UiText::txtFoundCount, "txtFoundCount"},
    {UiText::txtLevelHint, "txtLevelHint"},
    {UiText::txtThresholdHint, "txtThresholdHint"},
    {UiText::txtFirmName, "txtFirmName"},
    {UiText::txtLatestVersion, "txtLatestVersion"},
    {UiText::txtNewVersion, "txtNewVersion"},
    {UiText::txtCurrentNumber, "txtCurrentNumber"},
    {UiText::txtEmptyValue, "txtEmptyValue"},
    {UiText::txtModel41, "txtModel41"},
    {UiText::txtModel42, "txtModel42"},
    {UiText::txtModel43, "txtModel43"},
    {UiText::txtModel44, "txtModel44"},
    {UiText::txtModel45, "txtModel45"},
    {UiText::txtModel21, "txtModel21"},
    {UiText::txtModel22, "txtModel22"},
    {UiText::txtModel23, "txtModel23"},
    {UiText::txtModel31, "txtModel31"},
    {UiText::txtModel32, "txtModel32"},
    {UiText::txtModel37, "txtModel37"},
    {UiText::txtModel36, "txtModel36"},
    {UiText::txtModel35, "txtModel35"},
    {UiText::txtModel34, "txtModel34"},
    {UiText::txtModel33, "txtModel33"},
    {UiText::txtModel10, "txtModel10"},
    {UiText::txtModel16, "txtModel16"},
    {UiText::txtModel17, "txtModel17"},
    {UiText::txtModel18, "txtModel18"},
    {UiText::txtModel19, "txtModel19"},
    {UiText::txtWizardQuestion, "txtWizardQuestion"},
    {UiText::txtYes, "txtYes"},
    {UiText::txtNo, "txtNo"},
    {UiText::txtWizardTitle, "txtWizardTitle"},
    {UiText::txtStepSetNumber, "txtStepSetNumber"},
    {UiText::txtStepSelectDetector, "txtStepSelectDetector"},
    {UiText::txtStep, "txtStep"},
    {UiText::txtHintSelectDetector, "txtHintSelectDetector"},
    {UiText::txtHintSetNumber, "txtHintSetNumber"},
    {UiText::txtDetectorCount, "txtDetectorCount"},
    {UiText::txtHintSupply, "txtHintSupply"},
    {UiText::txtStepSupply, "txtStepSupply"},
    {UiText::txtSupplyOk, "txtSupplyOk"},
    {UiText::txtSupplyNearLimit, "txtSupplyNearLimit"},
    {UiText::txtSupplyDangerous, "txtSupplyDangerous"},
    {UiText::txtStepLetter, "txtStepLetter"},
    {UiText::txtHintLetterAlt, "txtHintLetterAlt"},
    {UiText::txtHintLetter, "txtHintLetter"},
    {UiText::txtLetterSpare, "txtLetterSpare"},
    {UiText::txtLetterOk, "txtLetterOk"},
    {UiText::txtStepSpeed, "txtStepSpeed"},
    {UiText::txtHintSpeed, "txtHintSpeed"},
    {UiText::txtHintSpeedShort, "txtHintSpeedShort"},
    {UiText::txtStepAlignment, "txtStepAlignment"},
    {UiText::txtHintAlignment, "txtHintAlignment"},
    {UiText::txtStepSensitivity, "txtStepSensitivity"},
    {UiText::txtHintSensitivity, "txtHintSensitivity"},
    {UiText::txtOneSensor, "txtOneSensor"},
    {UiText::txtChooseSensor, "txtChooseSensor"},
    {UiText::txtLogicNumber, "txtLogicNumber"},
    {UiText::txtBackOrNext, "txtBackOrNext"},
    {UiText::txtBackOrFinish, "txtBackOrFinish"},
    {UiText::txtFinish, "txtFinish"},
    {UiText::txtClickNext, "txtClickNext"},
    {UiText::txtNext, "txtNext"},
    {UiText::txtSearchTypeCaption, "txtSearchTypeCaption"},
    {UiText::txtSelectSearchType, "txtSelectSearchType"},
    {UiText::txtAuto, "txtAuto"},
    {UiText::txtManual, "txtManual"},
    {UiText::txtManualHint, "txtManualHint"},
    {UiText::txtNumberBusy, "txtNumberBusy"},
    {UiText::txtSupplyExit, "txtSupplyExit"},
    {UiText::txtHintOneSensor, "txtHintOneSensor"},
    {UiText::txtSelectLetter, "txtSelectLetter"},
    {UiText::txtSelectSpeed, "txtSelectSpeed"},
    {UiText::txtSelectNumber, "txtSelectNumber"},
    {UiText::txtAboutCaption, "txtAboutCaption"},
    {UiText::txtAboutText, "txtAboutText"},
    {UiText::txtWebsite, "txtWebsite"},
    {UiText::txtPhone, "txtPhone"},
    {UiText::txtReportMistake, "txtReportMistake"},
    {UiText::txtAboutTitle, "txtAboutTitle"},
    {UiText::txtFirmware, "txtFirmware"},
};

// Fails at the first row whose id differs from its position; swapping the txtNorm and txtAlarm
// rows puts id 2 at index 1, returns false, and the static_assert below stops the build.
constexpr bool EntriesInTableOrder() {
    for (int i = 0; i < kUiTextCount; ++i) {
        if (static_cast<int>(kEntries[i].id) != i) return false;
    }
    return true;
}
static_assert(EntriesInTableOrder(), "kEntries must list every entry at its own number");
// Ties the count to the last enumerator: an enumerator inserted before txtFirmware without raising
// kUiTextCount moves txtFirmware to 97, and this check fails.
static_assert(static_cast<int>(UiText::txtFirmware) + 1 == kUiTextCount);

}  // namespace

QStringView NameOf(UiText entry) {
    // The names are ASCII; a QString per entry made once keeps the view valid.
    static const auto names = [] {
        std::array<QString, kUiTextCount> all;
        for (int i = 0; i < kUiTextCount; ++i) all[i] = QString::fromLatin1(kEntries[i].name);
        return all;
    }();
    // The enum value is the array index; the order check guarantees that index 1 holds "txtNorm"
    // and index 96 holds "txtFirmware".
    return names[static_cast<std::size_t>(entry)];
}

// A linear, case-sensitive comparison of the UTF-16 view against each Latin-1 name: "txtNorm"
// gives UiText::txtNorm, while "txtnorm" or an empty view matches no row and gives nullopt.
std::optional<UiText> UiTextByName(QStringView name) {
    for (const Entry& entry : kEntries) {
        if (name == QLatin1StringView(entry.name)) return entry.id;
    }
    return std::nullopt;
}

// Chosen by code, not by table position: the enum lists txtModel37 before txtModel33, yet 33 still
// gives txtModel33. Twenty codes have an entry; 24 or 0 gives nullopt.
std::optional<UiText> ModelTextOf(int typeCode) {
    switch (typeCode) {
    case 41: return UiText::txtModel41;
    case 42: return UiText::txtModel42;
    case 43: return UiText::txtModel43;
    case 44: return UiText::txtModel44;
    case 45: return UiText::txtModel45;
    case 21: return UiText::txtModel21;
    case 22: return UiText::txtModel22;
    case 23: return UiText::txtModel23;
    case 31: return UiText::txtModel31;
    case 32: return UiText::txtModel32;
    case 33: return UiText::txtModel33;
    case 34: return UiText::txtModel34;
    case 35: return UiText::txtModel35;
    case 36: return UiText::txtModel36;
    case 37: return UiText::txtModel37;
    case 10: return UiText::txtModel10;
    case 16: return UiText::txtModel16;
    case 17: return UiText::txtModel17;
    case 18: return UiText::txtModel18;
    case 19: return UiText::txtModel19;
    default: return std::nullopt;
    }
}

// Two steps: the name to its entry, then the entry to this table's current text. An unknown name
// gives nullopt, while a known entry the language fill has not set yet gives an empty QString
// inside the optional.
std::optional<QString> UiTextTable::ByName(QStringView name) const {
    const std::optional<UiText> entry = UiTextByName(name);
    if (!entry) return std::nullopt;
    return (*this)[*entry];
}

// A function-local static, built on the first call and kept until the program exits; every caller
// gets this same object, so a Set through one reference is seen through all of them.
UiTextTable& UiTexts() {
    static UiTextTable table;
    return table;
}

}  // namespace vellora

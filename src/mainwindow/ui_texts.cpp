#include "mainwindow/ui_texts.h"

#include <QLatin1StringView>

namespace vellora {
namespace {

struct Entry {
    UiText id;
    const char* name;
    // UTF-8; nullptr where English leaves the entry as it is.
    const char* english;
};

// The English texts keep their own line breaks: many break with "\n\r", a few
// with "\r\n" or "\n", exactly as the translations were delivered.
constexpr Entry kEntries[kUiTextCount] = {
    {UiText::txtConnectionFailed, "txtConnectionFailed", "Connection failed."},
    {UiText::txtNorm, "txtNorm", "Norm"},
    {UiText::txtAlarm, "txtAlarm", "Alarm"},
    {UiText::txtFoundPrefix, "txtFoundPrefix", "Found : "},
    {UiText::txtSensorFound, "txtSensorFound", "The result of searching: sensor is found."},
    {UiText::txtManualNotFound, "txtManualNotFound",
     "The result of searching: sensor not found. Check the COM-Port and the sensor logic number."},
    {UiText::txtInvalidPort, "txtInvalidPort", "Invalid port"},
    {UiText::txtSpare7, "txtSpare7", nullptr},
    {UiText::txtFatalLinkError, "txtFatalLinkError", "Communication error. The program will be closed!"},
    {UiText::txtAlarmStatus, "txtAlarmStatus", "Signal value exceeds the threshold"},
    {UiText::txtLevelNormal, "txtLevelNormal", ""},
    {UiText::txtNoSignal, "txtNoSignal", "No signal"},
    {UiText::txtLevelAboveMax, "txtLevelAboveMax",
     "Signal level more than MAX. Unadjust the transmitter and receiver upwards."},
    {UiText::txtLevelBelowMin, "txtLevelBelowMin", "Signal level less than MIN."},
    {UiText::txtSearching, "txtSearching", "Searching for connected sensors"},
    {UiText::txtSearchNotFound, "txtSearchNotFound", "The result of searching: sensor not found."},
    {UiText::txtFoundCount, "txtFoundCount", nullptr},
    {UiText::txtLevelHint, "txtLevelHint", nullptr},
    {UiText::txtThresholdHint, "txtThresholdHint", nullptr},
    {UiText::txtFirmName, "txtFirmName", "OOO MARVESTA"},
    {UiText::txtLatestVersion, "txtLatestVersion", "The latest version of the program is installed."},
    {UiText::txtNewVersion, "txtNewVersion", "New version is available. Click to renew the program."},
    {UiText::txtCurrentNumber, "txtCurrentNumber", "Number"},
    {UiText::txtEmptyValue, "txtEmptyValue", "Empty value entered"},
    {UiText::txtModel41, "txtModel41", "Vellora M50"},
    {UiText::txtModel42, "txtModel42", "Vellora M100"},
    {UiText::txtModel43, "txtModel43", "Vellora M200"},
    {UiText::txtModel44, "txtModel44", "Vellora M300"},
    {UiText::txtModel45, "txtModel45", "Vellora Z500"},
    {UiText::txtModel21, "txtModel21", "QDL 50"},
    {UiText::txtModel22, "txtModel22", "QDL 100"},
    {UiText::txtModel23, "txtModel23", "QDL 200"},
    {UiText::txtModel31, "txtModel31", "QDL 300"},
    {UiText::txtModel32, "txtModel32", "Transmitter"},
    {UiText::txtModel37, "txtModel37", nullptr},
    {UiText::txtModel36, "txtModel36", nullptr},
    {UiText::txtModel35, "txtModel35", nullptr},
    {UiText::txtModel34, "txtModel34", nullptr},
    {UiText::txtModel33, "txtModel33", nullptr},
    {UiText::txtModel10, "txtModel10", "Vellora 50(compatibility)"},
    {UiText::txtModel16, "txtModel16", "Vellora 100(compatibility)"},
    {UiText::txtModel17, "txtModel17", "Vellora 200(compatibility)"},
    {UiText::txtModel18, "txtModel18", "Vellora 300(compatibility)"},
    {UiText::txtModel19, "txtModel19", "Vellora 500(compatibility)"},
    // English fills the start-the-wizard dialog with the Russian texts.
    {UiText::txtWizardQuestion, "txtWizardQuestion", "Хотите ли вы запустить мастер настройки?"},
    {UiText::txtYes, "txtYes", "&Да"},
    {UiText::txtNo, "txtNo", "&Нет"},
    {UiText::txtWizardTitle, "txtWizardTitle", "Setup Wizzard"},
    {UiText::txtStepSetNumber, "txtStepSetNumber", "Setting the Logical Number"},
    {UiText::txtStepSelectDetector, "txtStepSelectDetector", "Detector Selection"},
    {UiText::txtStep, "txtStep", "Step "},
    {UiText::txtHintSelectDetector, "txtHintSelectDetector",
     "   To begin sensor configuration choose the sensor number in the popup list in the window to "
     "the right.\n\r\n\r\n\r   Click \"Next\" to continue."},
    {UiText::txtHintSetNumber, "txtHintSetNumber",
     "   All the sensors have zero number by default (logic number). We recommend to set the value "
     "from 1 to 31.\n\r   Make sure that only one device with zero is connected to the "
     "line.\n\r\n\r   After the number is changed click  \"Next\"."},
    {UiText::txtDetectorCount, "txtDetectorCount", "Quantity of sensors in the line. - "},
    {UiText::txtHintSupply, "txtHintSupply",
     "   The window to the right should contain the supply value equal to 9 … 30 V.\n\r\n\r   Click "
     "\"Back\" to return.\n\r   Click \"Next\" to continue."},
    {UiText::txtStepSupply, "txtStepSupply", "Checking of the receiver supply"},
    {UiText::txtSupplyOk, "txtSupplyOk", "Receiver supply is ok"},
    {UiText::txtSupplyNearLimit, "txtSupplyNearLimit", "Receiver supply is near the allowed limit"},
    {UiText::txtSupplyDangerous, "txtSupplyDangerous", "Receiver supply is dangerous"},
    {UiText::txtStepLetter, "txtStepLetter", "Setting the receiver's letter"},
    {UiText::txtHintLetterAlt, "txtHintLetterAlt",
     "   Set the receiver letter in the window to the right. Set the same letter on the "
     "transmitter.\n\r\n\r   Click \"Back\" to return.\n\r   Click \"Next\" to continue."},
    {UiText::txtHintLetter, "txtHintLetter",
     "   Set the receiver letter in the window to the right. Set the same letter on the "
     "transmitter.\n\r\n\r   Click \"Back\" to return.\n\r   Click \"Next\" to continue."},
    {UiText::txtLetterSpare, "txtLetterSpare", ""},
    {UiText::txtLetterOk, "txtLetterOk", ""},
    {UiText::txtStepSpeed, "txtStepSpeed", "Setting of the crossing speed"},
    {UiText::txtHintSpeed, "txtHintSpeed",
     "   Set the crossing speed in the window to the right.\n\r   Low crossing speed increases the "
     "sensor interference immunity.\n\r   Recommendations to choose the speed:\n\r   • installation "
     "by the top of the fence – 0,1...1 m/s.\n\r   • zone between the two fences – 0,1...4 m/s.\n\r   "
     "• open area – 0,1...10 m/s.\n\r\n\r   Click \"Back\" to return.\n\r   Click \"Next\" to continue."},
    {UiText::txtHintSpeedShort, "txtHintSpeedShort", "Set the crossing speed in the window to the right."},
    {UiText::txtStepAlignment, "txtStepAlignment", "Adjustment of the sensor."},
    {UiText::txtHintAlignment, "txtHintAlignment",
     "   Quietly turn the transmitter and receiver by turns in the horizontal and vertical planes to "
     "achieve the maximum signal value.\n\r   If the signal value is less than MIN, check if the "
     "sector meets the requirements given in the user manual and repeat the adjustment. If the "
     "signal value is more than MAX, unadjust the transmitter and receiver upwards on a small angle. "
     "Unadjusting downwards and sidewards is not allowed."},
    {UiText::txtStepSensitivity, "txtStepSensitivity", "Sensitivity setting"},
    {UiText::txtHintSensitivity, "txtHintSensitivity",
     "   The arrow pointing the scale shows the sensitivity set:\n\r   Indication of the alarm – "
     "changing of the colour from green to red.\n\r   Set the sensitivity making the test crossing of "
     "the protected sector beginning from the minimum value (10%). If the sensor does not trigger "
     "after the crossing, increase the sensitivity on 5-10% and repeat crossing. Extremely high "
     "sensitivity worsens the sensor interference immunity."},
    {UiText::txtOneSensor, "txtOneSensor", "One sensor connected"},
    {UiText::txtChooseSensor, "txtChooseSensor", "You can choose the necessary sensor number in the line"},
    {UiText::txtLogicNumber, "txtLogicNumber", "Logic number "},
    {UiText::txtBackOrNext, "txtBackOrNext",
     "\n\r   Click \"Back\" to return.\n\r   Click \"Next\" to continue."},
    {UiText::txtBackOrFinish, "txtBackOrFinish",
     "\n\r   Click \"Back\" to return.\n\r   Click \"Finish \" to finish the configuration."},
    {UiText::txtFinish, "txtFinish", "Finish"},
    {UiText::txtClickNext, "txtClickNext", "\n\r   Click \"Next\" to continue."},
    {UiText::txtNext, "txtNext", "Next"},
    {UiText::txtSearchTypeCaption, "txtSearchTypeCaption",
     "Choose the type of searching of the sensors connected"},
    {UiText::txtSelectSearchType, "txtSelectSearchType", "Select the type of search."},
    {UiText::txtAuto, "txtAuto", "Auto"},
    {UiText::txtManual, "txtManual", "Manual"},
    {UiText::txtManualHint, "txtManualHint",
     "Attention: manual search type allows to work with \nonly one detector."},
    {UiText::txtNumberBusy, "txtNumberBusy", "Entered address is busy"},
    {UiText::txtSupplyExit, "txtSupplyExit", "Rirori supply is dangerous. Click Exit to finish the work."},
    {UiText::txtHintOneSensor, "txtHintOneSensor", "You have one sensor connected, click Next"},
    {UiText::txtSelectLetter, "txtSelectLetter", "Select the letter"},
    {UiText::txtSelectSpeed, "txtSelectSpeed", "Choose the speed to overcome"},
    {UiText::txtSelectNumber, "txtSelectNumber", "Select a logical number"},
    // The About box's caption is the About button's hint.
    {UiText::txtAboutCaption, "txtAboutCaption", "About programm"},
    {UiText::txtAboutText, "txtAboutText",
     "The program is intended to configure\n\rMicrowave Bistatic sensors VELLORA-M,\n\rproduced by "
     "OOO Marvesta"},
    {UiText::txtWebsite, "txtWebsite", "Website"},
    {UiText::txtPhone, "txtPhone", "Phone"},
    {UiText::txtReportMistake, "txtReportMistake", "Found a mistake? Inform the programmer"},
    {UiText::txtAboutTitle, "txtAboutTitle", "Config VELLORA-M"},
    {UiText::txtFirmware, "txtFirmware", "Firmware: "},
};

constexpr bool EntriesInTableOrder() {
    for (int i = 0; i < kUiTextCount; ++i) {
        if (static_cast<int>(kEntries[i].id) != i) return false;
    }
    return true;
}
static_assert(EntriesInTableOrder(), "kEntries must list every entry at its own number");
static_assert(static_cast<int>(UiText::txtFirmware) + 1 == kUiTextCount);

const Entry& EntryOf(UiText entry) {
    return kEntries[static_cast<std::size_t>(entry)];
}

}  // namespace

QStringView NameOf(UiText entry) {
    // The names are ASCII; a QString per entry made once keeps the view valid.
    static const auto names = [] {
        std::array<QString, kUiTextCount> all;
        for (int i = 0; i < kUiTextCount; ++i) all[i] = QString::fromLatin1(kEntries[i].name);
        return all;
    }();
    return names[static_cast<std::size_t>(entry)];
}

std::optional<UiText> UiTextByName(QStringView name) {
    for (const Entry& entry : kEntries) {
        if (name == QLatin1StringView(entry.name)) return entry.id;
    }
    return std::nullopt;
}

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

std::optional<QString> UiTextTable::ByName(QStringView name) const {
    const std::optional<UiText> entry = UiTextByName(name);
    if (!entry) return std::nullopt;
    return (*this)[*entry];
}

UiTextTable& UiTexts() {
    static UiTextTable table;
    return table;
}

std::optional<QString> EnglishTextOf(UiText entry) {
    const char* english = EntryOf(entry).english;
    if (english == nullptr) return std::nullopt;
    return QString::fromUtf8(english);
}

void ApplyEnglishTexts(UiTextTable& table) {
    for (const Entry& entry : kEntries) {
        if (entry.english != nullptr) table.Set(entry.id, QString::fromUtf8(entry.english));
    }
}

}  // namespace vellora

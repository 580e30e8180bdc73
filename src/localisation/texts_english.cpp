/*
 * Supplies the English interface texts as two compile-time tables. One pairs CaptionTarget values
 * with the captions of named controls. The other pairs UiText keys with messages, hints and
 * setup-wizard texts. EnglishTexts bundles both tables into a TextLayer and is the only name the
 * file exposes, since the tables sit in an unnamed namespace. Nothing is computed at run time, so
 * every call hands out the same static data. The French and German files use the same shape, keys
 * and order, so the entries for one key can be compared across the three files side by side.
 */
#include "localisation/language_texts.h"

// The English texts of the main window and of the UI text table; the other
// languages translate these. English fills the start-the-wizard question and
// its buttons with the Russian texts, as delivered.

namespace vellora {
namespace {

// Each element binds one CaptionTarget to its text, and the array size is deduced from the
// initialiser, so adding a caption needs no count change. The line-break sequence differs by
// target, and the translations keep the same sequence per target: lbTreshold and lbTres use \n
// alone, lbSpeed and lbStepTres use \r\n, and lbAddress, lbUst and the speed hints use \n\r.
// lbARUValue3 and lbStepRxPower2 hold empty strings, and lbSpeed2 and lbStepSpeed2 carry the
// identical three-line text. The lbCountDevice caption equals the txtFoundPrefix entry followed by
// 0, so editing one without the other makes them disagree.
constexpr CaptionText kCaptions[] = {
    {CaptionTarget::frmMain, "Config Vellora-M v.1.13"},
    {CaptionTarget::lbCountDevice, "Found : 0"},
    {CaptionTarget::btStopSearch, "Stop search"},
    {CaptionTarget::btReSearch, "Retry search"},
    {CaptionTarget::btSetupWizard2, "Setup Wizard"},
    {CaptionTarget::btNext2, "Next"},
    {CaptionTarget::lbComPort, "Select COM Port"},
    {CaptionTarget::lbNumber, "Enter the logical number of the detector"},
    {CaptionTarget::btStart, "Connect"},
    {CaptionTarget::sLabel1, "About sensor"},
    {CaptionTarget::lbAddress, "Logic\n\rnumber"},
    {CaptionTarget::lbLetter, "Letter"},
    {CaptionTarget::lbRxPower, "Setup Wizard \n\r(step-by-step guide)"},
    {CaptionTarget::lbRxPower2, "Allowed supply range from 9V to 30V"},
    {CaptionTarget::btSetupWizard, "Run"},
    {CaptionTarget::lbTreshold, "Triggering\nthreshold value"},
    {CaptionTarget::sLabel7, "Rirori configuration panel"},
    {CaptionTarget::lbARUValue, "Signal"},
    {CaptionTarget::lbARUValue2, "value"},
    {CaptionTarget::lbARUValue3, ""},
    {CaptionTarget::btARU, "Adjustment"},
    {CaptionTarget::lbAddr, "Assignment\n\rof the logic number"},
    {CaptionTarget::btChangeAddr, "Assign"},
    {CaptionTarget::btOk, "Confirm"},
    {CaptionTarget::btCancel, "Cancel"},
    {CaptionTarget::lbSpeed, "Crossing\r\nspeed"},
    {CaptionTarget::lbSpeed2,
     "0,1..1 m/s -  installation by the top of the fence.\n\r"
     "0,1..4 m/s – zone between the two fences.\n\r"
     "0,1..10 m/s – open area."},
    {CaptionTarget::lbSpeed3, "m/s"},
    {CaptionTarget::lbUst, "Input signal\n\rlevel"},
    {CaptionTarget::btNext, "Continue configuration"},
    {CaptionTarget::lbTres, "Triggering\nthreshold value"},
    {CaptionTarget::lbOnlyTX, "The transmitter is connected.\n\r Only letter change."},
    {CaptionTarget::btBack, "Back"},
    {CaptionTarget::btNextStep, "Next"},
    {CaptionTarget::btEndSetting, "Next"},
    {CaptionTarget::btContinue, "Next"},
    {CaptionTarget::lbStepAddress, "Logic\n\rnumber"},
    {CaptionTarget::lbStepAddress2, "Choose the necessary sensor number in the line"},
    {CaptionTarget::lbStepAddr, "Assignment\n\rof the logic number"},
    {CaptionTarget::btStepChangeAddr, "Change"},
    {CaptionTarget::btStepOk, "Confirm"},
    {CaptionTarget::btStepCancel, "Cancel"},
    {CaptionTarget::lbStepLetter, "Letter"},
    {CaptionTarget::lbStepLetter2, "Letter number on the receiver should be the same as on the transmitter"},
    {CaptionTarget::lbStepSpeed, "Crossing\r\nspeed"},
    {CaptionTarget::lbStepSpeed2,
     "0,1..1 m/s -  installation by the top of the fence.\n\r"
     "0,1..4 m/s – zone between the two fences.\n\r"
     "0,1..10 m/s – open area."},
    {CaptionTarget::lbStepSpeed3, "m/s"},
    {CaptionTarget::lbStepRxPower, "Supply\r\nvoltage\r\non the receiver (V)"},
    {CaptionTarget::lbStepRxPower2, ""},
    {CaptionTarget::lbStepUst, "Input signal\n\rlevel"},
    {CaptionTarget::lbStepTres, "Triggering\r\nthreshold value"},
    {CaptionTarget::sbtLang, "Language"},
    {CaptionTarget::sbtSound, "Sound"},
    {CaptionTarget::sbtAboutProgramm, "About programm"},
};

// Maps each UiText key to its message, and several entries are fragments meant to be joined with
// other text. txtStep, txtLogicNumber, txtFoundPrefix and txtFirmware end in a space, and
// txtDetectorCount ends in "- ", so a value written straight after them keeps its gap.
// txtBackOrNext, txtBackOrFinish and txtClickNext begin with \n\r, so they start on a new line
// after whatever precedes them. Button names quoted in hints match captions, for example "Next"
// and "Back" match btNextStep and btBack. txtLevelNormal, txtLetterSpare and txtLetterOk are
// empty. The bytes of non-ASCII literals depend on the compiler's execution character set.
constexpr EntryText kEntries[] = {
    {UiText::txtConnectionFailed, "Connection failed."},
    {UiText::txtNorm, "Norm"},
    {UiText::txtAlarm, "Alarm"},
    {UiText::txtFoundPrefix, "Found : "},
    {UiText::txtSensorFound, "The result of searching: sensor is found."},
    {UiText::txtManualNotFound,
     "The result of searching: sensor not found. Check the COM-Port and the sensor logic number."},
    {UiText::txtInvalidPort, "Invalid port"},
    {UiText::txtFatalLinkError, "Communication error. The program will be closed!"},
    {UiText::txtAlarmStatus, "Signal value exceeds the threshold"},
    {UiText::txtLevelNormal, ""},
    {UiText::txtNoSignal, "No signal"},
    {UiText::txtLevelAboveMax, "Signal level more than MAX. Unadjust the transmitter and receiver upwards."},
    {UiText::txtLevelBelowMin, "Signal level less than MIN."},
    {UiText::txtSearching, "Searching for connected sensors"},
    {UiText::txtSearchNotFound, "The result of searching: sensor not found."},
    {UiText::txtFirmName, "OOO MARVESTA"},
    {UiText::txtLatestVersion, "The latest version of the program is installed."},
    {UiText::txtNewVersion, "New version is available. Click to renew the program."},
    {UiText::txtCurrentNumber, "Number"},
    {UiText::txtEmptyValue, "Empty value entered"},
    {UiText::txtModel32, "Transmitter"},
    {UiText::txtWizardQuestion, "Хотите ли вы запустить мастер настройки?"},
    {UiText::txtYes, "&Да"},
    {UiText::txtNo, "&Нет"},
    {UiText::txtWizardTitle, "Setup Wizard"},
    {UiText::txtStepSetNumber, "Setting the Logical Number"},
    {UiText::txtStepSelectDetector, "Detector Selection"},
    {UiText::txtStep, "Step "},
    {UiText::txtHintSelectDetector,
     "   To begin sensor configuration choose the sensor number in the popup list in the window to the "
     "right.\n\r\n\r\n\r"
     "   Click \"Next\" to continue."},
    {UiText::txtHintSetNumber,
     "   All the sensors have zero number by default (logic number). We recommend to set the value from 1 "
     "to 31.\n\r"
     "   Make sure that only one device with zero is connected to the line.\n\r\n\r"
     "   After the number is changed click  \"Next\"."},
    {UiText::txtDetectorCount, "Quantity of sensors in the line. - "},
    {UiText::txtHintSupply,
     "   The window to the right should contain the supply value equal to 9 … 30 V.\n\r\n\r"
     "   Click \"Back\" to return.\n\r"
     "   Click \"Next\" to continue."},
    {UiText::txtStepSupply, "Checking of the receiver supply"},
    {UiText::txtSupplyOk, "Receiver supply is ok"},
    {UiText::txtSupplyNearLimit, "Receiver supply is near the allowed limit"},
    {UiText::txtSupplyDangerous, "Receiver supply is dangerous"},
    {UiText::txtStepLetter, "Setting the receiver's letter"},
    {UiText::txtHintLetterAlt,
     "   Set the receiver letter in the window to the right. Set the same letter on the "
     "transmitter.\n\r\n\r"
     "   Click \"Back\" to return.\n\r"
     "   Click \"Next\" to continue."},
    {UiText::txtHintLetter,
     "   Set the receiver letter in the window to the right. Set the same letter on the "
     "transmitter.\n\r\n\r"
     "   Click \"Back\" to return.\n\r"
     "   Click \"Next\" to continue."},
    {UiText::txtLetterSpare, ""},
    {UiText::txtLetterOk, ""},
    {UiText::txtStepSpeed, "Setting of the crossing speed"},
    {UiText::txtHintSpeed,
     "   Set the crossing speed in the window to the right.\n\r"
     "   Low crossing speed increases the sensor interference immunity.\n\r"
     "   Recommendations to choose the speed:\n\r"
     "   • installation by the top of the fence – 0,1...1 m/s.\n\r"
     "   • zone between the two fences – 0,1...4 m/s.\n\r"
     "   • open area – 0,1...10 m/s.\n\r\n\r"
     "   Click \"Back\" to return.\n\r"
     "   Click \"Next\" to continue."},
    {UiText::txtHintSpeedShort, "Set the crossing speed in the window to the right."},
    {UiText::txtStepAlignment, "Adjustment of the sensor."},
    {UiText::txtHintAlignment,
     "   Quietly turn the transmitter and receiver by turns in the horizontal and vertical planes to "
     "achieve the maximum signal value.\n\r"
     "   If the signal value is less than MIN, check if the sector meets the requirements given in the "
     "user manual and repeat the adjustment. If the signal value is more than MAX, unadjust the "
     "transmitter and receiver upwards on a small angle. Unadjusting downwards and sidewards is not "
     "allowed."},
    {UiText::txtStepSensitivity, "Sensitivity setting"},
    {UiText::txtHintSensitivity,
     "   The arrow pointing the scale shows the sensitivity set:\n\r"
     "   Indication of the alarm – changing of the colour from green to red.\n\r"
     "   Set the sensitivity making the test crossing of the protected sector beginning from the minimum "
     "value (10%). If the sensor does not trigger after the crossing, increase the sensitivity on 5-10% "
     "and repeat crossing. Extremely high sensitivity worsens the sensor interference immunity."},
    {UiText::txtOneSensor, "One sensor connected"},
    {UiText::txtChooseSensor, "You can choose the necessary sensor number in the line"},
    {UiText::txtLogicNumber, "Logic number "},
    {UiText::txtBackOrNext, "\n\r   Click \"Back\" to return.\n\r   Click \"Next\" to continue."},
    {UiText::txtBackOrFinish,
     "\n\r"
     "   Click \"Back\" to return.\n\r"
     "   Click \"Finish \" to finish the configuration."},
    {UiText::txtFinish, "Finish"},
    {UiText::txtClickNext, "\n\r   Click \"Next\" to continue."},
    {UiText::txtNext, "Next"},
    {UiText::txtSearchTypeCaption, "Choose the type of searching of the sensors connected"},
    {UiText::txtSelectSearchType, "Select the type of search."},
    {UiText::txtAuto, "Auto"},
    {UiText::txtManual, "Manual"},
    {UiText::txtManualHint, "Attention: manual search type allows to work with \nonly one detector."},
    {UiText::txtNumberBusy, "Entered address is busy"},
    {UiText::txtSupplyExit, "Rirori supply is dangerous. Click Exit to finish the work."},
    {UiText::txtHintOneSensor, "You have one sensor connected, click Next"},
    {UiText::txtSelectLetter, "Select the letter"},
    {UiText::txtSelectSpeed, "Choose the speed to overcome"},
    {UiText::txtSelectNumber, "Select a logical number"},
    {UiText::txtAboutText,
     "The program is intended to configure\n\r"
     "Microwave Bistatic sensors VELLORA-M,\n\r"
     "produced by OOO Marvesta"},
    {UiText::txtWebsite, "Website"},
    {UiText::txtPhone, "Phone"},
    {UiText::txtReportMistake, "Found a mistake? Inform the programmer"},
    {UiText::txtAboutTitle, "Config VELLORA-M"},
    {UiText::txtFirmware, "Firmware: "},
};

}  // namespace

// Returns both tables by brace-initialising a TextLayer from the two arrays. The arrays are
// constexpr objects with static storage duration, so whatever TextLayer keeps of them stays valid
// after the call returns and across repeated calls, and every call yields the same content.
// kCaptions and kEntries have internal linkage, so the French and German files can reuse those
// names without a link-time clash; only the function name has to be unique across the files.
// Another language would follow the same pattern: a new file with its own two tables and its own
// uniquely named function of this shape.
TextLayer EnglishTexts() { return {kCaptions, kEntries}; }

}  // namespace vellora

#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace vellora {

// The entries of the UI text table, in table order (the value is the entry's
// number). The run-time texts that are not captions of the main window.
enum class UiText : int {
    txtConnectionFailed,
    txtNorm,
    txtAlarm,
    txtFoundPrefix,
    txtSensorFound,
    txtManualNotFound,
    txtInvalidPort,
    txtSpare7,
    txtFatalLinkError,
    txtAlarmStatus,
    txtLevelNormal,
    txtNoSignal,
    txtLevelAboveMax,
    txtLevelBelowMin,
    txtSearching,
    txtSearchNotFound,
    txtFoundCount,
    txtLevelHint,
    txtThresholdHint,
    txtFirmName,
    txtLatestVersion,
    txtNewVersion,
    txtCurrentNumber,
    txtEmptyValue,
    txtModel41,
    txtModel42,
    txtModel43,
    txtModel44,
    txtModel45,
    txtModel21,
    txtModel22,
    txtModel23,
    txtModel31,
    txtModel32,
    txtModel37,
    txtModel36,
    txtModel35,
    txtModel34,
    txtModel33,
    txtModel10,
    txtModel16,
    txtModel17,
    txtModel18,
    txtModel19,
    txtWizardQuestion,
    txtYes,
    txtNo,
    txtWizardTitle,
    txtStepSetNumber,
    txtStepSelectDetector,
    txtStep,
    txtHintSelectDetector,
    txtHintSetNumber,
    txtDetectorCount,
    txtHintSupply,
    txtStepSupply,
    txtSupplyOk,
    txtSupplyNearLimit,
    txtSupplyDangerous,
    txtStepLetter,
    txtHintLetterAlt,
    txtHintLetter,
    txtLetterSpare,
    txtLetterOk,
    txtStepSpeed,
    txtHintSpeed,
    txtHintSpeedShort,
    txtStepAlignment,
    txtHintAlignment,
    txtStepSensitivity,
    txtHintSensitivity,
    txtOneSensor,
    txtChooseSensor,
    txtLogicNumber,
    txtBackOrNext,
    txtBackOrFinish,
    txtFinish,
    txtClickNext,
    txtNext,
    txtSearchTypeCaption,
    txtSelectSearchType,
    txtAuto,
    txtManual,
    txtManualHint,
    txtNumberBusy,
    txtSupplyExit,
    txtHintOneSensor,
    txtSelectLetter,
    txtSelectSpeed,
    txtSelectNumber,
    txtAboutCaption,
    txtAboutText,
    txtWebsite,
    txtPhone,
    txtReportMistake,
    txtAboutTitle,
    txtFirmware,
};

inline constexpr int kUiTextCount = 97;

// The entry's name as written in code and in the tables ("txtNorm").
QStringView NameOf(UiText entry);
std::optional<UiText> UiTextByName(QStringView name);

// The model-name entry of a type code; nothing for a type code without one.
std::optional<UiText> ModelTextOf(int typeCode);

// The 97 texts. Every entry starts empty; the language fill sets them, and a
// reader takes an entry's text at the moment it shows it. Main thread only.
class UiTextTable {
public:
    const QString& operator[](UiText entry) const { return texts_[Index(entry)]; }
    void Set(UiText entry, const QString& text) { texts_[Index(entry)] = text; }
    // Nothing when no entry has that name.
    std::optional<QString> ByName(QStringView name) const;

private:
    static std::size_t Index(UiText entry) { return static_cast<std::size_t>(entry); }
    std::array<QString, kUiTextCount> texts_;
};

// The program's one table, alive for the whole run.
UiTextTable& UiTexts();

}  // namespace vellora

/*
 * Checks the program's table of interface texts against the numbered list the translations arrive
 * in. Each name must look up to the entry at its index and back, and a new table holds an empty
 * text for each entry. Texts set by entry read back both by entry and by name, including through
 * the one table the whole program shares. Detector type codes map to model entries only where a
 * model exists.
 */
#include "mainwindow/ui_texts.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

// The entries by number, as the translations are delivered.
const char* const kNamesInOrder[kUiTextCount] = {
    "txtConnectionFailed", "txtNorm", "txtAlarm", "txtFoundPrefix", "txtSensorFound",
    "txtManualNotFound", "txtInvalidPort", "txtSpare7", "txtFatalLinkError", "txtAlarmStatus",
    "txtLevelNormal", "txtNoSignal", "txtLevelAboveMax", "txtLevelBelowMin", "txtSearching",
    "txtSearchNotFound", "txtFoundCount", "txtLevelHint", "txtThresholdHint", "txtFirmName",
    "txtLatestVersion", "txtNewVersion", "txtCurrentNumber", "txtEmptyValue", "txtModel41",
    "txtModel42", "txtModel43", "txtModel44", "txtModel45", "txtModel21", "txtModel22",
    "txtModel23", "txtModel31", "txtModel32", "txtModel37", "txtModel36", "txtModel35",
    "txtModel34", "txtModel33", "txtModel10", "txtModel16", "txtModel17", "txtModel18",
    "txtModel19", "txtWizardQuestion", "txtYes", "txtNo", "txtWizardTitle", "txtStepSetNumber",
    "txtStepSelectDetector", "txtStep", "txtHintSelectDetector", "txtHintSetNumber",
    "txtDetectorCount", "txtHintSupply", "txtStepSupply", "txtSupplyOk", "txtSupplyNearLimit",
    "txtSupplyDangerous", "txtStepLetter", "txtHintLetterAlt", "txtHintLetter", "txtLetterSpare",
    "txtLetterOk", "txtStepSpeed", "txtHintSpeed", "txtHintSpeedShort", "txtStepAlignment",
    "txtHintAlignment", "txtStepSensitivity", "txtHintSensitivity", "txtOneSensor",
    "txtChooseSensor", "txtLogicNumber", "txtBackOrNext", "txtBackOrFinish", "txtFinish",
    "txtClickNext", "txtNext", "txtSearchTypeCaption", "txtSelectSearchType", "txtAuto",
    "txtManual", "txtManualHint", "txtNumberBusy", "txtSupplyExit", "txtHintOneSensor",
    "txtSelectLetter", "txtSelectSpeed", "txtSelectNumber", "txtAboutCaption", "txtAboutText",
    "txtWebsite", "txtPhone", "txtReportMistake", "txtAboutTitle", "txtFirmware",
};

// For each index i, the name at i must give the entry numbered i, and that entry's name must be
// the same string. A new table gives an empty QString for a known name, which is not the nullopt
// an unknown name gives.
TEST(UiTextTable, HasEveryEntryByNameAtItsNumberAndStartsEmpty) {
    const UiTextTable table;
    for (int i = 0; i < kUiTextCount; ++i) {
        const QString name = QString::fromLatin1(kNamesInOrder[i]);
        const std::optional<UiText> entry = UiTextByName(name);
        ASSERT_TRUE(entry.has_value()) << kNamesInOrder[i];
        EXPECT_EQ(static_cast<int>(*entry), i) << kNamesInOrder[i];
        EXPECT_EQ(NameOf(*entry), name);
        EXPECT_EQ(table.ByName(name), QString()) << kNamesInOrder[i];
    }
    // Name lookup is case-sensitive: "txtnorm" differs from "txtNorm" only in case and finds
    // nothing.
    EXPECT_EQ(UiTextByName(u"txtnorm"), std::nullopt);
    EXPECT_EQ(table.ByName(u"txtMissing"), std::nullopt);
}

// The program's one table: a text set through it is what every later reader
// finds, by entry or by name, until the next set (a language change).
TEST(UiTextTable, TheProgramsTableKeepsWhatWasSetForEveryLaterReader) {
    // The shared table lives on after this test, so its old text is saved here and set back at the
    // end; later tests then read what they would have read without this one.
    const QString before = UiTexts()[UiText::txtNorm];
    UiTexts().Set(UiText::txtNorm, QStringLiteral("Norm (set)"));
    EXPECT_EQ(UiTexts()[UiText::txtNorm], QStringLiteral("Norm (set)"));
    EXPECT_EQ(UiTexts().ByName(u"txtNorm"), QStringLiteral("Norm (set)"));
    UiTexts().Set(UiText::txtNorm, before);
    EXPECT_EQ(UiTexts()[UiText::txtNorm], before);
}

TEST(UiTextTable, ReadsBackWhatWasSetByNameAndByEntry) {
    UiTextTable table;
    table.Set(UiText::txtFoundCount, QStringLiteral("Found : "));
    EXPECT_EQ(table[UiText::txtFoundCount], "Found : ");
    EXPECT_EQ(table.ByName(u"txtFoundCount"), QStringLiteral("Found : "));
    // Setting one entry leaves every other entry as it was, so txtFoundPrefix is still empty.
    EXPECT_EQ(table[UiText::txtFoundPrefix], QString());
}

TEST(UiTextTable, ModelNamesByTypeCode) {
    const std::pair<int, UiText> models[] = {
        {41, UiText::txtModel41}, {45, UiText::txtModel45}, {21, UiText::txtModel21},
        {23, UiText::txtModel23}, {31, UiText::txtModel31}, {32, UiText::txtModel32},
        {33, UiText::txtModel33}, {37, UiText::txtModel37}, {10, UiText::txtModel10},
        {16, UiText::txtModel16}, {19, UiText::txtModel19},
    };
    for (const auto& [typeCode, entry] : models) EXPECT_EQ(ModelTextOf(typeCode), entry) << typeCode;
    // Zero, 255 and the codes just outside each known run (10, 16 to 19, 21 to 23, 31 to 37, 41 to
    // 45) give no entry.
    for (int typeCode : {0, 9, 11, 15, 20, 24, 30, 38, 40, 46, 255}) {
        EXPECT_EQ(ModelTextOf(typeCode), std::nullopt) << typeCode;
    }
    // Entries 34 to 38 run from txtModel37 down to txtModel33, so a model's entry number does not
    // rise with its type code.
    EXPECT_EQ(static_cast<int>(UiText::txtModel37), 34);
    EXPECT_EQ(static_cast<int>(UiText::txtModel33), 38);
}

}  // namespace
}  // namespace vellora

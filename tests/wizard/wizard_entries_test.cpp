/*
 * Checks what step 1 of the setup wizard shows for each entry point (main screen or search screen)
 * and each set of detectors found, then goes to step 2 and back again. Each row of kEntryCases
 * drives one run of the single parameterised test, which fills a simulated line, enters the wizard
 * and compares the shown page, caption, hint and detector count. Writes are counted over the whole
 * run, so the entry's own write and any write from steps 1 and 2 are told apart.
 */
#include "wizard_fixture.h"

namespace vellora::wizard_test {
namespace {

// One entry case: the detectors on the line, the entry point, and what step 1 must show then. An
// empty pages list means no step-1 page is visible at all.
struct EntryCase {
    const char* what;
    std::vector<FoundDetector> found;
    bool fromMainScreen;
    QStringList pages;  // the step-1 page shown, if any
    const char* caption;
    UiText hint;
    const char* detectorCount;  // lbStepAddress2 with the list, else nullptr
};

// Gives the case's name to googletest's failure output instead of a byte dump of the struct.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.what; }

class WizardEntryThreadTest : public WizardThreadTest, public ::testing::WithParamInterface<EntryCase> {};

constexpr const char* kSetNumber = "Step 1: Setting the Logical Number";
constexpr const char* kSelectDetector = "Step 1: Detector Selection";

// A detector at 0 brings the number page, except from the search screen with other detectors
// found, where the selection list comes first. A single detector at a nonzero number shows no
// page.
const EntryCase kEntryCases[] = {
    {"main screen, new detector among others", {{0}, {5}}, true, {"PanelNumberChange"}, kSetNumber,
     UiText::txtHintSetNumber, nullptr},
    {"main screen, new detector alone", {{0}}, true, {"PanelNumberChange"}, kSetNumber, UiText::txtHintSetNumber,
     nullptr},
    {"main screen, one detector", {{7}}, true, {}, kSelectDetector, UiText::txtHintOneSensor, nullptr},
    {"main screen, several detectors", {{3}, {7}, {12}}, true, {"PanelAddress"}, kSelectDetector,
     UiText::txtHintSelectDetector, "Quantity of sensors in the line.\u00A0-\u00A03"},
    {"search screen, new detector among others", {{0}, {5}}, false, {"PanelAddress"}, kSelectDetector,
     UiText::txtHintSelectDetector, "Quantity of sensors in the line.\u00A0-\u00A02"},
    {"search screen, new detector alone", {{0}}, false, {"PanelNumberChange"}, kSetNumber,
     UiText::txtHintSetNumber, nullptr},
    {"search screen, one detector", {{7}}, false, {}, kSelectDetector, UiText::txtHintOneSensor, nullptr},
};

TEST_P(WizardEntryThreadTest, StepOneFitsTheDetectorsFoundAndBackReturnsToIt) {
    const EntryCase& c = GetParam();
    FindDetectors(c.found);
    // Read after the search and before entry, so a main-screen entry can be checked to show this
    // number in the wizard's list.
    const int selected = CurrentDevice->LogicalNumber;

    if (c.fromMainScreen) {
        EnterMainScreen();
        form->btSetupWizardClick();
        EXPECT_TRUE(Writes().empty());
        EXPECT_TRUE(WizardFromMainScreen);
        EXPECT_EQ(form->btNextStep->text(), QStringLiteral("Next"));
        EXPECT_EQ(form->cbStepAddress->text(), QString::number(selected));
    } else {
        // Entering from the search screen writes once; the last check expects exactly that one
        // write for this path.
        form->btSetupWizard3Click();
        EXPECT_EQ(WrittenBytes(), (std::vector<Bytes>{{0x17, 1, 0, 0}})) << "operating mode";
        EXPECT_FALSE(WizardFromMainScreen);
        EXPECT_TRUE(IsVisibleFlag(form->lbSearch)) << "it keeps showing, under the wizard screen";
        // Visible yet covered: whatever sits at the label's centre is another widget, the wizard
        // screen.
        EXPECT_NE(form->childAt(form->lbSearch->geometry().center()), form->lbSearch);
        for (QWidget* button : std::initializer_list<QWidget*>{form->btNext2, form->btSetupWizard2,
                                                               form->btStopSearch, form->btReSearch}) {
            EXPECT_FALSE(IsVisibleFlag(button)) << button->objectName().toStdString();
        }
    }

    EXPECT_EQ(WizardStep, 1);
    EXPECT_TRUE(WizardScreenShown());
    for (QWidget* panel : {form->sPanel2, form->sPanel3, form->sPanel5}) EXPECT_FALSE(IsVisibleFlag(panel));
    EXPECT_EQ(ShownPages(), c.pages);
    EXPECT_EQ(form->lbStep->caption(), QString::fromUtf8(c.caption));
    EXPECT_EQ(form->lbHint->caption(), UiTexts()[c.hint]);
    if (c.detectorCount) {
        EXPECT_EQ(form->lbStepAddress2->caption(), QString::fromUtf8(c.detectorCount));
    }
    EXPECT_EQ(DetectorsOnLine, static_cast<int>(c.found.size()));
    EXPECT_TRUE(IsVisibleFlag(form->btBack));
    EXPECT_FALSE(form->btBack->isEnabled());
    EXPECT_TRUE(IsVisibleFlag(form->btNextStep));
    EXPECT_EQ(form->lbStep->font().pixelSize(), 24) << "18 points";
    // Centred across PanelStep and in the band above sBevel1, with the integer division the layout
    // uses.
    EXPECT_EQ(form->lbStep->x(), (form->PanelStep->width() - form->lbStep->width()) / 2);
    EXPECT_EQ(form->lbStep->y(), (form->sBevel1->y() - form->lbStep->height()) / 2);

    // Step 2 shows only the letter page; Back must restore step 1 exactly as it was on entry.
    form->btNextStepClick();
    EXPECT_EQ(ShownPages(), QStringList{"PanelLetter"});
    form->btBackClick();
    EXPECT_EQ(WizardStep, 1);
    EXPECT_EQ(ShownPages(), c.pages);
    EXPECT_EQ(form->lbStep->caption(), QString::fromUtf8(c.caption));
    EXPECT_EQ(form->lbHint->caption(), UiTexts()[c.hint]);
    EXPECT_FALSE(form->btBack->isEnabled());
    EXPECT_EQ(Writes().size(), c.fromMainScreen ? 0u : 1u) << "steps 1 and 2 send nothing";
}

INSTANTIATE_TEST_SUITE_P(EntriesAndDetectorsFound, WizardEntryThreadTest, ::testing::ValuesIn(kEntryCases));

}  // namespace
}  // namespace vellora::wizard_test

/*
 * Checks that texts a screen builds from the text table while it runs change with the language,
 * not only the fixed captions. Each ScreenCase starts the window from Russian settings on a
 * simulated line, drives it to one screen with its reach function, and then asks its shown
 * function which labels should carry which table texts. After the language panel's English button
 * is clicked, shown is called again, so the expected texts are read from the table in force at
 * that moment rather than kept from before. Every label must match, must differ from its Russian
 * text and, where a case lists pairs, must sit centred on its control.
 */
#include "mainwindow/number_texts.h"
#include "mainwindow/startup_fixture.h"

#include "platform/widgets/label.h"
#include "support/mouse_input.h"
#include "support/wait_until.h"

#include <functional>
#include <utility>
#include <vector>

// A language change while a screen shows texts it took from the text table at
// run time: each of them follows the new language, as the captions do.

namespace vellora::startup_test {
namespace {

using test::ClickOn;

constexpr std::uint8_t kNoModel = 0;  // a type code no search accepts

// A label and the text it shows, from the table as it stands.
using ShownTexts = std::vector<std::pair<Label*, QString>>;

// Declared ahead because ScreenCase's reach takes the fixture by reference, while the fixture's
// own base needs ScreenCase complete.
class RunTimeTextsThreadTest;

struct ScreenCase {
    // Also used as the gtest parameter name, so it must stay a plain identifier without spaces.
    const char* screen;
    const char* settings;  // a Russian start
    bool detectors;        // detectors 3 and 7 answer on COM1
    // Moves the started window to the screen under test; it may use the fixture's search helpers
    // and may fail an assertion itself.
    std::function<void(RunTimeTextsThreadTest&)> reach;
    // Called once before and once after the switch; it must list the labels in the same order both
    // times, since the test pairs the two lists by index.
    std::function<ShownTexts(TfrmMain&)> shown;
    // Labels centred on this control's width once their text has changed.
    std::function<std::vector<std::pair<Label*, QWidget*>>(TfrmMain&)> centred;

    // Lets gtest print a failing case by its screen name.
    friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.screen; }
};

// Most screens end with a search that starts the poll thread.
class RunTimeTextsThreadTest : public StartupTest, public ::testing::WithParamInterface<ScreenCase> {
public:
    using StartupTest::SearchToTheEnd;

    TfrmMain& Form() { return *form; }

    // The automatic search's turns until the condition holds.
    void SearchUntil(const std::function<bool()>& condition) {
        // Runs the search timer's handler by hand so that an automatic search is running and can
        // be stepped.
        form->TimerSearchTimer();
        AutomaticSearch* search = RunningAutomaticSearch();
        // The condition is checked before each turn, so a condition already true takes no turn;
        // the loop also stops when Turn returns false.
        while (!condition() && search->Turn()) {
        }
    }
    // The manual search at a number of the port the settings saved.
    void SearchManuallyAt(const char* number) {
        // Types the number into the address field and presses Start, as a user would.
        form->edAddress->setText(QString::fromLatin1(number));
        ClickOn(form->btStart);
    }

    void SetUpLine() {
        // The line on port 1 must exist before Start so that the search can reach it.
        sim::SimLine& line = dir.AddLine(1);
        line_ = &line;
        line.AnswerVacantNumbers(kNoModel);
        if (GetParam().detectors) {
            line.AddDetector(3, 42);
            line.AddDetector(7, 41);
        }
    }

    sim::SimLine& Line() { return *line_; }

private:
    // Set only by SetUpLine; calling Line() before that dereferences null.
    sim::SimLine* line_ = nullptr;
};

TEST_P(RunTimeTextsThreadTest, FollowTheLanguageChange) {
    const ScreenCase& c = GetParam();
    SetUpLine();
    PutSettings(c.settings);
    Start().show();
    c.reach(*this);
    TfrmMain& form = Form();

    // Kept as the Russian reference that each English text must differ from.
    const ShownTexts russian = c.shown(form);
    for (const auto& [label, text] : russian) {
        // A fatal assertion stops a case that did not reach its screen before the switch can blur
        // the result.
        ASSERT_EQ(label->caption(), text) << "before, " << qPrintable(label->objectName());
    }

    // The language panel must be open before its English button can be clicked.
    ClickOn(form.sbtLang);
    ClickOn(form.sbtEnglish);

    const ShownTexts english = c.shown(form);
    for (std::size_t i = 0; i < english.size(); ++i) {
        const auto& [label, text] = english[i];
        EXPECT_EQ(label->caption(), text) << qPrintable(label->objectName());
        // A table entry that reads the same in both languages fails here.
        EXPECT_NE(text, russian[i].second) << qPrintable(label->objectName());
    }
    if (c.centred) {
        for (const auto& [label, container] : c.centred(form)) {
            // Integer division: a 400-pixel container and a 151-pixel label give x = 124.
            EXPECT_EQ(label->x(), (container->width() - label->width()) / 2) << qPrintable(label->objectName());
        }
    }
}

const UiTextTable& Texts() { return UiTexts(); }

constexpr char kAutomatic[] = "[General]\nLanguage=1\n[Форма]\nТип=0\n";
constexpr char kManualOnCom1[] = "[General]\nLanguage=1\n[Поиск]\nТип=1\n[Форма]\nТип=0\n[COM]\nNumber=1\n";
// Differs from kManualOnCom1 only by lacking the COM section, which is what sends
// ManualSearchWithoutAPort to the invalid port message.
constexpr char kManualWithoutPort[] = "[General]\nLanguage=1\n[Поиск]\nТип=1\n[Форма]\nТип=0\n";

ShownTexts SearchHeading(TfrmMain& f, UiText heading) { return {{f.lbSearch, Texts()[heading]}}; }

// The search heading is centred on the whole window, the manual result line on sPanel17.
std::vector<std::pair<Label*, QWidget*>> HeadingCentred(TfrmMain& f) { return {{f.lbSearch, &f}}; }
std::vector<std::pair<Label*, QWidget*>> ResultLineCentred(TfrmMain& f) { return {{f.lbDetectSensor, f.sPanel17}}; }

ShownTexts ManualResult(TfrmMain& f, UiText result) { return {{f.lbDetectSensor, Texts()[result]}}; }

INSTANTIATE_TEST_SUITE_P(
    Screens, RunTimeTextsThreadTest,
    ::testing::Values(
        ScreenCase{"SearchBeforeAFind", kAutomatic, true,
                   [](RunTimeTextsThreadTest& t) {
                       // Two logged requests: the search has begun, but as the case name says
                       // nothing is found yet.
                       t.SearchUntil([&t] { return t.Line().Requests().size() >= 2; });
                   },
                   [](TfrmMain& f) {
                       ShownTexts shown = SearchHeading(f, UiText::txtSearching);
                       // The count caption is the table's prefix plus the digit, so only the
                       // prefix changes with the language.
                       shown.emplace_back(f.lbCountDevice, Texts()[UiText::txtFoundPrefix] + QStringLiteral("0"));
                       return shown;
                   },
                   HeadingCentred},
        ScreenCase{"SearchAfterTwoFinds", kAutomatic, true,
                   [](RunTimeTextsThreadTest& t) { t.SearchUntil([] { return FoundCount == 2; }); },
                   [](TfrmMain& f) {
                       ShownTexts shown = SearchHeading(f, UiText::txtSearching);
                       shown.emplace_back(f.lbCountDevice, Texts()[UiText::txtFoundPrefix] + QStringLiteral("2"));
                       return shown;
                   },
                   HeadingCentred},
        ScreenCase{"SearchFound", kAutomatic, true, [](RunTimeTextsThreadTest& t) { t.SearchToTheEnd(); },
                   [](TfrmMain& f) { return SearchHeading(f, UiText::txtSensorFound); }, HeadingCentred},
        ScreenCase{"SearchInVain", kAutomatic, false, [](RunTimeTextsThreadTest& t) { t.SearchToTheEnd(); },
                   [](TfrmMain& f) { return SearchHeading(f, UiText::txtSearchNotFound); }, HeadingCentred},
        ScreenCase{"ManualSearchInVain", kManualOnCom1, true,
                   [](RunTimeTextsThreadTest& t) { t.SearchManuallyAt("5"); },
                   [](TfrmMain& f) { return ManualResult(f, UiText::txtManualNotFound); }, ResultLineCentred},
        ScreenCase{"ManualSearchFound", kManualOnCom1, true,
                   [](RunTimeTextsThreadTest& t) { t.SearchManuallyAt("3"); },
                   [](TfrmMain& f) { return ManualResult(f, UiText::txtSensorFound); }, ResultLineCentred},
        ScreenCase{"ManualSearchWithoutAPort", kManualWithoutPort, true,
                   [](RunTimeTextsThreadTest& t) { t.SearchManuallyAt("3"); },
                   [](TfrmMain& f) { return ManualResult(f, UiText::txtInvalidPort); }, ResultLineCentred},
        ScreenCase{"WizardDetectorList", kAutomatic, true,
                   [](RunTimeTextsThreadTest& t) {
                       t.SearchToTheEnd();
                       // Opens the wizard after the search has found both detectors.
                       ClickOn(t.Form().btSetupWizard2);
                   },
                   [](TfrmMain& f) {
                       // The detector count caption is filled with 2, the number found.
                       return ShownTexts{{f.lbStepAddress2, CaptionWithNumber(Texts()[UiText::txtDetectorCount], 2)}};
                   },
                   nullptr},
        ScreenCase{"AlignmentViewOfTheDetectorsOwnMode", kAutomatic, true,
                   [](RunTimeTextsThreadTest& t) {
                       t.SearchToTheEnd();
                       ClickOn(t.Form().btNext2);
                       // The mode change reaches the window asynchronously, so the case waits for
                       // PanelUst to show.
                       t.Line().Update(3, [](sim::Detector& d) { d.state.mode = 1; });
                       ASSERT_TRUE(WaitUntil([&t] { return t.Form().PanelUst->isVisible(); }));
                   },
                   [](TfrmMain& f) {
                       // The hint joins two table entries, so both must follow the language.
                       return ShownTexts{
                           {f.lbStep, Texts()[UiText::txtStepAlignment]},
                           {f.lbHint, Texts()[UiText::txtHintAlignment] + Texts()[UiText::txtClickNext]}};
                   },
                   nullptr}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.screen); });

}  // namespace
}  // namespace vellora::startup_test

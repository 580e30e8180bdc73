/*
 * Tests the automatic detector search that the main form runs at start-up against simulated serial
 * lines. The search walks the listed ports in order. On the first port with any detector it asks
 * every logical number, accepts detectors by type code, switches the line to 19200 baud with one
 * broadcast and selects the lowest number found. It then starts the poll thread or, for a lone
 * transmitter, the letter timer. Tests either run the search to the end or step it with Turn,
 * which returns the next pause and is empty once the search has ended; stepping lets faults and
 * the stop button come between turns.
 */
#include "mainwindow/startup_fixture.h"

#include "link/frames.h"
#include "link/type_codes.h"
#include "liveview/poll_thread.h"
#include "mainwindow/program_pictures.h"
#include "platform/widgets/control.h"
#include "platform/widgets/picture_files.h"
#include "support/wait_until.h"

#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <ostream>

namespace vellora::startup_test {
namespace {

constexpr std::uint8_t kNoModel = 0;  // a type code no search accepts

// Collects a combo box's items in order so they can be compared with a whole list.
QStringList ItemsOf(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

// A search that finds a detector starts the poll thread.
class AutomaticSearchThreadTest : public StartupTest {};

TEST_F(AutomaticSearchThreadTest, FindsTheDetectorsOfTheFirstPortThatHasAnyAndSelectsTheLowest) {
    sim::SimLine& empty = dir.AddLine(1);
    sim::SimLine& line = dir.AddLine(2);
    sim::SimLine& never = dir.AddLine(5);
    empty.AnswerVacantNumbers(kNoModel);
    line.AnswerVacantNumbers(kNoModel);
    line.AddDetector(3, 42);
    line.AddDetector(7, 17);
    line.Update(3, [](sim::Detector& d) { d.state.letter = 4; });
    never.AddDetector(0, 41);
    TfrmMain& form = StartForAutomaticSearch();

    SearchToTheEnd();

    EXPECT_EQ(Words(empty.Requests()), IdentifiesOfWholePort());
    EXPECT_TRUE(never.Requests().empty());

    std::vector<std::string> expected;
    for (int n = 0; n < kLogicalNumberCount; ++n) {
        expected.push_back("I" + std::to_string(n));
        if (n == 7) expected.push_back("R7.3");  // a compatibility model must answer a state read too
    }
    // After the sweep comes the one broadcast, and then the selected number 3 is identified and
    // read again at the new speed.
    expected.insert(expected.end(), {"B", "I3", "R3.2", "R3.3"});
    const std::vector<sim::LoggedRequest> log = line.Requests();
    EXPECT_EQ(Words(log, expected.size()), expected);
    const auto broadcast = std::find_if(log.begin(), log.end(), [](const auto& e) { return Word(e.request) == "B"; });
    ASSERT_NE(broadcast, log.end());
    // Every request up to and including the broadcast goes at 1200 baud, and every request after
    // it at 19200.
    EXPECT_TRUE(std::all_of(log.begin(), broadcast + 1, [](const auto& e) { return e.lineBaud == 1200; }));
    EXPECT_TRUE(std::all_of(broadcast + 1, log.end(), [](const auto& e) { return e.lineBaud == 19200; }));
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const auto& e) { return Word(e.request) == "B"; }), 1);
    EXPECT_EQ(LinePort.BaudIndex, kBaudIndex19200);
    EXPECT_EQ(LinePort.TimeoutMs, 300);

    EXPECT_EQ(FoundCount, 2);
    for (int n = 0; n < kLogicalNumberCount; ++n) {
        // Only the found numbers are marked found and busy.
        EXPECT_EQ(DeviceFound[static_cast<std::size_t>(n)], n == 3 || n == 7) << n;
        EXPECT_EQ(NumberBusy[static_cast<std::size_t>(n)], n == 3 || n == 7) << n;
    }
    // Both address lists show the found numbers, padded to three characters.
    EXPECT_EQ(ItemsOf(form.cbAddress), QStringList({"  3", "  7"}));
    EXPECT_EQ(ItemsOf(form.cbStepAddress), QStringList({"  3", "  7"}));
    EXPECT_EQ(form.cbAddress->currentIndex(), 0);
    EXPECT_TRUE(form.cbAddress->isEnabled());
    EXPECT_EQ(form.lbAddress2->caption(), UiTexts()[UiText::txtChooseSensor]);

    EXPECT_EQ(CurrentDevice->LogicalNumber, 3);
    EXPECT_EQ(CurrentDevice->TypeCode, 42);
    EXPECT_EQ(form.StatusBar1->panelText(0), UiTexts()[UiText::txtModel42]);
    EXPECT_EQ(form.StatusBar1->panelText(1), UiTexts()[UiText::txtFirmware] + "2.4");
    EXPECT_EQ(form.StatusBar1->panelText(2), QStringLiteral("COM 2"));
    EXPECT_EQ(form.StatusBar1->panelText(3), UiTexts()[UiText::txtLogicNumber] + "3");
    EXPECT_EQ(form.stAddr->caption(), QStringLiteral("3"));
    // The letter caption shows one more than the stored letter, so 4 shows as 5.
    EXPECT_EQ(form.stLetter->caption(), QStringLiteral("5"));
    EXPECT_EQ(clock.pauses, std::vector<std::int64_t>{100});  // after the identity read of the selection

    EXPECT_EQ(form.lbSearch->caption(), UiTexts()[UiText::txtSensorFound]);
    // The found caption is centred across the form, with the half truncated.
    EXPECT_EQ(form.lbSearch->x(), (form.width() - form.lbSearch->width()) / 2);
    EXPECT_FALSE(IsVisibleFlag(form.pbSearch));
    EXPECT_FALSE(IsVisibleFlag(form.lbCountDevice));
    EXPECT_TRUE(form.btNext2->isEnabled());
    EXPECT_TRUE(form.btSetupWizard2->isEnabled());
    EXPECT_FALSE(form.btStopSearch->isEnabled());
    EXPECT_FALSE(form.TimerSearch->enabled());
    EXPECT_TRUE(PollThread->Started());
    EXPECT_FALSE(form.Timer_Letter->enabled());
}

TEST_F(AutomaticSearchThreadTest, OneDetectorFoundShowsTheOneDetectorHint) {
    sim::SimLine& line = dir.AddLine(1);
    line.AnswerVacantNumbers(kNoModel);
    line.AddDetector(0, 41);
    TfrmMain& form = StartForAutomaticSearch();

    SearchToTheEnd();

    EXPECT_EQ(FoundCount, 1);
    // With a single find, the address list is disabled and hidden, and the one-sensor hint is
    // centred in sPanel6 instead.
    EXPECT_FALSE(form.cbAddress->isEnabled());
    EXPECT_FALSE(IsVisibleFlag(form.cbAddress));
    EXPECT_FALSE(IsVisibleFlag(form.lbAddress));
    EXPECT_EQ(form.lbAddress2->caption(), UiTexts()[UiText::txtOneSensor]);
    EXPECT_EQ(form.lbAddress2->font().pixelSize(), 21);  // 16 points
    EXPECT_EQ(form.lbAddress2->x(), (form.sPanel6->width() - form.lbAddress2->width()) / 2);
    EXPECT_EQ(form.lbAddress2->y(), (form.sPanel6->height() - form.lbAddress2->height()) / 2);
}

struct AcceptanceCase {
    const char* what;
    std::uint8_t typeCode;
    bool stateReadFails;
    bool found;
};
// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const AcceptanceCase& c, std::ostream* os) { *os << c.what; }

class SearchAcceptanceThreadTest : public StartupTest,
                                   public ::testing::WithParamInterface<AcceptanceCase> {};

TEST_P(SearchAcceptanceThreadTest, GoesByTheTypeCode) {
    const AcceptanceCase& c = GetParam();
    sim::SimLine& line = dir.AddLine(1);
    line.AnswerVacantNumbers(kNoModel);
    line.AddDetector(5, c.typeCode);
    // Only state reads fail, so the identify still answers and the state read alone decides.
    if (c.stateReadFails) line.InjectFault(5, sim::Fault::BadCrc().OnlyFor(frame::kReadBlock));
    TfrmMain& form = StartForAutomaticSearch();

    SearchToTheEnd();

    EXPECT_EQ(DeviceFound[5], c.found);
    EXPECT_EQ(SearchSucceeded, c.found);
    if (c.found) {
        EXPECT_EQ(form.StatusBar1->panelText(0), UiTexts()[*ModelTextOf(c.typeCode)]);
    } else {
        // A rejected detector leaves the repeat-search button showing.
        EXPECT_TRUE(IsVisibleFlag(form.btReSearch));
    }
}

// Codes 45, 31 and 35 are accepted outright, 18 only when its state read succeeds, and 11 never.
INSTANTIATE_TEST_SUITE_P(
    TypeCodes, SearchAcceptanceThreadTest,
    ::testing::Values(AcceptanceCase{"CurrentSeries", 45, false, true},
                      AcceptanceCase{"SecondSeries", 31, false, true},
                      AcceptanceCase{"Unnamed", 35, false, true},
                      AcceptanceCase{"CompatibilityWithGoodStateRead", 18, false, true},
                      AcceptanceCase{"CompatibilityWithFailedStateRead", 18, true, false},
                      AcceptanceCase{"UnknownCode", 11, false, false}),
    [](const ::testing::TestParamInfo<AcceptanceCase>& info) { return std::string(info.param.what); });

TEST_F(StartupTest, ATransmitterAloneGetsTheTransmitterOnlyView) {
    sim::SimLine& line = dir.AddLine(1);
    line.AnswerVacantNumbers(kNoModel);
    line.AddDetector(4, kTransmitterTypeCode);
    TfrmMain& form = StartForAutomaticSearch();

    SearchToTheEnd();

    // A lone transmitter unit gets no poll thread; the letter timer runs instead.
    EXPECT_FALSE(PollThread->Started());
    EXPECT_TRUE(form.Timer_Letter->enabled());
    EXPECT_TRUE(IsVisibleFlag(form.lbOnlyTX));
    EXPECT_TRUE(IsVisibleFlag(form.sPanel1));
    EXPECT_TRUE(IsVisibleFlag(form.sPanel5));
    EXPECT_TRUE(IsVisibleFlag(form.sPanel8));
    for (QWidget* hidden : {static_cast<QWidget*>(form.sPanel2), static_cast<QWidget*>(form.sPanel3),
                            static_cast<QWidget*>(form.sPanel6), static_cast<QWidget*>(form.sbtSound),
                            static_cast<QWidget*>(form.btNext2), static_cast<QWidget*>(form.btStopSearch),
                            static_cast<QWidget*>(form.lbSearch)}) {
        EXPECT_FALSE(IsVisibleFlag(hidden)) << hidden->objectName().toStdString();
    }
    EXPECT_EQ(form.shState->brushColor(), QColor(3, 166, 74));
    EXPECT_EQ(form.lbAddress2->caption(), UiTexts()[UiText::txtOneSensor]);

    // The letter is read on the main thread, once a tick; a silent tick changes nothing.
    line.Update(4, [](sim::Detector& d) { d.state.letter = 6; });
    // Letter 6 shows as 7, and the tick with a bad reply below keeps 7.
    form.Timer_LetterTimer();
    EXPECT_EQ(form.stLetter->caption(), QStringLiteral("7"));
    line.InjectFault(4, sim::Fault::BadCrc());
    form.Timer_LetterTimer();
    EXPECT_EQ(form.stLetter->caption(), QStringLiteral("7"));
}

// The view is chosen by the selected detector's own identity: 3, whose reply
// is lost as the search's end selects it, is not shown as the transmitter
// unit found after it.
TEST_F(AutomaticSearchThreadTest, TheTransmitterViewIsForTheTransmitterUnitOnly) {
    sim::SimLine& line = dir.AddLine(1);
    line.AnswerVacantNumbers(kNoModel);
    line.AddDetector(3, 41);
    line.AddDetector(12, kTransmitterTypeCode);
    TfrmMain& form = StartForAutomaticSearch();

    form.TimerSearchTimer();
    // The search is stepped by hand: turns run until 12 is found, and then 3's next identify is
    // made to fail once.
    AutomaticSearch& search = *RunningAutomaticSearch();
    while (!DeviceFound[12]) search.Turn();
    line.InjectFault(3, sim::Fault::BadCrc().OnlyFor(frame::kIdentify).Times(1));
    // Turn returns empty once the search has ended.
    while (search.Turn()) {
    }

    ASSERT_EQ(CurrentDevice->LogicalNumber, 3);
    EXPECT_FALSE(IsVisibleFlag(form.lbOnlyTX));
    EXPECT_FALSE(form.Timer_Letter->enabled());
    EXPECT_TRUE(PollThread->Started());
}

TEST_F(AutomaticSearchThreadTest, StopAfterTheFirstFindSendsNothingMoreAndSelectsIt) {
    sim::SimLine& line = dir.AddLine(1);
    line.AnswerVacantNumbers(kNoModel);
    line.AddDetector(2, 43);
    line.AddDetector(9, 43);
    TfrmMain& form = StartForAutomaticSearch();

    form.TimerSearchTimer();
    AutomaticSearch& search = *RunningAutomaticSearch();
    // The pause starts non-empty, so after the loop it holds the pause of the turn that enabled
    // the stop button.
    std::optional<int> pause = 0;
    while (!form.btStopSearch->isEnabled()) pause = search.Turn();
    EXPECT_EQ(pause, 10);  // from the first find on, time to press the stop button
    form.btStopSearch->click();
    while (search.Turn()) {
    }

    // The search stopped after finding 2, so I3 is never sent; the broadcast and the selection's
    // reads follow.
    EXPECT_EQ(Words(line.Requests(), 7), std::vector<std::string>({"I0", "I1", "I2", "B", "I2", "R2.2", "R2.3"}));
    EXPECT_EQ(FoundCount, 1);
    EXPECT_EQ(CurrentDevice->LogicalNumber, 2);
    EXPECT_FALSE(form.btStopSearch->isEnabled());
    // With one port, each number adds 10000 div 32 = 312, and 312 * 32 = 9984, although only three
    // numbers were asked.
    EXPECT_EQ(form.pbSearch->value(), 9984);  // every number still counts
}

TEST_F(StartupTest, NothingFoundOffersTheRepeatSearch) {
    for (int number : {1, 2, 3}) dir.AddLine(number).AnswerVacantNumbers(kNoModel);
    TfrmMain& form = StartForAutomaticSearch();

    form.TimerSearchTimer();
    AutomaticSearch& search = *RunningAutomaticSearch();
    // After one port's worth of turns, the status still names COM 1.
    for (int attempt = 0; attempt < kLogicalNumberCount; ++attempt) search.Turn();
    EXPECT_EQ(form.pbSearch->value(), 32 * 104);  // (10000 div 3) div 32 per attempt
    EXPECT_EQ(form.StatusBar1->panelText(2), QStringLiteral("COM 1"));
    while (search.Turn()) {
    }

    EXPECT_EQ(Words(dir.Line(3).Requests()), IdentifiesOfWholePort());
    EXPECT_FALSE(SearchSucceeded);
    EXPECT_FALSE(LinePort.IsOpen());
    // At the end, the status names the last port tried, COM 3.
    EXPECT_EQ(form.StatusBar1->panelText(2), QStringLiteral("COM 3"));
    EXPECT_EQ(form.lbSearch->caption(), UiTexts()[UiText::txtSearchNotFound]);
    EXPECT_EQ(form.lbSearch->fontColor(), QColor(Qt::red));
    EXPECT_FALSE(IsVisibleFlag(form.btStopSearch));
    EXPECT_TRUE(IsVisibleFlag(form.btReSearch));
    EXPECT_FALSE(form.btNext2->isEnabled());
    EXPECT_FALSE(PollThread->Started());
}

TEST_F(StartupTest, NoListedPortEndsTheSearchWithoutAFind) {
    // No line is added, so there is no port to search.
    TfrmMain& form = StartForAutomaticSearch();

    EXPECT_TRUE(SearchToTheEnd().Ended());

    EXPECT_TRUE(IsVisibleFlag(form.btReSearch));
    EXPECT_EQ(FoundCount, 0);
}

TEST_F(StartupTest, TheToolBarGetsTheSoundAndFlagGlyphs) {
    dir.AddLine(1).AnswerVacantNumbers(kNoModel);
    // Language 4 in the settings selects the flag file for index 4.
    PutSettings("[General]\nLanguage=4\n[Форма]\nТип=0\n");
    TfrmMain& form = Start();

    SearchToTheEnd();

    const QImage czech = LoadGlyph(*FlagGlyphFile(4))->toImage();
    EXPECT_EQ(form.sbtLang->glyph().toImage(), czech);
    EXPECT_EQ(form.sbtSound->glyph().toImage(), LoadGlyph(SoundGlyphFile(false))->toImage());
}

TEST(FlagGlyphFile, FollowsTheLanguageIndex) {
    const struct {
        int index;
        std::optional<QString> file;
    } cases[] = {
        {0, "image\\28flag_great_britain.bmp"}, {1, "image\\28flag_russia.bmp"},
        {4, "image\\28flag_czech.bmp"},         {5, "image\\28flag_great_britain.bmp"},
        {6, "image\\28flag_spain.bmp"},         {9, "image\\flag_sweden.bmp"},
        {11, "image\\28flag_italy.bmp"},        {12, std::nullopt},
        {-1, std::nullopt},
    };
    // Index 5 shares index 0's file, and 12 and -1 have none.
    for (const auto& c : cases) EXPECT_EQ(FlagGlyphFile(c.index), c.file) << c.index;
}

TEST_F(StartupTest, ClosingTheWindowDuringTheSearchEndsItCleanly) {
    sim::SimLine& line = dir.AddLine(1);
    line.AnswerVacantNumbers(kNoModel);
    line.AddDetector(0, 41);
    TfrmMain& form = StartForAutomaticSearch();

    form.TimerSearchTimer();  // the event loop runs the turns from here
    ASSERT_TRUE(WaitUntil([] { return FoundCount == 1; }));
    // Closing after the first find must stop the search before it sends any more requests.
    form.close();
    const std::size_t sent = line.Requests().size();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    EXPECT_TRUE(RunningAutomaticSearch()->Ended());
    EXPECT_EQ(line.Requests().size(), sent);
    // Fewer than 32 requests shows that the sweep of numbers was cut short.
    EXPECT_LT(sent, 32u);
    EXPECT_EQ(Words(line.Requests()).back()[0], 'I');  // no speed switch, no selection
    EXPECT_FALSE(LinePort.IsOpen());
    // PollThread is left null.
    EXPECT_EQ(PollThread, nullptr);
}

}  // namespace
}  // namespace vellora::startup_test

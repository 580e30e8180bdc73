/*
 * Drives the main window's manual search the way a user does. StartManual writes a settings file
 * and starts the form, SearchAt fills in the port and number and clicks Start, and Type sends
 * single key presses to the number field. Each test sets up a simulated line before the form
 * starts, then checks captions, the settings file, the line's request log and the globals the
 * search leaves behind.
 */
#include "mainwindow/startup_fixture.h"

#include "link/frames.h"
#include "link/type_codes.h"
#include "liveview/poll_thread.h"
#include "mainwindow/settings_file.h"
#include "platform/widgets/control.h"

#include <QApplication>
#include <QKeyEvent>

#include <ostream>

namespace vellora::startup_test {
namespace {

// Type code that vacant numbers answer with in ManualNotFound.
constexpr std::uint8_t kNoModel = 0;

class ManualSearchTest : public StartupTest {
protected:
    // The settings must be written before Start() because the form reads them at start-up; the
    // tests below rely on the port box, number field and Start button of the form this yields.
    TfrmMain& StartManual() {
        PutSettings("[Поиск]\nТип=1\n[Форма]\nТип=0\n[General]\nLanguage=0\n");
        return Start();
    }

    // Chooses the port and number the way the user does, then presses Start.
    void SearchAt(const QString& port, const QString& number) {
        form->cbComPort->setText(port);
        form->edAddress->setText(number);
        form->btStart->click();
    }

    // Sends only a KeyPress, never a release. Backspace goes as Qt::Key_Backspace with empty text;
    // any other character goes with its upper-cased code as key and itself as text, so 'a' arrives
    // as key 'A' with text "a".
    static void Type(EditBox* edit, QChar key) {
        const int code = key == u'\b' ? static_cast<int>(Qt::Key_Backspace) : static_cast<int>(key.toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, key == u'\b' ? QString() : QString(key));
        QApplication::sendEvent(edit, &press);
    }
};

// One editing scenario: the start text, optionally all selected, keys typed one by one, text
// pasted over the whole field afterwards, then the expected text and whether it ends fully
// selected.
struct FieldCase {
    const char* what;
    QString start;
    bool startSelected;
    QString typed;  // "\b" is Backspace
    QString pasted;
    QString shown;
    bool allSelected;
};
// Lets gtest name a case by its label in failure messages instead of dumping its bytes.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.what; }

class NumberField : public ManualSearchTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(NumberField, HoldsANumberFrom0To31) {
    const FieldCase& c = GetParam();
    EditBox* field = StartManual().edAddress;
    field->setText(c.start);
    if (c.startSelected) field->selectAll();

    // Keys go first and the paste after; in ANumberAbove31Becomes31 '4' replaces the selected "0",
    // then '5' makes "45", which the field turns into "31".
    for (QChar key : c.typed) Type(field, key);
    if (!c.pasted.isEmpty()) {
        field->selectAll();
        field->insert(c.pasted);
    }

    EXPECT_EQ(field->text(), c.shown);
    // True means the whole text is selected, as when deleting the last digit leaves "0".
    EXPECT_EQ(field->selectedText() == field->text(), c.allSelected);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, NumberField,
    ::testing::Values(FieldCase{"ATypedDigitReplacesTheSelectedZero", "0", true, "4", "", "4", false},
                      FieldCase{"ANumberAbove31Becomes31", "0", true, "45", "", "31", false},
                      FieldCase{"DeletingTheLastDigitLeavesZeroSelected", "7", false, "\b", "", "0", true},
                      FieldCase{"AfterTheDeletionTheNextDigitStands", "7", false, "\b7", "", "7", false},
                      FieldCase{"LettersAreDiscarded", "1", false, "a-2 ", "", "12", false},
                      FieldCase{"PastedLettersAreDropped", "0", false, "", "2x9", "29", false},
                      FieldCase{"APastedLargeNumberBecomes31", "0", false, "", "99999999999", "31", false},
                      FieldCase{"PastedTextWithoutDigitsBecomesZero", "5", false, "", "abc", "0", true}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.what); });

TEST_F(ManualSearchTest, APortBelow1IsRefusedWithoutTouchingTheLine) {
    sim::SimLine& line = dir.AddLine(3);
    line.AddDetector(0, 41);
    TfrmMain& form = StartManual();

    // An unparsable name, a number below 1 and an empty name must each give the same refusal; the
    // streamed port name tells which one failed.
    for (const QString& port : {QStringLiteral("COM0"), QStringLiteral("COMX"), QString()}) {
        SearchAt(port, QStringLiteral("0"));
        EXPECT_EQ(form.lbDetectSensor->caption(), UiTexts()[UiText::txtInvalidPort]) << port.toStdString();
        EXPECT_EQ(form.lbDetectSensor->fontColor(), QColor(Qt::red));
        // The refusal caption is centred in sPanel17: a 200-wide panel and an 80-wide caption put
        // it at x 60.
        EXPECT_EQ(form.lbDetectSensor->x(), (form.sPanel17->width() - form.lbDetectSensor->width()) / 2);
    }
    // The refusal comes before any opening, so the port stays closed and the line logs no request.
    EXPECT_FALSE(LinePort.IsOpen());
    EXPECT_TRUE(line.Requests().empty());
}

// A find starts the poll thread.
class ManualSearchThreadTest : public ManualSearchTest {};

TEST_F(ManualSearchThreadTest, AFindIsRememberedSwitchesTheLineAndLocksTheFields) {
    sim::SimLine& line = dir.AddLine(3);
    line.AddDetector(5, 42);
    TfrmMain& form = StartManual();

    SearchAt(QStringLiteral("COM3"), QStringLiteral("5"));

    EXPECT_EQ(SettingsFile(SettingsPath()).Read(SettingKey::ComNumber), 3);
    EXPECT_EQ(form.lbDetectSensor->caption(), UiTexts()[UiText::txtSensorFound]);
    EXPECT_EQ(form.lbDetectSensor->fontColor(), QColor(Qt::black));
    const std::vector<sim::LoggedRequest> log = line.Requests();
    // Guards the indexing of log[1] and log[2] and the first five words read below.
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(Words(log, 5), std::vector<std::string>({"I5", "B", "I5", "R5.2", "R5.3"}));
    // The second request goes at 1200 baud and the third at 19200, so the switch falls between
    // them and 19200 stays as the port's setting.
    EXPECT_EQ(log[1].lineBaud, 1200);
    EXPECT_EQ(log[2].lineBaud, 19200);
    EXPECT_EQ(LinePort.BaudIndex, kBaudIndex19200);
    EXPECT_EQ(LinePort.TimeoutMs, 300);
    EXPECT_EQ(clock.pauses, std::vector<std::int64_t>({100, 100}));  // after the switch, after the identity

    EXPECT_EQ(FoundCount, 1);
    EXPECT_TRUE(DeviceFound[5]);
    EXPECT_TRUE(NumberBusy[5]);
    EXPECT_EQ(form.cbAddress->text(), QStringLiteral("  5"));
    EXPECT_EQ(form.cbStepAddress->itemText(0), QStringLiteral("  5"));
    EXPECT_EQ(CurrentDevice->LogicalNumber, 5);
    EXPECT_EQ(form.stAddr->caption(), QStringLiteral("5"));
    EXPECT_EQ(form.StatusBar1->panelText(0), UiTexts()[UiText::txtModel42]);
    EXPECT_EQ(form.lbAddress2->caption(), UiTexts()[UiText::txtOneSensor]);

    EXPECT_TRUE(PollThread->Started());
    EXPECT_TRUE(form.btNext3->isEnabled());
    EXPECT_TRUE(form.btSetupWizard3->isEnabled());
    EXPECT_FALSE(form.btStart->isEnabled());
    // A second search would reopen the polled line at 1200 baud.
    EXPECT_FALSE(form.cbComPort->isEnabled());
    EXPECT_FALSE(form.edAddress->isEnabled());
}

struct NotFoundCase {
    const char* what;
    std::uint8_t typeCode;  // at number 5; 0: nobody there
    // When set, only read-block frames at number 5 get a bad CRC, so the type code is read but the
    // state read fails.
    bool stateReadFails;
};
void PrintTo(const NotFoundCase& c, std::ostream* os) { *os << c.what; }

class ManualNotFound : public ManualSearchTest, public ::testing::WithParamInterface<NotFoundCase> {};

TEST_P(ManualNotFound, SaysSoClosesThePortAndWritesNothing) {
    const NotFoundCase& c = GetParam();
    sim::SimLine& line = dir.AddLine(3);
    line.AnswerVacantNumbers(kNoModel);
    if (c.typeCode != 0) line.AddDetector(5, c.typeCode);
    if (c.stateReadFails) line.InjectFault(5, sim::Fault::BadCrc().OnlyFor(frame::kReadBlock));
    TfrmMain& form = StartManual();

    SearchAt(QStringLiteral("COM3"), QStringLiteral("5"));

    EXPECT_EQ(form.lbDetectSensor->caption(), UiTexts()[UiText::txtManualNotFound]);
    EXPECT_EQ(form.lbDetectSensor->fontColor(), QColor(Qt::red));
    EXPECT_FALSE(LinePort.IsOpen());
    // No [COM] section means the port number was not remembered, whereas a find writes ComNumber.
    EXPECT_FALSE(SettingsText().contains("[COM]"));
    EXPECT_FALSE(SearchSucceeded);
    EXPECT_TRUE(form.btStart->isEnabled());

    // Changing the number clears the result line and is ready for the next try.
    form.edAddress->setText(QStringLiteral("6"));
    // A single blank, not an empty caption.
    EXPECT_EQ(form.lbDetectSensor->caption(), QStringLiteral(" "));
    EXPECT_TRUE(form.btStart->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ManualNotFound,
    ::testing::Values(NotFoundCase{"NobodyThere", 0, false}, NotFoundCase{"UnknownTypeCode", 11, false},
                      NotFoundCase{"CompatibilityModelWithoutStateRead", 16, true}),
    [](const ::testing::TestParamInfo<NotFoundCase>& info) { return std::string(info.param.what); });

TEST_F(ManualSearchTest, ATransmitterGetsTheTransmitterOnlyViewInsteadOfTheScreen) {
    sim::SimLine& line = dir.AddLine(3);
    line.AddDetector(0, kTransmitterTypeCode);
    TfrmMain& form = StartManual();

    SearchAt(QStringLiteral("COM3"), QStringLiteral("0"));

    EXPECT_FALSE(IsVisibleFlag(form.sPanel17));
    EXPECT_TRUE(IsVisibleFlag(form.lbOnlyTX));
    EXPECT_TRUE(form.Timer_Letter->enabled());
    EXPECT_FALSE(PollThread->Started());
}

}  // namespace
}  // namespace vellora::startup_test

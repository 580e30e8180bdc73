/*
 * Drives the main window's start the way the entry runs it, through the StartupTest fixture: a
 * settings file is put in the test's folder, TfrmMain is created and FormCreate is run. The test
 * then checks which screen came up and what the file holds afterwards. The settings choose between
 * the first-launch language prompt, the search-type dialog, the automatic search started by
 * TimerSearch and the manual search panel, and the stored COM number orders the manual port list.
 * Further tests cover the prompt's layout, a step that fails, resizing, a folder name that is not
 * UTF-8, and closing the window before any search.
 */
#include "mainwindow/startup_fixture.h"

#include "liveview/poll_thread.h"
#include "mainwindow/settings_file.h"
#include "platform/widgets/control.h"
#include "support/key_input.h"
#include "support/mouse_input.h"
#include "support/wait_until.h"

#include <QRadioButton>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <ostream>
#include <stdexcept>

namespace vellora::startup_test {
namespace {

// None leaves the dialog's preselected choice as it is and only presses OK.
enum class Answer { None, Automatic, Manual };
// The three screens a start can end on; the matrix requires exactly one of them to be showing.
enum class Screen { LanguagePrompt, AutomaticSearch, ManualSearch };

struct StartCase {
    const char* what;
    std::optional<QByteArray> file;  // nothing: no settings file
    Answer answer;                   // what the user picks in the search-type dialog
    // Whether FormCreate showed the search-type dialog at all.
    bool dialogShown;
    bool manualPreselected;          // the dialog came up with "manual" checked
    Screen screen;
    StoredSettings after;            // the file's values after FormCreate
};
// Names a failing case by its description instead of printing the struct's bytes.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.what; }

class StartMatrix : public StartupTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartMatrix, FollowsTheSettingsFile) {
    const StartCase& c = GetParam();
    if (c.file) PutSettings(*c.file);
    bool manualPreselected = false;
    // Called for each dialog the start shows. It records the preselection before clicking, since a
    // click would change it, and then answers with OK.
    dialogs.play = [&](QDialog& dialog) {
        auto& search = static_cast<TfrmSearch&>(dialog);
        manualPreselected = search.rbManual->isChecked();
        if (c.answer == Answer::Automatic) search.rbAuto->click();
        if (c.answer == Answer::Manual) search.rbManual->click();
        search.btOK->click();
    };

    TfrmMain& form = Start();

    // dialogs.shown counts the dialogs played, so an expected 1 also rules out a second showing.
    EXPECT_EQ(dialogs.shown, c.dialogShown ? 1 : 0);
    if (c.dialogShown) {
        EXPECT_EQ(manualPreselected, c.manualPreselected);
    }
    EXPECT_EQ(form.lbLanguage->isVisibleTo(&form), c.screen == Screen::LanguagePrompt);
    EXPECT_EQ(form.TimerSearch->enabled(), c.screen == Screen::AutomaticSearch);
    EXPECT_EQ(IsVisibleFlag(form.sPanel17), c.screen == Screen::ManualSearch);
    // A fresh SettingsFile reads back what FormCreate wrote.
    EXPECT_EQ(SettingsFile(SettingsPath()).ReadAll(), c.after);
}

// The file's values read back; a key absent from the file reads as its default.
constexpr StoredSettings Values(int searchType, int showDialog, int language, int reSearch = 0, int com = 0) {
    // The arguments follow StoredSettings' field order, so Values(1, 0, 1, 0, 4) means manual
    // search, no dialog, language 1, no repeat search and COM 4.
    return {searchType, showDialog, language, reSearch, com};
}

// Форма Тип=1, or an empty file, asks for the search type, while a missing file asks only for the
// language. ReSearch Тип=1 skips the dialog and forces the automatic search whatever type is
// stored, and only that flag is written back, as 0.
INSTANTIATE_TEST_SUITE_P(
    Starts, StartMatrix,
    ::testing::Values(
        StartCase{"FirstLaunchOnlyAsksForTheLanguage", std::nullopt, Answer::None, false, false,
                  Screen::LanguagePrompt, Values(0, 1, 1)},
        StartCase{"EmptyFileAsksWithAutomaticPreselected", QByteArray(), Answer::None, true, false,
                  Screen::AutomaticSearch, Values(0, 1, 1)},
        StartCase{"DialogAnsweredAutomaticComesBackNextTime", "[Форма]\nТип=1\n", Answer::Automatic, true, false,
                  Screen::AutomaticSearch, Values(0, 1, 1)},
        StartCase{"DialogAnsweredManual", "[Форма]\nТип=1\n", Answer::Manual, true, false, Screen::ManualSearch,
                  Values(1, 1, 1)},
        // 5 reads as manual and is written back as 1 once the dialog was shown.
        StartCase{"StoredTypeIsPreselectedAndNormalised", "[Поиск]\nТип=5\n", Answer::None, true, true,
                  Screen::ManualSearch, Values(1, 1, 1)},
        // Without the dialog the stored type is not rewritten: 5 stays 5.
        StartCase{"NoDialogLeavesTheStoredType", "[Поиск]\nТип=5\n[Форма]\nТип=0\n", Answer::None, false, false,
                  Screen::ManualSearch, Values(5, 0, 1)},
        StartCase{"RestartSearchesAutomaticallyAndRewritesNothingElse",
                  "[Поиск]\nТип=1\n[Форма]\nТип=1\n[ReSearch]\nТип=1\n[General]\nLanguage=0\n", Answer::None, false,
                  false, Screen::AutomaticSearch, Values(1, 1, 0, 0)},
        StartCase{"HexadecimalValuesAreRead", "[Поиск]\nТип=0x1\n[Форма]\nТип=0x0\n[COM]\nNumber=0x4\n",
                  Answer::None, false, false, Screen::ManualSearch, Values(1, 0, 1, 0, 4)}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.what); });

TEST_F(StartupTest, FirstLaunchShowsOnlyTheCentredLanguagePrompt) {
    TfrmMain& form = Start();

    EXPECT_EQ(form.lbLanguage->caption(),
              QStringLiteral("It is the first launch of the program. Please choose the language"));
    // The label and the list are centred as one block, 12 pixels apart. For a height of 600, a
    // list 20 pixels high and a label 16 pixels high, the list top is (600 - 20 - 16 - 32) / 2 =
    // 266 and the label top is 266 - 16 - 12 = 238.
    const int listTop = (form.height() - form.cbLanguage->height() - form.lbLanguage->height() - 32) / 2;
    EXPECT_EQ(form.cbLanguage->y(), listTop);
    EXPECT_EQ(form.lbLanguage->y(), listTop - form.lbLanguage->height() - 12);
    EXPECT_EQ(form.lbLanguage->x(), (form.width() - form.lbLanguage->width()) / 2);
    EXPECT_EQ(form.cbLanguage->x(), (form.width() - form.cbLanguage->width()) / 2);
    // Panel 5, which a normal start fills with the firm name, stays empty here.
    EXPECT_EQ(form.StatusBar1->panelText(5), QString());
    EXPECT_FALSE(form.TimerSearch->enabled());
    EXPECT_FALSE(IsVisibleFlag(form.sPanel17));
    // The search buttons have no caption yet.
    for (QWidget* button : {form.btStopSearch, form.btSetupWizard2, form.btNext2, form.btReSearch}) {
        EXPECT_FALSE(IsVisibleFlag(button)) << qPrintable(button->objectName());
    }
    // The file holds the repeat-search flag and nothing else.
    EXPECT_EQ(SettingsText().count('['), 1);
    EXPECT_TRUE(SettingsText().contains("[ReSearch]"));
}

// The user picks the search type with the mouse and answers with Enter; the
// start goes on with that type.
TEST_F(StartupTest, EnterAnswersTheSearchTypeDialogAtStart) {
    // Both choices are played against the same stored settings, which ask for the dialog and for
    // English.
    for (const bool manual : {false, true}) {
        SCOPED_TRACE(manual);
        PutSettings("[General]\nLanguage=0\n[Форма]\nТип=1\n");
        bool answered = false;
        dialogs.play = [&](QDialog& dialog) {
            auto& search = static_cast<TfrmSearch&>(dialog);
            dialog.show();
            QRadioButton* choice = manual ? search.rbManual : search.rbAuto;
            // On the round mark: the button's middle lies beyond its text.
            test::ClickOn(choice, QPoint(10, choice->height() / 2));
            test::TypeKey(choice, Qt::Key_Return);
            // The dialog counts as answered only if Enter closed it with Accepted.
            answered = !dialog.isVisible() && dialog.result() == QDialog::Accepted;
        };

        TfrmMain& form = Start();

        EXPECT_TRUE(answered);
        // The choice reached the file: 1 for manual, 0 for automatic.
        EXPECT_EQ(SettingsFile(SettingsPath()).Read(SettingKey::SearchType), manual ? 1 : 0);
        EXPECT_EQ(IsVisibleFlag(form.sPanel17), manual);
        EXPECT_EQ(form.TimerSearch->enabled(), !manual);
    }
}

TEST_F(StartupTest, NormalStartFillsTheTextsAndCreatesTheDeviceRecord) {
    TfrmMain& form = StartForAutomaticSearch();

    // The file chose language 0, whose texts the later checks compare against.
    EXPECT_EQ(LanguageIndex, 0);
    EXPECT_EQ(form.StatusBar1->panelText(5), UiTexts()[UiText::txtFirmName]);
    EXPECT_FALSE(UiTexts()[UiText::txtSearching].isEmpty());
    ASSERT_NE(CurrentDevice, nullptr);
    // The start makes a device record for logical number 1 on the shared line port.
    EXPECT_EQ(CurrentDevice->LogicalNumber, 1);
    EXPECT_EQ(CurrentDevice->Port, &LinePort);
    EXPECT_EQ(TfrmMain::kDesignClientWidth, form.width());
    EXPECT_FALSE(form.Image2->isHidden());
    ASSERT_NE(PollThread, nullptr);
    // The poll thread exists but has not started; a close before any search must still end it.
    EXPECT_FALSE(PollThread->Started());
    // TimerSearch is set to an interval of 200; SearchToTheEnd in the fixture calls its handler
    // directly instead.
    EXPECT_EQ(form.TimerSearch->interval(), 200);
}

TEST_F(StartupTest, AStepThatFailsIsShownAndTheLaterStepsStillRun) {
    // The manual search screen lists the ports, and the listing fails.
    class BrokenLister final : public ComPortLister {
    public:
        // Listing the ports throws, which makes a step of FormCreate fail.
        std::vector<ComPortEntry> List() const override { throw std::runtime_error("port list unreadable"); }
    } broken;
    // The lister in use is kept and put back right after Start, so the throwing one, a local of
    // this test, is not used outside it.
    const ComPortLister* folderLister = &ActiveComPortLister();
    SetComPortLister(&broken);
    PutSettings("[General]\nLanguage=0\n[Форма]\nТип=0\n[Поиск]\nТип=1\n");

    TfrmMain& form = Start();
    SetComPortLister(folderLister);

    // The exception's text is the only message shown, and the later steps still ran: the device
    // record, the status text, the ReSearch key and the image.
    EXPECT_EQ(messages.Messages(), QStringList{"port list unreadable"});
    ASSERT_NE(CurrentDevice, nullptr);
    EXPECT_EQ(form.StatusBar1->panelText(5), UiTexts()[UiText::txtFirmName]);
    EXPECT_TRUE(SettingsText().contains("[ReSearch]"));
    EXPECT_FALSE(form.Image2->isHidden());
}

struct PortListCase {
    const char* what;
    // savedCom is the file's COM section, empty for none; listed are the port numbers the
    // simulated folder offers; items, index and text are what the combo box must show.
    QByteArray savedCom;
    std::vector<int> listed;
    QStringList items;
    int index;
    QString text;
};
void PrintTo(const PortListCase& c, std::ostream* os) { *os << c.what; }

class ManualPortList : public StartupTest, public ::testing::WithParamInterface<PortListCase> {};

TEST_P(ManualPortList, OffersTheSavedPortFirst) {
    const PortListCase& c = GetParam();
    // Each listed number becomes a simulated line, so the port lister finds it.
    for (int number : c.listed) dir.AddLine(number);
    // Manual search with the dialog switched off, so FormCreate goes straight to the port list.
    PutSettings("[Поиск]\nТип=1\n[Форма]\nТип=0\n" + c.savedCom);

    TfrmMain& form = Start();

    QStringList items;
    for (int i = 0; i < form.cbComPort->count(); ++i) items << form.cbComPort->itemText(i);
    EXPECT_EQ(items, c.items);
    EXPECT_EQ(form.cbComPort->currentIndex(), c.index);
    EXPECT_EQ(form.cbComPort->text(), c.text);
    EXPECT_EQ(form.edAddress->text(), QStringLiteral("0"));
    EXPECT_FALSE(IsVisibleFlag(form.btStopSearch));
    EXPECT_FALSE(IsVisibleFlag(form.btNext2));
    EXPECT_FALSE(IsVisibleFlag(form.btSetupWizard2));
}

INSTANTIATE_TEST_SUITE_P(
    Ports, ManualPortList,
    ::testing::Values(PortListCase{"SavedOneAmongTheListed", "[COM]\nNumber=7\n", {3, 7, 9},
                                   {"COM7", "COM3", "COM9"}, 0, "COM7"},
                      PortListCase{"NoneListed", "[COM]\nNumber=4\n", {}, {"COM4"}, -1, "COM0"},
                      PortListCase{"NoneSavedYet", "", {2}, {"COM0", "COM2"}, 0, "COM0"}),
    [](const ::testing::TestParamInfo<PortListCase>& info) { return std::string(info.param.what); });

TEST_F(StartupTest, ResizingFollowsTheMaximizedStateAndAsksToPlaceTheSliders) {
    TfrmMain& form = StartForAutomaticSearch();
    form.show();
    // Set before maximizing, so the check below sees the resize handler clear it to ask for the
    // sliders to be placed again.
    SliderDrawn = true;

    form.showMaximized();
    // The maximized state arrives through the event loop, hence the waiting.
    ASSERT_TRUE(WaitUntil([&] { return WindowMaximized; }));
    EXPECT_FALSE(SliderDrawn);

    form.showNormal();
    EXPECT_TRUE(WaitUntil([&] { return !WindowMaximized; }));
}

// A folder made on another system (an unpacked archive, a stick) may carry a
// name in a code page of its own, which no QString can spell.
class FolderNamedInWindows1251 {
public:
    // The name is appended as raw bytes to the parent's encoded name, so the path never passes
    // through a QString.
    explicit FolderNamedInWindows1251(const QString& parent)
        : path_(QFile::encodeName(parent) + "/\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE8") {}  // "Настройки"
    // Removes, by raw path, the two files a start here may leave and then the folder itself.
    ~FolderNamedInWindows1251() {
        for (const char* name : {"/Settings.ini", "/vellora_ver.ini"}) ::unlink((path_ + name).constData());
        ::rmdir(path_.constData());
    }
    // Makes the folder for its owner only and makes it current; this fails if the folder already
    // exists or either call fails.
    bool Enter() const { return ::mkdir(path_.constData(), 0700) == 0 && ::chdir(path_.constData()) == 0; }
    void Put(const char* name, const QByteArray& contents) const {
        FILE* file = std::fopen((path_ + '/' + name).constData(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(contents.constData(), 1, static_cast<size_t>(contents.size()), file);
        std::fclose(file);
    }
    // Opens by raw path with POSIX open and hands the descriptor to QFile, which closes it; an
    // empty array means the file could not be opened.
    QByteArray Contents(const char* name) const {
        QFile file;
        const int fd = ::open((path_ + '/' + name).constData(), O_RDONLY);
        if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return {};
        return file.readAll();
    }

private:
    QByteArray path_;
};

TEST_F(StartupTest, AFolderWhoseNameIsNoUtf8KeepsItsSettingsAndVersionCopy) {
    const FolderNamedInWindows1251 folder(folder_.path());
    ASSERT_TRUE(folder.Enter());
    ResetMainGlobals();  // the settings object of a start in this folder
    // Language 0, no dialog, and manual search on COM2, which the simulated line below provides.
    folder.Put("Settings.ini", "[General]\nLanguage=0\n[Форма]\nТип=0\n[Поиск]\nТип=1\n[COM]\nNumber=2\n");
    // The start reads this version copy from the same folder; the status-panel check below shows
    // that it was found.
    folder.Put("vellora_ver.ini", "[Info]\nVersion=2.5\n");
    dir.AddLine(2);

    TfrmMain& form = Start();

    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join('\n').toStdString();
    EXPECT_FALSE(form.lbLanguage->isVisibleTo(&form)) << "a first launch";
    EXPECT_TRUE(IsVisibleFlag(form.sPanel17)) << "not the stored manual search";
    EXPECT_EQ(form.cbComPort->text(), "COM2");
    EXPECT_EQ(form.StatusBar1->panelText(4), UiTexts()[UiText::txtNewVersion]);
    // The ReSearch key of the start was appended after the existing sections, inside the oddly
    // named folder.
    EXPECT_TRUE(folder.Contents("Settings.ini").endsWith("[ReSearch]\nТип=0\n"));

    form.show();
    // Choosing Deutsch in the language menu rewrites Language to 2 at the start of the file
    // without a message.
    test::ClickOn(form.sbtLang);
    test::ClickOn(form.sbtDeutsch);
    EXPECT_TRUE(folder.Contents("Settings.ini").startsWith("[General]\nLanguage=2\n"));
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join('\n').toStdString();
}

TEST_F(StartupTest, ClosingBeforeAnySearchEndsTheNeverStartedPollThread) {
    TfrmMain& form = StartForAutomaticSearch();
    ASSERT_NE(PollThread, nullptr);

    // Closing runs the shutdown, which ends and drops the poll thread although it never started,
    // and closes the line port.
    form.close();

    EXPECT_EQ(PollThread, nullptr);
    EXPECT_FALSE(LinePort.IsOpen());
    ShutDown();  // the entry runs it again after the loop: nothing more happens
    EXPECT_EQ(PollThread, nullptr);
}

}  // namespace
}  // namespace vellora::startup_test

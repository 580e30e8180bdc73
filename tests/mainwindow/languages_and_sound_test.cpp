/*
 * Tests the language choice and the sound button of the main window. The first-launch list is
 * checked item by item against the stored language and the texts of the search type dialog, and
 * once end to end on a simulated line up to polling at 19200 baud. The language panel's buttons
 * are checked for switching, storing, flag picture, hint text and a stable layout, including when
 * a flag picture cannot be read. The sound button's glyphs and its effect on a polled detector's
 * alarm end the file. LanguagesAndSound adds to StartupTest helpers that script the search type
 * dialog, start with or without settings and plant unreadable pictures.
 */
#include "mainwindow/startup_fixture.h"

#include "liveview/live_view_state.h"
#include "liveview/poll_thread.h"
#include "localisation/layout/arrange_layout.h"
#include "mainwindow/languages_and_sound.h"
#include "mainwindow/main_window_definition.h"
#include "mainwindow/settings_file.h"
#include "platform/alarm_sound.h"
#include "platform/widgets/control.h"
#include "platform/widgets/picture_files.h"
#include "support/list_choice.h"
#include "support/mouse_input.h"
#include "support/stand_ins.h"
#include "support/wait_until.h"

#include <QFileInfo>
#include <QImage>
#include <QRadioButton>

#include <map>
#include <optional>

namespace vellora::startup_test {
namespace {

using test::ClickOn;
using test::PickListItem;

constexpr std::uint8_t kNoModel = 0;  // a type code no search accepts

// Which radio button the scripted search type dialog clicks before OK.
enum class Answer { Automatic, Manual };

// Where every named control of the window stands.
std::map<QString, QRect> PlacementOf(const TfrmMain& form) {
    // Keyed by object name; unnamed controls are left out, and two controls with one name keep
    // only the later one's geometry.
    std::map<QString, QRect> placement;
    for (const QWidget* control : form.findChildren<QWidget*>()) {
        if (!control->objectName().isEmpty()) placement[control->objectName()] = control->geometry();
    }
    return placement;
}

QImage GlyphOfFile(const char* file) {
    // A file that cannot be loaded yields a null image, so a comparison against it expects no
    // picture.
    const std::optional<QPixmap> glyph = LoadGlyph(QString::fromUtf8(file));
    return glyph ? glyph->toImage() : QImage();
}

class LanguagesAndSound : public StartupTest {
protected:
    void AnswerSearchType(Answer answer) {
        // Runs when the window shows its dialog; the cast holds only because that dialog is the
        // search type form.
        dialogs.play = [answer](QDialog& dialog) {
            auto& search = static_cast<TfrmSearch&>(dialog);
            (answer == Answer::Automatic ? search.rbAuto : search.rbManual)->click();
            search.btOK->click();
        };
    }

    // A first start in a folder without settings, the window on screen.
    TfrmMain& FirstStart(const Branding& branding = VelloraBranding()) {
        // Replaces any window the fixture holds; FormCreate is called by hand because the test
        // drives the start itself.
        form = std::make_unique<TfrmMain>(branding);
        form->FormCreate();
        form->show();
        return *form;
    }

    // A normal start in that language that stops before its search begins.
    TfrmMain& StartIn(int languageIndex) {
        // For example languageIndex 2 writes Language=2, with the same form section as the other
        // starts.
        PutSettings("[General]\nLanguage=" + QByteArray::number(languageIndex) + "\n[Форма]\nТип=0\n");
        TfrmMain& started = Start();
        started.show();
        return started;
    }

    // A picture file in the current folder that cannot be read as one; it
    // stands before the built-in copy.
    void PutUnreadablePicture(const char* name) {
        ASSERT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral("image")));
        // The backslashes of the program's picture names become slashes so the file lands under
        // image/ in the test folder.
        QFile file(folder_.filePath(QString::fromUtf8(name).replace(QLatin1Char('\\'), QLatin1Char('/'))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The content is in no picture format, so a load of this name fails.
        file.write("not a picture");
    }

    // Rereads the file on each call, so it reflects what the program wrote last.
    StoredSettings StoredNow() const { return SettingsFile(SettingsPath()).ReadAll(); }
};

// --- First-launch choice ---

struct FirstChoiceCase {
    const char* what;
    // Position in the first-launch list; language is the index that item must store, and the two
    // can differ.
    int item;
    int language;
    // A function rather than a reference, so each case stays a constant aggregate and the branding
    // is built only when the test runs.
    const Branding& (*branding)();

    friend void PrintTo(const FirstChoiceCase& c, std::ostream* os) { *os << c.what; }
};

class FirstLaunchChoice : public LanguagesAndSound, public ::testing::WithParamInterface<FirstChoiceCase> {};

TEST_P(FirstLaunchChoice, StoresTheLanguageOfThePickedItemAndAsksForTheSearchTypeInIt) {
    const FirstChoiceCase& c = GetParam();
    QStringList dialogTexts;
    // Records the six texts the dialog shows, then answers Automatic so the start goes on.
    dialogs.play = [&dialogTexts](QDialog& dialog) {
        auto& search = static_cast<TfrmSearch&>(dialog);
        dialogTexts = {search.windowTitle(), search.lbSearchForm->caption(), search.rbAuto->text(),
                       search.rbManual->text(), search.lbSearchHint->caption(), search.btOK->text()};
        search.rbAuto->click();
        search.btOK->click();
    };
    TfrmMain& form = FirstStart(c.branding());
    // Guards the item index: the list must show the expected entry at that position.
    ASSERT_EQ(form.cbLanguage->itemText(c.item), FirstLaunchLanguages()[c.item]);

    PickListItem(form.cbLanguage, c.item);

    EXPECT_EQ(LanguageIndex, c.language);
    // Compared with the manual-search test below, the first field follows the dialog's answer and
    // the third is the chosen language.
    EXPECT_EQ(StoredNow(), (StoredSettings{0, 1, c.language, 0, 0}));
    // One dialog only; a second would mean the choice was handled twice.
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_TRUE(form.lbLanguage->isHidden());
    EXPECT_TRUE(form.cbLanguage->isHidden());
    EXPECT_TRUE(form.TimerSearch->isRunning());
    // Languages without texts of their own are shown in English: no message is blank.
    EXPECT_FALSE(UiTexts()[UiText::txtSearching].isEmpty());
    EXPECT_FALSE(UiTexts()[UiText::txtSensorFound].isEmpty());
    const UiTextTable& texts = UiTexts();
    // The dialog's texts come from the current table in this order: title, heading, both radio
    // buttons, hint, button.
    EXPECT_EQ(dialogTexts, (QStringList{texts[UiText::txtSearchTypeCaption], texts[UiText::txtSelectSearchType],
                                        texts[UiText::txtAuto], texts[UiText::txtManual],
                                        texts[UiText::txtManualHint], texts[UiText::txtNext]}));
    EXPECT_FALSE(texts[UiText::txtSelectSearchType].isEmpty());
}

// Items and languages do not map one to one: item 5 stores 0, and from item 7 on the language is
// one higher, so item 7 stores 8 and item 10 stores 11.
INSTANTIATE_TEST_SUITE_P(
    Items, FirstLaunchChoice,
    ::testing::Values(FirstChoiceCase{"Russian", 0, 1, VelloraBranding},
                      FirstChoiceCase{"English", 1, 0, VelloraBranding},
                      FirstChoiceCase{"German", 2, 2, VelloraBranding},
                      FirstChoiceCase{"French", 3, 3, VelloraBranding},
                      FirstChoiceCase{"Czech", 4, 4, VelloraBranding},
                      FirstChoiceCase{"PortugueseIsEnglish", 5, 0, VelloraBranding},
                      FirstChoiceCase{"Spanish", 6, 6, VelloraBranding},
                      FirstChoiceCase{"SerbianSkipsSeven", 7, 8, VelloraBranding},
                      FirstChoiceCase{"Swedish", 8, 9, VelloraBranding},
                      FirstChoiceCase{"Croatian", 9, 10, VelloraBranding},
                      FirstChoiceCase{"Italian", 10, 11, VelloraBranding},
                      FirstChoiceCase{"SecondBrandingStillOffersRussian", 0, 1, TessaroBranding}),
    [](const ::testing::TestParamInfo<FirstChoiceCase>& info) { return std::string(info.param.what); });

// The list has items 0 to 10, so -1 and 11 fall outside it and give no language.
TEST(FirstLaunchItems, NoItemLeavesTheLanguageAsItIs) {
    EXPECT_EQ(LanguageIndexOfFirstLaunchItem(-1), std::nullopt);
    EXPECT_EQ(LanguageIndexOfFirstLaunchItem(11), std::nullopt);
}

TEST_F(LanguagesAndSound, FirstLaunchWithTheManualSearchOffersTheListedPortsAfterComZero) {
    // Only port 2 exists, so the port list shows COM0 then COM2, with COM0 picked.
    dir.AddLine(2);
    AnswerSearchType(Answer::Manual);
    TfrmMain& form = FirstStart();

    PickListItem(form.cbLanguage, 1);

    // The manual answer stores 1 in the first field; English stores language 0.
    EXPECT_EQ(StoredNow(), (StoredSettings{1, 1, 0, 0, 0}));
    ASSERT_NE(frmSearch, nullptr);
    EXPECT_EQ(frmSearch->lbSearchForm->y(), 40);
    EXPECT_FALSE(form.TimerSearch->enabled());
    // The manual screen shows sPanel17 and none of the search buttons, and the search timer stays
    // off.
    EXPECT_TRUE(IsVisibleFlag(form.sPanel17));
    EXPECT_FALSE(IsVisibleFlag(form.btStopSearch));
    EXPECT_FALSE(IsVisibleFlag(form.btNext2));
    EXPECT_FALSE(IsVisibleFlag(form.btSetupWizard2));
    ASSERT_EQ(form.cbComPort->count(), 2);
    EXPECT_EQ(form.cbComPort->itemText(0), QStringLiteral("COM0"));
    EXPECT_EQ(form.cbComPort->itemText(1), QStringLiteral("COM2"));
    EXPECT_EQ(form.cbComPort->currentIndex(), 0);
    EXPECT_EQ(form.edAddress->text(), QStringLiteral("0"));
}

// A FIFO named like the settings file once held the manual search screen up
// for good: it reads as no file, and the start is a first launch.
TEST_F(LanguagesAndSound, AFifoInPlaceOfTheSettingsFileIsNeverWaitedFor) {
    dir.AddLine(2);
    test::PutStandIn(SettingsPath(), test::StandIn::Fifo, {});
    AnswerSearchType(Answer::Manual);
    ::testing::internal::CaptureStderr();
    // Set before the start, since opening a FIFO for reading can block until a writer opens it.
    test::HangGuard guard(20);

    TfrmMain& form = FirstStart();
    PickListItem(form.cbLanguage, 1);

    const QString told = QString::fromStdString(::testing::internal::GetCapturedStderr());
    // The program reports the FIFO on stderr, and the message must appear exactly once.
    EXPECT_EQ(told.count(SettingsPath() + " is read as a missing file: it is not a regular file.\n"), 1)
        << told.toStdString();
    EXPECT_TRUE(IsVisibleFlag(form.sPanel17));
    ASSERT_EQ(form.cbComPort->count(), 2);
    EXPECT_EQ(form.cbComPort->itemText(1), QStringLiteral("COM2"));
    // Writing the settings fails as well, and that is reported as a message instead of blocking.
    EXPECT_EQ(messages.Messages(), QStringList{"Unable to write to " + SettingsPath()});
    // Afterwards the path is still no regular file.
    EXPECT_EQ(QFileInfo(SettingsPath()).isFile(), false);
}

// --- First launch, end to end on a simulated line ---

struct EndToEndCase {
    const char* what;
    int item;
    int language;
    // Flag picture name in the program's backslash form, as GlyphOfFile loads it.
    const char* flag;
    // Captions of the main screen in that language.
    const char* aboutSensor;
    const char* runWizard;
    const char* assignNumber;

    friend void PrintTo(const EndToEndCase& c, std::ostream* os) { *os << c.what; }
};

// The search at its end starts the poll thread.
class FirstLaunchToTheMainScreenThreadTest : public LanguagesAndSound,
                                              public ::testing::WithParamInterface<EndToEndCase> {};

TEST_P(FirstLaunchToTheMainScreenThreadTest, ChoosesTheLanguageSearchesOnceAndPollsAt19200) {
    const EndToEndCase& c = GetParam();
    // Two detectors, 3 and 7, on port 1 give the found count of 2 checked below.
    sim::SimLine& line = dir.AddLine(1);
    line.AnswerVacantNumbers(kNoModel);
    line.AddDetector(3, 42);
    line.AddDetector(7, 41);
    AnswerSearchType(Answer::Automatic);
    TfrmMain& form = FirstStart();

    PickListItem(form.cbLanguage, c.item);
    ASSERT_TRUE(form.TimerSearch->isRunning());
    // The search buttons appear with the search, in the chosen language.
    const std::initializer_list<QWidget*> searchButtons = {form.btStopSearch, form.btSetupWizard2, form.btNext2};
    // Before the first timer tick the search buttons are hidden; one tick shows them.
    for (QWidget* button : searchButtons) EXPECT_FALSE(IsVisibleFlag(button)) << qPrintable(button->objectName());
    form.TimerSearchTimer();
    for (QWidget* button : searchButtons) EXPECT_TRUE(IsVisibleFlag(button)) << qPrintable(button->objectName());
    EXPECT_EQ(form.btNext2->text(), UiTexts()[UiText::txtNext]);
    SearchToTheEnd();
    // Next leaves the search for the main screen and starts the poll thread.
    ClickOn(form.btNext2);

    EXPECT_EQ(StoredNow(), (StoredSettings{0, 1, c.language, 0, 0}));
    EXPECT_EQ(FoundCount, 2);
    EXPECT_TRUE(PollThread->Started());
    EXPECT_TRUE(MainScreenEntered);
    for (QWidget* panel : {form.sPanel1, form.sPanel3, form.sPanel4, form.sPanel5, form.sPanel2}) {
        EXPECT_TRUE(IsVisibleFlag(panel)) << qPrintable(panel->objectName());
    }
    EXPECT_FALSE(IsVisibleFlag(form.lbSearch));
    // The language button shows the flag of the chosen language.
    EXPECT_EQ(form.sbtLang->glyph().toImage(), GlyphOfFile(c.flag));
    EXPECT_EQ(form.lbAddress2->caption(), UiTexts()[UiText::txtChooseSensor]);
    EXPECT_EQ(form.sLabel1->caption(), QString::fromUtf8(c.aboutSensor));
    EXPECT_EQ(form.btSetupWizard->text(), QString::fromUtf8(c.runWizard));
    EXPECT_EQ(form.btChangeAddr->text(), QString::fromUtf8(c.assignNumber));
    EXPECT_EQ(form.StatusBar1->panelText(5), UiTexts()[UiText::txtFirmName]);
    EXPECT_FALSE(UiTexts()[UiText::txtFirmName].isEmpty());

    // The first-launch handler runs once more and turns the search timer on
    // again: the line stays with the poll thread at 19200 baud.
    const std::size_t searched = line.Requests().size();
    // Waits for a request after the search so polling is known to be under way.
    ASSERT_TRUE(WaitUntil([&] { return line.Requests().size() > searched; }));
    const std::size_t polledBefore = line.Requests().size();
    // Calling the list's handler again must not restart a search: the timer goes off again and the
    // poll thread keeps the line.
    form.cbLanguageChange();
    ASSERT_TRUE(WaitUntil([&] { return !form.TimerSearch->enabled(); }));
    // Six further requests give enough to check that none is an identify request and each ran at
    // 19200 baud.
    ASSERT_TRUE(WaitUntil([&] { return line.Requests().size() >= polledBefore + 6; }));
    const std::vector<sim::LoggedRequest> log = line.Requests();
    for (std::size_t i = polledBefore; i < log.size(); ++i) {
        EXPECT_EQ(log[i].lineBaud, 19200) << Word(log[i].request);
        EXPECT_FALSE(log[i].request.IsIdentify()) << Word(log[i].request);
    }
    EXPECT_EQ(line.LineBaud(), 19200);
}

INSTANTIATE_TEST_SUITE_P(Languages, FirstLaunchToTheMainScreenThreadTest,
                         ::testing::Values(EndToEndCase{"English", 1, 0, "image\\28flag_great_britain.bmp",
                                                        "About sensor", "Run", "Assign"},
                                           EndToEndCase{"Russian", 0, 1, "image\\28flag_russia.bmp",
                                                        "Сведения об извещателе", "Запустить", "Присвоить"}),
                         [](const ::testing::TestParamInfo<EndToEndCase>& info) {
                             return std::string(info.param.what);
                         });

// --- Language panel and its buttons ---

TEST_F(LanguagesAndSound, TheLanguageButtonShowsAndHidesThePanel) {
    TfrmMain& form = StartIn(0);
    // Three clicks: open, close, open, each changing both the flag and the panel's visibility.
    for (const bool shownAfter : {true, false, true}) {
        ClickOn(form.sbtLang);
        EXPECT_EQ(form.LanguagePanelShown, shownAfter);
        EXPECT_EQ(form.sPanel13->isVisible(), shownAfter);
    }
}

TEST_F(LanguagesAndSound, TheSecondBrandingsPanelOffersNoRussian) {
    PutSettings("[General]\nLanguage=0\n[Форма]\nТип=0\n");
    // Built by hand instead of with Start, since this start needs the second branding.
    form = std::make_unique<TfrmMain>(TessaroBranding());
    form->FormCreate();
    form->show();

    ClickOn(form->sbtLang);

    ASSERT_TRUE(form->sPanel13->isVisible());
    EXPECT_FALSE(form->sbtRussian->isVisible());
    for (SpeedButton* button : {form->sbtEnglish, form->sbtDeutsch, form->sbtFrance, form->sbtCzech}) {
        EXPECT_TRUE(button->isVisible()) << qPrintable(button->objectName());
        // Each shown button lies wholly inside the panel.
        EXPECT_TRUE(form->sPanel13->rect().contains(button->geometry())) << qPrintable(button->objectName());
    }
    // Nothing else in the panel covers the English button's centre, so a click there reaches it.
    EXPECT_EQ(form->sPanel13->childAt(form->sbtEnglish->geometry().center()), form->sbtEnglish);
}

struct ButtonCase {
    const char* what;
    // A pointer to member, so one case can name any button of the window.
    SpeedButton* TfrmMain::*button;
    int language;
    const char* flag;

    friend void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.what; }
};

class LanguageButton : public LanguagesAndSound, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(LanguageButton, SwitchesTheLanguageStoresItAndLaysTheWindowOutForIt) {
    const ButtonCase& c = GetParam();
    // Starts in a language other than the target, Russian (1) for every button but Russian, which
    // starts in English (0), so each click changes the language.
    TfrmMain& form = StartIn(c.language == 1 ? 0 : 1);
    // One found detector selects the one-sensor hint.
    FoundCount = 1;

    ClickOn(form.sbtLang);
    ClickOn(form.*c.button);

    EXPECT_FALSE(form.LanguagePanelShown);
    EXPECT_FALSE(form.sPanel13->isVisible());
    EXPECT_EQ(LanguageIndex, c.language);
    EXPECT_EQ(SettingsFile(SettingsPath()).Read(SettingKey::Language), c.language);
    EXPECT_EQ(form.sbtLang->glyph().toImage(), GlyphOfFile(c.flag));
    EXPECT_EQ(form.lbAddress2->caption(), UiTexts()[UiText::txtOneSensor]);
    // The wizard's refresh comes after the fill: the status bar shows the new language.
    EXPECT_EQ(form.StatusBar1->panelText(5), UiTexts()[UiText::txtFirmName]);
    // The layout went by the new captions: a second pass moves nothing.
    const std::map<QString, QRect> placed = PlacementOf(form);
    ArrangeLayout(form, LanguageIndex, WindowMaximized);
    EXPECT_EQ(PlacementOf(form), placed);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, LanguageButton,
    ::testing::Values(ButtonCase{"Russian", &TfrmMain::sbtRussian, 1, "image\\28flag_russia.bmp"},
                      ButtonCase{"English", &TfrmMain::sbtEnglish, 0, "image\\28flag_great_britain.bmp"},
                      ButtonCase{"German", &TfrmMain::sbtDeutsch, 2, "image\\28flag_germany.bmp"},
                      ButtonCase{"French", &TfrmMain::sbtFrance, 3, "image\\28flag_france.bmp"},
                      ButtonCase{"Czech", &TfrmMain::sbtCzech, 4, "image\\28flag_czech.bmp"}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.what); });

TEST_F(LanguagesAndSound, TheNumberHintFollowsHowManyDetectorsWereFound) {
    TfrmMain& form = StartIn(1);
    const struct {
        int found;
        UiText hint;
    } cases[] = {{0, UiText::txtOneSensor}, {1, UiText::txtOneSensor}, {2, UiText::txtChooseSensor}};
    for (const auto& c : cases) {
        FoundCount = c.found;
        // After the first pass the language is already English, so later passes show that the hint
        // is refreshed even when the language stays the same.
        ClickOn(form.sbtLang);
        ClickOn(form.sbtEnglish);
        EXPECT_EQ(form.lbAddress2->caption(), UiTexts()[c.hint]) << c.found;
    }
}

TEST_F(LanguagesAndSound, AnUnreadableFlagLeavesTheOldOneAndStillSwitches) {
    // Only the German flag is spoiled; the French one still loads.
    PutUnreadablePicture("image\\28flag_germany.bmp");
    TfrmMain& form = StartIn(0);
    ClickOn(form.sbtLang);
    ClickOn(form.sbtFrance);
    const QImage french = form.sbtLang->glyph().toImage();
    ASSERT_EQ(french, GlyphOfFile("image\\28flag_france.bmp"));

    ClickOn(form.sbtLang);
    ClickOn(form.sbtDeutsch);

    // The failed load keeps the French glyph, while the language and the stored setting still
    // change and no message is shown.
    EXPECT_EQ(form.sbtLang->glyph().toImage(), french);
    EXPECT_EQ(LanguageIndex, 2);
    EXPECT_EQ(SettingsFile(SettingsPath()).Read(SettingKey::Language), 2);
    EXPECT_FALSE(form.LanguagePanelShown);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// --- Sound ---

class SoundToggle : public LanguagesAndSound, public ::testing::WithParamInterface<bool> {};

TEST_P(SoundToggle, TogglesTheSoundWithOrWithoutItsPictures) {
    // Readable uses the built-in pictures; unreadable spoils both sound pictures before the start.
    const bool picturesReadable = GetParam();
    if (!picturesReadable) {
        PutUnreadablePicture("image\\28music_on.bmp");
        PutUnreadablePicture("image\\28music_off.bmp");
    }
    TfrmMain& form = StartIn(0);
    const QImage designGlyph = form.sbtSound->glyph().toImage();
    // With both pictures unreadable the glyph stays as designed, for on and for off.
    const QImage on = picturesReadable ? GlyphOfFile("image\\28music_on.bmp") : designGlyph;
    const QImage off = picturesReadable ? GlyphOfFile("image\\28music_off.bmp") : designGlyph;
    // Readable pictures must differ, or the toggle could not be seen in the glyph.
    ASSERT_EQ(picturesReadable, on != off);
    // Opens the panel so that the sound click is also seen to close it.
    ClickOn(form.sbtLang);

    ClickOn(form.sbtSound);
    EXPECT_TRUE(SoundOn);
    EXPECT_EQ(form.sbtSound->glyph().toImage(), on);
    EXPECT_FALSE(form.LanguagePanelShown);
    EXPECT_FALSE(form.sPanel13->isVisible());

    ClickOn(form.sbtSound);
    EXPECT_FALSE(SoundOn);
    EXPECT_EQ(form.sbtSound->glyph().toImage(), off);
}

INSTANTIATE_TEST_SUITE_P(Pictures, SoundToggle, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Readable" : "Unreadable");
                         });

class RecordingAlarmSound final : public AlarmSound {
public:
    // Installs itself as the alarm sound for its lifetime and keeps the one it replaced.
    RecordingAlarmSound() : previous_(SetAlarmSound(this)) {}
    // Puts the previous sound back so that later tests do not record into a destroyed object.
    ~RecordingAlarmSound() override { SetAlarmSound(previous_); }
    // Records the file name instead of playing it.
    void Play(const QString& file) override { played << file; }
    QStringList played;

private:
    AlarmSound* previous_;
};

class LanguagesAndSoundThreadTest : public LanguagesAndSound {};

TEST_F(LanguagesAndSoundThreadTest, WithTheSoundOnTheAlarmOfThePolledDetectorIsHeard) {
    // Clears live view state a former test may have left.
    ResetLiveViewState();
    // Installed before the start so that every alarm of this test reaches it.
    RecordingAlarmSound sound;
    sim::SimLine& line = dir.AddLine(1);
    line.AnswerVacantNumbers(kNoModel);
    line.AddDetector(4, 41);
    TfrmMain& form = StartIn(0);
    SearchToTheEnd();
    ClickOn(form.btNext2);

    // Raises the alarm of detector 4; the state caption shows it once the poll thread has read it.
    line.Update(4, [](sim::Detector& d) { d.state.alarm = true; });
    ASSERT_TRUE(WaitUntil([&] { return form.lbState->caption() == UiTexts()[UiText::txtAlarm]; }));
    // The sound is off after this start, so the alarm is shown but not heard.
    EXPECT_TRUE(sound.played.isEmpty());

    ClickOn(form.sbtSound);
    // The click turns the sound on; the alarm that is still raised is then played.
    ASSERT_TRUE(WaitUntil([&] { return !sound.played.isEmpty(); }));
    // The first sound played is Alarm1.wav.
    EXPECT_EQ(sound.played.first(), QStringLiteral("Alarm1.wav"));
}

}  // namespace
}  // namespace vellora::startup_test

#include "screens/screen_tour.h"

#include "mainwindow/automatic_search.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/tfrm_main.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryFile>

#include <optional>
#include <string>
#include <vector>

namespace vellora::screens {

namespace {

// One run of the program and the screens seen along it.
class Visit {
public:
    Visit(ProgramRun& run, const Seen& seen) : run_(run), seen_(seen) {}

    ProgramRun& run() { return run_; }
    TfrmMain& form() { return run_.Form(); }

    void Look(const char* screen) {
        run_.TakeWindowState();
        QCoreApplication::processEvents();
        seen_(QString::fromLatin1(screen), run_.Form());
    }

    // The next dialog is seen as `screen`, then `play` closes it as the user
    // would (OK by default).
    void LookAtNextDialog(const char* screen, std::function<void(QDialog&)> play = nullptr) {
        run_.OnNextDialog([this, screen, play](QDialog& dialog) {
            seen_(QString::fromLatin1(screen), dialog);
            if (play) {
                play(dialog);
            } else if (auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btOK"))) {
                ok->click();
            } else {
                dialog.accept();
            }
        });
    }

    // Lets the poll thread's readings reach the window.
    void Settle() { run_.Serve(120); }

private:
    ProgramRun& run_;
    const Seen& seen_;
};

// A screen reached by doing what a user does on the one before.
struct Stop {
    const char* screen;
    std::function<void(Visit&)> reach;
};

struct Scenario {
    LineSetup line;
    StartSetup start;
    std::vector<Stop> stops;
};

void StartProgram(Visit& v) { v.run().Start(); }
void SearchToTheEnd(Visit& v) { v.run().SearchUntil(nullptr); }
void OnToTheMainScreen(Visit& v) {
    v.form().btNext2->click();
    v.Settle();
}
void NextWizardStep(Visit& v) {
    v.form().btNextStep->click();
    v.Settle();
}
void ChooseAutomaticSearch(QDialog& d) {
    d.findChild<QRadioButton*>(QStringLiteral("rbAuto"))->click();
    d.findChild<QPushButton*>(QStringLiteral("btOK"))->click();
}

// The language panel's button of a language, hidden where the branding does
// not offer it.
QAbstractButton* LanguageButton(TfrmMain& form, int language) {
    QAbstractButton* const buttons[] = {form.sbtEnglish, form.sbtRussian, form.sbtDeutsch, form.sbtFrance,
                                        form.sbtCzech};
    return buttons[language];
}

// A language the panel offers besides the tour's. The run switches to it and
// back while the search runs, so the later screens show the tour's texts as a
// change at run time sets them. None where the panel does not offer the
// tour's language: no way back to it.
std::optional<int> DetourLanguage(Visit& v) {
    const int language = v.run().Language();
    const int detour = language == 0 ? 2 : 0;
    if (LanguageButton(v.form(), language)->isHidden() || LanguageButton(v.form(), detour)->isHidden()) {
        return std::nullopt;
    }
    return detour;
}

// The first-launch list's entry of a language (Russian heads the list).
int FirstLaunchEntry(int language) { return language == 0 ? 1 : language == 1 ? 0 : language; }

// Each program run, its line and start, and the screens along it in order;
// a screen is one row.
const std::vector<Scenario>& Scenarios() {
    static const std::vector<Scenario> scenarios = {
        {LineSetup::SeveralDetectors, StartSetup::FirstLaunch,
         {
             {"first_launch", StartProgram},
             {"search_type_after_language_dialog",
              [](Visit& v) {
                  v.LookAtNextDialog("search_type_after_language_dialog", ChooseAutomaticSearch);
                  const int entry = FirstLaunchEntry(v.run().Language());
                  v.form().cbLanguage->setCurrentIndex(entry);
                  emit v.form().cbLanguage->activated(entry);
              }},
             {"language_panel",
              [](Visit& v) {
                  v.run().SearchUntil([&v] { return v.run().Line().Requests().size() >= 6; });
                  v.form().sbtLang->click();
              }},
             // The language changed while the search runs: every later screen
             // shows the texts of a change at run time.
             {"search_running",
              [](Visit& v) {
                  if (const std::optional<int> detour = DetourLanguage(v)) {
                      LanguageButton(v.form(), *detour)->click();
                      v.form().sbtLang->click();
                      LanguageButton(v.form(), v.run().Language())->click();
                  } else {
                      v.form().sbtLang->click();
                  }
                  v.run().SearchUntil([&v] { return v.run().Line().Requests().size() >= 12; });
              }},
             {"search_found", SearchToTheEnd},
             {"main_several", OnToTheMainScreen},
             {"letter_dialog",
              [](Visit& v) {
                  v.LookAtNextDialog("letter_dialog");
                  v.form().btLitera->click();
              }},
             {"speed_dialog",
              [](Visit& v) {
                  v.LookAtNextDialog("speed_dialog");
                  v.form().btSpeed->click();
              }},
             {"number_dialog",
              [](Visit& v) {
                  v.LookAtNextDialog("number_dialog");
                  v.form().btChangeAddr->click();
                  v.Settle();
              }},
             {"about_dialog",
              [](Visit& v) {
                  v.LookAtNextDialog("about_dialog");
                  v.form().sbtAboutProgramm->click();
              }},
             {"alignment_view",
              [](Visit& v) {
                  v.form().btARU->click();
                  v.Settle();
              }},
         }},
        // The wizard from the search screen: only there do steps 4 and 5 stay
        // in the wizard (from the main screen, step 4 turns into the alignment
        // view, which ends through End).
        {LineSetup::SeveralDetectors, StartSetup::Automatic,
         {
             {"wizard_step1",
              [](Visit& v) {
                  v.run().Start();
                  SearchToTheEnd(v);
                  v.form().btSetupWizard2->click();
                  v.Settle();
              }},
             {"wizard_step2", NextWizardStep},
             {"wizard_step3", NextWizardStep},
             {"wizard_step4", NextWizardStep},
             {"wizard_step5", NextWizardStep},
         }},
        {LineSetup::OneDetector, StartSetup::AskSearchType,
         {
             {"search_type_dialog",
              [](Visit& v) {
                  v.LookAtNextDialog("search_type_dialog", ChooseAutomaticSearch);
                  v.run().Start();
              }},
             {"main_one",
              [](Visit& v) {
                  SearchToTheEnd(v);
                  OnToTheMainScreen(v);
              }},
         }},
        {LineSetup::NoDetector, StartSetup::Automatic,
         {
             {"search_not_found",
              [](Visit& v) {
                  v.run().Start();
                  SearchToTheEnd(v);
              }},
         }},
        {LineSetup::OneDetector, StartSetup::Manual,
         {
             {"manual_search", StartProgram},
             {"manual_found",
              [](Visit& v) {
                  v.form().edAddress->setText(QStringLiteral("5"));
                  v.form().btStart->click();
              }},
             // From the search screen with one detector: step 1 sets its number.
             {"wizard_step1_number",
              [](Visit& v) {
                  v.form().btSetupWizard3->click();
                  v.Settle();
              }},
         }},
        {LineSetup::TransmitterOnly, StartSetup::Automatic,
         {
             {"transmitter_only",
              [](Visit& v) {
                  v.run().Start();
                  SearchToTheEnd(v);
                  v.Settle();
              }},
         }},
    };
    return scenarios;
}

}  // namespace

QString BrandingName(const Branding& branding) {
    return branding.id == BrandingId::Tessaro ? QStringLiteral("tessaro") : QStringLiteral("vellora");
}

void TourScreens(const Branding& branding, int language, const WindowState& state, const Seen& seen) {
    for (const Scenario& scenario : Scenarios()) {
        ProgramRun run(branding, language, state, scenario.line, scenario.start);
        Visit visit(run, seen);
        for (const Stop& stop : scenario.stops) {
            stop.reach(visit);
            // A dialog is seen while it is open; a window screen once reached.
            if (!QString::fromLatin1(stop.screen).endsWith(QLatin1String("_dialog"))) visit.Look(stop.screen);
        }
    }
}

std::vector<char*> WithFullHdScreen(int argc, char** argv) {
    // The offscreen platform's screen, large enough that a maximized window
    // (less the 2 px frame the platform draws around it) has a Full HD client area.
    static const QByteArray platform = [] {
        static QTemporaryFile config(QDir::temp().filePath(QStringLiteral("vellora-screen-XXXXXX.json")));
        if (config.open()) {
            config.write(R"({"screens": [{"name": "FullHD", "x": 0, "y": 0, "width": 1924, "height": 1084,
                "logicalDpi": 96}]})");
            config.flush();
        }
        return QByteArray("offscreen:configfile=") + config.fileName().toLocal8Bit();
    }();
    static char platformFlag[] = "-platform";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(platformFlag);
    arguments.push_back(const_cast<char*>(platform.constData()));
    arguments.push_back(nullptr);
    return arguments;
}

}  // namespace vellora::screens

/*
 * Sets up one run of the program in a simulated setting and takes it down again. The constructor
 * moves the process into a temporary folder and writes the settings there. It then adds the
 * simulated COM line, resets the program's globals, and installs the fake clock and this object as
 * modal runner. Start creates the main window. Tests then drive the run through Serve, SearchUntil
 * and OnNextDialog. The destructor undoes each step.
 */
#include "screens/program_run.h"

#include "link/port_params.h"
#include "link/vlor_device.h"
#include "mainwindow/automatic_search.h"
#include "mainwindow/dialogs/tfrm_search.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/shutdown.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace vellora::screens {

namespace {

// The port of the only line; the Manual settings name the same port.
constexpr int kLineCom = 3;
constexpr std::uint8_t kNoModel = 0;

// FirstLaunch gives an empty array, so no file is written. Automatic with language 3 gives
// "[General]\nLanguage=3\n[Форма]\nТип=0\n".
QByteArray SettingsFor(StartSetup start, int language) {
    const QByteArray general = "[General]\nLanguage=" + QByteArray::number(language) + "\n";
    switch (start) {
        case StartSetup::FirstLaunch: return {};
        case StartSetup::Automatic: return general + "[Форма]\nТип=0\n";
        case StartSetup::AskSearchType: return general + "[Форма]\nТип=1\n";
        case StartSetup::Manual:
            return general + "[Форма]\nТип=0\n[Поиск]\nТип=1\n[COM]\nNumber=" + QByteArray::number(kLineCom) + "\n";
    }
    return {};
}

void PutDetectors(sim::SimLine& line, LineSetup setup) {
    // Numbers nobody holds answer at once with a type no search accepts, so a
    // search does not wait out a time-out at each of them.
    line.AnswerVacantNumbers(kNoModel);
    switch (setup) {
        case LineSetup::SeveralDetectors:
            line.AddDetector(3, 41);
            line.AddDetector(7, 17);
            line.AddDetector(12, 22);
            break;
        case LineSetup::OneDetector: line.AddDetector(5, 43); break;
        case LineSetup::NoDetector: break;
        case LineSetup::TransmitterOnly: line.AddDetector(2, 32); break;
    }
}

}  // namespace

ProgramRun::ProgramRun(const Branding& branding, int language, const WindowState& state, LineSetup line,
                       StartSetup start)
    : previousFolder_(QDir::currentPath()), language_(language), branding_(branding), state_(state) {
    // Must come first: the settings file is opened by a relative name.
    QDir::setCurrent(folder_.path());
    if (const QByteArray settings = SettingsFor(start, language); !settings.isEmpty()) {
        QFile file(QStringLiteral("Settings.ini"));
        if (file.open(QIODevice::WriteOnly)) file.write(settings);
    }
    PutDetectors(dir_.AddLine(kLineCom), line);

    // Resetting these globals keeps the state of an earlier run in the same process out of this
    // one.
    ResetMainGlobals();
    SearchType = 0;
    RememberSearchType = false;
    UiTexts() = UiTextTable{};
    PortParams = PortParamRecord{};
    SetMainThreadClock(&clock_);
    previousRunner_ = SetModalRunner(this);
}

sim::SimLine& ProgramRun::Line() { return dir_.Line(kLineCom); }

void ProgramRun::Start() {
    form_ = std::make_unique<TfrmMain>(branding_);
    // The window starts at the design size whatever the state; maximizing waits for
    // TakeWindowState.
    form_->resize(kNormalWindow.width, kNormalWindow.height);
    form_->FormCreate();
    form_->move(0, 0);
    form_->show();
    QCoreApplication::processEvents();
}

void ProgramRun::TakeWindowState() {
    if (stateTaken_ || !form_) return;
    stateTaken_ = true;
    if (state_.maximized) form_->setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
}

ProgramRun::~ProgramRun() {
    // The current folder is restored last, before the member folder_ is destroyed after this body.
    ShutDown();
    form_.reset();
    CurrentDevice = nullptr;
    SetModalRunner(previousRunner_);
    SetMainThreadClock(nullptr);
    QDir::setCurrent(previousFolder_);
}

void ProgramRun::Run(QDialog& dialog) {
    dialog.show();
    QCoreApplication::processEvents();
    // std::exchange empties nextDialog_ before play runs, so a handler serves one dialog. A
    // handler that sets the next one is not overwritten.
    std::function<void(QDialog&)> play = std::exchange(nextDialog_, nullptr);
    if (play) {
        play(dialog);
    } else {
        dialog.accept();
    }
    dialog.hide();
}

void ProgramRun::Serve(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        // Each pass handles events for at most 5 ms, then sleeps briefly. The loop ends on real
        // elapsed time, not the fake clock.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
}

void ProgramRun::SearchUntil(const std::function<bool()>& stop) {
    // What the search timer does when it fires.
    if (RunningAutomaticSearch() == nullptr) form_->TimerSearchTimer();
    AutomaticSearch* search = RunningAutomaticSearch();
    if (search == nullptr) return;
    // An empty `stop` means the search runs until Turn returns false.
    while (!(stop && stop()) && search->Turn()) {
    }
}

}  // namespace vellora::screens

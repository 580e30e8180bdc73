#pragma once

#include "branding/branding.h"
#include "mainwindow/dialogs/modal_dialogs.h"
#include "sim/sim_com_dir.h"
#include "support/fake_clock.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QDialog;

namespace vellora {
class TfrmMain;
}

namespace vellora::screens {

// A window state a screen is seen in: the design size, or maximized on a
// Full HD screen (the client area then being 1920 x 1080).
struct WindowState {
    const char* name;
    int width;
    int height;
    bool maximized;
};
inline constexpr WindowState kNormalWindow{"normal", 1016, 565, false};
inline constexpr WindowState kMaximizedWindow{"maximized", 1920, 1080, true};

// What the simulated line holds.
enum class LineSetup {
    SeveralDetectors,  // three detectors of different models at 3, 7 and 12
    OneDetector,       // one detector at 5
    NoDetector,
    TransmitterOnly,   // a transmitter unit at 2
};

// How the program is started.
enum class StartSetup {
    FirstLaunch,   // no settings file: the language prompt
    Automatic,     // settings for the automatic search, asking nothing
    AskSearchType, // settings that ask for the search type at start
    Manual,        // settings for the manual search on the line's port
};

// One run of the program as a user starts it: in a folder of its own, its
// only COM port a simulated line, the main window created and shown by the
// program's own start-up, in the given language, window state and branding.
// Modal dialogs are handed to the run instead of blocking; the main thread's
// pauses do not wait. One run at a time per process.
class ProgramRun final : public ModalRunner {
public:
    // Prepares the folder, the settings file and the line; Start starts the program.
    ProgramRun(const Branding& branding, int language, const WindowState& state, LineSetup line, StartSetup start);
    ~ProgramRun() override;
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // As the program's entry does: the window created, its creation handler
    // run, the window shown.
    void Start();
    // Puts the window into the run's state, as the user does on the first
    // screen they look at (once only; a normal window stays as it is).
    void TakeWindowState();

    TfrmMain& Form() { return *form_; }
    sim::SimLine& Line();
    int Language() const { return language_; }

    // Runs the main thread's events (the poll thread's hand-overs among them)
    // for a while.
    void Serve(int ms);

    // The next modal dialog goes to `play`, which plays the user's part and
    // closes it; a dialog nobody asked for is closed with OK.
    void OnNextDialog(std::function<void(QDialog&)> play) { nextDialog_ = std::move(play); }
    void Run(QDialog& dialog) override;

    // The automatic search started by the search timer, turn by turn; stops
    // early once `stop` holds.
    void SearchUntil(const std::function<bool()>& stop);

private:
    QTemporaryDir folder_;
    QString previousFolder_;
    int language_;
    sim::SimComDir dir_;
    FakeClock clock_;
    ModalRunner* previousRunner_ = nullptr;
    std::function<void(QDialog&)> nextDialog_;
    const Branding& branding_;
    WindowState state_;
    bool stateTaken_ = false;
    std::unique_ptr<TfrmMain> form_;
};

}  // namespace vellora::screens

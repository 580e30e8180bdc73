#pragma once

// The program started in a folder of its own: its settings file there, the
// COM ports of simulated lines only, a main-thread clock that does not sleep,
// a recorded message box and dialogs played by the test. The window is never
// shown unless a test shows it.

#include <gtest/gtest.h>

#include "branding/branding.h"
#include "link/port_params.h"
#include "link/vlor_com_port.h"
#include "link/vlor_device.h"
#include "liveview/live_view_state.h"
#include "mainwindow/automatic_search.h"
#include "mainwindow/dialogs/tfrm_search.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/shutdown.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "mainwindow/version_check.h"
#include "support/fake_clock.h"
#include "support/played_dialogs.h"
#include "platform/restarter.h"
#include "sim/sim_com_dir.h"
#include "support/recording_message_sink.h"
#include "wizard/wizard_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace vellora::startup_test {

// Counts the restarts asked for and says whether they worked.
class CountingRestarter final : public Restarter {
public:
    CountingRestarter() : previous_(SetRestarter(this)) {}
    ~CountingRestarter() override { SetRestarter(previous_); }
    bool StartAgain(const QProcessEnvironment& handedOn) override {
        ++starts;
        lastHandedOn = handedOn;
        return succeeds;
    }
    int starts = 0;
    bool succeeds = true;
    QProcessEnvironment lastHandedOn;

private:
    Restarter* previous_;
};

// A request as a short word, for comparing what went over a line:
// "I5" identify 5, "R5.2" read block 2 of 5, "W5" write, "B" the broadcast speed switch.
inline std::string Word(const sim::Request& r) {
    if (r.Number() == 0xFF && r.IsSetDeviceParam()) return "B";
    const std::string number = std::to_string(r.Number());
    if (r.IsIdentify()) return "I" + number;
    if (r.IsReadBlock()) return "R" + number + "." + std::to_string(r.Block());
    if (r.IsWriteBlock()) return "W" + number;
    return "P" + number;
}

inline std::vector<std::string> Words(const std::vector<sim::LoggedRequest>& log, std::size_t count = SIZE_MAX) {
    std::vector<std::string> words;
    for (const auto& entry : log) {
        if (words.size() == count) break;
        words.push_back(Word(entry.request));
    }
    return words;
}

// The identities asked for on a port where nothing was found, in order.
inline std::vector<std::string> IdentifiesOfWholePort() {
    std::vector<std::string> words;
    for (int n = 0; n < kLogicalNumberCount; ++n) words.push_back("I" + std::to_string(n));
    return words;
}

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousFolder_ = QDir::currentPath();
        ASSERT_TRUE(folder_.isValid());
        QDir::setCurrent(folder_.path());
        ResetMainGlobals();
        // A start finds neither a wizard nor an alignment view of an earlier run.
        ResetWizardState();
        ResetLiveViewState();
        SearchType = 0;
        RememberSearchType = false;
        UiTexts() = UiTextTable{};
        PortParams = PortParamRecord{};
        SetMainThreadClock(&clock);
    }

    void TearDown() override {
        ShutDown();
        form.reset();
        CurrentDevice = nullptr;
        SetMainThreadClock(nullptr);
        QDir::setCurrent(previousFolder_);
    }

    void PutSettings(const QByteArray& contents) const {
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    QString SettingsPath() const { return folder_.filePath(QStringLiteral("Settings.ini")); }

    QByteArray SettingsText() const {
        QFile file(SettingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The window created and its creation handler run, as the entry does.
    TfrmMain& Start() {
        TakeUpdatePasswordFromEnvironment();
        form = std::make_unique<TfrmMain>(VelloraBranding());
        form->FormCreate();
        return *form;
    }

    // A normal start with English texts that goes on to the automatic search.
    TfrmMain& StartForAutomaticSearch() {
        PutSettings("[General]\nLanguage=0\n[Форма]\nТип=0\n");
        return Start();
    }

    // The search TimerSearch starts, turn after turn without the event loop's
    // pauses, to its end.
    AutomaticSearch& SearchToTheEnd() {
        form->TimerSearchTimer();
        AutomaticSearch* search = RunningAutomaticSearch();
        while (search->Turn()) {
        }
        return *search;
    }

    QTemporaryDir folder_;
    QString previousFolder_;
    sim::SimComDir dir;
    FakeClock clock;
    RecordingMessageSink messages;
    PlayedDialogs dialogs;
    std::unique_ptr<TfrmMain> form;
};

}  // namespace vellora::startup_test

#pragma once

// The main window polled by the program's own poll thread, as after a search,
// with the detector on the simulated line; messages are recorded, not shown.

#include "branding/branding.h"
#include "liveview/live_view_fixture.h"
#include "liveview/live_view_state.h"
#include "localisation/apply_language.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "support/recording_message_sink.h"

namespace vellora::live_test {

class PolledMainWindow : public DetectorOnLine {
protected:
    PolledMainWindow() {
        ResetMainGlobals();
        ResetLiveViewState();
        FillUiTexts(UiTexts(), 0, BrandingId::Vellora);
        // The window's own thread, but one that does not sleep out its pauses.
        delete PollThread;
        PollThread = new TReqInfoThread(true, clock_);
        PollThread->SetDisplay(&form_);
        MainScreenEntered = true;
    }
    ~PolledMainWindow() override { form_.close(); }

    RecordingMessageSink messages_;
    TfrmMain form_{VelloraBranding()};
};

}  // namespace vellora::live_test

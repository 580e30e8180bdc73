#pragma once

// The main screen with one detector selected on a simulated line at 19200
// baud, for the tests of the changes made from it: the window (never shown),
// the device record on the line port, English texts, a recorded message box,
// a main-thread clock that does not sleep and dialogs played by the test.

#include <gtest/gtest.h>

#include "branding/branding.h"
#include "link/frames.h"
#include "link/port_params.h"
#include "link/vlor_com_port.h"
#include "link/vlor_device.h"
#include "liveview/poll_thread.h"
#include "localisation/apply_language.h"
#include "mainwindow/dialogs/modal_dialogs.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "platform/clock.h"
#include "sim/sim_com_dir.h"
#include "support/fake_clock.h"
#include "support/played_dialogs.h"
#include "support/recording_message_sink.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace vellora::change_test {

// The data bytes of a state-block write frame.
inline std::array<std::uint8_t, 4> DataBytesOf(const sim::LoggedRequest& entry) {
    const sim::Request& r = entry.request;
    return {r.At(3), r.At(4), r.At(5), r.At(6)};
}

// The threshold step a state-block write carries (the setup byte's low bits).
inline std::uint8_t StepOf(const sim::LoggedRequest& write) { return DataBytesOf(write)[0] & 15; }

inline std::vector<sim::LoggedRequest> WritesIn(const std::vector<sim::LoggedRequest>& log) {
    std::vector<sim::LoggedRequest> writes;
    for (const auto& entry : log) {
        if (entry.request.IsWriteBlock()) writes.push_back(entry);
    }
    return writes;
}

// A good write-block reply from a detector, echoing the given bytes.
inline std::vector<std::uint8_t> EchoReply(int number, std::uint8_t setup, std::uint8_t status) {
    const sim::Reply reply = sim::MakeReply(static_cast<std::uint8_t>(number), frame::kWriteBlockReply,
                                            {0, setup, status, 0, 0});
    return {reply.begin(), reply.end()};
}

class DetectorChangeTest : public ::testing::Test {
protected:
    static constexpr int kNumber = 3;

    // A detector at kNumber, already switched to 19200 baud, selected and read.
    void SetUp() override { SetUpLine(41); }

    // Again with another type code: the detector and the window start over.
    void SetUpLine(std::uint8_t typeCode) {
        form.reset();
        line.RemoveDetectors(kNumber);
        ResetMainGlobals();
        FillUiTexts(UiTexts(), 0, BrandingId::Vellora);
        SetMainThreadClock(&clock);
        AddDetector(kNumber, typeCode);

        PortParams = sim::PortParamsFor(line, kBaudIndex19200, 300);
        LinePort.ApplyPortParams(PortParams);
        ASSERT_EQ(LinePort.OpenPort(), 0);

        device = std::make_unique<VLORPELIX1>(kNumber, &LinePort);
        CurrentDevice = device.get();
        device->StoreIdentity(kNumber, typeCode);
        device->Letter = 1;
        device->SpeedIndex = 1;
        device->ThresholdStep = 7;
        device->StateOf = kNumber;
        device->FirmwareOf = kNumber;
        // What the detector holds is what the record says.
        line.Update(kNumber, [](sim::Detector& d) {
            d.state.letter = 1;
            d.state.speedIndex = 1;
            d.state.thresholdStep = 7;
        });

        form = std::make_unique<TfrmMain>(VelloraBranding());
        form->stLetter->setCaption(QStringLiteral("2"));
        form->stSpeed->setCaption(QStringLiteral("0.1..4"));
        form->stAddr->setCaption(QString::number(kNumber));
    }

    void TearDown() override {
        if (PollThread != nullptr) PollThread->Stop();
        form.reset();
        delete PollThread;
        PollThread = nullptr;
        LinePort.ClosePort();
        CurrentDevice = nullptr;
        SetMainThreadClock(nullptr);
    }

    void AddDetector(int number, std::uint8_t typeCode) {
        sim::Detector detector(number, typeCode);
        detector.baud = 19200;
        line.AddDetector(detector);
    }

    std::vector<sim::LoggedRequest> Writes() const { return WritesIn(line.Requests()); }

    sim::SimComDir dir;
    sim::SimLine& line = dir.AddLine(2);
    FakeClock clock;
    RecordingMessageSink messages;
    PlayedDialogs dialogs;
    std::unique_ptr<VLORPELIX1> device;
    std::unique_ptr<TfrmMain> form;
};

}  // namespace vellora::change_test

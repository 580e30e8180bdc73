#pragma once

// The whole program after an automatic search of one simulated line, with
// English texts, at the point where the wizard can be entered: still on the
// search screen, or on the main screen. Polling is stopped after the search
// unless a test keeps it, so that the line carries the wizard's own requests.

#include "mainwindow/detector_change_fixture.h"
#include "mainwindow/startup_fixture.h"

#include "liveview/live_view_state.h"
#include "liveview/poll_thread.h"
#include "platform/widgets/control.h"
#include "platform/widgets/label.h"
#include "platform/widgets/push_button.h"
#include "wizard/wizard_state.h"

#include <QWidget>

#include <array>
#include <utility>
#include <vector>

namespace vellora::wizard_test {

using Bytes = std::array<std::uint8_t, 4>;
using change_test::DataBytesOf;
using change_test::WritesIn;

struct FoundDetector {
    int number;
    std::uint8_t typeCode = 41;
};

// The wizard works on a found, polled detector: its tests run the poll thread.
class WizardThreadTest : public startup_test::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        ResetLiveViewState();
        ResetWizardState();
    }

    // The detectors answer at 1200 baud until the search switches the line.
    // Each holds letter 2 (stored 1), speed index 1 and threshold step 7.
    void FindDetectors(const std::vector<FoundDetector>& detectors, bool keepPolling = false) {
        line = &dir.AddLine(1);
        line->AnswerVacantNumbers(0);
        for (const FoundDetector& d : detectors) {
            sim::Detector detector(d.number, d.typeCode);
            detector.state.letter = 1;
            detector.state.speedIndex = 1;
            detector.state.thresholdStep = 7;
            line->AddDetector(detector);
        }
        StartForAutomaticSearch();
        SearchToTheEnd();
        if (!keepPolling) PollThread->Stop();
        line->Log().Clear();
        clock.pauses.clear();
    }

    // The user goes on from the search screen to the main screen.
    void EnterMainScreen() { form->btNext3Click(); }

    std::vector<sim::LoggedRequest> Writes() const { return WritesIn(line->Requests()); }

    std::vector<Bytes> WrittenBytes() const {
        std::vector<Bytes> bytes;
        for (const auto& write : Writes()) bytes.push_back(DataBytesOf(write));
        return bytes;
    }

    // The step pages of the setup panel that are showing, by name.
    QStringList ShownPages() const {
        QStringList shown;
        for (QWidget* page : std::initializer_list<QWidget*>{form->PanelNumberChange, form->PanelAddress,
                                                             form->PanelLetter, form->PanelSpeed, form->PanelUst,
                                                             form->cStepZone1, form->imStepSlider}) {
            if (IsVisibleFlag(page)) shown << page->objectName();
        }
        return shown;
    }

    bool WizardScreenShown() const { return IsVisibleFlag(form->PanelStep) && IsVisibleFlag(form->PanelSetup); }

    bool MainScreenShown() const {
        for (QWidget* panel : {form->sPanel1, form->sPanel2, form->sPanel3, form->sPanel4, form->sPanel5}) {
            if (!IsVisibleFlag(panel)) return false;
        }
        return !IsVisibleFlag(form->PanelStep) && !IsVisibleFlag(form->PanelSetup);
    }

    sim::SimLine* line = nullptr;
};

}  // namespace vellora::wizard_test

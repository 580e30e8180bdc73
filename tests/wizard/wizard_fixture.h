#pragma once

// The whole program after an automatic search of one simulated line, with
// English texts, at the point where the wizard can be entered: still on the
// search screen, or on the main screen. Polling is stopped after the search
// unless a test keeps it, so that the line carries the wizard's own requests.

#include "mainwindow/detector_change_fixture.h"
#include "mainwindow/startup_fixture.h"

#include "link/frames.h"
#include "link/state_block.h"
#include "liveview/live_view_state.h"
#include "liveview/poll_thread.h"
#include "mainwindow/dialogs/tfrm_new_addr.h"
#include "mainwindow/number_texts.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/control.h"
#include "platform/widgets/label.h"
#include "platform/widgets/push_button.h"
#include "wizard/wizard_state.h"

#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace vellora::wizard_test {

using Bytes = std::array<std::uint8_t, 4>;
using change_test::DataBytesOf;
using change_test::StepOf;
using change_test::WritesIn;

// What choosing a detector asks it, as the main list's selection does: its
// identity, its firmware and its state, as request words.
inline std::vector<std::string> ReadingOf(int number) {
    const std::string n = std::to_string(number);
    return {"I" + n, "R" + n + ".2", "R" + n + ".3"};
}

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

    // The next number dialog: the user clicks the number and OK.
    void ChooseNumber(int number) {
        dialogs.play = [number](QDialog& dialog) {
            auto& numbers = dynamic_cast<TfrmNewAddr&>(dialog);
            numbers.rb[static_cast<std::size_t>(number)]->click();
            numbers.btOK->click();
        };
    }

    // What a good poll cycle brings the main thread, without the poll thread:
    // the selected detector's state block stored in the record, then the view
    // refreshed.
    void RefreshAfterAPoll() {
        std::uint8_t out[frame::kOutLength] = {};
        VLORPELIX1& device = *CurrentDevice;
        ASSERT_EQ(device.ReadBlock(device.LogicalNumber, frame::kStateBlock, frame::kNormalReading, out), 0);
        StoreStateReading(device, device.LogicalNumber, DecodeStateBlock(out));
        form->RefreshView();
        device.PrevMode = device.Mode;
    }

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

    // The numbers a detector is known to answer at, and those a number list
    // offers, in ascending order.
    static std::vector<int> FoundNumbers() {
        std::vector<int> numbers;
        for (int n = 0; n < kLogicalNumberCount; ++n) {
            if (DeviceFound[static_cast<std::size_t>(n)]) numbers.push_back(n);
        }
        return numbers;
    }
    static std::vector<int> ListedNumbers(const ComboBox& list) {
        std::vector<int> numbers;
        for (int i = 0; i < list.count(); ++i) numbers.push_back(LogicalNumberOfText(list.itemText(i)).value_or(-1));
        std::sort(numbers.begin(), numbers.end());
        return numbers;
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

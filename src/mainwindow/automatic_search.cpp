/*
 * Runs the automatic search as a state machine that a single-shot timer advances. Step calls Turn,
 * which dispatches on stage_, and Step rearms the timer with the pause Turn returns. An exception
 * abandons the search and shows its text. Results go into shared globals that the rest of the
 * window reads: the port parameters, the line port, the found count and the per-number found and
 * busy flags.
 */
#include "mainwindow/automatic_search.h"

#include "link/com_ports.h"
#include "link/port_params.h"
#include "link/vlor_device.h"
#include "mainwindow/line_speed_switch.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/number_texts.h"
#include "mainwindow/program_pictures.h"
#include "mainwindow/search_screens.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "platform/message_sink.h"

#include <QPointer>

#include <exception>

namespace vellora {

namespace {

constexpr std::size_t kMostPortsSearched = 50;
constexpr std::int32_t kSearchTimeoutMs = 300;
// From the first find on, time between attempts to see the stop button.
constexpr int kPauseBetweenAttemptsMs = 10;
// How long the result stands before the search counts as ended.
constexpr int kResultPauseMs = 500;

// The search is never deleted after it ends, so this pointer stays set, and that is what refuses a
// second start. It only turns null if the form, its parent, is destroyed.
QPointer<AutomaticSearch> runningSearch;

}  // namespace

AutomaticSearch::AutomaticSearch(TfrmMain& form) : QObject(&form), form_(form) {
    // Single-shot, so the loop stops by itself once Turn returns no pause.
    driver_.setSingleShot(true);
    driver_.setTimerType(Qt::PreciseTimer);
    connect(&driver_, &QTimer::timeout, this, &AutomaticSearch::Step);
}

std::optional<int> AutomaticSearch::Turn() {
    switch (stage_) {
    case Stage::NotStarted:
        Begin();
        // With no COM-numbered ports the search goes straight to the not-found result.
        if (comNumbers_.empty()) {
            ShowResult();
            return kResultPauseMs;
        }
        stage_ = Stage::Attempting;
        return PauseBeforeNextAttempt();
    case Stage::Attempting:
        Attempt();
        // A zero pause makes EndOfPort follow the port's last attempt at once.
        return stage_ == Stage::PortDone ? 0 : PauseBeforeNextAttempt();
    case Stage::PortDone:
        EndOfPort();
        return stage_ == Stage::ShowingResult ? kResultPauseMs : PauseBeforeNextAttempt();
    case Stage::ShowingResult:
        form_.update();
        stage_ = Stage::Ended;
        emit ended();
        return std::nullopt;
    case Stage::Ended:
        break;
    }
    return std::nullopt;
}

void AutomaticSearch::Run() { Step(); }

void AutomaticSearch::Step() {
    std::optional<int> pause;
    try {
        pause = Turn();
    } catch (const std::exception& e) {
        Abandon();
        ShowMessage(QString::fromLocal8Bit(e.what()));
        return;
    }
    if (pause) driver_.start(*pause);
}

void AutomaticSearch::Abandon() {
    driver_.stop();
    // Guards against emitting ended a second time.
    if (stage_ == Stage::Ended) return;
    stage_ = Stage::Ended;
    emit ended();
}

void AutomaticSearch::Begin() {
    SearchPortList = ListComPorts();
    form_.TimerSearch->setEnabled(false);
    SearchSucceeded = false;

    form_.lbCountDevice->show();
    form_.lbSearch->show();
    form_.pbSearch->show();
    // Hidden under the first launch's language prompt.
    SetSearchButtonsVisible(form_, true);
    ShowHeading(UiText::txtSearching);
    form_.pbSearch->setValue(0);
    form_.update();

    // Only "COM" and a number is ever listed; anything else is passed over.
    for (const std::string& name : SearchPortList) {
        // At most the first 50 COM ports in list order are searched.
        if (comNumbers_.size() == kMostPortsSearched) break;
        if (const std::optional<int> number = ComNumberOfPortName(QString::fromStdString(name))) {
            comNumbers_.push_back(*number);
        }
    }

    PortParams.BaudIndex = kBaudIndex1200;
    PortParams.Parity = 0;
    PortParams.StopBits = 0;
    PortParams.TimeoutMs = kSearchTimeoutMs;

    form_.cbAddress->clear();
    form_.cbStepAddress->clear();
    PutToolBarGlyphs(form_);
}

void AutomaticSearch::Attempt() {
    // A port is opened only before its first number, then kept open for the other attempts.
    if (number_ == 0) {
        const int comNumber = comNumbers_[port_];
        PortParams.ComNumber = comNumber;
        form_.StatusBar1->setPanelText(2, QStringLiteral("COM ") + QString::number(comNumber));
        PortParams.Path = ComPortPath(comNumber);
        // A port that does not open simply gives no answers.
        LinePort.ApplyPortParams(PortParams);
        LinePort.OpenPort();
    }

    const int portsSearched = static_cast<int>(comNumbers_.size());
    // Example: with maximum 1000, 3 ports and 32 numbers, 1000/3 = 333, and 333/32 = 10 per
    // attempt, so integer division leaves the bar short of its maximum.
    form_.pbSearch->setValue(form_.pbSearch->value() +
                             (form_.pbSearch->maximum() / portsSearched) / kLogicalNumberCount);
    form_.update();

    form_.AddressDetector(number_);
    // After stop is pressed, the remaining numbers still advance without a query, so the port
    // finishes at once.
    if (!StopSearchRequested) {
        if (const std::optional<std::uint8_t> typeCode = AcceptedDetectorAt(number_)) RecordFind(number_, *typeCode);
    }
    if (++number_ == kLogicalNumberCount) stage_ = Stage::PortDone;
}

void AutomaticSearch::RecordFind(int number, std::uint8_t typeCode) {
    const auto index = static_cast<std::size_t>(number);
    ++FoundCount;
    DeviceFound[index] = true;
    SearchSucceeded = true;
    form_.cbAddress->addItem(ItemTextOf(number));
    // Numbers are tried in ascending order, so index 0 stays the lowest number found.
    form_.cbAddress->setCurrentIndex(0);
    NumberBusy[index] = true;
    form_.cbStepAddress->addItem(ItemTextOf(number));
    form_.cbStepAddress->setCurrentIndex(0);
    ShowFoundCount();
    // Stop becomes usable only after a find, and that also starts the 10 ms pauses.
    form_.btStopSearch->setEnabled(true);
    TakeIdentity(form_, number, typeCode);
}

void AutomaticSearch::ShowHeading(UiText heading) {
    heading_ = heading;
    form_.lbSearch->setCaption(UiTexts()[heading]);
    CentreHorizontally(form_.lbSearch, form_.width());
}

void AutomaticSearch::ShowFoundCount() {
    // The count entry is a scratch copy of the prefix; the number goes after it.
    UiTexts().Set(UiText::txtFoundCount, UiTexts()[UiText::txtFoundPrefix]);
    form_.lbCountDevice->setCaption(UiTexts()[UiText::txtFoundCount] + QString::number(FoundCount));
}

void AutomaticSearch::ShowTextsAgain() {
    if (heading_) ShowHeading(*heading_);
    // The language fill puts its zero count back; until the first find that is right.
    if (FoundCount > 0) ShowFoundCount();
}

void AutomaticSearch::EndOfPort() {
    // The first port with any find ends the search, and its port stays open for the speed switch.
    if (SearchSucceeded) {
        SwitchLineSpeed();
        form_.cbChange2Execute();
        ShowResult();
        return;
    }
    LinePort.ClosePort();
    number_ = 0;
    if (++port_ == comNumbers_.size()) {
        ShowResult();
        return;
    }
    stage_ = Stage::Attempting;
}

void AutomaticSearch::ShowResult() {
    form_.pbSearch->hide();
    form_.lbCountDevice->hide();

    // Only with several finds can the user pick a number.
    if (FoundCount > 1) {
        form_.cbAddress->setEnabled(true);
        form_.lbAddress2->setCaption(UiTexts()[UiText::txtChooseSensor]);
    } else {
        ShowOneDetectorNumberPanel(form_);
    }

    if (SearchSucceeded) {
        ShowHeading(UiText::txtSensorFound);
        if (CurrentDevice->SelectedIsTransmitter()) {
            ShowTransmitterOnlyView(form_);
        } else {
            StartPolling();
            form_.btNext2->setEnabled(true);
            form_.btSetupWizard2->setEnabled(true);
            form_.btStopSearch->setEnabled(false);
        }
    } else {
        form_.lbSearch->setFontColor(Qt::red);
        ShowHeading(UiText::txtSearchNotFound);
        form_.btStopSearch->hide();
        form_.btReSearch->show();
    }

    form_.cbAddress->clearFocus();
    form_.cbStepAddress->clearFocus();
    form_.TimerSearch->setEnabled(false);
    stage_ = Stage::ShowingResult;
}

int AutomaticSearch::PauseBeforeNextAttempt() const {
    // Before any find the stop button is disabled, so turns follow back to back.
    return form_.btStopSearch->isEnabled() ? kPauseBetweenAttemptsMs : 0;
}

AutomaticSearch* RunningAutomaticSearch() { return runningSearch.data(); }

void StartAutomaticSearch(TfrmMain& form) {
    // One search per window: after it, the line it found is polled at 19200
    // baud, and a second search would reopen it at 1200 under the poll thread.
    if (runningSearch) {
        // A repeat timer tick only turns the timer off again.
        form.TimerSearch->setEnabled(false);
        return;
    }
    runningSearch = new AutomaticSearch(form);
    runningSearch->Run();
}

void AbandonAutomaticSearch() {
    if (runningSearch) runningSearch->Abandon();
}

void TfrmMain::TimerSearchTimer() { StartAutomaticSearch(*this); }

// Only sets the flag, which Attempt checks before each query.
void TfrmMain::btStopSearchClick() { StopSearchRequested = true; }

}  // namespace vellora

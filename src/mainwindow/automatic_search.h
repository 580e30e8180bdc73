#pragma once

#include "mainwindow/ui_texts.h"

#include <QObject>
#include <QTimer>

#include <cstddef>
#include <optional>
#include <vector>

namespace vellora {

class TfrmMain;

// The automatic search: every listed COM port in turn (at most the first 50),
// on each every logical number 0..31 at 1200 baud with a 300 ms time-out,
// until a port has detectors. That port's line is switched to 19200 baud and
// the lowest number found is selected and read; then either the poll thread
// starts or, for a transmitter unit, the transmitter-only view is shown.
// Without a find the search screen offers the repeat search.
//
// The search is cut into turns of the event loop, one attempt at a number per
// turn, so that the window stays alive and nothing runs inside a nested event
// loop. Once a detector is found the turns are 10 ms apart (time to press the
// stop button); the result stays on screen 500 ms before the search has ended.
class AutomaticSearch : public QObject {
    Q_OBJECT

public:
    explicit AutomaticSearch(TfrmMain& form);

    // One turn of the search. Gives the pause before the next turn, or
    // nothing once the search has ended.
    std::optional<int> Turn();
    bool Ended() const { return stage_ == Stage::Ended; }

    // Runs the first turn at once and the others on the event loop, until the
    // search ends.
    void Run();
    // Ends the search where it stands, touching neither the line nor the
    // window again: the window is closing.
    void Abandon();

    // The heading and the count of detectors found, from the text table anew:
    // the language has changed while the search screen shows them.
    void ShowTextsAgain();

signals:
    void ended();

private:
    enum class Stage { NotStarted, Attempting, PortDone, ShowingResult, Ended };

    void Step();
    void Begin();
    void Attempt();
    void EndOfPort();
    void ShowResult();
    void RecordFind(int number, std::uint8_t typeCode);
    // The heading above the progress bar, centred on the window.
    void ShowHeading(UiText heading);
    void ShowFoundCount();
    // The pause before the next turn of the port loop.
    int PauseBeforeNextAttempt() const;

    TfrmMain& form_;
    Stage stage_ = Stage::NotStarted;
    std::vector<int> comNumbers_;  // of the ports searched, in list order
    std::size_t port_ = 0;
    int number_ = 0;
    std::optional<UiText> heading_;  // none before the search has begun
    QTimer driver_;
};

// The search of this run, started by TimerSearch (nullptr before that), and
// the window's two ways of ending it early. A window searches at most once:
// the repeat search starts the program again.
AutomaticSearch* RunningAutomaticSearch();
void StartAutomaticSearch(TfrmMain& form);
void AbandonAutomaticSearch();

}  // namespace vellora

#pragma once

#include <cstdint>
#include <optional>

class QWidget;

namespace vellora {

class TfrmMain;

// What the automatic and the manual search share.

// Asks the number for its identity and gives the type code when the searches
// accept it: the current and second series, the transmitter and the unnamed
// types on the identity alone, the compatibility models only when a state
// read at that number then succeeds as well. Nothing for no answer, a bad
// answer or another type code.
std::optional<std::uint8_t> AcceptedDetectorAt(int number);

// Status-bar panel 0: the model name of the selected detector's type code,
// or nothing while the record holds no identity of it or its code names no
// model.
void ShowModel(TfrmMain& form);

// Status-bar panel 3 names the selected detector's logical number.
void ShowLogicalNumber(TfrmMain& form, int number);

// Status-bar panel 1: the selected detector's firmware version, or "-" while
// the record holds none of it.
void ShowFirmware(TfrmMain& form);

// The type code of the selected detector's identity reply: kept in the
// device record, whose later writes build their letter for it, and its model
// named in panel 0.
void TakeIdentity(TfrmMain& form, int number, std::uint8_t typeCode);

// Sets Left so that the control stands in the middle of a width (halving
// toward zero), and Top likewise for a height.
void CentreHorizontally(QWidget* control, int width);
void CentreVertically(QWidget* control, int height);

// The automatic search screen's row of buttons: stop search, setup wizard and
// next (the retry button stands in for stop search after a search in vain).
void SetSearchButtonsVisible(TfrmMain& form, bool visible);

// The main screen's number panel when the search leaves one detector to
// choose from: the list gone, the one-detector hint in 16 points, centred.
void ShowOneDetectorNumberPanel(TfrmMain& form);

// The view for a transmitter unit alone: the letter is all there is to set,
// and Timer_Letter keeps it current. The poll thread is not started for it.
void ShowTransmitterOnlyView(TfrmMain& form);

// Starts the poll thread, unless it runs already.
void StartPolling();

}  // namespace vellora

#pragma once

#include <QStringList>

namespace vellora {

class ComboBox;
class TfrmMain;

// Gives the selected detector another logical number (the number dialog's OK,
// on the main screen and in the wizard). Polling waits meanwhile, so that no
// poll goes to a number the detector has just left.
//
// A number 1..31 is sent once and shown only when the detector confirms it,
// or, its reply spoilt, no longer answers at the old number but at the new. A
// change to 0 is sent, once more when it fails, and taken whatever came back;
// the port is then reopened at 1200 baud and the whole line switched to
// 19200 baud once more. When the change is taken, the number
// displays and lists show it, NumberChanged is set and the device record
// holds the new number. Returns whether the change was taken.
bool ChangeLogicalNumber(TfrmMain& form, int newNumber);

// The items of a number list ("  7") in ascending order of their numbers;
// equal numbers, and items that are no number (last), keep their order.
QStringList SortedNumberItems(const QStringList& items);

// Rewrites cbAddress in ascending numeric order.
void SortAddressList(ComboBox& list);

// Shows the number dialog for the selected detector, its label centred for
// its caption, and makes the change its OK asks for (ChangeLogicalNumber); the
// main screen and the wizard alike. OK without a choice sends nothing.
// Returns whether a change was taken.
bool ChangeLogicalNumberThroughDialog(TfrmMain& form);

}  // namespace vellora

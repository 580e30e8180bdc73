#include "link/frames.h"
#include "link/vlor_device.h"
#include "mainwindow/tfrm_main.h"

// The transmitter unit is not polled: its letter is read once a second while
// its view is shown.

namespace vellora {

void TfrmMain::Timer_LetterTimer() {
    std::uint8_t out[6] = {};
    if (CurrentDevice->ReadBlock(CurrentDevice->LogicalNumber, frame::kStateBlock, frame::kNormalReading, out) != 0) return;
    CurrentDevice->Letter = out[2] & 7;
    stLetter->setCaption(QString::number(CurrentDevice->Letter + 1));
}

}  // namespace vellora

/*
 * Ends the program's background work in a fixed order and closes the line port last.
 */
#include "mainwindow/shutdown.h"

#include "link/vlor_com_port.h"
#include "liveview/poll_thread.h"
#include "mainwindow/automatic_search.h"
#include "mainwindow/version_check.h"

namespace vellora {

void ShutDown() {
    AbandonAutomaticSearch();
    AbandonVersionCheck();
    if (PollThread) {
        PollThread->Stop();
        delete PollThread;
        // Nulling the pointer lets a second ShutDown skip the thread.
        PollThread = nullptr;
    }
    LinePort.ClosePort();
}

}  // namespace vellora

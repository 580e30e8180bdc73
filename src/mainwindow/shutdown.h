#pragma once

namespace vellora {

// The one way the program lets go of the line, run when the main window
// closes and again after the message loop on every way out: an automatic
// search still going is ended, a version check still fetching is cancelled,
// the poll thread is stopped (its hand-over served or cancelled) and joined,
// then the port is closed. Running it again does nothing more.
void ShutDown();

}  // namespace vellora

#pragma once

namespace vellora {

// The main window's constructor steps that are not the window definition:
// the poll thread created but not started, and no detector found yet.
void ConstructMainWindowState();

}  // namespace vellora

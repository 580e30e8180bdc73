#pragma once

class QDialog;

namespace vellora {

// How a dialog is shown modally. The program runs the dialog's own modal
// loop; tests install a runner that plays the user's part and returns, so
// that no test blocks on a dialog.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    virtual void Run(QDialog& dialog) = 0;
};

// Centres the dialog on the window it belongs to, or on the screen while that
// window is not shown yet (the search-type question at start).
void CentreOnOwner(QDialog& dialog);

// Shows the dialog modally, centred on its owner, through the runner in use;
// returns once it is closed: true when the user accepted it. A dialog whose
// loop was left because the program is ending (a signal, the lost line) was
// answered by nobody, whatever choice it shows.
bool ShowModal(QDialog& dialog);

// Installs a runner (not owned; it must outlive its installation) and returns
// the one it replaces; nullptr puts the dialog's own modal loop back.
ModalRunner* SetModalRunner(ModalRunner* runner);

}  // namespace vellora

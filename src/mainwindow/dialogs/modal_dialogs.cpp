#include "mainwindow/dialogs/modal_dialogs.h"

#include "platform/widgets/control.h"

#include <QDialog>

namespace vellora {

namespace {

ModalRunner* installedRunner = nullptr;

}  // namespace

void CentreOnOwner(QDialog& dialog) {
    const QWidget* owner = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
    CentreWindowOn(dialog, owner != nullptr && owner->isVisible() ? owner->frameGeometry() : PrimaryScreenArea());
}

bool ShowModal(QDialog& dialog) {
    CentreOnOwner(dialog);
    if (installedRunner) {
        installedRunner->Run(dialog);
    } else {
        dialog.exec();
    }
    // Only the dialog's own answer sets the result; a loop left from outside
    // leaves it as the dialog was created.
    return dialog.result() == QDialog::Accepted;
}

ModalRunner* SetModalRunner(ModalRunner* runner) {
    ModalRunner* previous = installedRunner;
    installedRunner = runner;
    return previous;
}

}  // namespace vellora

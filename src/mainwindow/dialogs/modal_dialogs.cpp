#include "mainwindow/dialogs/modal_dialogs.h"

#include <QDialog>

namespace vellora {

namespace {

ModalRunner* installedRunner = nullptr;

}  // namespace

void ShowModal(QDialog& dialog) {
    if (installedRunner) {
        installedRunner->Run(dialog);
    } else {
        dialog.exec();
    }
}

ModalRunner* SetModalRunner(ModalRunner* runner) {
    ModalRunner* previous = installedRunner;
    installedRunner = runner;
    return previous;
}

}  // namespace vellora

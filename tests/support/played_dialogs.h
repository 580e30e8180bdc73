#pragma once

#include "mainwindow/dialogs/modal_dialogs.h"

#include <QDialog>

#include <functional>

namespace vellora {

// Plays the user's part in each modal dialog, then returns, so that no test
// blocks on a dialog. Installed for its lifetime.
class PlayedDialogs final : public ModalRunner {
public:
    PlayedDialogs() : previous_(SetModalRunner(this)) {}
    ~PlayedDialogs() override { SetModalRunner(previous_); }
    PlayedDialogs(const PlayedDialogs&) = delete;
    PlayedDialogs& operator=(const PlayedDialogs&) = delete;

    void Run(QDialog& dialog) override {
        ++shown;
        if (play) play(dialog);
    }

    std::function<void(QDialog&)> play;
    int shown = 0;

private:
    ModalRunner* previous_;
};

}  // namespace vellora

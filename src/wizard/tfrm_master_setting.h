#pragma once

#include <QDialog>
#include <QPointer>

class QPushButton;

namespace vellora {

class Label;
class PushButton;
class TfrmMain;

// The question whether to run the setup wizard. One is created at start,
// right after the main window, and never shown: the wizard starts from its
// own buttons. Its creation takes the question, the answers and the caption
// from the UI texts of the moment (empty on the first launch) and hides the
// main window's search caption.
class TfrmMasterSetting : public QDialog {
    Q_OBJECT

public:
    explicit TfrmMasterSetting(TfrmMain& mainWindow);

    Label* lbMasterSetting = nullptr;
    Label* lbFound = nullptr;
    QPushButton* btYes = nullptr;  // never shown
    QPushButton* btNo = nullptr;   // never shown
    // In the places of btYes and btNo, without captions.
    PushButton* sButton1 = nullptr;
    PushButton* sButton2 = nullptr;

private:
    void FormCreate(TfrmMain& mainWindow);
};

// The instance from its creation on; null once it has closed.
extern QPointer<TfrmMasterSetting> frmMasterSetting;

}  // namespace vellora

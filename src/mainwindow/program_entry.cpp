#include "mainwindow/program_entry.h"

#include "mainwindow/shutdown.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/version_check.h"
#include "platform/message_sink.h"
#include "platform/skin/skin.h"
#include "platform/widgets/control.h"
#include "wizard/tfrm_master_setting.h"

#include <QApplication>


namespace vellora {

int RunProgram(int argc, char** argv, const Branding& branding) {
    // Before anything could start another program that would inherit it.
    TakeUpdatePasswordFromEnvironment();
    QApplication app(argc, argv);
    // The application's title: message boxes carry it, and the window shows
    // it while its own caption is still empty.
    QApplication::setApplicationName(QStringLiteral("Config Vellora series"));
    QApplication::setWindowIcon(QIcon(branding.iconPicture));
    ApplySkin(app);
    try {
        // The main window is the first form, and its creation handler runs
        // before any other form exists.
        TfrmMain frmMain(branding);
        frmMain.FormCreate();
        // Never shown; it goes with the main window.
        new TfrmMasterSetting(frmMain);
        CentreWindowOn(frmMain, PrimaryScreenArea());
        frmMain.show();
        QApplication::exec();
        // The way out without the close handler (the application ended by
        // the program itself) lets go of the line here.
        ShutDown();
    } catch (...) {
        ShowEscapedException();
    }
    ShutDown();
    return 0;
}

}  // namespace vellora

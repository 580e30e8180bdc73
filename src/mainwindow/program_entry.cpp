#include "mainwindow/program_entry.h"

#include "mainwindow/shutdown.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/version_check.h"
#include "platform/main_thread_waker.h"
#include "platform/message_sink.h"
#include "platform/skin/skin.h"
#include "platform/widgets/control.h"
#include "wizard/tfrm_master_setting.h"

#include <QApplication>


namespace vellora {

namespace {

// Set when a signal has asked the program to end. The loops that run at that
// moment end at once; a message loop not yet started must not start either.
bool endSignalled = false;

// SIGTERM, SIGINT and SIGHUP (a session's end, Ctrl-C, a closed terminal)
// end the program the way its own end does: every loop running is left,
// modal ones included, and the shutdown after the message loop stops the
// poll thread and lets go of the line. The program then ends normally, with
// exit code 0.
void EndOnSignals() {
    MainThreadWaker& waker = MainThreadWaker::Instance();
    waker.Watch();
    waker.CatchEndSignals([] {
        endSignalled = true;
        QCoreApplication::exit(0);
    });
}

}  // namespace

int RunProgram(int argc, char** argv, const Branding& branding) {
    // Before anything could start another program that would inherit it.
    TakeUpdatePasswordFromEnvironment();
    QApplication app(argc, argv);
    EndOnSignals();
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
        if (!endSignalled) QApplication::exec();
        // The way out without the close handler (the application ended by
        // the program itself or by a signal) lets go of the line here.
        ShutDown();
    } catch (...) {
        ShowEscapedException();
    }
    ShutDown();
    return 0;
}

}  // namespace vellora

#include "mainwindow/program_entry.h"

#include <QApplication>

namespace vellora {

int RunProgram(int argc, char** argv, const Branding& branding) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(branding.executableName);
    return 0;
}

}  // namespace vellora

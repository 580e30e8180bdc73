#include "platform/restarter.h"

#include <QCoreApplication>
#include <QProcess>

namespace vellora {

namespace {

class ProcessRestarter final : public Restarter {
public:
    bool StartAgain(const QProcessEnvironment& handedOn) override {
        // The new instance inherits the current directory, where it finds the
        // settings file that asked for it.
        return StartDetached(QCoreApplication::applicationFilePath(), handedOn);
    }
};

Restarter* installed = nullptr;

}  // namespace

Restarter& CurrentRestarter() {
    static ProcessRestarter system;
    return installed ? *installed : system;
}

Restarter* SetRestarter(Restarter* restarter) {
    Restarter* previous = installed;
    installed = restarter;
    return previous;
}

bool StartDetached(const QString& program, const QProcessEnvironment& handedOn) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(handedOn);
    QProcess process;
    process.setProgram(program);
    process.setProcessEnvironment(environment);
    return process.startDetached();
}

}  // namespace vellora

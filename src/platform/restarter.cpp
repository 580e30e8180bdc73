#include "platform/restarter.h"

#include <QCoreApplication>
#include <QProcess>

namespace vellora {

namespace {

class ProcessRestarter final : public Restarter {
public:
    bool StartAgain() override {
        // The new instance inherits the current directory, where it finds the
        // settings file that asked for it.
        return QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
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

}  // namespace vellora

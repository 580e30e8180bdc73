#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace vellora {

// Starts the program's own executable once more, as a process of its own in
// the same current directory, without arguments. The program uses the
// system's; tests install their own.
class Restarter {
public:
    virtual ~Restarter() = default;
    // Whether the new process has started. It inherits the environment, and
    // `handedOn` on top of it, which this one process alone gets.
    virtual bool StartAgain(const QProcessEnvironment& handedOn) = 0;
};

// The restarter in use; the system's unless another is installed.
Restarter& CurrentRestarter();
// Installs a restarter (not owned; it must outlive its installation) and
// returns the one it replaces; nullptr puts the system's back.
Restarter* SetRestarter(Restarter* restarter);

// What the system's restarter does with the program's own executable: starts
// `program` without arguments in the current directory, with the environment
// and `handedOn` on top of it, and does not wait for it. Whether it started.
bool StartDetached(const QString& program, const QProcessEnvironment& handedOn);

}  // namespace vellora

#pragma once

namespace vellora {

// Starts the program's own executable once more, as a process of its own in
// the same current directory, without arguments. The program uses the
// system's; tests install their own.
class Restarter {
public:
    virtual ~Restarter() = default;
    // Whether the new process has started.
    virtual bool StartAgain() = 0;
};

// The restarter in use; the system's unless another is installed.
Restarter& CurrentRestarter();
// Installs a restarter (not owned; it must outlive its installation) and
// returns the one it replaces; nullptr puts the system's back.
Restarter* SetRestarter(Restarter* restarter);

}  // namespace vellora

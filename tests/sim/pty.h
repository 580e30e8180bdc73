#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace vellora::sim {

// A pseudo-terminal pair. The slave side is what a program opens as its serial
// device; the master side is the far end of the cable. The pty keeps a slave
// descriptor of its own open, so that the program may close and re-open the
// device without the master seeing a hang-up. Reading the termios through the
// master gives the slave's, i.e. the settings the program made.
class Pty {
public:
    Pty();   // aborts the test run when the system has no pseudo-terminals
    ~Pty();  // closing the master hangs up the slave, like a cable pulled out
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    int MasterFd() const { return master_; }
    const std::string& SlavePath() const { return slavePath_; }

    // The speed the slave side is set to, in baud (0 when unusual).
    int SlaveBaud() const;

    // The bytes written on the master side that the slave side could read
    // now. The kernel carries them across on a worker of its own, a while
    // after the write returned: a busy machine makes that while long, so a
    // test that reads what it wrote waits for them first.
    std::size_t SlaveInputQueued() const;
    // Wait until at least count bytes can be read on the slave or the master
    // side; false when the time-out came first.
    bool AwaitSlaveInput(std::size_t count, std::chrono::milliseconds timeout) const;
    bool AwaitMasterInput(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    int master_ = -1;
    int heldSlave_ = -1;
    std::string slavePath_;
};

}  // namespace vellora::sim

/*
 * Creates a temporary directory for simulated COM lines, points VELLORA_COM_DIR at it, and
 * installs a lister that scans only that directory. The destructor undoes these steps in reverse
 * order.
 */
#include "sim/sim_com_dir.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace vellora::sim {

namespace {

constexpr const char* kEnvName = "VELLORA_COM_DIR";

}  // namespace

// The variable is read on every call, so the lister follows any later change to it.
std::vector<ComPortEntry> SimComDir::FolderOnlyLister::List() const {
    const char* dir = std::getenv(kEnvName);
    return ScanComDir(dir ? dir : "");
}

SimComDir::SimComDir() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vellora-sim-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    path_ = pattern;
    // The earlier value is kept so the destructor can restore it.
    if (const char* previous = std::getenv(kEnvName)) previousEnv_ = previous;
    ::setenv(kEnvName, path_.c_str(), 1);
    SetComPortLister(&lister_);
}

SimComDir::~SimComDir() {
    // The lines are destroyed first, before the lister and the directory are removed.
    lines_.clear();
    SetComPortLister(nullptr);
    if (previousEnv_) {
        ::setenv(kEnvName, previousEnv_->c_str(), 1);
    } else {
        ::unsetenv(kEnvName);
    }
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

SimLine& SimComDir::AddLine(int comNumber) {
    // Each COM number from 1 to 100 may hold one line; a duplicate or out-of-range number throws.
    if (comNumber < 1 || comNumber > 100 || lines_.count(comNumber) != 0) {
        throw std::invalid_argument("AddLine: COM number taken or outside 1..100");
    }
    // The line's path is the directory plus "com" and the number, for example com3.
    auto line = std::make_unique<SimLine>(path_ + "/com" + std::to_string(comNumber), comNumber);
    return *lines_.emplace(comNumber, std::move(line)).first->second;
}

}  // namespace vellora::sim

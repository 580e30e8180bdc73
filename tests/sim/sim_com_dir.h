#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/com_port_catalogue.h"
#include "sim/sim_line.h"

namespace vellora::sim {

// A temporary VELLORA_COM_DIR holding simulated lines as comN links:
//
//   SimComDir dir;
//   SimLine& line = dir.AddLine(2);
//   line.AddDetector(3, 42);
//   line.AddDetector(7, 17);
//   // the program now lists COM2 and finds detectors 3 and 7 on it
//
// While it exists, VELLORA_COM_DIR names it, and this process's COM-port
// catalogue lists only its lines (no hardware port of the machine running
// the tests). Both are put back when it goes. One at a time per process.
class SimComDir {
public:
    SimComDir();
    ~SimComDir();
    SimComDir(const SimComDir&) = delete;
    SimComDir& operator=(const SimComDir&) = delete;

    const std::string& Path() const { return path_; }

    // A new line published as com<comNumber> (1..100).
    SimLine& AddLine(int comNumber);
    SimLine& Line(int comNumber) { return *lines_.at(comNumber); }
    void RemoveLine(int comNumber) { lines_.erase(comNumber); }

private:
    class FolderOnlyLister final : public ComPortLister {
    public:
        std::vector<ComPortEntry> List() const override;
    };

    std::string path_;
    std::optional<std::string> previousEnv_;
    FolderOnlyLister lister_;
    std::map<int, std::unique_ptr<SimLine>> lines_;
};

}  // namespace vellora::sim

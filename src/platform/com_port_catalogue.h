#pragma once

#include <string>
#include <system_error>
#include <vector>

namespace vellora {

// One serial port under its COM number, and the device path that opens it.
struct ComPortEntry {
    int number = 0;
    std::string device;

    bool operator==(const ComPortEntry&) const = default;
};

// Where the list of COM ports comes from. The program uses the system's;
// tests install their own.
class ComPortLister {
public:
    virtual ~ComPortLister() = default;
    // Every known port once, in ascending COM number.
    virtual std::vector<ComPortEntry> List() const = 0;
};

// The system's ports: the hardware ports merged with the links of the folder
// named by VELLORA_COM_DIR (read at every listing). A value that names no
// readable folder is reported with one line on standard error, once for that
// value, and the hardware ports are listed as without it.
class SystemComPortLister final : public ComPortLister {
public:
    std::vector<ComPortEntry> List() const override;
};

// The lister in use; the system's unless a test installed another.
const ComPortLister& ActiveComPortLister();
// Installs a lister (nullptr goes back to the system's). The caller keeps it
// alive while it is installed.
void SetComPortLister(const ComPortLister* lister);

// Ports with a device under /dev: ttyS k with a real UART as COM k+1, ttyUSB k
// as COM 33+k, ttyACM k as COM 65+k (k = 0..31).
std::vector<ComPortEntry> ScanHardwareComPorts(const std::string& sysClassTty = "/sys/class/tty",
                                               const std::string& devDir = "/dev");
// Symbolic links named comN (N = 1..100, written without leading zeros) in a
// folder, each as COM N opened through the link, so that a link re-pointed at
// a re-plugged device is followed. An empty or missing folder gives none;
// `failure`, when given, then says why a folder that was named could not be
// read.
std::vector<ComPortEntry> ScanComDir(const std::string& dir, std::error_code* failure = nullptr);
// Both lists in ascending number; a folder entry replaces a hardware one.
std::vector<ComPortEntry> MergeComPorts(std::vector<ComPortEntry> hardware,
                                        const std::vector<ComPortEntry>& folder);

// The one line that says why a port could not be opened: the port, its device
// (empty when the number has none), the reason, and for EACCES the group the
// user must join (ownerGroup, empty when unknown).
std::string PortOpenFailureText(int comNumber, const std::string& device, int error,
                                const std::string& ownerGroup);
// Writes that line to standard error, naming the device a link leads to.
void ReportPortOpenFailure(int comNumber, const std::string& device, int error);

}  // namespace vellora

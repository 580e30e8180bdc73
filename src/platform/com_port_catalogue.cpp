/*
 * Builds the list of COM numbers with their device paths from two sources: the ttyS, ttyUSB and
 * ttyACM nodes present both in sysfs and in the device folder, and the symlinks named comN in the
 * folder VELLORA_COM_DIR names. MergeComPorts lets a folder link take the place of a hardware port
 * with the same number and returns the whole list ascending by number. ActiveComPortLister serves
 * the lister installed by SetComPortLister, else the system one. PortOpenFailureText and
 * ReportPortOpenFailure turn a failed open into one line on standard error, naming the owning
 * group on EACCES.
 */
#include "platform/com_port_catalogue.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>

#include <fcntl.h>
#include <grp.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vellora {

namespace fs = std::filesystem;

namespace {

// The highest number a comN link may carry; com101 is ignored.
constexpr int kHighestComNumber = 100;
constexpr int kDevicesPerFamily = 32;

std::atomic<const ComPortLister*> installedLister{nullptr};

// A serial-core port whose UART was never found still has a ttyS node; its
// type is PORT_UNKNOWN (0). The type is read from sysfs, so listing never
// opens (and so never toggles the modem lines of) a port; where sysfs lacks
// it, TIOCGSERIAL on the device tells the same.
bool HasRealUart(const fs::path& sysEntry, const fs::path& device) {
    std::error_code ec;
    // A sysfs entry without a device link counts as having no UART.
    if (!fs::exists(sysEntry / "device", ec)) return false;
    std::ifstream typeFile(sysEntry / "type");
    int type = 0;
    if (typeFile >> type) return type != 0;
    // O_NOCTTY keeps the port from becoming the controlling terminal, and O_NONBLOCK keeps open
    // from waiting on the line.
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    serial_struct info{};
    const bool known = ::ioctl(fd, TIOCGSERIAL, &info) == 0 && info.type != PORT_UNKNOWN;
    ::close(fd);
    return known;
}

// "com7" gives 7; anything else (COM7, com07, com0, com101, com7x) gives 0.
int ComDirLinkNumber(const std::string& name) {
    if (name.size() < 4 || name.size() > 6 || name.compare(0, 3, "com") != 0) return 0;
    const std::string digits = name.substr(3);
    const bool decimal = std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!decimal || digits[0] == '0') return 0;
    // std::stoi cannot overflow here: the name length of 4 to 6 leaves 1 to 3 decimal digits, with
    // no leading zero.
    const int number = std::stoi(digits);
    return number <= kHighestComNumber ? number : 0;
}

// A mistyped folder would otherwise leave the machine's own ports, often
// its console among them, in the list without a word. Said once until the
// folder reads again: every listing and every port opened looks at it anew.
void NoteComDirReading(const std::string& dir, const std::error_code& failure) {
    static std::mutex mutex;
    static std::optional<std::string> reported;
    std::lock_guard lock(mutex);
    if (!failure) {
        reported.reset();
        return;
    }
    // The same failing folder is reported only once; a successful read clears the memory, so a
    // later failure is reported again.
    if (reported == dir) return;
    reported = dir;
    std::fprintf(stderr, "VELLORA_COM_DIR names no readable folder: \"%s\" (%s); the machine's own ports are listed.\n",
                 dir.c_str(), failure.message().c_str());
}

std::string GroupOwning(const std::string& device) {
    struct stat st {};
    // Empty when the path is empty, stat fails, or the group id has no name.
    if (device.empty() || ::stat(device.c_str(), &st) != 0) return {};
    const group* g = ::getgrgid(st.st_gid);
    return g ? g->gr_name : std::string{};
}

}  // namespace

std::vector<ComPortEntry> ScanHardwareComPorts(const std::string& sysClassTty, const std::string& devDir) {
    struct Family {
        const char* prefix;
        int firstNumber;
        bool needsUart;
    };
    // Each family gets its own block of 32 numbers: ttyS0..31 become COM1..32, ttyUSB0..31
    // COM33..64 and ttyACM0..31 COM65..96, so ttyUSB2 is COM35. Only ttyS nodes must show a real
    // UART.
    static constexpr Family families[] = {{"ttyS", 1, true}, {"ttyUSB", 33, false}, {"ttyACM", 65, false}};
    std::vector<ComPortEntry> ports;
    std::error_code ec;
    for (const Family& family : families) {
        for (int k = 0; k < kDevicesPerFamily; ++k) {
            const std::string name = family.prefix + std::to_string(k);
            const fs::path sysEntry = fs::path(sysClassTty) / name;
            const fs::path device = fs::path(devDir) / name;
            // Both the sysfs entry and the node must exist; an error while checking counts as
            // absent.
            if (!fs::exists(sysEntry, ec) || !fs::exists(device, ec)) continue;
            if (family.needsUart && !HasRealUart(sysEntry, device)) continue;
            ports.push_back({family.firstNumber + k, device.string()});
        }
    }
    return ports;
}

std::vector<ComPortEntry> ScanComDir(const std::string& dir, std::error_code* failure) {
    std::vector<ComPortEntry> ports;
    if (dir.empty()) return ports;
    std::error_code ec;
    fs::directory_iterator entries(dir, ec);
    // An unreadable folder leaves the iterator at its end, so the loop adds nothing and the caller
    // gets the error; with a null failure the error is simply dropped.
    if (ec && failure) *failure = ec;
    for (const auto& entry : entries) {
        const int number = ComDirLinkNumber(entry.path().filename().string());
        // Only symbolic links count, so a regular file named com3 is skipped.
        if (number != 0 && entry.is_symlink(ec)) ports.push_back({number, entry.path().string()});
    }
    // Directory order is unspecified, so the links are sorted; their numbers are distinct because
    // "com7" is the only name that gives 7.
    std::sort(ports.begin(), ports.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
    return ports;
}

std::vector<ComPortEntry> MergeComPorts(std::vector<ComPortEntry> hardware,
                                        const std::vector<ComPortEntry>& folder) {
    std::map<int, std::string> byNumber;
    // Keyed by number, so a folder link overrides hardware with the same number: a link com33
    // replaces ttyUSB0. The map also yields the result in ascending order.
    for (auto& port : hardware) byNumber[port.number] = std::move(port.device);
    for (const auto& port : folder) byNumber[port.number] = port.device;
    std::vector<ComPortEntry> merged;
    for (auto& [number, device] : byNumber) merged.push_back({number, std::move(device)});
    return merged;
}

std::vector<ComPortEntry> SystemComPortLister::List() const {
    const char* value = std::getenv("VELLORA_COM_DIR");
    const std::string dir = value ? value : "";
    std::error_code failure;
    // The variable and the folder are read anew on every listing; an unset variable gives an empty
    // dir, no folder ports and no error.
    std::vector<ComPortEntry> folder = ScanComDir(dir, &failure);
    NoteComDirReading(dir, failure);
    return MergeComPorts(ScanHardwareComPorts(), folder);
}

const ComPortLister& ActiveComPortLister() {
    static const SystemComPortLister systemLister;
    // The atomic load sees a lister installed from another thread whole; the installed lister is
    // not owned and must stay alive while it is installed.
    const ComPortLister* lister = installedLister.load();
    return lister ? *lister : systemLister;
}

void SetComPortLister(const ComPortLister* lister) { installedLister.store(lister); }

std::string PortOpenFailureText(int comNumber, const std::string& device, int error,
                                const std::string& ownerGroup) {
    const std::string port = "COM" + std::to_string(comNumber);
    if (device.empty()) return port + ": no such port.";
    std::string text = port + " (" + device + ") cannot be opened: ";
    // EWOULDBLOCK and EBUSY both mean the port is taken, so they get their own wording instead of
    // the system text.
    if (error == EWOULDBLOCK || error == EBUSY) return text + "it is in use by another program.";
    if (error == ENOTTY) return text + "it is no serial port (not a terminal).";
    text += std::strerror(error);
    text += '.';
    if (error == EACCES) {
        // With ownerGroup "dialout" the line ends: The user must be in the group "dialout" that
        // owns the device.
        text += ownerGroup.empty()
                    ? " The user must be in the group that owns the device (usually dialout)."
                    : " The user must be in the group \"" + ownerGroup + "\" that owns the device.";
    }
    return text;
}

void ReportPortOpenFailure(int comNumber, const std::string& device, int error) {
    std::string shown = device;
    std::error_code ec;
    // A link is shown together with its resolved target, as in "/x/com7 -> /dev/ttyUSB0"; the
    // group is looked up through the link, and stat follows it, so the target's group is named.
    if (!device.empty() && fs::is_symlink(device, ec)) {
        const fs::path target = fs::weakly_canonical(device, ec);
        if (!ec) shown += " -> " + target.string();
    }
    const std::string line = PortOpenFailureText(comNumber, shown, error, GroupOwning(device));
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace vellora

/*
 * Tests the COM port catalogue. It scans a folder of comN links, scans sysfs and a device folder
 * for hardware ports numbered by family, and merges the two lists by number. It also covers the
 * system lister, which reads VELLORA_COM_DIR and warns on stderr when that folder cannot be read,
 * and the text shown when a port fails to open. TempTree gives each test its own throwaway
 * directory, filled through File and Link and removed with everything in it on destruction. Tests
 * that set VELLORA_COM_DIR unset it again, so later listings see only the machine's ports.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/com_port_catalogue.h"

namespace vellora {
namespace {

namespace fs = std::filesystem;

class TempTree {
public:
    TempTree() {
        std::string pattern = (fs::temp_directory_path() / "catalogue-XXXXXX").string();
        // mkdtemp rewrites the XXXXXX in place, so it needs the writable buffer from data() rather
        // than a copy.
        root_ = ::mkdtemp(pattern.data());
    }
    // remove_all deletes the links themselves, not their targets, so links to /dev/null are safe
    // to clean up.
    ~TempTree() { fs::remove_all(root_); }
    const fs::path& Root() const { return root_; }

    // Parent folders are made first so nested paths work. The temporary ofstream flushes and
    // closes at the end of the statement, and the default content leaves an empty regular file.
    void File(const fs::path& relative, const std::string& content = "") {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << content;
    }
    // The link target need not exist; it is stored exactly as given.
    void Link(const fs::path& relative, const fs::path& target) {
        fs::create_directories((root_ / relative).parent_path());
        fs::create_symlink(target, root_ / relative);
    }

private:
    fs::path root_;
};

// Only the lowercase "com" prefix with a number from 1 to 100 and no leading zero is listed. So
// com07, COM4, com0, com101, com12x and a bare com are dropped, as is com5, a plain file. The
// result is ordered by number, putting 3 before 100 although "com100" sorts first as text.
TEST(ComDir, ListsOnlyLinksNamedComAndANumberFrom1To100) {
    TempTree dir;
    for (const char* name : {"com3", "com100", "com07", "COM4", "com0", "com101", "com12x", "ttyS0", "com"}) {
        dir.Link(name, "/dev/null");
    }
    dir.File("com5");  // not a link
    const auto ports = ScanComDir(dir.Root().string());
    EXPECT_EQ(ports, (std::vector<ComPortEntry>{{3, (dir.Root() / "com3").string()},
                                                 {100, (dir.Root() / "com100").string()}}));
}

// An empty path counts as no folder, and a missing folder gives an empty list rather than an
// error.
TEST(ComDir, MissingOrUnsetFolderListsNothing) {
    EXPECT_TRUE(ScanComDir("").empty());
    EXPECT_TRUE(ScanComDir("/nonexistent/vellora").empty());
}

// Hardware 33 is dropped in favour of the folder's 33. Folder 7 is new and lands between 2 and 7's
// neighbours, so the output is sorted by number whatever the input order.
TEST(ComPortMerge, FolderEntryReplacesTheHardwarePortOfItsNumber) {
    const auto merged = MergeComPorts({{1, "/dev/ttyS0"}, {33, "/dev/ttyUSB0"}, {2, "/dev/ttyS1"}},
                                      {{33, "/tmp/x/com33"}, {7, "/tmp/x/com7"}});
    EXPECT_EQ(merged, (std::vector<ComPortEntry>{
                          {1, "/dev/ttyS0"}, {2, "/dev/ttyS1"}, {7, "/tmp/x/com7"}, {33, "/tmp/x/com33"}}));
}

// By these numbers ttyS<n> becomes COM n+1 (ttyS31 gives 32), ttyUSB0 gives 33 and ttyACM1 gives
// 66. A ttyS port is kept only with a device folder and a type other than "0". USB and ACM ports
// need no type file but do need a node in the device folder, which ttyUSB1 lacks.
TEST(HardwarePorts, NumbersByFamilyAndOnlyRealUarts) {
    TempTree tree;
    const fs::path sys = tree.Root() / "sys";
    const fs::path dev = tree.Root() / "dev";
    // Each port gets a sysfs folder, an optional device subfolder and type file, and a plain file
    // standing for its device node.
    auto port = [&](const std::string& name, bool withDevice, const char* type) {
        fs::create_directories(sys / name);
        if (withDevice) fs::create_directories(sys / name / "device");
        if (type) tree.File(fs::path("sys") / name / "type", type);
        tree.File(fs::path("dev") / name);
    };
    port("ttyS0", true, "4");     // a 16550A: COM1
    port("ttyS1", true, "0");     // no UART behind it
    port("ttyS2", false, "4");    // a virtual one without a device
    port("ttyS31", true, "4");    // COM32
    port("ttyUSB0", true, nullptr);
    port("ttyACM1", true, nullptr);
    fs::create_directories(sys / "ttyUSB1");  // sysfs only, no device node

    const auto ports = ScanHardwareComPorts(sys.string(), dev.string());
    EXPECT_EQ(ports, (std::vector<ComPortEntry>{{1, (dev / "ttyS0").string()},
                                                 {32, (dev / "ttyS31").string()},
                                                 {33, (dev / "ttyUSB0").string()},
                                                 {66, (dev / "ttyACM1").string()}}));
}

// The folder is read from the environment on each List call, not when the lister is built. find is
// used because the machine's own ports may also appear.
TEST(SystemLister, ReadsTheFolderFromTheEnvironmentAtEveryListing) {
    TempTree dir;
    dir.Link("com97", "/dev/null");
    ::setenv("VELLORA_COM_DIR", dir.Root().c_str(), 1);
    const auto withFolder = SystemComPortLister().List();
    ::unsetenv("VELLORA_COM_DIR");
    const auto without = SystemComPortLister().List();

    const ComPortEntry link{97, (dir.Root() / "com97").string()};
    EXPECT_NE(std::find(withFolder.begin(), withFolder.end(), link), withFolder.end());
    EXPECT_EQ(std::find(without.begin(), without.end(), link), without.end());
    EXPECT_TRUE(std::is_sorted(withFolder.begin(), withFolder.end(),
                               [](const auto& a, const auto& b) { return a.number < b.number; }));
}

// A mistyped folder must not fall back to the machine's ports (ttyS0 is
// often the console) without a word.
TEST(SystemLister, AFolderThatCannotBeReadIsToldOnceAndTheMachinesPortsAreListed) {
    TempTree tree;
    tree.File("a-file");
    ::unsetenv("VELLORA_COM_DIR");
    const auto machinesOwn = SystemComPortLister().List();
    const struct {
        const char* what;
        std::string dir;
        const char* reason;
    } cases[] = {
        {"missing folder", (tree.Root() / "no-such-folder").string(), "No such file or directory"},
        {"a file", (tree.Root() / "a-file").string(), "Not a directory"},
    };
    for (const auto& c : cases) {
        ::setenv("VELLORA_COM_DIR", c.dir.c_str(), 1);
        ::testing::internal::CaptureStderr();
        // Two separate listers yet only one expected line, so the warning is remembered beyond a
        // single SystemComPortLister object.
        const auto first = SystemComPortLister().List();
        const auto second = SystemComPortLister().List();
        const std::string told = ::testing::internal::GetCapturedStderr();

        EXPECT_EQ(first, machinesOwn) << c.what;
        EXPECT_EQ(second, machinesOwn) << c.what;
        EXPECT_EQ(told, "VELLORA_COM_DIR names no readable folder: \"" + c.dir + "\" (" + c.reason +
                            "); the machine's own ports are listed.\n")
            << c.what;
    }
    // A folder that reads, even an empty one, is no news.
    ::setenv("VELLORA_COM_DIR", tree.Root().c_str(), 1);
    ::testing::internal::CaptureStderr();
    // A folder that can be read but holds no com links still prints nothing.
    SystemComPortLister().List();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ::unsetenv("VELLORA_COM_DIR");
}

// EWOULDBLOCK and EBUSY share the "in use" wording, and ENOTTY gets its own. Other errors use the
// system's error text. An empty device path yields "no such port" whatever the error. An empty
// group falls back to a hint naming dialout.
TEST(PortOpenFailure, NamesPortDeviceReasonAndForEaccesTheGroup) {
    struct Case {
        int error;
        const char* device;
        const char* group;
        const char* expected;
    } cases[] = {
        {EACCES, "/dev/ttyUSB0", "dialout",
         "COM33 (/dev/ttyUSB0) cannot be opened: Permission denied. "
         "The user must be in the group \"dialout\" that owns the device."},
        {EACCES, "/dev/ttyUSB0", "",
         "COM33 (/dev/ttyUSB0) cannot be opened: Permission denied. "
         "The user must be in the group that owns the device (usually dialout)."},
        {EWOULDBLOCK, "/dev/ttyUSB0", "dialout", "COM33 (/dev/ttyUSB0) cannot be opened: it is in use by another program."},
        {EBUSY, "/dev/ttyUSB0", "", "COM33 (/dev/ttyUSB0) cannot be opened: it is in use by another program."},
        {ENOENT, "/dev/ttyUSB0", "", "COM33 (/dev/ttyUSB0) cannot be opened: No such file or directory."},
        {ENOTTY, "/tmp/com33", "", "COM33 (/tmp/com33) cannot be opened: it is no serial port (not a terminal)."},
        {ENOENT, "", "", "COM33: no such port."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PortOpenFailureText(33, c.device, c.error, c.group), c.expected);
    }
}

TEST(PortOpenFailure, GoesToStandardErrorAsOneLine) {
    ::testing::internal::CaptureStderr();
    // Unlike PortOpenFailureText, this takes no group. The expected output is the same sentence
    // with a trailing newline.
    ReportPortOpenFailure(5, "/nonexistent/ttyUSB4", ENOENT);
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, "COM5 (/nonexistent/ttyUSB4) cannot be opened: No such file or directory.\n");
}

}  // namespace
}  // namespace vellora

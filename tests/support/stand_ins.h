#pragma once

#include <QByteArray>
#include <QString>

namespace vellora::test {

// What may stand under the name of a file the program reads.
enum class StandIn {
    RegularFile,
    LinkToRegularFile,
    Fifo,             // opening it for reading waits for a writer for good
    LinkToDevZero,    // endless
    Folder,
    FileOver64MiB,    // sparse: it takes no room on the disk
};

struct StandInCase {
    const char* what;
    StandIn standIn;
    bool read;  // whether the program reads it
};

inline constexpr StandInCase kStandIns[] = {
    {"regular file", StandIn::RegularFile, true},
    {"link to a regular file", StandIn::LinkToRegularFile, true},
    {"FIFO", StandIn::Fifo, false},
    {"link to /dev/zero", StandIn::LinkToDevZero, false},
    {"folder", StandIn::Folder, false},
    {"file over 64 MiB", StandIn::FileOver64MiB, false},
};

// Puts the stand-in at `path`. Files begin with `contents`; a link's target
// lies beside the path.
void PutStandIn(const QString& path, StandIn standIn, const QByteArray& contents);

// Takes away whatever stands at `path` (a link, not its target).
void RemoveStandIn(const QString& path);

// Ends the test process if it still runs after `seconds`, so that a read that
// blocks fails its test at once instead of holding up the whole run.
class HangGuard {
public:
    explicit HangGuard(unsigned seconds);
    ~HangGuard();
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

}  // namespace vellora::test

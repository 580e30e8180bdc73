#include "platform/regular_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vellora {
namespace {

// --- Reading ---

// Why what stands there is not read; empty for nothing or a file that is.
std::string Refusal(const struct stat& st) {
    if (!S_ISREG(st.st_mode)) return "it is not a regular file";
    if (st.st_size > kMaxReadFileBytes) return "it is larger than 64 MiB";
    return {};
}

FileReading FromError(int error) {
    FileReading reading;
    if (error != ENOENT) reading.refusal = std::strerror(error);
    return reading;
}

FileReading Judged(const struct stat& st) {
    FileReading reading;
    reading.refusal = Refusal(st);
    reading.found = reading.refusal.empty();
    return reading;
}

// At most `limit` bytes from the descriptor to its end; nothing when there
// are more (the file grew past the limit since it was looked at) or reading
// fails. `expected` is the size the file had.
std::optional<QByteArray> ReadAtMost(int fd, qint64 expected, qint64 limit) {
    const qint64 room = limit + 1;
    QByteArray bytes(static_cast<qsizetype>(std::min(expected + 1, room)), Qt::Uninitialized);
    qsizetype total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (total == room) return std::nullopt;
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(room, qint64{total} * 2)));
        }
        const ssize_t r = ::read(fd, bytes.data() + total, static_cast<size_t>(bytes.size() - total));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return std::nullopt;
        if (r == 0) {
            bytes.truncate(total);
            return bytes;
        }
        total += r;
    }
}

// --- Replacing ---

// Whether a write may replace what stands at the path: a regular file (not a
// link to one) with a write bit that this user may write and that is small
// enough. Root's access() says yes to every file, hence the test of the mode
// bits.
bool MayReplace(const QByteArray& path, const struct stat& st) {
    return S_ISREG(st.st_mode) && (st.st_mode & 0222) != 0 && ::access(path.constData(), W_OK) == 0 &&
           st.st_size <= kMaxReplacedFileBytes;
}

enum class Existing { None, Replaceable, Untouchable };

Existing InspectForReplacing(const QByteArray& path, struct stat& st) {
    if (::lstat(path.constData(), &st) != 0) return errno == ENOENT ? Existing::None : Existing::Untouchable;
    return MayReplace(path, st) ? Existing::Replaceable : Existing::Untouchable;
}

std::atomic<SyncCall> syncCall{nullptr};

int Sync(int fd) {
    const SyncCall call = syncCall.load();
    return call != nullptr ? call(fd) : ::fsync(fd);
}

// The folder that holds the path: the part before its last slash, the
// current one for a bare name.
QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    if (slash == 0) return QByteArrayLiteral("/");
    return path.left(slash);
}

// A rename is an entry of the folder, and only the folder's own sync keeps it
// through a power cut. A folder this user may not read (mode -wx) or whose
// file system does not sync folders (EINVAL) keeps it as well as it can; an
// error of the disk fails the write, as the file's own sync does.
bool SyncFolderOf(const QByteArray& path) {
    const int fd = ::open(FolderOf(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    const bool synced = Sync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

bool WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t r = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        done += r;
    }
    return true;
}

}  // namespace

FileReading LookAtFile(const QByteArray& path) {
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) return FromError(errno);
    return Judged(st);
}

FileReading ReadRegularFile(const QByteArray& path) {
    FileReading reading = LookAtFile(path);
    if (!reading.found) return reading;
    // Opened without waiting, in case a FIFO was put there since the look,
    // and judged again by what was opened.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return FromError(errno);
    struct stat opened {};
    reading = ::fstat(fd, &opened) == 0 ? Judged(opened) : FromError(errno);
    if (reading.found) {
        if (std::optional<QByteArray> bytes = ReadAtMost(fd, opened.st_size, kMaxReadFileBytes)) {
            reading.bytes = std::move(*bytes);
        } else {
            reading = FileReading{.found = false, .bytes = {}, .refusal = "it could not be read to its end within 64 MiB"};
        }
    }
    ::close(fd);
    return reading;
}

std::optional<QByteArray> ReadForReplacing(const QByteArray& name) {
    struct stat st {};
    const Existing existing = InspectForReplacing(name, st);
    if (existing == Existing::None) return QByteArray();
    if (existing == Existing::Untouchable) return std::nullopt;
    // Opened without following a link nor waiting, and checked again on the
    // descriptor, so a file swapped meanwhile is not read.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat opened {};
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev && opened.st_ino == st.st_ino &&
        S_ISREG(opened.st_mode) && opened.st_size <= kMaxReplacedFileBytes) {
        bytes = ReadAtMost(fd, opened.st_size, kMaxReplacedFileBytes);
    }
    ::close(fd);
    return bytes;
}

// The new file takes the old one's mode and, where we may, its owner; a file
// made new gets the mode the umask allows. The rename replaces a link put
// there meanwhile rather than write through it.
bool ReplaceRegularFile(const QByteArray& name, const QByteArray& contents) {
    struct stat st {};
    const Existing existing = InspectForReplacing(name, st);
    if (existing == Existing::Untouchable) return false;

    static std::atomic<unsigned> serial{0};
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = name + ".tmp-" + QByteArray::number(::getpid()) + '-' + QByteArray::number(serial++);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;

    bool ok = true;
    if (existing == Existing::Replaceable) {
        // Root rewriting a user's file gives it back to that user; anyone
        // else may only give it the owner it has already.
        if (::fchown(fd, st.st_uid, st.st_gid) != 0 && ::geteuid() == 0) ok = false;
        ok = ::fchmod(fd, st.st_mode & 07777) == 0 && ok;
    }
    ok = ok && WriteAll(fd, contents) && Sync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.constData(), name.constData()) == 0;
    if (!ok) {
        ::unlink(temporary.constData());
        return false;
    }
    return SyncFolderOf(name);
}

SyncCall SetSyncCall(SyncCall call) { return syncCall.exchange(call); }

QByteArray InCurrentFolder(QByteArrayView name) {
    QByteArray path(256, Qt::Uninitialized);
    while (::getcwd(path.data(), static_cast<size_t>(path.size())) == nullptr) {
        if (errno != ERANGE) return name.toByteArray();
        path.resize(path.size() * 2);
    }
    path.truncate(static_cast<qsizetype>(std::strlen(path.constData())));
    if (!path.endsWith('/')) path += '/';
    path += name;
    return path;
}

}  // namespace vellora

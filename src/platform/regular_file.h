#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <string>

namespace vellora {

// The two rules for the program's own small files in the current directory
// ("Settings.ini", "vellora_ver.ini"): when one may be read, and when it may
// be replaced. Whatever else a user or another program puts under such a name
// (a FIFO, a device, a folder, a link to /dev/zero, a huge file) is neither
// opened in a way that can block nor read without bound nor written through.

// Paths here are the system's own bytes (QFile::encodeName of a QString
// path, or InCurrentFolder): a folder whose name is no UTF-8 has no QString
// that names it.

// A file of ours is a few hundred bytes; one far larger is not ours to read.
inline constexpr qint64 kMaxReadFileBytes = 64 * 1024 * 1024;
// Nor ours to rewrite, which copies all of it.
inline constexpr qint64 kMaxReplacedFileBytes = 1024 * 1024;

// What reading found at a path. Reading follows a link: a link to a regular
// file is read like the file itself.
struct FileReading {
    // A regular file of at most kMaxReadFileBytes stands there (and was read).
    bool found = false;
    QByteArray bytes;
    // Why something else that stands there is not read, as if it were
    // missing; empty when there is nothing or a file that is read.
    std::string refusal;
};

// Looks at the path without opening anything: `found` and `refusal` as a
// read would give them.
FileReading LookAtFile(const QByteArray& path);

// The whole file, when the look finds one and what was opened is still such
// a file; opened so that nothing blocks, even if a FIFO was put there since.
FileReading ReadRegularFile(const QByteArray& path);

// The bytes a rewrite of the file starts from: empty when nothing is there;
// nothing when the file may not be replaced (see ReplaceRegularFile) or
// cannot be read.
std::optional<QByteArray> ReadForReplacing(const QByteArray& path);

// Replaces the file as a whole (temporary file beside it, then rename), so
// that readers see the old file or the new one, never half of it, and a power
// cut right after the call leaves the new one: the temporary file is synced
// before the rename, its folder after it. Only nothing or a regular file (not
// a link to one) with a write bit that this user may write and of at most
// kMaxReplacedFileBytes is replaced, keeping its mode and owner; a link,
// anything else in its place, a read-only or an oversized file is left alone,
// also when running as root. Whether the file now holds `contents` and the
// disk reported no error on the way.
bool ReplaceRegularFile(const QByteArray& path, const QByteArray& contents);

// How a replace syncs a descriptor to the disk: fsync(2), unless a test
// installed a call that records it. Returns the call it replaces; nullptr
// puts fsync(2) back.
using SyncCall = int (*)(int fd);
SyncCall SetSyncCall(SyncCall call);

// The file `name` in the current folder as it is now, by the folder's own
// bytes, so that it stays the same file after a later change of folder; the
// name alone when the current folder has no path any more (it was removed).
QByteArray InCurrentFolder(QByteArrayView name);

}  // namespace vellora

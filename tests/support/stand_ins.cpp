#include "support/stand_ins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace vellora::test {

namespace {

void PutFile(const QString& path, const QByteArray& contents, qint64 size = -1) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(contents);
    // Resizing past the written contents extends the file with zeros; for FileOver64MiB the size
    // becomes 67108865 bytes whatever the contents.
    if (size >= 0) {
        ASSERT_TRUE(file.resize(size));
    }
}

}  // namespace

void PutStandIn(const QString& path, StandIn standIn, const QByteArray& contents) {
    const QString beside = path + QStringLiteral(".target");
    switch (standIn) {
    case StandIn::RegularFile:
        PutFile(path, contents);
        break;
    case StandIn::LinkToRegularFile:
        PutFile(beside, contents);
        ASSERT_TRUE(QFile::link(beside, path));
        break;
    case StandIn::Fifo:
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        break;
    case StandIn::LinkToDevZero:
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case StandIn::Folder:
        ASSERT_TRUE(QDir().mkpath(path));
        break;
    case StandIn::FileOver64MiB:
        PutFile(path, contents, 64 * 1024 * 1024 + 1);
        break;
    }
}

void RemoveStandIn(const QString& path) {
    const QFileInfo info(path);
    // A link to a folder is removed as a link; only a real folder is emptied recursively.
    if (info.isDir() && !info.isSymLink()) {
        QDir(path).removeRecursively();
    } else {
        QFile::remove(path);
    }
    // Only LinkToRegularFile leaves a file beside the path; for the other cases this remove finds
    // nothing and returns false.
    QFile::remove(path + QStringLiteral(".target"));
}

// With SIGALRM at its default action the process ends after the given seconds; the destructor's
// alarm(0) cancels it, and a newer guard replaces an older one's timer.
HangGuard::HangGuard(unsigned seconds) { ::alarm(seconds); }
HangGuard::~HangGuard() { ::alarm(0); }

}  // namespace vellora::test

#include "platform/regular_file.h"

#include "mainwindow/version_check.h"
#include "platform/ini_file.h"
#include "support/recording_message_sink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace vellora {
namespace {

// A sync that a replace asked for, as it stood when it was asked for: of the
// folder (which one) or of a file, and whether the target already held the
// new contents.
struct SeenSync {
    bool folder = false;
    ino_t inode = 0;
    bool targetIsNew = false;
};

// Replaces watched through the sync call: each sync is recorded, then done
// (or failed, where a case says so).
class ReplaceSyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        seen.clear();
        failFileWith = 0;
        failFolderWith = 0;
        previous_ = SetSyncCall(&Record);
    }
    void TearDown() override { SetSyncCall(previous_); }

    QByteArray PathOf(const char* name) const { return QFile::encodeName(dir_.filePath(QString::fromLatin1(name))); }

    ino_t FolderInode() const {
        struct stat st {};
        ::stat(QFile::encodeName(dir_.path()).constData(), &st);
        return st.st_ino;
    }

    static void Put(const QByteArray& path, const QByteArray& bytes) {
        QFile file(QFile::decodeName(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static int Record(int fd) {
        struct stat st {};
        ::fstat(fd, &st);
        const bool folder = S_ISDIR(st.st_mode);
        seen.push_back({folder, st.st_ino, ReadRegularFile(target).bytes == newContents});
        if (const int error = folder ? failFolderWith : failFileWith; error != 0) {
            errno = error;
            return -1;
        }
        return ::fsync(fd);
    }

    static inline std::vector<SeenSync> seen;
    static inline QByteArray target;
    static inline QByteArray newContents;
    static inline int failFileWith = 0;
    static inline int failFolderWith = 0;

    QTemporaryDir dir_;
    RecordingMessageSink messages_;

private:
    SyncCall previous_ = nullptr;
};

// A power cut right after a write keeps it only when the new file's data
// reached the disk before the rename made it the file, and the rename itself,
// an entry of the folder, reached it after: both the settings file and the
// version copy, with or without a file there before.
TEST_F(ReplaceSyncTest, TheNewFileIsSyncedBeforeTheRenameAndItsFolderAfter) {
    struct Case {
        const char* what;
        const char* name;
        QByteArray before;  // empty: no file there
        QByteArray after;
        std::function<bool(const QByteArray& path)> write;
    };
    const Case cases[] = {
        {"settings, first write", "Settings.ini", {}, "[Info]\nSearch=1\n",
         [](const QByteArray& path) { return IniFile(path).WriteInteger(u"Info", u"Search", 1); }},
        {"settings, a change", "Settings.ini", "[Info]\nSearch=0\n", "[Info]\nSearch=1\n",
         [](const QByteArray& path) { return IniFile(path).WriteInteger(u"Info", u"Search", 1); }},
        {"version copy, first", "vellora_ver.ini", {}, "[Info]\nVersion=2.5\n",
         [](const QByteArray& path) { return SaveVersionCopy(path, "[Info]\nVersion=2.5\n"); }},
        {"version copy, replaced", "vellora_ver.ini", "[Info]\nVersion=2.4\n", "[Info]\nVersion=2.5\n",
         [](const QByteArray& path) { return SaveVersionCopy(path, "[Info]\nVersion=2.5\n"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        target = PathOf(c.name);
        ::unlink(target.constData());
        if (!c.before.isEmpty()) Put(target, c.before);
        newContents = c.after;
        seen.clear();

        ASSERT_TRUE(c.write(target));

        EXPECT_EQ(ReadRegularFile(target).bytes, c.after);
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_FALSE(seen[0].folder) << "the new file is synced first";
        EXPECT_FALSE(seen[0].targetIsNew) << "before the rename";
        EXPECT_TRUE(seen[1].folder) << "then the folder";
        EXPECT_EQ(seen[1].inode, FolderInode()) << "the folder that holds the file";
        EXPECT_TRUE(seen[1].targetIsNew) << "after the rename";
    }
    EXPECT_TRUE(messages_.Messages().isEmpty());
}

// A file named without a folder (the current one has no path any more) is
// synced in the current folder.
TEST_F(ReplaceSyncTest, ABareNameSyncsTheCurrentFolder) {
    char* const previousFolder = ::getcwd(nullptr, 0);
    ASSERT_NE(previousFolder, nullptr);
    ASSERT_EQ(::chdir(QFile::encodeName(dir_.path()).constData()), 0);
    target = "Settings.ini";
    newContents = "[A]\nk=1\n";

    const bool written = ReplaceRegularFile(target, newContents);

    EXPECT_EQ(::chdir(previousFolder), 0);
    std::free(previousFolder);
    EXPECT_TRUE(written);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[1].folder);
    EXPECT_EQ(seen[1].inode, FolderInode());
}

// The disk's error on either sync fails the write (the caller tells the user
// once); a file system that does not sync folders keeps the write.
TEST_F(ReplaceSyncTest, ASyncTheDiskFailsFailsTheWrite) {
    struct Case {
        const char* what;
        int fileError;
        int folderError;
        bool written;
        QByteArray holds;
    };
    const Case cases[] = {
        {"the file's sync fails", EIO, 0, false, "old"},
        {"the folder's sync fails", 0, EIO, false, "new"},
        {"the folder cannot be synced", 0, EINVAL, true, "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        target = PathOf("Settings.ini");
        Put(target, "old");
        newContents = "new";
        failFileWith = c.fileError;
        failFolderWith = c.folderError;

        EXPECT_EQ(ReplaceRegularFile(target, newContents), c.written);
        EXPECT_EQ(ReadRegularFile(target).bytes, c.holds);
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("Settings.ini")})
            << "no temporary file is left";
    }
}

}  // namespace
}  // namespace vellora

/*
 * Exercises SettingsFile, which reads and writes whole-number values of an INI-style settings file
 * by SettingKey, against real files in a temporary folder. Each test writes a file with the
 * fixture's helpers, points a SettingsFile at it, and checks what Exists, Read, ReadAll and Write
 * report and which bytes end up on disk. The cases cover default values, number parsing, and
 * matching names regardless of letter case or code page. They also cover edits that keep the rest
 * of the file byte for byte, replacing the file as a whole, and paths where something other than a
 * plain writable file stands. Messages shown to the user are caught by a RecordingMessageSink, and
 * notices on stderr are captured.
 */
#include "mainwindow/settings_file.h"

#include "platform/regular_file.h"
#include "support/recording_message_sink.h"
#include "support/stand_ins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace vellora {

// Lets gtest print a StoredSettings in failure output as its five values in declaration order, so
// a failed EXPECT_EQ shows which field differs.
void PrintTo(const StoredSettings& s, std::ostream* out) {
    *out << "{" << s.searchType << ", " << s.showSearchDialog << ", " << s.language << ", "
         << s.reSearch << ", " << s.comNumber << "}";
}

namespace {

// Every file helper works on Settings.ini inside a temporary folder that is made anew for each
// test, so no test sees another's file.
class SettingsFileTest : public ::testing::Test {
protected:
    QString SettingsPath() const { return dir_.filePath("Settings.ini"); }

    void Put(const QByteArray& bytes) const { PutFile(SettingsPath(), bytes); }

    QByteArray Contents() const { return ContentsOf(SettingsPath()); }

    // Truncates any earlier file and writes the bytes unchanged; the ASSERT returns only from this
    // helper, so the calling test goes on and fails later on the content.
    static void PutFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Gives an empty array when the file cannot be opened, so a missing file and an empty one look
    // alike to the checks.
    static QByteArray ContentsOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    // Collects what the code under test shows the user; several tests require it to stay empty or
    // to hold exactly one entry.
    RecordingMessageSink messages_;
};

TEST_F(SettingsFileTest, MissingOrEmptyFileGivesTheDefaults) {
    // With no file, and then with an empty one, every key reads as its default; the last check
    // also ties StoredSettings' default member values to these five numbers.
    const StoredSettings defaults{.searchType = 0, .showSearchDialog = 1, .language = 1,
                                  .reSearch = 0, .comNumber = 0};
    SettingsFile settings(SettingsPath());
    EXPECT_FALSE(settings.Exists());
    EXPECT_EQ(settings.ReadAll(), defaults);

    Put("");
    EXPECT_TRUE(settings.Exists());  // an empty file is not a first launch
    EXPECT_EQ(settings.ReadAll(), defaults);
    EXPECT_EQ(StoredSettings{}, defaults);
}

struct ValueCase {
    const char* what;
    QByteArray file;
    SettingKey key;
    int expected;
};

TEST_F(SettingsFileTest, ReadsDecimalAndHexadecimalAndFallsBackOnAnythingElse) {
    const QByteArray cp1251Search = EncodeWindows1251(u"[Поиск]\r\nТип=1\r\n");
    // Each case's file replaces the one before. Names match regardless of letter case, Cyrillic
    // included, and in Windows-1251 as well as UTF-8, but a key counts only inside its own
    // section. A blank value, text such as COM3, or a number too large for an int, such as
    // 99999999999, gives the key's default: 0 for ComNumber and 1 for Language and
    // ShowSearchDialog.
    const ValueCase cases[] = {
        {"decimal", "[General]\nLanguage=7\n", SettingKey::Language, 7},
        {"hexadecimal", "[COM]\nNumber=0x1F\n", SettingKey::ComNumber, 31},
        {"negative", "[General]\nLanguage=-1\n", SettingKey::Language, -1},
        {"junk", "[COM]\nNumber=COM3\n", SettingKey::ComNumber, 0},
        {"blank value", "[Форма]\nТип=\n", SettingKey::ShowSearchDialog, 1},
        {"blanks around", "[Форма]\n Тип =  0 \n", SettingKey::ShowSearchDialog, 0},
        {"too large", "[General]\nLanguage=99999999999\n", SettingKey::Language, 1},
        {"other case", "[поиск]\nТИП=5\n", SettingKey::SearchType, 5},
        {"Windows-1251 names", cp1251Search, SettingKey::SearchType, 1},
        {"same key, other section", "[ReSearch]\nТип=1\n", SettingKey::SearchType, 0},
        {"own section among others", "[Поиск]\nТип=1\n[ReSearch]\nТип=0\n[Форма]\nТип=0\n",
         SettingKey::ReSearch, 0},
    };
    SettingsFile settings(SettingsPath());
    // One object serves all the cases, so Read must go back to the file each time rather than keep
    // what it read first.
    for (const ValueCase& c : cases) {
        Put(c.file);
        EXPECT_EQ(settings.Read(c.key), c.expected) << c.what;
    }
}

TEST_F(SettingsFileTest, FirstLaunchCreatesTheFileWithTheOneKey) {
    SettingsFile settings(SettingsPath());
    // A write to a missing file creates it with just that one section and key, LF line ends, and
    // the UTF-8 names of this source.
    ASSERT_TRUE(settings.Write(SettingKey::ReSearch, 0));
    EXPECT_EQ(Contents(), QByteArray("[ReSearch]\nТип=0\n"));

    // The user then picks English and the automatic search.
    settings.Write(SettingKey::Language, 0);
    settings.Write(SettingKey::ShowSearchDialog, 1);
    settings.Write(SettingKey::SearchType, 0);
    const StoredSettings chosen{.searchType = 0, .showSearchDialog = 1, .language = 0,
                                .reSearch = 0, .comNumber = 0};
    // A fresh object reads what the three writes left; keys that were never written take their
    // defaults, and none of the writes showed a message.
    EXPECT_EQ(SettingsFile(SettingsPath()).ReadAll(), chosen);
    EXPECT_TRUE(messages_.Messages().isEmpty());
}

TEST_F(SettingsFileTest, WriteIsInTheFileAtOnceAndTouchesNothingElse) {
    // A comment, CRLF line ends, a blank line, an unknown key and a section stored in Windows-1251
    // must all come through the edits unchanged.
    const QByteArray before = "; kept as it is\r\n"
                              "[General]\r\n"
                              "Language=0x2\r\n"
                              "Extra=keep\r\n"
                              "\r\n" +
                              EncodeWindows1251(u"[Поиск]\r\nТип=5\r\n");
    Put(before);
    SettingsFile settings(SettingsPath());
    ASSERT_TRUE(settings.Write(SettingKey::SearchType, 1));
    ASSERT_TRUE(settings.Write(SettingKey::Language, 4));

    // Only the two values change. The new Language is written in decimal although the old value
    // was hexadecimal, and the search type keeps its section's Windows-1251 bytes.
    QByteArray expected = before;
    expected.replace("Language=0x2", "Language=4");
    expected.replace(EncodeWindows1251(u"Тип=5"), EncodeWindows1251(u"Тип=1"));
    EXPECT_EQ(Contents(), expected);

    // A second object sees both values at once, so each Write has reached the disk by the time it
    // returns.
    SettingsFile secondInstance(SettingsPath());
    EXPECT_EQ(secondInstance.Read(SettingKey::SearchType), 1);
    EXPECT_EQ(secondInstance.Read(SettingKey::Language), 4);
}

TEST_F(SettingsFileTest, DefaultObjectUsesTheCurrentDirectory) {
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    // The default constructor takes Settings.ini in the directory that is current while it is
    // constructed; going back to the old directory must not move that path, as the absolute-path
    // comparison below shows.
    SettingsFile settings;
    ASSERT_TRUE(QDir::setCurrent(previous));

    EXPECT_EQ(QFileInfo(settings.Path()).absoluteFilePath(), QFileInfo(SettingsPath()).absoluteFilePath());
    settings.Write(SettingKey::ComNumber, 3);
    // The result goes unchecked, but the write has to land in the temporary folder and not in the
    // directory that is now current.
    EXPECT_EQ(Contents(), QByteArray("[COM]\nNumber=3\n"));
}

TEST_F(SettingsFileTest, UnwritableDirectoryIsReportedOnceAndTheProgramGoesOn) {
    // A parent that is a plain file stops every writer; a read-only directory
    // stops all but root.
    const bool root = geteuid() == 0;
    QString folder = dir_.filePath("not-a-directory");
    if (root) {
        QFile plain(folder);
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    } else {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(chmod(folder.toLocal8Bit().constData(), 0555), 0);
    }
    SettingsFile settings(folder + "/Settings.ini");

    // Three failed writes in a row give a single message naming the settings file, the program
    // goes on, and a read falls back to the default Language of 1.
    EXPECT_FALSE(settings.Write(SettingKey::ShowSearchDialog, 1));
    EXPECT_FALSE(settings.Write(SettingKey::SearchType, 0));
    EXPECT_FALSE(settings.Write(SettingKey::ReSearch, 0));
    EXPECT_FALSE(settings.Exists());
    EXPECT_EQ(settings.Read(SettingKey::Language), 1);
    ASSERT_EQ(messages_.Messages().size(), 1);
    EXPECT_TRUE(messages_.Messages().front().contains("Settings.ini"));

    // Gives the folder its write bit back before the fixture's temporary folder is removed.
    if (!root) chmod(folder.toLocal8Bit().constData(), 0755);
}

// What may stand where "Settings.ini" is expected and must never be written
// through nor replaced: each case makes it, and names the file whose bytes
// must stay as they were.
TEST_F(SettingsFileTest, OnlyARegularWritableFileOfItsOwnIsEverRewritten) {
    const QByteArray settings = "[General]\nLanguage=2\n";
    // big stays a readable settings file but is padded with kMaxReplacedFileBytes semicolons,
    // which puts it past the size the writer may replace.
    const QByteArray big = "[General]\nLanguage=2\n" + QByteArray(kMaxReplacedFileBytes, ';') + "\n";
    struct Case {
        const char* what;
        std::function<QString(const QString& settingsPath, const QString& elsewhere)> make;
        QByteArray bytes;  // of the file returned by make; empty: it must not come to exist
        bool readable;     // the start still reads the language from it
    } cases[] = {
        {"link to another file",
         [&](const QString& at, const QString& elsewhere) {
             PutFile(elsewhere, settings);
             EXPECT_TRUE(QFile::link(elsewhere, at));
             return elsewhere;
         },
         settings, true},
        {"dangling link",
         [](const QString& at, const QString& elsewhere) {
             EXPECT_TRUE(QFile::link(elsewhere, at));
             return elsewhere;
         },
         {}, false},
        {"file without a write bit",
         [&](const QString& at, const QString&) {
             PutFile(at, settings);
             EXPECT_EQ(chmod(at.toLocal8Bit().constData(), 0444), 0);
             return at;
         },
         settings, true},
        {"directory",
         [](const QString& at, const QString&) {
             EXPECT_TRUE(QDir().mkpath(at));
             return at + "/keep";
         },
         {}, false},
        {"file above a mebibyte",
         [&](const QString& at, const QString&) {
             PutFile(at, big);
             return at;
         },
         big, true},
    };
    int round = 0;
    for (const Case& c : cases) {
        // Each case gets a numbered folder of its own, so a link or directory left by one round
        // cannot affect the next.
        const QString folder = dir_.filePath(QString::number(++round));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString at = folder + "/Settings.ini";
        const QString kept = c.make(at, folder + "/elsewhere.ini");
        const QFileInfo before(at);
        // A sink made for this round; the check below requires it to hold exactly one message,
        // although two writes fail.
        RecordingMessageSink messages;

        SettingsFile file(at);
        // A link to a regular file, the read-only file and the oversized file still read Language
        // 2; the dangling link and the directory read as missing and give the default 1.
        EXPECT_EQ(file.Read(SettingKey::Language), c.readable ? 2 : 1) << c.what;
        EXPECT_FALSE(file.Write(SettingKey::ReSearch, 0)) << c.what;
        EXPECT_FALSE(file.Write(SettingKey::Language, 4)) << c.what;

        // The message names the path as given, not a link's target.
        EXPECT_EQ(messages.Messages(), QStringList{"Unable to write to " + at}) << c.what;
        // An empty expected content means the target must not exist, so nothing may be created
        // through the dangling link or inside the directory.
        if (c.bytes.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(kept)) << c.what;
        } else {
            EXPECT_EQ(ContentsOf(kept), c.bytes) << c.what;
        }
        // The entry at the settings path keeps its kind and permissions, so no link was turned
        // into a file and no write bit was added.
        const QFileInfo after(at);
        EXPECT_EQ(after.isSymLink(), before.isSymLink()) << c.what;
        EXPECT_EQ(after.isDir(), before.isDir()) << c.what;
        EXPECT_EQ(after.permissions(), before.permissions()) << c.what;
        // A failed attempt must leave no file with .tmp in its name in the folder, hidden ones
        // included.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(".tmp"),
                  QStringList{})
            << c.what << ": no temporary file left behind";
    }
}

// What stands in place of the file is never opened so that the read could
// block, nor read without bound: all but a file reads as a missing one.
TEST_F(SettingsFileTest, OnlyARegularFileOrALinkToOneOfAtMost64MiBIsRead) {
    int round = 0;
    for (const test::StandInCase& c : test::kStandIns) {
        SCOPED_TRACE(c.what);
        const QString folder = dir_.filePath(QString::number(++round));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString at = folder + "/Settings.ini";
        test::PutStandIn(at, c.standIn, "[General]\nLanguage=2\n");
        SettingsFile file(at);

        ::testing::internal::CaptureStderr();
        {
            test::HangGuard guard(10);
            EXPECT_EQ(file.Exists(), c.read);
            EXPECT_EQ(file.ReadAll().language, c.read ? 2 : 1);
            EXPECT_EQ(file.Read(SettingKey::Language), c.read ? 2 : 1);
        }
        const QString told = QString::fromStdString(::testing::internal::GetCapturedStderr());

        if (c.read) {
            EXPECT_EQ(told, QString());
        } else {
            EXPECT_EQ(told.count('\n'), 1) << told.toStdString();
            EXPECT_TRUE(told.startsWith(at + " is read as a missing file: ")) << told.toStdString();
        }
    }
}

TEST_F(SettingsFileTest, ARewrittenFileKeepsItsModeAndOwner) {
    Put("[General]\nLanguage=2\n");
    // Sets a mode that gives the group no access, so the checks below show whether the replacement
    // file copied it.
    ASSERT_EQ(chmod(SettingsPath().toLocal8Bit().constData(), 0604), 0);
    struct stat before {};
    ASSERT_EQ(stat(SettingsPath().toLocal8Bit().constData(), &before), 0);

    ASSERT_TRUE(SettingsFile(SettingsPath()).Write(SettingKey::Language, 0));

    struct stat after {};
    ASSERT_EQ(stat(SettingsPath().toLocal8Bit().constData(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "replaced as a whole, not written in place";
    // Only the permission bits are compared, because st_mode also holds the file-type bits.
    EXPECT_EQ(after.st_mode & 07777, 0604u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(Contents(), QByteArray("[General]\nLanguage=0\n"));
}

}  // namespace
}  // namespace vellora

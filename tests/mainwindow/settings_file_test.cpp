#include "mainwindow/settings_file.h"

#include "support/recording_message_sink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace vellora {

void PrintTo(const StoredSettings& s, std::ostream* out) {
    *out << "{" << s.searchType << ", " << s.showSearchDialog << ", " << s.language << ", "
         << s.reSearch << ", " << s.comNumber << "}";
}

namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    QString SettingsPath() const { return dir_.filePath("Settings.ini"); }

    void Put(const QByteArray& bytes) const {
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray Contents() const {
        QFile file(SettingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    RecordingMessageSink messages_;
};

TEST_F(SettingsFileTest, MissingOrEmptyFileGivesTheDefaults) {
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
    for (const ValueCase& c : cases) {
        Put(c.file);
        EXPECT_EQ(settings.Read(c.key), c.expected) << c.what;
    }
}

TEST_F(SettingsFileTest, FirstLaunchCreatesTheFileWithTheOneKey) {
    SettingsFile settings(SettingsPath());
    ASSERT_TRUE(settings.Write(SettingKey::ReSearch, 0));
    EXPECT_EQ(Contents(), QByteArray("[ReSearch]\nТип=0\n"));

    // The user then picks English and the automatic search.
    settings.Write(SettingKey::Language, 0);
    settings.Write(SettingKey::ShowSearchDialog, 1);
    settings.Write(SettingKey::SearchType, 0);
    const StoredSettings chosen{.searchType = 0, .showSearchDialog = 1, .language = 0,
                                .reSearch = 0, .comNumber = 0};
    EXPECT_EQ(SettingsFile(SettingsPath()).ReadAll(), chosen);
    EXPECT_TRUE(messages_.Messages().isEmpty());
}

TEST_F(SettingsFileTest, WriteIsInTheFileAtOnceAndTouchesNothingElse) {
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

    QByteArray expected = before;
    expected.replace("Language=0x2", "Language=4");
    expected.replace(EncodeWindows1251(u"Тип=5"), EncodeWindows1251(u"Тип=1"));
    EXPECT_EQ(Contents(), expected);

    SettingsFile secondInstance(SettingsPath());
    EXPECT_EQ(secondInstance.Read(SettingKey::SearchType), 1);
    EXPECT_EQ(secondInstance.Read(SettingKey::Language), 4);
}

TEST_F(SettingsFileTest, DefaultObjectUsesTheCurrentDirectory) {
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    SettingsFile settings;
    ASSERT_TRUE(QDir::setCurrent(previous));

    EXPECT_EQ(QFileInfo(settings.Path()).absoluteFilePath(), QFileInfo(SettingsPath()).absoluteFilePath());
    settings.Write(SettingKey::ComNumber, 3);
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

    EXPECT_FALSE(settings.Write(SettingKey::ShowSearchDialog, 1));
    EXPECT_FALSE(settings.Write(SettingKey::SearchType, 0));
    EXPECT_FALSE(settings.Write(SettingKey::ReSearch, 0));
    EXPECT_FALSE(settings.Exists());
    EXPECT_EQ(settings.Read(SettingKey::Language), 1);
    ASSERT_EQ(messages_.Messages().size(), 1);
    EXPECT_TRUE(messages_.Messages().front().contains("Settings.ini"));

    if (!root) chmod(folder.toLocal8Bit().constData(), 0755);
}

}  // namespace
}  // namespace vellora

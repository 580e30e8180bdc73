/*
 * Checks the settings-file helpers from the plain functions up to the file object: integer and
 * float parsing, Windows-1251 conversion, finding a value by section and key, and the text edit
 * that sets one value. IniFile is then run against real files in a temporary folder. Most tests
 * are tables of cases, and each failure names its input or description. The fixture sends user
 * messages to a recorder, so a test can count how many failures reached the user.
 */
#include "platform/ini_file.h"

#include "support/recording_message_sink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace vellora {
namespace {

// One parse case: the input text and the expected result, where nullopt means the text is refused.
struct IntegerCase {
    const char* text;
    std::optional<int> value;
};

// Out-of-range decimal is refused, not wrapped, but a hex value of up to 32 bits takes its bit
// pattern: 0xFFFFFFFF gives -1, while 2147483648 and 0x100000000 are refused.
TEST(ParseIniInteger, AcceptsDecimalAndHexadecimalOnly) {
    const IntegerCase cases[] = {
        {"0", 0},
        {"42", 42},
        {"007", 7},
        {"-7", -7},
        {"+5", 5},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"0x1F", 31},
        {"0X1f", 31},
        {"0x0000001F", 31},
        {"0x7FFFFFFF", 2147483647},
        {"0xFFFFFFFF", -1},
        {"-0x10", -16},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1 2", std::nullopt},
        {"1.5", std::nullopt},
        {"0x", std::nullopt},
        {"0x1G", std::nullopt},
        {"$1F", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"0x100000000", std::nullopt},
        {"١٢", std::nullopt},  // digits of another script are not decimal digits here
    };
    for (const IntegerCase& c : cases) {
        // The input is streamed into the failure message so a failing row names itself.
        EXPECT_EQ(ParseIniInteger(QString::fromUtf8(c.text)), c.value) << c.text;
    }
}

struct FloatCase {
    const char* text;
    std::optional<double> value;
};

// A single comma counts as the decimal point just like a period. Repeated or mixed separators,
// infinity, NaN and an overflowing exponent such as 1e999 are all refused.
TEST(ParseIniFloat, AcceptsPointOrCommaAsSeparator) {
    const FloatCase cases[] = {
        {"2.4", 2.4},   {"2,4", 2.4},       {"2", 2.0},          {"-1.5", -1.5},
        {".5", 0.5},    {"3.", 3.0},        {"2.5E0", 2.5},      {"25e-1", 2.5},
        {"", std::nullopt},     {".", std::nullopt},     {"2.4.1", std::nullopt},
        {"2,4,1", std::nullopt}, {"1,000.5", std::nullopt}, {"2.4x", std::nullopt},
        {"1e", std::nullopt},   {"inf", std::nullopt},   {"nan", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const FloatCase& c : cases) {
        EXPECT_EQ(ParseIniFloat(QString::fromUtf8(c.text)), c.value) << c.text;
    }
}

// Encoding and then decoding must give back the same text. A character the code page lacks, such
// as the CJK one, becomes a single question mark.
TEST(Windows1251, CyrillicRoundTrip) {
    const QString words = QStringLiteral("Поиск Форма Тип ЁёЪъЯя №");
    const QByteArray bytes = EncodeWindows1251(words);
    EXPECT_EQ(bytes, QByteArray("\xCF\xEE\xE8\xF1\xEA \xD4\xEE\xF0\xEC\xE0 \xD2\xE8\xEF "
                                "\xA8\xB8\xDA\xFA\xDF\xFF \xB9"));
    EXPECT_EQ(DecodeWindows1251(bytes), words);
    EXPECT_EQ(EncodeWindows1251(u"日"), QByteArray("?"));
}

struct LookupCase {
    const char* what;
    const char* section;
    const char* key;
    std::optional<QString> value;
};

// Names match whatever their case, and blanks inside a header's brackets are ignored. Only the
// first matching section is searched, so Other in the second [general] stays unseen. Within it the
// first matching key wins. Lines before any section, and comment lines, never match.
TEST(FindIniValue, MatchesNamesAsTheClassLibraryDoes) {
    const QByteArray file =
        "stray=before any section\r\n"
        "[General]\r\n"
        "Language = 3 \r\n"
        "Quoted=\"  padded  \"\r\n"
        "Single='x'\r\n"
        "Half=\"open\r\n"
        "Empty=\r\n"
        "Twice=first\r\n"
        "Twice=second\r\n"
        "; Comment=not a key of its own\r\n"
        "[general]\r\n"
        "Language=9\r\n"
        "Other=only in the second\r\n"
        "[Поиск]\r\n"
        "Тип=1\r\n"
        "[  COM  ]\r\n"
        "Number=7";
    // An empty value comes back as an empty QString, which differs from nullopt for a missing key.
    // Blanks around a plain value are trimmed. A matching pair of quotes is stripped and the
    // blanks inside it are kept, while a lone opening quote stays in the value.
    const LookupCase cases[] = {
        {"exact names", "General", "Language", QStringLiteral("3")},
        {"other case", "GENERAL", "language", QStringLiteral("3")},
        {"quotes removed", "General", "Quoted", QStringLiteral("  padded  ")},
        {"single quotes", "General", "Single", QStringLiteral("x")},
        {"unmatched quote kept", "General", "Half", QStringLiteral("\"open")},
        {"empty value", "General", "Empty", QString()},
        {"first key wins", "General", "Twice", QStringLiteral("first")},
        {"first section wins", "General", "Other", std::nullopt},
        {"comment is no key", "General", "Comment", std::nullopt},
        {"outside any section", "", "stray", std::nullopt},
        {"Cyrillic in UTF-8", "ПОИСК", "тип", QStringLiteral("1")},
        {"blanks in header", "COM", "Number", QStringLiteral("7")},
        {"missing key", "COM", "Language", std::nullopt},
        {"missing section", "Форма", "Тип", std::nullopt},
    };
    for (const LookupCase& c : cases) {
        EXPECT_EQ(FindIniValue(file, QString::fromUtf8(c.section), QString::fromUtf8(c.key)), c.value)
            << c.what;
    }
}

// A file can mix encodings: after a UTF-8 byte order mark, lines in Windows-1251 are still
// decoded, and their Cyrillic names match in any case.
TEST(FindIniValue, ReadsWindows1251NamesAndValues) {
    const QByteArray file = "\xEF\xBB\xBF[General]\nLanguage=1\n" + EncodeWindows1251(u"[Форма]\nТип=0\nИмя=Порт\n");
    EXPECT_EQ(FindIniValue(file, u"General", u"Language"), QStringLiteral("1"));
    EXPECT_EQ(FindIniValue(file, u"форма", u"ТИП"), QStringLiteral("0"));
    EXPECT_EQ(FindIniValue(file, u"Форма", u"Имя"), QStringLiteral("Порт"));
}

struct EditCase {
    const char* what;
    QByteArray before;
    const char* section;
    const char* key;
    const char* value;
    QByteArray after;
};

// Edits are textual, so every untouched byte stays as it was, including comments, blanks around
// the =, and CRLF breaks. A new key goes after the section's last non-blank line. A new section is
// appended using the file's own break style, and a last line cut short gets its break completed
// first. Existing Windows-1251 names are kept, while new names are written in UTF-8.
TEST(WithIniValue, ChangesOnlyItsOwnLine) {
    const EditCase cases[] = {
        {"value replaced, all else kept byte for byte",
         "; settings\r\n[General]\r\n  Language =  1\r\nX=y\r\n\r\n[COM]\r\nNumber=3\r\n", "general",
         "LANGUAGE", "0",
         "; settings\r\n[General]\r\n  Language =  0\r\nX=y\r\n\r\n[COM]\r\nNumber=3\r\n"},
        {"quoted value replaced with its quotes", "[A]\nk=\"old\"\n", "A", "k", "new", "[A]\nk=new\n"},
        {"key added after the section's last line", "[A]\na=1\n\n[B]\nb=2\n", "A", "c", "3",
         "[A]\na=1\nc=3\n\n[B]\nb=2\n"},
        {"key added to an empty section", "[A]\n[B]\n", "A", "c", "3", "[A]\nc=3\n[B]\n"},
        {"key added after a last line without a break", "[A]\na=1", "A", "c", "3", "[A]\na=1\nc=3\n"},
        {"section appended in the file's line break", "[A]\r\na=1\r\n", "B", "b", "2",
         "[A]\r\na=1\r\n[B]\r\nb=2\r\n"},
        {"section appended after a last line without a break", "[A]\na=1", "B", "b", "2",
         "[A]\na=1\n[B]\nb=2\n"},
        // A CRLF file cut after its last "\r": that line's break is completed,
        // not left to run on into the added line as part of its value.
        {"key added after a last line cut after its CR", "[A]\r\na=1\r", "A", "c", "3",
         "[A]\r\na=1\r\nc=3\r\n"},
        {"section appended after a last line cut after its CR", "[A]\r\na=1\r", "B", "b", "2",
         "[A]\r\na=1\r\n[B]\r\nb=2\r\n"},
        {"new file", "", "ReSearch", "Тип", "0", "[ReSearch]\nТип=0\n"},
        {"byte order mark kept", "\xEF\xBB\xBF[A]\na=1\n", "A", "a", "2", "\xEF\xBB\xBF[A]\na=2\n"},
        {"first of two equal keys", "[A]\nk=1\nk=2\n", "A", "k", "3", "[A]\nk=3\nk=2\n"},
        {"Windows-1251 name kept as it was", "[" + EncodeWindows1251(u"Поиск") + "]\n" +
                                                 EncodeWindows1251(u"Тип") + "=0\n",
         "Поиск", "Тип", "1",
         "[" + EncodeWindows1251(u"Поиск") + "]\n" + EncodeWindows1251(u"Тип") + "=1\n"},
        {"new Cyrillic names in UTF-8 next to Windows-1251 ones",
         "[" + EncodeWindows1251(u"Поиск") + "]\n" + EncodeWindows1251(u"Тип") + "=0\n", "Форма", "Тип",
         "1",
         "[" + EncodeWindows1251(u"Поиск") + "]\n" + EncodeWindows1251(u"Тип") + "=0\n" +
             QByteArray("[Форма]\nТип=1\n")},
    };
    for (const EditCase& c : cases) {
        EXPECT_EQ(WithIniValue(c.before, QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                               QString::fromUtf8(c.value)),
                  c.after)
            << c.what;
    }
}

// Each test gets a fresh temporary folder, and a recorder that lives for the whole test collects
// what IniFile reports to the user.
class IniFileTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    // ASSERT_TRUE in a void helper only returns from this function, so the calling test carries on
    // after a failed open.
    static void Put(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray Contents(const QString& path) {
        QFile file(path);
        // A missing or unreadable file gives empty bytes, the same as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    RecordingMessageSink messages_;
};

// A missing file is no error: reads return their defaults and report nothing. The first write
// creates the file, and names then read back in any case.
TEST_F(IniFileTest, MissingFileReadsDefaultsAndFirstWriteCreatesIt) {
    IniFile ini(PathOf("new.ini"));
    EXPECT_FALSE(ini.Exists());
    EXPECT_EQ(ini.ReadInteger(u"A", u"k", 5), 5);
    EXPECT_EQ(ini.ReadString(u"A", u"k", "none"), "none");
    EXPECT_DOUBLE_EQ(ini.ReadFloat(u"Info", u"Version", 2.0), 2.0);

    EXPECT_TRUE(ini.WriteInteger(u"A", u"k", -12));
    EXPECT_TRUE(ini.Exists());
    EXPECT_EQ(ini.ReadInteger(u"A", u"k", 5), -12);
    EXPECT_TRUE(ini.WriteString(u"A", u"name", u"COM7"));
    EXPECT_EQ(ini.ReadString(u"a", u"NAME", "none"), "COM7");
    EXPECT_EQ(Contents(ini.Path()), "[A]\nk=-12\nname=COM7\n");
    EXPECT_TRUE(messages_.Messages().isEmpty());
}

// Each read rereads the file, so a change made by another writer is seen. A value that does not
// parse as a float falls back to the default.
TEST_F(IniFileTest, ReadsWhatAnotherWriterPutThereMeanwhile) {
    IniFile ini(PathOf("shared.ini"));
    Put(ini.Path(), "[Info]\nVersion=2,5\n");
    EXPECT_DOUBLE_EQ(ini.ReadFloat(u"Info", u"Version", 2.0), 2.5);
    Put(ini.Path(), "[Info]\nVersion=2.4\n");
    EXPECT_DOUBLE_EQ(ini.ReadFloat(u"Info", u"Version", 2.0), 2.4);
    Put(ini.Path(), "[Info]\nVersion=new\n");
    EXPECT_DOUBLE_EQ(ini.ReadFloat(u"Info", u"Version", 2.0), 2.0);
}

// The write changes the contents, yet the mode bits set beforehand must survive it.
TEST_F(IniFileTest, WriteKeepsTheFilesPermissions) {
    IniFile ini(PathOf("kept.ini"));
    Put(ini.Path(), "[A]\nk=1\n");
    ASSERT_EQ(chmod(ini.Path().toLocal8Bit().constData(), 0640), 0);
    ASSERT_TRUE(ini.WriteInteger(u"A", u"k", 2));
    struct stat info {};
    ASSERT_EQ(stat(ini.Path().toLocal8Bit().constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// A section name holding ']', a key holding '=', an empty key and a value with a line break are
// all refused before the file is touched. Unlike a failed write, a refusal is not reported to the
// user.
TEST_F(IniFileTest, ForbiddenNamesAndValuesWriteNothing) {
    IniFile ini(PathOf("names.ini"));
    EXPECT_FALSE(ini.WriteString(u"A]", u"k", u"1"));
    EXPECT_FALSE(ini.WriteString(u"A", u"k=j", u"1"));
    EXPECT_FALSE(ini.WriteString(u"A", u"", u"1"));
    EXPECT_FALSE(ini.WriteString(u"A", u"k", u"1\n[B]"));
    EXPECT_FALSE(ini.Exists());
    EXPECT_TRUE(messages_.Messages().isEmpty());
}

// Only the first of consecutive failures is reported. A success in between re-arms the report, so
// the failure after the folder is removed adds a second message.
TEST_F(IniFileTest, FailedWritesAreReportedOnceUntilAWriteSucceeds) {
    // A missing directory fails for every user, root included.
    const QString folder = PathOf("later");
    IniFile ini(folder + "/Settings.ini");
    EXPECT_FALSE(ini.WriteInteger(u"A", u"k", 1));
    EXPECT_FALSE(ini.WriteInteger(u"A", u"k", 2));
    EXPECT_EQ(messages_.Messages(), QStringList{"Unable to write to " + ini.Path()});

    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(ini.WriteInteger(u"A", u"k", 3));
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_FALSE(ini.WriteInteger(u"A", u"k", 4));
    EXPECT_EQ(messages_.Messages().size(), 2);
}

// Mode 0200 makes the read fail, and the write must then give up rather than replace the file with
// one built from nothing; that failure is reported once. Root can read the file anyway, hence the
// skip.
TEST_F(IniFileTest, UnreadableFileIsNotOverwritten) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    IniFile ini(PathOf("locked.ini"));
    Put(ini.Path(), "[A]\nk=1\nother=keep me\n");
    ASSERT_EQ(chmod(ini.Path().toLocal8Bit().constData(), 0200), 0);
    EXPECT_FALSE(ini.WriteInteger(u"A", u"k", 2));
    ASSERT_EQ(chmod(ini.Path().toLocal8Bit().constData(), 0600), 0);
    EXPECT_EQ(Contents(ini.Path()), "[A]\nk=1\nother=keep me\n");
    EXPECT_EQ(messages_.Messages().size(), 1);
}

}  // namespace
}  // namespace vellora

/*
 * Reads and edits INI files kept as raw bytes. The bytes are split once into Line records that
 * hold offsets, a kind and the span of a name; names are decoded (UTF-8, else Windows-1251) only
 * when Locate compares them. Find and the Read methods return the first matching key's trimmed,
 * unquoted value. WithValue returns a changed copy of the bytes in which every untouched byte
 * stays as it was. IniFile reads the file from disk again on each call, reads it before each
 * write, and reports an unreadable file or a failed write once, until a success rearms the report.
 */
#include "platform/ini_file.h"

#include "platform/message_sink.h"
#include "platform/regular_file.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

namespace vellora {
namespace {

// Windows-1251, bytes 0x80..0xFF; 0x98 is unassigned.
constexpr std::array<char16_t, 128> kWindows1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0: А..
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0: а..
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// SplitLines skips these bytes only at the very start, so they belong to no line; WithValue copies
// them through unchanged.
constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF");

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// ASCII digits only: a number in another script is no number in an INI file.
int DecimalDigit(QChar c) {
    // For example, '7' gives 7, while 'x' or a full-width digit gives -1.
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1;
}

int HexDigit(QChar c) {
    if (const int digit = DecimalDigit(c); digit >= 0) return digit;
    // Lowering the case lets 'A'..'F' count as well: 'C' gives 12.
    const char16_t lower = c.toLower().unicode();
    return lower >= u'a' && lower <= u'f' ? lower - u'a' + 10 : -1;
}

// Only spaces and tabs are removed; SplitLines has already cut a trailing CR off a line before
// this runs.
QByteArrayView TrimBlanks(QByteArrayView bytes) {
    while (!bytes.isEmpty() && IsBlank(bytes.front())) bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && IsBlank(bytes.back())) bytes.chop(1);
    return bytes;
}

// UTF-8 where the bytes are valid UTF-8, else Windows-1251: the Cyrillic
// words of the program are never valid UTF-8 in their 1251 form.
QString DecodeText(QByteArrayView bytes) {
    // A stateless decoder makes each call independent of the last. Any invalid sequence sets
    // hasError, and the whole span is then read as 1251, so one value is never decoded half in
    // each encoding.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    return utf8.hasError() ? DecodeWindows1251(bytes) : text;
}

// Section and key names match without regard to case, so "[MAIN]" is found when "Main" is asked
// for.
bool SameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// One line of the file, as byte offsets into it.
struct Line {
    qsizetype begin = 0;
    qsizetype contentEnd = 0;  // before the line break
    qsizetype end = 0;         // after the line break
    enum Kind { Other, Blank, Section, Key } kind = Other;
    qsizetype nameBegin = 0;   // of a section or a key, decoded only when
    qsizetype nameSize = 0;    // looked at: most lines of a file never are
    qsizetype valueBegin = 0;  // of a key line
};

// Offsets are taken from the start of contents, so name must be a view into contents itself and
// not into a copy.
void SetName(Line& line, QByteArrayView contents, QByteArrayView name) {
    line.nameBegin = name.data() - contents.data();
    line.nameSize = name.size();
}

std::vector<Line> SplitLines(QByteArrayView contents) {
    std::vector<Line> lines;
    // The number of '\n' characters plus one is the most lines there can be, so the vector never
    // reallocates.
    lines.reserve(static_cast<std::size_t>(contents.count('\n')) + 1);
    qsizetype pos = contents.startsWith(kUtf8Bom) ? kUtf8Bom.size() : 0;
    while (pos < contents.size()) {
        Line line;
        line.begin = pos;
        qsizetype newline = contents.indexOf('\n', pos);
        line.end = newline < 0 ? contents.size() : newline + 1;
        line.contentEnd = newline < 0 ? contents.size() : newline;
        // A CR is dropped only where it comes just before the break or at the very end of the
        // file; a CR inside a line stays part of its content.
        if (line.contentEnd > line.begin && contents[line.contentEnd - 1] == '\r') --line.contentEnd;

        QByteArrayView content = contents.sliced(line.begin, line.contentEnd - line.begin);
        QByteArrayView trimmed = TrimBlanks(content);
        if (trimmed.isEmpty()) {
            line.kind = Line::Blank;
        } else if (trimmed.front() == '[') {
            line.kind = Line::Section;
            QByteArrayView name = trimmed.sliced(1);
            if (qsizetype close = name.indexOf(']'); close >= 0) name = name.first(close);
            SetName(line, contents, TrimBlanks(name));
        } else if (qsizetype equals = content.indexOf('='); equals >= 0) {
            line.kind = Line::Key;
            SetName(line, contents, TrimBlanks(content.first(equals)));
            // Leading blanks of the value are skipped here. Trailing blanks are trimmed only by
            // Find, so WithValue replaces them along with the value.
            line.valueBegin = line.begin + equals + 1;
            while (line.valueBegin < line.contentEnd && IsBlank(contents[line.valueBegin])) {
                ++line.valueBegin;
            }
        }
        lines.push_back(line);
        pos = line.end;
    }
    return lines;
}

// Where a key is, or would go, as indexes into the file's lines.
struct Location {
    std::optional<std::size_t> section;  // the first section of that name
    std::size_t sectionEnd = 0;          // the line after its last line
    std::optional<std::size_t> key;      // the first key of that name in it
};

bool HasName(QByteArrayView contents, const Line& line, QStringView name) {
    return SameName(DecodeText(contents.sliced(line.nameBegin, line.nameSize)), name);
}

Location Locate(QByteArrayView contents, const std::vector<Line>& lines, QStringView section, QStringView key) {
    Location at;
    // The search stops at the first section of that name, so keys under a later section with the
    // same name are never found or changed.
    for (std::size_t i = 0; i < lines.size() && !at.section; ++i) {
        if (lines[i].kind == Line::Section && HasName(contents, lines[i], section)) at.section = i;
    }
    if (!at.section) return at;
    // A section ends at the next section line or at the end of the file. Keys above the first
    // section can never be matched, because a section must match first.
    for (at.sectionEnd = *at.section + 1;
         at.sectionEnd < lines.size() && lines[at.sectionEnd].kind != Line::Section; ++at.sectionEnd) {
        const Line& line = lines[at.sectionEnd];
        // Only the first key of that name counts; later duplicates in the section are ignored by
        // both Find and WithValue.
        if (!at.key && line.kind == Line::Key && HasName(contents, line, key)) at.key = at.sectionEnd;
    }
    return at;
}

// The file's own line break, so that added lines look like their neighbours.
QByteArray LineBreakOf(QByteArrayView contents) {
    qsizetype newline = contents.indexOf('\n');
    // Only the first line break decides. A file with no '\n' at all, empty or not, gets "\n".
    if (newline > 0 && contents[newline - 1] == '\r') return "\r\n";
    return "\n";
}

// Ends the last line of the bytes when it is not ended yet, so that what is
// appended starts a line of its own: a lone "\r" there (a CRLF file cut
// short) is completed to "\r\n", anything else gets the file's line break.
void EndLastLine(QByteArray& bytes, const QByteArray& lineBreak) {
    // Empty bytes stay empty, so a new section written into an empty file starts at its first
    // byte.
    if (bytes.isEmpty() || bytes.endsWith('\n')) return;
    bytes += bytes.endsWith('\r') ? QByteArray("\n") : lineBreak;
}

// Any whitespace at either end is refused, along with ']' in a section name or '=' in a key.
// SplitLines trims blanks from names, so such a name would never match what it was written as.
bool IsValidName(QStringView name, QChar forbidden) {
    return !name.isEmpty() && !name.contains(u'\n') && !name.contains(u'\r') &&
           !name.contains(forbidden) && name.trimmed().size() == name.size();
}

}  // namespace

QString DecodeWindows1251(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        // Byte 0x98 decodes to U+FFFD.
        text.append(byte < 0x80 ? QChar(byte) : QChar(kWindows1251High[byte - 0x80]));
    }
    return text;
}

QByteArray EncodeWindows1251(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            bytes.append(static_cast<char>(c.unicode()));
            continue;
        }
        // A character with no 1251 byte becomes '?'. Excluding U+FFFD means a decoded 0x98 is
        // written back as '?' and not as 0x98.
        char mapped = '?';
        for (std::size_t i = 0; i < kWindows1251High.size(); ++i) {
            if (kWindows1251High[i] == c.unicode() && c.unicode() != 0xFFFD) {
                mapped = static_cast<char>(0x80 + i);
                break;
            }
        }
        bytes.append(mapped);
    }
    return bytes;
}

std::optional<int> ParseIniInteger(QStringView text) {
    bool negative = false;
    // Only one sign is taken: "--5" fails on the second '-'.
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    if (text.isEmpty()) return std::nullopt;

    // "0x" needs at least one digit after it; on its own it fails as a decimal, because 'x' is no
    // digit.
    const bool hex = text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X');
    if (hex) {
        std::uint64_t value = 0;
        for (QChar c : text.sliced(2)) {
            const int digit = HexDigit(c);
            if (digit < 0) return std::nullopt;
            value = value * 16 + static_cast<std::uint64_t>(digit);
            // The bound is checked after every digit, so value stays far below 64 bits. Leading
            // zeros are allowed, as in "0x00000001".
            if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
        }
        // 32 bits, so that 0xFFFFFFFF reads as -1 as it always has.
        const auto bits = static_cast<std::uint32_t>(value);
        // "0xFFFFFFFF" gives bits 4294967295, which converts to -1. "-0x1" gives 0u - 1, which is
        // also -1.
        return static_cast<int>(negative ? 0u - bits : bits);
    }

    std::int64_t value = 0;
    for (QChar c : text) {
        const int digit = DecimalDigit(c);
        if (digit < 0) return std::nullopt;
        value = value * 10 + digit;
        // The bound lets in INT_MAX + 1 so that "-2147483648" can be read; "2147483648" passes
        // here but is refused below, after the sign is applied.
        if (value > std::int64_t{std::numeric_limits<int>::max()} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<double> ParseIniFloat(QStringView text) {
    qsizetype i = 0;
    auto skipDigits = [&] {
        const qsizetype from = i;
        while (i < text.size() && DecimalDigit(text[i]) >= 0) ++i;
        return i - from;
    };
    // The shape is checked before converting: an optional sign, digits with an optional '.' or ','
    // part, at least one digit in all, and an optional exponent that has digits. Blanks, "inf",
    // "nan" and hex are refused. ".5" and "5." pass, "e5" does not.
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    qsizetype digits = skipDigits();
    if (i < text.size() && (text[i] == u'.' || text[i] == u',')) {
        ++i;
        digits += skipDigits();
    }
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
        if (skipDigits() == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;

    bool ok = false;
    const double value = text.toString().replace(u',', u'.').toDouble(&ok);  // C locale
    // A value too large, such as "1e400", is refused and does not come back as infinity.
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

struct IniContents::Lines {
    std::vector<Line> lines;
};

// Every Line offset indexes into bytes_. No method here changes bytes_ (WithValue works on a
// copy), so the offsets stay valid for the object's whole life.
IniContents::IniContents(QByteArray bytes)
    : bytes_(std::move(bytes)), lines_(std::make_unique<Lines>(Lines{SplitLines(bytes_)})) {}
IniContents::~IniContents() = default;
IniContents::IniContents(IniContents&&) noexcept = default;
IniContents& IniContents::operator=(IniContents&&) noexcept = default;

std::optional<QString> IniContents::Find(QStringView section, QStringView key) const {
    const std::vector<Line>& lines = lines_->lines;
    const Location at = Locate(bytes_, lines, section, key);
    if (!at.key) return std::nullopt;

    const Line& line = lines[*at.key];
    QByteArrayView value =
        TrimBlanks(QByteArrayView(bytes_).sliced(line.valueBegin, line.contentEnd - line.valueBegin));
    // Quotes are removed only when both ends hold the same one: "\"a b\"" gives a b, while "'a\""
    // is kept as it is. Nothing inside the quotes is unescaped.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.sliced(1, value.size() - 2);
    }
    return DecodeText(value);
}

// Only a missing key gives the fallback; a key present with an empty value gives an empty string.
QString IniContents::ReadString(QStringView section, QStringView key, const QString& fallback) const {
    return Find(section, key).value_or(fallback);
}

int IniContents::ReadInteger(QStringView section, QStringView key, int fallback) const {
    // An empty value or one that does not parse gives the fallback, the same as a missing key.
    return ParseIniInteger(ReadString(section, key, QString())).value_or(fallback);
}

double IniContents::ReadFloat(QStringView section, QStringView key, double fallback) const {
    return ParseIniFloat(ReadString(section, key, QString())).value_or(fallback);
}

QByteArray IniContents::WithValue(QStringView section, QStringView key, QStringView value) const {
    const std::vector<Line>& lines = lines_->lines;
    const Location at = Locate(bytes_, lines, section, key);
    const QByteArray lineBreak = LineBreakOf(bytes_);
    QByteArray result = bytes_;

    if (at.key) {
        const Line& line = lines[*at.key];
        // The span from valueBegin to contentEnd is replaced, so the key's spelling, the '=' with
        // the blanks after it, and the line break all stay; quotes around the old value are
        // replaced too.
        return result.replace(line.valueBegin, line.contentEnd - line.valueBegin, value.toUtf8());
    }

    const QByteArray keyLine = key.toUtf8() + '=' + value.toUtf8() + lineBreak;
    if (at.section) {
        // After the section's last line that is not blank, so that blank lines
        // separating it from the next section stay where they are.
        std::size_t last = at.sectionEnd - 1;
        while (last > *at.section && lines[last].kind == Line::Blank) --last;
        // Only the file's last line can be without its "\n".
        const Line& after = lines[last];
        // after.end equals the size only when that line is the file's last; it may then lack its
        // break, which has to be added before appending.
        if (after.end < result.size()) return result.insert(after.end, keyLine);
        EndLastLine(result, lineBreak);
        return result + keyLine;
    }

    EndLastLine(result, lineBreak);
    // A missing section is added at the end of the file, spelled as the caller gave it.
    result += '[' + section.toUtf8() + ']' + lineBreak + keyLine;
    return result;
}

std::optional<QString> FindIniValue(const QByteArray& contents, QStringView section,
                                    QStringView key) {
    // Each call splits the whole file again; IniContents keeps the split when several keys are
    // read from the same bytes.
    return IniContents(contents).Find(section, key);
}

QByteArray WithIniValue(const QByteArray& contents, QStringView section, QStringView key,
                        QStringView value) {
    return IniContents(contents).WithValue(section, key, value);
}

// The path is encoded into the file system's byte form once, and every later access uses those
// bytes.
IniFile::IniFile(const QString& path) : IniFile(QFile::encodeName(path)) {}

IniFile::IniFile(QByteArray nativePath) : path_(std::move(nativePath)) {}

QString IniFile::Path() const { return QFile::decodeName(path_); }

bool IniFile::Exists() const {
    const FileReading look = LookAtFile(path_);
    NoteReading(look);
    return look.found;
}

IniContents IniFile::Contents() const {
    FileReading reading = ReadRegularFile(path_);
    NoteReading(reading);
    return IniContents(std::move(reading.bytes));
}

// A file is read again and again; what stands in its place is told once,
// until a file is read there again.
void IniFile::NoteReading(const FileReading& reading) const {
    if (reading.refusal.empty()) {
        readRefusalReported_ = false;
    } else if (!readRefusalReported_) {
        readRefusalReported_ = true;
        // The path is printed as its raw native bytes, just as it is passed to the file functions.
        std::fprintf(stderr, "%s is read as a missing file: %s.\n", path_.constData(),
                     reading.refusal.c_str());
    }
}

QString IniFile::ReadString(QStringView section, QStringView key, const QString& fallback) const {
    return Contents().ReadString(section, key, fallback);
}

int IniFile::ReadInteger(QStringView section, QStringView key, int fallback) const {
    return Contents().ReadInteger(section, key, fallback);
}

double IniFile::ReadFloat(QStringView section, QStringView key, double fallback) const {
    return Contents().ReadFloat(section, key, fallback);
}

bool IniFile::WriteString(QStringView section, QStringView key, QStringView value) {
    // Names and value are checked before the file is touched. A line break in any of them would
    // write lines of their own that later reads would parse as separate entries.
    if (!IsValidName(section, u']') || !IsValidName(key, u'=') || value.contains(u'\n') ||
        value.contains(u'\r')) {
        return false;
    }
    // An existing file we cannot read must not be replaced by one holding only our line.
    const std::optional<QByteArray> contents = ReadForReplacing(path_);
    // When the file cannot be read for replacing, nothing is stored, and the failure goes through
    // NoteOutcome like a failed store.
    const bool stored = contents && Store(WithIniValue(*contents, section, key, value));
    NoteOutcome(stored);
    return stored;
}

bool IniFile::WriteInteger(QStringView section, QStringView key, int value) {
    return WriteString(section, key, QString::number(value));
}

// One message per run of failures: after it is shown, later failures stay silent until a store
// succeeds.
void IniFile::NoteOutcome(bool stored) {
    if (stored) {
        failureReported_ = false;
    } else if (!failureReported_) {
        failureReported_ = true;
        ShowMessage(QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(Path())));
    }
}

bool IniFile::Store(const QByteArray& contents) const {
    return ReplaceRegularFile(path_, contents);
}

}  // namespace vellora

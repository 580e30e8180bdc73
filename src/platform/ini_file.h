#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

namespace vellora {

struct FileReading;

// The bytes of an INI file as read at one moment, split into lines once, so
// that a batch of reads costs one pass over the file however many keys it
// looks up.
class IniContents {
public:
    explicit IniContents(QByteArray bytes = {});
    ~IniContents();
    IniContents(IniContents&&) noexcept;
    IniContents& operator=(IniContents&&) noexcept;

    const QByteArray& Bytes() const { return bytes_; }

    // The value with blanks around it and one pair of enclosing quotes
    // removed; nothing when the key is missing.
    std::optional<QString> Find(QStringView section, QStringView key) const;
    QString ReadString(QStringView section, QStringView key, const QString& fallback) const;
    // Decimal or "0x" hexadecimal (see ParseIniInteger); `fallback` when the
    // key is missing or its value is no such number.
    int ReadInteger(QStringView section, QStringView key, int fallback) const;
    // A decimal number with "." or "," as separator (see ParseIniFloat).
    double ReadFloat(QStringView section, QStringView key, double fallback) const;

    // These bytes with `key` in `section` set to `value`.
    QByteArray WithValue(QStringView section, QStringView key, QStringView value) const;

private:
    struct Lines;

    QByteArray bytes_;
    std::unique_ptr<Lines> lines_;
};

// A small INI file reader and writer with the class library's TIniFile
// behaviour the program relies on:
//  - section and key names match case-insensitively; the first matching
//    section and, within it, the first matching key count;
//  - every read goes to the file (another process may have changed it);
//    a missing or unreadable file reads as empty; Contents() reads it once
//    for a batch of keys;
//  - only a regular file (or a link to one) of at most kMaxReadFileBytes is
//    read (ReadRegularFile); anything else in its place reads as a missing
//    file, and is told with one line on standard error, once until a file is
//    read there again;
//  - names and values are read whether a line holds them in UTF-8 or in
//    Windows-1251; what is written new is UTF-8;
//  - a write replaces only the value of its own line, or adds one line (and a
//    section header when the section is missing), and keeps every other byte;
//    it is in the file and on the disk (temporary file synced, renamed, its
//    folder synced) before the call returns, and the first write creates the
//    file;
//  - a write only ever replaces what ReplaceRegularFile may replace: a
//    regular file of at most kMaxReplacedFileBytes that has a write bit,
//    keeping its mode; a symbolic link, anything else in its place, a
//    read-only or an oversized file is left alone (also when running as root);
//  - a failed write leaves the file as it was (but for a disk error on the
//    folder's sync, after the rename) and is reported through ShowMessage,
//    once until a write succeeds again; the caller goes on.
class IniFile {
public:
    explicit IniFile(const QString& path);
    // The path in the system's own bytes (see regular_file.h).
    explicit IniFile(QByteArray nativePath);

    // The path as the user is shown it.
    QString Path() const;
    // Whether a file stands there that is read (see above).
    bool Exists() const;

    // The file as it is now; empty when it is missing or unreadable.
    IniContents Contents() const;
    // One key each, read from the file as it is now (see IniContents).
    QString ReadString(QStringView section, QStringView key, const QString& fallback) const;
    int ReadInteger(QStringView section, QStringView key, int fallback) const;
    double ReadFloat(QStringView section, QStringView key, double fallback) const;

    // Return whether the value reached the file. Names must not contain line
    // breaks, "=" (key) or "]" (section), nor values line breaks: such a call
    // writes nothing and returns false.
    bool WriteString(QStringView section, QStringView key, QStringView value);
    bool WriteInteger(QStringView section, QStringView key, int value);

private:
    bool Store(const QByteArray& contents) const;
    void NoteOutcome(bool stored);
    void NoteReading(const FileReading& reading) const;

    QByteArray path_;
    bool failureReported_ = false;
    mutable bool readRefusalReported_ = false;
};

// The pieces of IniFile that work on text alone.

// Decimal with an optional sign, or hexadecimal after "0x"/"0X" (the sign may
// stand before it); hexadecimal takes up to 32 bits, so 0xFFFFFFFF is -1.
// Anything else, an empty text or a decimal outside the int range gives nothing.
std::optional<int> ParseIniInteger(QStringView text);

// Optional sign, digits with at most one "." or "," and an optional exponent.
std::optional<double> ParseIniFloat(QStringView text);

// The value of `key` in `section` of the file's bytes, as ReadString gives it.
std::optional<QString> FindIniValue(const QByteArray& contents, QStringView section,
                                    QStringView key);

// The file's bytes with `key` in `section` set to `value`.
QByteArray WithIniValue(const QByteArray& contents, QStringView section, QStringView key,
                        QStringView value);

// Windows-1251 to Unicode and back, for the Cyrillic names of older files.
QString DecodeWindows1251(QByteArrayView bytes);
QByteArray EncodeWindows1251(QStringView text);

}  // namespace vellora

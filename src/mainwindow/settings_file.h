#pragma once

#include "platform/ini_file.h"

#include <QString>

namespace vellora {

// The five choices the program keeps between runs in "Settings.ini".
enum class SettingKey {
    SearchType,        // [Поиск] Тип: 0 automatic search, anything else manual
    ShowSearchDialog,  // [Форма] Тип: anything but 0 asks for the search type at start
    Language,          // [General] Language: the language index, used unchanged
    ReSearch,          // [ReSearch] Тип: anything but 0 means the repeat search started us
    ComNumber,         // [COM] Number: COM port of the last successful manual search
};

struct SettingKeyInfo {
    QString section;
    QString key;
    int defaultValue;
};

const SettingKeyInfo& InfoOf(SettingKey key);

// The five values as stored, in the order the start-up reads them; what a
// value means (for instance "not 0") is the reader's business.
struct StoredSettings {
    int searchType = 0;
    int showSearchDialog = 1;
    int language = 1;
    int reSearch = 0;
    int comNumber = 0;

    bool operator==(const StoredSettings&) const = default;
};

// The settings file. Creating the object does not create the file; the first
// write does. Every value is read from the file and every write is in the file
// before the call returns, so a program started right after a write sees it.
// A failed write is shown once (IniFile) and the caller goes on.
class SettingsFile {
public:
    // "Settings.ini" in the current directory at the time of construction,
    // whatever bytes name that directory.
    SettingsFile();
    explicit SettingsFile(QString path);

    QString Path() const { return ini_.Path(); }
    // Whether this is not a first launch.
    bool Exists() const;

    int Read(SettingKey key) const;
    // All five from one reading of the file.
    StoredSettings ReadAll() const;
    // Writes the value in decimal; returns whether it reached the file.
    bool Write(SettingKey key, int value);

private:
    IniFile ini_;
};

}  // namespace vellora

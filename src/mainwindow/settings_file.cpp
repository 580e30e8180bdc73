/*
 * Maps each setting to its section, key and default in the INI file and reads or writes it through
 * IniFile. Read loads the file's contents once per call, while ReadAll takes one snapshot of the
 * contents and reads all five values from it, so they come from the same state of the file.
 */
#include "mainwindow/settings_file.h"

#include "platform/regular_file.h"

namespace vellora {

const SettingKeyInfo& InfoOf(SettingKey key) {
    // Static locals, so the returned references stay valid for the program's life; each is built
    // on the first call.
    static const SettingKeyInfo searchType{QStringLiteral("Поиск"), QStringLiteral("Тип"), 0};
    static const SettingKeyInfo showSearchDialog{QStringLiteral("Форма"), QStringLiteral("Тип"), 1};
    static const SettingKeyInfo language{QStringLiteral("General"), QStringLiteral("Language"), 1};
    static const SettingKeyInfo reSearch{QStringLiteral("ReSearch"), QStringLiteral("Тип"), 0};
    static const SettingKeyInfo comNumber{QStringLiteral("COM"), QStringLiteral("Number"), 0};
    switch (key) {
    case SettingKey::SearchType: return searchType;
    case SettingKey::ShowSearchDialog: return showSearchDialog;
    case SettingKey::Language: return language;
    case SettingKey::ReSearch: return reSearch;
    case SettingKey::ComNumber: return comNumber;
    }
    // Reached only with a value outside the enumerators, which then falls back to the search-type
    // entry.
    return searchType;
}

SettingsFile::SettingsFile() : ini_(InCurrentFolder("Settings.ini")) {}

SettingsFile::SettingsFile(QString path) : ini_(path) {}

bool SettingsFile::Exists() const {
    return ini_.Exists();
}

namespace {

int ValueOf(const IniContents& contents, SettingKey key) {
    const SettingKeyInfo& info = InfoOf(key);
    // The entry's own default goes along with section and key; these defaults match the member
    // defaults of StoredSettings.
    return contents.ReadInteger(info.section, info.key, info.defaultValue);
}

}  // namespace

int SettingsFile::Read(SettingKey key) const {
    return ValueOf(ini_.Contents(), key);
}

StoredSettings SettingsFile::ReadAll() const {
    const IniContents contents = ini_.Contents();
    StoredSettings settings;
    settings.searchType = ValueOf(contents, SettingKey::SearchType);
    settings.showSearchDialog = ValueOf(contents, SettingKey::ShowSearchDialog);
    settings.language = ValueOf(contents, SettingKey::Language);
    settings.reSearch = ValueOf(contents, SettingKey::ReSearch);
    settings.comNumber = ValueOf(contents, SettingKey::ComNumber);
    return settings;
}

bool SettingsFile::Write(SettingKey key, int value) {
    const SettingKeyInfo& info = InfoOf(key);
    return ini_.WriteInteger(info.section, info.key, value);
}

}  // namespace vellora

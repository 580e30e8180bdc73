#pragma once

#include "platform/fetcher.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vellora {

class TfrmMain;
class UiTextTable;

// The program's own version, as the version check compares it: a 32-bit
// float, so that a file saying 2.4 is not newer.
inline constexpr float ProgramVersion = 2.4f;

// The version file on the update server, relative to the login directory,
// and the name of its local copy in the current directory.
inline constexpr char kRemoteVersionFile[] = "update/vellora_ver.ini";
inline constexpr char kVersionCopyName[] = "vellora_ver.ini";

// The environment variables the update server and the download page come
// from. Nothing of them is built into the program.
inline constexpr char kUpdateHostVariable[] = "VELLORA_UPDATE_HOST";
inline constexpr char kUpdateUserVariable[] = "VELLORA_UPDATE_USER";
inline constexpr char kUpdatePasswordVariable[] = "VELLORA_UPDATE_PASSWORD";
inline constexpr char kDownloadPageVariable[] = "VELLORA_DOWNLOAD_PAGE";

struct HostAndPort {
    std::string host;
    std::uint16_t port = 21;
};

// "host" (port 21) or "host:port" with a port of 1..65535; nothing for an
// empty host or any other port.
std::optional<HostAndPort> ParseUpdateHost(std::string_view text);

// Takes the update password out of the environment into the program's
// keeping, so that no program started from here (the browser, the desktop's
// link opener) inherits it. The program's entry calls it first of all; a
// later call keeps what the environment holds then, or no password.
void TakeUpdatePasswordFromEnvironment();

// What the program's own new instance (the repeat search) gets on top of the
// environment: the kept password, so that its version check logs in too.
QProcessEnvironment HandedOnToNewInstance();

// The fetch of the version file as the environment and the kept password
// configure it; nothing when it names no usable host, and then no connection
// is tried. A host, user or password holding a control character, which
// could end an FTP command early and start another, counts as no
// configuration either, with one line on standard error naming the setting.
std::optional<FtpFetchRequest> UpdateServerFromEnvironment();

// The address the download link opens, as the environment gives it.
QString DownloadPageAddress();

// [Info] Version of a version file's contents ("." or "," as the decimal
// sign) as a 32-bit float; 2.0 when the section or the key is missing or the
// value is no number.
float VersionInFile(const QByteArray& contents);
// The same of the file at `path` (the system's own bytes, see
// regular_file.h), read as IniFile reads; 2.0 without one.
float VersionOfCopy(const QByteArray& path);

// Replaces the file at `path` by `bytes` as a whole, under the same rule as
// the settings file (ReplaceRegularFile): never through a link nor over
// anything but a regular file, and synced to the disk with its folder.
// Whether it was replaced.
bool SaveVersionCopy(const QByteArray& path, const QByteArray& bytes);

// Status-bar panel 4 and NewVersionAvailable by the version found; a newer
// version puts the hand cursor on the status bar, whose click then leads to
// the download page, and any other takes it away again.
void ShowVersionState(TfrmMain& form, float version);

// Status-bar panel 4's text as NewVersionAvailable has it.
const QString& VersionStatusText(const UiTextTable& texts);

// The version check, a step of the window's creation: shows at once what the
// local copy says, then fetches the version file. The fetch runs on a thread
// of its own; when a whole file arrives, it replaces the copy and what it
// says is shown on the main thread, so the window appears at once. Without an
// update host nothing is fetched. Never throws: a failed fetch leaves the
// copy and what is shown as they were.
void RunVersionCheck(TfrmMain& form);

// Whether a fetch of this run has not shown its result yet.
bool VersionCheckPending();

// Cancels a fetch still running and waits for its thread, which ends
// promptly; its result is never shown. Part of the shutdown.
void AbandonVersionCheck();

}  // namespace vellora

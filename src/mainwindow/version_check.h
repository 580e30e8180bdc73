#pragma once

#include "platform/fetcher.h"

#include <QByteArray>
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

// The fetch of the version file as the environment configures it; nothing
// when it names no usable host, and then no connection is tried.
std::optional<FtpFetchRequest> UpdateServerFromEnvironment();

// The address the download link opens, as the environment gives it.
QString DownloadPageAddress();

// [Info] Version of the file at `path` ("." or "," as the decimal sign) as a
// 32-bit float; 2.0 when the file, the section or the key is missing or the
// value is no number.
float VersionOfCopy(const QString& path);

// Replaces the file at `path` by `bytes` as a whole (temporary file, then
// rename), or leaves it as it was. Whether it was replaced.
bool SaveVersionCopy(const QString& path, const QByteArray& bytes);

// Status-bar panel 4 and NewVersionAvailable by the version found; a newer
// version also puts the hand cursor on the status bar, whose click then
// leads to the download page.
void ShowVersionState(TfrmMain& form, float version);

// Status-bar panel 4's text as NewVersionAvailable has it.
const QString& VersionStatusText(const UiTextTable& texts);

// The version check, a step of the window's creation: fetches the version
// file into the local copy and shows what the copy says. The fetch runs on a
// thread of its own and its result is shown on the main thread when it
// comes, so the window appears at once; without an update host the local
// copy is read straight away. Never throws: a failed check leaves the copy
// as it was and shows what it says.
void RunVersionCheck(TfrmMain& form);

// Whether a fetch of this run has not shown its result yet.
bool VersionCheckPending();

// Cancels a fetch still running and waits for its thread, which ends
// promptly; its result is never shown. Part of the shutdown.
void AbandonVersionCheck();

}  // namespace vellora

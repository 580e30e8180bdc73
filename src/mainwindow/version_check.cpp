#include "mainwindow/version_check.h"

#include "liveview/hand_over.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "platform/ini_file.h"
#include "platform/link_opener.h"
#include "platform/regular_file.h"

#include <QCoreApplication>
#include <QPointer>

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <thread>
#include <utility>

namespace vellora {

namespace {

// What a version file without a readable version says.
constexpr double kVersionWhenUnknown = 2.0;

std::string EnvironmentValue(const char* name) { return qEnvironmentVariable(name).toStdString(); }

// Main thread only: taken at the start, read by the check and the repeat search.
std::string& KeptPassword() {
    static std::string password;
    return password;
}

// One fetch of the version file on a thread of its own. Its result is handed
// to the main thread and dropped when the check has been abandoned by then.
class VersionFetch {
public:
    VersionFetch(TfrmMain& form, Fetcher& fetcher, FtpFetchRequest request, QByteArray copyPath)
        : form_(&form), copyPath_(std::move(copyPath)) {
        worker_ = std::thread([this, &fetcher, request = std::move(request)] {
            std::optional<std::string> bytes;
            try {
                bytes = fetcher.Fetch(request, cancelled_);
            } catch (...) {
                bytes.reset();
            }
            if (cancelled_.load()) return;
            // The routine owns the file: it is let go on the main thread,
            // which reads it, not here while that thread may still be at it.
            handOver_.Run([this, bytes = std::move(bytes)] { Finish(bytes); });
        });
    }

    ~VersionFetch() {
        cancelled_ = true;
        handOver_.Cancel();
        if (worker_.joinable()) worker_.join();
    }

    VersionFetch(const VersionFetch&) = delete;
    VersionFetch& operator=(const VersionFetch&) = delete;

    bool Finished() const { return finished_; }

private:
    // Main thread, while the worker waits in the hand-over. What the copy
    // said is shown already; only a whole file says something new.
    void Finish(const std::optional<std::string>& bytes) {
        if (bytes) {
            const QByteArray contents = QByteArray::fromStdString(*bytes);
            SaveVersionCopy(copyPath_, contents);
            if (form_) ShowVersionState(*form_, VersionInFile(contents));
        }
        finished_ = true;
    }

    QPointer<TfrmMain> form_;
    QByteArray copyPath_;
    std::atomic<bool> cancelled_{false};
    bool finished_ = false;
    HandOver handOver_;
    std::thread worker_;
};

std::unique_ptr<VersionFetch>& RunningFetch() {
    static std::unique_ptr<VersionFetch> fetch;
    return fetch;
}

}  // namespace

std::optional<HostAndPort> ParseUpdateHost(std::string_view text) {
    HostAndPort result;
    const std::size_t colon = text.find(':');
    result.host = std::string(text.substr(0, colon));
    if (result.host.empty()) return std::nullopt;
    if (colon == std::string_view::npos) return result;

    const std::string_view port = text.substr(colon + 1);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (port.empty() || error != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535) {
        return std::nullopt;
    }
    result.port = static_cast<std::uint16_t>(value);
    return result;
}

void TakeUpdatePasswordFromEnvironment() {
    KeptPassword() = EnvironmentValue(kUpdatePasswordVariable);
    // Dropping the entry leaves its characters where the process started
    // with them, and /proc/<pid>/environ shows them to every program of the
    // user for as long as this one runs: they are blanked first.
    if (char* value = std::getenv(kUpdatePasswordVariable)) std::memset(value, 0, std::strlen(value));
    qunsetenv(kUpdatePasswordVariable);
}

QProcessEnvironment HandedOnToNewInstance() {
    QProcessEnvironment handedOn;
    if (!KeptPassword().empty()) {
        handedOn.insert(QString::fromLatin1(kUpdatePasswordVariable), QString::fromStdString(KeptPassword()));
    }
    return handedOn;
}

std::optional<FtpFetchRequest> UpdateServerFromEnvironment() {
    const std::optional<HostAndPort> server = ParseUpdateHost(EnvironmentValue(kUpdateHostVariable));
    if (!server) return std::nullopt;
    FtpFetchRequest request;
    request.host = server->host;
    request.port = server->port;
    request.user = EnvironmentValue(kUpdateUserVariable);
    request.password = KeptPassword();
    request.remotePath = kRemoteVersionFile;
    const std::pair<const char*, const std::string*> settings[] = {
        {kUpdateHostVariable, &request.host},
        {kUpdateUserVariable, &request.user},
        {kUpdatePasswordVariable, &request.password},
    };
    for (const auto& [name, value] : settings) {
        // The name only: the value may be the password.
        if (HoldsControlCharacter(*value)) {
            std::fprintf(stderr, "%s holds a control character: the version check connects to no server.\n", name);
            return std::nullopt;
        }
    }
    return request;
}

QString DownloadPageAddress() { return qEnvironmentVariable(kDownloadPageVariable); }

namespace {

// The file comes from a server: a number beyond a 32-bit float is no version
// (converting it would be undefined), as text that is no number is none.
float VersionFrom(double read) {
    return std::abs(read) <= std::numeric_limits<float>::max() ? static_cast<float>(read)
                                                               : static_cast<float>(kVersionWhenUnknown);
}

}  // namespace

float VersionInFile(const QByteArray& contents) {
    return VersionFrom(IniContents(contents).ReadFloat(u"Info", u"Version", kVersionWhenUnknown));
}

float VersionOfCopy(const QByteArray& path) {
    return VersionFrom(IniFile(path).ReadFloat(u"Info", u"Version", kVersionWhenUnknown));
}

bool SaveVersionCopy(const QByteArray& path, const QByteArray& bytes) { return ReplaceRegularFile(path, bytes); }

void ShowVersionState(TfrmMain& form, float version) {
    NewVersionAvailable = version > ProgramVersion ? 1 : 0;
    form.StatusBar1->setPanelText(4, VersionStatusText(UiTexts()));
    if (NewVersionAvailable != 0) {
        form.StatusBar1->setCursor(Qt::PointingHandCursor);
    } else {
        form.StatusBar1->unsetCursor();
    }
}

const QString& VersionStatusText(const UiTextTable& texts) {
    return texts[NewVersionAvailable != 0 ? UiText::txtNewVersion : UiText::txtLatestVersion];
}

void RunVersionCheck(TfrmMain& form) {
    AbandonVersionCheck();
    const QByteArray copyPath = InCurrentFolder(kVersionCopyName);
    ShowVersionState(form, VersionOfCopy(copyPath));
    try {
        if (std::optional<FtpFetchRequest> server = UpdateServerFromEnvironment()) {
            RunningFetch() = std::make_unique<VersionFetch>(form, CurrentFetcher(), std::move(*server), copyPath);
        }
    } catch (...) {
        // No thread for the fetch: the copy already there decides.
    }
}

bool VersionCheckPending() { return RunningFetch() && !RunningFetch()->Finished(); }

void AbandonVersionCheck() { RunningFetch().reset(); }

void TfrmMain::StatusBar1Click() {
    if (NewVersionAvailable == 0) return;
    // The program ends only for a user who now sees the page to download from.
    if (!OpenLink(DownloadPageAddress(), LinkKinds::Web)) {
        std::fprintf(stderr, "The download page was not opened (%s must hold an http or https address the "
                             "desktop opens); the program goes on.\n",
                     kDownloadPageVariable);
        return;
    }
    // A second click while the timer runs does not put the end off.
    TimerUpgrade->setEnabled(true);
}

// The program ends through the end of the message loop, without the close
// handler; the entry lets go of the line after the loop.
void TfrmMain::TimerUpgradeTimer() {
    TimerUpgrade->setEnabled(false);
    QCoreApplication::exit(0);
}

}  // namespace vellora

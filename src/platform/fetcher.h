#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vellora {

// One file to fetch from an FTP server, and the bounds of the fetch.
struct FtpFetchRequest {
    std::string host;
    std::uint16_t port = 21;
    std::string user;
    std::string password;
    // Relative to the directory the login leads to.
    std::string remotePath;
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{20'000};
    std::size_t maxBytes = 64 * 1024;
};

// Whether the text holds a character below 0x20 or DEL: in a user name or a
// password, a CR LF would end the FTP command early and start another.
bool HoldsControlCharacter(std::string_view text);

// Fetches a file into memory. Runs on any thread and blocks that thread until
// the file is there, the fetch failed, or `cancelled` was raised (by another
// thread), which ends it promptly. Calls nothing of Qt, so the bytes come as a
// plain string. The password goes to the server and nowhere else: not into an
// address, a message or a log, nor to a proxy, whatever the environment names.
class Fetcher {
public:
    virtual ~Fetcher() = default;
    // The whole file, as the server confirmed it sent; nothing when the fetch
    // failed, the server did not confirm the transfer complete, the file was
    // more than maxBytes, the time ran out, the fetch was cancelled or a
    // part of the request held a control character.
    virtual std::optional<std::string> Fetch(const FtpFetchRequest& request, const std::atomic<bool>& cancelled) = 0;
};

// The fetcher in use; the program's own (FTP over libcurl, passive mode,
// IPv4, TLS where the server offers it) unless another is installed. Take it
// on the main thread, before handing it to another.
Fetcher& CurrentFetcher();
// Installs a fetcher (not owned; it must outlive its installation) and returns
// the one it replaces; nullptr puts the program's own back.
Fetcher* SetFetcher(Fetcher* fetcher);

}  // namespace vellora

#include "platform/fetcher.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <string>

// The program's fetcher: FTP over libcurl's multi interface, so that the
// transfer can be cut short between two short waits when the caller cancels.

namespace vellora {

namespace {

// How long one wait for the sockets lasts at most: a cancel is seen within it.
constexpr int kCancelCheckMs = 50;

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

struct Received {
    std::string bytes;
    std::size_t maxBytes = 0;
};

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* userData) {
    auto& received = *static_cast<Received*>(userData);
    const std::size_t n = size * count;
    // Fewer bytes taken than given ends the transfer with an error.
    if (received.bytes.size() + n > received.maxBytes) return 0;
    received.bytes.append(data, n);
    return n;
}

// The server's address put together part by part, so that nothing in the
// host name can turn into a path, a user or another scheme.
std::unique_ptr<CURLU, UrlDeleter> FtpAddress(const FtpFetchRequest& request) {
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url) return nullptr;
    const std::string port = std::to_string(request.port);
    const std::string path = "/" + request.remotePath;
    if (curl_url_set(url.get(), CURLUPART_SCHEME, "ftp", 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_HOST, request.host.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_PORT, port.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_PATH, path.c_str(), CURLU_URLENCODE) != CURLUE_OK) {
        return nullptr;
    }
    return url;
}

bool SetOptions(CURL* easy, CURLU* address, const FtpFetchRequest& request, Received& received) {
    const long connectMs = static_cast<long>(request.connectTimeout.count());
    const long totalMs = static_cast<long>(request.totalTimeout.count());
    bool ok = curl_easy_setopt(easy, CURLOPT_CURLU, address) == CURLE_OK &&
              curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "ftp") == CURLE_OK &&
              // Straight to the server, never through a proxy the environment
              // names (ftp_proxy, all_proxy): a proxy would see the password in
              // clear and could answer in the server's stead.
              curl_easy_setopt(easy, CURLOPT_PROXY, "") == CURLE_OK &&
              curl_easy_setopt(easy, CURLOPT_NOPROXY, "*") == CURLE_OK &&
              curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
              curl_easy_setopt(easy, CURLOPT_IPRESOLVE, CURL_IPRESOLVE_V4) == CURLE_OK &&
              // Passive mode: the client opens the data connection.
              curl_easy_setopt(easy, CURLOPT_FTPPORT, nullptr) == CURLE_OK &&
              curl_easy_setopt(easy, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY)) == CURLE_OK &&
              curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectMs) == CURLE_OK &&
              curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, totalMs) == CURLE_OK &&
              // Also bounds the goodbye to the server when the handles are let go.
              curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, (connectMs + 999) / 1000) == CURLE_OK &&
              curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                               static_cast<curl_off_t>(request.maxBytes)) == CURLE_OK &&
              curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive) == CURLE_OK &&
              curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received) == CURLE_OK;
    // Without a user name the server sees an anonymous login.
    if (ok && !request.user.empty()) {
        ok = curl_easy_setopt(easy, CURLOPT_USERNAME, request.user.c_str()) == CURLE_OK &&
             curl_easy_setopt(easy, CURLOPT_PASSWORD, request.password.c_str()) == CURLE_OK;
    }
    return ok;
}

// Whether the server answered the transfer with "226 Transfer complete" (or
// the older "250"), its word that all of the file went out.
bool ServerConfirmedTransfer(CURL* easy) {
    long reply = 0;
    return curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply) == CURLE_OK && (reply == 226 || reply == 250);
}

bool HoldsNoControlCharacter(const FtpFetchRequest& request) {
    return !HoldsControlCharacter(request.host) && !HoldsControlCharacter(request.user) &&
           !HoldsControlCharacter(request.password) && !HoldsControlCharacter(request.remotePath);
}

class CurlFtpFetcher final : public Fetcher {
public:
    // Made on the main thread before any fetch runs (CurrentFetcher), which
    // is where libcurl wants its one-time set-up.
    CurlFtpFetcher() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    std::optional<std::string> Fetch(const FtpFetchRequest& request, const std::atomic<bool>& cancelled) override {
        std::unique_ptr<CURLU, UrlDeleter> address = FtpAddress(request);
        std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
        std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
        Received received{.bytes = {}, .maxBytes = request.maxBytes};
        if (!HoldsNoControlCharacter(request) || !address || !easy || !multi ||
            !SetOptions(easy.get(), address.get(), request, received)) {
            return std::nullopt;
        }
        if (curl_multi_add_handle(multi.get(), easy.get()) != CURLM_OK) return std::nullopt;

        CURLcode result = CURLE_ABORTED_BY_CALLBACK;
        int running = 1;
        while (!cancelled.load()) {
            if (curl_multi_perform(multi.get(), &running) != CURLM_OK) break;
            if (running == 0) {
                int queued = 0;
                while (const CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
                    if (message->msg == CURLMSG_DONE) result = message->data.result;
                }
                break;
            }
            if (curl_multi_poll(multi.get(), nullptr, 0, kCancelCheckMs, nullptr) != CURLM_OK) break;
        }
        const bool complete = result == CURLE_OK && !cancelled.load() && ServerConfirmedTransfer(easy.get());
        // A transfer taken off unfinished drops its connection without
        // waiting for the server.
        curl_multi_remove_handle(multi.get(), easy.get());
        if (!complete) return std::nullopt;
        return std::move(received.bytes);
    }
};

Fetcher* installed = nullptr;

}  // namespace

bool HoldsControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

Fetcher& CurrentFetcher() {
    static CurlFtpFetcher program;
    return installed ? *installed : program;
}

Fetcher* SetFetcher(Fetcher* fetcher) {
    Fetcher* previous = installed;
    installed = fetcher;
    return previous;
}

}  // namespace vellora

/*
 * Simulates a detector line on a pseudo-terminal. A thread of the line's own polls the pty master,
 * gathers the incoming bytes into requests, and has the detectors (or the optional vacant-number
 * answer) build a reply. It then applies any injected fault, logs the exchange and writes the
 * reply once it is due. Test-side calls change detectors, faults and the vacant type under mutex_
 * while that thread runs, and once it is running only the thread touches pending_ and
 * pendingSince_. Stop wakes the thread through an eventfd and joins it, and HangUp and Replug tear
 * down and rebuild the pty around that Stop/Start pair.
 */
#include "sim/sim_line.h"

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace vellora::sim {

namespace {

using SteadyClock = std::chrono::steady_clock;

// A fragment of a request with no further byte for this long is given up.
constexpr auto kFragmentTimeout = std::chrono::milliseconds(50);

// Number 0xFF addresses every detector on the line. AnswerOf lets each one at the line's speed
// answer it, and never gives the vacant-number answer to it.
constexpr std::uint8_t kBroadcast = 0xFF;

// ORs the replies together byte by byte, as overlapping senders would on one wire. For example,
// 0x42 and 0x11 at the same position come out as 0x53. The result is rarely any one detector's
// reply.
Reply Garble(const std::vector<Reply>& replies) {
    Reply mixed{};
    for (const Reply& reply : replies) {
        for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] |= reply[i];
    }
    return mixed;
}

}  // namespace

// The pty is made before Publish so that the link has a slave to point at. The thread starts last,
// because Run reads pty_ without the lock.
SimLine::SimLine(std::string linkPath, int comNumber) : linkPath_(std::move(linkPath)), comNumber_(comNumber) {
    pty_ = std::make_unique<Pty>();
    Publish();
    Start();
}

// The thread is joined before the link is removed. The pty itself goes with the member when the
// object is destroyed.
SimLine::~SimLine() {
    Stop();
    ::unlink(linkPath_.c_str());
}

// The link is made under a temporary name and renamed over comN, so anyone opening comN finds
// either the old target or the new one, never nothing. A stale .new file is removed first because
// symlink fails on an existing name. If symlink fails, the link stays as it was.
void SimLine::Publish() {
    const std::string temporary = linkPath_ + ".new";
    ::unlink(temporary.c_str());
    if (::symlink(pty_->SlavePath().c_str(), temporary.c_str()) == 0) ::rename(temporary.c_str(), linkPath_.c_str());
}

namespace {

// Counts every Start of every line in the process, including each restart by Replug.
std::atomic<int> lineThreadStarts{0};

}  // namespace

int SimLine::ThreadStarts() { return lineThreadStarts.load(); }

// Clearing pending_ keeps a fragment left over from before a hang-up from being joined to the
// bytes of the new pty.
void SimLine::Start() {
    wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    pending_.clear();
    // Counted first: the check compares the counts once the test has ended.
    lineThreadStarts.fetch_add(1);
    thread_ = std::thread(&SimLine::Run, this);
}

// Returns at once when no thread runs, so calling it after HangUp (as the destructor does) is
// harmless. Writing 1 to the eventfd makes it readable, and Run returns when it sees that.
void SimLine::Stop() {
    if (!thread_.joinable()) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(wakeFd_, &one, sizeof one);
    thread_.join();
    ::close(wakeFd_);
    wakeFd_ = -1;
}

// Gives 0 while the line is unplugged.
int SimLine::LineBaud() const {
    std::lock_guard lock(mutex_);
    return pty_ ? pty_->SlaveBaud() : 0;
}

void SimLine::AddDetector(const Detector& detector) {
    std::lock_guard lock(mutex_);
    detectors_.push_back(detector);
}

void SimLine::RemoveDetectors(int number) {
    std::lock_guard lock(mutex_);
    std::erase_if(detectors_, [&](const Detector& d) { return d.number == number; });
}

std::optional<Detector> SimLine::DetectorAt(int number) const {
    std::lock_guard lock(mutex_);
    for (const Detector& d : detectors_) {
        if (d.number == number) return d;
    }
    return std::nullopt;
}

std::vector<Detector> SimLine::Detectors() const {
    std::lock_guard lock(mutex_);
    return detectors_;
}

// Runs under the lock that HandleRequest also holds while answering, so each request sees the
// change either whole or not at all.
void SimLine::Update(int number, const std::function<void(Detector&)>& change) {
    std::lock_guard lock(mutex_);
    for (Detector& d : detectors_) {
        if (d.number == number) change(d);
    }
}

void SimLine::AnswerVacantNumbers(std::optional<std::uint8_t> typeCode) {
    std::lock_guard lock(mutex_);
    vacantType_ = typeCode;
}

// The number is masked to a byte, as Request::Number gives it, so 0x1FF and 0xFF name the same
// fault. Times of 0 removes the fault. Below 0, TakeFault never counts it down, so it lasts until
// cleared or replaced.
void SimLine::InjectFault(int number, const Fault& fault) {
    std::lock_guard lock(mutex_);
    if (fault.times == 0) {
        faults_.erase(number & 0xFF);
    } else {
        faults_[number & 0xFF] = fault;
    }
}

void SimLine::ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

// The thread is stopped before the pty is reset, because Run uses the master descriptor without
// the lock. Queued replies are dropped so that none reaches the next pty.
void SimLine::HangUp() {
    Stop();
    {
        std::lock_guard lock(mutex_);
        outgoing_.clear();
        pty_.reset();
    }
    ::unlink(linkPath_.c_str());
}

// Does nothing while plugged. Otherwise it repeats the constructor's order: a pty, then the link,
// then the thread.
void SimLine::Replug() {
    if (Plugged()) return;
    {
        std::lock_guard lock(mutex_);
        pty_ = std::make_unique<Pty>();
    }
    Publish();
    Start();
}

bool SimLine::Plugged() const {
    std::lock_guard lock(mutex_);
    return pty_ != nullptr;
}

// The master descriptor is read once. pty_ cannot change under the thread, because HangUp stops
// the thread first.
void SimLine::Run() {
    const int master = pty_->MasterFd();
    bool masterAlive = true;
    for (;;) {
        auto wakeAt = SteadyClock::time_point::max();
        {
            std::lock_guard lock(mutex_);
            for (const Outgoing& out : outgoing_) wakeAt = std::min(wakeAt, out.due);
        }
        if (!pending_.empty()) wakeAt = std::min(wakeAt, pendingSince_ + kFragmentTimeout);
        int timeoutMs = -1;
        if (wakeAt != SteadyClock::time_point::max()) {
            // Rounded up so that poll does not wake just before the deadline. For example, 12.3 ms
            // left gives 13. A deadline already passed gives 0, and no deadline at all gives -1,
            // which waits until something arrives.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(wakeAt - SteadyClock::now());
            timeoutMs = static_cast<int>(std::max<std::int64_t>(left.count(), 0));
        }

        // A dead master would report its hang-up at every poll: leave it out.
        pollfd fds[2] = {{wakeFd_, POLLIN, 0}, {masterAlive ? master : -1, POLLIN, 0}};
        // A poll error other than EINTR ends the thread, and so does any event on the wake
        // descriptor.
        if (::poll(fds, 2, timeoutMs) < 0 && errno != EINTR) return;
        if (fds[0].revents != 0) return;

        if (fds[1].revents & POLLIN) {
            std::uint8_t buffer[256];
            // Reads until a read returns nothing. An error other than EINTR or EAGAIN marks the
            // master as dead, so it is left out of later polls.
            for (;;) {
                const ssize_t n = ::read(master, buffer, sizeof buffer);
                if (n > 0) {
                    Receive(buffer, static_cast<std::size_t>(n));
                    continue;
                }
                if (n < 0 && errno == EINTR) continue;
                if (n < 0 && errno != EAGAIN) masterAlive = false;
                break;
            }
        } else if (fds[1].revents & (POLLHUP | POLLERR)) {
            masterAlive = false;  // nothing more will come; wait for Stop
        }

        // A fragment that has waited out kFragmentTimeout is handed over as incomplete. It is only
        // logged and never answered.
        if (!pending_.empty() && SteadyClock::now() - pendingSince_ >= kFragmentTimeout) {
            HandleRequest(Request{std::move(pending_)}, false);
            pending_.clear();
        }
        SendDue();
    }
}

// pendingSince_ is set at the first byte of each request. A request is handed over as soon as its
// length reaches what RequestLength computes from the bytes so far, which is asked only once there
// are at least two bytes. Any bytes after it in the same read begin the next request.
void SimLine::Receive(const std::uint8_t* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (pending_.empty()) pendingSince_ = SteadyClock::now();
        pending_.push_back(bytes[i]);
        if (pending_.size() >= 2 && pending_.size() == RequestLength(pending_)) {
            HandleRequest(Request{std::move(pending_)}, true);
            pending_.clear();
        }
    }
}

// LineBaud takes mutex_ itself, so it is called before the lock below is taken. Incomplete
// requests and those failing CRC get only a log entry.
void SimLine::HandleRequest(Request request, bool complete) {
    LoggedRequest entry;
    entry.time = SteadyClock::now();
    entry.lineBaud = LineBaud();
    if (complete && request.CrcOk()) {
        std::lock_guard lock(mutex_);
        std::optional<Fault> fault = TakeFault(request);
        std::vector<std::uint8_t> answer;
        // A fault marked as unheard skips AnswerOf, so the detectors do not act on the request. A
        // heard fault lets them act and spoils only the reply.
        if (!fault || fault->heard) answer = AnswerOf(request);
        auto due = SteadyClock::now();
        if (fault) {
            entry.faulted = true;
            switch (fault->kind) {
            case FaultKind::Silence: answer.clear(); break;
            case FaultKind::ShortReply: answer.resize(std::min(answer.size(), fault->shortLength)); break;
            case FaultKind::BadCrc:
                // Flips bits of the last of the eight reply bytes.
                if (!answer.empty()) answer[7] ^= 0x5A;
                break;
            case FaultKind::WrongReplyCode:
                if (!answer.empty()) {
                    Reply other{};
                    std::copy_n(answer.begin(), 8, other.begin());
                    // Rebuilds the reply through MakeReply, with the second byte's low bit flipped
                    // and the five data bytes kept.
                    other = MakeReply(other[0], static_cast<std::uint8_t>(other[1] ^ 0x01),
                                      {other[2], other[3], other[4], other[5], other[6]});
                    answer.assign(other.begin(), other.end());
                }
                break;
            case FaultKind::Delay: due += fault->delay; break;
            case FaultKind::Garbage:
                answer = fault->garbage;
                if (answer.empty()) {
                    for (int i = 0; i < 8; ++i) {
                        // A xorshift step per byte. noise_ persists across calls, so successive
                        // garbage replies differ.
                        noise_ ^= noise_ << 13;
                        noise_ ^= noise_ >> 17;
                        noise_ ^= noise_ << 5;
                        answer.push_back(static_cast<std::uint8_t>(noise_));
                    }
                }
                break;
            }
        }
        // An empty answer queues nothing, so the program waits out its time-out.
        if (!answer.empty()) outgoing_.push_back({due, answer});
        entry.reply = std::move(answer);
    }
    entry.request = std::move(request);
    // Logged before the reply goes out: a caller that has its reply finds
    // the request in the log.
    log_.Add(std::move(entry));
    // Sends a reply that is already due without waiting for the next poll round.
    SendDue();
}

// Called with mutex_ held. vacant looks at every detector whatever its speed, so a number whose
// only detector is at another speed stays silent rather than getting the vacant answer. Respond
// gets a non-const detector and may change it, for example its number or speed. Two or more
// replies are garbled into one.
std::vector<std::uint8_t> SimLine::AnswerOf(const Request& request) {
    const std::uint8_t number = request.Number();
    const int lineBaud = pty_->SlaveBaud();
    const bool vacant = std::none_of(detectors_.begin(), detectors_.end(),
                                     [&](const Detector& d) { return d.number == number; });
    std::vector<Reply> replies;
    for (Detector& d : detectors_) {
        const bool addressed = d.number == number || number == kBroadcast;
        if (!addressed || d.baud != lineBaud) continue;
        if (auto reply = Respond(d, request)) replies.push_back(*reply);
    }
    if (replies.empty() && vacant && vacantType_ && number != kBroadcast && request.IsIdentify()) {
        replies.push_back(MakeReply(number, 0x46, {0, *vacantType_, 0, 0, 0}));
    }
    if (replies.empty()) return {};
    const Reply reply = replies.size() == 1 ? replies.front() : Garble(replies);
    return {reply.begin(), reply.end()};
}

// A fault can be limited to one command, and requests with any other command pass untouched. The
// copy is taken before the count-down, so the last counted use still applies.
std::optional<Fault> SimLine::TakeFault(const Request& request) {
    const auto it = faults_.find(request.Number());
    if (it == faults_.end()) return std::nullopt;
    if (it->second.command && *it->second.command != request.Command()) return std::nullopt;
    Fault fault = it->second;
    if (it->second.times > 0 && --it->second.times == 0) faults_.erase(it);
    return fault;
}

void SimLine::SendDue() {
    std::lock_guard lock(mutex_);
    if (!pty_) return;
    const auto now = SteadyClock::now();
    // A stable sort keeps replies with equal due times in the order they were queued. Writes
    // happen under the lock, and their results are ignored.
    std::stable_sort(outgoing_.begin(), outgoing_.end(), [](const Outgoing& a, const Outgoing& b) { return a.due < b.due; });
    while (!outgoing_.empty() && outgoing_.front().due <= now) {
        const auto& bytes = outgoing_.front().bytes;
        [[maybe_unused]] const ssize_t n = ::write(pty_->MasterFd(), bytes.data(), bytes.size());
        outgoing_.erase(outgoing_.begin());
    }
}

// Fields not set here keep PortParamRecord's defaults.
PortParamRecord PortParamsFor(const SimLine& line, std::int32_t baudIndex, std::int32_t timeoutMs) {
    PortParamRecord params;
    params.Path = line.LinkPath();
    params.ComNumber = line.ComNumber();
    params.BaudIndex = baudIndex;
    params.TimeoutMs = timeoutMs;
    return params;
}

}  // namespace vellora::sim

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "link/port_params.h"
#include "sim/detector.h"
#include "sim/fault.h"
#include "sim/pty.h"
#include "sim/request_log.h"

namespace vellora::sim {

// One simulated detector line: a pseudo-terminal published as a comN link,
// with up to 32 detectors on it, answering at once on a thread of its own.
//
// Detectors answer only when the speed the program set on its end equals
// their own (1200 baud until the broadcast speed switch). A request with a
// wrong CRC is ignored. Two detectors
// answering one request garble each other's reply.
//
// Everything here is safe to call while the line runs.
class SimLine {
public:
    SimLine(std::string linkPath, int comNumber);
    ~SimLine();
    SimLine(const SimLine&) = delete;
    SimLine& operator=(const SimLine&) = delete;

    int ComNumber() const { return comNumber_; }

    // How many threads lines have started in this process. A line's thread is
    // the far end of the cable: it shares nothing with the program but the
    // pty, and its own locking is what SimLineThreadTest checks. The test
    // run's check that a test starting a thread is a thread test leaves these
    // threads out.
    static int ThreadStarts();
    // The comN link the program opens.
    const std::string& LinkPath() const { return linkPath_; }
    // The speed the program has set on its end, in baud.
    int LineBaud() const;

    // Detectors. Several may share a number (two new ones at 0, say).
    void AddDetector(const Detector& detector);
    void AddDetector(int number, std::uint8_t typeCode) { AddDetector(Detector(number, typeCode)); }
    void RemoveDetectors(int number);
    // The first detector at that number, as it is now.
    std::optional<Detector> DetectorAt(int number) const;
    std::vector<Detector> Detectors() const;
    // Changes every detector at that number, e.g. its alarm or level, so that
    // the next poll sees it.
    void Update(int number, const std::function<void(Detector&)>& change);

    // Numbers without any detector answer Identify at once with this type
    // code (one no search accepts, say 0), so that a search need not wait
    // out a time-out at each of them. Off (silent) unless set.
    void AnswerVacantNumbers(std::optional<std::uint8_t> typeCode);

    // Faults for requests addressed to a number (0xFF: the broadcast ones).
    void InjectFault(int number, const Fault& fault);
    void ClearFaults();

    // The adapter pulled out: the pty goes away (the program's descriptor
    // sees a hang-up) and the link with it. Detectors keep their state.
    void HangUp();
    // A new adapter: a fresh pty behind the same link.
    void Replug();
    bool Plugged() const;

    // Every request is logged before its reply goes out.
    const RequestLog& Log() const { return log_; }
    RequestLog& Log() { return log_; }
    std::vector<LoggedRequest> Requests() const { return log_.Entries(); }
    // Waits until count requests are logged; false when timeout came first.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
        return log_.WaitFor(count, timeout);
    }

private:
    struct Outgoing {
        std::chrono::steady_clock::time_point due;
        std::vector<std::uint8_t> bytes;
    };

    void Start();
    void Stop();
    void Run();
    void Receive(const std::uint8_t* bytes, std::size_t count);
    void HandleRequest(Request request, bool complete);
    std::vector<std::uint8_t> AnswerOf(const Request& request);
    std::optional<Fault> TakeFault(const Request& request);
    void SendDue();
    void Publish();

    const std::string linkPath_;
    const int comNumber_;

    mutable std::mutex mutex_;  // detectors_, vacantType_, faults_, outgoing_, pty_
    std::vector<Detector> detectors_;
    std::optional<std::uint8_t> vacantType_;
    std::map<int, Fault> faults_;
    std::vector<Outgoing> outgoing_;
    std::unique_ptr<Pty> pty_;
    std::uint32_t noise_ = 0x1234567u;

    // Owned by the line's thread.
    std::vector<std::uint8_t> pending_;
    std::chrono::steady_clock::time_point pendingSince_;

    RequestLog log_;
    int wakeFd_ = -1;
    std::thread thread_;
};

// Parameters that open the program's port onto a line: 8N1, the given baud
// index (1200 baud by default) and time-out.
PortParamRecord PortParamsFor(const SimLine& line, std::int32_t baudIndex = kBaudIndex1200,
                              std::int32_t timeoutMs = 300);

}  // namespace vellora::sim

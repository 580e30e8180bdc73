/*
 * Carries out a detector's frame operations over the line port and keeps the detector record. Each
 * operation builds one request frame, then writes it and reads the fixed-length reply while
 * holding the line lock. It checks the reply code and CRC after releasing the lock, and only then
 * copies the reply's data bytes to out. Renumber moves the record's ownership markers to a new
 * number.
 */
#include "link/vlor_device.h"

#include <algorithm>

#include "link/frames.h"
#include "link/line_lock.h"

namespace vellora {

VLORPELIX1* CurrentDevice = nullptr;

namespace {

// One exchange: the request out, 8 reply bytes back, under the line lock for
// exactly that long. The reply is looked at only after the lock is free. The
// request is made once the line is ours.
template <class MakeRequest>
int ExchangeMade(VLORComPort& port, MakeRequest&& makeRequest, std::uint8_t replyCode, std::uint8_t* out) {
    ReplyFrame reply{};
    {
        // The guard's scope ends at the closing brace, so an early return of -1 also releases the
        // line.
        LineLockGuard line(ReqSemaphore);
        const RequestFrame request = makeRequest();
        std::uint32_t written = request.length;
        if (port.WritePort(request.bytes.data(), written) != 0) return -1;
        std::uint32_t received = frame::kReplyLength;
        // A short read leaves the reply only partly filled, but it is never checked, because -1 is
        // returned first.
        if (port.ReadPort(reply.data(), received) != 0) return -1;
    }
    // A nonzero result from CheckReply is passed on unchanged.
    const int result = CheckReply(reply, replyCode);
    if (result != 0) return result;
    // Reply bytes 0 and 1 are dropped, and out receives the bytes from index 2 onward.
    std::copy_n(reply.begin() + 2, frame::kOutLength, out);
    return 0;
}

int Exchange(VLORComPort& port, const RequestFrame& request, std::uint8_t replyCode, std::uint8_t* out) {
    // The lambda hands back a copy of the ready frame, so fixed requests go through the same
    // locked path.
    return ExchangeMade(port, [&request] { return request; }, replyCode, out);
}

}  // namespace

VLORMBDevice::VLORMBDevice(std::int16_t logicalNumber, VLORComPort* port)
    : Port(port), LogicalNumber(logicalNumber) {}

int VLORMBDevice::Identify(int number, std::uint8_t* out) {
    return Exchange(*Port, IdentifyFrame(number), frame::kIdentifyReply, out);
}

int VLORMBDevice::ReadBlock(int number, std::uint8_t block, std::uint8_t selector, std::uint8_t* out) {
    return Exchange(*Port, ReadBlockFrame(number, block, selector), frame::kReadBlockReply, out);
}

int VLORMBDevice::ReadBlockOfSelected(std::uint8_t block, std::uint8_t selector, std::uint8_t* out,
                                      int& number) {
    return ExchangeMade(
        *Port,
        [&] {
            // number is written inside the lock, so it returns exactly the number the frame asks
            // for.
            number = LogicalNumber;
            return ReadBlockFrame(number, block, selector);
        },
        frame::kReadBlockReply, out);
}

int VLORMBDevice::ReadBlockAlt(int number, std::uint8_t block, std::uint8_t selector, std::uint8_t* out) {
    return Exchange(*Port, ReadBlockAltFrame(number, block, selector), frame::kReadBlockReply, out);
}

int VLORMBDevice::WriteBlock(int number, std::uint8_t block, std::uint8_t data1, std::uint8_t data2,
                             std::uint8_t data3, std::uint8_t data4, std::uint8_t* out) {
    return Exchange(*Port, WriteBlockFrame(number, block, data1, data2, data3, data4),
                    frame::kWriteBlockReply, out);
}

int VLORMBDevice::SetDeviceParam(int number, std::uint8_t parameter, std::uint8_t value, std::uint8_t* out) {
    return Exchange(*Port, SetDeviceParamFrame(number, parameter, value), frame::kSetDeviceParamReply, out);
}

VLORPELIX1::VLORPELIX1(std::int16_t logicalNumber, VLORComPort* port) : VLORMBDevice(logicalNumber, port) {}

void VLORPELIX1::StoreIdentity(int number, std::uint8_t typeCode) {
    TypeCode = typeCode;
    TypeOf = number;
}

void VLORPELIX1::Renumber(int newNumber) {
    // The three checks compare with the old LogicalNumber, so they must run before it changes.
    // Example: with number 3, StateOf 3 and TypeOf 5, Renumber(7) gives StateOf 7 while TypeOf
    // stays 5.
    if (HoldsTypeOfSelected()) TypeOf = newNumber;
    if (HoldsStateOfSelected()) StateOf = newNumber;
    if (HoldsFirmwareOfSelected()) FirmwareOf = newNumber;
    LogicalNumber = static_cast<std::int16_t>(newNumber);
}

}  // namespace vellora

#pragma once

#include <atomic>
#include <cstdint>

#include "link/type_codes.h"
#include "link/vlor_com_port.h"

namespace vellora {

// A detector on the line as the program sees it. The frame operations name
// the detector in every call (only the poll's ReadBlockOfSelected uses the
// record's own LogicalNumber); each is one exchange under the line lock ReqSemaphore and returns
//    0  reply checked; out[0..5] hold reply bytes 2..7 (out[5] is its CRC),
//   -1  request not written completely, or fewer than 8 reply bytes in time,
//   -2  reply CRC or reply code wrong.
// out must hold 6 bytes; it is written only on success. Nothing is retried.
class VLORMBDevice {
public:
    virtual ~VLORMBDevice() = default;
    VLORMBDevice(const VLORMBDevice&) = delete;
    VLORMBDevice& operator=(const VLORMBDevice&) = delete;

    int Identify(int number, std::uint8_t* out);
    int ReadBlock(int number, std::uint8_t block, std::uint8_t selector, std::uint8_t* out);
    // ReadBlock of the selected detector, for polling: the number is taken
    // from LogicalNumber once the line is ours, so that a number changed
    // while this call waited for the line (polling paused) is the one asked,
    // never the one just given up. `number` returns the number asked.
    int ReadBlockOfSelected(std::uint8_t block, std::uint8_t selector, std::uint8_t* out, int& number);
    // The selector in byte 4 instead of byte 3.
    int ReadBlockAlt(int number, std::uint8_t block, std::uint8_t selector, std::uint8_t* out);
    int WriteBlock(int number, std::uint8_t block, std::uint8_t data1, std::uint8_t data2,
                   std::uint8_t data3, std::uint8_t data4, std::uint8_t* out);
    int SetDeviceParam(int number, std::uint8_t parameter, std::uint8_t value, std::uint8_t* out);

    VLORComPort* Port;
    // Read by the poll thread at each of its exchanges, written on the main thread.
    std::atomic<std::int16_t> LogicalNumber;

protected:
    VLORMBDevice(std::int16_t logicalNumber, VLORComPort* port);
};

// The detector record: the values last read from or written to the selected
// detector. Every field has one writing thread: the poll thread writes only
// Variant; decoded poll results are stored on the main thread.
class VLORPELIX1 final : public VLORMBDevice {
public:
    VLORPELIX1(std::int16_t logicalNumber, VLORComPort* port);
    ~VLORPELIX1() override = default;

    std::uint8_t TypeCode = 0;
    std::uint8_t Alarm = 0;
    // Read by the poll thread at the start of a cycle, written on the main thread.
    std::atomic<std::int32_t> Mode{0};  // 0 operating, 1 alignment; 2 and 3 as the detector says
    std::int32_t Letter = 0;            // 0..7, shown as 1..8
    float SupplyRaw = 0;
    std::int32_t SignalValue = 0;
    std::int32_t SupplyStatus = 0;
    std::int32_t SignalLevel = 0;
    std::int32_t PrevMode = 255;  // 255 until the first good poll
    std::int32_t SpeedIndex = 0;
    std::uint8_t ThresholdStep = 0;
    std::int32_t Variant = 0;
    std::int32_t FirmwareMajor = 0;
    std::int32_t FirmwareMinor = 0;

    // Whose values the record holds: the logical number of the detector whose
    // type code, whose state (Mode, SpeedIndex, ThresholdStep, Letter) and
    // whose firmware were stored last, or kNoDetector before any. Nothing may
    // be shown or written from them for another detector.
    static constexpr std::int32_t kNoDetector = -1;
    std::int32_t TypeOf = kNoDetector;
    std::int32_t StateOf = kNoDetector;
    std::int32_t FirmwareOf = kNoDetector;
    bool HoldsTypeOfSelected() const { return TypeOf == LogicalNumber; }
    bool HoldsStateOfSelected() const { return StateOf == LogicalNumber; }
    bool HoldsFirmwareOfSelected() const { return FirmwareOf == LogicalNumber; }
    // The selected detector's own identity says transmitter unit.
    bool SelectedIsTransmitter() const { return HoldsTypeOfSelected() && TypeCode == kTransmitterTypeCode; }
    // The type code of detector `number`'s identity reply, whatever model it
    // names: the writes to that detector are built for it.
    void StoreIdentity(int number, std::uint8_t typeCode);
    // The selected detector takes another number and keeps what it holds.
    void Renumber(int newNumber);
};

// The one device record, created by the main window at start and kept to the end.
extern VLORPELIX1* CurrentDevice;

}  // namespace vellora

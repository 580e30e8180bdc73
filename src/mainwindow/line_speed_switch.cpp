/*
 * Broadcasts the line speed change to every detector, then reopens the shared port at 19200 baud,
 * with an optional new reply time-out and settling pause; neither the reply nor the result is
 * read.
 */
#include "mainwindow/line_speed_switch.h"

#include "link/frames.h"
#include "link/port_params.h"
#include "link/vlor_device.h"
#include "mainwindow/main_globals.h"

namespace vellora {

void SwitchLineSpeed(const LineSpeedSwitchOptions& options) {
    std::uint8_t out[6] = {};
    CurrentDevice->SetDeviceParam(frame::kBroadcastNumber, frame::kParamLineSpeed, kBaudIndex19200, out);
    LinePort.ClosePort();
    PortParams.BaudIndex = kBaudIndex19200;
    if (options.reopenTimeoutMs) PortParams.TimeoutMs = *options.reopenTimeoutMs;
    LinePort.ApplyPortParams(PortParams);
    LinePort.OpenPort();
    if (options.settleMs > 0) MainThreadClock().SleepMs(options.settleMs);
}

}  // namespace vellora

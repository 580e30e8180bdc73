/*
 * Maps COM numbers to names and device paths through the active port lister, asking it afresh on
 * each call.
 */
#include "link/com_ports.h"

#include "platform/com_port_catalogue.h"

namespace vellora {

std::vector<std::string> ListComPorts() {
    std::vector<std::string> names;
    for (const ComPortEntry& port : ActiveComPortLister().List()) names.push_back("COM" + std::to_string(port.number));
    return names;
}

std::string ComPortPath(int comNumber) {
    // Rejected before the lister is asked; otherwise the first matching entry's device is
    // returned.
    if (comNumber < 1 || comNumber > 100) return {};
    for (const ComPortEntry& port : ActiveComPortLister().List()) {
        if (port.number == comNumber) return port.device;
    }
    return {};
}

}  // namespace vellora

/*
 * Holds the one shared port-parameter record and turns a baud index into its line speed.
 */
#include "link/port_params.h"

namespace vellora {

PortParamRecord PortParams;

int BaudRateOfIndex(std::int32_t baudIndex) {
    static constexpr int rates[] = {1200, 2400, 4800, 9600, 19200};
    return baudIndex >= 0 && baudIndex < 5 ? rates[baudIndex] : 1200;
}

}  // namespace vellora

#pragma once

#include <string>
#include <vector>

namespace vellora {

// The COM ports of the computer as "COM" + number, in ascending number: the
// list the searches walk and the manual search offers.
std::vector<std::string> ListComPorts();

// The device path that opens COM comNumber; empty when the number is outside
// 1..100 or has no device (OpenPort then fails with -1).
std::string ComPortPath(int comNumber);

}  // namespace vellora

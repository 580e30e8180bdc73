/*
 * Checks against a simulated COM directory that the port list comes out as COMn names in numeric
 * order, and that a number maps to a device path only when that line is listed.
 */
#include <gtest/gtest.h>

#include "link/com_ports.h"
#include "sim/sim_com_dir.h"

namespace vellora {
namespace {

TEST(ComPorts, ListedInAscendingNumberAsComNames) {
    sim::SimComDir dir;
    dir.AddLine(100);
    dir.AddLine(12);
    dir.AddLine(3);
    // Numeric order puts COM12 before COM100, which plain string order would not.
    EXPECT_EQ(ListComPorts(), (std::vector<std::string>{"COM3", "COM12", "COM100"}));
}

TEST(ComPorts, NoPortsListNothing) {
    sim::SimComDir dir;
    EXPECT_TRUE(ListComPorts().empty());
}

TEST(ComPortPath, GivesTheDeviceOfAListedNumberAndNothingElse) {
    sim::SimComDir dir;
    const std::string com12 = dir.AddLine(12).LinkPath();
    const std::string com100 = dir.AddLine(100).LinkPath();
    const std::string com1 = dir.AddLine(1).LinkPath();
    struct Case {
        int number;
        std::string path;
    } cases[] = {
        {12, com12}, {100, com100}, {1, com1},
        {5, ""},  // not listed: no silent fallback to some other port
        {0, ""},  {101, ""}, {-3, ""},
    };
    // Unlisted numbers, including 0, 101 and -3, give an empty path.
    for (const auto& c : cases) EXPECT_EQ(ComPortPath(c.number), c.path) << c.number;
}

}  // namespace
}  // namespace vellora

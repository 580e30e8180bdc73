#pragma once

#include <limits>

namespace vellora::layout {

// The layout rules were tuned on a machine that formed real-valued expressions
// in the 80-bit extended format, with each decimal factor held as the double
// nearest to it. Several places are one pixel lower than exact decimal
// arithmetic would give (trunc(100 * 0.47) is 46), and plain double arithmetic
// does not reproduce them; long double with a 64-bit significand does.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the layout rules need the 80-bit extended format's 64-bit significand");

using Real = long double;

// A decimal factor of a rule: the double nearest to it, widened exactly.
constexpr Real Factor(double decimal) { return decimal; }

// Rounds a real-valued rule toward zero.
constexpr int Trunc(Real value) { return static_cast<int>(value); }

// (x) div 2: halves and rounds toward zero, so -5 gives -2.
constexpr int Half(int value) { return value / 2; }

static_assert(Half(-5) == -2 && Half(931) == 465);

}  // namespace vellora::layout

#pragma once

#include <optional>

namespace vellora {

// The language index an item of the first-launch list stands for: the list
// starts with Russian, offers Portuguese with the English texts, and has
// languages without texts of their own (Spanish 6, Serbian 8, Swedish 9,
// Croatian 10, Italian 11). Nothing for no item.
std::optional<int> LanguageIndexOfFirstLaunchItem(int itemIndex);

}  // namespace vellora

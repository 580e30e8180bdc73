/*
 * Maps each Ctl to its object name and back. Both directions come from the one
 * VELLORA_LAYOUT_CONTROLS list, so kNames[i] is the name of the enumerator whose value is i.
 * Lookup by name runs a binary search over a copy of the names sorted as text, which is built on
 * the first lookup.
 */
#include "localisation/layout/layout_controls.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vellora::layout {

namespace {

constexpr std::array<std::string_view, kControlCount> kNames = {
#define VELLORA_LAYOUT_NAME(name) #name,
    VELLORA_LAYOUT_CONTROLS(VELLORA_LAYOUT_NAME)
#undef VELLORA_LAYOUT_NAME
};

using NameEntry = std::pair<std::string_view, Ctl>;

std::array<NameEntry, kControlCount> SortedByName() {
    std::array<NameEntry, kControlCount> entries{};
    for (std::size_t i = 0; i < kControlCount; ++i) {
        entries[i] = {kNames[i], static_cast<Ctl>(i)};
    }
    // The sort is by name only; enumerator names are all distinct, so no two keys are equal.
    std::ranges::sort(entries, {}, &NameEntry::first);
    return entries;
}

}  // namespace

std::string_view ControlName(Ctl control) {
    return kNames[static_cast<std::size_t>(control)];
}

std::optional<Ctl> ControlByName(std::string_view name) {
    static const auto sorted = SortedByName();
    const auto it = std::ranges::lower_bound(sorted, name, {}, &NameEntry::first);
    // An unknown name yields nullopt: lower_bound then stops at the end or at a greater name.
    if (it == sorted.end() || it->first != name) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace vellora::layout

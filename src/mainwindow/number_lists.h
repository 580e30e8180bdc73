#pragma once

#include <optional>

namespace vellora {

class ComboBox;

// The number lists cbAddress and cbStepAddress hold one item ("  7") for each
// detector found on the line.

// The logical number of the found detector a list's text names, picked or
// typed ("  7", "7"); nothing when no item of the list holds that number.
std::optional<int> FoundNumberOfText(const ComboBox& list);

// The item of that number becomes the list's choice, and its text what an
// editable list shows, whatever was typed there; no choice when the list has
// no such item.
void SelectNumberItem(ComboBox& list, int number);

// The old number's item gives way to the new number's, listed last.
void ReplaceNumberItem(ComboBox& list, int oldNumber, int newNumber);

}  // namespace vellora

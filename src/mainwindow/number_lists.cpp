/*
 * Each item text is rebuilt from its number with ItemTextOf and looked up, so a list and its typed
 * text meet only through the exact "  7" form.
 */
#include "mainwindow/number_lists.h"

#include "mainwindow/number_texts.h"
#include "platform/widgets/combo_box.h"

namespace vellora {

std::optional<int> FoundNumberOfText(const ComboBox& list) {
    const std::optional<int> number = LogicalNumberOfText(list.text());
    // A typed "07" parses to 7 but counts only once "  7" is listed.
    if (!number || list.findText(ItemTextOf(*number)) < 0) return std::nullopt;
    return number;
}

void SelectNumberItem(ComboBox& list, int number) {
    list.setCurrentIndex(list.findText(ItemTextOf(number)));
}

void ReplaceNumberItem(ComboBox& list, int oldNumber, int newNumber) {
    list.removeItem(list.findText(ItemTextOf(oldNumber)));
    // One item per number, even should the new one be listed already.
    if (list.findText(ItemTextOf(newNumber)) < 0) list.addItem(ItemTextOf(newNumber));
}

}  // namespace vellora

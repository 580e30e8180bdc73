#pragma once

class QComboBox;

namespace vellora::test {

// The user picks an item of a combo box the way a user does: a click on its
// arrow opens its list, the arrow keys walk to the row and Return takes it.
// The combo box must be visible.
void PickListItem(QComboBox* combo, int row);

}  // namespace vellora::test

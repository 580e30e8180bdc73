#include "support/list_choice.h"

#include "support/mouse_input.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>

namespace vellora::test {
namespace {

void PressKey(QWidget* widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

}  // namespace

void PickListItem(QComboBox* combo, int row) {
    // On its arrow: the middle of a list that takes typing is its text field.
    ClickOn(combo, QPoint(combo->width() - 6, combo->height() / 2));
    QAbstractItemView* list = combo->view();
    int at = list->currentIndex().row();
    for (; at < row; ++at) PressKey(list, Qt::Key_Down);
    for (; at > row; --at) PressKey(list, Qt::Key_Up);
    PressKey(list, Qt::Key_Return);
}

}  // namespace vellora::test

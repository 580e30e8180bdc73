#pragma once

#include <QComboBox>

namespace vellora {

// The skinned combo box. `changed` reports the user's own changes: an item
// picked, and in an editable box the typed text, at the moment its mode says.
// A text or an item the program puts in reports nothing. `closedUp` reports
// that the drop-down list has closed.
class ComboBox : public QComboBox {
    Q_OBJECT

public:
    // When a text typed into an editable box counts as the user's change.
    enum class TypedText {
        EveryEdit,  // at each edit
        // Once, when the user ends the typing inside the window: Enter; Tab,
        // Shift+Tab or a click that takes the focus to another control; or a
        // control acting on the text, through finishTyping. Anything else
        // (another window, a minimise, a resize, the program moving the
        // focus, the drop-down opened and closed) leaves the text as typed,
        // and the typing goes on when the user is back. Only the program
        // hiding the box drops it, unreported.
        WhenDone,
    };

    explicit ComboBox(QWidget* parent = nullptr);

    // Lets the user type into the box as well as pick an item. (Use this, not
    // setEditable.)
    void makeEditable(TypedText typed);

    // The editable text of an editable combo box, else the chosen item's text.
    QString text() const { return currentText(); }
    void setText(const QString& text);

    // A text typed in WhenDone mode and not yet reported is reported now, as
    // the end of the typing. For a control that acts on the text: its click
    // may be the one that brings the window back, which moves no focus.
    void finishTyping();

    void showPopup() override;
    void hidePopup() override;

protected:
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

signals:
    void changed();
    void closedUp();

private:
    // Typed in WhenDone mode and not reported yet. The line edit's own
    // modified flag holds it: each user edit sets it, and any text the
    // program puts in (an item chosen, setText) clears it.
    bool typingPending() const;
    void takePick();
    // The typing field shows the chosen item's text, which ends any typing.
    void showChosenItem();

    TypedText typed_ = TypedText::EveryEdit;
    bool droppedDown_ = false;
};

}  // namespace vellora

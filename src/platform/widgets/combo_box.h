#pragma once

#include <QComboBox>

namespace vellora {

// The skinned combo box. `changed` reports only what the user does (picking an
// item, typing into an editable one), never a change made by the program;
// `closedUp` reports that the drop-down list has closed.
class ComboBox : public QComboBox {
    Q_OBJECT

public:
    // When a text typed into an editable box counts as the user's change.
    enum class TypedText {
        EveryEdit,  // at each edit
        // Once, when the typing is done: Enter, or the focus gone to another
        // control of the window (as a click on a button takes it). Until then
        // the text stays as typed.
        WhenDone,
    };

    explicit ComboBox(QWidget* parent = nullptr);

    // Lets the user type into the box as well as pick an item. (Use this, not
    // setEditable.)
    void makeEditable(TypedText typed);

    // The editable text of an editable combo box, else the chosen item's text.
    QString text() const { return currentText(); }
    void setText(const QString& text);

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
    void takePick();
    // A text typed since the last change counts now, once.
    void finishTyping();
    // Typing left unfinished counts for nothing: the box shows again what it
    // showed before.
    void dropTyping();

    bool droppedDown_ = false;
    // A text typed in WhenDone mode that has not counted yet; the last text
    // the user typed, the text shown now and the one shown before the typing.
    bool typing_ = false;
    QString typedText_;
    QString shownText_;
    QString textBeforeTyping_;
};

}  // namespace vellora

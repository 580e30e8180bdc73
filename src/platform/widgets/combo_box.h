#pragma once

#include <QComboBox>

namespace vellora {

// The skinned combo box. `changed` reports only what the user does (picking an
// item, typing into an editable one), never a change made by the program;
// `closedUp` reports that the drop-down list has closed.
class ComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent = nullptr);

    // Lets the user type into the box as well as pick an item; typing counts
    // as a change. (Use this, not setEditable.)
    void makeEditable();

    // The editable text of an editable combo box, else the chosen item's text.
    QString text() const { return currentText(); }
    void setText(const QString& text);

    void showPopup() override;
    void hidePopup() override;

protected:
    void changeEvent(QEvent* event) override;

signals:
    void changed();
    void closedUp();

private:
    bool droppedDown_ = false;
};

}  // namespace vellora

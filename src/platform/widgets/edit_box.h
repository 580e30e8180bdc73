#pragma once

#include <QLineEdit>

#include <functional>

namespace vellora {

// The skinned edit. `changed` reports every change of the text, the program's
// own included. The key-press handler sees each typed character first (a
// backspace as '\b', Enter as '\r') and may replace it, or drop it by setting
// it to QChar().
class EditBox : public QLineEdit {
    Q_OBJECT

public:
    using KeyPressHandler = std::function<void(QChar& key)>;

    explicit EditBox(QWidget* parent = nullptr);

    void setKeyPressHandler(KeyPressHandler handler) { keyPress_ = std::move(handler); }

signals:
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    KeyPressHandler keyPress_;
};

}  // namespace vellora

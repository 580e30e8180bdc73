#include "mainwindow/button_looks.h"

#include "platform/skin/skin.h"

#include <QAbstractButton>
#include <QEvent>

namespace vellora {
namespace {

class HoverLook final : public QObject {
public:
    static HoverLook& Instance() {
        static HoverLook look;
        return look;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* button = static_cast<QAbstractButton*>(watched);
        if (event->type() == QEvent::Enter && button->isEnabled()) {
            SetSkinSection(button, SkinSection::UpDownBtn);
        } else if (event->type() == QEvent::Leave) {
            SetSkinSection(button, SkinSection::ScrollSliderH);
        }
        return false;
    }
};

}  // namespace

void InstallHoverLook(QAbstractButton* button) {
    button->removeEventFilter(&HoverLook::Instance());
    button->installEventFilter(&HoverLook::Instance());
}

}  // namespace vellora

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
        // Only the two events concern us, and a button being destroyed is
        // no button any more by the time its last events arrive.
        const QEvent::Type type = event->type();
        if (type != QEvent::Enter && type != QEvent::Leave) return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button == nullptr) return false;
        if (type == QEvent::Enter && button->isEnabled()) {
            SetSkinSection(button, SkinSection::UpDownBtn);
        } else if (type == QEvent::Leave) {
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

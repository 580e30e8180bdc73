/*
 * Implements a skinned container whose bevel sets how much room docking keeps free at its edges,
 * and which reports clicks on its own area. The bevel is also readable as the text property
 * `bevel`. setBevel calls RefreshSkin after each real change.
 */
#include "platform/widgets/panel.h"

#include "platform/widgets/control.h"
#include "platform/widgets/docking.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace vellora {

Panel::Panel(QWidget* parent) : QWidget(parent) {
    KeepMouseToItself(this);
    SetSkinSection(this, SkinSection::Panel);
    // These insets match the default Raised bevel. setBevel returns early when the bevel is
    // unchanged, so a panel that keeps its default relies on this line.
    SetDockInsets(this, QMargins(1, 1, 1, 1));
}

void Panel::setBevel(Bevel bevel) {
    if (bevel == bevel_) return;
    bevel_ = bevel;
    // Raised and Lowered both keep 1 pixel; only None gives the children the full area.
    const int inset = bevel == Bevel::None ? 0 : 1;
    SetDockInsets(this, QMargins(inset, inset, inset, inset));
    RefreshSkin(this);
}

QString Panel::bevelName() const {
    switch (bevel_) {
        case Bevel::None: return QStringLiteral("none");
        case Bevel::Raised: return QStringLiteral("raised");
        case Bevel::Lowered: return QStringLiteral("lowered");
    }
    // Reached only for a value outside the enum.
    return {};
}

void Panel::paintEvent(QPaintEvent*) {
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // PE_Widget lets the style paint the background of this plain QWidget subclass.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void Panel::mousePressEvent(QMouseEvent* event) {
    click_.Press(event);
    event->accept();
}

void Panel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (click_.Release(this, event)) emit clicked();
}

}  // namespace vellora

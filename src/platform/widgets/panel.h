#pragma once

#include "platform/skin/skin.h"
#include "platform/widgets/control.h"

#include <QWidget>

namespace vellora {

// The skinned panel: a container drawn in its skin section, with an optional
// 1-pixel bevel inside which its docked children stay. A click on the panel
// itself (not on a child) is reported.
class Panel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString bevel READ bevelName)

public:
    enum class Bevel { None, Raised, Lowered };

    explicit Panel(QWidget* parent = nullptr);

    void setBevel(Bevel bevel);
    Bevel bevel() const { return bevel_; }
    QString bevelName() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Bevel bevel_ = Bevel::Raised;
    ClickTracker click_;
};

}  // namespace vellora

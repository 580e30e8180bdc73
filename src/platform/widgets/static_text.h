#pragma once

#include <QColor>
#include <QWidget>

namespace vellora {

// The class library's static text as the window uses it: a fixed-size box
// with a single border, a coloured background and its caption centred.
class StaticText : public QWidget {
    Q_OBJECT

public:
    explicit StaticText(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    QColor fontColor() const { return fontColor_; }
    void setFontColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString caption_;
    QColor color_;
    QColor fontColor_ = Qt::black;
};

}  // namespace vellora

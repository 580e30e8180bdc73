#pragma once

#include "platform/widgets/control.h"

#include <QColor>
#include <QWidget>

namespace vellora {

// The class library's label: a caption drawn on its parent's background. An
// auto-sized label takes its size from its caption and font as soon as either
// changes. A word-wrapped auto-sized one wraps at the last width it was given
// from outside (its design width, or one the layout set) and then takes the
// size of the wrapped text, so its wrapping never depends on the captions it
// showed before. A fixed-size label keeps the size it is given.
class Label : public QWidget {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);

    // Horizontal placement of each line: Qt::AlignLeft, AlignHCenter or AlignRight.
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);

    QColor fontColor() const { return fontColor_; }
    void setFontColor(const QColor& color);

    // The pixel size of the font (the class library's Font.Size in points is
    // PointsToPixels of it).
    void setFontPixelSize(int pixelSize);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void adjustBounds();
    QStringList shownLines() const;

    QString caption_;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    int wrapWidth_ = 0;
    int lastAutoWidth_ = -1;
    QColor fontColor_ = Qt::black;
    ClickTracker click_;
};

}  // namespace vellora

#pragma once

#include <QColor>
#include <QWidget>

namespace vellora {

// How many pixels of a bar `barHeight` high a gauge fills for `progress` in
// minValue..maxValue: the whole percent done (rounded down) of the bar's
// height, rounded down, as the class library's gauge draws it. Progress
// outside the range counts as its nearer end; an empty range fills nothing.
int GaugeFilledHeight(int progress, int minValue, int maxValue, int barHeight);

// The vertical bar gauge: a white bar with a single border that fills from the
// bottom in its fore colour, without text. Progress stays within 0..maximum.
class VerticalGauge : public QWidget {
    Q_OBJECT

public:
    explicit VerticalGauge(QWidget* parent = nullptr);

    int maxValue() const { return maxValue_; }
    // A lower maximum takes the progress down with it.
    void setMaxValue(int maxValue);
    int progress() const { return progress_; }
    void setProgress(int progress);

    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& color);

    // Pixels of the bar (inside the border) filled now.
    int filledHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int maxValue_ = 100;
    int progress_ = 0;
    QColor foreColor_ = Qt::black;
};

}  // namespace vellora

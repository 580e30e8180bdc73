#pragma once

#include "platform/widgets/control.h"

#include <QRect>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace vellora {

// The places of a status bar's panels, left to right: each as wide as given,
// the last one reaching to the bar's right end (never narrower than 0).
std::vector<QRect> StatusPanelPlaces(const std::vector<int>& widths, int barWidth, int barHeight);

// The skinned status bar: panels of fixed widths with a text each. A click
// anywhere on the bar is reported, whichever panel it hits.
class StatusBar : public QWidget {
    Q_OBJECT

public:
    explicit StatusBar(QWidget* parent = nullptr);

    void setPanelWidths(const std::vector<int>& widths);
    int panelCount() const { return static_cast<int>(widths_.size()); }
    int panelWidth(int index) const;
    std::vector<QRect> panelPlaces() const;

    QString panelText(int index) const;
    void setPanelText(int index, const QString& text);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::vector<int> widths_;
    QStringList texts_;
    ClickTracker click_;
};

}  // namespace vellora

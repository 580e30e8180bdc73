#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace vellora::screens {

// Whether a threshold slider tells the detector's step on its gauge (both in
// the same parent's coordinates): its centre within the gauge's width, and at
// the step's height, 22 px a step from 13 px below the gauge's top for the
// design gauge of 350 px (a gauge of another height scales that), at the
// highest step its bottom edge on the gauge's bottom edge. Nothing when it
// does, else what is wrong.
std::optional<QString> SliderMisplacement(const QRect& slider, const QRect& gauge, int thresholdStep);

// Each shown threshold slider of the window, the main screen's and the
// wizard's, that does not stand on its gauge at `thresholdStep`, one line each:
//   sPanel3/imSlider (...) stands 152 px above step 5 of cZone1 (...)
QStringList SliderOffenders(const QWidget& window, int thresholdStep);

}  // namespace vellora::screens

#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace vellora::screens {

// Where a control draws its text, in its own coordinates, by the measure it
// draws with; nothing for a control that shows no text.
std::optional<QRect> TextRectOf(const QWidget& control);

// Every visible text of the window that leaves its control or any of the
// containers it stands in, or runs into a visible sibling, one line each:
//   "sPanel6/lbAddress2 \"Choose ...\" overlaps lbAddress"
QStringList TextOffenders(const QWidget& window);

}  // namespace vellora::screens

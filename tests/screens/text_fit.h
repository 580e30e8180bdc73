#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace vellora::screens {

// Whether a control of the window is seen: shown as far as the window goes,
// and not empty.
bool IsShown(const QWidget& control, const QWidget& window);

// A control's place as the checks report it: "(x,y wxh)".
QString DescribeRect(const QRect& r);

// The text a control shows as it was set (a caption keeps its line breaks);
// empty for a control that shows none.
QString TextOf(const QWidget& control);

// Where a control sets its text, in its own coordinates, by the measure it
// lays the text out with (each line's advance, the line height of a caption,
// the glyphs' height of a one-line control text); nothing for a control that
// shows no text.
std::optional<QRect> TextRectOf(const QWidget& control);

// Every visible text of the window that leaves its control or any of the
// containers it stands in, shares a drawn pixel with a visible sibling, or
// is word-wrapped where a line may not break (BadLineBreaks), one line each:
//   sPanel6/lbAddress2 "Choose ..." (0,0 250x34) runs into lbAddress
QStringList TextOffenders(const QWidget& window);

}  // namespace vellora::screens

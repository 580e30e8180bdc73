#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vellora::screens {

// The breaks a word wrap should never make, found in a text as the wrap set
// it out: each paragraph (a line of the text as written) with the lines the
// wrap broke it into. A line the wrap began may not start with a mark that
// closes what stands before it (: ; ? ! % . , ) » …) nor with a unit
// (%, m/s, м/с, and V or В after a number); a number may not be parted from
// its unit or from a sign before it (- – + ±), and a number may not stand
// alone on a line after its caption. One line for each bad break:
//   "Nombre de barrières sur la ligne -" | "3": a number alone on its line
QStringList BadLineBreaks(const QList<QStringList>& paragraphs);

}  // namespace vellora::screens

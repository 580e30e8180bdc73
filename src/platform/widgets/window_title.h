#pragma once

#include <QString>

namespace vellora {

// The title bar shows one line: a window titled by a caption (a form's own,
// or a label's that names the value a dialog changes) shows each of the
// caption's line breaks as one space.
QString TitleFromCaption(const QString& caption);

}  // namespace vellora

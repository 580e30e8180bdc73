#pragma once

#include <QPixmap>
#include <QString>

#include <optional>

namespace vellora {

// Makes the files built into the program (pictures, skin, sound) readable
// under ":/". Every function here calls it; call it before reading ":/" paths
// directly. Safe to call more than once.
void RegisterBuiltInFiles();

// A file the program reads by a name relative to the current directory, as
// the program names it ("image\\28flag_russia.bmp", "Alarm1.wav"; a backslash
// reads as a slash, the name is exact): the file in the current directory
// when it exists there, else the copy built into the program; an empty text
// when neither exists.
QString ProgramFilePath(const QString& name);

// The picture of such a file; nothing when it is missing or unreadable.
std::optional<QPixmap> LoadPicture(const QString& name);

// A button glyph from such a file: a bitmap's lower-left pixel colour is its
// transparent colour, as for the class library's glyphs.
std::optional<QPixmap> LoadGlyph(const QString& name);

}  // namespace vellora

#pragma once

#include <QString>

#include <optional>

namespace vellora {

class SpeedButton;
class TfrmMain;

// The pictures the main window loads at run time, by the names the program
// reads them under (relative to the current directory, the built-in copy
// standing in for a missing file).
inline constexpr const char* kSoundOffGlyphFile = "image\\28music_off.bmp";
inline constexpr const char* kSoundOnGlyphFile = "image\\28music_on.bmp";

// The sound button's glyph for the sound being on or off.
QString SoundGlyphFile(bool soundOn);

// The flag shown on the language button for a language index; nothing for an
// index without a flag (below 0 or above 11), which leaves the button as it is.
std::optional<QString> FlagGlyphFile(int languageIndex);

// Puts the glyph of that file on the button. A picture that cannot be loaded
// leaves the old one, and the caller goes on.
void PutGlyph(SpeedButton* button, const QString& file);

// The sound glyph for SoundOn and the flag of LanguageIndex, as the searches
// put them on the tool bar.
void PutToolBarGlyphs(TfrmMain& form);

}  // namespace vellora

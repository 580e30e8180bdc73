/*
 * Picks the tool bar's picture files from the sound state and the language index and puts them on
 * the sound and language buttons. Each picture goes through LoadGlyph, and a button keeps its
 * glyph when that gives nothing.
 */
#include "mainwindow/program_pictures.h"

#include "mainwindow/main_globals.h"
#include "mainwindow/tfrm_main.h"
#include "platform/widgets/picture_files.h"
#include "platform/widgets/speed_button.h"

#include <array>

namespace vellora {

QString SoundGlyphFile(bool soundOn) {
    return QString::fromLatin1(soundOn ? kSoundOnGlyphFile : kSoundOffGlyphFile);
}

// Index 9, for instance, gives "image\\flag_sweden.bmp"; the twelve entries bound the usable
// indices to 0..11.
std::optional<QString> FlagGlyphFile(int languageIndex) {
    // English stands in for index 5, which no language has.
    static constexpr std::array<const char*, 12> kFlags = {
        "image\\28flag_great_britain.bmp", "image\\28flag_russia.bmp",  "image\\28flag_germany.bmp",
        "image\\28flag_france.bmp",        "image\\28flag_czech.bmp",   "image\\28flag_great_britain.bmp",
        "image\\28flag_spain.bmp",         "image\\28flag_south_korea.bmp", "image\\28flag_serbia.bmp",
        "image\\flag_sweden.bmp",          "image\\flag_croatia.bmp",   "image\\28flag_italy.bmp",
    };
    // The signed check comes first, so a negative index never reaches the size_t cast, where it
    // would wrap to a huge position.
    if (languageIndex < 0 || languageIndex >= static_cast<int>(kFlags.size())) return std::nullopt;
    return QString::fromLatin1(kFlags[static_cast<std::size_t>(languageIndex)]);
}

void PutGlyph(SpeedButton* button, const QString& file) {
    if (const std::optional<QPixmap> glyph = LoadGlyph(file)) button->setGlyph(*glyph);
}

void PutToolBarGlyphs(TfrmMain& form) {
    PutGlyph(form.sbtSound, SoundGlyphFile(SoundOn));
    if (const std::optional<QString> flag = FlagGlyphFile(LanguageIndex)) PutGlyph(form.sbtLang, *flag);
}

}  // namespace vellora

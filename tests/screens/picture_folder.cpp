/*
 * Saves pictures of windows into one folder, fixed when the object is made, naming each file after
 * its screen, language, window state and branding.
 */
#include "screens/picture_folder.h"

#include "screens/screen_tour.h"

#include <QPixmap>
#include <QWidget>

namespace vellora::screens {

// absolutePath resolves a relative folder against the current directory now, so a later
// QDir::setCurrent does not move it.
PictureFolder::PictureFolder(const QString& folder) : dir_(QDir(folder).absolutePath()) {
    dir_.mkpath(QStringLiteral("."));
}

std::optional<QString> PictureFolder::Save(QWidget& window, const QString& screen, int language,
                                           const WindowState& state, const Branding& branding) const {
    // language indexes kLanguageNames unchecked; ("main_one", 3, maximized, vellora) gives
    // main_one_french_maximized_vellora.png.
    const QString name =
        QStringLiteral("%1_%2_%3_%4.png")
            .arg(screen, QLatin1String(kLanguageNames[language]), QLatin1String(state.name), BrandingName(branding));
    const QString path = dir_.filePath(name);
    // The picture format follows the .png suffix; a failed write gives nullopt.
    if (!window.grab().save(path)) return std::nullopt;
    return path;
}

}  // namespace vellora::screens

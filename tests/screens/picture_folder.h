#pragma once

#include "branding/branding.h"
#include "screens/program_run.h"

#include <QDir>
#include <QString>

#include <optional>

class QWidget;

namespace vellora::screens {

// The folder the screenshot tool saves its pictures in. A folder given
// relative to the current one is taken from where the tool was started:
// each program run of the tour works in a folder of its own.
class PictureFolder {
public:
    // Creates the folder where it is missing.
    explicit PictureFolder(const QString& folder);

    // Saves a picture of `window` as <screen>_<language>_<state>_<branding>.png;
    // its path, or nothing when it cannot be written.
    std::optional<QString> Save(QWidget& window, const QString& screen, int language, const WindowState& state,
                                const Branding& branding) const;

private:
    QDir dir_;
};

}  // namespace vellora::screens

#pragma once

#include "branding/branding.h"
#include "screens/program_run.h"

#include <QString>

#include <functional>

class QWidget;

namespace vellora::screens {

inline constexpr const char* kLanguageNames[] = {"english", "russian", "german", "french", "czech"};

QString BrandingName(const Branding& branding);

// Goes through every screen of the program as a user reaches it, in one
// language, window state and branding: the program started on a simulated
// line and driven through its own handlers, a handful of runs in all. Each
// screen, the main window or a dialog as it is shown, is handed to `seen`
// under its name ("main_several", "letter_dialog", ...).
using Seen = std::function<void(const QString& screen, QWidget& window)>;
void TourScreens(const Branding& branding, int language, const WindowState& state, const Seen& seen);

// The arguments a tool or test binary gives its QApplication so that the
// offscreen platform has a Full HD screen to maximize the window on.
std::vector<char*> WithFullHdScreen(int argc, char** argv);

}  // namespace vellora::screens

// Saves a PNG of every screen of the program as a user reaches it: the
// program started on a simulated line and driven through its own handlers, in
// the five languages, in a window of the design size and a maximized Full HD
// one, in both brandings. Each picture is named
// <screen>_<language>_<state>_<branding>.png.

#include "platform/skin/skin.h"
#include "screens/picture_folder.h"
#include "screens/screen_tour.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace vellora;
using namespace vellora::screens;

namespace {

void PrintUsage(std::FILE* to) {
    std::fputs("Usage: screenshots [FOLDER]\n"
               "Saves a PNG of every screen of the program, reached on a simulated line in each\n"
               "language, window state and branding, in FOLDER (default: screenshots), named\n"
               "<screen>_<language>_<state>_<branding>.png.\n"
               "  -h, --help  print this help and exit\n",
               to);
}

}  // namespace

int main(int argc, char** argv) {
    // A folder is a name, never an option: a word that starts with "-" would
    // otherwise become a folder of that name.
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        PrintUsage(stdout);
        return 0;
    }
    const char* refused = argc > 1 && argv[1][0] == '-' ? argv[1] : argc > 2 ? argv[2] : nullptr;
    if (refused != nullptr) {
        std::fprintf(stderr, "screenshots: unknown option or extra argument: %s\n", refused);
        PrintUsage(stderr);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::vector<char*> arguments = WithFullHdScreen(argc, argv);
    int count = static_cast<int>(arguments.size()) - 1;
    QApplication app(count, arguments.data());
    QApplication::setApplicationName(QStringLiteral("Config Vellora series"));
    ApplySkin(app);
    const QString folderName = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    const PictureFolder folder(folderName);

    int failures = 0;
    for (const Branding* branding : {&VelloraBranding(), &TessaroBranding()}) {
        for (int language = 0; language < 5; ++language) {
            for (const WindowState& state : {kNormalWindow, kMaximizedWindow}) {
                TourScreens(*branding, language, state, [&](const QString& screen, QWidget& window) {
                    if (const std::optional<QString> path = folder.Save(window, screen, language, state, *branding)) {
                        std::printf("%s\n", qPrintable(*path));
                    } else {
                        std::fprintf(stderr, "cannot write %s in %s\n", qPrintable(screen), qPrintable(folderName));
                        ++failures;
                    }
                });
            }
        }
    }
    return failures == 0 ? 0 : 1;
}

#include "mainwindow/main_globals.h"
#include "screens/screen_tour.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace vellora::screens {
namespace {

// Every picture is named by the language it shows: on each screen of the
// tour the program runs in the language of the tour, also on the screens
// before the run-time change of language. Only the first launch's prompt
// comes before any language is chosen. A thread test: the tour runs the whole
// program, its poll thread included.
TEST(ScreenTourThreadTest, EveryScreenShowsTheLanguageOfItsName) {
    QStringList offenders;
    for (const Branding* branding : {&VelloraBranding(), &TessaroBranding()}) {
        for (int language = 0; language < 5; ++language) {
            TourScreens(*branding, language, kNormalWindow, [&](const QString& screen, QWidget&) {
                if (screen == QLatin1String("first_launch") || LanguageIndex == language) return;
                offenders << QStringLiteral("%1_%2_%3 shows language %4")
                                 .arg(screen, QLatin1String(kLanguageNames[language]), BrandingName(*branding))
                                 .arg(LanguageIndex);
            });
        }
    }
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace vellora::screens

#include "link/vlor_device.h"
#include "screens/screen_tour.h"
#include "screens/slider_fit.h"
#include "screens/text_fit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vellora::screens {
namespace {

struct Case {
    int language;
    WindowState state;
};

std::string NameOf(const Case& c) { return std::string(kLanguageNames[c.language]) + "_" + c.state.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << NameOf(c); }

// A thread test: the tour runs the whole program, its poll thread included.
class ScreenFitThreadTest : public ::testing::TestWithParam<Case> {};

// Every screen of the program, reached through its own handlers in both
// brandings: no text is cut by its control or by what holds it, none runs
// into a control beside it or wraps where it may not, and every threshold
// slider shown tells the detector's step on its gauge.
TEST_P(ScreenFitThreadTest, EveryTextFitsOnEveryScreen) {
    const Case& c = GetParam();
    QStringList offenders;
    QStringList seen;
    for (const Branding* branding : {&VelloraBranding(), &TessaroBranding()}) {
        TourScreens(*branding, c.language, c.state, [&](const QString& screen, QWidget& window) {
            seen << screen;
            QStringList found = TextOffenders(window);
            if (CurrentDevice != nullptr) found << SliderOffenders(window, CurrentDevice->ThresholdStep);
            for (const QString& offender : found) {
                offenders << BrandingName(*branding) + QLatin1Char(' ') + screen + QStringLiteral(": ") + offender;
            }
        });
    }
    EXPECT_FALSE(seen.isEmpty());
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(QLatin1Char('\n')).toStdString();
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (int language = 0; language < 5; ++language) {
        for (const WindowState& state : {kNormalWindow, kMaximizedWindow}) cases.push_back({language, state});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenFitThreadTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return NameOf(info.param); });

}  // namespace
}  // namespace vellora::screens

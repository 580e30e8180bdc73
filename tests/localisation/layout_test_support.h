#pragma once

#include "localisation/layout/design_geometry.h"
#include "localisation/layout/layout_pass.h"
#include "localisation/layout/segment_staircase.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <span>
#include <string>

namespace vellora::layout {

inline void PrintTo(const Geometry& g, std::ostream* os) {
    *os << "(" << g.left << ", " << g.top << ") " << g.width << " x " << g.height;
}

}  // namespace vellora::layout

namespace vellora::layout::testing {

// The window as defined, for a client area of the given size (the outer size
// is the client size), with the controls docked to its edges following that
// size and the segments carrying their staircase heights.
inline LayoutModel DesignModel(int clientWidth = kDesignClientWidth, int clientHeight = kDesignClientHeight) {
    using enum Ctl;
    constexpr int kToolBarHeight = 46;
    constexpr int kStatusLineHeight = 46;
    constexpr int kStatusBarHeight = 19;
    constexpr int kToolButtonWidth = 40;

    LayoutModel model;
    model.window = {clientWidth, clientHeight, clientWidth, clientHeight, false};
    for (std::size_t i = 0; i < kControlCount; ++i) {
        model.At(static_cast<Ctl>(i)) = DesignGeometry(static_cast<Ctl>(i));
    }
    model.SetPanelUstChildren(DefinitionPanelUstOrder());
    ShapeSegmentHeights(model);
    model.ForgetWrites();

    const int statusLineTop = clientHeight - kStatusBarHeight - kStatusLineHeight;
    const int marginHeight = statusLineTop - kToolBarHeight;
    model.At(sPanel1).width = clientWidth;
    model.At(shState).width = clientWidth - 3 * kToolButtonWidth;
    model.At(sPanel4) = {0, statusLineTop, clientWidth, kStatusLineHeight};
    model.At(shStatus).width = clientWidth;
    model.At(StatusBar1) = {0, clientHeight - kStatusBarHeight, clientWidth, kStatusBarHeight};
    model.At(pnLeft) = {0, kToolBarHeight, 0, marginHeight};
    model.At(pnRight) = {clientWidth, kToolBarHeight, 0, marginHeight};
    return model;
}

// One screen area's rules alone, in pass order, over a model whose inputs the
// test has set as an earlier area would have.
inline void RunArea(LayoutModel& model, std::span<const Rule> area, Language language = Language::English) {
    RunRules(model, RuleSequence({area}, language));
}

struct Expected {
    Ctl control;
    Prop property;
    int value;
};

inline std::string Describe(Ctl control, Prop property) {
    static constexpr const char* kProps[] = {"Left", "Top", "Width", "Height"};
    return std::string(ControlName(control)) + "." + kProps[static_cast<int>(property)];
}

inline void ExpectPlaced(const LayoutModel& model, std::initializer_list<Expected> expected) {
    for (const Expected& e : expected) {
        EXPECT_EQ(model.Get(e.control, e.property), e.value) << Describe(e.control, e.property);
    }
}

// Every property of every control, for comparing two snapshots.
inline void ExpectSameGeometry(const LayoutModel& actual, const LayoutModel& expected, const std::string& context) {
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const Ctl c = static_cast<Ctl>(i);
        EXPECT_EQ(actual.At(c), expected.At(c)) << ControlName(c) << " " << context;
    }
}

inline LayoutModel MaximizedModel(int clientWidth, int clientHeight) {
    LayoutModel model = DesignModel(clientWidth, clientHeight);
    model.window.maximized = true;
    return model;
}

inline constexpr Language kLanguages[] = {Language::English, Language::Russian, Language::German,
                                          Language::French, Language::Czech};

inline std::string LanguageName(Language language) {
    static constexpr const char* kNames[] = {"English", "Russian", "German", "French", "Czech"};
    return kNames[static_cast<int>(language)];
}

}  // namespace vellora::layout::testing

#pragma once

#include "localisation/layout/layout_arithmetic.h"
#include "localisation/layout/layout_model.h"

#include <compare>
#include <cstdint>
#include <span>

namespace vellora::layout {

enum class Language : std::uint8_t { English, Russian, German, French, Czech };

// A set of languages, one bit each.
using Languages = std::uint8_t;
constexpr Languages Only(Language l) { return static_cast<Languages>(1u << static_cast<unsigned>(l)); }
inline constexpr Languages kEnglish = Only(Language::English);
inline constexpr Languages kRussian = Only(Language::Russian);
inline constexpr Languages kGerman = Only(Language::German);
inline constexpr Languages kFrench = Only(Language::French);
inline constexpr Languages kCzech = Only(Language::Czech);
inline constexpr Languages kAllLanguages = kEnglish | kRussian | kGerman | kFrench | kCzech;

// A rule's place in the pass: its four-digit number, and a letter for a rule
// that only some languages have, a loop, or a rule of our own between two
// numbered ones, which runs right after the rule whose number it carries.
struct Seq {
    constexpr Seq(int n, char l = '\0') : number(n), letter(l) {}
    int number;
    char letter;
    friend constexpr auto operator<=>(const Seq&, const Seq&) = default;
};

enum class When : std::uint8_t {
    Always,
    MaximizedOnly,
    NotMaximized,
    // Both cbAddress and lbAddress are marked hidden (one detector on the line).
    NumberRowHidden,
    FirstBranding,
    SecondBranding,
};

struct Target {
    Ctl control;
    Prop property;
};

using Expr = int (*)(const LayoutModel&);
using Loop = void (*)(LayoutModel&);

// One assignment of the pass, or one of the two loops over the bar graph's
// segments.
struct Rule {
    constexpr Rule(Seq s, Target t, Expr v, When w = When::Always, Languages l = kAllLanguages)
        : seq(s), target(t), value(v), when(w), languages(l) {}
    constexpr Rule(Seq s, Loop l) : seq(s), target{}, loop(l) {}

    Seq seq;
    Target target;
    Expr value = nullptr;
    When when = When::Always;
    Languages languages = kAllLanguages;
    Loop loop = nullptr;

    constexpr bool IsFor(Language l) const { return (languages & Only(l)) != 0; }
};

bool Applies(const Rule& rule, const LayoutModel& model);
void Apply(const Rule& rule, LayoutModel& model);

// Each screen area's rules, in the order they are listed; the pass merges them
// by sequence number.
std::span<const Rule> FrameRules();
std::span<const Rule> SearchScreenRules();
std::span<const Rule> LeftColumnRules();
std::span<const Rule> SettingsPanelRules();
std::span<const Rule> SensitivityPanelRules();
std::span<const Rule> WizardStepRules();
std::span<const Rule> BarGraphRules();
std::span<const Rule> WizardGaugeRules();

}  // namespace vellora::layout

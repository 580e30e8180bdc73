/*
 * Turns a stored language index into a layout language, merges every screen area's rules for it
 * into one list ordered by sequence number, caches one list per language on first use, and applies
 * a list's rules in order to a layout model.
 */
#include "localisation/layout/layout_pass.h"

#include <algorithm>
#include <array>

namespace vellora::layout {

Language LayoutLanguage(int languageIndex) {
    if (languageIndex < 0 || languageIndex > static_cast<int>(Language::Czech)) {
        return Language::English;
    }
    return static_cast<Language>(languageIndex);
}

std::vector<const Rule*> RuleSequence(std::initializer_list<std::span<const Rule>> areas, Language language) {
    std::vector<const Rule*> sequence;
    for (std::span<const Rule> area : areas) {
        for (const Rule& rule : area) {
            if (rule.IsFor(language)) {
                sequence.push_back(&rule);
            }
        }
    }
    // Seq compares number then letter, and '\0' sorts before any letter, so {126,'a'} falls
    // between 126 and 128; rules with equal Seqs keep their area-list order.
    std::ranges::stable_sort(sequence, {}, [](const Rule* rule) { return rule->seq; });
    return sequence;
}

const std::vector<const Rule*>& PassSequence(Language language) {
    // The lambda runs only once, on the first call; its five slots match Language's five
    // enumerators.
    static const auto sequences = [] {
        std::array<std::vector<const Rule*>, 5> all;
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i] = RuleSequence({FrameRules(), SearchScreenRules(), LeftColumnRules(), SettingsPanelRules(),
                                   SensitivityPanelRules(), WizardStepRules(), BarGraphRules(),
                                   WizardGaugeRules()},
                                  static_cast<Language>(i));
        }
        return all;
    }();
    return sequences[static_cast<std::size_t>(language)];
}

void RunRules(LayoutModel& model, const std::vector<const Rule*>& sequence) {
    for (const Rule* rule : sequence) {
        Apply(*rule, model);
    }
}

void RunLayoutPass(LayoutModel& model, int languageIndex) {
    RunRules(model, PassSequence(LayoutLanguage(languageIndex)));
}

}  // namespace vellora::layout

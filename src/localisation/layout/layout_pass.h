#pragma once

#include "localisation/layout/layout_model.h"
#include "localisation/layout/layout_rule.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace vellora::layout {

// The layout a language index gets. Indexes outside 0..4 (the flags-only
// languages of the first-launch list, or a hand-edited settings file) lay out
// as English, as their texts are English too.
Language LayoutLanguage(int languageIndex);

// The rules of the given screen areas that a language has, in the order the
// pass applies them: by sequence number, a lettered rule right after the rule
// whose number it carries.
std::vector<const Rule*> RuleSequence(std::initializer_list<std::span<const Rule>> areas, Language language);

// The whole pass's sequence for a language, built once.
const std::vector<const Rule*>& PassSequence(Language language);

void RunRules(LayoutModel& model, const std::vector<const Rule*>& sequence);

// The layout pass over a snapshot: places and sizes every screen of the main
// window for the window's present size, its maximized state and the present
// sizes of the captions. Records what it writes in the model.
void RunLayoutPass(LayoutModel& model, int languageIndex);

}  // namespace vellora::layout

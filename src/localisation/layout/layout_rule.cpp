/*
 * Decides from the maximized state, the number row's visibility or the branding whether a rule
 * runs, then runs its loop or stores its computed value in the model.
 */
#include "localisation/layout/layout_rule.h"

namespace vellora::layout {

bool Applies(const Rule& rule, const LayoutModel& model) {
    switch (rule.when) {
        case When::Always: return true;
        case When::MaximizedOnly: return model.window.maximized;
        case When::NotMaximized: return !model.window.maximized;
        case When::NumberRowHidden: return !model.cbAddressVisible && !model.lbAddressVisible;
        case When::FirstBranding: return model.branding != BrandingId::Tessaro;
        case When::SecondBranding: return model.branding == BrandingId::Tessaro;
    }
    return false;
}

void Apply(const Rule& rule, LayoutModel& model) {
    if (!Applies(rule, model)) {
        return;
    }
    // Loop rules have no value function, so they are checked before value is called.
    if (rule.loop != nullptr) {
        rule.loop(model);
        return;
    }
    model.Set(rule.target.control, rule.target.property, rule.value(model));
}

}  // namespace vellora::layout

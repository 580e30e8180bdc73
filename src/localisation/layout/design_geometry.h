#pragma once

#include "localisation/layout/layout_model.h"

#include <vector>

namespace vellora::layout {

// The window definition's client size, which is also the window's smallest.
inline constexpr int kDesignClientWidth = 1016;
inline constexpr int kDesignClientHeight = 565;

// A control's place and size in the window definition. The pass recomputes
// nearly all of them; the few it reads before it writes (and the sizes of the
// controls it never resizes) are the ones that matter.
Geometry DesignGeometry(Ctl control);

// PanelUst's children in the order of the window definition.
std::vector<Ctl> DefinitionPanelUstOrder();

}  // namespace vellora::layout

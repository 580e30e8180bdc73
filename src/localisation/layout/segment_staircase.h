#pragma once

#include "localisation/layout/layout_model.h"

namespace vellora::layout {

// Gives the alignment bar graph's segments their wedge shape, once, when the
// window is created: the first segment in PanelUst's child order is 10 px
// high and every later one 4 px higher than the child just before it, so that
// segment n is 6 + 4n px high. The layout pass then stands them on one
// baseline.
void ShapeSegmentHeights(LayoutModel& model);

}  // namespace vellora::layout

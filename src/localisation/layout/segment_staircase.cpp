/*
 * Walks PanelUst's children in order and sets each bar-graph segment's height from the child just
 * before it, skipping other children. The first segment found gets 10.
 */
#include "localisation/layout/segment_staircase.h"

namespace vellora::layout {

void ShapeSegmentHeights(LayoutModel& model) {
    const std::vector<Ctl>& children = model.PanelUstChildren();
    bool first = true;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!IsBarGraphSegment(children[i])) {
            continue;
        }
        model.Set(children[i], Prop::Height, first ? 10 : model.H(children[i - 1]) + 4);
        first = false;
    }
}

}  // namespace vellora::layout

#include "platform/widgets/window_title.h"

#include "platform/widgets/text_metrics.h"

namespace vellora {

// The breaks are the ones a label draws, so a title and the label it comes
// from agree on where a line ended.
QString TitleFromCaption(const QString& caption) { return CaptionLines(caption).join(QLatin1Char(' ')); }

}  // namespace vellora

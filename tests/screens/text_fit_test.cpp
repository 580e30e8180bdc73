#include "screens/text_fit.h"

#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/push_button.h"
#include "platform/widgets/text_metrics.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace vellora::screens {
namespace {

Label* CaptionAt(QWidget* parent, const char* name, const QString& caption, QPoint at) {
    auto* label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(CaptionFont(21));
    label->setCaption(caption);
    label->move(at);
    return label;
}

bool Names(const QStringList& offenders, const QString& what) {
    for (const QString& offender : offenders) {
        if (offender.contains(what)) return true;
    }
    return false;
}

// The check finds each kind of fault it is there for, and passes a screen
// without them.
TEST(TextFit, FindsCutAndCollidingTextsOnly) {
    QWidget window;
    window.resize(400, 300);
    auto* row = new Panel(&window);
    row->setObjectName(QStringLiteral("row"));
    row->setGeometry(0, 0, 200, 100);

    CaptionAt(row, "fits", QStringLiteral("Letter"), {10, 10});
    // Wider than the row that holds it.
    CaptionAt(row, "tooWide", QStringLiteral("A caption far too long for its row"), {10, 40});
    // A fixed-size box cuts its second line.
    Label* cut = CaptionAt(&window, "cut", QStringLiteral("first\nsecond"), {220, 10});
    cut->setAutoSize(false);
    cut->resize(120, CaptionLineHeight(cut->font()));
    // A button drawn over a caption.
    CaptionAt(&window, "covered", QStringLiteral("Number"), {220, 150});
    auto* button = new PushButton(&window);
    button->setObjectName(QStringLiteral("button"));
    button->setText(QStringLiteral("Change"));
    button->setGeometry(230, 155, 120, 35);
    // A scale's number whose closing dash meets the scale's mark is no fault.
    Label* scale = CaptionAt(&window, "scale", QStringLiteral("10 -"), {220, 230});
    auto* mark = new Panel(&window);
    mark->setObjectName(QStringLiteral("mark"));
    mark->setGeometry(scale->x() + scale->width() - 6, 225, 5, 40);
    // A caption of another screen, wholly under the screen shown above it.
    CaptionAt(&window, "underScreen", QStringLiteral("Found"), {10, 150});
    auto* screen = new Panel(&window);
    screen->setObjectName(QStringLiteral("screen"));
    screen->setGeometry(0, 140, 200, 60);
    window.show();
    QApplication::processEvents();

    const QStringList offenders = TextOffenders(window);
    EXPECT_TRUE(Names(offenders, QStringLiteral("row/tooWide"))) << offenders.join('\n').toStdString();
    EXPECT_TRUE(Names(offenders, QStringLiteral("cut \""))) << offenders.join('\n').toStdString();
    EXPECT_TRUE(Names(offenders, QStringLiteral("runs into button"))) << offenders.join('\n').toStdString();
    EXPECT_FALSE(Names(offenders, QStringLiteral("row/fits"))) << offenders.join('\n').toStdString();
    EXPECT_FALSE(Names(offenders, QStringLiteral("runs into mark"))) << offenders.join('\n').toStdString();
    EXPECT_FALSE(Names(offenders, QStringLiteral("underScreen"))) << offenders.join('\n').toStdString();
}

}  // namespace
}  // namespace vellora::screens

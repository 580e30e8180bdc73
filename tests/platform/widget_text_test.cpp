#include "platform/widgets/label.h"
#include "platform/widgets/text_metrics.h"
#include "platform/widgets/window_title.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace vellora {
namespace {

// The design sizes of the window rely on these line heights (a 21 px caption
// is 25 high, 19 px is 23, a two-line 15 px caption 36).
TEST(CaptionMeasure, LineHeightsMatchTheDesignSizes) {
    EXPECT_EQ(CaptionLineHeight(CaptionFont(21)), 25);
    EXPECT_EQ(CaptionLineHeight(CaptionFont(19)), 23);
    EXPECT_EQ(MeasureCaption(QStringLiteral("Triggering\nthreshold value"), CaptionFont(15)).height(), 36);
}

TEST(CaptionMeasure, EveryLineBreakSequenceIsOneBreak) {
    const QFont font = CaptionFont(21);
    const int line = CaptionLineHeight(font);
    struct Case {
        const char* caption;
        int lines;
    } cases[] = {{"one", 1}, {"a\r\nb", 2}, {"a\n\rb", 2}, {"a\nb", 2}, {"a\rb", 2}, {"a\r\n\r\nb", 3}, {"a\n\r\n\rb", 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(MeasureCaption(QString::fromLatin1(c.caption), font).height(), c.lines * line) << c.caption;
    }
}

// A title bar has one line: each break a label would draw becomes one space,
// and nothing else of the caption changes.
TEST(WindowTitle, EachLineBreakOfTheCaptionIsOneSpace) {
    struct Case {
        const char* caption;
        const char* title;
    } cases[] = {
        {"Letter", "Letter"},
        {"Crossing\r\nspeed", "Crossing speed"},
        {"Frequenz-\n\rkanal", "Frequenz- kanal"},
        {"Triggering\nthreshold value", "Triggering threshold value"},
        {"a\rb", "a b"},
        {"Supply\r\nvoltage\r\non the receiver (V)", "Supply voltage on the receiver (V)"},
        {"a\r\n\r\nb", "a  b"},
        {"Logic number ", "Logic number "},
        {"Tom && Co", "Tom && Co"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TitleFromCaption(QString::fromUtf8(c.caption)), QString::fromUtf8(c.title)) << c.caption;
    }
}

TEST(CaptionMeasure, AnEmptyCaptionMeasuresAsOneBlank) {
    const QFont font = CaptionFont(21);
    EXPECT_EQ(MeasureCaption(QString(), font), MeasureCaption(QStringLiteral(" "), font));
    EXPECT_GT(MeasureCaption(QString(), font).width(), 0);
}

TEST(CaptionMeasure, AcceleratorMarksAreNotDrawn) {
    EXPECT_EQ(ShownCaption(QStringLiteral("&Yes")), QStringLiteral("Yes"));
    EXPECT_EQ(ShownCaption(QStringLiteral("Tom && Co")), QStringLiteral("Tom & Co"));
    const QFont font = CaptionFont(16);
    EXPECT_EQ(MeasureCaption(QStringLiteral("&Yes"), font), MeasureCaption(QStringLiteral("Yes"), font));
}

TEST(CaptionMeasure, WrappingBreaksAtBlanksAndKeepsLongWordsWhole) {
    const QFont font = CaptionFont(16);
    const int wordWidth = CaptionLineWidth(QStringLiteral("sensor"), font);
    EXPECT_EQ(WrapCaption(QStringLiteral("sensor sensor sensor"), font, wordWidth * 2),
              QStringList({QStringLiteral("sensor"), QStringLiteral("sensor"), QStringLiteral("sensor")}));
    EXPECT_EQ(WrapCaption(QStringLiteral("a sensor"), font, 1), QStringList({QStringLiteral("a"), QStringLiteral("sensor")}));
    const QSize wrapped = MeasureCaption(QStringLiteral("sensor sensor"), font, wordWidth + 2);
    EXPECT_EQ(wrapped, QSize(wordWidth, 2 * CaptionLineHeight(font)));
}

// A number and its unit joined by a no-break space stay on one line, however
// narrow the label.
TEST(CaptionMeasure, WrappingNeverBreaksAtANoBreakSpace) {
    const QFont font = CaptionFont(16);
    EXPECT_EQ(WrapCaption(QStringLiteral("de 10\u00A0% et"), font, 1),
              QStringList({QStringLiteral("de"), QStringLiteral("10\u00A0%"), QStringLiteral("et")}));
}

// The wizard's hints indent their paragraphs with blanks; wrapping keeps the
// indent in front of the paragraph's first line only.
TEST(CaptionMeasure, WrappingKeepsTheBlanksThatOpenAParagraph) {
    const QFont font = CaptionFont(16);
    const int width = CaptionLineWidth(QStringLiteral("   sensor sensor"), font);
    EXPECT_EQ(WrapCaption(QStringLiteral("   sensor sensor sensor\r\n  next"), font, width),
              QStringList({QStringLiteral("   sensor sensor"), QStringLiteral("sensor"), QStringLiteral("  next")}));
    EXPECT_EQ(WrapCaption(QStringLiteral("  "), font, width), QStringList({QStringLiteral("  ")}));
}

// The window's design face is found on this machine: a caption set in it is
// drawn in that family, not in whatever fontconfig would put in its place.
TEST(CaptionMeasure, TheDesignFacesAreTheFontsDrawn) {
    for (const TypeFace face : {TypeFace::Tahoma, TypeFace::Verdana}) {
        for (const bool bold : {false, true}) {
            EXPECT_EQ(QFontInfo(CaptionFont(21, bold, face)).family(), FamilyOf(face));
        }
    }
    EXPECT_NE(FamilyOf(TypeFace::Tahoma), FamilyOf(TypeFace::Verdana));
}

TEST(AutoSizeLabel, TakesItsSizeFromCaptionAndFont) {
    Label label;
    label.setFont(CaptionFont(21));
    label.setCaption(QStringLiteral("Logic\r\nnumber"));
    EXPECT_EQ(label.size(), MeasureCaption(QStringLiteral("Logic\r\nnumber"), CaptionFont(21)));
    label.setFontPixelSize(16);
    EXPECT_EQ(label.size(), MeasureCaption(QStringLiteral("Logic\r\nnumber"), CaptionFont(16)));
}

TEST(AutoSizeLabel, AFixedSizeLabelKeepsItsSize) {
    Label label;
    label.setAutoSize(false);
    label.resize(387, 330);
    label.setCaption(QStringLiteral("a hint"));
    label.setFontPixelSize(24);
    EXPECT_EQ(label.size(), QSize(387, 330));
}

// A word-wrapped label wraps at the width it was given, whatever it showed
// before: a short caption must not make the next long one wrap at every word.
TEST(AutoSizeLabel, AWrappedLabelWrapsAtTheWidthItWasGiven) {
    Label label;
    label.setFont(CaptionFont(16));
    label.setWordWrap(true);
    label.resize(256, 20);
    const QString hint = QStringLiteral("Choose the necessary sensor number in the line");
    label.setCaption(QStringLiteral("One"));
    label.setCaption(QString());
    label.setCaption(hint);
    EXPECT_EQ(label.size(), MeasureCaption(hint, CaptionFont(16), 256));
    EXPECT_LE(label.width(), 256);
    EXPECT_EQ(label.height(), 2 * CaptionLineHeight(CaptionFont(16)));
}

}  // namespace
}  // namespace vellora

#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

namespace vellora {

// The two type faces the window's design names. The layout's sizes were made
// for their widths, so each control keeps the face its design gives it.
enum class TypeFace { Tahoma, Verdana };

// The family that stands for a face on this machine: Tahoma is the
// Tahoma-metric font of the fonts-wine package, loaded by file on first use
// (fontconfig does not list it), or DejaVu Sans Condensed where that package is
// missing; Verdana is DejaVu Sans, whose widths are Verdana's.
QString FamilyOf(TypeFace face);

// A caption font at a size in pixels, with hinting off: the same caption then
// has the same size on every machine, so an auto-sized label and the layout
// pass that reads its size agree everywhere.
QFont CaptionFont(int pixelSize, bool bold = false, TypeFace face = TypeFace::Tahoma);

// A size given in points, as the class library's Font.Size, in pixels at
// 96 dpi (16 pt is 21 px).
int PointsToPixels(int points);

// The text a caption shows: "&&" stands for "&", a single "&" marks the next
// letter as the accelerator and is not drawn.
QString ShownCaption(const QString& caption);

// The caption's lines at its own line breaks ("\r\n", "\n\r", "\n" or "\r").
QStringList CaptionLines(const QString& shownCaption);

// The lines of a caption word-wrapped at `width`: breaks at blanks, and a word
// wider than `width` stands alone on its line. The blanks that open a
// paragraph stay in front of its first line.
QStringList WrapCaption(const QString& shownCaption, const QFont& font, int width);

// A caption line's height and the distance from its top to the baseline, as
// the class library lays out a line: the font's Windows ascent and descent,
// each rounded to whole pixels, so that accented capitals stay inside the line.
struct CaptionLine {
    int ascent = 0;
    int height = 0;
};
CaptionLine CaptionLineMetrics(const QFont& font);

int CaptionLineHeight(const QFont& font);
int CaptionLineWidth(const QString& line, const QFont& font);

// The size an auto-sized label takes for its caption: the widest line by the
// number of lines times the line height. An empty caption measures as one
// blank, as it does in the class library. With wrapWidth > 0 the caption is
// word-wrapped at that width first, and the size is that of the wrapped text
// (narrower than wrapWidth when no line fills it).
QSize MeasureCaption(const QString& caption, const QFont& font, int wrapWidth = 0);

}  // namespace vellora

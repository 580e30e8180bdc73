#include "screens/line_breaks.h"

#include <QRegularExpression>

#include <optional>

namespace vellora::screens {

namespace {

// Marks that close what stands before them: a line that opens with one has
// lost the word it belongs to.
const QString kClosingMarks = QStringLiteral(":;?!%.,)»…");

// Units that never begin a phrase of their own.
const QStringList kUnits = {QStringLiteral("%"), QStringLiteral("m/s"), QStringLiteral("м/с")};
// Units that are also words ("V okně", "В окне"): a unit only after a number.
const QStringList kUnitsAfterNumbers = {QStringLiteral("V"), QStringLiteral("В")};

// Signs that belong to the number after them.
const QStringList kSigns = {QStringLiteral("-"), QStringLiteral("–"), QStringLiteral("−"), QStringLiteral("+"),
                            QStringLiteral("±")};

QStringList Words(const QString& line) {
    static const QRegularExpression blanks(QStringLiteral("[ \\x{00A0}\\x{202F}]+"));
    return line.split(blanks, Qt::SkipEmptyParts);
}

// A word without the marks that close it ("V." is "V", "%)." is "%").
QString Bare(QString word) {
    while (word.size() > 1 && kClosingMarks.contains(word.back())) word.chop(1);
    return word;
}

// A number as the texts write one: 10, 0,1...10, 5–10.
bool IsNumber(const QString& word) {
    static const QRegularExpression number(QStringLiteral("^\\d+([.,…–-]+\\d+)*$"));
    return number.match(word).hasMatch();
}

bool EndsWithDigit(const QString& line) {
    const QString trimmed = line.trimmed();
    return !trimmed.isEmpty() && trimmed.back().isDigit();
}

std::optional<QString> WhatIsWrong(const QString& before, const QString& after) {
    const QStringList first = Words(after);
    const QStringList last = Words(before);
    if (first.isEmpty() || last.isEmpty()) return std::nullopt;
    const QString opening = Bare(first.front());
    if (kUnits.contains(opening) || (kUnitsAfterNumbers.contains(opening) && EndsWithDigit(before))) {
        return QStringLiteral("a unit parted from its number");
    }
    if (kClosingMarks.contains(after.trimmed().front())) return QStringLiteral("begins with a closing mark");
    if (first.size() == 1 && IsNumber(opening)) return QStringLiteral("a number alone on its line");
    if (kSigns.contains(last.back()) && first.front().front().isDigit()) {
        return QStringLiteral("a number parted from its sign");
    }
    return std::nullopt;
}

}  // namespace

QStringList BadLineBreaks(const QList<QStringList>& paragraphs) {
    QStringList bad;
    for (const QStringList& lines : paragraphs) {
        for (qsizetype i = 1; i < lines.size(); ++i) {
            if (const std::optional<QString> wrong = WhatIsWrong(lines[i - 1], lines[i])) {
                bad << QStringLiteral("\"%1\" | \"%2\": %3").arg(lines[i - 1], lines[i], *wrong);
            }
        }
    }
    return bad;
}

}  // namespace vellora::screens

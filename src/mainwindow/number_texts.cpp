#include "mainwindow/number_texts.h"

#include "mainwindow/main_globals.h"

namespace vellora {

namespace {

// Plain decimal digits with an optional sign, as the class library converts
// them; a value beyond the int range is no number.
std::optional<int> DecimalOf(QStringView text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok) return std::nullopt;
    for (QChar c : text) {
        if (!c.isDigit() && c != u'-' && c != u'+') return std::nullopt;
    }
    return value;
}

}  // namespace

QString ItemTextOf(int logicalNumber) { return QStringLiteral("  ") + QString::number(logicalNumber); }

QString CaptionWithNumber(const QString& caption, int number) {
    QString joined = caption;
    for (qsizetype i = joined.size() - 1; i >= 0 && !joined[i].isLetterOrNumber(); --i) {
        if (joined[i] == u' ') joined[i] = QChar(0x00A0);
    }
    return joined + QString::number(number);
}

std::optional<int> LogicalNumberOfText(QStringView listText) {
    QStringView digits = listText.trimmed();
    if (digits.isEmpty()) return std::nullopt;
    while (digits.size() > 1 && digits.front() == u'0') digits = digits.sliced(1);
    // Two digits at most once the zeros are gone: no longer text is worth
    // 0..31, and none can overflow.
    if (digits.size() > 2) return std::nullopt;
    int number = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') return std::nullopt;
        number = number * 10 + (c.unicode() - u'0');
    }
    if (number >= kLogicalNumberCount) return std::nullopt;
    return number;
}

std::optional<int> ComNumberOfPortName(QStringView portName) {
    if (portName.size() < 3) return std::nullopt;
    return DecimalOf(portName.mid(3));
}

QString ClampedNumberFieldText(QStringView text) {
    QString digits;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9') digits.append(c);
    }
    if (digits.isEmpty()) return QStringLiteral("0");
    // Leading zeros do not make a number larger: "0031" is 31, not above it.
    qsizetype first = 0;
    while (first < digits.size() - 1 && digits[first] == u'0') ++first;
    if (digits.size() - first > 2 || digits.mid(first).toInt() >= kLogicalNumberCount) return QStringLiteral("31");
    return digits;
}

}  // namespace vellora

#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace vellora {

// The texts through which the screens carry numbers.

// A found detector's item in the number lists cbAddress and cbStepAddress:
// two blanks and the logical number ("  7").
QString ItemTextOf(int logicalNumber);

// A caption followed by a number ("Found : " and 3), which a word wrap may
// not leave alone on a line: the blanks between the caption's last word and
// the number become no-break spaces ("Found\u00A0:\u00A03").
QString CaptionWithNumber(const QString& caption, int number);

// The logical number a number list's text names, an item ("  7") or what a
// user typed ("7", "07 "): decimal digits with blanks around them, leading
// zeros allowed, worth 0..31. Anything else names no number: no list text can
// address 255, every detector at once.
std::optional<int> LogicalNumberOfText(QStringView listText);

// The COM number of a port name: the text after its first three characters,
// in decimal ("COM7" gives 7); nothing when that is no number.
std::optional<int> ComNumberOfPortName(QStringView portName);

// The manual search's number field kept to what it may hold: digits only,
// empty as "0", 32 and above as "31". Gives the text unchanged when it is fine.
QString ClampedNumberFieldText(QStringView text);

}  // namespace vellora

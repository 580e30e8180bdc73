/*
 * Checks the text helpers behind the number fields and captions. ItemTextOf puts two blanks before
 * a number, and LogicalNumberOfText reads a number 0..31 back from such text or from typed text.
 * CaptionWithNumber joins a caption to a number, ComNumberOfPortName takes the number from a COMn
 * name, and ClampedNumberFieldText keeps a field's text to digits within 0..31.
 */
#include "mainwindow/number_texts.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

TEST(NumberTexts, ItemTextsCarryTheNumberBetweenBlanks) {
    EXPECT_EQ(ItemTextOf(0), QStringLiteral("  0"));
    EXPECT_EQ(ItemTextOf(31), QStringLiteral("  31"));
    const struct {
        const char* text;
        std::optional<int> number;
    } cases[] = {
        // Items, and numbers typed without or around the blanks.
        {"  7", 7}, {"  0", 0}, {"  31", 31}, {"9", 9}, {"  1 ", 1}, {" 12\t", 12},
        // Leading zeros make a number no larger, however many.
        {"07", 7}, {"007", 7}, {"  0031", 31}, {"00", 0}, {"000000000000000000009", 9}, {"0032", std::nullopt},
        // Beyond 0..31, or no plain decimal number.
        {"  32", std::nullopt}, {"  255", std::nullopt}, {"315", std::nullopt}, {"  -1", std::nullopt},
        {"+9", std::nullopt}, {"  x", std::nullopt}, {"3 1", std::nullopt}, {"0 7", std::nullopt}, {"  ", std::nullopt},
        {"", std::nullopt}, {"\u0669", std::nullopt}, {"99999999999", std::nullopt}};
    // Leading zeros of any count are skipped, yet "0032" still fails as 32 does, and a digit
    // string too long for int gives nothing rather than a wrapped value.
    for (const auto& c : cases) EXPECT_EQ(LogicalNumberOfText(QString::fromUtf8(c.text)), c.number) << c.text;
}

// Only the blanks after the caption's last word hold the number to it.
TEST(NumberTexts, ACaptionKeepsItsNumberOnItsLine) {
    const struct {
        const char* caption;
        int number;
        const char* joined;
    } cases[] = {{"Nombre de barrières sur la ligne - ", 3, "Nombre de barrières sur la ligne\u00A0-\u00A03"},
                 {"Quantity of sensors in the line. - ", 12, "Quantity of sensors in the line.\u00A0-\u00A012"},
                 {"Step ", 2, "Step\u00A02"},
                 {"Found:", 0, "Found:0"},
                 {"", 5, "5"}};
    for (const auto& c : cases) {
        // Trailing blanks turn into no-break spaces (U+00A0), so "Step " and 2 give "Step",
        // U+00A0, "2"; a caption without trailing blanks, or an empty one, is joined directly.
        EXPECT_EQ(CaptionWithNumber(QString::fromUtf8(c.caption), c.number), QString::fromUtf8(c.joined)) << c.caption;
    }
}

TEST(NumberTexts, PortNamesGiveTheirComNumber) {
    const struct {
        const char* name;
        std::optional<int> number;
    } cases[] = {{"COM7", 7},  {"COM0", 0},  {"COM100", 100}, {"COM", std::nullopt},
                 {"COMX", std::nullopt},      {"CO", std::nullopt}, {"ttyS0", std::nullopt}};
    // Only a COM prefix followed by digits counts; COM0 parses to 0 here, and the manual search
    // refuses it separately.
    for (const auto& c : cases) EXPECT_EQ(ComNumberOfPortName(QString::fromUtf8(c.name)), c.number) << c.name;
}

TEST(NumberTexts, TheNumberFieldKeepsToDigitsFrom0To31) {
    const struct {
        const char* text;
        const char* allowed;
    } cases[] = {{"0", "0"},   {"31", "31"}, {"32", "31"},  {"45", "31"}, {"", "0"},       {"a", "0"},
                 {"1a2", "12"}, {"007", "007"}, {"0040", "31"}, {"99999999999999999999", "31"}, {" 5", "5"}};
    for (const auto& c : cases) {
        // Non-digits, blanks included, are dropped, empty text becomes "0" and anything above 31
        // becomes "31"; leading zeros stay when the value fits, so "007" is kept while "0040"
        // becomes "31".
        EXPECT_EQ(ClampedNumberFieldText(QString::fromUtf8(c.text)), QString::fromUtf8(c.allowed)) << c.text;
    }
}

}  // namespace
}  // namespace vellora

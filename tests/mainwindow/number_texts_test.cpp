#include "mainwindow/number_texts.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

TEST(NumberTexts, ItemTextsCarryTheNumberAfterTwoBlanks) {
    EXPECT_EQ(ItemTextOf(0), QStringLiteral("  0"));
    EXPECT_EQ(ItemTextOf(31), QStringLiteral("  31"));
    const struct {
        const char* text;
        std::optional<int> number;
    } cases[] = {{"  7", 7},   {"  0", 0},         {"  31", 31},        {"  32", std::nullopt},
                 {"  255", std::nullopt},          {"  -1", std::nullopt}, {"  x", std::nullopt},
                 {"  ", std::nullopt},             {"", std::nullopt},  {"  1 ", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(LogicalNumberOfItem(QString::fromUtf8(c.text)), c.number) << c.text;
}

TEST(NumberTexts, PortNamesGiveTheirComNumber) {
    const struct {
        const char* name;
        std::optional<int> number;
    } cases[] = {{"COM7", 7},  {"COM0", 0},  {"COM100", 100}, {"COM", std::nullopt},
                 {"COMX", std::nullopt},      {"CO", std::nullopt}, {"ttyS0", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ComNumberOfPortName(QString::fromUtf8(c.name)), c.number) << c.name;
}

TEST(NumberTexts, TheNumberFieldKeepsToDigitsFrom0To31) {
    const struct {
        const char* text;
        const char* allowed;
    } cases[] = {{"0", "0"},   {"31", "31"}, {"32", "31"},  {"45", "31"}, {"", "0"},       {"a", "0"},
                 {"1a2", "12"}, {"007", "007"}, {"0040", "31"}, {"99999999999999999999", "31"}, {" 5", "5"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ClampedNumberFieldText(QString::fromUtf8(c.text)), QString::fromUtf8(c.allowed)) << c.text;
    }
}

}  // namespace
}  // namespace vellora

/*
 * Checks BadLineBreaks against hand-written wrapped lines: one case for each kind of fault, plus
 * cases that must pass. Each BreakCase holds its paragraphs and the message expected for its
 * single bad break. The parameterized test passes the paragraphs to the checker, then checks how
 * many report lines come back and how the report ends. Lines builds a one-paragraph input from
 * UTF-8 literals, so accented and Cyrillic text reaches the checker intact.
 */
#include "screens/line_breaks.h"

#include <gtest/gtest.h>

namespace vellora::screens {
namespace {

struct BreakCase {
    const char* what;
    QList<QStringList> paragraphs;
    const char* fault;  // what the check says of the one bad break; nullptr: none
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.what; }

class LineBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaks, FindsTheBreaksThatPartWhatBelongsTogether) {
    const BreakCase& c = GetParam();
    const QStringList bad = BadLineBreaks(c.paragraphs);
    if (c.fault == nullptr) {
        // The joined report goes into the failure message so each unexpected break is shown in
        // full.
        EXPECT_TRUE(bad.isEmpty()) << bad.join(QLatin1Char('\n')).toStdString();
        return;
    }
    // ASSERT rather than EXPECT: with no report line, bad.front() below would read an empty list.
    ASSERT_EQ(bad.size(), 1) << bad.join(QLatin1Char('\n')).toStdString();
    // A report line is the two quoted lines followed by ": <fault>", so only its ending is
    // compared with the expected fault.
    EXPECT_TRUE(bad.front().endsWith(QLatin1String(c.fault))) << bad.front().toStdString();
}

// All given lines go into one paragraph, so every neighbouring pair counts as a break the wrap
// made.
QList<QStringList> Lines(std::initializer_list<const char*> lines) {
    QStringList paragraph;
    for (const char* line : lines) paragraph << QString::fromUtf8(line);
    return {paragraph};
}

// Each case's `what` becomes the test name. In PercentBelowItsNumber the second line opens with
// "%).", which Bare cuts to "%", so the checker reports it as a unit.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreaks,
    ::testing::Values(
        BreakCase{"CountBelowItsCaption", Lines({"Nombre de barrières sur la ligne -", "3"}),
                  "a number alone on its line"},
        BreakCase{"PercentBelowItsNumber", Lines({"valeur minimale (10", "%). Si la barrière"}),
                  "a unit parted from its number"},
        BreakCase{"SpeedUnitBelowItsNumber", Lines({"zone entre les deux clôtures – 0,1...4", "m/s."}),
                  "a unit parted from its number"},
        BreakCase{"VoltsBelowTheirNumber", Lines({"Plage admise de 9", "V à 30 V"}), "a unit parted from its number"},
        BreakCase{"ColonOpensALine", Lines({"Recommandations pour le choix de la vitesse", ": une vitesse"}),
                  "begins with a closing mark"},
        BreakCase{"QuestionMarkOpensALine", Lines({"Une erreur", "? Écrivez à l'auteur"}),
                  "begins with a closing mark"},
        BreakCase{"NumberBelowItsSign", Lines({"une température de -", "5 degrés"}), "a number parted from its sign"},
        // A capital that is a word and a unit alike, after a word.
        BreakCase{"WordThatLooksLikeAUnit", Lines({"Hodnota napájení musí být", "V okně vpravo"}), nullptr},
        BreakCase{"NumberOpeningAPhrase", Lines({"comprise entre", "9 et 30 V."}), nullptr},
        BreakCase{"NumberKeptWithItsUnit", Lines({"augmentez la sensibilité de 5 à", "10\u00A0% et recommencez."}),
                  nullptr},
        // A line of the text as written is no break the wrap made.
        BreakCase{"ParagraphsOfTheirOwn",
                  {{QStringLiteral("Found")}, {QStringLiteral("3")}, {QStringLiteral("% ok")}},
                  nullptr},
        BreakCase{"OneLine", Lines({"   • terrain dégagé – 0,1...10 m/s."}), nullptr}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace vellora::screens

#include "localisation/language_texts.h"
#include "platform/widgets/label.h"
#include "screens/screen_tour.h"
#include "screens/text_fit.h"

#include <QSet>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace vellora::screens {
namespace {

constexpr int kEnglish = 0;
constexpr int kRussian = 1;
constexpr int kGerman = 2;
constexpr int kLanguageCount = static_cast<int>(std::size(kLanguageNames));

// Each language's own texts, in the order of kLanguageNames: its captions of
// the main window and its entries of the UI text table. English, German,
// French and Czech share the first series' model names; Russian has its own.
const std::vector<QSet<QString>>& LanguageTables() {
    static const std::vector<QSet<QString>> tables = [] {
        const std::vector<TextLayer> languages[] = {
            {ModelNameTexts(), EnglishTexts()}, {RussianTexts()},
            {ModelNameTexts(), GermanTexts()},  {ModelNameTexts(), FrenchTexts()},
            {ModelNameTexts(), CzechTexts()},
        };
        std::vector<QSet<QString>> all;
        for (const std::vector<TextLayer>& layers : languages) {
            QSet<QString>& table = all.emplace_back();
            for (const TextLayer& layer : layers) {
                for (const CaptionText& row : layer.captions) table.insert(QString::fromUtf8(row.text));
                for (const EntryText& row : layer.entries) table.insert(QString::fromUtf8(row.text));
            }
        }
        return all;
    }();
    return tables;
}

// A visible control whose text one language's table holds and no other's:
// it tells which language the screen is in.
struct TellingText {
    int language;
    QString control;
    QString text;
};

std::vector<TellingText> TellingTexts(const QWidget& screen) {
    const std::vector<QSet<QString>>& tables = LanguageTables();
    std::vector<TellingText> telling;
    for (const QWidget* control : screen.findChildren<const QWidget*>()) {
        if (control->isWindow() || !IsShown(*control, screen)) continue;
        const QString text = TextOf(*control);
        if (text.trimmed().isEmpty()) continue;
        std::vector<int> holders;
        for (int language = 0; language < kLanguageCount; ++language) {
            if (tables[language].contains(text)) holders.push_back(language);
        }
        if (holders.size() == 1) telling.push_back({holders.front(), control->objectName(), text});
    }
    return telling;
}

// What is wrong with the language a screen shows when it should show
// `language`: each text of another language, or that it shows none of its own.
QStringList LanguageOffenders(const QWidget& screen, int language) {
    QStringList offenders;
    bool showsItsOwn = false;
    for (const TellingText& shown : TellingTexts(screen)) {
        if (shown.language == language) {
            showsItsOwn = true;
            continue;
        }
        offenders << QStringLiteral("%1 shows the %2 \"%3\"")
                         .arg(shown.control, QLatin1String(kLanguageNames[shown.language]), shown.text);
    }
    if (!showsItsOwn) {
        offenders << QStringLiteral("no text of %1 is shown").arg(QLatin1String(kLanguageNames[language]));
    }
    return offenders;
}

// The language whose texts a branding shows for a language choice: the
// second branding has no Russian texts and shows its English ones.
int ShownLanguage(const Branding& branding, int language) {
    return branding.id == BrandingId::Tessaro && language == kRussian ? kEnglish : language;
}

// Screens that show no text of any language, each with the reason.
struct Unchecked {
    const char* screen;
    const char* reason;
};
constexpr Unchecked kUnchecked[] = {
    {"first_launch", "the prompt comes before any language is chosen"},
};

const Unchecked* UncheckedScreen(const QString& screen) {
    for (const Unchecked& unchecked : kUnchecked) {
        if (screen == QLatin1String(unchecked.screen)) return &unchecked;
    }
    return nullptr;
}

// An English caption beside a model name that four languages share: English
// is told by the caption alone, and the same screen judged as German shows
// the fault.
TEST(ScreenLanguage, IsToldByTheTextsThatOnlyOneLanguageHolds) {
    QWidget window;
    const auto captioned = [&window](const char* name, const char* caption) {
        auto* label = new Label(&window);
        label->setObjectName(QLatin1String(name));
        label->setCaption(QString::fromUtf8(caption));
        return label;
    };
    Label* search = captioned("lbSearch", "Searching for connected sensors");
    captioned("lbModel", "Vellora M100");

    EXPECT_EQ(LanguageOffenders(window, kEnglish), QStringList{});
    EXPECT_EQ(LanguageOffenders(window, kGerman),
              QStringList({QStringLiteral("lbSearch shows the english \"Searching for connected sensors\""),
                           QStringLiteral("no text of german is shown")}));

    search->hide();
    EXPECT_EQ(LanguageOffenders(window, kEnglish), QStringList{QStringLiteral("no text of english is shown")});
}

struct TourCase {
    const Branding* branding;
    int language;
};

std::string NameOf(const TourCase& c) {
    return std::string(kLanguageNames[c.language]) + "_" + BrandingName(*c.branding).toStdString();
}
void PrintTo(const TourCase& c, std::ostream* os) { *os << NameOf(c); }

// A thread test: the tour runs the whole program, its poll thread included.
class ScreenTourThreadTest : public ::testing::TestWithParam<TourCase> {};

// Every picture is named by the language it shows: on each screen of the
// tour the program shows the texts of the tour's language, also on the
// screens before the run-time change of language.
TEST_P(ScreenTourThreadTest, EveryScreenShowsTheLanguageOfItsName) {
    const TourCase& c = GetParam();
    const int language = ShownLanguage(*c.branding, c.language);
    QStringList offenders;
    QStringList unchecked;
    TourScreens(*c.branding, c.language, kNormalWindow, [&](const QString& screen, QWidget& window) {
        if (const Unchecked* reason = UncheckedScreen(screen)) {
            unchecked << screen + QStringLiteral(": ") + QLatin1String(reason->reason);
            return;
        }
        for (const QString& offender : LanguageOffenders(window, language)) {
            offenders << screen + QStringLiteral(": ") + offender;
        }
    });
    if (!unchecked.isEmpty()) RecordProperty("unchecked", unchecked.join(QStringLiteral("; ")).toStdString());
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(QLatin1Char('\n')).toStdString();
}

std::vector<TourCase> AllTours() {
    std::vector<TourCase> tours;
    for (const Branding* branding : {&VelloraBranding(), &TessaroBranding()}) {
        for (int language = 0; language < kLanguageCount; ++language) tours.push_back({branding, language});
    }
    return tours;
}

INSTANTIATE_TEST_SUITE_P(Tours, ScreenTourThreadTest, ::testing::ValuesIn(AllTours()),
                         [](const ::testing::TestParamInfo<TourCase>& info) { return NameOf(info.param); });

}  // namespace
}  // namespace vellora::screens

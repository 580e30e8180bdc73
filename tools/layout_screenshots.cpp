// Saves the main screen, the wizard and the alignment view in each of the five
// languages, in a window of the design size and in a maximized Full HD one,
// for a person to check the per-language layout by eye:
//     QT_QPA_PLATFORM=offscreen build/tools/layout_screenshots [folder]   (default: layout-screenshots)
// Each picture is named <language>_<screen>_<normal|maximized>.png.

#include "branding/branding.h"
#include "localisation/apply_language.h"
#include "localisation/layout/arrange_layout.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "platform/skin/skin.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <initializer_list>

namespace {

using namespace vellora;

// The position of each name is the language index, 0 to 4, that main passes to LanguageIndex and
// ApplyLanguage, so the order must not change; the name becomes the first part of each file name.
constexpr const char* kLanguages[] = {"english", "russian", "german", "french", "czech"};

// MainScreen and WizardScreen both call this, so every screen starts with the same toolbar and
// status line, with the search and second wizard buttons hidden.
void ShowToolBarAndStatusLine(TfrmMain& f) {
    for (QWidget* w : std::initializer_list<QWidget*>{f.sPanel1, f.sPanel4}) w->show();
    for (QWidget* w : std::initializer_list<QWidget*>{f.btStopSearch, f.btReSearch, f.btSetupWizard2, f.btNext2}) {
        w->hide();
    }
}

void MainScreen(TfrmMain& f) {
    ShowToolBarAndStatusLine(f);
    for (QWidget* w : std::initializer_list<QWidget*>{f.sPanel5, f.sPanel3, f.sPanel2, f.Image2}) w->show();
    // Each picture is taken on a newly built form, so these two items are added once per form and
    // are never doubled.
    f.cbAddress->addItems({QStringLiteral("  3"), QStringLiteral("  7")});
    f.cbAddress->setCurrentIndex(0);
    f.lbAddress2->setCaption(UiTexts()[UiText::txtChooseSensor]);
    f.stLetter->setCaption(QStringLiteral("3"));
    f.stARUValue->setCaption(QStringLiteral("64%"));
    f.stAddr->setCaption(QStringLiteral("3"));
    f.stSpeed->setCaption(QStringLiteral("0.1..4"));
    f.cZone1->setProgress(72);
}

// WizardLetterStep and AlignmentView share this, and only the step and hint texts differ between
// them; the step slider is always hidden.
void WizardScreen(TfrmMain& f, UiText step, UiText hint) {
    ShowToolBarAndStatusLine(f);
    for (QWidget* w : std::initializer_list<QWidget*>{f.PanelStep, f.PanelSetup}) w->show();
    f.imStepSlider->hide();
    f.lbStep->setCaption(UiTexts()[step]);
    f.lbHint->setCaption(UiTexts()[hint]);
}

void WizardLetterStep(TfrmMain& f) {
    WizardScreen(f, UiText::txtStepLetter, UiText::txtHintLetter);
    f.PanelLetter->show();
    f.stStepLetter->setCaption(QStringLiteral("3"));
}

// The alignment step shows the end-setting button where the other wizard steps show back and next.
void AlignmentView(TfrmMain& f) {
    WizardScreen(f, UiText::txtStepAlignment, UiText::txtHintAlignment);
    f.btBack->hide();
    f.btNextStep->hide();
    f.btEndSetting->show();
    f.PanelUst->show();
    f.stStepUst->setCaption(QStringLiteral("62"));
}

// Pairs the screen part of the file name with the function that fills a fresh form for that
// screen.
struct Screen {
    const char* name;
    void (*setUp)(TfrmMain&);
};

// The maximized flag only tells the layout pass how to arrange the form, since the form is resized
// to width by height and never maximized.
struct WindowState {
    const char* name;
    int width;
    int height;
    bool maximized;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ApplySkin(app);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("layout-screenshots");
    QDir().mkpath(folder);

    constexpr Screen kScreens[] = {{"main", MainScreen}, {"wizard", WizardLetterStep}, {"alignment", AlignmentView}};
    constexpr WindowState kStates[] = {{"normal", TfrmMain::kDesignClientWidth, TfrmMain::kDesignClientHeight, false},
                                       {"maximized", 1920, 1080, true}};

    // Five languages by three screens by two window states gives thirty pictures.
    for (int language = 0; language < 5; ++language) {
        for (const Screen& screen : kScreens) {
            for (const WindowState& state : kStates) {
                LanguageIndex = language;
                // A new form for every picture keeps widgets shown or hidden and captions set for
                // one screen out of the next.
                TfrmMain form(VelloraBranding());
                ApplyLanguage(form, static_cast<std::uint32_t>(language));
                screen.setUp(form);
                form.resize(state.width, state.height);
                form.show();
                ShapeBarGraphSegments(form);
                PlaceThresholdLines(form);
                // The window is only as large as a maximized one, so tell the
                // pass what the resize handler would have told it.
                WindowMaximized = state.maximized;
                ArrangeLayout(form, language, state.maximized);
                // Handling the pending events lets the resize and layout take effect before the
                // form is grabbed.
                QApplication::processEvents();

                // For example, german, wizard and maximized give
                // layout-screenshots/german_wizard_maximized.png.
                const QString path = QStringLiteral("%1/%2_%3_%4.png")
                                         .arg(folder, QLatin1String(kLanguages[language]),
                                              QLatin1String(screen.name), QLatin1String(state.name));
                // The first picture that cannot be written stops the run with exit code 1, and the
                // pictures saved before it stay on disk.
                if (!form.grab().save(path)) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                    return 1;
                }
                std::printf("%s\n", qPrintable(path));
            }
        }
    }
    return 0;
}

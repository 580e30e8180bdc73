// Saves a PNG of each screen of the main window, so that a person can look at
// them without a detector line:
//     QT_QPA_PLATFORM=offscreen build/tools/screenshots [folder]   (default: screenshots)
// Each screen is set up the way its handlers show it, with sample captions
// and readings, and laid out for English at the design size.

#include "branding/branding.h"
#include "localisation/apply_language.h"
#include "localisation/layout/arrange_layout.h"
#include "mainwindow/dialogs/tfrm_about.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "platform/skin/skin.h"
#include "platform/widgets/picture_files.h"
#include "platform/widgets/vcl_colour.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

namespace {

using namespace vellora;

const QColor kGreen = FromVclColour(4892163);

// English captions of the kind the language fill gives, for the pictures only.
void SampleCaptions(TfrmMain& f) {
    f.setWindowTitle(QStringLiteral("Config Vellora-M Sensor"));
    f.sLabel1->setCaption(QStringLiteral("Sensor"));
    f.lbAddress->setCaption(QStringLiteral("Logic\r\nnumber"));
    f.lbAddress2->setCaption(QStringLiteral("Choose the sensor number in the line"));
    f.lbLetter->setCaption(QStringLiteral("Letter"));
    f.btLitera->setText(QStringLiteral("Change"));
    f.lbRxPower->setCaption(QStringLiteral("Setup wizard"));
    f.btSetupWizard->setText(QStringLiteral("Run"));
    f.sLabel2->setCaption(QStringLiteral("Sensitivity"));
    f.lbTreshold->setCaption(QStringLiteral("Triggering\nthreshold value"));
    f.sLabel7->setCaption(QStringLiteral("Configuration panel"));
    f.lbARUValue->setCaption(QStringLiteral("Signal"));
    f.lbARUValue2->setCaption(QStringLiteral("value"));
    f.btARU->setText(QStringLiteral("Adjustment"));
    f.lbAddr2->setCaption(QStringLiteral("Number"));
    f.btChangeAddr->setText(QStringLiteral("Assign"));
    f.lbSpeed->setCaption(QStringLiteral("Crossing\r\nspeed"));
    f.lbSpeed3->setCaption(QStringLiteral("m/s"));
    f.btSpeed->setText(QStringLiteral("Change"));
    f.lbSearch->setCaption(QStringLiteral("Searching for connected sensors"));
    f.lbCountDevice->setCaption(QStringLiteral("Found : 2"));
    f.btStopSearch->setText(QStringLiteral("Stop search"));
    f.btReSearch->setText(QStringLiteral("Repeat search"));
    f.btSetupWizard2->setText(QStringLiteral("Setup wizard"));
    f.btNext2->setText(QStringLiteral("Next"));
    f.lbComPort->setCaption(QStringLiteral("COM-Port"));
    f.lbNumber->setCaption(QStringLiteral("Logic number"));
    f.btStart->setText(QStringLiteral("Search"));
    f.btSetupWizard3->setText(QStringLiteral("Setup wizard"));
    f.btNext3->setText(QStringLiteral("Next"));
    f.lbDetectSensor->setCaption(QStringLiteral("The result of searching: sensor is found."));
    f.lbStep->setCaption(QStringLiteral("Step 2 - Letter"));
    f.lbHint->setCaption(QStringLiteral(
        "Set the same letter on the transmitter and on the receiver.\r\nPress \"Back\" or \"Next\"."));
    f.btBack->setText(QStringLiteral("Back"));
    f.btNextStep->setText(QStringLiteral("Next"));
    f.btEndSetting->setText(QStringLiteral("Next"));
    f.lbStepLetter->setCaption(QStringLiteral("Letter"));
    f.btStepLetter->setText(QStringLiteral("Change"));
    f.lbStepLetter2->setCaption(QStringLiteral("Letter number on the receiver should be the same as on the transmitter"));
    f.lbStepTres_new->setCaption(QStringLiteral("Triggering\nthreshold value"));
    f.lbOnlyTX->setCaption(QStringLiteral("The transmitter is connected.\n\r Only letter change."));
    f.StatusBar1->setPanelText(0, QStringLiteral("VELLORA-M100"));
    f.StatusBar1->setPanelText(1, QStringLiteral("Firmware: 2.4"));
    f.StatusBar1->setPanelText(3, QStringLiteral("Logic number: 3"));
    f.StatusBar1->setPanelText(4, QStringLiteral("The latest version of the program is installed."));
    f.StatusBar1->setPanelText(5, QStringLiteral("Vellora"));
}

void ShowToolBarAndStatus(TfrmMain& f) {
    f.sPanel1->show();
    f.sPanel4->show();
}

// Leaving the search screen hides its buttons.
void HideSearchButtons(TfrmMain& f) {
    for (PushButton* b : {f.btStopSearch, f.btReSearch, f.btSetupWizard2, f.btNext2}) b->hide();
}

void MainScreen(TfrmMain& f) {
    ShowToolBarAndStatus(f);
    HideSearchButtons(f);
    for (Panel* p : {f.sPanel5, f.sPanel3, f.sPanel2}) p->show();
    f.shState->setBrushColor(kGreen);
    f.lbState->setCaption(QStringLiteral("Norm"));
    f.shStatus->setBrushColor(kGreen);
    f.cbAddress->addItems({QStringLiteral("  3"), QStringLiteral("  7")});
    f.cbAddress->setCurrentIndex(0);
    f.stLetter->setCaption(QStringLiteral("3"));
    f.stARUValue->setCaption(QStringLiteral("64 %"));
    f.stAddr->setCaption(QStringLiteral("3"));
    f.stSpeed->setCaption(QStringLiteral("0.1..4"));
    f.cZone1->setProgress(72);
    f.Image2->show();
}

void WizardScreen(TfrmMain& f) {
    ShowToolBarAndStatus(f);
    HideSearchButtons(f);
    f.PanelStep->show();
    f.PanelSetup->show();
    f.imStepSlider->hide();
}

struct Screen {
    const char* file;
    const Branding* branding;
    std::function<void(TfrmMain&)> setUp;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Config Vellora series"));
    ApplySkin(app);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);

    const Screen screens[] = {
        {"01_first_launch.png", &VelloraBranding(),
         [](TfrmMain& f) {
             f.lbLanguage->setCaption(QStringLiteral("It is the first launch of the program. Please choose the language"));
             f.lbLanguage->show();
             f.cbLanguage->show();
         }},
        {"02_search.png", &VelloraBranding(),
         [](TfrmMain& f) {
             ShowToolBarAndStatus(f);
             f.sPanel5->show();
             f.lbSearch->show();
             f.pbSearch->show();
             f.pbSearch->setValue(4200);
             f.lbCountDevice->show();
             f.btStopSearch->setEnabled(true);
         }},
        {"03_manual_search.png", &VelloraBranding(),
         [](TfrmMain& f) {
             f.sPanel17->show();
             for (PushButton* b : {f.btStopSearch, f.btSetupWizard2, f.btNext2}) b->hide();
             f.cbComPort->addItems({QStringLiteral("COM3"), QStringLiteral("COM1")});
             f.cbComPort->setCurrentIndex(0);
             f.edAddress->setText(QStringLiteral("0"));
             f.btNext3->setEnabled(true);
             f.btSetupWizard3->setEnabled(true);
         }},
        {"04_main_screen.png", &VelloraBranding(), MainScreen},
        {"05_language_panel.png", &VelloraBranding(),
         [](TfrmMain& f) {
             MainScreen(f);
             f.sPanel13->show();
             f.LanguagePanelShown = true;
         }},
        {"06_wizard_letter.png", &VelloraBranding(),
         [](TfrmMain& f) {
             WizardScreen(f);
             f.PanelLetter->show();
             f.stStepLetter->setCaption(QStringLiteral("3"));
             f.btBack->setEnabled(true);
         }},
        {"07_wizard_sensitivity.png", &VelloraBranding(),
         [](TfrmMain& f) {
             WizardScreen(f);
             f.lbStep->setCaption(QStringLiteral("Step 5 - Sensitivity"));
             f.btBack->setEnabled(true);
             f.btNextStep->setText(QStringLiteral("Finish"));
             for (QWidget* w : std::initializer_list<QWidget*>{
                      f.cStepZone1, f.StepPaintBox1, f.imTresStep, f.lbStepTres_new, f.imStepSlider,
                      f.lbStepPercent10, f.lbStepPercent20, f.lbStepPercent40, f.lbStepPercent60,
                      f.lbStepPercent80, f.lbStepPercent100, f.lbStepPercent, f.imStepScale1, f.imStepScale2,
                      f.imStepScale3, f.imStepScale4, f.imStepScale5}) {
                 w->show();
             }
             f.cStepZone1->setProgress(120);
         }},
        {"08_alignment_view.png", &VelloraBranding(),
         [](TfrmMain& f) {
             WizardScreen(f);
             f.lbStep->setCaption(QStringLiteral("Alignment"));
             f.btNextStep->hide();
             f.btBack->hide();
             f.btEndSetting->show();
             f.PanelUst->show();
             for (int i = 50; i < TfrmMain::kUstSegmentCount; ++i) f.UstSegments[static_cast<std::size_t>(i)]->hide();
             f.stStepUst->setCaption(QStringLiteral("62 %"));
         }},
        {"09_transmitter_only.png", &VelloraBranding(),
         [](TfrmMain& f) {
             ShowToolBarAndStatus(f);
             HideSearchButtons(f);
             f.sbtSound->hide();
             f.sPanel5->show();
             for (Panel* p : {f.sPanel6, f.sPanel7}) p->hide();
             f.lbOnlyTX->show();
             f.stLetter->setCaption(QStringLiteral("5"));
         }},
        {"10_second_branding.png", &TessaroBranding(),
         [](TfrmMain& f) {
             MainScreen(f);
             f.sPanel13->show();
             f.StatusBar1->setPanelText(0, QStringLiteral("TESSARO-M100"));
             f.StatusBar1->setPanelText(5, QStringLiteral("Tessaro"));
         }},
    };

    for (const Screen& screen : screens) {
        TfrmMain form(*screen.branding);
        SampleCaptions(form);
        if (auto flag = LoadGlyph(QStringLiteral("image\\28flag_great_britain.bmp"))) form.sbtLang->setGlyph(*flag);
        screen.setUp(form);
        form.show();
        ShapeBarGraphSegments(form);
        PlaceThresholdLines(form);
        ArrangeLayout(form, 0, false);
        QApplication::processEvents();
        const QString path = folder + QLatin1Char('/') + QString::fromLatin1(screen.file);
        if (!form.grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }

    // The About box of each branding with its English texts.
    const std::pair<const char*, const Branding*> aboutBoxes[] = {{"11_about_box.png", &VelloraBranding()},
                                                                  {"12_about_box_second_branding.png", &TessaroBranding()}};
    for (const auto& [file, branding] : aboutBoxes) {
        FillUiTexts(UiTexts(), 0, branding->id);
        TfrmAbout box(*branding);
        FillAboutBox(box);
        box.show();
        QApplication::processEvents();
        const QString path = folder + QLatin1Char('/') + QString::fromLatin1(file);
        if (!box.grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}

/*
 * Builds the wizard-question dialog. The constructor records the instance in the frmMasterSetting
 * guard pointer and sets up a fixed client area with two labels and two hidden answer buttons. It
 * places a caption-less PushButton over each answer button's rectangle. FormCreate then takes the
 * question, answers and title from the current UI texts, hides the main window's search caption
 * and hands both labels to CentreOnDialog. The dialog deletes itself when closed, which nulls the
 * guard pointer.
 */
#include "wizard/tfrm_master_setting.h"

#include "mainwindow/dialogs/dialog_controls.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "platform/widgets/label.h"
#include "platform/widgets/push_button.h"
#include "platform/widgets/text_metrics.h"
#include "platform/widgets/window_title.h"

#include <QPushButton>

namespace vellora {

QPointer<TfrmMasterSetting> frmMasterSetting;

namespace {

constexpr int kClientWidth = 341;
constexpr int kClientHeight = 155;
constexpr int kTextPixels = 16;
constexpr int kButtonPixels = 13;

// Answer buttons share the row at y 104 and the size 89 by 33; only left differs, and they start
// hidden.
QPushButton* NewAnswerButton(QWidget* parent, const char* name, const QString& caption, int left) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(CaptionFont(kButtonPixels));
    button->setGeometry(left, 104, 89, 33);
    button->hide();
    return button;
}

// Copies place's geometry once, so later moves of place are not followed; place must already be
// positioned.
PushButton* NewBlankButton(QWidget* parent, const char* name, const QWidget& place) {
    auto* button = new PushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place.geometry());
    return button;
}

}  // namespace

TfrmMasterSetting::TfrmMasterSetting(TfrmMain& mainWindow) : QDialog(&mainWindow) {
    // Set before FormCreate, which sets the window title through this pointer.
    frmMasterSetting = this;
    setObjectName(QStringLiteral("frmMasterSetting"));
    setAttribute(Qt::WA_DeleteOnClose);
    SetUpDialog(*this, QString(), kClientWidth, kClientHeight, false);
    lbMasterSetting = NewDialogLabel(this, QString(), kTextPixels, 16, 56);
    lbMasterSetting->setObjectName(QStringLiteral("lbMasterSetting"));
    // lbFound keeps this fixed caption; FormCreate does not replace it.
    lbFound = NewDialogLabel(this, QStringLiteral("Извещатель найден"), kTextPixels, 16, 20);
    lbFound->setObjectName(QStringLiteral("lbFound"));
    // These captions are replaced by the UI texts in FormCreate.
    btYes = NewAnswerButton(this, "btYes", QStringLiteral("&Да"), 70);
    btNo = NewAnswerButton(this, "btNo", QStringLiteral("&Нет"), 182);
    sButton1 = NewBlankButton(this, "sButton1", *btYes);
    sButton2 = NewBlankButton(this, "sButton2", *btNo);
    FormCreate(mainWindow);
}

void TfrmMasterSetting::FormCreate(TfrmMain& mainWindow) {
    lbMasterSetting->setCaption(UiTexts()[UiText::txtWizardQuestion]);
    btYes->setText(UiTexts()[UiText::txtYes]);
    btNo->setText(UiTexts()[UiText::txtNo]);
    frmMasterSetting->setWindowTitle(TitleFromCaption(UiTexts()[UiText::txtWizardTitle]));
    mainWindow.lbSearch->hide();
    // Centred only after FormCreate has set the captions.
    CentreOnDialog(lbFound, *this);
    CentreOnDialog(lbMasterSetting, *this);
}

}  // namespace vellora

/*
 * Builds and shows the search-type question: automatic or manual search, with a remember-choice
 * box. The constructor places the controls at design sizes and checks the radio button of the
 * current SearchType. PrepareSearchTypeDialog rearranges them for use at start or later and only
 * then puts in the texts of the language in use. done copies the choice into the globals however
 * the dialog ends. AskForSearchType runs these steps in this order and shows the dialog modally.
 */
#include "mainwindow/dialogs/tfrm_search.h"

#include "mainwindow/dialogs/dialog_controls.h"
#include "mainwindow/dialogs/modal_dialogs.h"
#include "mainwindow/ui_texts.h"
#include "platform/widgets/docking.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/push_button.h"
#include "platform/widgets/text_metrics.h"
#include "platform/widgets/window_title.h"

#include <QCheckBox>
#include <QRadioButton>

#include <initializer_list>
#include <utility>

namespace vellora {

// 0 stands for automatic search and 1 for manual, as set by TakeChoice and read by the
// constructor.
std::uint8_t SearchType = 0;
bool RememberSearchType = false;
QPointer<TfrmSearch> frmSearch;

namespace {

constexpr int kDialogWidth = 1016;
constexpr int kDialogHeight = 565;

// Stacks the controls below `first`, each at the bottom of the one before plus
// its gap.
void StackBelow(QWidget* first, std::initializer_list<std::pair<QWidget*, int>> below) {
    const QWidget* previous = first;
    for (const auto& [control, gap] : below) {
        // Each top comes from the previous control's current geometry, so the order of the list is
        // the vertical order. For a first label at top 80 and 30 high with a gap of 15, the next
        // control goes to 125.
        SetTop(control, previous->y() + previous->height() + gap);
        previous = control;
    }
}

}  // namespace

TfrmSearch::TfrmSearch(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmSearch"));
    SetUpDialog(*this, QStringLiteral("Выбор типа поиска"), kDialogWidth, kDialogHeight, true);
    sPanel1 = new Panel(this);
    sPanel1->setGeometry(0, 0, kDialogWidth, kDialogHeight);
    lbSearchForm = NewDialogLabel(sPanel1, QStringLiteral("Выберите необходимый тип поиска подключенных извещателей."),
                                  24, 100, 80);
    rbAuto = NewRadioButton(sPanel1, QStringLiteral("Автоматический"), 24, 130, 180, 600, 36);
    rbManual = NewRadioButton(sPanel1, QStringLiteral("Ручной"), 24, 130, 228, 600, 36);
    cbShowForm = NewCheckBox(sPanel1, QStringLiteral("Запомнить выбор"), 16, 600, 420);
    // Hidden, yet PrepareSearchTypeDialog still positions it and TakeChoice still reads its state.
    cbShowForm->hide();
    lbSearchHint = NewDialogLabel(
        sPanel1, QStringLiteral("Внимание: ручной тип поиска позволяет работать только \r\nс одним извещателем."), 23, 180,
        120);
    QFont hintFont = CaptionFont(23);
    hintFont.setItalic(true);
    lbSearchHint->setFont(hintFont);
    lbSearchHint->setAlignment(Qt::AlignHCenter);
    btOK = NewDialogButton(sPanel1, QStringLiteral("Далее"), 24, 433, 400, 150, 60);
    for (auto [control, name] : {std::pair<QObject*, const char*>{sPanel1, "sPanel1"}, {lbSearchForm, "lbSearchForm"},
                                 {rbAuto, "rbAuto"}, {rbManual, "rbManual"}, {cbShowForm, "cbShowForm"},
                                 {lbSearchHint, "lbSearchHint"}, {btOK, "btOK"}}) {
        control->setObjectName(QString::fromLatin1(name));
    }
    connect(btOK, &QPushButton::clicked, this, [this] { accept(); });

    (SearchType != 0 ? rbManual : rbAuto)->setChecked(true);
}

// done runs for accept, reject and the close button alike, so the radio buttons' state is stored
// even when the dialog is closed without Next.
void TfrmSearch::done(int result) {
    TakeChoice();
    QDialog::done(result);
}

// If neither radio button were checked, SearchType would keep its previous value.
void TfrmSearch::TakeChoice() {
    RememberSearchType = cbShowForm->isChecked();
    if (rbAuto->isChecked()) {
        SearchType = 0;
    } else if (rbManual->isChecked()) {
        SearchType = 1;
    }
}

void PrepareSearchTypeDialog(TfrmSearch& dialog, SearchDialogUse use) {
    const bool atStart = use == SearchDialogUse::AtStart;
    dialog.setWindowTitle(TitleFromCaption(UiTexts()[UiText::txtSearchTypeCaption]));
    CentreOnDialog(dialog.btOK, dialog);
    // At start the box sits 20 pixels right of the centred OK button; otherwise it lines up with
    // the question label.
    SetLeft(dialog.cbShowForm, atStart ? dialog.btOK->x() + dialog.btOK->width() + 20 : dialog.lbSearchForm->x());
    CentreOnDialog(dialog.lbSearchHint, dialog);
    // The hint is centred first and the question label takes its left, so the two texts start at
    // the same left.
    SetLeft(dialog.lbSearchForm, dialog.lbSearchHint->x());
    // At start the radio buttons are indented 30 under the question; otherwise they align with it.
    const int radioLeft = dialog.lbSearchForm->x() + (atStart ? 30 : 0);
    SetLeft(dialog.rbAuto, radioLeft);
    SetLeft(dialog.rbManual, radioLeft);

    // At start the order is question, hint, radio buttons, OK. Later it is question, radio
    // buttons, box, hint, OK.
    if (atStart) {
        SetTop(dialog.lbSearchForm, 80);
        StackBelow(dialog.lbSearchForm,
                   {{dialog.lbSearchHint, 15}, {dialog.rbAuto, 30}, {dialog.rbManual, 12}, {dialog.btOK, 60}});
        // The box's bottom lines up with the OK button's bottom.
        SetTop(dialog.cbShowForm, dialog.btOK->y() + dialog.btOK->height() - dialog.cbShowForm->height());
    } else {
        SetTop(dialog.lbSearchForm, 40);
        StackBelow(dialog.lbSearchForm, {{dialog.rbAuto, 30},
                                         {dialog.rbManual, 20},
                                         {dialog.cbShowForm, 45},
                                         {dialog.lbSearchHint, 20},
                                         {dialog.btOK, 40}});
    }

    // The texts of the language in use, also right after the first launch's
    // choice; they come after the arrangement, which goes by the design sizes.
    dialog.lbSearchForm->setCaption(UiTexts()[UiText::txtSelectSearchType]);
    dialog.rbAuto->setText(UiTexts()[UiText::txtAuto]);
    dialog.rbManual->setText(UiTexts()[UiText::txtManual]);
    dialog.lbSearchHint->setCaption(UiTexts()[UiText::txtManualHint]);
    dialog.btOK->setText(UiTexts()[UiText::txtNext]);
}

// Each call makes a new dialog and points frmSearch at it. ShowModal's answer is not used, because
// done has already written the choice into the globals.
void AskForSearchType(QWidget* owner, SearchDialogUse use) {
    frmSearch = new TfrmSearch(owner);
    PrepareSearchTypeDialog(*frmSearch, use);
    ShowModal(*frmSearch);
}

}  // namespace vellora

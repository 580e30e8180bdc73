#include "mainwindow/tfrm_main.h"

#include "mainwindow/main_window_definition.h"
#include "mainwindow/startup.h"
#include "platform/skin/skin.h"
#include "platform/widgets/picture_files.h"
#include "platform/widgets/text_metrics.h"

#include <QCloseEvent>
#include <QResizeEvent>

namespace vellora {

TfrmMain::TfrmMain(const Branding& branding, QWidget* parent) : QWidget(parent), branding_(branding) {
    RegisterBuiltInFiles();
    setObjectName(QStringLiteral("frmMain"));
    setFont(CaptionFont(11));
    setAttribute(Qt::WA_StyledBackground);
    SetSkinSection(this, SkinSection::Form);
    resize(kDesignClientWidth, kDesignClientHeight);
    setMinimumSize(kDesignClientWidth, kDesignClientHeight);
    BuildMainWindow(*this, branding);
    ConstructMainWindowState();
    PollThread->SetDisplay(this);
}

TfrmMain::~TfrmMain() {
    // The controls outlive this body: an editable combo box whose typing field
    // loses focus as they go still reports a choice, and no handler may run on
    // a window that is half gone.
    for (QObject* control : findChildren<QObject*>()) QObject::disconnect(control, nullptr, this, nullptr);
    // Results of a poll thread that outlives the window are no longer shown.
    if (PollThread) PollThread->SetDisplay(nullptr);
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TfrmMain::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    FormPaint();
}

// The never-shown level edit is the only one of the three edits of the
// original repaint rule that the window still holds; none of it shows.
void TfrmMain::FormPaint() {
    if (edUst->cursorPosition() != 0) edUst->setCursorPosition(0);
}

}  // namespace vellora

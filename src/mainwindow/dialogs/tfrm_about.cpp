/*
 * Builds the About box: a panel filling the fixed 344×399 dialog, holding the title, the version
 * text, the description, two rules, the branding's logo and contacts, and the OK button, all at
 * design positions. The constructor takes only the branding's texts and addresses. FillAboutBox
 * has to run afterwards to put in the UI table's texts and to centre the controls whose widths
 * depend on them. Clicks on the site, mail and error labels open the branding's addresses. OK
 * accepts. The box keeps a reference to the branding, so the branding must outlive it.
 */
#include "mainwindow/dialogs/tfrm_about.h"

#include "branding/branding.h"
#include "mainwindow/dialogs/dialog_controls.h"
#include "mainwindow/search_screens.h"
#include "mainwindow/ui_texts.h"
#include "platform/link_opener.h"
#include "platform/widgets/bevel.h"
#include "platform/widgets/image_box.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/push_button.h"
#include "platform/widgets/text_metrics.h"
#include "platform/widgets/window_title.h"

#include <QPixmap>

#include <initializer_list>
#include <utility>

namespace vellora {

// A QPointer turns null once the box it points to is destroyed.
QPointer<TfrmAbout> frmAbout;

namespace {

constexpr int kBoxWidth = 344;
constexpr int kBoxHeight = 399;
// The size of the texts of the box but the title and the OK button.
constexpr int kTextPixels = 15;
// The second firm's links start further left, for its longer addresses; the
// phone number stands where it does in the first firm's box.
constexpr int kPhoneLeft = 175;

// Every text of the box uses kTextPixels unless a size is given.
Label* NewLabel(QWidget* parent, const QString& caption, int left, int top, int pixelSize = kTextPixels) {
    return NewDialogLabel(parent, caption, pixelSize, left, top);
}

// A link's label: blue, under the hand cursor.
Label* NewLinkLabel(QWidget* parent, const QString& caption, int left, int top) {
    Label* label = NewLabel(parent, caption, left, top);
    label->setFontColor(Qt::blue);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

Bevel* NewRule(QWidget* parent, int top) {
    auto* rule = new Bevel(parent);
    // The left of 16 holds only until FillAboutBox centres the rule in the panel.
    rule->setGeometry(16, top, 300, 3);
    return rule;
}

}  // namespace

TfrmAbout::TfrmAbout(const Branding& branding, QWidget* owner) : QDialog(owner), branding_(branding) {
    setObjectName(QStringLiteral("frmAbout"));
    // The caption stays empty here; FillAboutBox sets the window title from the UI text table. The
    // close button is kept.
    SetUpDialog(*this, QString(), kBoxWidth, kBoxHeight, true);
    sPanel1 = new Panel(this);
    sPanel1->setBevel(Panel::Bevel::None);
    sPanel1->setGeometry(0, 0, kBoxWidth, kBoxHeight);

    // Empty until FillAboutBox. The font set next replaces the one NewDialogLabel gave it.
    lbPO = NewDialogLabel(sPanel1, QString(), 16, 43, 5);
    lbPO->setFont(CaptionFont(16, true));
    lbVersion = NewLabel(sPanel1, QStringLiteral("v 1.05 (beta)"), 129, 30);
    lbDescription = NewLabel(sPanel1, QString(), 16, 60);
    // With AutoSize off, word wrap on and a fixed 300×85 box, a long description wraps inside the
    // box with its lines centred instead of widening the label.
    lbDescription->setAutoSize(false);
    lbDescription->setWordWrap(true);
    lbDescription->setAlignment(Qt::AlignHCenter);
    lbDescription->resize(300, 85);
    sBevel1 = NewRule(sPanel1, 142);

    imLogo = new ImageBox(sPanel1);
    imLogo->setGeometry(91, 148, 161, 51);
    imLogo->setFit(ImageBox::Fit::Stretch);
    // The branding's logo picture is stretched to fill the 161×51 box.
    imLogo->setPicture(QPixmap(branding.aboutLogoPicture));
    imLogo->setCursor(Qt::PointingHandCursor);

    lbSite = NewLabel(sPanel1, QString(), 70, 206);
    // The link labels take their positions from the branding. The captions beside them stay at
    // left 70.
    lbSite2 = NewLinkLabel(sPanel1, branding.siteText, branding.linksLeft, branding.siteTop);
    lbEmail = NewLabel(sPanel1, QStringLiteral("E-mail"), 70, 230);
    lbEmail2 = NewLinkLabel(sPanel1, branding.mailText, branding.linksLeft, branding.mailTop);
    lbPhone = NewLabel(sPanel1, QString(), 70, 252);
    // The phone number is plain text, not a link, and it stays at kPhoneLeft whatever the
    // branding.
    lbPhone2 = NewLabel(sPanel1, branding.phoneText, kPhoneLeft, 252);
    // A link with no text until FillAboutBox puts in the report caption.
    lbError = NewLinkLabel(sPanel1, QString(), 43, 282);
    sBevel2 = NewRule(sPanel1, 320);

    // The one button of the program that keeps its look under the pointer.
    btAboutOK = new PushButton(sPanel1);
    btAboutOK->setText(QStringLiteral("ОК"));
    btAboutOK->setFont(CaptionFont(19));
    btAboutOK->setGeometry(97, 345, 120, 40);
    MakeConfirmingButton(btAboutOK);

    // Each child gets the object name of its member, so it can be found by name.
    for (auto [control, name] : {std::pair<QObject*, const char*>{sPanel1, "sPanel1"}, {lbPO, "lbPO"},
                                 {lbVersion, "lbVersion"}, {lbDescription, "lbDescription"}, {sBevel1, "sBevel1"},
                                 {imLogo, "imLogo"}, {lbSite, "lbSite"}, {lbSite2, "lbSite2"}, {lbEmail, "lbEmail"},
                                 {lbEmail2, "lbEmail2"}, {lbPhone, "lbPhone"}, {lbPhone2, "lbPhone2"},
                                 {lbError, "lbError"}, {sBevel2, "sBevel2"}, {btAboutOK, "btAboutOK"}}) {
        control->setObjectName(QString::fromLatin1(name));
    }
    // The three links each open their own branding address; the version, phone and logo have no
    // click handler here.
    connect(lbSite2, &Label::clicked, this, &TfrmAbout::lbSite2Click);
    connect(lbEmail2, &Label::clicked, this, &TfrmAbout::lbEmail2Click);
    connect(lbError, &Label::clicked, this, &TfrmAbout::lbErrorClick);
    connect(btAboutOK, &QPushButton::clicked, this, &TfrmAbout::btAboutOKClick);
}

void TfrmAbout::lbSite2Click() { OpenLink(branding_.siteAddress, LinkKinds::WebOrMail); }

void TfrmAbout::lbEmail2Click() { OpenLink(branding_.mailAddress, LinkKinds::WebOrMail); }

void TfrmAbout::lbErrorClick() { OpenLink(branding_.errorReportAddress, LinkKinds::WebOrMail); }

// Accepting is what makes ShowModal report true; the close button ends the box without accepting.
void TfrmAbout::btAboutOKClick() { accept(); }

// The table is read on every call, so calling this again after the language changes refreshes the
// box.
void FillAboutBox(TfrmAbout& box) {
    const UiTextTable& texts = UiTexts();
    box.setWindowTitle(TitleFromCaption(texts[UiText::txtAboutCaption]));
    box.lbDescription->setCaption(texts[UiText::txtAboutText]);
    box.lbSite->setCaption(texts[UiText::txtWebsite]);
    box.lbPhone->setCaption(texts[UiText::txtPhone]);
    box.lbError->setCaption(texts[UiText::txtReportMistake]);
    box.lbPO->setCaption(texts[UiText::txtAboutTitle]);
    for (QWidget* control : std::initializer_list<QWidget*>{box.lbPO, box.lbVersion, box.lbDescription, box.sBevel1,
                                                            box.sBevel2, box.lbError, box.imLogo}) {
        // Centring comes after the captions, so it measures the widths the new texts leave. The
        // panel's width is kBoxWidth.
        CentreHorizontally(control, box.sPanel1->width());
    }
}

}  // namespace vellora

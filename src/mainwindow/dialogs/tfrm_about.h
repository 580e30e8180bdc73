#pragma once

#include <QDialog>
#include <QPointer>

namespace vellora {

struct Branding;
class Bevel;
class ImageBox;
class Label;
class Panel;
class PushButton;

// The About box: the product title, the version text, a description and the
// firm's contacts, of which the site, the mail address and the error report
// are links. OK or the close button ends it.
class TfrmAbout : public QDialog {
    Q_OBJECT

public:
    // With the branding's contacts and logo.
    explicit TfrmAbout(const Branding& branding, QWidget* owner = nullptr);

    Panel* sPanel1 = nullptr;
    Label* lbPO = nullptr;
    Label* lbVersion = nullptr;
    Label* lbDescription = nullptr;
    Bevel* sBevel1 = nullptr;
    ImageBox* imLogo = nullptr;
    Label* lbSite = nullptr;
    Label* lbSite2 = nullptr;
    Label* lbEmail = nullptr;
    Label* lbEmail2 = nullptr;
    Label* lbPhone = nullptr;
    Label* lbPhone2 = nullptr;
    Label* lbError = nullptr;
    Bevel* sBevel2 = nullptr;
    PushButton* btAboutOK = nullptr;

private:
    // A link that cannot be opened changes nothing and tells nobody.
    void lbSite2Click();
    void lbEmail2Click();
    void lbErrorClick();
    void btAboutOKClick();

    const Branding& branding_;
};

// The latest About box.
extern QPointer<TfrmAbout> frmAbout;

// Puts the current texts of the UI text table into the box and centres the
// title, the version, the description, both rules, the error link and the
// logo in its panel.
void FillAboutBox(TfrmAbout& box);

}  // namespace vellora

#pragma once

#include <QRect>
#include <QString>

namespace vellora {

// What differs between the two deliveries of the program. Both executables run
// the same code; they differ only in which of these they hand to the entry.
enum class BrandingId { Vellora, Tessaro };

struct Branding {
    BrandingId id;
    QString executableName;

    // The tool bar's logo `Image3`: its picture (a Qt resource), its design
    // place in the tool bar, and whether the picture is scaled into that box
    // keeping its proportions (else drawn at its own size).
    QString logoPicture;
    QRect logoPlace;
    bool logoScaled;
    // Pixels between the logo's right edge and the state field's right edge.
    int logoRightGap;

    // The language panel: whether it offers Russian, and its height.
    bool russianLanguageButton;
    int languagePanelHeight;

    // The application icon (a Qt resource).
    QString iconPicture;

    // The firm's web site: what the logo link opens for the Russian language
    // (index 1) and for every other one, and the site the About box shows.
    QString logoLinkRussian;
    QString logoLink;
    QString siteText;
    QString siteAddress;

    // The About box: the firm's mail and phone, the mail that receives error
    // reports, the logo (a Qt resource, stretched into its box), and where the
    // site and mail links stand (the phone stands in the same place in both).
    QString mailText;
    QString mailAddress;
    QString errorReportAddress;
    QString phoneText;
    QString aboutLogoPicture;
    int linksLeft;
    int siteTop;
    int mailTop;
};

// What the logo link opens for a language index (any value).
const QString& LogoLinkFor(const Branding& branding, int languageIndex);

const Branding& VelloraBranding();
const Branding& TessaroBranding();

}  // namespace vellora

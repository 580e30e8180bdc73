/*
 * Holds the two fixed branding records and picks the logo link for a language. Each record is a
 * function-local static built on the first call, so every caller gets a reference to the same
 * object, and it stays valid for the rest of the run.
 */
#include "branding/branding.h"

namespace vellora {

// Index 1 gives the Russian link; any other value, whether 0, 7 or negative, gives the general
// one.
const QString& LogoLinkFor(const Branding& branding, int languageIndex) {
    return languageIndex == 1 ? branding.logoLinkRussian : branding.logoLink;
}

const Branding& VelloraBranding() {
    // C++ initialises this static once, even if several threads make the first call together. The
    // designated initialisers must keep Branding's member order.
    static const Branding b{
        .id = BrandingId::Vellora,
        .executableName = QStringLiteral("vellora-config"),
        .logoPicture = QStringLiteral(":/forms/vellora_logo.png"),
        .logoPlace = QRect(915, 4, 88, 31),
        .logoScaled = false,
        .logoRightGap = 3,
        .russianLanguageButton = true,
        .languagePanelHeight = 184,
        .iconPicture = QStringLiteral(":/forms/app_icon_32.png"),
        .logoLinkRussian = QStringLiteral("https://www.marvesta.test/ru/"),
        .logoLink = QStringLiteral("https://www.marvesta.test/en/"),
        .siteText = QStringLiteral("www.marvesta.test"),
        .siteAddress = QStringLiteral("https://www.marvesta.test/"),
        .mailText = QStringLiteral("info@marvesta.test"),
        .mailAddress = QStringLiteral("mailto:info@marvesta.test"),
        .errorReportAddress = QStringLiteral("mailto:software@marvesta.test"),
        .phoneText = QStringLiteral("+7 (000) 123-45-67"),
        .aboutLogoPicture = QStringLiteral(":/forms/vellora_about_logo.png"),
        .linksLeft = 175,
        .siteTop = 208,
        .mailTop = 230,
    };
    return b;
}

const Branding& TessaroBranding() {
    // Unlike the first record, the logo is scaled into its box, there is no Russian button, and
    // the language panel is 148 pixels high instead of 184.
    static const Branding b{
        .id = BrandingId::Tessaro,
        .executableName = QStringLiteral("tessaro-config"),
        .logoPicture = QStringLiteral(":/forms/tessaro_logo.jpg"),
        .logoPlace = QRect(873, 0, 135, 38),
        .logoScaled = true,
        .logoRightGap = 0,
        .russianLanguageButton = false,
        .languagePanelHeight = 148,
        .iconPicture = QStringLiteral(":/forms/app_icon_64.png"),
        // The second firm has one site for every language, and one address
        // for mail and error reports alike.
        .logoLinkRussian = QStringLiteral("https://www.tessaro.test/"),
        .logoLink = QStringLiteral("https://www.tessaro.test/"),
        .siteText = QStringLiteral("www.tessaro.test"),
        .siteAddress = QStringLiteral("https://www.tessaro.test/"),
        .mailText = QStringLiteral("contact@tessaro.test"),
        .mailAddress = QStringLiteral("mailto:contact@tessaro.test"),
        .errorReportAddress = QStringLiteral("mailto:contact@tessaro.test"),
        .phoneText = QStringLiteral("+1 (000) 555-0100"),
        .aboutLogoPicture = QStringLiteral(":/forms/tessaro_logo.jpg"),
        .linksLeft = 150,
        .siteTop = 206,
        .mailTop = 228,
    };
    return b;
}

}  // namespace vellora

#include "branding/branding.h"

namespace vellora {

const Branding& VelloraBranding() {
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
    };
    return b;
}

const Branding& TessaroBranding() {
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
    };
    return b;
}

}  // namespace vellora

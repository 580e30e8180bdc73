#include "branding/branding.h"

namespace vellora {

const Branding& VelloraBranding() {
    static const Branding b{BrandingId::Vellora, QStringLiteral("vellora-config")};
    return b;
}

const Branding& TessaroBranding() {
    static const Branding b{BrandingId::Tessaro, QStringLiteral("tessaro-config")};
    return b;
}

}  // namespace vellora

#pragma once

#include <QString>

namespace vellora {

// What differs between the two deliveries of the program. Both executables run
// the same code; they differ only in which of these they hand to the entry.
enum class BrandingId { Vellora, Tessaro };

struct Branding {
    BrandingId id;
    QString executableName;
};

const Branding& VelloraBranding();
const Branding& TessaroBranding();

}  // namespace vellora

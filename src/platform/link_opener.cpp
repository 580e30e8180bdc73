/*
 * Checks an address against the allowed link kinds before handing it to the desktop's opener or to
 * one that a test installed with SetLinkOpener.
 */
#include "platform/link_opener.h"

#include <QDesktopServices>

namespace vellora {

namespace {

class DesktopLinkOpener final : public LinkOpener {
public:
    bool Open(const QUrl& address) override { return QDesktopServices::openUrl(address); }
};

// The installed opener; nullptr makes CurrentLinkOpener fall back to the desktop's.
LinkOpener* installed = nullptr;

}  // namespace

LinkOpener& CurrentLinkOpener() {
    static DesktopLinkOpener desktop;
    return installed ? *installed : desktop;
}

LinkOpener* SetLinkOpener(LinkOpener* opener) {
    LinkOpener* previous = installed;
    installed = opener;
    return previous;
}

std::optional<QUrl> AllowedLink(const QString& address, LinkKinds kinds) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative()) return std::nullopt;
    const QString scheme = url.scheme();  // QUrl keeps schemes in lower case
    if (scheme == u"http" || scheme == u"https") {
        if (url.host().isEmpty()) return std::nullopt;
        return url;
    }
    if (scheme == u"mailto" && kinds == LinkKinds::WebOrMail) {
        if (!url.path().contains(u'@')) return std::nullopt;
        return url;
    }
    return std::nullopt;
}

bool OpenLink(const QString& address, LinkKinds kinds) {
    const std::optional<QUrl> link = AllowedLink(address, kinds);
    // A refused address never reaches the opener and gives false.
    return link && CurrentLinkOpener().Open(*link);
}

}  // namespace vellora

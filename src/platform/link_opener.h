#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace vellora {

// Hands an address to the desktop (the web browser, the mail program). The
// program uses the desktop's; tests install their own.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Whether the desktop took the address.
    virtual bool Open(const QUrl& address) = 0;
};

// The opener in use; the desktop's unless another is installed.
LinkOpener& CurrentLinkOpener();
// Installs an opener (not owned; it must outlive its installation) and
// returns the one it replaces; nullptr puts the desktop's back.
LinkOpener* SetLinkOpener(LinkOpener* opener);

// Which addresses a link may hand on: web pages only, or web pages and new
// mails. Anything else (files, programs, other schemes) never reaches the
// desktop, whatever the configuration says.
enum class LinkKinds { Web, WebOrMail };

// The address as a link of those kinds: http or https with a host, or, where
// mail is allowed, mailto with an address; nothing otherwise.
std::optional<QUrl> AllowedLink(const QString& address, LinkKinds kinds);

// Hands the address to the opener when it is allowed. Whether the desktop
// took it; nobody is told when it did not.
bool OpenLink(const QString& address, LinkKinds kinds);

}  // namespace vellora

/*
 * Checks which addresses may reach the desktop. Web lets through only http and https addresses
 * that have a host, WebOrMail also admits a mailto with an address, and OpenLink hands nothing
 * refused to the opener.
 */
#include "platform/link_opener.h"
#include "support/recording_link_opener.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

// Blanks around the address and the case of the scheme are tolerated. An address with no host, a
// blank inside, no scheme or any other scheme is refused.
TEST(LinkKinds, OnlyWebPagesAndWhereAllowedNewMailsReachTheDesktop) {
    const struct {
        const char* address;
        bool web;
        bool webOrMail;
    } cases[] = {
        {"https://www.example.org/download", true, true},
        {"http://example.org", true, true},
        {"HTTPS://EXAMPLE.ORG/", true, true},
        {"  https://example.org/  ", true, true},
        {"mailto:info@example.org", false, true},
        {"mailto:", false, false},
        {"mailto:nobody", false, false},
        {"https://", false, false},
        {"http:///path", false, false},
        {"www.example.org", false, false},
        {"file:///etc/passwd", false, false},
        {"ftp://example.org/file", false, false},
        {"javascript:alert(1)", false, false},
        {"/usr/bin/xterm", false, false},
        {"https://exa mple.org/", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        const QString address = QString::fromLatin1(c.address);
        EXPECT_EQ(AllowedLink(address, LinkKinds::Web).has_value(), c.web) << c.address;
        EXPECT_EQ(AllowedLink(address, LinkKinds::WebOrMail).has_value(), c.webOrMail) << c.address;
    }
}

// The recording opener captures what would reach the desktop. Both refused calls must leave it
// empty, and the allowed one must arrive as the same QUrl.
TEST(LinkKinds, ARefusedAddressNeverReachesTheOpener) {
    RecordingLinkOpener opener;
    EXPECT_FALSE(OpenLink(QStringLiteral("file:///etc/passwd"), LinkKinds::WebOrMail));
    EXPECT_FALSE(OpenLink(QStringLiteral("mailto:info@example.org"), LinkKinds::Web));
    EXPECT_TRUE(opener.opened.empty());

    EXPECT_TRUE(OpenLink(QStringLiteral("https://example.org/a?b=c"), LinkKinds::Web));
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl(QStringLiteral("https://example.org/a?b=c")));
}

}  // namespace
}  // namespace vellora

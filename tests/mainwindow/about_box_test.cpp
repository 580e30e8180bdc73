/*
 * Tests the about box. FillAboutBox copies the current UiTexts into a TfrmAbout built for a
 * branding and lays out its controls, and clicks on its link labels reach the recording link
 * opener. Before each test the fixture refills the text table for language 0 and the Vellora
 * branding, and after each test it resets LanguageIndex, because one test walks the language index
 * through several values. Other tests press the main form's about button with the PlayedDialogs
 * member taking each dialog, and check that each press builds a new, filled box.
 */
#include "branding/branding.h"
#include "localisation/apply_language.h"
#include "mainwindow/dialogs/tfrm_about.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "platform/skin/skin.h"
#include "platform/widgets/bevel.h"
#include "platform/widgets/image_box.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/push_button.h"
#include "support/mouse_input.h"
#include "support/played_dialogs.h"
#include "support/recording_link_opener.h"
#include "support/recording_message_sink.h"

#include <gtest/gtest.h>

#include <vector>

namespace vellora {
namespace {

using test::ClickOn;

class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fresh table is filled before each test because tests overwrite single entries with
        // Set.
        UiTexts() = UiTextTable{};
        FillUiTexts(UiTexts(), 0, BrandingId::Vellora);
        LanguageIndex = 0;
    }
    // This resets the global index that the logo link test changes, so later tests see language 0.
    void TearDown() override { LanguageIndex = 0; }

    // These are test doubles that the tests read back: the links opened, the messages shown, and a
    // callback with a count for each dialog shown.
    RecordingLinkOpener opener;
    RecordingMessageSink messages;
    PlayedDialogs dialogs;
};

TEST_F(AboutBoxTest, TakesTheCurrentTextsAndCentresItsControlsInThePanel) {
    const struct {
        const char* what;
        QString title;
        QString report;
    } cases[] = {
        {"English texts", UiTexts()[UiText::txtAboutTitle], UiTexts()[UiText::txtReportMistake]},
        {"empty texts", QString(), QString()},
        {"texts wider than the box", QStringLiteral("Config VELLORA-M for every detector of the series, all of them"),
         QStringLiteral("Found a mistake? Inform the programmer at once, please, and tell us all")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UiTexts().Set(UiText::txtAboutTitle, c.title);
        UiTexts().Set(UiText::txtReportMistake, c.report);
        // A new box is built for each case after the texts are set, so each box takes that case's
        // texts.
        TfrmAbout box(VelloraBranding());

        FillAboutBox(box);

        EXPECT_EQ(box.windowTitle(), UiTexts()[UiText::txtAboutCaption]);
        EXPECT_EQ(box.lbPO->caption(), c.title);
        EXPECT_EQ(box.lbError->caption(), c.report);
        EXPECT_EQ(box.lbDescription->caption(), UiTexts()[UiText::txtAboutText]);
        EXPECT_EQ(box.lbSite->caption(), UiTexts()[UiText::txtWebsite]);
        EXPECT_EQ(box.lbPhone->caption(), UiTexts()[UiText::txtPhone]);
        // The version and the mail label are fixed strings that the test does not look up in the
        // text table.
        EXPECT_EQ(box.lbVersion->caption(), QStringLiteral("v 1.05 (beta)"));
        EXPECT_EQ(box.lbEmail->caption(), QStringLiteral("E-mail"));

        // Every centring check below assumes this 344 px panel.
        ASSERT_EQ(box.sPanel1->width(), 344);
        for (QWidget* control : std::vector<QWidget*>{box.lbPO, box.lbVersion, box.lbDescription, box.sBevel1,
                                                      box.sBevel2, box.lbError, box.imLogo}) {
            // Toward zero: a control one pixel wider than the panel stays at 0.
            EXPECT_EQ(control->x(), (344 - control->width()) / 2) << control->objectName().toStdString();
        }
        // The description gets (344 - 300) / 2 = 22. The logo, 161 wide, gets (344 - 161) / 2 = 91
        // once 91.5 is truncated.
        EXPECT_EQ(box.lbDescription->geometry(), QRect(22, 60, 300, 85));
        EXPECT_EQ(box.imLogo->geometry(), QRect(91, 148, 161, 51));
        // The contacts keep their places.
        EXPECT_EQ(box.lbSite->pos(), QPoint(70, 206));
        EXPECT_EQ(box.lbSite2->pos(), QPoint(175, 208));
        // The OK button is not among the centred controls: at 120 wide it would sit at 112, but it
        // stays at 97.
        EXPECT_EQ(box.btAboutOK->geometry(), QRect(97, 345, 120, 40));
        // The one button without the hover look.
        test::PointerEnters(box.btAboutOK);
        EXPECT_EQ(SkinSectionOf(box.btAboutOK), QStringLiteral("SCROLLSLIDERH"));
    }
}

TEST_F(AboutBoxTest, ATextWiderThanThePanelIsCentredToANegativeLeft) {
    // Sixty W characters make the title wider than the box.
    UiTexts().Set(UiText::txtAboutTitle, QString(60, u'W'));
    TfrmAbout box(VelloraBranding());
    FillAboutBox(box);
    ASSERT_GT(box.lbPO->width(), 344);
    EXPECT_LT(box.lbPO->x(), 0);
    // For a width w over 344, (344 - w) / 2 truncated toward zero equals -((w - 344) / 2), so a
    // 351 px label sits at -3.
    EXPECT_EQ(box.lbPO->x(), -((box.lbPO->width() - 344) / 2));
}

// The second firm's longer site and mail addresses start further left; its
// phone number stands where the first firm's does.
TEST_F(AboutBoxTest, TheContactsStandWhereTheirBrandingPutsThem) {
    const struct {
        const Branding& branding;
        QPoint site, mail, phone;
    } cases[] = {{VelloraBranding(), {175, 208}, {175, 230}, {175, 252}},
                 {TessaroBranding(), {150, 206}, {150, 228}, {175, 252}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.branding.executableName.toStdString());
        TfrmAbout box(c.branding);
        FillAboutBox(box);
        EXPECT_EQ(box.lbSite2->pos(), c.site);
        EXPECT_EQ(box.lbEmail2->pos(), c.mail);
        EXPECT_EQ(box.lbPhone2->pos(), c.phone);
        // The phone caption keeps one place under both brandings.
        EXPECT_EQ(box.lbPhone->pos(), QPoint(70, 252));
        EXPECT_LE(box.lbPhone2->geometry().right(), box.sPanel1->width()) << "the number fits the box";
    }
}

// What each link opens, per branding: the site the box shows, a new mail to
// the address it shows, the error report, and the logo link by language.
TEST_F(AboutBoxTest, EachLinkOpensItsBrandingsAddress) {
    const struct {
        const Branding& branding;
        bool errorReportsToTheContact;  // else to an address of its own
        bool oneSiteForEveryLanguage;   // else Russian (1) has its own
    } cases[] = {{VelloraBranding(), false, false}, {TessaroBranding(), true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.branding.executableName.toStdString());
        // The opener is cleared for each branding, so indexes 0 to 2 hold this box's clicks.
        opener.opened.clear();
        TfrmAbout box(c.branding);
        FillAboutBox(box);
        box.show();

        ClickOn(box.lbSite2);
        ClickOn(box.lbEmail2);
        ClickOn(box.lbError);
        ClickOn(box.lbPhone2);  // no link
        ClickOn(box.imLogo);    // no link

        // Five clicks open three links, in click order: the site, the mail and the report. The
        // phone number and the logo open nothing.
        ASSERT_EQ(opener.opened.size(), 3u);
        const QUrl site = opener.opened[0];
        const QUrl mail = opener.opened[1];
        const QUrl report = opener.opened[2];
        EXPECT_EQ(site.scheme(), QStringLiteral("https"));
        EXPECT_EQ(site.host(), box.lbSite2->caption());
        EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
        EXPECT_EQ(mail.path(), box.lbEmail2->caption());
        EXPECT_EQ(report.scheme(), QStringLiteral("mailto"));
        // The report address equals the contact mail only for the branding whose case says so.
        EXPECT_EQ(report == mail, c.errorReportsToTheContact);

        TfrmMain form(c.branding);
        std::vector<QUrl> logoLinks;
        // The language indexes skip 5 and end at -1, which lies outside the table; each click must
        // still open exactly one https link.
        for (int language : {0, 1, 2, 3, 4, 6, 7, -1}) {
            LanguageIndex = language;
            opener.opened.clear();
            ClickOn(form.Image3);
            ASSERT_EQ(opener.opened.size(), 1u) << language;
            EXPECT_EQ(opener.opened[0].scheme(), QStringLiteral("https")) << language;
            logoLinks.push_back(opener.opened[0]);
        }
        // Only index 1 may differ from index 0's link, and only for a branding without one site
        // for every language.
        for (std::size_t i = 0; i < logoLinks.size(); ++i) {
            const bool russian = i == 1;
            EXPECT_EQ(logoLinks[i] == logoLinks[0], !russian || c.oneSiteForEveryLanguage) << i;
        }
        if (c.oneSiteForEveryLanguage) {
            // For such a branding, the logo link is the same site the about box opens.
            EXPECT_EQ(logoLinks[0], site);
        }
    }
}

TEST_F(AboutBoxTest, TheAboutButtonOpensANewFilledBoxAtEveryUse) {
    TfrmMain form(VelloraBranding());
    std::vector<QPointer<TfrmAbout>> boxes;
    std::vector<QString> captions;
    std::vector<bool> shownAfterOk;
    // This callback takes each dialog in place of its run. It shows the box, records the box and
    // its title, opens the site link and presses OK, then notes whether the box is still visible.
    dialogs.play = [&](QDialog& dialog) {
        auto& box = static_cast<TfrmAbout&>(dialog);
        box.show();
        boxes.emplace_back(&box);
        captions.push_back(box.windowTitle());
        ClickOn(box.lbSite2);
        ClickOn(box.btAboutOK);
        shownAfterOk.push_back(box.isVisible());
    };

    ClickOn(form.sbtAboutProgramm);
    // Changing the caption between the two presses shows that the second box reads the table
    // again.
    UiTexts().Set(UiText::txtAboutCaption, QStringLiteral("Über das Programm"));
    ClickOn(form.sbtAboutProgramm);

    ASSERT_EQ(dialogs.shown, 2);
    ASSERT_EQ(boxes.size(), 2u);
    // A QPointer becomes null once its box is deleted, so a non-null first pointer means the
    // closed box was hidden, not deleted. frmAbout must hold the latest box.
    EXPECT_NE(boxes[0], boxes[1]);
    EXPECT_FALSE(boxes[0].isNull());  // a closed box stays, hidden
    EXPECT_EQ(frmAbout, boxes[1]);
    EXPECT_EQ(captions, (std::vector<QString>{QStringLiteral("About programm"), QStringLiteral("Über das Programm")}));
    EXPECT_EQ(shownAfterOk, (std::vector<bool>{false, false}));
    // Each box opens one site link.
    EXPECT_EQ(opener.opened.size(), 2u);
}

TEST_F(AboutBoxTest, ALinkTheDesktopCannotOpenChangesNothing) {
    // The opener records every request but reports that the desktop refused it.
    opener.desktopTakesIt = false;
    TfrmAbout box(VelloraBranding());
    FillAboutBox(box);
    box.show();
    const QRect place = box.geometry();

    ClickOn(box.lbEmail2);
    ClickOn(box.lbSite2);

    // Both requests are still made, and the refusal leaves the box open, unmoved and without a
    // message.
    EXPECT_EQ(opener.opened.size(), 2u);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.geometry(), place);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

}  // namespace
}  // namespace vellora

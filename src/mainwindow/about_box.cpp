#include "mainwindow/dialogs/modal_dialogs.h"
#include "mainwindow/dialogs/tfrm_about.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/tfrm_main.h"
#include "platform/link_opener.h"

// The tool bar's About button and the firm's logo beside it.

namespace vellora {

// A new box at every use, filled with the texts of the moment; the main
// window owns it, and dialogs of a parent appear centred on it.
void TfrmMain::sbtAboutProgrammClick() {
    frmAbout = new TfrmAbout(branding(), this);
    FillAboutBox(*frmAbout);
    ShowModal(*frmAbout);
}

void TfrmMain::Image3Click() { OpenLink(LogoLinkFor(branding(), LanguageIndex), LinkKinds::WebOrMail); }

}  // namespace vellora

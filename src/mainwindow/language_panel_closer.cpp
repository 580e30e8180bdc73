#include "mainwindow/tfrm_main.h"

// A click on most of the window's panels, captions and bar-graph segments
// closes the language panel; buttons, lists, the gauges, the sliders, the
// logo and the status bar are not bound to these and leave it open.

namespace vellora {

void TfrmMain::CloseLanguagePanel() {
    if (!LanguagePanelShown) return;
    sPanel13->hide();
    LanguagePanelShown = false;
}

void TfrmMain::sPanel3Click() { CloseLanguagePanel(); }
void TfrmMain::sPanel12Click() { CloseLanguagePanel(); }
void TfrmMain::sPanel14Click() { CloseLanguagePanel(); }
void TfrmMain::sPanel15Click() { CloseLanguagePanel(); }
void TfrmMain::lbStateClick() { CloseLanguagePanel(); }
void TfrmMain::shUst1MouseDown(const MouseArgs&) { CloseLanguagePanel(); }

}  // namespace vellora

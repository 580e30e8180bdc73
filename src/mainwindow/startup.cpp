#include "mainwindow/startup.h"

#include "link/vlor_device.h"
#include "liveview/poll_thread.h"
#include "localisation/apply_language.h"
#include "localisation/layout/arrange_layout.h"
#include "mainwindow/dialogs/tfrm_search.h"
#include "mainwindow/main_globals.h"
#include "mainwindow/manual_search.h"
#include "mainwindow/search_screens.h"
#include "mainwindow/shutdown.h"
#include "mainwindow/tfrm_main.h"
#include "mainwindow/ui_texts.h"
#include "mainwindow/version_check.h"
#include "platform/message_sink.h"
#include "platform/widgets/docking.h"

#include <functional>
#include <memory>

// What the main window does while it is created, resized and closed.

namespace vellora {

namespace {

// The normal start and the start after a repeat search: the stored language,
// the search type (asked for when the settings say so), then either the
// manual search screen or the automatic search 200 ms later.
void StartFromSettings(TfrmMain& form) {
    const StoredSettings stored = Settings().ReadAll();
    SearchType = stored.searchType != 0 ? 1 : 0;
    bool askForSearchType = stored.showSearchDialog != 0;
    LanguageIndex = stored.language;
    RestartedBySearch = stored.reSearch != 0;

    ApplyLanguage(form, static_cast<std::uint32_t>(LanguageIndex));
    ArrangeLayout(form, LanguageIndex, WindowMaximized);

    // The repeat search asked for the automatic search, and nothing else.
    if (RestartedBySearch) {
        askForSearchType = false;
        SearchType = 0;
    }
    if (askForSearchType) AskForSearchType(&form, SearchDialogUse::AtStart);
    if (!RestartedBySearch) {
        Settings().Write(SettingKey::ShowSearchDialog, askForSearchType && !RememberSearchType ? 1 : 0);
        if (askForSearchType) Settings().Write(SettingKey::SearchType, SearchType);
    }

    if (SearchType == 1) {
        PrepareManualSearchScreen(form, stored.comNumber);
    } else {
        form.TimerSearch->setEnabled(true);
    }
}

// Without a settings file only the language prompt shows; the choice made
// there goes on with the start. The search buttons have no caption before a
// language is chosen: the search shows them when it begins.
void ShowFirstLaunchPrompt(TfrmMain& form) {
    form.lbLanguage->show();
    form.cbLanguage->show();
    SetSearchButtonsVisible(form, false);
    form.lbLanguage->setCaption(QStringLiteral("It is the first launch of the program. Please choose the language"));
    const int listTop =
        (form.height() - form.cbLanguage->height() - form.lbLanguage->height() - 32) / 2;
    SetTop(form.cbLanguage, listTop);
    SetTop(form.lbLanguage, listTop - form.lbLanguage->height() - 12);
    CentreHorizontally(form.lbLanguage, form.width());
    CentreHorizontally(form.cbLanguage, form.width());
}

void CreateDeviceRecord() {
    static std::unique_ptr<VLORPELIX1> record;
    record = std::make_unique<VLORPELIX1>(InitialNumber, &LinePort);
    CurrentDevice = record.get();
}

}  // namespace

void ConstructMainWindowState() {
    delete PollThread;
    PollThread = new TReqInfoThread(true);
    DeviceFound.fill(false);
}

void TfrmMain::FormCreate() {
    // Each step on its own: what one of them throws is shown, and the start
    // goes on with the next, so that the window always gets its device
    // record, its texts and its bar graph.
    const std::function<void()> steps[] = {
        [this] {
            NumberBusy.fill(false);
            if (Settings().Exists()) {
                StartFromSettings(*this);
            } else {
                ShowFirstLaunchPrompt(*this);
            }
        },
        [] { CreateDeviceRecord(); },
        [this] {
            cbAddress->clearFocus();
            cbStepAddress->clearFocus();
            lbUst2->setCaption(UiTexts()[UiText::txtLevelHint]);
            lbTres2->setCaption(UiTexts()[UiText::txtThresholdHint]);
            StatusBar1->setPanelText(5, UiTexts()[UiText::txtFirmName]);
        },
        // Every start leaves the flag cleared; on a first launch this creates the file.
        [] { Settings().Write(SettingKey::ReSearch, 0); },
        [this] { RunVersionCheck(*this); },
        [this] { ShapeBarGraphSegments(*this); },
        [this] {
            Image2->show();
            PlaceThresholdLines(*this);
        },
    };
    for (const auto& step : steps) RunShowingExceptions(step);
}

void TfrmMain::FormResize() {
    cbAddress->clearFocus();
    cbStepAddress->clearFocus();
    WindowMaximized = isMaximized();
    SliderDrawn = false;
    ArrangeLayout(*this, LanguageIndex, WindowMaximized);
    KeepSlidersOnGauges();
}

// A threshold change made just before the close is not lost with the window.
void TfrmMain::FormClose() {
    SendPendingThresholdWrites();
    ShutDown();
}

}  // namespace vellora

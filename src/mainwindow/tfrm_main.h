#pragma once

#include "branding/branding.h"
#include "liveview/level_zones.h"
#include "liveview/poll_thread.h"
#include "mainwindow/ui_texts.h"
#include "platform/widgets/bevel.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/control.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/image_box.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/push_button.h"
#include "platform/widgets/shape.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/static_text.h"
#include "platform/widgets/status_bar.h"
#include "platform/widgets/timer.h"
#include "platform/widgets/vertical_gauge.h"

#include <QSlider>
#include <QWidget>

#include <array>

namespace vellora {

// The program's one main window. Every screen is a group of its controls that
// the handlers show and hide: the search screen, the manual search screen, the
// main screen, the wizard screen with the alignment view, the transmitter-only
// view, the language panel and the first-launch prompt.
//
// The controls are built from the window definition (main_window_definition.cpp)
// and carry their names as object names; the handlers live in the folders of
// the subsystems that own them. All of it belongs to the main thread.
class TfrmMain : public QWidget, public PollDisplay {
    Q_OBJECT

public:
    // The client size the window is designed for, and its smallest size.
    static constexpr int kDesignClientWidth = 1016;
    static constexpr int kDesignClientHeight = 565;
    static constexpr int kUstSegmentCount = kBarSegmentCount;

    // Builds the window from its definition, in the given branding, without
    // starting anything: the entry runs FormCreate right after construction.
    explicit TfrmMain(const Branding& branding, QWidget* parent = nullptr);
    ~TfrmMain() override;

    const Branding& branding() const { return branding_; }

    // --- Search screen (direct children of the window) ---
    Label* lbSearch = nullptr;
    Label* lbCountDevice = nullptr;
    ProgressBar* pbSearch = nullptr;
    PushButton* btStopSearch = nullptr;
    PushButton* btReSearch = nullptr;
    PushButton* btSetupWizard2 = nullptr;
    PushButton* btNext2 = nullptr;

    // --- Manual search screen ---
    Panel* sPanel17 = nullptr;
    Label* lbComPort = nullptr;
    Label* lbNumber = nullptr;
    Label* lbDetectSensor = nullptr;
    ComboBox* cbComPort = nullptr;
    EditBox* edAddress = nullptr;
    PushButton* btStart = nullptr;
    PushButton* btNext3 = nullptr;
    PushButton* btSetupWizard3 = nullptr;

    // --- Tool bar ---
    Panel* sPanel1 = nullptr;
    Shape* shState = nullptr;
    SpeedButton* sbtSound = nullptr;
    SpeedButton* sbtLang = nullptr;
    SpeedButton* sbtAboutProgramm = nullptr;
    Label* lbState = nullptr;
    ImageBox* Image3 = nullptr;

    // --- Status line and status bar ---
    Panel* sPanel4 = nullptr;
    Shape* shStatus = nullptr;
    Label* lbStatus = nullptr;
    StatusBar* StatusBar1 = nullptr;

    // --- Margins of the per-language layout ---
    Panel* pnLeft = nullptr;
    Panel* pnRight = nullptr;

    // --- Main screen, left column ---
    Panel* sPanel5 = nullptr;
    Panel* sPanel12 = nullptr;
    Label* sLabel1 = nullptr;
    Panel* sPanel6 = nullptr;
    Label* lbAddress = nullptr;
    Label* lbAddress2 = nullptr;
    ComboBox* cbAddress = nullptr;
    Panel* sPanel8 = nullptr;
    Label* lbLetter = nullptr;
    StaticText* stLetter = nullptr;
    PushButton* btLitera = nullptr;
    Panel* sPanel7 = nullptr;
    Label* lbRxPower = nullptr;
    Label* lbRxPower2 = nullptr;     // never shown
    StaticText* stRxPower = nullptr;  // supply voltage, never shown
    PushButton* btSetupWizard = nullptr;

    // --- Main screen, sensitivity panel ---
    Panel* sPanel3 = nullptr;
    Panel* sPanel18 = nullptr;
    Label* sLabel2 = nullptr;
    VerticalGauge* cZone1 = nullptr;
    PaintBox* PaintBox1 = nullptr;
    ImageBox* imSlider = nullptr;
    ImageBox* imScale1 = nullptr;
    ImageBox* imScale2 = nullptr;
    ImageBox* imScale3 = nullptr;
    ImageBox* imScale4 = nullptr;
    ImageBox* imScale5 = nullptr;
    ImageBox* Image2 = nullptr;
    Label* lbTreshold = nullptr;
    Label* lbPercent10 = nullptr;
    Label* lbPercent20 = nullptr;
    Label* lbPercent40 = nullptr;
    Label* lbPercent60 = nullptr;
    Label* lbPercent80 = nullptr;
    Label* lbPercent100 = nullptr;
    Label* lbPercent = nullptr;
    // Never shown; the layout pass places them.
    ImageBox* Image1 = nullptr;
    Label* Label1 = nullptr;
    Label* Label4 = nullptr;
    Label* lbTreshold_new = nullptr;
    QSlider* tbTreshold = nullptr;
    PushButton* btTresUp = nullptr;
    PushButton* btTresDown = nullptr;
    StaticText* stTreshold = nullptr;
    StaticText* stValue = nullptr;
    ProgressBar* pbWaitTres = nullptr;

    // --- Main screen, settings panel ---
    Panel* sPanel2 = nullptr;
    Panel* sPanel15 = nullptr;
    Label* sLabel7 = nullptr;
    Panel* sPanel14 = nullptr;
    Label* lbARUValue = nullptr;
    Label* lbARUValue2 = nullptr;
    Label* lbARUValue3 = nullptr;
    StaticText* stARUValue = nullptr;
    PushButton* btARU = nullptr;
    Panel* sPanel16 = nullptr;
    Label* lbAddr = nullptr;  // never shown
    Label* lbAddr2 = nullptr;
    StaticText* stAddr = nullptr;
    PushButton* btChangeAddr = nullptr;
    PushButton* btOk = nullptr;      // never shown
    PushButton* btCancel = nullptr;  // never shown
    Panel* sPanel11 = nullptr;
    Label* lbSpeed = nullptr;
    Label* lbSpeed2 = nullptr;  // never shown
    Label* lbSpeed3 = nullptr;
    StaticText* stSpeed = nullptr;
    PushButton* btSpeed = nullptr;
    // The level and threshold-value panels, never shown.
    Panel* sPanel9 = nullptr;
    Label* lbUst = nullptr;
    Label* lbUst2 = nullptr;
    EditBox* edUst = nullptr;
    PushButton* btNext = nullptr;
    Panel* sPanel10 = nullptr;
    Label* lbTres = nullptr;
    Label* lbTres2 = nullptr;
    EditBox* edTres = nullptr;
    PushButton* btCloseSetting = nullptr;

    // --- Wizard screen: step panel ---
    Panel* PanelStep = nullptr;
    Bevel* sBevel1 = nullptr;
    Label* lbStep = nullptr;
    Label* lbHint = nullptr;
    PushButton* btBack = nullptr;
    PushButton* btNextStep = nullptr;
    PushButton* btEndSetting = nullptr;
    PushButton* btContinue = nullptr;  // never shown
    PushButton* btExit = nullptr;      // never shown

    // --- Wizard screen: setup panel and its step groups ---
    Panel* PanelSetup = nullptr;
    VerticalGauge* cStepZone1 = nullptr;
    PaintBox* StepPaintBox1 = nullptr;
    ImageBox* imStepSlider = nullptr;
    ImageBox* imStepScale1 = nullptr;
    ImageBox* imStepScale2 = nullptr;
    ImageBox* imStepScale3 = nullptr;
    ImageBox* imStepScale4 = nullptr;
    ImageBox* imStepScale5 = nullptr;
    ImageBox* imTresStep = nullptr;
    Label* lbStepTres_new = nullptr;
    Label* lbStepPercent10 = nullptr;
    Label* lbStepPercent20 = nullptr;
    Label* lbStepPercent40 = nullptr;
    Label* lbStepPercent60 = nullptr;
    Label* lbStepPercent80 = nullptr;
    Label* lbStepPercent100 = nullptr;
    Label* lbStepPercent = nullptr;

    Panel* PanelAddress = nullptr;
    Label* lbStepAddress = nullptr;
    Label* lbStepAddress2 = nullptr;
    ComboBox* cbStepAddress = nullptr;

    Panel* PanelNumberChange = nullptr;
    Label* lbStepAddr = nullptr;  // never shown
    Label* lbStepAddr2 = nullptr;
    EditBox* edStepAddr = nullptr;
    PushButton* btStepChangeAddr = nullptr;
    PushButton* btStepOk = nullptr;      // never shown
    PushButton* btStepCancel = nullptr;  // never shown

    Panel* PanelLetter = nullptr;
    Label* lbStepLetter = nullptr;
    Label* lbStepLetter2 = nullptr;
    StaticText* stStepLetter = nullptr;
    PushButton* btStepLetter = nullptr;

    Panel* PanelSpeed = nullptr;
    Label* lbStepSpeed = nullptr;
    Label* lbStepSpeed2 = nullptr;
    Label* lbStepSpeed3 = nullptr;
    StaticText* stStepSpeed = nullptr;
    PushButton* btStepSpeed = nullptr;

    // The supply and threshold-value step groups, never shown.
    Panel* PanelRxPower = nullptr;
    Label* lbStepRxPower = nullptr;
    Label* lbStepRxPower2 = nullptr;
    StaticText* stStepRxPower = nullptr;
    Panel* PanelTres = nullptr;
    Label* lbStepTres = nullptr;
    Label* lbStepTres2 = nullptr;

    // The alignment bar graph. Its children keep the order of the window
    // definition, which the bar graph and the layout pass go by:
    // lbStepUst .. shAlarm1, the 80 segments, edStepUst, stStepUst.
    Panel* PanelUst = nullptr;
    Label* lbStepUst = nullptr;   // never shown
    Label* lbStepUst2 = nullptr;  // never shown
    ImageBox* Image5 = nullptr;      // never shown
    ImageBox* imPolzunok = nullptr;  // never shown
    ImageBox* imUstScale = nullptr;
    Label* lb0 = nullptr;
    Label* lb1 = nullptr;  // never shown
    Label* lb2 = nullptr;  // never shown
    Label* lb3 = nullptr;
    Shape* shAlarm2 = nullptr;  // never shown
    Shape* shAlarm1 = nullptr;  // never shown
    // shUst1, shUst10 .. shUst19, shUst2, shUst20 .. : the segments in child
    // order; segment 1 is UstSegments[0]. Green up to the 72nd, red after.
    std::array<Shape*, kUstSegmentCount> UstSegments{};
    EditBox* edStepUst = nullptr;  // never shown
    StaticText* stStepUst = nullptr;

    // --- Transmitter-only view and first-launch prompt ---
    Label* lbOnlyTX = nullptr;
    Label* lbLanguage = nullptr;
    ComboBox* cbLanguage = nullptr;

    // --- Language panel ---
    Panel* sPanel13 = nullptr;
    SpeedButton* sbtRussian = nullptr;
    SpeedButton* sbtEnglish = nullptr;
    SpeedButton* sbtDeutsch = nullptr;
    SpeedButton* sbtFrance = nullptr;
    SpeedButton* sbtCzech = nullptr;

    // --- Timers (all disabled at start) ---
    Timer* TimerSearch = nullptr;
    Timer* Timer_Letter = nullptr;
    Timer* Timer_EditTres = nullptr;
    Timer* Timer_TresbyClick = nullptr;
    Timer* Timer4 = nullptr;
    Timer* TimerUpgrade = nullptr;

    // Set exactly while the language panel sPanel13 is shown.
    bool LanguagePanelShown = false;
    // The table's text the manual search's result line lbDetectSensor shows;
    // none while the line is blank.
    std::optional<UiText> ManualSearchResult;

    // --- Window events ---
    void FormCreate();
    void FormClose();
    void FormResize();
    void FormPaint();

    // --- Clicks elsewhere close the language panel ---
    void sPanel3Click();
    void sPanel12Click();
    void sPanel14Click();
    void sPanel15Click();
    void lbStateClick();
    void shUst1MouseDown(const MouseArgs& e);

    // --- Automatic search ---
    void TimerSearchTimer();
    void btStopSearchClick();
    void btReSearchClick();

    // --- Manual search ---
    void btStartClick();
    void cbComPortChange();
    void edAddressChange();
    void edAddressKeyPress(QChar& key);

    // --- Detector selection and reading ---
    void cbChange2Execute();
    void cbAddressCloseUp();
    // Reads the selected detector; returns whether it answered any of the reads.
    bool actOprosExecute();
    // What picking the number in cbAddress does, for a number the program
    // chooses: the list shows it (no item when it lists none such), every
    // later command and poll goes to it, and once a search has succeeded it
    // is read. Returns whether it answered that reading.
    bool SelectDetector(int number);
    // The one way the detector every later command and poll goes to changes:
    // a threshold change still waiting on its timer goes out first, to the
    // detector it was made on.
    void AddressDetector(int number);
    void btNext3Click();

    // --- Threshold setting ---
    void PaintBox1Click();
    void PaintBox1MouseDown(const MouseArgs& e);
    void imSliderMouseDown(const MouseArgs& e);
    void imSliderMouseMove(const MouseArgs& e);
    void imSliderMouseUp(const MouseArgs& e);
    void Timer_EditTresTimer();
    void Timer_TresbyClickTimer();
    // Fires at once the write timers that are still waiting.
    void SendPendingThresholdWrites();

    // --- Letter and speed ---
    void btLiteraClick();
    void btSpeedClick();
    void Timer_LetterTimer();

    // --- Logical number and alignment view ---
    void btChangeAddrClick();
    void btARUClick();
    void btEndSettingClick();

    // --- Languages and sound ---
    void sbtLangClick();
    void sbtSoundClick();
    void sbtRussianClick();
    void sbtEnglishClick();
    void sbtDeutschClick();
    void sbtFranceClick();
    void sbtCzechClick();
    void cbLanguageChange();

    // --- About box, links, version check, live view ---
    void sbtAboutProgrammClick();
    void Image3Click();
    void StatusBar1Click();
    void TimerUpgradeTimer();
    void Timer4Timer();

    // --- Live view (src/liveview), run by the poll thread's hand-over ---
    void RefreshView() override;
    void ReportNoLink() override;

    // --- Wizard ---
    // Renders the current wizard step and status-bar panels 0, 1, 3, 4 and 5
    // again; the last step of every language change.
    void UpdateWizardTexts();
    void btSetupWizardClick();
    void btSetupWizard3Click();
    void btNextStepClick();
    void btBackClick();
    void cbStepAddressChange();
    void cbStepAddressCloseUp();
    void btStepChangeAddrClick();
    void edStepAddrChange();
    void btStepLetterClick();
    void btStepSpeedClick();
    void StepPaintBox1Click();
    void StepPaintBox1MouseDown(const MouseArgs& e);
    void imStepSliderMouseDown(const MouseArgs& e);
    void imStepSliderMouseMove(const MouseArgs& e);
    void imStepSliderMouseUp(const MouseArgs& e);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What every click elsewhere does: close the language panel if it is open.
    void CloseLanguagePanel();
    // What each button of the language panel does, with its own language.
    void SwitchLanguage(int languageIndex);
    // The texts the screens took from the text table while they ran, from the
    // table anew after a language change.
    void ShowScreenTextsAgain();

    // The steps of RefreshView (src/liveview).
    void ShowAlarmState();
    void RefreshOperatingView();
    void RefreshAlignmentView();
    void ShowAlignmentScreen();
    void ShowAlignmentTexts();
    void CentreStatusText();
    void PlaceThresholdSliders();
    void KeepSlidersOnGauges();
    void ShowSensitivityGauges();
    void ShowSupplyVoltage();
    void ShowLevelOnBarGraph();
    void ShowLevelOnMainScreen();

    const Branding& branding_;
};

}  // namespace vellora

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vellora::layout {

// Every control of the main window that the layout pass reads or writes, by
// the object name it carries in the window. The 80 bar-graph segments are
// listed in numeric order here; the order that matters for the staircase is
// the panel's child order, which the geometry model holds separately.
#define VELLORA_LAYOUT_CONTROLS(X)                                                                   \
    /* tool bar, status line and the frame of the screens */                                      \
    X(sPanel1) X(sbtSound) X(sbtLang) X(sbtAboutProgramm) X(shState) X(Image3) X(lbState)          \
    X(sPanel4) X(shStatus) X(lbStatus) X(StatusBar1) X(pnLeft) X(pnRight)                          \
    X(sPanel5) X(sPanel3) X(sPanel2) X(PanelStep) X(PanelSetup)                                    \
    X(sPanel12) X(sPanel6) X(sPanel7) X(sPanel8) X(sPanel15) X(sPanel14) X(sPanel11) X(sPanel16)   \
    X(sPanel9) X(sPanel10) X(sPanel18)                                                             \
    /* search screens and first-launch prompt */                                                   \
    X(lbSearch) X(pbSearch) X(lbCountDevice) X(btStopSearch) X(btReSearch) X(btSetupWizard2)       \
    X(btNext2) X(sPanel17) X(lbComPort) X(cbComPort) X(lbNumber) X(edAddress) X(btStart)           \
    X(btSetupWizard3) X(btNext3) X(lbDetectSensor) X(cbLanguage) X(lbLanguage) X(lbOnlyTX)         \
    /* left column */                                                                              \
    X(sLabel1) X(lbAddress) X(cbAddress) X(lbAddress2) X(lbRxPower) X(lbRxPower2)                  \
    X(btSetupWizard) X(lbLetter) X(stLetter) X(btLitera)                                           \
    /* settings panel */                                                                           \
    X(sLabel7) X(stARUValue) X(lbARUValue) X(lbARUValue2) X(lbARUValue3) X(btARU)                  \
    X(lbSpeed) X(stSpeed) X(lbSpeed3) X(btSpeed) X(lbAddr) X(lbAddr2) X(stAddr) X(btChangeAddr)    \
    X(edUst) X(lbUst) X(lbUst2) X(btNext) X(edTres) X(lbTres) X(lbTres2) X(btCloseSetting)         \
    /* sensitivity panel */                                                                        \
    X(sLabel2) X(cZone1) X(PaintBox1) X(lbPercent10) X(lbPercent20) X(lbPercent40)                 \
    X(lbPercent60) X(lbPercent80) X(lbPercent100) X(imScale1) X(imScale2) X(imScale3)              \
    X(imScale4) X(imScale5) X(lbPercent) X(imSlider) X(Image2) X(lbTreshold) X(tbTreshold)         \
    X(btTresUp) X(btTresDown) X(stTreshold) X(lbTreshold_new) X(stValue) X(Image1) X(Label4)       \
    X(Label1) X(pbWaitTres)                                                                        \
    /* wizard step panel and step editors */                                                       \
    X(sBevel1) X(lbStep) X(lbHint) X(btBack) X(btNextStep) X(btContinue) X(btEndSetting) X(btExit) \
    X(PanelAddress) X(cbStepAddress) X(lbStepAddress) X(lbStepAddress2)                            \
    X(PanelRxPower) X(stStepRxPower) X(lbStepRxPower) X(lbStepRxPower2)                            \
    X(PanelLetter) X(stStepLetter) X(lbStepLetter) X(lbStepLetter2) X(btStepLetter)                \
    X(PanelSpeed) X(lbStepSpeed) X(stStepSpeed) X(lbStepSpeed3) X(btStepSpeed)                     \
    X(PanelNumberChange) X(edStepAddr) X(lbStepAddr) X(lbStepAddr2) X(btStepChangeAddr)            \
    X(btStepOk) X(btStepCancel)                                                                    \
    /* alignment bar graph */                                                                      \
    X(PanelUst) X(lbStepUst) X(lbStepUst2) X(Image5) X(imPolzunok) X(imUstScale)                   \
    X(lb0) X(lb1) X(lb2) X(lb3) X(shAlarm2) X(shAlarm1) X(edStepUst) X(stStepUst)                  \
    X(shUst1) X(shUst2) X(shUst3) X(shUst4) X(shUst5) X(shUst6) X(shUst7) X(shUst8) X(shUst9)      \
    X(shUst10) X(shUst11) X(shUst12) X(shUst13) X(shUst14) X(shUst15) X(shUst16) X(shUst17)        \
    X(shUst18) X(shUst19) X(shUst20) X(shUst21) X(shUst22) X(shUst23) X(shUst24) X(shUst25)        \
    X(shUst26) X(shUst27) X(shUst28) X(shUst29) X(shUst30) X(shUst31) X(shUst32) X(shUst33)        \
    X(shUst34) X(shUst35) X(shUst36) X(shUst37) X(shUst38) X(shUst39) X(shUst40) X(shUst41)        \
    X(shUst42) X(shUst43) X(shUst44) X(shUst45) X(shUst46) X(shUst47) X(shUst48) X(shUst49)        \
    X(shUst50) X(shUst51) X(shUst52) X(shUst53) X(shUst54) X(shUst55) X(shUst56) X(shUst57)        \
    X(shUst58) X(shUst59) X(shUst60) X(shUst61) X(shUst62) X(shUst63) X(shUst64) X(shUst65)        \
    X(shUst66) X(shUst67) X(shUst68) X(shUst69) X(shUst70) X(shUst71) X(shUst72) X(shUst73)        \
    X(shUst74) X(shUst75) X(shUst76) X(shUst77) X(shUst78) X(shUst79) X(shUst80)                   \
    /* wizard sensitivity gauge */                                                                 \
    X(cStepZone1) X(StepPaintBox1) X(imTresStep) X(lbStepTres_new) X(imStepSlider)                 \
    X(lbStepPercent10) X(lbStepPercent20) X(lbStepPercent40) X(lbStepPercent60)                    \
    X(lbStepPercent80) X(lbStepPercent100) X(imStepScale1) X(imStepScale2) X(imStepScale3)         \
    X(imStepScale4) X(imStepScale5) X(lbStepPercent)

enum class Ctl : std::uint16_t {
#define VELLORA_LAYOUT_ENUMERATOR(name) name,
    VELLORA_LAYOUT_CONTROLS(VELLORA_LAYOUT_ENUMERATOR)
#undef VELLORA_LAYOUT_ENUMERATOR
};

inline constexpr std::size_t kControlCount = 0
#define VELLORA_LAYOUT_COUNT(name) +1
    VELLORA_LAYOUT_CONTROLS(VELLORA_LAYOUT_COUNT)
#undef VELLORA_LAYOUT_COUNT
    ;

// The four properties a rule can write.
enum class Prop : std::uint8_t { Left, Top, Width, Height };

// The object name of a control, as the window carries it.
std::string_view ControlName(Ctl control);

std::optional<Ctl> ControlByName(std::string_view name);

// The alignment bar graph's segments are the children of PanelUst whose names
// begin with "shUst"; the staircase and the live view go by that prefix.
inline bool IsBarGraphSegment(Ctl control) { return ControlName(control).starts_with("shUst"); }

}  // namespace vellora::layout

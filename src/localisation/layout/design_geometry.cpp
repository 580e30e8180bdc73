/*
 * Builds, on first use, a table indexed by Ctl that holds each control's place and size in the
 * window definition: the entries of kDesign, plus the 80 bar-graph segments, which are generated
 * by name instead of listed. A control named in neither keeps all-zero geometry. DesignGeometry
 * only reads that table. DefinitionPanelUstOrder gives PanelUst's children in the definition's
 * order, which differs from the numeric order of the Ctl list and is the order the staircase goes
 * by.
 */
#include "localisation/layout/design_geometry.h"

#include <array>
#include <string>
#include <utility>

namespace vellora::layout {

namespace {

using enum Ctl;

using Entry = std::pair<Ctl, Geometry>;

// Sizes of the labels that size themselves to their captions are those of the
// window definition's captions; at run time the captions decide.
constexpr Entry kDesign[] = {
    {sPanel1, {0, 0, 1016, 46}}, {sbtSound, {0, 1, 40, 40}}, {sbtLang, {40, 1, 40, 40}},
    {sbtAboutProgramm, {80, 1, 40, 40}}, {shState, {120, 1, 896, 40}}, {Image3, {915, 4, 88, 31}},
    {lbState, {443, 6, 130, 25}}, {sPanel4, {0, 500, 1016, 46}}, {shStatus, {0, 0, 1016, 46}},
    {lbStatus, {458, 16, 100, 20}}, {StatusBar1, {0, 546, 1016, 19}}, {pnLeft, {0, 46, 0, 454}},
    {pnRight, {1016, 46, 0, 454}}, {sPanel5, {0, 46, 320, 454}}, {sPanel3, {320, 46, 375, 454}},
    {sPanel2, {695, 46, 320, 454}}, {PanelStep, {0, 46, 450, 454}}, {PanelSetup, {450, 46, 566, 454}},
    {sPanel12, {0, 0, 320, 30}}, {sPanel6, {0, 30, 320, 142}}, {sPanel8, {0, 172, 320, 142}},
    {sPanel7, {0, 314, 320, 140}}, {sPanel15, {0, 0, 320, 30}}, {sPanel14, {0, 30, 320, 142}},
    {sPanel16, {0, 172, 320, 142}}, {sPanel11, {0, 314, 320, 140}}, {sPanel9, {0, 30, 320, 213}},
    {sPanel10, {0, 243, 320, 213}}, {sPanel18, {1, 1, 373, 30}},

    {lbSearch, {400, 150, 216, 25}}, {pbSearch, {395, 195, 225, 42}}, {lbCountDevice, {450, 257, 116, 23}},
    {btStopSearch, {431, 400, 160, 65}}, {btReSearch, {431, 400, 160, 65}},
    {btSetupWizard2, {130, 399, 160, 65}}, {btNext2, {725, 400, 160, 65}}, {sPanel17, {0, 0, 1017, 546}},
    {lbComPort, {430, 233, 157, 25}}, {cbComPort, {458, 265, 100, 33}}, {lbNumber, {420, 271, 177, 25}},
    {edAddress, {458, 303, 100, 33}}, {btStart, {551, 256, 160, 65}}, {btSetupWizard3, {428, 446, 160, 65}},
    {btNext3, {618, 446, 160, 65}}, {lbDetectSensor, {408, 353, 200, 25}}, {cbLanguage, {411, 332, 168, 27}},
    {lbLanguage, {452, 303, 560, 23}}, {lbOnlyTX, {340, 120, 455, 66}},

    {sLabel1, {85, 2, 150, 25}}, {lbAddress, {24, 34, 80, 25}}, {cbAddress, {156, 30, 100, 33}},
    {lbAddress2, {32, 68, 256, 41}}, {lbRxPower, {60, 24, 200, 25}}, {lbRxPower2, {24, 60, 271, 40}},
    {btSetupWizard, {80, 82, 160, 35}}, {lbLetter, {64, 33, 60, 25}}, {stLetter, {156, 24, 100, 42}},
    {btLitera, {80, 82, 160, 35}},

    {sLabel7, {29, 2, 262, 25}}, {stARUValue, {171, 20, 100, 42}}, {lbARUValue, {16, 20, 89, 25}},
    {lbARUValue2, {11, 41, 99, 25}}, {lbARUValue3, {48, 51, 7, 25}}, {btARU, {80, 81, 160, 35}},
    {lbSpeed, {16, 24, 152, 100}}, {stSpeed, {171, 53, 100, 42}}, {lbSpeed3, {276, 56, 31, 25}},
    {btSpeed, {80, 82, 160, 35}}, {lbAddr, {10, 5, 300, 25}}, {lbAddr2, {16, 24, 102, 100}},
    {stAddr, {171, 53, 100, 42}}, {btChangeAddr, {80, 82, 160, 35}}, {edUst, {180, 19, 75, 42}},
    {lbUst, {11, 21, 158, 50}}, {lbUst2, {15, 94, 289, 34}}, {btNext, {80, 162, 150, 30}},
    {edTres, {180, 19, 60, 42}}, {lbTres, {19, 21, 141, 36}}, {lbTres2, {10, 85, 299, 53}},
    {btCloseSetting, {88, 162, 150, 30}},

    {sLabel2, {35, 2, 303, 26}}, {cZone1, {130, 80, 100, 350}}, {PaintBox1, {130, 80, 100, 350}},
    {lbPercent10, {62, 404, 45, 32}}, {lbPercent20, {62, 344, 53, 32}}, {lbPercent40, {62, 274, 53, 32}},
    {lbPercent60, {62, 204, 53, 32}}, {lbPercent80, {62, 134, 53, 32}}, {lbPercent100, {48, 64, 67, 32}},
    {imScale1, {99, 362, 7, 62}}, {imScale2, {99, 296, 7, 62}}, {imScale3, {99, 226, 7, 62}},
    {imScale4, {99, 156, 7, 62}}, {imScale5, {99, 86, 7, 62}}, {lbPercent, {92, 51, 21, 25}},
    {imSlider, {127, 93, 103, 18}}, {Image2, {130, 173, 230, 3}}, {lbTreshold, {229, 155, 97, 36}},
    {tbTreshold, {265, 128, 28, 200}}, {btTresUp, {265, 95, 28, 28}}, {btTresDown, {265, 333, 28, 28}},
    {stTreshold, {258, 53, 42, 37}}, {lbTreshold_new, {250, 30, 80, 18}}, {stValue, {130, 20, 100, 48}},
    {Image1, {304, 84, 7, 351}}, {Label4, {311, 64, 22, 16}}, {Label1, {321, 427, 22, 16}},
    {pbWaitTres, {112, 227, 150, 25}},

    {sBevel1, {0, 52, 450, 3}}, {lbStep, {125, 11, 200, 29}}, {lbHint, {38, 77, 387, 330}},
    {btBack, {78, 420, 96, 30}}, {btNextStep, {274, 421, 96, 30}}, {btContinue, {172, 420, 96, 30}},
    {btEndSetting, {172, 418, 96, 30}}, {btExit, {274, 420, 96, 30}},
    {PanelAddress, {123, 106, 320, 213}}, {cbStepAddress, {180, 72, 75, 33}},
    {lbStepAddress, {35, 76, 110, 25}}, {lbStepAddress2, {10, 145, 300, 41}},
    {PanelRxPower, {123, 106, 320, 213}}, {stStepRxPower, {181, 72, 75, 42}},
    {lbStepRxPower, {64, 76, 140, 61}}, {lbStepRxPower2, {-120, 160, 561, 25}},
    {PanelLetter, {123, 106, 320, 213}}, {stStepLetter, {181, 72, 75, 42}}, {lbStepLetter, {64, 76, 70, 25}},
    {lbStepLetter2, {24, 145, 271, 49}}, {btStepLetter, {80, 141, 160, 35}},
    {PanelSpeed, {123, 106, 320, 213}}, {lbStepSpeed, {34, 72, 150, 25}}, {stStepSpeed, {171, 76, 100, 42}},
    {lbStepSpeed3, {276, 84, 31, 25}}, {btStepSpeed, {80, 141, 160, 35}},
    {PanelNumberChange, {123, 106, 320, 213}}, {edStepAddr, {181, 72, 75, 33}}, {lbStepAddr, {60, 5, 200, 25}},
    {lbStepAddr2, {16, 74, 121, 58}}, {btStepChangeAddr, {80, 141, 160, 35}}, {btStepOk, {56, 141, 83, 32}},
    {btStepCancel, {160, 141, 83, 32}},

    {PanelUst, {0, 0, 566, 454}}, {lbStepUst, {104, 94, 158, 50}}, {lbStepUst2, {138, 328, 289, 34}},
    {Image5, {58, 234, 450, 100}}, {imPolzunok, {280, 224, 5, 120}}, {imUstScale, {42, 344, 481, 25}},
    {lb0, {119, 379, 38, 25}}, {lb1, {182, 379, 30, 25}}, {lb2, {342, 379, 30, 25}}, {lb3, {453, 379, 41, 25}},
    {shAlarm2, {439, 20, 20, 300}}, {shAlarm1, {21, 20, 20, 300}}, {edStepUst, {282, 92, 75, 42}},
    {stStepUst, {223, 92, 80, 42}},

    {cStepZone1, {135, 70, 100, 350}}, {StepPaintBox1, {135, 70, 100, 350}}, {imTresStep, {135, 163, 230, 3}},
    {lbStepTres_new, {268, 145, 97, 36}}, {imStepSlider, {132, 83, 103, 18}},
    {lbStepPercent10, {72, 394, 53, 32}}, {lbStepPercent20, {72, 334, 53, 32}},
    {lbStepPercent40, {72, 264, 53, 32}}, {lbStepPercent60, {72, 194, 53, 32}},
    {lbStepPercent80, {72, 124, 53, 32}}, {lbStepPercent100, {57, 54, 67, 32}},
    {imStepScale1, {109, 352, 7, 62}}, {imStepScale2, {109, 286, 7, 62}}, {imStepScale3, {109, 216, 7, 62}},
    {imStepScale4, {109, 146, 7, 62}}, {imStepScale5, {109, 76, 7, 62}}, {lbStepPercent, {102, 41, 21, 25}},
};

std::array<Geometry, kControlCount> DesignTable() {
    // Value-initialised, so every control that is neither in kDesign nor a segment stays at {0, 0,
    // 0, 0}.
    std::array<Geometry, kControlCount> table{};
    for (const auto& [control, geometry] : kDesign) {
        table[static_cast<std::size_t>(control)] = geometry;
    }
    // The first and the last segment are a pixel wider than the others.
    for (int n = 1; n <= 80; ++n) {
        // The dereference needs no check: shUst1 to shUst80 are all in the control list, so each
        // lookup finds its name.
        const Ctl segment = *ControlByName("shUst" + std::to_string(n));
        // For n = 1 and n = 80 the width is 6; for n = 2 through 79 it is 5. Every segment starts
        // at left 0, top 0 with height 10 here, and is written after kDesign, so it would replace
        // any kDesign entry for a segment.
        const int width = (segment == shUst1 || segment == shUst80) ? 6 : 5;
        table[static_cast<std::size_t>(segment)] = {0, 0, width, 10};
    }
    return table;
}

}  // namespace

// The table is built on the first call only: a function-local static, whose initialisation the
// language makes thread-safe. Later calls just index it by the enumerator's value, which is always
// below kControlCount.
Geometry DesignGeometry(Ctl control) {
    static const auto table = DesignTable();
    return table[static_cast<std::size_t>(control)];
}

// Eleven non-segment children come first in definition order, then all 80 segments, then edStepUst
// and stStepUst: 93 entries in all, each control once.
std::vector<Ctl> DefinitionPanelUstOrder() {
    std::vector<Ctl> order = {lbStepUst, lbStepUst2, Image5, imPolzunok, imUstScale, lb0,
                              lb1,       lb2,        lb3,    shAlarm2,   shAlarm1};
    // Appends one segment by name; every name from shUst1 to shUst80 exists, so the dereference
    // never fails.
    const auto segment = [&order](int n) { order.push_back(*ControlByName("shUst" + std::to_string(n))); };
    // shUst1, shUst10..19, shUst2, shUst20..29, ... shUst6, shUst60..69,
    // then shUst7, shUst8, shUst9 and shUst70..80.
    for (int tens = 1; tens <= 6; ++tens) {
        // For tens = 2 this appends shUst2 and then shUst20 to shUst29, eleven entries; the loop
        // covers shUst1 to shUst6 and shUst10 to shUst69, 66 segments.
        segment(tens);
        for (int units = 0; units <= 9; ++units) {
            segment(tens * 10 + units);
        }
    }
    // Unlike 1 to 6, the digits 7, 8 and 9 come as one block, and only then shUst70 to shUst80,
    // which adds the remaining 14 segments.
    for (int n : {7, 8, 9}) {
        segment(n);
    }
    for (int n = 70; n <= 80; ++n) {
        segment(n);
    }
    // The two step editors follow every segment, so a walk over this order meets them last.
    order.push_back(edStepUst);
    order.push_back(stStepUst);
    return order;
}

}  // namespace vellora::layout

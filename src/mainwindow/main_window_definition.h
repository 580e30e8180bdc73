#pragma once

#include <QString>
#include <QStringList>

namespace vellora {

class TfrmMain;
struct Branding;

// Builds every control and timer of the main window from the window
// definition, with its name, parent, design place and size, visibility,
// enabled state, font, colours, skin section and event bindings, in the
// definition's order; then applies what the branding changes.
void BuildMainWindow(TfrmMain& form, const Branding& branding);

// The names of the 80 bar-graph segments in their order among PanelUst's
// children: shUst1, shUst10 .. shUst19, shUst2, shUst20 .. shUst29, ..., shUst6,
// shUst60 .. shUst69, shUst7, shUst8, shUst9, shUst70 .. shUst80.
QStringList UstSegmentNames();

// The first-launch language list, in its order.
QStringList FirstLaunchLanguages();

}  // namespace vellora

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

// The first-launch language list, in its order.
QStringList FirstLaunchLanguages();

}  // namespace vellora

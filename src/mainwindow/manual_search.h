#pragma once

namespace vellora {

class TfrmMain;

// Brings up the manual search screen: the port of the last successful manual
// search first ("COM" and its number, "COM0" before there was one), then the
// other listed ports, the first one chosen; "COM0" as the text when no port
// is listed; the number field at "0".
void PrepareManualSearchScreen(TfrmMain& form, int savedComNumber);

// The result line of the last manual search, from the text table anew: the
// language has changed while the screen shows it.
void ShowManualSearchResultAgain(TfrmMain& form);

}  // namespace vellora

#pragma once

#include "mainwindow/settings_file.h"
#include "platform/clock.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vellora {

// The state of the main window's unit that lives for the whole run: what the
// start-up sets, what the searches find, and the screen flags the main window,
// the wizard and the view refresh share. Main thread only.

inline constexpr int kLogicalNumberCount = 32;
// The logical number the device record starts with.
inline constexpr std::int16_t InitialNumber = 1;

// The one settings-file object: "Settings.ini" in the current directory of the
// moment the unit was set up (or last reset).
SettingsFile& Settings();

// The COM port names the automatic search walks, as ListComPorts gave them.
extern std::vector<std::string> SearchPortList;

// Per logical number: a detector answered there (DeviceFound), the number is
// taken on the line (NumberBusy, which the logical-number dialog reads).
extern std::array<bool, kLogicalNumberCount> DeviceFound;
extern std::array<bool, kLogicalNumberCount> NumberBusy;

extern std::int32_t LanguageIndex;  // 0 English, 1 Russian, 2 German, 3 French, 4 Czech; others stored as given
extern bool RestartedBySearch;      // this run was started by the repeat search
extern std::int32_t FoundCount;     // detectors found by the search
extern bool SearchSucceeded;        // a search found a detector
extern bool StopSearchRequested;    // the stop button was pressed; never cleared
extern bool WindowMaximized;        // follows the window's maximized state
extern bool SoundOn;                // the alarm sound is on
extern std::uint8_t NewVersionAvailable;  // the version check found a newer version

// Screen flags: the user has stepped from a search screen to the main screen;
// the view refresh must place the threshold sliders again (false asks for it).
extern bool MainScreenEntered;
extern bool SliderDrawn;

// The clock the main thread takes its short pauses by (after an identity read,
// after the manual search's speed switch). Tests install one that does not
// sleep; nullptr puts the system clock back.
Clock& MainThreadClock();
void SetMainThreadClock(Clock* clock);

// Puts every global above back to its value at the start of a run, with the
// settings file on the current directory. The program's unit set-up does this
// once; tests do it before each start-up they run.
void ResetMainGlobals();

}  // namespace vellora

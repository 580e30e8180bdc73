/*
 * Holds the main window's run-long state and puts it back to its start values on reset. The
 * settings object sits behind a function-local owner, so that a reset can replace it while
 * Settings() keeps returning the current one.
 */
#include "mainwindow/main_globals.h"

#include <memory>

namespace vellora {

namespace {

// Returns the owner rather than the object, so that ResetMainGlobals can put a new SettingsFile
// in; a Settings() reference kept across a reset refers to the destroyed object.
std::unique_ptr<SettingsFile>& SettingsObject() {
    static std::unique_ptr<SettingsFile> settings = std::make_unique<SettingsFile>();
    return settings;
}

Clock* installedClock = nullptr;

}  // namespace

std::vector<std::string> SearchPortList;
std::array<bool, kLogicalNumberCount> DeviceFound{};
std::array<bool, kLogicalNumberCount> NumberBusy{};
std::int32_t LanguageIndex = 0;
bool RestartedBySearch = false;
std::int32_t FoundCount = 0;
bool SearchSucceeded = false;
bool StopSearchRequested = false;
bool WindowMaximized = false;
bool SoundOn = false;
std::uint8_t NewVersionAvailable = 0;
bool MainScreenEntered = false;
bool SliderDrawn = false;

SettingsFile& Settings() { return *SettingsObject(); }

// With no clock installed, the system clock serves.
Clock& MainThreadClock() { return installedClock ? *installedClock : SystemClock(); }

void SetMainThreadClock(Clock* clock) { installedClock = clock; }

void ResetMainGlobals() {
    SettingsObject() = std::make_unique<SettingsFile>();
    SearchPortList.clear();
    DeviceFound.fill(false);
    NumberBusy.fill(false);
    LanguageIndex = 0;
    RestartedBySearch = false;
    FoundCount = 0;
    SearchSucceeded = false;
    StopSearchRequested = false;
    WindowMaximized = false;
    SoundOn = false;
    NewVersionAvailable = 0;
    MainScreenEntered = false;
    SliderDrawn = false;
}

}  // namespace vellora

#pragma once

#include "mainwindow/main_globals.h"

#include <QString>

#include <array>
#include <optional>

namespace vellora {

// The rules of the wizard's steps that do not need the window.

inline constexpr int kFirstWizardStep = 1;
inline constexpr int kLastWizardStep = 5;
inline constexpr std::int16_t kWizardFinished = 6;

// How a step came to be shown: its caption's size differs for some
// languages between coming forwards (an entry, Next, or the text refresh)
// and coming back.
enum class StepArrival { Forward, Back };

// The point size of the step caption for a step 1..5 in a language; nothing
// where the caption keeps the size it has (the indexes 5 and 7, anything
// outside 0..11).
std::optional<int> StepCaptionPoints(int step, StepArrival arrival, std::int32_t languageIndex);

// The step hint is always this size.
inline constexpr int kStepHintPoints = 12;

// "Step 2: Setting the receiver's letter": the step word, the number, ": " and the title.
QString StepCaption(const QString& stepWord, int step, const QString& title);

// The numbers a detector answered at.
std::int32_t CountDetectorsOnLine(const std::array<bool, kLogicalNumberCount>& found);

// Where the wizard is entered from. A detector at 0, the factory number,
// calls for the number setting in step 1: from the main screen whenever one
// answered there, from a search screen only when it is the only one found.
enum class WizardEntry { MainScreen, SearchScreen };
bool StepOneSetsNumber(WizardEntry entry, const std::array<bool, kLogicalNumberCount>& found);

}  // namespace vellora

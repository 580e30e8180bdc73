/*
 * Answers the wizard's step rules without the window. The caption size is looked up in a table
 * with one row per step and arrival and one column per sized language. The caption text is put
 * together from its parts, and a count of found detectors decides what step 1 does.
 */
#include "wizard/wizard_steps.h"

#include <algorithm>

namespace vellora {

namespace {

// The language indexes the caption sizes are given for, in column order.
constexpr std::array<std::int32_t, 10> kSizedLanguages = {0, 1, 2, 3, 4, 6, 8, 9, 10, 11};

using SizeRow = std::array<int, kSizedLanguages.size()>;

// Longer titles get smaller captions where a language's words run long.
constexpr SizeRow kStepOne = {18, 18, 14, 18, 16, 18, 18, 18, 16, 16};
constexpr SizeRow kStepTwoForward = {18, 18, 13, 15, 16, 18, 16, 18, 18, 16};
constexpr SizeRow kStepTwoBack = {18, 18, 13, 18, 16, 18, 18, 18, 18, 16};
constexpr SizeRow kStepThreeForward = {16, 16, 13, 15, 16, 16, 16, 18, 18, 16};
constexpr SizeRow kStepThreeBack = {16, 16, 12, 16, 16, 16, 16, 18, 18, 16};
constexpr SizeRow kStepFourForward = {16, 16, 16, 16, 16, 18, 16, 18, 18, 18};
constexpr SizeRow kStepFourBack = {16, 16, 16, 16, 16, 16, 16, 18, 18, 16};
constexpr SizeRow kStepFive = {16, 16, 16, 16, 16, 16, 16, 16, 16, 18};

// Steps 1 and 5 use one row whichever way they were reached, steps 2 to 4 choose their Back or
// Forward row, and any other step gets none.
const SizeRow* RowOf(int step, StepArrival arrival) {
    const bool back = arrival == StepArrival::Back;
    switch (step) {
    case 1: return &kStepOne;
    case 2: return back ? &kStepTwoBack : &kStepTwoForward;
    case 3: return back ? &kStepThreeBack : &kStepThreeForward;
    case 4: return back ? &kStepFourBack : &kStepFourForward;
    case 5: return &kStepFive;
    default: return nullptr;
    }
}

}  // namespace

// Step 2 reached by Back in language 3 finds column 3 and gives 18, while the same step reached
// Forward gives 15. Language 5 or 7, absent from the list, yields nothing.
std::optional<int> StepCaptionPoints(int step, StepArrival arrival, std::int32_t languageIndex) {
    const SizeRow* row = RowOf(step, arrival);
    const auto column = std::find(kSizedLanguages.begin(), kSizedLanguages.end(), languageIndex);
    if (row == nullptr || column == kSizedLanguages.end()) return std::nullopt;
    return (*row)[static_cast<std::size_t>(column - kSizedLanguages.begin())];
}

QString StepCaption(const QString& stepWord, int step, const QString& title) {
    return stepWord + QString::number(step) + QStringLiteral(": ") + title;
}

std::int32_t CountDetectorsOnLine(const std::array<bool, kLogicalNumberCount>& found) {
    return static_cast<std::int32_t>(std::count(found.begin(), found.end(), true));
}

// From the search screen, found[0] plus one other detector counts 2 and returns false; found[0]
// alone counts 1 and returns true.
bool StepOneSetsNumber(WizardEntry entry, const std::array<bool, kLogicalNumberCount>& found) {
    if (!found[0]) return false;
    return entry == WizardEntry::MainScreen || CountDetectorsOnLine(found) < 2;
}

}  // namespace vellora

/*
 * Sorts a detector's type code into a model group by fixed ranges that do not overlap, so the
 * order of the checks does not change the result. The search uses the group to decide whether to
 * record a detector at all, and whether it must also read the detector's state.
 */
#include "link/type_codes.h"

namespace vellora {

ModelGroup ModelGroupOf(std::uint8_t typeCode) {
    if (typeCode >= 41 && typeCode <= 45) return ModelGroup::CurrentSeries;
    if (typeCode == 10 || (typeCode >= 16 && typeCode <= 19)) return ModelGroup::Compatibility;
    if ((typeCode >= 21 && typeCode <= 23) || typeCode == 31) return ModelGroup::SecondSeries;
    if (typeCode == kTransmitterTypeCode) return ModelGroup::Transmitter;
    if (typeCode >= 33 && typeCode <= 37) return ModelGroup::Unnamed;
    return ModelGroup::None;
}

bool SearchAccepts(std::uint8_t typeCode) { return ModelGroupOf(typeCode) != ModelGroup::None; }

bool SearchNeedsStateRead(std::uint8_t typeCode) { return ModelGroupOf(typeCode) == ModelGroup::Compatibility; }

}  // namespace vellora

// The units that take part in the graph-based elaboration order: every unit
// read except those of stand-alone-library interfaces, and the signatures of
// their invocation constructs.
#pragma once

#include "libinfo/ali.h"

#include <cstdint>
#include <span>

namespace Bindo::Units {

// Creates the two empty sets.
void Initialize_Units();
// Fills them from the unit table (ascending unit ids).
void Collect_Units_To_Elaborate();
void Finalize_Units();

bool Needs_Elaboration(ALI::Unit_Entry_Index U);
bool Construct_Needs_Elaboration(ALI::Signature_Index S);

int32_t Number_Of_Units();
int32_t Number_Of_Elaborable_Units();

// The units to elaborate in ascending unit id.
std::span<const ALI::Unit_Entry_Index> Elaborable_Units();

} // namespace Bindo::Units

// Error, warning and information messages of the binder and of the library
// information utilities. A message is a text with insertion characters that
// stand for values set beforehand in the globals below: '%' a name, '{' a
// file name, '$' a unit name with its kind, '#' a number; a message that
// starts with '?' is a warning. Each message is written when it is posted;
// errors and warnings are counted against Opt::Maximum_Messages.
#pragma once

#include "core/types.h"

#include <cstdint>
#include <string_view>

namespace Binderr {

using Types::Name_Id;

inline int32_t Error_Count = 0;
inline int32_t Warning_Count = 0;

// Insertions: '%' takes Msg_Name_1; the first '{', '$' or '#' of a message
// takes the _1 value, every later one the _2 value.
inline Name_Id Msg_Name_1 = Types::No_Name;
inline Name_Id Msg_File_1 = Types::No_Name;
inline Name_Id Msg_File_2 = Types::No_Name;
inline Name_Id Msg_Unit_1 = Types::No_Name;
inline Name_Id Msg_Unit_2 = Types::No_Name;
inline int32_t Msg_Nat_1 = 0;
inline int32_t Msg_Nat_2 = 0;

// Counts and writes an error, or a warning when Msg starts with '?'.
// Reaching the limit of errors raises Types::Unrecoverable_Error; reaching
// that of warnings suppresses further warnings.
void Post_Error(std::string_view Msg);

// Writes an information message; not counted.
void Post_Info(std::string_view Msg);

// Formats and writes one message line on the current output.
void Print_Message(std::string_view Msg, bool Info);

// In verbose mode, the counts of errors and warnings.
void Print_Summary();

void Reset_Counts();

} // namespace Binderr

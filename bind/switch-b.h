// The binder's switches: the decoder of the switches that the binder's own
// argument scanner does not take itself, and the readers of the optional
// file name of "-A"/"-O" and of a stack size.
//
// Switch texts are indexed from 0, like those of Switch; a position is the
// index of the next character to read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Switch::B {

// Decodes one switch (its first character '-') into the options; every
// failure ends the run.
void Process_Binder_Switch(std::string_view Switch_Chars);

// After "-A" or "-O": "=" and a name give the name and move Ptr past the
// end; anything else gives none and leaves Ptr; a final "=" is invalid.
std::optional<std::string> Scan_Optional_File_Name(std::string_view Switch_Chars, int32_t& Ptr);

// A positive number with an optional '=' before it and an optional suffix
// 'k' (kilobytes) or 'm' (megabytes); the value in bytes.
int32_t Scan_Stack_Size(char Letter, std::string_view Switch_Chars, int32_t& Ptr);

} // namespace Switch::B

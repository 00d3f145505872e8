// Wide characters written as multi-byte sequences in source texts and names:
// recognising, decoding, encoding and stepping over one sequence under the
// encoding method of Opt::Wide_Encoding_Method. The brackets notation is
// understood when decoding under every method.
#pragma once

#include "core/types.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Widechar {

// The values of Opt::Wide_Encoding_Method.
inline constexpr uint8_t Method_Hex_ESC = 1;    // ESC and four hexadecimal digits
inline constexpr uint8_t Method_Upper_Half = 2; // two bytes, the first of 128 or more
inline constexpr uint8_t Method_Shift_JIS = 3;
inline constexpr uint8_t Method_EUC = 4;
inline constexpr uint8_t Method_UTF_8 = 5;
inline constexpr uint8_t Method_Brackets = 6; // ["hhhh"]

// The longest sequence of one character (the brackets form with 8 digits).
inline constexpr int32_t Max_Sequence_Length = 12;

// Bytes taken by sequences beyond their first byte, summed by the reading
// and stepping operations; the token scanner resets it at each line end.
inline constinit int32_t Extra_Byte_Count = 0;

// True when the character at P of the text starts an encoded sequence under
// the current method. The source form relies on the end mark of a loaded
// text to stop the look-ahead.
bool Starts_Wide_Char(std::string_view S, int32_t P);
bool Starts_Wide_Char(Types::Source_Buffer_Ptr S, Types::Source_Ptr P);

// Decodes the sequence at S[P]: with the brackets method when it begins
// with an opening bracket, else with the current method. On success P is
// just past the sequence and Err is False. On a malformed sequence C is 0,
// Err is True and P is left on the last byte read.
void Read_Wide_Char(Types::Source_Buffer_Ptr S, Types::Source_Ptr& P, Types::Char_Code& C,
                    bool& Err);

// True when the current method can encode C.
bool Is_Representable(Types::Char_Code C);

// Appends the encoding of C under the current method at S[P + 1] ... and
// leaves P on the last byte written; S must have room for
// Max_Sequence_Length more bytes. A code the method cannot represent is an
// internal error of the caller.
void Write_Wide_Char(Types::Char_Code C, char* S, int32_t& P);
// The same, appending to a string.
void Write_Wide_Char(Types::Char_Code C, std::string& S);

// Steps P over one sequence of S (an index into S) under the current
// method; the brackets form is recognised only when it is the method. A
// malformed sequence ends the step just past the last byte examined.
void Pass_Wide_Char_In_Text(std::string_view S, int32_t& P);

// The same on a loaded source text.
void Pass_Wide_Char(Types::Source_Buffer_Ptr S, Types::Source_Ptr& P);

// Conversions between the JIS X 0208 code of a character (row byte, cell
// byte) and its Shift-JIS and EUC byte pairs.
uint32_t Shift_JIS_To_JIS(uint8_t First, uint8_t Second);
void JIS_To_Shift_JIS(uint32_t Code, uint8_t& First, uint8_t& Second);
uint32_t EUC_To_JIS(uint8_t First, uint8_t Second);
void JIS_To_EUC(uint32_t Code, uint8_t& First, uint8_t& Second);

} // namespace Widechar

// The string table: values of string literals and other texts as sequences
// of 32-bit character codes, each named by a String_Id. One string is built
// at a time, at the end of the table: open it, append codes, close it.
#pragma once

#include "core/namet.h"
#include "core/types.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Stringt {

using Types::Char_Code;
using Types::Int;
using Types::Name_Id;
using Types::No_String;
using Types::String_Id;

// A string's codes are String_Chars (Start .. Start + Length - 1).
struct String_Entry {
  Int Start;
  Int Length;
};

// The empty string made by Reset_String_Table.
extern String_Id Null_String_Id;

// Start-up: makes a fresh table holding the empty string.
void Initialize();

// Building.
void Open_String();
void Open_Copy_Of_String(String_Id Id);
void Add_Char_Code(Char_Code Code);
void Add_Character(char C);
void Add_Text(std::string_view Text);
void Add_String(String_Id Id);
void Add_Integer_Image(int32_t Value);
void Drop_Last_Char();
String_Id Close_String();

// Reading.
Int String_Length(String_Id Id);
Char_Code Get_Char_Code(String_Id Id, Int Index); // Index from 1
bool Strings_Equal(String_Id L, String_Id R);
void Add_To_Text_Buffer(Namet::Text_Buffer& Buf, String_Id Id);
void Copy_To_Shared_Name_Buffer(String_Id Id);
std::string String_Image(String_Id Id);
Name_Id String_To_Name(String_Id Id);
String_Id String_From_Text_Buffer(const Namet::Text_Buffer& Buf);
// The current storage of the tables, valid until they next grow.
const String_Entry* Strings_Table_Base();
const Char_Code* String_Chars_Base();

// Table state.
void Reset_String_Table();
void Freeze_String_Table();
void Unlock_String_Table();
void Remember_Table_Ends();
void Forget_Since_Remembered();

// Output.
void Write_Char_Code(Char_Code Code);
void Print_String_Entry(String_Id Id);

} // namespace Stringt

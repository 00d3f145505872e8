// The one text writer of the shared units and most tool messages: a line
// buffer written a whole line at a time to the current file descriptor, or
// handed to an installed hook.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Output {

inline constexpr int Buffer_Max = 32767; // a line holds at most Buffer_Max - 1 characters

using Output_Proc = void (*)(std::string_view Line);

void Initialize();

// Destination.
void Select_Standard_Output();
void Select_Standard_Error();
void Select_Output_Descriptor(int Descriptor);
void Push_Descriptor();
void Pop_Descriptor();
void Set_Output_Hook(Output_Proc Hook);
void Clear_Output_Hook();

// Writing.
void Write_Character(char C);
void Write_Text(std::string_view S);
void Write_Blanks(int N);
void Write_Integer(int32_t Value);
void Write_Integer_64(int64_t Value);
void End_Line();
void End_Line_Keep_Blanks();
void Write_Text_Line(std::string_view S);

// Debugging writers, each ending the line.
void Debug_Write_Text_Line(std::string_view S);
void Debug_Write_Integer_Line(int64_t Value);
void Debug_Write_Quoted_Char_Line(char C);
void Debug_Write_Text_And_Char(std::string_view S, char C);
void Debug_Write_Two_Texts(std::string_view S1, std::string_view S2);
void Debug_Write_Text_And_Integer(std::string_view S, int64_t Value);
void Debug_Write_Boolean_Line(bool B);
void Debug_Write_Text_And_Boolean(std::string_view S, bool B);

// Line state.
int Current_Column();
char Last_Buffered_Character();
void Drop_Last_Character();
void Drop_Last_Character_If(char C);
void Indent_More();
void Indent_Less();

struct Saved_Buffer_State {
  char Buffer[Buffer_Max];
  int Next_Column;
  int Indentation;
};
Saved_Buffer_State Save_Buffer_State();
void Restore_Buffer_State(const Saved_Buffer_State& State);

void Flush_Buffer();

// Writes all of Data to Descriptor, retrying interrupted and short writes.
// False only for a real write error (no space, quota, I/O error ...).
bool Write_All(int Descriptor, const char* Data, size_t Length);

} // namespace Output

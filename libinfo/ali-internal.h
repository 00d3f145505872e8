// What the parts of the library information unit share among themselves: the
// reader's working state with its reading operations, and the hooks between
// the tables and the invocation records.
#pragma once

#include "libinfo/ali.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace ALI {

// The longest name the name table can hold; a longer name in a file makes
// the file malformed.
inline constexpr int32_t Max_Name_Length = 32767;

// Invocation tables and the signature lookup (ali-invocation.cc).
void Initialize_Invocation_Tables();
void Reset_Invocation_Tables();

// The version-reference set (ali.cc).
void Add_Version_Reference(std::string_view Text);

// A heap copy of Text with a NUL after it, freed with delete[].
char* Owned_Copy(std::string_view Text);

// The number by which a file's record refers to its version text Text, at
// most Max_Version_Length characters; texts read again and again are kept
// once.
int32_t Keep_Version_Text(std::string_view Text);

// Writes the format report of a malformed library information text whose
// reading stopped at Cursor on line Line_Number, on standard error.
void Write_Format_Report(Name_Id File, std::string_view Text, int32_t Cursor, int32_t Line_Number);

// The reading state of one call of Scan_ALI and its operations. Text ends
// with the end mark, and the cursor never passes it.
class Scanner {
public:
  Scanner(Name_Id File, std::string_view Text, bool Return_None_On_Error,
          std::string_view Ignore_Keys, bool Tolerate_Errors, bool Scanned_Directly);

  // Reads the whole text; raises Bad_ALI_Format for a malformed one.
  Library_Info_Index Scan();

  int32_t Cursor() const { return P; }
  int32_t Line_Number() const { return Line; }

private:
  // Character level.
  char Peek() const { return T[P]; }
  char Peek_At(int32_t I) const { return T[I]; }
  static bool Is_Blank(char C) { return C == ' ' || C == '\t'; }
  // Blanks and control characters end fields.
  static bool Is_Blank_Or_Control(char C) { return static_cast<unsigned char>(C) <= ' '; }
  static bool Is_Digit(char C) { return C >= '0' && C <= '9'; }
  bool At_End_Of_Text() const { return P >= Last; }
  void Advance() {
    if (P < Last) {
      ++P;
    }
  }

  // Read for every character of a file: defined here, so that each part of
  // the reader can inline them.
  bool At_Line_End() const {
    const char C = Peek();
    return C == '\n' || C == '\r' || C == Types::EOF_Char;
  }
  char Next_Char() { return P >= Last ? Types::EOF_Char : T[P++]; }
  // Next_Char within the line: at a line end, the line end is returned and
  // the cursor stays on it.
  char Next_In_Line() { return At_Line_End() ? Peek() : T[P++]; }
  void Skip_Blanks() {
    while (Is_Blank(Peek())) {
      ++P;
    }
  }
  void Expect_Char(char C);
  void Expect_Field_End();
  int32_t Read_Natural();
  Name_Id Read_Name(bool Ignore_Special, bool May_Be_Quoted);
  Name_Id Read_File_Name(bool May_Be_Quoted);
  void End_Line();
  void Skip_Whole_Line();
  void Skip_Unknown_Lines();
  void Read_Next_Line();
  // Moves to the next line with key C when the current one lacks it (with
  // tolerated errors), or reports the missing line.
  void Find_Required_Line(char C);
  // Ends the reading with a format error at the cursor.
  [[noreturn]] void Report_Bad_Format();
  // The rest of the line from the cursor up to the next blank or control
  // character, the cursor moved past it.
  std::string_view Read_Word();
  bool Ignored(char Key) const;
  bool Is_Known_Key(char Key) const;
  // Whether the text just read by Read_Name is the word "none".
  static bool Last_Name_Is_None();

  // Lines before the units.
  void Scan_Version_Line();
  void Scan_Main_Line();
  void Scan_Arg_Line();
  void Scan_Policy_Line();
  void Scan_Restrictions();
  void Scan_First_Form_Restrictions();
  void Scan_Second_Form_Restrictions();
  void Scan_No_Dep_Line();
  void Scan_Interrupt_State_Line();
  void Scan_Dispatching_Line();

  // Unit lines.
  void Scan_Units();
  void Scan_Unit_Line();
  void Scan_Unit_Codes(Unit_Record& U);
  void Check_Duplicate_Unit(Unit_Entry_Index New_Unit);
  void Scan_With_Line();
  void Scan_T_Line();
  void Scan_Linker_Option_Line();
  void Scan_Note_Line();
  void Set_Unit_Roles();

  // Closing lines.
  void Scan_Version_Reference_Line();
  void Scan_Dependency_Line();
  void Scan_Graph_Line();
  Signature_Index Read_Signature();
  // A one-letter field of a graph line: a blank, optional blanks and the
  // letter, which must pass Valid.
  char Read_Graph_Letter(bool (*Valid)(char));

  const Name_Id File;
  const char* const T;
  const int32_t Last; // index of the end mark
  const bool Return_None_On_Error;
  const bool Tolerate_Errors;
  const bool Scanned_Directly;
  std::array<bool, 26> Ignore{};

  int32_t P = 0;    // the cursor
  int32_t Line = 1; // the current line number
  char Key = 0;     // the key of the current line
  Library_Info_Index Id = No_Library_Info;
  Arg_Index First_Arg = 0; // the first argument of the file
};

} // namespace ALI

// The unit lines of library information files: each U line with the W, Y
// and Z lines of its withs, its T line, its linker options (L lines) and its
// notes (N lines); the duplicate-unit check and the roles of the units.
#include "core/debug.h"
#include "core/fname.h"
#include "core/namet.h"
#include "core/osint.h"
#include "core/output.h"
#include "libinfo/ali-internal.h"
#include "libinfo/ali.h"
#include "libinfo/butil.h"

namespace ALI {

namespace {

// A name that a tolerated format error left missing has no entry and is
// written as nothing; a name too short to carry the suffix of a kind is
// written as it stands.
void Print_Unit_Name(Name_Id Name) {
  if (!Namet::Name_Id_In_Range(Name)) {
    return;
  }
  if (Namet::Name_Text(Name).size() < 2) {
    Namet::Print_Name(Name);
  } else {
    Butil::Print_Unit_Name_With_Kind(Name);
  }
}

void Print_File_Name(Name_Id Name, bool Decoded) {
  if (!Namet::Name_Id_In_Range(Name)) {
    return;
  }
  if (Decoded) {
    Namet::Print_Decoded_Name(Name);
  } else {
    Namet::Print_Name(Name);
  }
}

// Names the new unit and then the earlier one, each with its source file, on standard error, then
// stops the program; it never returns.
[[noreturn]] void Report_Duplicate_Unit(Unit_Entry_Index New_Unit, Unit_Entry_Index Old_Unit) {
  Output::Select_Standard_Error();
  Output::Write_Text("error: duplicate unit name: ");
  Output::End_Line();
  for (Unit_Entry_Index U : {New_Unit, Old_Unit}) {
    Output::Write_Text("error: unit \"");
    Print_Unit_Name(Unit[U].Unit_Name);
    Output::Write_Text("\" found in file \"");
    Print_File_Name(Unit[U].Source_File, true);
    Output::Write_Character('"');
    Output::End_Line();
  }
  Osint::Stop_Program(Osint::E_FATAL);
}

// Applies the U-line code First, Second; false when they form no code.
bool Apply_Unit_Code(Unit_Record& U, char First, char Second) {
  using Casing::Casing_Kind;
  switch (First) {
  case 'B':
    if (Second == 'D') {
      U.Elaborate_Body_Desirable = true;
    } else if (Second == 'N') {
      U.Body_Needed_For_SAL = true;
    } else {
      return false;
    }
    return true;
  case 'D':
    if (Second != 'E') {
      return false;
    }
    U.Dynamic_Elab = true;
    Any_Dynamic_Elab = true;
    return true;
  case 'E':
    if (Second == 'B') {
      U.Elaborate_Body = true;
    } else if (Second == 'E') {
      U.Elab_Counter = true;
    } else {
      return false;
    }
    return true;
  case 'G':
    if (Second != 'E') {
      return false;
    }
    U.Is_Generic = true;
    return true;
  case 'I':
    if (Second == 'L') {
      U.Identifier_Casing = Casing_Kind::ALL_LOWER_CASE;
    } else if (Second == 'S') {
      U.Init_Scalars = true;
      Any_Init_Scalars = true;
    } else if (Second == 'U') {
      U.Identifier_Casing = Casing_Kind::ALL_UPPER_CASE;
    } else {
      return false;
    }
    return true;
  case 'K':
    if (Second == 'M') {
      U.Keyword_Casing = Casing_Kind::MIXED_CASE;
    } else if (Second == 'U') {
      U.Keyword_Casing = Casing_Kind::ALL_UPPER_CASE;
    } else {
      return false;
    }
    return true;
  case 'N':
    if (Second != 'E') {
      return false;
    }
    U.No_Elab_Code = true;
    return true;
  case 'O':
    // O takes four second letters and keeps the letter itself; Scan_Unit_Line starts each unit
    // with 'O'.
    if (Second != 'L' && Second != 'O' && Second != 'S' && Second != 'T') {
      return false;
    }
    U.Optimize_Alignment = Second;
    return true;
  case 'P':
    if (Second == 'F') {
      U.PF_Flag = true;
    } else if (Second == 'K') {
      // PK and SU set the unit kind to 'p' and 's'; a unit with neither keeps the blank it was
      // created with.
      U.Unit_Kind = 'p';
    } else if (Second == 'R') {
      U.Preelaborable = true;
    } else if (Second == 'U') {
      U.Pure = true;
    } else {
      return false;
    }
    return true;
  case 'R':
    if (Second == 'A') {
      U.Has_RACW = true;
    } else if (Second == 'C') {
      U.RCI = true;
    } else if (Second == 'T') {
      U.Remote_Types = true;
    } else {
      return false;
    }
    return true;
  case 'S':
    if (Second == 'E') {
      U.SE_Flag = true;
    } else if (Second == 'P') {
      U.Shared_Passive = true;
    } else if (Second == 'U') {
      U.Unit_Kind = 's';
    } else {
      return false;
    }
    return true;
  default:
    return false;
  }
}

// First letters of codes after which a bad second letter makes the rest of
// the field skipped rather than just the two characters.
bool Skips_Rest_Of_Field(char First) {
  return std::string_view("EIKOPRS").find(First) != std::string_view::npos;
}

// Only capital hex letters count, so {1F} gives 1 * 16 + 15 = 31, while a lowercase letter gives
// -1.
int Upper_Hex_Digit(char C) {
  if (C >= '0' && C <= '9') {
    return C - '0';
  }
  if (C >= 'A' && C <= 'F') {
    return C - 'A' + 10;
  }
  return -1;
}

} // namespace

// Each U line is followed by its W, Y and Z lines, an optional T line, its L lines and its N
// lines. All three with keys are skipped together when W is ignored. Roles are set only once the
// last unit has been read.
void Scanner::Scan_Units() {
  // A file always describes at least one unit.
  if (Key != 'U') {
    Report_Bad_Format();
  }
  while (Key == 'U') {
    Scan_Unit_Line();
    Read_Next_Line();

    while (Key == 'W' || Key == 'Y' || Key == 'Z') {
      if (Ignored('W')) {
        Skip_Whole_Line();
      } else {
        Scan_With_Line();
      }
      Read_Next_Line();
    }
    // The with range can be closed only here, after the with lines have been added; the argument
    // range ends at the file's last A line.
    Unit[Unit.Last()].Last_With = Withs.Last();
    Unit[Unit.Last()].Last_Arg = Args.Last();

    if (Key == 'T') {
      if (Ignored('T')) {
        Skip_Whole_Line();
      } else {
        Scan_T_Line();
      }
      Read_Next_Line();
    }

    // The options of all L lines of the unit gather in the shared buffer.
    Namet::Shared_Name_Buffer.Length = 0;
    // Each option ends with a NUL, so all the options of the unit become one name. It is recorded
    // only when some option was read, together with the result of Fname::Is_Internal_File for the
    // library file.
    while (Key == 'L') {
      if (Ignored('L')) {
        Skip_Whole_Line();
      } else {
        Scan_Linker_Option_Line();
      }
      Read_Next_Line();
    }
    if (Namet::Shared_Name_Buffer.Length > 0) {
      const Name_Id Text = Namet::Add_Unhashed_Name(Namet::Shared_Name_Buffer);
      Linker_Options.Add_Item(
          Linker_Option_Record{Text, Unit.Last(), Fname::Is_Internal_File(File)});
    }

    while (Key == 'N') {
      if (Ignored('N')) {
        Skip_Whole_Line();
      } else {
        Scan_Note_Line();
      }
      Read_Next_Line();
    }
  }
  Set_Unit_Roles();
}

// The record is added with its defaults before the name is read, so the duplicate check and the
// later lines of the unit can reach it as Unit.Last(). The version starts as all '0' characters
// and the with range starts empty. Only the first U line of a file sets First_Unit.
void Scanner::Scan_Unit_Line() {
  Expect_Char(' ');
  Skip_Blanks();

  Unit_Record U{};
  U.Library_Info = Id;
  U.Unit_Name = Types::No_Name;
  U.Source_File = Types::No_Name;
  U.First_With = Withs.Last() + 1;
  U.Last_With = Withs.Last();
  U.First_Arg = First_Arg;
  U.Last_Arg = Args.Last();
  U.First_Construct = Invocation_Constructs.Last() + 1;
  U.First_Relation = Invocation_Relation.Last() + 1;
  U.Role = Unit_Role::IS_SPEC;
  U.Unit_Kind = ' ';
  for (char& C : U.Version) {
    C = '0';
  }
  U.Identifier_Casing = Casing::Casing_Kind::MIXED_CASE;
  U.Keyword_Casing = Casing::Casing_Kind::ALL_LOWER_CASE;
  U.SAL_Interface = ALIs[Id].SAL_Interface;
  U.Scanned_Directly = Scanned_Directly;
  U.Optimize_Alignment = 'O';
  Unit.Add_Item(U);
  const Unit_Entry_Index New_Unit = Unit.Last();
  if (ALIs[Id].First_Unit == No_Unit_Entry) {
    ALIs[Id].First_Unit = New_Unit;
  }

  const Name_Id Name = Read_Name(false, false);
  Unit[New_Unit].Unit_Name = Name;
  Unit[New_Unit].Predefined = Butil::Is_Language_Unit_Name();
  Unit[New_Unit].Internal = Butil::Is_Runtime_Unit_Name();
  Unit[New_Unit].Source_File = Read_File_Name(false);

  if (Debug::Debug_Flag_u) {
    Output::Write_Text(" ----> reading unit ");
    Output::Write_Integer(New_Unit);
    Output::Write_Text("  ");
    Print_Unit_Name(Name);
    Output::Write_Text(" from file ");
    Print_File_Name(Unit[New_Unit].Source_File, false);
    Output::End_Line();
  }

  // The duplicate check runs before the codes are read, so a clash stops the program before the
  // rest of the line is looked at.
  Check_Duplicate_Unit(New_Unit);
  Scan_Unit_Codes(Unit[New_Unit]);
}

// A name's int info holds the latest unit of that name. An earlier unit whose index lies in the
// table and before the new one, and whose source file differs, is fatal unless the scan returns
// none on error; the same name from the same source is accepted. The entry then points at the new
// unit.
void Scanner::Check_Duplicate_Unit(Unit_Entry_Index New_Unit) {
  const Name_Id Name = Unit[New_Unit].Unit_Name;
  if (!Namet::Name_Id_In_Range(Name)) {
    return;
  }
  const int32_t Old_Unit = Namet::Name_Int_Info(Name);
  if (Old_Unit >= Unit.First && Old_Unit < New_Unit && !Return_None_On_Error &&
      Unit[Old_Unit].Source_File != Unit[New_Unit].Source_File) {
    Report_Duplicate_Unit(New_Unit, Old_Unit);
  }
  Namet::Set_Name_Int_Info(Name, New_Unit);
}

// Reads blank-separated fields up to the line end. A field that starts with a digit or a lowercase
// a to f is the version: that character and the ones after it, up to the size of Version, are
// copied as they stand. Any other field is a two-letter code.
void Scanner::Scan_Unit_Codes(Unit_Record& U) {
  for (;;) {
    Skip_Blanks();
    if (At_Line_End()) {
      End_Line();
      return;
    }
    const char First = Next_Char();
    if (Is_Digit(First) || (First >= 'a' && First <= 'f')) {
      U.Version[0] = First;
      for (size_t I = 1; I < sizeof U.Version; ++I) {
        if (At_Line_End()) {
          // A version cut short by the end of the line.
          if (!Tolerate_Errors) {
            Report_Bad_Format();
          }
          break;
        }
        U.Version[I] = Next_Char();
      }
      continue;
    }
    const char Second = Next_In_Line();
    if (Apply_Unit_Code(U, First, Second)) {
      Expect_Field_End();
      continue;
    }
    // An unknown code is fatal unless tolerated. When tolerated, after the letters EIKOPRS the
    // rest of the field is skipped; after any other letter only the two letters are consumed, and
    // what remains is read as a new field.
    if (!Tolerate_Errors) {
      Report_Bad_Format();
    }
    if (Skips_Rest_Of_Field(First)) {
      Expect_Field_End();
    }
  }
}

// Key still holds the line's letter, so Y marks a limited with and Z an implicit one. A line with
// only the unit name leaves both file names as No_Name; otherwise both files follow, then any AD,
// E, EA or ED fields.
void Scanner::Scan_With_Line() {
  Expect_Char(' ');
  Skip_Blanks();

  With_Record W{};
  W.Unit_Name = Types::No_Name;
  W.Source_File = Types::No_Name;
  W.Library_File = Types::No_Name;
  W.Limited_With = Key == 'Y';
  W.Implicit_With = Key == 'Z';
  Withs.Add_Item(W);
  With_Record& New_With = Withs[Withs.Last()];

  New_With.Unit_Name = Read_Name(false, false);
  if (!At_Line_End()) {
    New_With.Source_File = Read_File_Name(false);
    New_With.Library_File = Read_File_Name(false);
    while (!At_Line_End()) {
      Skip_Blanks();
      const char C = Next_In_Line();
      if (C == 'A') {
        Expect_Char('D');
        Expect_Field_End();
        New_With.Elab_All_Desirable = true;
      } else if (C == 'E') {
        // A lone E is a plain Elaborate; EA and ED need the field to end after their second
        // letter.
        if (Is_Blank_Or_Control(Peek())) {
          New_With.Elaborate = true;
        } else if (Peek() == 'A') {
          ++P;
          Expect_Field_End();
          New_With.Elaborate_All = true;
        } else {
          Expect_Char('D');
          Expect_Field_End();
          New_With.Elab_Desirable = true;
        }
      } else {
        // Any other letter is fatal whether or not errors are tolerated.
        Report_Bad_Format();
      }
    }
  }
  End_Line();
}

// Stores the two numbers on the unit read last.
void Scanner::Scan_T_Line() {
  Expect_Char(' ');
  Skip_Blanks();
  const int32_t Count_1 = Read_Natural();
  Skip_Blanks();
  const int32_t Count_2 = Read_Natural();
  End_Line();
  Unit[Unit.Last()].T_Count_1 = Count_1;
  Unit[Unit.Last()].T_Count_2 = Count_2;
}

// The option is written between quotation marks: printable characters other than '{' and '"' are
// copied, a doubled quotation mark gives one, and {HH} gives the character with that value in two
// capital hex digits. A NUL is appended after the option. Overflowing the buffer is fatal even
// when errors are tolerated.
void Scanner::Scan_Linker_Option_Line() {
  const auto Add = [this](char C) {
    if (Namet::Shared_Name_Buffer.Length >= Max_Name_Length) {
      Report_Bad_Format();
    }
    Namet::Shared_Buffer_Add_Char(C);
  };
  const auto Bad_Character = [this] {
    if (!Tolerate_Errors) {
      Report_Bad_Format();
    }
  };

  Expect_Char(' ');
  Skip_Blanks();
  Expect_Char('"');
  for (;;) {
    if (At_Line_End()) {
      // The line ended before the closing quotation mark.
      Bad_Character();
      break;
    }
    const char C = Next_Char();
    const auto Code = static_cast<unsigned char>(C);
    if (Code >= 32 && Code <= 126 && C != '{' && C != '"') {
      Add(C);
    } else if (C == '{') {
      int Value = 0;
      for (int I = 0; I < 2; ++I) {
        int Digit = Upper_Hex_Digit(Next_In_Line());
        if (Digit < 0) {
          // A bad digit, when tolerated, counts as 0, so {G1} gives 1.
          Bad_Character();
          Digit = 0;
        }
        Value = Value * 16 + Digit;
      }
      Expect_Char('}');
      // A NUL character would split the option, since NUL ends each one.
      if (Value == 0) {
        Bad_Character();
      } else {
        Add(static_cast<char>(Value));
      }
    } else if (C == '"') {
      if (Peek() != '"') {
        break;
      }
      ++P;
      Add('"');
    } else {
      Bad_Character();
    }
  }
  Add('\0');
  End_Line();
}

// The N line holds a kind letter right after the blank, then line:column, an optional :file that
// replaces the unit's source file, and optionally a blank and the rest of the line as text. The
// record is added first with those defaults.
void Scanner::Scan_Note_Line() {
  Expect_Char(' ');
  Notes_Record N{};
  N.Note_Kind = ' ';
  N.Source_File = Unit[Unit.Last()].Source_File;
  N.Remainder = Types::No_Name;
  Notes.Add_Item(N);
  const Note_Index New_Note = Notes.Last();

  Notes[New_Note].Note_Kind = Next_In_Line();
  Notes[New_Note].Line = Read_Natural();
  Expect_Char(':');
  Notes[New_Note].Column = Read_Natural();
  if (Peek() == ':') {
    Expect_Char(':');
    Notes[New_Note].Source_File = Read_File_Name(false);
  }
  if (!At_Line_End()) {
    Expect_Char(' ');
    const int32_t Start = P;
    while (!At_Line_End()) {
      ++P;
    }
    // The remaining text may be at most Max_Name_Length characters, whether or not errors are
    // tolerated.
    if (P - Start > Max_Name_Length) {
      Report_Bad_Format();
    }
    Notes[New_Note].Remainder = Namet::Find_Or_Add_Name_Of_Text(
        std::string_view(T + Start, static_cast<size_t>(P - Start)));
  }
  End_Line();
}

// With two or more units, the first becomes the body and the last the spec; any units between keep
// the IS_SPEC given at creation. A single unit is a body only when its name's last character is
// 'b', and a spec only otherwise; a missing name counts as a spec. The file's source is the first
// unit's.
void Scanner::Set_Unit_Roles() {
  ALIs_Record& A = ALIs[Id];
  A.Last_Unit = Unit.Last();
  A.Source_File = Unit[A.First_Unit].Source_File;
  if (A.First_Unit != A.Last_Unit) {
    Unit[A.First_Unit].Role = Unit_Role::IS_BODY;
    Unit[A.Last_Unit].Role = Unit_Role::IS_SPEC;
    return;
  }
  const Name_Id Name = Unit[A.First_Unit].Unit_Name;
  bool Is_Body = false;
  if (Namet::Name_Id_In_Range(Name)) {
    Namet::Load_Name(Name);
    const std::string_view Text = Namet::Shared_Name_Buffer.Text();
    Is_Body = !Text.empty() && Text.back() == 'b';
  }
  Unit[A.First_Unit].Role = Is_Body ? Unit_Role::IS_BODY_ONLY : Unit_Role::IS_SPEC_ONLY;
}

} // namespace ALI

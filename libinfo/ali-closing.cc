// The closing lines of library information files: version references (E),
// source dependencies (D) and invocation-graph lines (G).
#include "core/namet.h"
#include "libinfo/ali-internal.h"
#include "libinfo/ali.h"

namespace ALI {

namespace {

// Only lowercase letters count as hex digits; anything else gives -1, which the checksum loop
// reports as a malformed field.
int Lower_Hex_Digit(char C) {
  if (C >= '0' && C <= '9') {
    return C - '0';
  }
  if (C >= 'a' && C <= 'f') {
    return C - 'a' + 10;
  }
  return -1;
}

// Relation lines accept every category letter except 'Z'.
bool Is_Relation_Kind_Code(char C) {
  return C != 'Z' && Is_Invocation_Category_Code(C);
}

} // namespace

// An E line: one blank, optional blanks, then a word kept in the version-reference set; a control
// character where the word should start makes the line malformed.
void Scanner::Scan_Version_Reference_Line() {
  Expect_Char(' ');
  Skip_Blanks();
  if (static_cast<unsigned char>(Peek()) < ' ') {
    Report_Bad_Format();
  }
  Add_Version_Reference(Read_Word());
  End_Line();
}

void Scanner::Scan_Dependency_Line() {
  Expect_Char(' ');
  Skip_Blanks();

  // The record enters the table with defaults first; New_Dep is a reference into the table that
  // the later steps fill in place.
  Sdep_Record D{};
  D.Source_File = Types::No_Name;
  D.Stamp = Types::Empty_Time_Stamp;
  D.Subunit_Name = Types::No_Name;
  D.Unit_Name = Types::No_Name;
  D.Reference_File = Types::No_Name;
  D.Start_Line = 1;
  Sdep.Add_Item(D);
  Sdep_Record& New_Dep = Sdep[Sdep.Last()];

  New_Dep.Source_File = Read_File_Name(true);
  // Stays the source file unless a line:file part follows.
  New_Dep.Reference_File = New_Dep.Source_File;
  Skip_Blanks();
  if (At_Line_End()) {
    Report_Bad_Format();
  }

  // A stamp written with a two-digit year belongs to the 1900s.
  Types::Time_Stamp Stamp;
  int First = 0;
  if (Peek() == '7' || Peek() == '8' || Peek() == '9') {
    Stamp.Chars[0] = '1';
    Stamp.Chars[1] = '9';
    First = 2;
  }
  // After the century prefix only Time_Stamp_Length - 2 characters come from the line; a line that
  // ends early is malformed.
  for (int I = First; I < Types::Time_Stamp_Length; ++I) {
    if (At_Line_End()) {
      Report_Bad_Format();
    }
    Stamp.Chars[I] = Next_Char();
  }
  New_Dep.Stamp = Stamp;
  New_Dep.Dummy_Stamp = Types::Stamps_Equal(Stamp, Types::Dummy_Time_Stamp);

  Skip_Blanks();
  uint32_t Checksum = 0;
  // Exactly eight digits, most significant first: "0000001f" gives 31; the character after them
  // must be a blank or control character.
  for (int I = 0; I < 8; ++I) {
    const int Digit = Lower_Hex_Digit(Peek());
    if (Digit < 0) {
      Report_Bad_Format();
    }
    Checksum = Checksum * 16 + static_cast<uint32_t>(Digit);
    ++P;
  }
  if (!Is_Blank_Or_Control(Peek())) {
    Report_Bad_Format();
  }
  New_Dep.Checksum = Checksum;

  // Optionally the unit or subunit, then the line and file that the source
  // text comes from.
  Skip_Blanks();
  if (!At_Line_End() && !Is_Digit(Peek())) {
    const std::string_view Word = Read_Word();
    if (Word.size() > static_cast<size_t>(Max_Name_Length)) {
      Report_Bad_Format();
    }
    // "pkg%b" gives the unit pkg; any other nonempty word, including one of two characters or
    // fewer, is a subunit name.
    if (Word.size() > 2 && Word[Word.size() - 2] == '%') {
      New_Dep.Unit_Name = Namet::Find_Or_Add_Name_Of_Text(Word.substr(0, Word.size() - 2));
    } else if (!Word.empty()) {
      New_Dep.Subunit_Name = Namet::Find_Or_Add_Name_Of_Text(Word);
    }
    Skip_Blanks();
  }
  // "12:foo.adb" sets Start_Line to 12 and the reference file to foo.adb, entered without hashing.
  if (Is_Digit(Peek())) {
    New_Dep.Start_Line = Read_Natural();
    Expect_Char(':');
    const std::string_view Word = Read_Word();
    if (Word.size() > static_cast<size_t>(Max_Name_Length)) {
      Report_Bad_Format();
    }
    New_Dep.Reference_File = Namet::Add_Unhashed_Name_Of_Text(Word);
  }
  End_Line();
}

// The cursor passes the letter only once Valid accepts it.
char Scanner::Read_Graph_Letter(bool (*Valid)(char)) {
  Expect_Char(' ');
  Skip_Blanks();
  const char C = Peek();
  if (!Valid(C)) {
    Report_Bad_Format();
  }
  ++P;
  return C;
}

void Scanner::Scan_Graph_Line() {
  // The letter after the key selects the line form by its position in the line-kind codes.
  const char Kind = Read_Graph_Letter(Is_Line_Kind_Code);
  switch (Line_Kind_Of_Code(Kind)) {
  case Graph_Line_Kind::INVOCATION_GRAPH_ATTRIBUTES_LINE: {
    const char Encoding = Read_Graph_Letter(Is_Encoding_Code);
    End_Line();
    Set_Graph_Encoding(Encoding_Of_Code(Encoding), true);
    break;
  }
  case Graph_Line_Kind::INVOCATION_CONSTRUCT_LINE: {
    // The letters come as construct kind, spec placement, body placement, while Add_Construct
    // takes the body placement first.
    const char Construct = Read_Graph_Letter(Is_Construct_Kind_Code);
    const char Spec = Read_Graph_Letter(Is_Placement_Code);
    const char Body = Read_Graph_Letter(Is_Placement_Code);
    Expect_Char(' ');
    Skip_Blanks();
    const Signature_Index Signature = Read_Signature();
    End_Line();
    Add_Construct(Placement_Of_Code(Body), Construct_Kind_Of_Code(Construct), Signature,
                  Placement_Of_Code(Spec), true);
    break;
  }
  case Graph_Line_Kind::INVOCATION_RELATION_LINE: {
    const char Category = Read_Graph_Letter(Is_Relation_Kind_Code);
    Expect_Char(' ');
    Skip_Blanks();
    // The word none stands for No_Name.
    Name_Id Extra = Read_Name(false, false);
    if (Last_Name_Is_None()) {
      Extra = Types::No_Name;
    }
    Expect_Char(' ');
    Skip_Blanks();
    const Signature_Index Invoker = Read_Signature();
    Expect_Char(' ');
    Skip_Blanks();
    const Signature_Index Target = Read_Signature();
    End_Line();
    Add_Relation(Extra, Invoker, Invocation_Category_Of_Code(Category), Target, true);
    break;
  }
  }
}

// Reads [name scope line column locations], for example "[p q 3 7 none]", with none for the
// locations meaning No_Name; an identical signature already stored yields its existing index.
Signature_Index Scanner::Read_Signature() {
  Expect_Char('[');
  const Name_Id Name = Read_Name(false, false);
  Expect_Char(' ');
  Skip_Blanks();
  const Name_Id Scope = Read_Name(false, false);
  Expect_Char(' ');
  Skip_Blanks();
  const int32_t Line_Of = Read_Natural();
  Expect_Char(' ');
  Skip_Blanks();
  const int32_t Column = Read_Natural();
  Expect_Char(' ');
  Skip_Blanks();
  Name_Id Locations = Read_Name(false, false);
  if (Last_Name_Is_None()) {
    Locations = Types::No_Name;
  }
  Expect_Char(']');
  return Find_Or_Add_Signature(Column, Line_Of, Locations, Name, Scope);
}

} // namespace ALI

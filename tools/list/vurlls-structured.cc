// vurlls: the label/value listing of "-V", one "label => value" line per
// item, indented by nesting depth, for programs that read it.
#include "core/namet.h"
#include "core/osint.h"
#include "core/output.h"
#include "libinfo/ali.h"
#include "tools/list/vurlls-internal.h"
#include "tools/list/vurlls.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace Vurlls {

namespace {

using ALI::ALIs;
using ALI::Unit;
using ALI::Withs;
using Types::Name_Id;
using Types::No_Name;

constexpr std::array<std::string_view, 27> Label_Texts = {
    "No_ALI",        "ALI",      "Unit",       "With",         "Source",         "Afile",
    "Ofile",         "Sfile",    "Name",       "Main",         "Kind",           "Flags",
    "Preelaborated", "Pure",     "Has_RACW",   "Remote_Types", "Shared_Passive", "RCI",
    "Predefined",    "Internal", "Is_Generic", "procedure",    "function",       "package",
    "subprogram",    "spec",     "body",
};

// Labels are padded to this width before their "=>".
constexpr int Label_Width = 13;

// Depth is the nesting level of the record being written; each level puts three blanks before a
// label. Every function that raises it lowers it again before returning.
int Depth = 0;
// Flag_Count is the number of flag words already on the current unit's "Flags" line.
// Write_Unit_Record resets it, so the first set flag of each unit writes the "Flags" label first.
int Flag_Count = 0;

// These predicates rely on the enum order. Record labels (No_ALI to With) end their line after
// "=>". Value labels (Source to Name) are followed by a blank and a value. Main, Kind and Flags
// take words on the same line.
bool Is_Record_Label(Field_Label L) {
  return L <= Field_Label::With;
}
bool Is_Value_Label(Field_Label L) {
  return L >= Field_Label::Source && L <= Field_Label::Name;
}
bool Is_Label(Field_Label L) {
  return L <= Field_Label::Flags;
}
bool Is_Flag_Word(Field_Label L) {
  return L >= Field_Label::Preelaborated && L <= Field_Label::Is_Generic;
}

// For a label, the key is the indentation, the text padded to Label_Width and "=>". For a word, it
// is a blank and the text, appended to the current line. Words never end the line; the caller
// does.
void Write_Field_Key(Field_Label L) {
  const std::string_view Text = Field_Text(L);
  if (Is_Label(L)) {
    for (int J = 0; J < Depth; ++J) {
      Output::Write_Text("   ");
    }
    Output::Write_Text(Text);
    // For example, "Afile" has five characters and gets eight blanks, while "Preelaborated" has
    // exactly 13 and gets none. The max keeps a longer text from asking for a negative count.
    Output::Write_Blanks(std::max(0, Label_Width - static_cast<int>(Text.size())));
    Output::Write_Text("=>");
    if (Is_Record_Label(L)) {
      Output::End_Line();
    } else if (Is_Value_Label(L)) {
      Output::Write_Character(' ');
    }
    return;
  }
  // The "Flags" key is written only when the first set flag arrives, so a unit with no flags gets
  // no "Flags =>" line at all.
  if (Is_Flag_Word(L)) {
    if (Flag_Count == 0) {
      Write_Field_Key(Field_Label::Flags);
    }
    ++Flag_Count;
  }
  Output::Write_Character(' ');
  Output::Write_Text(Text);
}

void Write_Value_Line(Field_Label L, Name_Id Value) {
  Write_Field_Key(L);
  Namet::Print_Name(Value);
  Output::End_Line();
}

// A unit name such as "foo%s" or "foo%b" is written as "foo". A name of two characters or fewer is
// written as it stands.
void Write_Unit_Name_Field(Name_Id Unit_Name) {
  std::string Name = Namet::Name_Text(Unit_Name);
  if (Name.size() > 2 && Name[Name.size() - 2] == '%') {
    Name.resize(Name.size() - 2);
  }
  Write_Field_Key(Field_Label::Name);
  Output::Write_Text(Name);
  Output::End_Line();
}

// The full name of a source on the source search path; for a body that is
// not found, its spec's.
void Write_Source_File_Field(Name_Id Source) {
  if (Source == No_Name) {
    return;
  }
  // If the source is not on the search path, only a name ending in ".adb" with at least one
  // character before it gets a second try: its last letter becomes 's', so "p.adb" is looked up as
  // "p.ads".
  Name_Id Full = Osint::Locate_Source_File(Source);
  if (Full == No_Name) {
    std::string Text = Namet::Name_Text(Source);
    if (Text.size() <= 4 || !Text.ends_with(".adb")) {
      return;
    }
    Text.back() = 's';
    Full = Osint::Locate_Source_File(Namet::Find_Or_Add_Name_Of_Text(Text));
    if (Full == No_Name) {
      return;
    }
  }
  Write_Value_Line(Field_Label::Sfile, Full);
}

// Only a name ending in "%s" counts as a spec; every other name, including one shorter than two
// characters, is listed as a body.
bool Is_Spec_Name(Name_Id Unit_Name) {
  char C1, C2;
  Namet::Last_Two_Chars(Unit_Name, C1, C2);
  return C1 == '%' && C2 == 's';
}

void Write_Unit_Record(ALI::Unit_Entry_Index U) {
  const ALI::Unit_Record& R = Unit[U];
  Write_Field_Key(Field_Label::Unit);
  ++Depth;
  Write_Unit_Name_Field(R.Unit_Name);
  Write_Field_Key(Field_Label::Kind);
  // Unit_Kind 'p' is listed as a package; any other value is listed as a subprogram.
  Write_Field_Key(R.Unit_Kind == 'p' ? Field_Label::Package : Field_Label::Subprogram);
  Write_Field_Key(Is_Spec_Name(R.Unit_Name) ? Field_Label::Spec : Field_Label::Body);
  Output::End_Line();
  Write_Source_File_Field(R.Source_File);

  Flag_Count = 0;
  const std::array<std::pair<bool, Field_Label>, 9> Flags = {{
      {R.Preelaborable, Field_Label::Preelaborated},
      {R.Pure, Field_Label::Pure},
      {R.Has_RACW, Field_Label::Has_RACW},
      {R.Remote_Types, Field_Label::Remote_Types},
      {R.Shared_Passive, Field_Label::Shared_Passive},
      {R.RCI, Field_Label::RCI},
      {R.Predefined, Field_Label::Predefined},
      {R.Internal, Field_Label::Internal},
      {R.Is_Generic, Field_Label::Is_Generic},
  }};
  for (const auto& [Set, Word] : Flags) {
    if (Set) {
      Write_Field_Key(Word);
    }
  }
  // The "Flags" line is ended only if a flag word started it.
  if (Flag_Count > 0) {
    Output::End_Line();
  }

  // The with range is inclusive. When Last_With is below First_With, the unit has no "With"
  // records.
  for (ALI::With_Entry_Index W = R.First_With; W <= R.Last_With; ++W) {
    Write_Field_Key(Field_Label::With);
    ++Depth;
    Write_Unit_Name_Field(Withs[W].Unit_Name);
    Write_Field_Key(Field_Label::Kind);
    Write_Field_Key(Is_Spec_Name(Withs[W].Unit_Name) ? Field_Label::Spec : Field_Label::Body);
    Output::End_Line();
    if (Withs[W].Library_File != No_Name) {
      Write_Value_Line(Field_Label::Afile, Withs[W].Library_File);
    }
    Write_Source_File_Field(Withs[W].Source_File);
    --Depth;
  }
  --Depth;
}

// An ALI record holds its library, object and source files, then the main kind if there is one,
// each unit, and finally one "Source" line per dependency.
void Write_ALI_Record(ALI::Library_Info_Index A) {
  Write_Field_Key(Field_Label::ALI);
  ++Depth;
  if (ALIs[A].Library_File != No_Name) {
    Write_Value_Line(Field_Label::Afile, ALIs[A].Library_File);
  }
  if (ALIs[A].Object_File != No_Name) {
    Write_Value_Line(Field_Label::Ofile, ALIs[A].Object_File);
  }
  Write_Source_File_Field(ALIs[A].Source_File);
  // Main_Kind PROC is written as "procedure"; any other kind except NONE is written as "function".
  if (ALIs[A].Main_Kind != ALI::Main_Kind::NONE) {
    Write_Field_Key(Field_Label::Main);
    Write_Field_Key(ALIs[A].Main_Kind == ALI::Main_Kind::PROC ? Field_Label::Procedure
                                                              : Field_Label::Function);
    Output::End_Line();
  }
  for (ALI::Unit_Entry_Index U = ALIs[A].First_Unit; U <= ALIs[A].Last_Unit; ++U) {
    Write_Unit_Record(U);
  }
  // The dependency range is inclusive, like the unit range above.
  for (ALI::Dependency_Index D = ALIs[A].First_Dependency; D <= ALIs[A].Last_Dependency; ++D) {
    Write_Value_Line(Field_Label::Source, ALI::Sdep[D].Source_File);
  }
  --Depth;
}

} // namespace

std::string_view Field_Text(Field_Label Label) {
  return Label_Texts[static_cast<size_t>(Label)];
}

namespace Detail {

// This record is written for a file argument whose library information file was not found; it
// shows the expected library file name when there is one.
void Write_No_ALI_Record(Name_Id Library_File) {
  Write_Field_Key(Field_Label::No_ALI);
  ++Depth;
  if (Library_File != No_Name) {
    Write_Value_Line(Field_Label::Afile, Library_File);
  }
  --Depth;
}

void Write_Structured_Listing() {
  // Library information indexes run from 1 through Last_Library_File inclusive, in the order the
  // files were scanned.
  for (ALI::Library_Info_Index A = 1; A <= ALI::Last_Library_File(); ++A) {
    Write_ALI_Record(A);
  }
}

} // namespace Detail

} // namespace Vurlls

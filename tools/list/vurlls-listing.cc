// vurlls: the column listing of objects, units and sources with the status
// of each source, its verbose form with unit details, and the usage text.
#include "core/fname.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/switch.h"
#include "libinfo/ali-util.h"
#include "libinfo/ali.h"
#include "libinfo/binderr.h"
#include "libinfo/butil.h"
#include "tools/list/vurlls-internal.h"
#include "tools/list/vurlls.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace Vurlls {

namespace {

using ALI::ALIs;
using ALI::Sdep;
using ALI::Unit;
using Detail::State;
using Types::Name_Id;
using Types::No_Name;

// One source state's wording: Short fills the five-character status column of the plain listing,
// and Long follows the source name in verbose mode.
struct Status_Words {
  std::string_view Short;
  std::string_view Long;
};

// Write_Status_Word indexes this table by the numeric value of a Source_State, so the rows must
// stay in the enumeration's order; Print_Usage prints them in this same order as its legend.
constexpr std::array<Status_Words, 5> Words = {{
    {"  OK ", " unchanged"},
    {" MOK ", " slightly modified"},
    {" ??? ", " file not found"},
    {" DIF ", " modified"},
    {" HID ", " unchanged version not first on PATH"},
}};

// Alignment never reaches past this column.
constexpr int Line_Width = 80;

// Columns of the listing, counted from 1.
struct Layout {
  // Set when every item goes on its own line, with the next one indented three blanks, instead of
  // into aligned columns.
  bool One_Item_Per_Line = false;
  int Object_Start = 1;
  // Object_End is 0 when objects are not printed, so the unit column then starts at column 1.
  int Object_End = 0;
  int Unit_Start = 0;
  int Unit_End = 0;
  int Source_Start = 0;
  int Source_End = 0;
};

// Filled by Compute_Layout before any entry is written; End_Item and the source status padding
// read it.
Layout Columns;

// Blanks for columns A .. B.
void Write_Blanks(int A, int B) {
  // B is capped at column 80; when A is already past B, as after an item longer than its column,
  // nothing is written.
  B = std::min(B, Line_Width);
  if (A <= B) {
    Output::Write_Blanks(B - A + 1);
  }
}

int Length_Of(Name_Id Name) {
  return Namet::Name_Length(Name);
}

// Whether file A is listed: a run-time unit's only with "-a".
bool Listed(ALI::Library_Info_Index A) {
  if (State.Also_Predefined) {
    return true;
  }
  // Load_Name puts the name of the file's first unit into the buffer that Is_Runtime_Unit_Name
  // examines; the file's other units are not looked at.
  Namet::Load_Name(Unit[ALIs[A].First_Unit].Unit_Name);
  return !Butil::Is_Runtime_Unit_Name();
}

// Each width starts at 11 and grows to the longest listed item plus one blank. The unit width
// leaves out the two final characters that Write_Unit_Part drops, and a source that cannot be
// located counts its bare name plus 14. With every width at 11, the columns are 1..12, 13..24 and
// 25..36.
void Compute_Layout() {
  int Object_Width = 11;
  int Unit_Width = 11;
  int Source_Width = 11;
  for (ALI::Library_Info_Index A = 1; A <= ALI::Last_Library_File(); ++A) {
    if (!Listed(A)) {
      continue;
    }
    if (!ALIs[A].No_Object && ALIs[A].Object_File != No_Name) {
      Object_Width = std::max(Object_Width, Length_Of(ALIs[A].Object_File) + 1);
    }
    Unit_Width = std::max(Unit_Width, Length_Of(Unit[ALIs[A].First_Unit].Unit_Name) - 2 + 1);
    const Name_Id Source = ALIs[A].Source_File;
    if (Source != No_Name) {
      const Name_Id Full = Osint::Locate_Source_File(Source);
      const int Length = Full != No_Name ? Length_Of(Full) : Length_Of(Source) + 14;
      Source_Width = std::max(Source_Width, Length + 1);
    }
  }

  Layout& L = Columns;
  // The three widths are summed whether or not their columns are printed, so a long name in a
  // hidden column can still force one item per line.
  L.One_Item_Per_Line =
      Opt::Verbose_Output || Object_Width + Unit_Width + Source_Width > Line_Width;
  L.Object_Start = 1;
  L.Object_End = State.Print_Object ? L.Object_Start + Object_Width : 0;
  L.Unit_Start = L.Object_End + 1;
  L.Unit_End = State.Print_Unit ? L.Unit_Start + Unit_Width : L.Unit_Start - 1;
  L.Source_Start = std::min(L.Unit_End + 1, Line_Width);
  L.Source_End = State.Print_Source ? L.Source_Start + Source_Width : L.Source_Start - 1;
}

// Ends the item of one column: a new indented line, or blanks up to the
// column's end.
void End_Item(int Written_To, int End) {
  if (Columns.One_Item_Per_Line) {
    Output::End_Line();
    Output::Write_Text("   ");
  } else {
    Write_Blanks(Written_To, End);
  }
}

void Write_Object_Column(Name_Id Object) {
  if (!State.Print_Object) {
    return;
  }
  std::string Text = "<no_obj>";
  if (Object != No_Name) {
    Text = Osint::Canonical_File_Form(Namet::Name_Text(Object)).value_or("");
  }
  Output::Write_Text(Text);
  // Padding or a line break follows only when another column comes after it, so an objects-only
  // listing has no trailing blanks.
  if (State.Print_Source || State.Print_Unit) {
    End_Item(Columns.Object_Start + static_cast<int>(Text.size()), Columns.Object_End);
  }
}

// The status of dependency D and the name to show with it.
Source_State Status_Of(ALI::Dependency_Index D, Name_Id& Shown) {
  // The checks run in this order. A source not found gives File_Not_Found with the recorded name.
  // An equal stamp gives Unchanged, and a matching checksum gives Slightly_Modified. Another file
  // on the path with the recorded stamp gives Unchanged_Not_First and is shown instead. Anything
  // else is Modified.
  const ALI::Sdep_Record& Dep = Sdep[D];
  const Name_Id Full = Osint::Locate_Source_File(Dep.Source_File);
  if (Full == No_Name) {
    Shown = Dep.Source_File;
    return Source_State::File_Not_Found;
  }
  Shown = Full;
  if (Types::Stamps_Equal(Osint::Stamp_Or_Blank(Full), Dep.Stamp)) {
    return Source_State::Unchanged;
  }
  if (ALI::Util::Checksums_Match(ALI::Util::Compute_File_Checksum(Dep.Source_File), Dep.Checksum)) {
    return Source_State::Slightly_Modified;
  }
  const Name_Id Other = Osint::Find_Source_With_Stamp(Dep.Source_File, Dep.Stamp);
  if (Other != No_Name) {
    Shown = Other;
    return Source_State::Unchanged_Not_First;
  }
  return Source_State::Modified;
}

void Write_Source_Status_Entry(ALI::Dependency_Index D) {
  if (D == ALI::No_Dependency || !State.Print_Source) {
    return;
  }
  Name_Id Shown = No_Name;
  const Source_State Status = Status_Of(D, Shown);
  const std::string Name = Osint::Canonical_File_Form(Namet::Name_Text(Shown)).value_or("");
  // The verbose form writes the name, pads to the column end unless there is one item per line,
  // adds the long status word, then starts a fresh line indented three blanks.
  if (Opt::Verbose_Output) {
    Output::Write_Text("  Source => ");
    Output::Write_Text(Name);
    if (!Columns.One_Item_Per_Line) {
      Write_Blanks(Columns.Source_Start + static_cast<int>(Name.size()), Columns.Source_End);
    }
    Write_Status_Word(Status, true);
    Output::End_Line();
    Output::Write_Text("   ");
  } else {
    // In the plain form the short word comes before the name, and it is left out when "-o", "-s"
    // or "-u" chose what to print.
    if (!State.Selective) {
      Write_Status_Word(Status, false);
    }
    Output::Write_Text(Name);
  }
}

void Write_Unit_Flags(const ALI::Unit_Record& U) {
  const std::array<std::pair<bool, std::string_view>, 15> Flags = {{
      {U.Preelaborable, " Preelaborable"},
      {U.No_Elab_Code, " No_Elab_Code"},
      {U.Pure, " Pure"},
      {U.Dynamic_Elab, " Dynamic_Elab"},
      {U.Has_RACW, " Has_RACW"},
      {U.Remote_Types, " Remote_Types"},
      {U.Shared_Passive, " Shared_Passive"},
      {U.RCI, " RCI"},
      {U.Predefined, " Predefined"},
      {U.Internal, " Internal"},
      {U.Is_Generic, " Is_Generic"},
      {U.Init_Scalars, " Init_Scalars"},
      {U.SAL_Interface, " SAL_Interface"},
      {U.Body_Needed_For_SAL, " Body_Needed_For_SAL"},
      {U.Elaborate_Body, " Elaborate Body"},
  }};
  // The Flags line is written only when at least one flag is set; the set ones follow in table
  // order, each with its own leading blank.
  const bool Any = std::any_of(Flags.begin(), Flags.end(), [](const auto& F) { return F.first; });
  if (!Any) {
    return;
  }
  Output::End_Line();
  Output::Write_Text("     Flags  =>");
  for (const auto& [Set, Word] : Flags) {
    if (Set) {
      Output::Write_Text(Word);
    }
  }
}

// Integer'Image: a blank in front of a value that is not negative.
void Write_Integer_Image(int32_t Value) {
  // For example, 5 is written as " 5" and -3 as "-3".
  if (Value >= 0) {
    Output::Write_Character(' ');
  }
  Output::Write_Integer(Value);
}

void Write_Restrictions(const ALI::Restriction_Summary& R) {
  using Rident::Restriction_Id;
  const auto Id = [](int Position) { return static_cast<Restriction_Id>(Position); };

  // A first pass finds whether any restriction is set or violated, so each heading appears only
  // when at least one line follows it.
  bool Any_Set = false;
  bool Any_Violated = false;
  for (int P = 0; P < ALI::Summary_Positions; ++P) {
    Any_Set = Any_Set || R.Set[Id(P)];
    Any_Violated = Any_Violated || R.Violated[Id(P)];
  }

  if (Any_Set) {
    Output::End_Line();
    Output::Write_Text("     pragma Restrictions  =>");
    for (int P = 0; P < ALI::Summary_Positions; ++P) {
      if (!R.Set[Id(P)]) {
        continue;
      }
      Output::End_Line();
      Output::Write_Text("       ");
      Output::Write_Text(Restriction_Mixed_Case_Image(Id(P)));
      if (ALI::Is_Counted(Id(P))) {
        Output::Write_Text(" =>");
        Write_Integer_Image(R.Value[Id(P)]);
      }
    }
  }

  if (Any_Violated) {
    Output::End_Line();
    Output::Write_Text("     Restrictions violated =>");
    for (int P = 0; P < ALI::Summary_Positions; ++P) {
      if (!R.Violated[Id(P)]) {
        continue;
      }
      Output::End_Line();
      Output::Write_Text("       ");
      Output::Write_Text(Restriction_Mixed_Case_Image(Id(P)));
      // A violation shows its count only when the restriction is counted and the count is
      // positive, with "at least" in front when the count is marked unknown.
      if (ALI::Is_Counted(Id(P)) && R.Count[Id(P)] > 0) {
        Output::Write_Text(" =>");
        if (R.Unknown[Id(P)]) {
          Output::Write_Text(" at least");
        }
        Write_Integer_Image(R.Count[Id(P)]);
      }
    }
  }
}

void Write_Unit_Part(ALI::Library_Info_Index A, ALI::Unit_Entry_Index U) {
  if (!State.Print_Unit) {
    return;
  }
  // The name loses its last two characters, and the last character decides the kind. A 7-character
  // name ending in 's' prints its first 5 characters and is shown as a spec; any other ending is
  // shown as a body. A name shorter than 2 prints as empty.
  std::string Name = Namet::Name_Text(Unit[U].Unit_Name);
  const char Suffix_Letter = Name.empty() ? ' ' : Name.back();
  Name.resize(Name.size() >= 2 ? Name.size() - 2 : 0);

  if (!Opt::Verbose_Output) {
    Output::Write_Text(Name);
  } else {
    Output::Write_Text("Unit => ");
    Output::End_Line();
    Output::Write_Text("     Name   => ");
    Output::Write_Text(Name);
    Output::End_Line();
    Output::Write_Text("     Kind   => ");
    Output::Write_Text(Unit[U].Unit_Kind == 'p' ? "package " : "subprogram ");
    Output::Write_Text(Suffix_Letter == 's' ? "spec" : "body");
    Write_Unit_Flags(Unit[U]);
    Write_Restrictions(ALIs[A].Restrictions);
  }

  if (State.Print_Source) {
    End_Item(Columns.Unit_Start + static_cast<int>(Name.size()) + 1, Columns.Unit_End);
  }
}

// The dependency line of the unit's own source in its file, or none.
ALI::Dependency_Index Own_Dependency(ALI::Library_Info_Index A, ALI::Unit_Entry_Index U) {
  // Searches only this file's dependency range and returns the first line that names the unit's
  // source file.
  for (ALI::Dependency_Index D = ALIs[A].First_Dependency; D <= ALIs[A].Last_Dependency; ++D) {
    if (Sdep[D].Source_File == Unit[U].Source_File) {
      return D;
    }
  }
  return ALI::No_Dependency;
}

[[noreturn]] void Fail_Without_Dependency(ALI::Library_Info_Index A, ALI::Unit_Entry_Index U) {
  // The unit and the file that the message names are set before it is posted; the run then stops
  // with the fatal status.
  Binderr::Msg_Unit_1 = Unit[U].Unit_Name;
  Binderr::Msg_File_1 = ALIs[A].Library_File;
  Binderr::Post_Error("wrong ALI format, can't find dependency line for $ in {");
  Osint::Stop_Program(Osint::E_FATAL);
}

// Whether the listing looks up the dependency line of unit U itself:
// every unit in verbose mode, the first one otherwise, none when "-d"
// lists the sources.
bool Listing_Checks(ALI::Library_Info_Index A, ALI::Unit_Entry_Index U) {
  // With "-d" and sources printed, the dependency section lists every source, so no unit checks
  // its own line here.
  if (State.Dependencies && State.Print_Source) {
    return false;
  }
  return Opt::Verbose_Output || U == ALIs[A].First_Unit;
}

void Write_File_Entry(ALI::Library_Info_Index A) {
  // A unit whose own source has no dependency line is never taken as
  // consistent, also where the listing does not show that source: the
  // file is refused before anything of it is written, naming its first
  // such unit.
  ALI::Unit_Entry_Index First_Missing = ALI::No_Unit_Entry;
  // This first pass refuses the file before anything is written when a unit lacking its dependency
  // line would go unchecked later. In plain mode without "-d", a missing line for the second unit
  // stops the run here. One for the first unit stops it in the loop below, after the object and
  // unit were written.
  bool Missing_Unseen = false;
  for (ALI::Unit_Entry_Index U = ALIs[A].First_Unit; U <= ALIs[A].Last_Unit; ++U) {
    if (Own_Dependency(A, U) == ALI::No_Dependency) {
      if (First_Missing == ALI::No_Unit_Entry) {
        First_Missing = U;
      }
      Missing_Unseen = Missing_Unseen || !Listing_Checks(A, U);
    }
  }
  if (Missing_Unseen) {
    Fail_Without_Dependency(A, First_Missing);
  }

  Write_Object_Column(ALIs[A].No_Object ? No_Name : ALIs[A].Object_File);

  // Plain mode lists only the first unit; verbose mode lists all of them.
  const ALI::Unit_Entry_Index Last = Opt::Verbose_Output ? ALIs[A].Last_Unit : ALIs[A].First_Unit;
  for (ALI::Unit_Entry_Index U = ALIs[A].First_Unit; U <= Last; ++U) {
    if (U != ALIs[A].First_Unit && State.Selective && State.Print_Unit) {
      Output::End_Line();
    }
    Write_Unit_Part(A, U);
    if (Listing_Checks(A, U)) {
      const ALI::Dependency_Index D = Own_Dependency(A, U);
      if (D == ALI::No_Dependency) {
        // The line written so far is ended so that the error message starts on a fresh line.
        Output::End_Line();
        Fail_Without_Dependency(A, U);
      }
      Write_Source_Status_Entry(D);
    }
  }

  if (State.Dependencies && State.Print_Source) {
    if (Opt::Verbose_Output) {
      Output::Write_Text("depends upon");
      Output::End_Line();
      Output::Write_Text("   ");
    } else {
      Output::End_Line();
    }
    for (ALI::Dependency_Index D = ALIs[A].First_Dependency; D <= ALIs[A].Last_Dependency; ++D) {
      if (!State.Also_Predefined && Fname::Is_Internal_File(Sdep[D].Source_File, true)) {
        continue;
      }
      if (Opt::Verbose_Output) {
        Output::Write_Text("   ");
        Write_Source_Status_Entry(D);
      } else {
        if (Columns.One_Item_Per_Line) {
          Output::Write_Text("   ");
        } else {
          // In columns the status and name are indented by Source_Start - 2 blanks, for example 23
          // when the source column starts at 25.
          Write_Blanks(1, Columns.Source_Start - 2);
        }
        Write_Source_Status_Entry(D);
        Output::End_Line();
      }
    }
  }
  Output::End_Line();
}

} // namespace

void Write_Status_Word(Source_State State, bool Verbose) {
  const Status_Words& W = Words[static_cast<size_t>(State)];
  Output::Write_Text(Verbose ? W.Long : W.Short);
}

std::string Restriction_Mixed_Case_Image(Rident::Restriction_Id R) {
  std::string Image(Rident::Image(R));
  bool Capital = true;
  for (char& C : Image) {
    // The first letter and every letter after an underscore stay capital, and the rest are
    // lowered: NO_TASKING becomes No_Tasking.
    if (C >= 'A' && C <= 'Z' && !Capital) {
      C = static_cast<char>(C - 'A' + 'a');
    }
    Capital = C == '_';
  }
  return Image;
}

// The common switches come first, then this tool's switches, then a legend built from Words so
// that it matches what the listing prints.
void Print_Usage() {
  Output::Write_Text("Usage: ");
  Osint::Write_Command_Name();
  Output::Write_Text_Line("  switches  [list of object files]");
  Output::End_Line();
  Output::Write_Text_Line("switches:");
  Switch::Show_Common_Help();
  for (std::string_view Line : {
           "  -a         also output relevant predefined units",
           "  -u         output only relevant unit names",
           "  -h         output this help message",
           "  -s         output only relevant source names",
           "  -o         output only relevant object names",
           "  -d         output sources on which specified units depend",
           "  -v         verbose output, full path and unit information",
           "",
           "  -files=fil files are listed in text file 'fil'",
           "  -aIdir     specify source files search path",
           "  -aOdir     specify object files search path",
           "  -aPdir     specify project search path",
           "  -Idir      like -aIdir -aOdir",
           "  -I-        do not look for sources & object files in the default directory",
           "  -nostdinc  do not look for source files in the system default directory",
           "  --RTS=dir  specify the default source and object search path",
           "",
           " file status can be:",
       }) {
    Output::Write_Text_Line(Line);
  }
  for (size_t J = 0; J < Words.size(); ++J) {
    Output::Write_Text("   ");
    Output::Write_Text(Words[J].Short);
    Output::Write_Text(" ==> ");
    Output::Write_Text_Line(Words[J].Long);
  }
}

namespace Detail {

void Write_Column_Listing() {
  // The layout must be in place before any entry is written, and both loops use the same Listed
  // test, so the widths cover exactly the files that are printed.
  Compute_Layout();
  for (ALI::Library_Info_Index A = 1; A <= ALI::Last_Library_File(); ++A) {
    if (Listed(A)) {
      Write_File_Entry(A);
    }
  }
}

} // namespace Detail

} // namespace Vurlls

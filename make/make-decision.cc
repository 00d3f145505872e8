// Make: whether a source taken from the compile queue must be compiled.
// The checks run in a fixed order; the first that finds the source out of
// date gives the reason reported under "-v", and no later check is made.
#include "core/fname-uf.h"
#include "core/fname.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "libinfo/ali-util.h"
#include "libinfo/ali.h"
#include "libinfo/sinput.h"
#include "make/make.h"
#include "make/make_util.h"
#include "make/switch-m.h"

#include <cstdlib>

namespace Make {

namespace {

using Opt::Detail_Level;

// The version an ALI file must record; any other value sends the source to be compiled at the
// version check.
constexpr std::string_view Library_Version = "VURL Lib v12";

// Skip_Prefix starts the lines of Skip and Being_Checked, and Reason_Prefix starts the lines that
// give a reason to compile.
constexpr std::string_view Skip_Prefix = "  ";
constexpr std::string_view Reason_Prefix = "  -> ";

// Skips are reported at the HIGH detail level, above the MEDIUM of Being_Checked and the LOW of
// the reasons to compile.
void Skip(Name_Id Name, std::string_view Why) {
  Makeutl::Report_Verbose(Name, Why, Types::No_Name, "", Skip_Prefix, Detail_Level::HIGH);
}

void Being_Checked(Name_Id Name) {
  Makeutl::Report_Verbose(Name, "being checked ...", Types::No_Name, "", Skip_Prefix,
                          Detail_Level::MEDIUM);
}

// A reason to compile; always false, the answer of the check.
bool Out_Of_Date(Name_Id Name, std::string_view Why, Name_Id Name_2 = Types::No_Name,
                 std::string_view Why_2 = "") {
  // Returning false lets each check end with "return Out_Of_Date(...)" and so yield its own
  // answer.
  Makeutl::Report_Verbose(Name, Why, Name_2, Why_2, Reason_Prefix, Detail_Level::LOW);
  return false;
}

// A stamp whose text is T is shown as "(T)".
std::string In_Parentheses(const Types::Time_Stamp& Stamp) {
  return "(" + std::string(Stamp.View()) + ")";
}

// Whether File is the source of a unit of A.
bool Generated_For(Name_Id File, ALI::Library_Info_Index A) {
  // File's text is case-folded before it is compared, but each unit's source name is compared as
  // its text stands; with no units the range is empty and the answer is false.
  std::string Text = Namet::Name_Text(File);
  Osint::Fold_File_Name_Case(Text);
  for (ALI::Unit_Entry_Index U = ALI::ALIs[A].First_Unit; U <= ALI::ALIs[A].Last_Unit; ++U) {
    if (Namet::Name_Text(ALI::Unit[U].Source_File) == Text) {
      return true;
    }
  }
  return false;
}

// Whether Source is among the sources A records in its D lines.
bool Records_Source(ALI::Library_Info_Index A, Name_Id Source) {
  // Names are compared as Name_Ids, not as text as in Generated_For; an empty dependency range
  // gives false.
  for (ALI::Dependency_Index D = ALI::ALIs[A].First_Dependency; D <= ALI::ALIs[A].Last_Dependency;
       ++D) {
    if (ALI::Sdep[D].Source_File == Source) {
      return true;
    }
  }
  return false;
}

// Whether A records the sources of what it holds: File and the source of
// each of its units. A file cut short or damaged may have lost them, and
// the stale-source check, which looks only at the recorded sources, would
// then find nothing out of date however the sources change.
bool Records_Own_Sources(Name_Id File, ALI::Library_Info_Index A) {
  // File is tested first, then the source of each unit; the first one missing gives false.
  if (!Records_Source(A, File)) {
    return false;
  }
  for (ALI::Unit_Entry_Index U = ALI::ALIs[A].First_Unit; U <= ALI::ALIs[A].Last_Unit; ++U) {
    if (!Records_Source(A, ALI::Unit[U].Source_File)) {
      return false;
    }
  }
  return true;
}

// A spec that appeared since A was written, for a body-only unit of A or
// for a unit A withs; No_Name when there is none.
Name_Id Added_Spec(ALI::Library_Info_Index A) {
  // Spec_File is set by Detect_Added_Spec only when it answers true; body-only units are looked at
  // before any with, and the first spec found is returned.
  Name_Id Spec_File = Types::No_Name;
  for (ALI::Unit_Entry_Index U = ALI::ALIs[A].First_Unit; U <= ALI::ALIs[A].Last_Unit; ++U) {
    if (ALI::Unit[U].Role == ALI::Unit_Role::IS_BODY_ONLY &&
        Detect_Added_Spec(ALI::Unit[U].Unit_Name, A, Spec_File)) {
      return Spec_File;
    }
  }
  for (ALI::Unit_Entry_Index U = ALI::ALIs[A].First_Unit; U <= ALI::ALIs[A].Last_Unit; ++U) {
    for (ALI::With_Entry_Index W = ALI::Unit[U].First_With; W <= ALI::Unit[U].Last_With; ++W) {
      // Withs without a library file are passed over.
      if (ALI::Withs[W].Library_File != Types::No_Name &&
          Detect_Added_Spec(ALI::Withs[W].Unit_Name, A, Spec_File)) {
        return Spec_File;
      }
    }
  }
  return Types::No_Name;
}

// The checks of the library information of a source that is not forced:
// true when the source is up to date (its library information then waits
// in Good_ALI to be processed).
bool Check_Object_Up_To_Date(Name_Id File, Name_Id Lib_File, Name_Id Full_Lib_File,
                             Osint::File_Attributes& Lib_Attr,
                             const std::vector<std::string>& Args) {
  // The object name and both stamps come from Osint's current state, so they are read right after
  // this load and before anything else is loaded.
  const Osint::Library_Text Text =
      Osint::Load_Library_Info_From_Path(Full_Lib_File, Lib_Attr, false);
  const Name_Id Obj_File = Osint::Current_Object_File_Name();
  const Types::Time_Stamp ALI_Stamp = Osint::Current_Library_Stamp();
  const Types::Time_Stamp Obj_Stamp = Osint::Current_Object_Stamp();

  // With no full name, the short library name is reported as missing.
  if (Full_Lib_File == Types::No_Name) {
    Being_Checked(Lib_File);
    return Out_Of_Date(Lib_File, "missing.");
  }
  Being_Checked(Full_Lib_File);

  // The ALI was located but not loaded: a blank object stamp is reported as a missing object, and
  // otherwise as an ALI newer than its object.
  if (Text.Text == nullptr) {
    if (Obj_Stamp.Chars[0] == ' ') {
      return Out_Of_Date(Obj_File, "missing.");
    }
    return Out_Of_Date(Full_Lib_File, In_Parentheses(ALI_Stamp) + " newer than", Obj_File,
                       In_Parentheses(Obj_Stamp));
  }

  const ALI::Library_Info_Index A = ALI::Scan_ALI(Lib_File, Text, true, "X", false, false);
  // The text is released once the scan has built A, on both paths, so it must not be read after
  // this line.
  std::free(Text.Text);
  if (A == ALI::No_Library_Info) {
    return Out_Of_Date(Full_Lib_File, "incorrectly formatted ALI file");
  }
  const ALI::ALIs_Record& Info = ALI::ALIs[A];
  if (Info.Version() != Library_Version) {
    return Out_Of_Date(Full_Lib_File, "compiled with old VURL version");
  }
  if (Info.Compile_Errors) {
    return Out_Of_Date(Full_Lib_File, "had errors, must be recompiled");
  }
  // In semantics-only mode the ALI must come from this source; otherwise it must have an object.
  if (Opt::Front_End_Operation == Opt::Front_End_Mode::CHECK_SEMANTICS) {
    if (!Generated_For(File, A)) {
      return Out_Of_Date(Full_Lib_File, "not generated for the same source");
    }
  } else if (Info.No_Object) {
    return Out_Of_Date(Full_Lib_File, "has no corresponding object");
  }
  if (!Records_Own_Sources(File, A)) {
    return Out_Of_Date(Full_Lib_File, "not generated for the same source");
  }

  // Switches_Match gives its own verbose reason, so none is given here.
  if (Opt::Check_Switches && !Switches_Match(A, Args)) {
    return false;
  }

  // The recorded sources are entered before the stale-source search; with minimal recompilation
  // all loaded sources are then freed, whatever the search found.
  ALI::Util::Enter_Sources_Of(A);
  const Name_Id Stale = ALI::Util::Find_Stale_Source(A, false);
  if (Opt::Minimal_Recompilation) {
    Sinput::Free_All_Sources();
  }
  if (Stale != Types::No_Name) {
    // The source is looked up only for the verbose message.
    if (Opt::Verbose_Output) {
      const Name_Id Found = Osint::Locate_Source_File(Stale);
      if (Found == Types::No_Name) {
        return Out_Of_Date(Stale, "missing");
      }
      return Out_Of_Date(Found, "time stamp mismatch");
    }
    return false;
  }

  const Name_Id Spec_File = Added_Spec(A);
  if (Spec_File != Types::No_Name) {
    if (Opt::Verbose_Output) {
      const Name_Id Found = Osint::Locate_Source_File(Spec_File);
      if (Found == Types::No_Name) {
        return Out_Of_Date(Spec_File, "old spec missing");
      }
      return Out_Of_Date(Found, "new spec");
    }
    return false;
  }

  // A waits in Good_ALI only when every check passed. While nothing has been compiled yet,
  // Most_Recent_Obj keeps the newest object: a stamp later than the one kept replaces it.
  Good_ALI.Add_Item(A);
  if (First_Compiled_File == Types::No_Name &&
      (Most_Recent_Obj_File == Types::No_Name ||
       Types::Stamp_After(Obj_Stamp, Most_Recent_Obj_Stamp))) {
    Most_Recent_Obj_File = Obj_File;
    Most_Recent_Obj_Stamp = Obj_Stamp;
  }
  return true;
}

// The elementary switches in force, in Switches_To_Check.
void Collect_Switches_To_Check(const std::vector<std::string>& Args) {
  // Last_Argument is reset so the arguments are rebuilt from the start. Switches shorter than two
  // characters, those not starting with '-', and the -I, -c and -o families are left out; each
  // other switch is expanded into elementary switches.
  Last_Argument = 0;
  Append_Compile_Argument(Args);
  Detect_Object_Output();
  Switches_To_Check.Init();
  Switch::M::Switch_List Expanded;
  for (int32_t J = 0; J < Last_Argument; ++J) {
    const std::string_view Argument = Arguments[static_cast<size_t>(J)];
    if (Argument.size() < 2 || Argument[0] != '-' || Argument[1] == 'I' || Argument[1] == 'c' ||
        Argument[1] == 'o') {
      continue;
    }
    int32_t Last = 0;
    Switch::M::Expand_Compiler_Switch(Argument, Expanded, Last);
    for (int32_t K = 0; K < Last; ++K) {
      Switches_To_Check.Add_Item(Expanded[static_cast<size_t>(K)]);
    }
  }
}

// Whether two elementary switches belong to different groups: a different
// letter, or front-end switches of a different letter.
bool Starts_New_Group(std::string_view Previous, std::string_view Switch) {
  // Indexing [1] relies on the two-character minimum kept by Collect_Switches_To_Check. "-O2"
  // after "-g" starts a group; "-vurlwa" after "-vurlp" starts one (index 5 holds 'w' and 'p'),
  // and "-vurlwa" after "-vurlwb" does not.
  if (Switch[1] != Previous[1]) {
    return true;
  }
  return Previous.size() >= 6 && Switch.size() >= 6 && Previous.substr(1, 4) == "vurl" &&
         Switch.substr(1, 4) == "vurl" && Previous[5] != Switch[5];
}

} // namespace

bool Switches_Match(int32_t A, const std::vector<std::string>& Args) {
  // This rebuilds Arguments from Args, as Start_Next_Compilation also does before its check.
  Collect_Switches_To_Check(Args);

  const Name_Id Source = ALI::ALIs[A].Source_File;
  ALI::Arg_Index First_Arg = 1;
  ALI::Arg_Index Last_Arg = 0;
  const ALI::Unit_Entry_Index First_Unit = ALI::ALIs[A].First_Unit;
  // Only the first unit's recorded switches are used; with no unit the range stays empty (1 to 0),
  // so any switch to check mismatches.
  if (First_Unit >= 1 && First_Unit <= ALI::ALIs[A].Last_Unit) {
    First_Arg = ALI::Unit[First_Unit].First_Arg;
    Last_Arg = ALI::Unit[First_Unit].Last_Arg;
  }

  // Within a group the recorded order must be kept; the groups themselves
  // may come in any order.
  std::string_view Previous = "- ";
  // Within a group each switch is searched after the last match. With "-O1 -O2" recorded and "-O2
  // -O1" to check, "-O2" matches at 2, Arg becomes 3, and "-O1" is then not found.
  ALI::Arg_Index Arg = First_Arg;
  for (int32_t J = Switches_To_Check.First; J <= Switches_To_Check.Last(); ++J) {
    const std::string_view Switch = Switches_To_Check[J];
    if (Starts_New_Group(Previous, Switch)) {
      Previous = Switch;
      Arg = First_Arg;
    }
    bool Found = false;
    for (ALI::Arg_Index K = Arg; K <= Last_Arg && !Found; ++K) {
      if (ALI::Args[K].Text() == Switch) {
        Arg = K + 1;
        Found = true;
      }
    }
    if (!Found) {
      if (Opt::Verbose_Output) {
        Out_Of_Date(Source, "switch mismatch \"" + std::string(Switch) + "\"");
      }
      return false;
    }
  }

  // Recorded "-mrtp" switches are not counted: four recorded with one "-mrtp" count as three.
  int32_t Recorded = Last_Arg - First_Arg + 1;
  for (ALI::Arg_Index K = First_Arg; K <= Last_Arg; ++K) {
    if (ALI::Args[K].Text() == "-mrtp") {
      --Recorded;
    }
  }
  if (Recorded != Switches_To_Check.Last()) {
    if (Opt::Verbose_Output) {
      Out_Of_Date(Source, "different number of switches");
      // The recorded switches are printed on one line and the switches checked on the next.
      for (ALI::Arg_Index K = First_Arg; K <= Last_Arg; ++K) {
        Output::Write_Text(ALI::Args[K].Text());
        Output::Write_Character(' ');
      }
      Output::End_Line();
      for (int32_t J = Switches_To_Check.First; J <= Switches_To_Check.Last(); ++J) {
        Output::Write_Text(Switches_To_Check[J]);
        Output::Write_Character(' ');
      }
      Output::End_Line();
    }
    return false;
  }
  return true;
}

bool Detect_Added_Spec(Name_Id Unit_Name, int32_t A, Name_Id& Spec_File) {
  std::string Text = Namet::Name_Text(Unit_Name);
  // A unit name must end in "%b" or "%s"; a spec unit never has an added spec.
  VURL_CHECK(Text.ends_with("%b") || Text.ends_with("%s"), "make");
  if (Text.ends_with("%s")) {
    return false;
  }
  // "p%b" becomes "p%s", whose file name comes from the naming rules.
  Text.back() = 's';
  const Name_Id Spec = Fname::Uf::File_Name_Of_Unit(Makeutl::Enter_Name(Text), false, false);
  // The spec counts as added only when A does not record it and it can be located; otherwise
  // Spec_File is left as it was.
  if (Records_Source(A, Spec) || Osint::Locate_Source_File(Spec) == Types::No_Name) {
    return false;
  }
  Spec_File = Spec;
  return true;
}

bool Start_Next_Compilation(const std::vector<std::string>& Args) {
  // Nothing is taken from the queue when it is exhausted or the process limit is reached.
  if (Makeutl::Queue::All_Taken() || Outstanding_Compiles >= Opt::Maximum_Processes) {
    return false;
  }
  Makeutl::Queue::Queue_Entry Taken = Makeutl::Queue::Default_Entry;
  Makeutl::Queue::Take_Next(Taken);
  const Name_Id File = Taken.File;

  Osint::File_Attributes Source_Attr = Osint::Unknown_Attributes;
  Osint::File_Attributes Lib_Attr = Osint::Unknown_Attributes;
  const Name_Id Full_Source_File = Osint::Locate_Source_File_With_Attributes(File, Source_Attr);
  Name_Id Lib_File = Osint::Library_Info_Name_For(File, Taken.Index);
  Name_Id Full_Lib_File = Osint::Locate_Library_File_With_Attributes(Lib_File, Lib_Attr);

  // Set even when this source is skipped below.
  if (Object_Is_Obsoleted(File)) {
    Executable_Obsolete = true;
  }

  const bool May_Compile_Library = Opt::Consider_All_Files || Must_Compile;
  if (Full_Lib_File != Types::No_Name) {
    if (Is_Library_Directory(Osint::Directory_Part(Full_Lib_File))) {
      Skip(Lib_File, "is in an Ada library");
      return false;
    }
    // Consider_All_Files or Must_Compile lets a read-only ALI be compiled anyway.
    if (!May_Compile_Library &&
        !Osint::Attr_Is_Writable(Namet::Name_Text(Full_Lib_File).c_str(), Lib_Attr)) {
      Skip(Lib_File, "is a read-only library");
      return false;
    }
  }
  if (Full_Source_File == Types::No_Name) {
    // A missing source is recorded as a failure and nothing is started.
    Record_Compilation_Failure(File, Taken.Unit, false);
    return false;
  }
  if (!May_Compile_Library && Full_Lib_File != Types::No_Name &&
      Fname::Is_Internal_File(File, false)) {
    // A forced compilation of an internal file ends the run instead of skipping it.
    if (Opt::Force_Compilations) {
      Osint::Stop_With_Error("not allowed to compile \"" + Namet::Name_Text(File) +
                             "\"; use -a switch, or use the compiler directly with the "
                             "\"-vurlg\" switch");
    }
    Skip(Lib_File, "is an internal library");
    return false;
  }

  Last_Argument = 0;
  Append_Compile_Argument(Args);
  Detect_Object_Output();
  // Forced compilations skip every up-to-date check.
  if (!Opt::Force_Compilations &&
      Check_Object_Up_To_Date(File, Lib_File, Full_Lib_File, Lib_Attr, Args)) {
    return false;
  }

  // On the first compilation Most_Recent_Obj_File is reset, and from then on
  // Check_Object_Up_To_Date no longer updates it. With Check_Objects_Only, true tells the caller a
  // source is out of date and nothing is compiled.
  if (First_Compiled_File == Types::No_Name) {
    First_Compiled_File = Full_Source_File;
    Most_Recent_Obj_File = Types::No_Name;
    if (Opt::Check_Objects_Only) {
      return true;
    }
  }
  // In place, the library file keeps its found location, or is named after the full source path
  // when none was found.
  if (Opt::In_Place_Mode) {
    if (Full_Lib_File != Types::No_Name) {
      Lib_File = Full_Lib_File;
    } else {
      Lib_File = Osint::Library_Info_Name_For(Full_Source_File, Taken.Index);
      Full_Lib_File = Lib_File;
    }
  }
  Start_Compilation(Full_Source_File, Lib_File, Full_Lib_File, Taken.Unit, Taken.Index);
  // False even after a compilation is started; only the Check_Objects_Only path answers true.
  return false;
}

} // namespace Make

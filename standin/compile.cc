/*
 * Compiles one source file. Compile sets the output, search path and naming scheme up through
 * Prepare_Search, then a Compilation loads the main file, applies its directives, checks it and
 * selects its unit. Gather then collects that unit, its spec or subunits, and every spec it
 * depends on through Closure::Find. The gathered units go into Ali_Units and each file read goes
 * into Sources; Library_Info and Object_Code turn them into the two texts Objects::Write writes.
 * Any error ends the call by throwing Stop or Closure::Source_Failure, and Compile turns either
 * into the exit status.
 */
#include "standin/compile.h"

#include "core/fmap.h"
#include "core/fname-sf.h"
#include "core/fname-uf.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/sfn_scan.h"
#include "standin/ali_writer.h"
#include "standin/cgen.h"
#include "standin/closure.h"
#include "standin/hooks.h"
#include "standin/maingen.h"
#include "standin/messages.h"
#include "standin/objects.h"
#include "standin/switches.h"

#include <algorithm>
#include <map>
#include <set>

namespace Standin::Compile {

namespace {

using Closure::Source_File;
using Units::Unit;

// Ends the compilation with an exit status; the messages are out.
struct Stop {
  // The exit status Compile returns for this stop.
  int Status;
};

// Reports Text at Where in File, under its simple name, and ends the call with status 1, so
// callers need no path after it.
[[noreturn]] void Fail_At(const Source_File& File, const Units::Place& Where,
                          const std::string& Text) {
  Messages::Source_Error(File.Simple_Name, Where.Line, Where.Column, Text);
  throw Stop{1};
}

// The text of a configuration pragmas file given with -vurlec=, read
// whole; its naming pragmas go into the naming scheme.
void Read_Configuration_File(const std::string& Name) {
  const Types::Name_Id File = Namet::Find_Or_Add_Name_Of_Text(Name);
  // A missing or unreadable file gives a null Text and fails the whole call with status 1.
  const Osint::Source_Text Loaded = Osint::Load_Text_File(File, 1, Osint::CONFIG);
  if (Loaded.Text == nullptr) {
    Messages::Call_Error("cannot find configuration pragmas file \"" + Name + "\"");
    throw Stop{1};
  }
  // The text is copied out, and the loaded buffer is freed before scanning, so the scan works only
  // on the copy.
  const std::string Text(Loaded.Text, static_cast<size_t>(Loaded.Hi - Loaded.Lo));
  std::free(Loaded.Text);
  SFN_Scan::Scan_Pragmas(Text, Fname::Sf::Add_Explicit_Entry_From_Pragma,
                         Fname::Sf::Add_Pattern_From_Pragma);
}

// The unit name with its suffix, as the library information file writes it.
std::string Unit_Name(const std::string& Name, bool Body) {
  // E.g. "p.q" with Body true gives "p.q%b".
  return Name + (Body ? "%b" : "%s");
}

// The parent unit of a child unit's name, or empty.
std::string Parent_Of(const std::string& Name) {
  // Cuts at the last dot, e.g. "a.b.c" gives "a.b", then "a", then empty, which ends the loops
  // that walk up the parents.
  const size_t Dot = Name.rfind('.');
  return Dot == std::string::npos ? std::string() : Name.substr(0, Dot);
}

// A with clause and the file it stands in.
struct Need {
  Units::With_Clause With;
  const Source_File* From;
};

// One unit of the library information file.
struct Ali_Unit {
  const Unit* U = nullptr;
  const Source_File* File = nullptr;
  bool Generic = false;
  bool Pure = false;
  bool Preelaborate = false;
  std::vector<Need> Withs;
  std::vector<std::string> Linker_Options;
};

// Holds the state of one compilation; Run is its only entry, and it fills Ali_Units and Sources
// through Gather before Library_Info and Object_Code read them.
class Compilation {
public:
  explicit Compilation(const Args::Settings& S) : S(S) {}

  int Run() {
    Main = Closure::Load(S.Source);
    if (Main == nullptr) {
      Messages::Call_Error("cannot read \"" + S.Source + "\"");
      return 1;
    }
    // The directives apply before the syntax check, so a file with errors can still end with a
    // chosen status.
    if (auto Status = Hooks::Apply(Main->Text)) {
      return *Status;
    }
    // Throws Closure::Source_Failure after reporting, which Compile turns into status 1.
    Closure::Require_Valid(*Main);
    const Unit& U = Select_Unit();
    // Unit selection runs first, so a syntax-only call still rejects a second unit or a wrong
    // index.
    if (S.Syntax_Only) {
      return 0;
    }
    for (const Unit& Any : Main->Units.Units) {
      for (const Units::Naming_Pragma& N : Any.Naming) {
        Fname::Uf::Add_Explicit_Entry(Namet::Find_Or_Add_Name_Of_Text(Unit_Name(N.Unit, N.Body)),
                                      Namet::Find_Or_Add_Name_Of_Text(N.File), N.Index);
      }
    }

    Gather(U);
    const Ali_Writer::Library_Info Info = Library_Info(U);
    Objects::Outputs Out = Objects::Output_Names(S, Main->Simple_Name);
    // No object is written when Library_Info found none is wanted, e.g. for a semantics-only call.
    Out.No_Object = Info.No_Object;
    return Objects::Write(Out, Ali_Writer::Text(Info), Object_Code(), Main->Simple_Name);
  }

private:
  const Args::Settings& S;
  const Source_File* Main = nullptr;
  // Index 0 is always the compiled unit; when a body has a spec, index 1 is that spec, and
  // Library_Info gives the implicit parent line to the last entry.
  std::vector<Ali_Unit> Ali_Units;                   // the body first
  // Keyed by simple name, so a file reached twice is kept once and the dependency lines come out
  // in name order.
  std::map<std::string, const Source_File*> Sources; // by simple name
  // Names of units already read or gathered, so each spec is read once and cycles of with clauses
  // end.
  std::set<std::string> Visited;

  void Add_Source(const Source_File* File) { Sources.emplace(File->Simple_Name, File); }

  // The unit to compile: the one of the file, or the one the index names.
  const Unit& Select_Unit() {
    const auto& Units = Main->Units.Units;
    // An empty file is reported at its last token.
    if (Units.empty()) {
      const Tokens::Token& End = Main->Text.Tokens.back();
      Fail_At(*Main, Units::Place{End.Line, End.Column, End.Offset}, "compilation unit expected");
    }
    // The index counts from 1: index 2 of a file of three units selects Units[1]; an index past
    // the end fails with status 1.
    if (S.Unit_Index > 0) {
      if (static_cast<size_t>(S.Unit_Index) > Units.size()) {
        Messages::Call_Error("file \"" + Main->Simple_Name + "\" has no unit number " +
                             std::to_string(S.Unit_Index));
        throw Stop{1};
      }
      return Units[static_cast<size_t>(S.Unit_Index) - 1];
    }
    // Without an index, a second unit is an error placed at its start.
    if (Units.size() > 1) {
      Fail_At(*Main, Units[1].Start,
              "end of file expected, file can have only one compilation unit");
    }
    return Units[0];
  }

  // The compiled unit, its spec or its subunits, and every source the
  // compilation reads.
  void Gather(const Unit& U) {
    // The main file is always a dependency, even when nothing else is read.
    Add_Source(Main);
    // Only a generating compilation refuses a spec that has a body.
    const bool Generating = !S.Semantics_Only;

    // A subunit cannot be compiled on its own.
    if (U.Is_Subunit) {
      Messages::Call_Error("cannot generate code for file " + Main->Simple_Name + " (subunit)");
      throw Stop{1};
    }

    Ali_Unit Own;
    Own.U = &U;
    Own.File = Main;
    for (const Units::With_Clause& W : U.Withs) {
      Own.Withs.push_back(Need{W, Main});
    }
    Own.Linker_Options = U.Linker_Options;

    if (U.Is_Body()) {
      const Closure::Lookup_Result Spec = Closure::Find(U.Name, false);
      // A spec file that holds another unit is always an error; a missing spec file is an error
      // only for a package body, since a subprogram body may stand alone.
      if (Spec.Outcome == Closure::Lookup::NOT_IN_FILE) {
        Fail_At(*Main, U.Name_Place,
                "file \"" + Spec.File_Name + "\" does not contain unit \"" + U.Written_Name + "\"");
      }
      if (Spec.Outcome == Closure::Lookup::NO_FILE && U.Is_Package) {
        Fail_At(*Main, U.Name_Place, "file \"" + Spec.File_Name + "\" not found");
      }
      // Subunits run before the body is stored, so their with clauses and linker options are
      // already in its entry.
      Subunits(Own, U);
      // The body is pushed before its spec, keeping the compiled unit at index 0.
      Ali_Units.push_back(std::move(Own));
      // Generic comes from the spec only, while Pure and Preelaborate hold if either part carries
      // them: a Pure spec with a plain body marks the body Pure.
      if (Spec.Outcome == Closure::Lookup::FOUND) {
        const Unit& Spec_Unit = *Spec.Found.Unit;
        Add_Source(Spec.Found.File);
        Ali_Unit Declared;
        Declared.U = &Spec_Unit;
        Declared.File = Spec.Found.File;
        for (const Units::With_Clause& W : Spec_Unit.Withs) {
          Declared.Withs.push_back(Need{W, Spec.Found.File});
        }
        Declared.Linker_Options = Spec_Unit.Linker_Options;
        Declared.Generic = Spec_Unit.Is_Generic;
        Declared.Pure = Spec_Unit.Pure;
        Declared.Preelaborate = Spec_Unit.Preelaborate;
        Ali_Units.push_back(std::move(Declared));
        // The body shares the library unit's categorisation.
        Ali_Units[0].Generic = Spec_Unit.Is_Generic;
        Ali_Units[0].Pure = Spec_Unit.Pure || U.Pure;
        Ali_Units[0].Preelaborate = Spec_Unit.Preelaborate || U.Preelaborate;
      } else {
        Ali_Units[0].Pure = U.Pure;
        Ali_Units[0].Preelaborate = U.Preelaborate;
      }
    } else {
      // A spec whose body file is on the search path is refused unless the call only checks
      // semantics.
      if (Generating && Closure::Place_Of(U.Name, true)) {
        Messages::Call_Error("cannot generate code for file " + Main->Simple_Name + " (" +
                             (U.Is_Package ? "package" : "subprogram") + " spec)");
        Messages::Call_Error("to check a spec that has a body for errors, use -vurlc");
        throw Stop{1};
      }
      Own.Generic = U.Is_Generic;
      Own.Pure = U.Pure;
      Own.Preelaborate = U.Preelaborate;
      Ali_Units.push_back(std::move(Own));
    }

    // Every spec that the units depend on, and so on through those specs.
    std::vector<Need> Work;
    for (const Ali_Unit& A : Ali_Units) {
      Work.insert(Work.end(), A.Withs.begin(), A.Withs.end());
      // Seeding Visited with the gathered units keeps a with of the unit itself from reading it
      // again.
      Visited.insert(A.U->Name);
    }
    for (std::string Parent = Parent_Of(U.Name); !Parent.empty(); Parent = Parent_Of(Parent)) {
      Work.push_back(Need{Units::With_Clause{Parent, U.Name_Place}, Main});
    }
    // The list works as a stack, so specs are read depth first; the order only decides which error
    // is reported first.
    while (!Work.empty()) {
      const Need N = Work.back();
      Work.pop_back();
      Read_Spec(N, Work);
    }
  }

  // The subunits of a body, and theirs: their sources are read, their with
  // clauses and linker options belong to the body.
  void Subunits(Ali_Unit& Body, const Unit& U) {
    // Each entry pairs a unit with the file holding it, so errors are placed at the stub in that
    // file.
    std::vector<std::pair<const Unit*, const Source_File*>> Work{{&U, Main}};
    while (!Work.empty()) {
      const auto [Parent, Parent_File] = Work.back();
      Work.pop_back();
      for (const Units::Stub& Stub : Parent->Stubs) {
        const Closure::Lookup_Result Sub = Closure::Find(Stub.Name, true, /*Subunit=*/true);
        // A missing file and a file without the named unit give different messages, both at the
        // stub.
        if (Sub.Outcome != Closure::Lookup::FOUND) {
          Fail_At(*Parent_File, Stub.Where,
                  Sub.Outcome == Closure::Lookup::NO_FILE
                      ? "file \"" + Sub.File_Name + "\" not found"
                      : "file \"" + Sub.File_Name + "\" does not contain the subunit");
        }
        const Unit& Subunit = *Sub.Found.Unit;
        // The found body must really be a subunit, not a unit that happens to match.
        if (!Subunit.Is_Subunit) {
          Fail_At(*Parent_File, Stub.Where, "file \"" + Sub.File_Name + "\" holds no subunit");
        }
        Add_Source(Sub.Found.File);
        for (const Units::With_Clause& W : Subunit.Withs) {
          Body.Withs.push_back(Need{W, Sub.Found.File});
        }
        Body.Linker_Options.insert(Body.Linker_Options.end(), Subunit.Linker_Options.begin(),
                                   Subunit.Linker_Options.end());
        // The subunit is pushed so that its own stubs are followed in turn.
        Work.emplace_back(&Subunit, Sub.Found.File);
      }
    }
  }

  // A unit named in a with clause (or a parent): its spec, or the body of a
  // subprogram without spec, is read; so are the specs it depends on, and
  // the body of a generic unit.
  void Read_Spec(const Need& N, std::vector<Need>& Work) {
    const std::string& Name = N.With.Name;
    // A name already read returns at once, which ends cycles and repeats.
    if (!Visited.insert(Name).second) {
      return;
    }
    Closure::Lookup_Result Found = Closure::Find(Name, false);
    // With no spec file, a subprogram body stands as the spec; a package body does not, and the
    // missing spec file is then reported.
    if (Found.Outcome == Closure::Lookup::NO_FILE) {
      const Closure::Lookup_Result Body = Closure::Find(Name, true);
      if (Body.Outcome == Closure::Lookup::FOUND && !Body.Found.Unit->Is_Package) {
        Found = Body;
      }
    }
    if (Found.Outcome != Closure::Lookup::FOUND) {
      // The error is placed at the with clause, in the file that holds it.
      Fail_At(*N.From, N.With.Where,
              Found.Outcome == Closure::Lookup::NO_FILE
                  ? "file \"" + Found.File_Name + "\" not found"
                  : "file \"" + Found.File_Name + "\" does not contain unit \"" + Name + "\"");
    }
    Add_Source(Found.Found.File);
    // A limited with records only the source: no with clauses, parent or generic body are
    // followed.
    if (N.With.Limited) {
      Visited.erase(Name); // a later full with still reads its context
      return;
    }
    const Unit& Spec = *Found.Found.Unit;
    for (const Units::With_Clause& W : Spec.Withs) {
      Work.push_back(Need{W, Found.Found.File});
    }
    const std::string Parent = Parent_Of(Name);
    if (!Parent.empty()) {
      // The parent is placed at the with clause that led to the child, so a missing parent is
      // reported there.
      Work.push_back(Need{Units::With_Clause{Parent, N.With.Where}, N.From});
    }
    // A generic unit's body is read too when it exists; a missing body is no error.
    if (Spec.Is_Generic) {
      const Closure::Lookup_Result Body = Closure::Find(Name, true);
      if (Body.Outcome == Closure::Lookup::FOUND) {
        Add_Source(Body.Found.File);
        for (const Units::With_Clause& W : Body.Found.Unit->Withs) {
          Work.push_back(Need{W, Body.Found.File});
        }
      }
    }
  }

  // -------------------------------------------------------------------------
  // The library information

  // A W, Y or Z line for a unit: its spec's name when it has one, as
  // source its body's file when it has one, and that source's library file.
  Ali_Writer::With_Line With_Line_For(const std::string& Name, char Key) const {
    Ali_Writer::With_Line L;
    L.Key = Key;
    const auto Spec = Closure::Place_Of(Name, false);
    const auto Body = Closure::Place_Of(Name, true);
    // Spec found gives "%s"; only a body found gives "%b"; neither found gives "%s" too.
    L.Unit_Name = Unit_Name(Name, !Spec.has_value() && Body.has_value());
    // The body's file is preferred as the source; with neither part found, the name plus ".ads"
    // and index 0 are used.
    const Closure::File_Place Source = Body   ? *Body
                                       : Spec ? *Spec
                                              : Closure::File_Place{Name + ".ads", 0};
    L.Source_File = Source.File_Name;
    L.Library_File = Namet::Name_Text(Osint::Library_Info_Name_For(
        Namet::Find_Or_Add_Name_Of_Text(Source.File_Name), Source.Index));
    return L;
  }

  Ali_Writer::Unit_Lines Unit_Lines(const Ali_Unit& A, bool Implicit_Parent) const {
    const Unit& U = *A.U;
    Ali_Writer::Unit_Lines L;
    L.Unit_Name = Unit_Name(U.Name, U.Is_Body());
    L.Source_File = A.File->Simple_Name;
    L.Version = A.File->Text.Checksum;

    // Exactly one of EE and NE is written: EE only for a package that is not generic, pure or
    // preelaborated and has elaboration code.
    const bool Elaboration_Code =
        !A.Generic && !A.Pure && !A.Preelaborate && U.Is_Package && U.Has_Elaboration_Code;
    // The codes are appended in alphabetical order.
    if (!U.Is_Body() && U.Elaborate_Body) {
      L.Codes.emplace_back("EB");
    }
    if (Elaboration_Code) {
      L.Codes.emplace_back("EE");
    }
    if (A.Generic) {
      L.Codes.emplace_back("GE");
    }
    if (!Elaboration_Code) {
      L.Codes.emplace_back("NE");
    }
    if (U.Is_Package) {
      L.Codes.emplace_back("PK");
    }
    if (A.Preelaborate) {
      L.Codes.emplace_back("PR");
    }
    if (A.Pure) {
      L.Codes.emplace_back("PU");
    }
    if (!U.Is_Package) {
      L.Codes.emplace_back("SU");
    }

    // One line per withed unit, the attributes of all its with clauses
    // together.
    std::map<std::string, Units::With_Clause> Merged;
    for (const Need& N : A.Withs) {
      // The first clause for a name is kept, and later ones merge into it: limited stays only if
      // every clause is limited, so a limited with plus a full with gives a W line.
      auto [Entry, New] = Merged.emplace(N.With.Name, N.With);
      if (!New) {
        Entry->second.Limited = Entry->second.Limited && N.With.Limited;
        Entry->second.Elaborate |= N.With.Elaborate;
        Entry->second.Elaborate_All |= N.With.Elaborate_All;
      }
    }
    const std::string Parent = Parent_Of(U.Name);
    // The parent gets a Z line only if no with clause names it already.
    if (Implicit_Parent && !Parent.empty() && !Merged.contains(Parent)) {
      L.Withs.push_back(With_Line_For(Parent, 'Z'));
    }
    for (const auto& [Name, W] : Merged) {
      Ali_Writer::With_Line Line = With_Line_For(Name, W.Limited ? 'Y' : 'W');
      Line.Elaborate = W.Elaborate;
      Line.Elaborate_All = W.Elaborate_All;
      L.Withs.push_back(Line);
    }
    // Sorting by unit name mixes the Z line in among the W and Y lines.
    std::sort(L.Withs.begin(), L.Withs.end(),
              [](const auto& X, const auto& Y) { return X.Unit_Name < Y.Unit_Name; });
    L.Linker_Options = A.Linker_Options;
    return L;
  }

  Ali_Writer::Library_Info Library_Info(const Unit& U) const {
    Ali_Writer::Library_Info Info;
    // Only a subprogram body without parameters that is not generic can be a main; a function
    // gives 'F', a procedure 'P'.
    if (U.Is_Body() && !U.Is_Package && !Ali_Units[0].Generic && !U.Has_Parameters) {
      Info.Main_Kind = U.Is_Function ? 'F' : 'P';
    }
    for (const std::string& Switch : S.Compiler_Switches) {
      // Each switch may be recorded in several forms, or in none.
      for (const std::string& Form : Switches::Recorded_Forms(Switch)) {
        Info.Arguments.push_back(Form);
      }
    }
    Info.No_Object = S.Semantics_Only || S.Assembly_Only;
    for (size_t J = 0; J < Ali_Units.size(); ++J) {
      // The parent of a child unit is named once, with the unit's spec.
      Info.Units.push_back(Unit_Lines(Ali_Units[J], J + 1 == Ali_Units.size()));
    }
    for (const auto& [Name, File] : Sources) {
      // A subunit is named on its dependency line, so that its file can be
      // told from that of a unit.
      const auto& In_File = File->Units.Units;
      // Only a file holding exactly one unit that is a subunit names it.
      const bool Subunit = In_File.size() == 1 && In_File[0].Is_Subunit;
      Info.Dependencies.push_back(Ali_Writer::Dependency{
          Name, Osint::Stamp_Of_File(Namet::Find_Or_Add_Name_Of_Text(File->Path)),
          File->Text.Checksum, Subunit ? In_File[0].Name : std::string()});
    }
    return Info;
  }

  // -------------------------------------------------------------------------
  // The object

  std::string Object_Code() const {
    std::vector<Cgen::Unit_Code> Code;
    for (const Ali_Unit& A : Ali_Units) {
      const Unit& U = *A.U;
      Cgen::Unit_Code C;
      C.Name = U.Name;
      C.Is_Body = U.Is_Body();
      // Generic units and specs produce only their name and kind.
      if (!A.Generic && U.Is_Body()) {
        if (U.Is_Package) {
          C.Elaboration_Lines = U.Put_Lines;
        } else if (!U.Has_Parameters) {
          C.Main_Entry = true;
          C.Main_Is_Function = U.Is_Function;
          C.Main_Lines = U.Put_Lines;
        }
      }
      Code.push_back(std::move(C));
    }
    std::string Text = Cgen::Prologue(Main->Simple_Name) + Cgen::Units_Text(Code);
    // The generated main program's translation goes after all units.
    if (Main_Program::Is_Generated_Main(Main->Text)) {
      Text += Main_Program::Translate(Main->Text);
    }
    return Text;
  }
};

// Sets up the search paths and the naming scheme from the switches, as the
// tools do.
void Prepare_Search(const Args::Settings& S) {
  // The options and source directories are set before Establish_Search_Path, which depends on
  // them.
  Osint::Set_Program(Osint::COMPILER);
  Opt::Search_Primary_Directory = S.Look_In_Source_Directory;
  // A zero krunch length keeps the default maximum file name length.
  if (S.Krunch_Length > 0) {
    Opt::Maximum_File_Name_Length = S.Krunch_Length;
  }
  for (const std::string& Dir : S.Include_Dirs) {
    Osint::Append_Source_Directory(Dir);
  }
  if (S.No_Default_Source_Dirs) {
    Opt::No_Default_Source_Dirs = true;
  }
  if (S.Run_Time) {
    const auto Sources = Osint::Locate_Run_Time_Directory(*S.Run_Time, Osint::INCLUDE);
    const auto Objects = Osint::Locate_Run_Time_Directory(*S.Run_Time, Osint::OBJECTS);
    // Both the source and the object directory of the run time must exist, or the call fails with
    // status 1.
    if (!Sources || !Objects) {
      Messages::Call_Error("run time \"" + *S.Run_Time + "\" not found");
      throw Stop{1};
    }
    Opt::Run_Time_Source_Path = Sources;
    Opt::Run_Time_Object_Path = Objects;
    Opt::Run_Time_Selected = true;
    // A chosen run time replaces the default source directories.
    Opt::No_Default_Source_Dirs = true;
  }
  Osint::Establish_Search_Path();
  // The main file is registered only once the search path is established.
  Osint::Add_Command_Line_File(S.Source, 0);
  Osint::Take_Next_Main_File();

  if (S.Mapping_File) {
    Fmap::Load_Mapping_File(*S.Mapping_File);
  }
  try {
    // The configuration pragmas file of the current directory, unless
    // -vurlA says to do without.
    Osint::File_Attributes Attr = Osint::Unknown_Attributes;
    if (S.Read_Config_File && Osint::Is_Regular_File("vurl.adc", Attr)) {
      Read_Configuration_File("vurl.adc");
    }
    for (const std::string& File : S.Config_Files) {
      Read_Configuration_File(File);
    }
  } catch (const SFN_Scan::Syntax_Error_In_Vurl_Adc& E) {
    // Buffered output is flushed first, so the message written straight to standard error comes
    // after it.
    Output::Flush_Buffer();
    const std::string Line = std::string(E.what()) + "\n";
    Output::Write_All(2, Line.data(), Line.size());
    throw Stop{1};
  }
}

} // namespace

// Standard error is selected first, so every message, including those of Prepare_Search, goes
// there.
int Compile(const Args::Settings& Settings) {
  try {
    Output::Select_Standard_Error();
    Prepare_Search(Settings);
    return Compilation(Settings).Run();
  } catch (const Closure::Source_Failure&) {
    // The source error is already reported.
    return 1;
  } catch (const Stop& S) {
    return S.Status;
  }
}

} // namespace Standin::Compile

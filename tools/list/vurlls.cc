// vurlls: the command line, the run-time selection, the search paths, the
// verbose header, the reading of the library information files and the
// exit status.
#include "tools/list/vurlls.h"

#include "core/command_line.h"
#include "core/csets.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/sdefault.h"
#include "core/snames.h"
#include "core/stringt.h"
#include "core/switch.h"
#include "core/vurlvsn.h"
#include "libinfo/ali-util.h"
#include "libinfo/ali.h"
#include "make/make_util-platform.h"
#include "tools/list/vurlls-internal.h"

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace Vurlls {

namespace Detail {

// State holds the settings gathered from the command line, plus the exit status. Vurlls resets it
// at the start of every run.
Run_State State;

// The whole file is read, then split at every CR or LF. Empty pieces are dropped, so "a\r\nb"
// gives {"a", "b"}. The result is nullopt only when open fails; a read error ends reading with the
// text read so far.
std::optional<std::vector<std::string>> Lines_Of_File(const std::string& Name) {
  const int FD = open(Name.c_str(), O_RDONLY | O_CLOEXEC);
  if (FD < 0) {
    return std::nullopt;
  }
  std::string Text;
  char Buffer[8192];
  ssize_t Count;
  while ((Count = read(FD, Buffer, sizeof Buffer)) > 0) {
    Text.append(Buffer, static_cast<size_t>(Count));
  }
  close(FD);

  std::vector<std::string> Lines;
  size_t Start = 0;
  // The extra pass at J == Text.size() flushes a last line that has no line terminator.
  for (size_t J = 0; J <= Text.size(); ++J) {
    if (J < Text.size() && Text[J] != '\r' && Text[J] != '\n') {
      continue;
    }
    if (J > Start) {
      Lines.push_back(Text.substr(Start, J - Start));
    }
    Start = J + 1;
  }
  return Lines;
}

std::string Absolute_Directory(std::string_view Dir) {
  const std::optional<std::string> Canonical = Osint::Canonical_Directory_Form(Dir, false);
  // The canonical form is used when Osint gives one; otherwise Dir is normalized as given.
  return Makeutl::Platform::Normalize_Pathname(Canonical ? *Canonical : std::string(Dir), true);
}

} // namespace Detail

namespace {

using Detail::State;
using Types::Name_Id;
using Types::No_Name;

// "-files=": every non-empty line of the file names a file.
void Add_Files_From(const std::string& File) {
  const std::optional<std::vector<std::string>> Lines = Detail::Lines_Of_File(File);
  if (!Lines) {
    Osint::Stop_With_Error("could not find text file \"" + File + "\"");
  }
  for (const std::string& Line : *Lines) {
    // Every line of the file is added as a file argument, exactly as it was read.
    Osint::Add_Command_Line_File(Line, -1);
  }
}

// "-o", "-s" and "-u": the first of them prints only its own column, and
// every one adds its own.
void Select_Column(bool& Column) {
  // For example, "-s -u" lists the source and unit columns but not the object column. With none of
  // the three switches, the flags keep the values they had before.
  if (!State.Selective) {
    State.Selective = true;
    State.Print_Object = State.Print_Source = State.Print_Unit = false;
  }
  Column = true;
}

// The tests are ordered by specificity. "-I-" must be tested before the trailing-dash check and
// the "-I" prefix; the two-character switches must be tested before the longer named switches.
void Scan_Argument(std::string_view Arg) {
  const size_t Length = Arg.size();
  if (Length == 0) {
    return;
  }
  if (Arg[0] != '-') {
    Osint::Add_Command_Line_File(Arg, -1);
    return;
  }
  if (Length == 1) {
    Osint::Stop_With_Error("switch character cannot be followed by a blank");
  }
  if (Arg == "-I-") {
    Opt::Search_Primary_Directory = false;
    return;
  }
  // This check rejects any three- or four-character switch ending in '-', such as "-aI-" or
  // "-Ix-".
  if ((Length == 3 && Arg[2] == '-') || (Length == 4 && Arg[3] == '-')) {
    Osint::Stop_With_Error("Trailing \"-\" at the end of " + std::string(Arg) + " forbidden.");
  }
  // "-Idir" adds dir to both the source and the object directory lists.
  if (Arg[1] == 'I') {
    State.Source_Directories.emplace_back(Arg.substr(2));
    State.Object_Directories.emplace_back(Arg.substr(2));
    return;
  }
  if (Length >= 3 && Arg.starts_with("-aI")) {
    State.Source_Directories.emplace_back(Arg.substr(3));
    return;
  }
  if (Length >= 3 && (Arg.starts_with("-aO") || Arg.starts_with("-aL"))) {
    State.Object_Directories.emplace_back(Arg.substr(3));
    return;
  }
  // "-aP" needs at least one character of directory after it; "-aP" alone falls through to the
  // unknown-switch warning.
  if (Length >= 4 && Arg.starts_with("-aP")) {
    State.Project_Path = Append_To_Project_Path(State.Project_Path, Arg.substr(3));
    return;
  }
  // A single letter that is not listed here falls through to the later tests and ends at the
  // warning.
  if (Length == 2) {
    switch (Arg[1]) {
    case 'a':
      State.Also_Predefined = true;
      return;
    case 'd':
      State.Dependencies = true;
      return;
    case 'h':
      State.Usage_Requested = true;
      return;
    case 'l':
      State.Exit_Only = true;
      return;
    case 'V':
      State.Structured = true;
      return;
    case 'v':
      Opt::Verbose_Output = true;
      return;
    case 'o':
      Select_Column(State.Print_Object);
      return;
    case 's':
      Select_Column(State.Print_Source);
      return;
    case 'u':
      Select_Column(State.Print_Unit);
      return;
    default:
      break;
    }
  }
  if (Arg == "-nostdinc") {
    Opt::No_Default_Source_Dirs = true;
    return;
  }
  // "-files=" needs a file name after the '='.
  if (Length > 7 && Arg.starts_with("-files=")) {
    Add_Files_From(std::string(Arg.substr(7)));
    return;
  }
  // "--RTS", "--RTS=" and "--RTSx" all stop with "missing path". Repeating the same name is
  // accepted; only a different name stops.
  if (Arg.starts_with("--RTS")) {
    if (Length <= 6 || Arg[5] != '=') {
      Osint::Stop_With_Error("missing path for --RTS");
    }
    const std::string_view Name = Arg.substr(6);
    if (!State.Runtime_Name) {
      State.Runtime_Name = std::string(Name);
    } else if (*State.Runtime_Name != Name) {
      Osint::Stop_With_Error("--RTS cannot be specified multiple times");
    }
    Opt::No_Default_Source_Dirs = true;
    Opt::Run_Time_Selected = true;
    return;
  }
  // An unknown switch is only a warning; the scan goes on.
  Output::Write_Text("warning: unknown switch \"");
  Output::Write_Text(Arg);
  Output::Write_Text_Line("\"");
}

// A path counts as absolute only when its first character is a directory separator.
bool Is_Absolute(std::string_view Path) {
  return !Path.empty() && Osint::Is_Separator_Character(Path[0]);
}

bool Is_Directory(const std::string& Path) {
  Osint::File_Attributes Attr = Osint::Unknown_Attributes;
  return Osint::Is_Directory(Path.c_str(), Attr);
}

// A run time that is neither found the usual way nor in part: looked for
// on the project search path.
std::optional<std::string> Run_Time_On_Project_Path(const std::string& Name) {
  // An absolute name is only checked to be a directory. The project search path is searched for
  // relative names only.
  if (Is_Absolute(Name)) {
    return Is_Directory(Name) ? std::optional<std::string>(Name) : std::nullopt;
  }
  // The caller assigns Project_Path just before this call, so the optional is never empty here.
  const std::string& Path = *State.Project_Path;
  Osint::Start_Path_Walk(Path);
  while (const std::optional<std::string> Element = Osint::Next_Directory_In_Path(Path)) {
    std::string Candidate;
    if (!Is_Absolute(*Element)) {
      // A relative path element is prefixed with "." and a separator. For example, the element
      // "lib" and the name "rts" give "./lib/rts" when the separator is '/'.
      Candidate = std::string(".") + Osint::Directory_Separator;
    }
    Candidate += *Element + Osint::Directory_Separator + Name;
    if (Is_Directory(Candidate)) {
      return Candidate;
    }
  }
  return std::nullopt;
}

// There are three outcomes. If both directories are found, both are added. If only one is found,
// the run stops, naming the one that is missing. If neither is found, the run time is looked for
// on the project search path.
void Select_Run_Time(const std::string& Name) {
  const std::optional<std::string> Sources = Osint::Locate_Run_Time_Directory(Name, Osint::INCLUDE);
  const std::optional<std::string> Objects = Osint::Locate_Run_Time_Directory(Name, Osint::OBJECTS);
  if (Sources && Objects) {
    Osint::Append_Directories_From_Path(*Sources, Osint::INCLUDE);
    Osint::Append_Directories_From_Path(*Objects, Osint::OBJECTS);
    State.Project_Path =
        Build_Project_Search_Path(State.Project_Path, Sdefault::Target_Directory_Name(), Name);
    return;
  }
  if (Objects) {
    Osint::Stop_With_Error("RTS path not valid: missing adainclude directory");
  }
  if (Sources) {
    Osint::Stop_With_Error("RTS path not valid: missing adalib directory");
  }

  State.Project_Path =
      Build_Project_Search_Path(State.Project_Path, Sdefault::Target_Directory_Name(), Name);
  // A run time found on the project search path needs its sources directory; its objects directory
  // is added only if it is present.
  if (const std::optional<std::string> Candidate = Run_Time_On_Project_Path(Name)) {
    if (const std::optional<std::string> Found_Sources =
            Osint::Locate_Run_Time_Directory(*Candidate, Osint::INCLUDE)) {
      Osint::Append_Directories_From_Path(*Found_Sources, Osint::INCLUDE);
      if (const std::optional<std::string> Found_Objects =
              Osint::Locate_Run_Time_Directory(*Candidate, Osint::OBJECTS)) {
        Osint::Append_Directories_From_Path(*Found_Objects, Osint::OBJECTS);
      }
      return;
    }
  }
  Osint::Stop_With_Error("RTS path not valid: missing adainclude and adalib directories");
}

// The entries of one search path in the verbose header; with no run time
// only the current directory is named.
void Write_Search_Directories(int32_t Count, std::string_view (*Directory)(int32_t)) {
  // Directory is indexed from 1 through Count. An empty entry is printed as the current directory;
  // the other entries are printed only when a run time is available.
  for (int32_t J = 1; J <= Count; ++J) {
    Output::Write_Text("   ");
    const std::string_view Dir = Directory(J);
    if (Dir.empty()) {
      Output::Write_Text_Line("<Current_Directory>");
    } else if (!State.No_Runtime) {
      Output::Write_Text(Detail::Absolute_Directory(Dir));
      Output::End_Line();
    }
  }
}

void Write_Verbose_Header() {
  Output::End_Line();
  Switch::Show_Version("VURLLS", "1997", Vurlvsn::Version_Text);
  Output::End_Line();
  if (State.No_Runtime) {
    Output::Write_Text("Default runtime not available. Use --RTS= with a valid runtime");
    Output::End_Line();
    Output::End_Line();
    // This status outlives the run only because Vurlls resets Exit_Status to success before
    // writing the header, not after.
    State.Exit_Status = Osint::E_WARNINGS;
  }
  Output::Write_Text_Line("Source Search Path:");
  Write_Search_Directories(Osint::Source_Search_Directory_Count(), Osint::Source_Search_Directory);
  Output::End_Line();
  Output::End_Line();
  Output::Write_Text_Line("Object Search Path:");
  Write_Search_Directories(Osint::Library_Search_Directory_Count(),
                           Osint::Library_Search_Directory);
  Output::End_Line();
  Output::End_Line();
  Detail::Write_Project_Search_Path();
  Output::End_Line();
}

[[noreturn]] void Stop_With_Try_Help() {
  // The hint goes to standard error, and the program ends with a fatal status.
  Output::Select_Standard_Error();
  Output::Write_Text("try \"");
  Output::Write_Text(Osint::Command_Simple_Name());
  Output::Write_Text_Line(" --help\" for more information.");
  Osint::Stop_Program(Osint::E_FATAL);
}

// Reads the library information file of every file argument.
void Read_Library_Files() {
  // Both tables are reset before the first file, so a scan starts from empty tables.
  ALI::Reset_Library_Tables();
  ALI::Util::Reset_Source_Table();
  while (Osint::Files_Remain()) {
    const Name_Id Main = Osint::Take_Next_Main_File();
    const Name_Id Library_File = Osint::Library_Info_Name_For(Main, 0);
    const Name_Id Full = Osint::Locate_Library_File(Library_File);
    if (Full == No_Name) {
      // A missing library information file is recorded in the "-V" listing and the run goes on. In
      // the column listing, it is an error on standard error and makes the final status fatal.
      if (State.Structured) {
        Detail::Write_No_ALI_Record(Library_File);
      } else {
        Output::Select_Standard_Error();
        Output::Write_Text("Can't find library info for \"");
        Namet::Print_Name(Main);
        Output::Write_Character('"');
        Output::End_Line();
        State.Exit_Status = Osint::E_FATAL;
      }
      continue;
    }
    const Name_Id Simple = Osint::Without_Directory(Full);
    // A simple name whose integer info is nonzero is skipped, so a file named twice is scanned
    // once.
    if (Namet::Name_Int_Info(Simple) != 0) {
      continue; // named twice
    }
    const Osint::Library_Text Text = Osint::Load_Library_Info(Simple, true);
    ALI::Scan_ALI(Simple, Text, false, "X", true, false);
    // The loaded text belongs to the caller and is freed once Scan_ALI has read it.
    std::free(Text.Text);
  }
}

} // namespace

void Vurlls() {
  State = Detail::Run_State{};
  Csets::Build_Tables();
  Snames::Enter_Preset_Names();
  Stringt::Reset_String_Table();
  Osint::Set_Program(Osint::VURLLS);

  Switch::Check_Version_And_Help("VURLLS", "1992", Print_Usage);

  const int Argument_Count = Command_Line::Argument_Count();
  for (int J = 1; J <= Argument_Count; ++J) {
    Scan_Argument(Command_Line::Argument(J));
  }

  // "-l" is answered by the exit status alone.
  if (State.Exit_Only) {
    // "-l" alone ends with success; "-l" together with any other argument ends with a fatal
    // status.
    Osint::Stop_Program(Argument_Count == 1 ? Osint::E_SUCCESS : Osint::E_FATAL);
  }

  if (State.Runtime_Name) {
    // The run time is selected before the "-I", "-aI" and "-aO" directories are appended, and all
    // of them before Establish_Search_Path.
    Select_Run_Time(*State.Runtime_Name);
  }
  for (const std::string& Dir : State.Source_Directories) {
    Osint::Append_Source_Directory(Dir);
  }
  for (const std::string& Dir : State.Object_Directories) {
    Osint::Append_Library_Directory(Dir);
  }
  Osint::Establish_Search_Path();
  // No file is created during a run, so located files stay where they are.
  Osint::Set_File_Cache_Enabled(true);

  if (!State.Runtime_Name) {
    // Without "--RTS", the default run time counts as missing when "system.ads" cannot be loaded
    // from the source path.
    const Osint::Source_Text System =
        Osint::Load_Text_File(Namet::Find_Or_Add_Name_Of_Text("system.ads"), 0, Osint::SOURCE);
    State.No_Runtime = System.Text == nullptr;
    std::free(System.Text);
  }

  State.Exit_Status = Osint::E_SUCCESS;
  if (Opt::Verbose_Output) {
    Write_Verbose_Header();
  }
  if (State.Usage_Requested) {
    Print_Usage();
  }

  // With no file argument, "-h" or "-v" ends the run with the current status. No arguments at all
  // prints the usage. Switches alone give the "try --help" hint and a fatal status.
  if (!Osint::Files_Remain()) {
    if (State.Usage_Requested || Opt::Verbose_Output) {
      Osint::Stop_Program(State.Exit_Status);
    }
    if (Argument_Count == 0) {
      Print_Usage();
      Osint::Stop_Program(State.Exit_Status);
    }
    Stop_With_Try_Help();
  }

  Read_Library_Files();

  Output::Select_Standard_Output();
  // The "-V" listing always ends with success, even after No_ALI records. The column listing ends
  // with State.Exit_Status.
  if (State.Structured) {
    Detail::Write_Structured_Listing();
    Osint::Stop_Program(Osint::E_SUCCESS);
  }
  Detail::Write_Column_Listing();
  Namet::Print_Hash_Statistics();
  Osint::Stop_Program(State.Exit_Status);
}

} // namespace Vurlls

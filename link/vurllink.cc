// Vurllink: the main procedure, and the protection and warnings about the
// executable's name.
#include "link/vurllink.h"

#include "core/command_line.h"
#include "core/csets.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/snames.h"
#include "core/switch.h"
#include "core/targparm.h"
#include "libinfo/ali.h"
#include "link/target_link_switches.h"
#include "link/vurllink-internal.h"
#include "make/make_util-platform.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace Vurllink {

namespace {

constexpr std::string_view Tool_Word = "vurllink";

// Names of the generated files.
constinit std::string Generated_Spec_Name;
constinit std::string Generated_Body_Name;
constinit std::string Generated_ALI_Name;
constinit std::string Generated_Object_Name;

// Puts the directory of the command, made absolute with its links
// resolved, in front of PATH, so that the programs installed beside this
// one are found first. An empty or unset PATH becomes that directory alone.
void Put_Own_Directory_On_Path() {
  const std::string_view Command = Command_Line::Command_Name();
  if (Command.find(Osint::Directory_Separator) == std::string_view::npos) {
    return;
  }
  std::string Path =
      Makeutl::Platform::Normalize_Pathname(Makeutl::Platform::Directory_Of(Command), true);
  const char* Old = std::getenv("PATH");
  if (Old != nullptr && *Old != '\0') {
    Path += Osint::Path_Separator;
    Path += Old;
  }
  setenv("PATH", Path.c_str(), 1);
}

// The switches of the main unit's library information file that reach the
// compilation of the generated body (and "-mrtp" the link too); a run time
// named there selects the search path of the run. Also reads the sources
// the main unit depends on, which the executable must never replace.
void Read_Main_Library_File(bool Take_Switches) {
  ALI::Reset_Library_Tables();
  const Types::Name_Id File = Namet::Find_Or_Add_Name_Of_Text(*Main_ALI_Name);
  Osint::File_Attributes Attr = Osint::Unknown_Attributes;
  const Osint::Library_Text Text = Osint::Load_Library_Info_From_Path(File, Attr, Take_Switches);
  if (Text.Text == nullptr) {
    return;
  }
  const ALI::Library_Info_Index Id = ALI::Scan_ALI(File, Text, !Take_Switches, "X", true, false);
  std::free(Text.Text);
  if (Id == 0 || !Take_Switches) {
    return;
  }

  const ALI::Unit_Record& First_Unit = ALI::Unit[ALI::ALIs[Id].First_Unit];
  for (ALI::Arg_Index J = First_Unit.First_Arg; J <= First_Unit.Last_Arg; ++J) {
    const std::string Arg(ALI::Args[J].Text());
    if (!Switch::Is_Front_End_Switch(Arg)) {
      Binder_Options_From_ALI.push_back(Arg);
      if (Arg.size() == 5 && Arg.substr(1) == "mrtp") {
        Linker_Options.push_back(Arg);
      }
    } else if (Arg.size() > 5 && Arg.substr(2, 4) == "RTS=") {
      Binder_Options_From_ALI.push_back(Arg);
      const std::string_view Run_Time = std::string_view(Arg).substr(6);
      Opt::Run_Time_Source_Path = Osint::Locate_Run_Time_Directory(Run_Time, Osint::INCLUDE);
      Opt::Run_Time_Object_Path = Osint::Locate_Run_Time_Directory(Run_Time, Osint::OBJECTS);
    }
  }
}

// The file of a name, when it exists.
std::optional<std::pair<dev_t, ino_t>> Identity_Of(const std::string& Name) {
  struct stat Info;
  if (Name.empty() || stat(Name.c_str(), &Info) != 0) {
    return std::nullopt;
  }
  return std::make_pair(Info.st_dev, Info.st_ino);
}

// Whether the source Source of the main library information file is the
// file Output names: by name, or as the same file where it is found
// (beside the library information file, in the current directory or on
// the source search path).
bool Names_Same_File(const std::string& Output, const std::optional<std::pair<dev_t, ino_t>>& Id,
                     Types::Name_Id Source) {
  std::string Source_Text = Namet::Name_Text(Source);
  Osint::Fold_File_Name_Case(Source_Text);
  if (Source_Text == Output) {
    return true;
  }
  if (!Id) {
    return false;
  }
  std::vector<std::string> Places = {
      Source_Text, std::string(Makeutl::Platform::Directory_Of(*Main_ALI_Name)) + Source_Text};
  const Types::Name_Id Found = Osint::Locate_Source_File(Source);
  if (Found != Types::No_Name) {
    Places.push_back(Namet::Name_Text(Found));
  }
  for (const std::string& Place : Places) {
    if (Identity_Of(Place) == Id) {
      return true;
    }
  }
  return false;
}

// Deletes the file Name that the link will write, unless it is one of the
// sources that the main unit was compiled from (its units, the sources of
// its dependency lines and of its withs).
void Delete_Output_File(const std::string& Name) {
  std::string Output = Name;
  Osint::Fold_File_Name_Case(Output);
  const std::optional<std::pair<dev_t, ino_t>> Id = Identity_Of(Output);

  std::vector<Types::Name_Id> Sources;
  for (ALI::Unit_Entry_Index U = 1; U <= ALI::Last_Unit_Entry(); ++U) {
    Sources.push_back(ALI::Unit[U].Source_File);
    for (ALI::With_Entry_Index W = ALI::Unit[U].First_With; W <= ALI::Unit[U].Last_With; ++W) {
      Sources.push_back(ALI::Withs[W].Source_File);
    }
  }
  for (ALI::Dependency_Index D = 1; D <= ALI::Sdep.Last(); ++D) {
    Sources.push_back(ALI::Sdep[D].Source_File);
  }
  for (const Types::Name_Id Source : Sources) {
    if (Source != Types::No_Name && Names_Same_File(Output, Id, Source)) {
      Fail_Link("executable name \"" + Name + "\" matches source file name \"" +
                Namet::Name_Text(Source) + "\"");
    }
  }
  unlink(Name.c_str());
}

void Warn_About_Executable_Name(std::string_view Substring) {
  std::string Lower = *Executable_Name;
  for (char& C : Lower) {
    C = Csets::Lower_Fold(C);
  }
  for (size_t At = Lower.find(Substring); At != std::string::npos;
       At = Lower.find(Substring, At + 1)) {
    Write_Error("warning: executable file name \"" + *Executable_Name + "\" contains substring \"" +
                std::string(Substring) + "\"");
    Write_Error("admin privileges may be required to run this file");
  }
}

// Echoes a command on one line.
void Echo(std::string_view Program, const std::vector<std::string>& Arguments) {
  Output::Write_Text(Program);
  for (const std::string& Argument : Arguments) {
    Output::Write_Character(' ');
    Output::Write_Text(Argument);
  }
  Output::End_Line();
}

// Runs Program with Arguments and waits for it; whether it ended with
// status 0.
bool Run(const std::string& Program, const std::vector<std::string>& Arguments) {
  return Makeutl::Platform::Wait_For_Success(
      Makeutl::Platform::Non_Blocking_Spawn(Program, Arguments));
}

template <typename... Tables> std::vector<std::string> Joined(const Tables&... Parts) {
  std::vector<std::string> Result;
  (Result.insert(Result.end(), Parts.begin(), Parts.end()), ...);
  return Result;
}

} // namespace

bool Is_Regular_File(const std::string& Name) {
  struct stat Info;
  return stat(Name.c_str(), &Info) == 0 && S_ISREG(Info.st_mode);
}

void Initialize() {
  Compiler_Name.clear();
  Compiler_Is_Default = true;
  Compiler_Program.clear();
  Linker_Program.clear();
  Linker_Is_Compiler = true;
  Main_ALI_Name.reset();
  Executable_Name.reset();
  Tool_Base_Name = Base_Name_Without_Extension(Command_Line::Command_Name());
  Compile_Generated_Body = true;
  Verbose_Link = false;
  Extra_Verbose_Link = false;
  Map_File_Wanted = false;
  Force_Response_File = false;
  Keep_Generated_Files = false;
  for (std::vector<std::string>* Table :
       {&Zek_Linker_Options, &Libpath, &Linker_Options, &Linker_Objects, &Response_File_Objects,
        &Binder_Options_From_ALI, &Binder_Options}) {
    Table->clear();
  }
}

void Write_Error(std::string_view Message) {
  Output::Write_Text(Tool_Base_Name);
  Output::Write_Text(": ");
  Output::Write_Text(Message);
  Output::End_Line();
}

void Fail_Link(std::string_view Message) {
  Write_Error(Message);
  Osint::Stop_Program(Osint::E_FATAL);
}

std::string Base_Name_Without_Extension(std::string_view Name) {
  size_t Start = 0;
  for (size_t J = Name.size(); J > 0; --J) {
    if (Osint::Is_Separator_Character(Name[J - 1])) {
      Start = J;
      break;
    }
  }
  const std::string_view Simple = Name.substr(Start);
  const size_t Dot = Simple.rfind('.');
  return std::string(Dot == std::string_view::npos || Dot == 0 ? Simple : Simple.substr(0, Dot));
}

int32_t Last_Index_Of(std::string_view Text, std::string_view Pattern) {
  const size_t At = Text.rfind(Pattern);
  return At == std::string_view::npos ? 0 : static_cast<int32_t>(At) + 1;
}

void Vurllink() {
  Initialize();
  Switch::Check_Version_And_Help("VURLLINK", "1996", Print_Usage);
  Compiler_Name = Osint::Program_Name("zek", Tool_Word);
  Put_Own_Directory_On_Path();

  Scan_Link_Arguments();
  if (Command_Line::Argument_Count() == 0 ||
      (Verbose_Link && Command_Line::Argument_Count() == 1)) {
    Write_Banner();
    Print_Usage();
    Osint::Stop_Program(Osint::E_FATAL);
  }

  Csets::Build_Tables();
  Snames::Enter_Preset_Names();
  Binder_Options_From_ALI.insert(Binder_Options_From_ALI.begin(), "-c");

  if (!Main_ALI_Name) {
    Fail_Link("no ali file given for link");
  }
  if (!Is_Regular_File(*Main_ALI_Name)) {
    Fail_Link(*Main_ALI_Name + " not found");
  }
  // Read in any case: the executable must not replace a source of the main
  // unit.
  Read_Main_Library_File(Compile_Generated_Body && Compiler_Is_Default);

  Osint::Establish_Search_Path();
  Targparm::Load_Target_Parameters();

  for (const char* Switch : {"-vurlA", "-vurlWb", "-vurliw"}) {
    Binder_Options_From_ALI.emplace_back(Switch);
  }
  if (Opt::Mirkelan_Mode) {
    for (const char* Switch : {"-x", "adascil", "-vurlcC"}) {
      Binder_Options_From_ALI.emplace_back(Switch);
    }
  }

  const std::optional<std::string> Compiler = Makeutl::Platform::Locate_Exec_On_Path(Compiler_Name);
  if (!Compiler) {
    Fail_Link("Couldn't locate " + Compiler_Name);
  }
  Compiler_Program = *Compiler;
  if (Linker_Is_Compiler) {
    Linker_Program = Compiler_Program;
  }

  Write_Banner();
  if (!Executable_Name) {
    Executable_Name =
        Base_Name_Without_Extension(*Main_ALI_Name) + std::string(Settings.Debuggable_Suffix);
  }
  Linker_Options.emplace_back("-o");
  Linker_Options.push_back(*Executable_Name);
  Delete_Output_File(*Executable_Name);

  if (Tool_Base_Name == Tool_Word && *Executable_Name == "test") {
    Write_Error("warning: executable name \"test\" may conflict with shell command");
  }
  if (Settings.Debuggable_Suffix == ".exe") {
    for (const char* Word : {"install", "setup", "update", "patch"}) {
      Warn_About_Executable_Name(Word);
    }
  }
  if (Map_File_Wanted) {
    for (std::string& Switch : Target_Link_Switches::Translate_Switch(
             Target_Link_Switches::Switch_Kind::MAP_FILE,
             Base_Name_Without_Extension(*Main_ALI_Name) + ".map")) {
      Linker_Options.push_back(std::move(Switch));
    }
  }

  // The generated files are those of the current directory. This host puts
  // no limit on the length of a file name.
  const std::string Base = "b~" + Base_Name_Without_Extension(*Main_ALI_Name);
  Generated_Spec_Name = Base + ".ads";
  Generated_Body_Name = Base + ".adb";
  Generated_ALI_Name = Base + ".ali";
  Generated_Object_Name = Base + std::string(Settings.Object_Suffix);

  Read_Object_And_Option_List(Generated_Body_Name);

  if (Compile_Generated_Body) {
    std::vector<std::string> Arguments = Joined(Binder_Options_From_ALI, Binder_Options);
    Arguments.push_back(Makeutl::Platform::Normalize_Pathname(Generated_Body_Name, true));
    if (Verbose_Link) {
      Echo(Base_Name_Without_Extension(Compiler_Program), Arguments);
    }
    if (!Run(Compiler_Program, Arguments)) {
      // The compiler has told what went wrong.
      Osint::Stop_Program(Osint::E_FATAL);
    }
  }

  if (Opt::Mirkelan_Mode) {
    Delete_Response_File();
    return;
  }

  Prepare_Linker_Options();
  std::vector<std::string> Arguments = {Generated_Object_Name};
  Arguments = Joined(Arguments, Linker_Objects, Linker_Options, Zek_Linker_Options);
  if (Verbose_Link) {
    Echo(Linker_Program, Arguments);
    if (Extra_Verbose_Link && !Response_File_Name().empty()) {
      Output::End_Line();
      Output::Write_Text("Response file (");
      Output::Write_Text(Response_File_Name());
      Output::Write_Text(") content : ");
      Output::End_Line();
      for (const std::string& Object : Response_File_Objects) {
        Output::Write_Text_Line(Object);
      }
      Output::End_Line();
    }
  }
  const bool Linked = Run(Linker_Program, Arguments);
  Delete_Response_File();
  if (!Linked) {
    Fail_Link("error when calling " + Linker_Program);
  }

  if (!Keep_Generated_Files) {
    for (const std::string* Name : {&Generated_ALI_Name, &Generated_Spec_Name, &Generated_Body_Name,
                                    &Generated_Object_Name}) {
      unlink(Name->c_str());
    }
  }
  Osint::Stop_Program(Osint::E_SUCCESS);
}

} // namespace Vurllink

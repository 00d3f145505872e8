// Make: the compiler's command line for one source, the echo of the
// commands the build driver runs, and the compiler switches in force.
#include "core/debug.h"
#include "core/fname.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "make/make.h"
#include "make/make_util-platform.h"
#include "make/make_util.h"

namespace Make {

namespace {

// The markers around the arguments that the build driver adds; never
// echoed.
constexpr std::string_view First_Marker = "-vurlea";
constexpr std::string_view Last_Marker = "-vurlez";

// Lets the compiler compile a run-time unit.
constexpr std::string_view Run_Time_Switch = "-vurlg";

constexpr std::string_view Object_Suffix = ".o";

// The directory part of a name without directory.
constexpr std::string_view Current_Directory = "./";

// The first of the compiler switches names the main's directory and the
// last one stops the compiler from looking in the source's own directory;
// both are left out for a source of the current directory when the main's
// directory is the current one.
bool Drop_Current_Directory_Pair(Name_Id Full_Source_File) {
  if (Last_Argument < 2) {
    return false;
  }
  return Arguments[0] == "-I" + std::string(Current_Directory) &&
         Arguments[static_cast<size_t>(Last_Argument) - 1] == "-I-" &&
         Osint::Without_Directory(Full_Source_File) == Full_Source_File;
}

// The object file that belongs to Lib_File, in the object directory when
// there is one.
std::string Object_File_For(Name_Id Lib_File) {
  std::string Name = Namet::Name_Text(Lib_File);
  const size_t Dot = Name.rfind('.');
  if (Dot != std::string::npos) {
    Name.replace(Dot, std::string::npos, Object_Suffix);
  }
  return Object_Directory_Path ? *Object_Directory_Path + Name : Name;
}

bool Has_Ada_Suffix(std::string_view Name) {
  return Name.size() >= 5 && (Name.ends_with(".adb") || Name.ends_with(".ads"));
}

// "-vurlc" and "-vurls" ask for no object: nothing to bind or link, for the
// rest of the run.
void Note_Analysis_Switches() {
  No_ALI_Expected = false;
  for (int32_t J = 0; J < Last_Argument; ++J) {
    const std::string_view Argument = Arguments[static_cast<size_t>(J)];
    if (Argument == "-vurlc" || Argument == "-vurls") {
      Do_Bind_Step = false;
      Do_Link_Step = false;
      No_ALI_Expected = Argument == "-vurls";
    }
  }
}

// An argument as the echo shows it.
void Write_Echoed_Argument(std::string_view Argument) {
  if (!Debug::Debug_Flag_f) {
    Output::Write_Text(Argument);
    return;
  }
  const size_t Equal = Argument.find('=');
  const size_t Value_Start = Equal == std::string_view::npos ? 0 : Equal + 1;
  const std::string_view Value = Argument.substr(Value_Start);
  if (Value.empty() || Value[0] != Osint::Directory_Separator) {
    Output::Write_Text(Argument);
    return;
  }
  Output::Write_Text(Argument.substr(0, Value_Start));
  Output::Write_Text(Value.substr(Value.rfind(Osint::Directory_Separator) + 1));
}

} // namespace

void Append_Compile_Argument(const std::vector<std::string>& Args) {
  const size_t Needed = static_cast<size_t>(Last_Argument) + Args.size();
  if (Arguments.empty()) {
    Arguments.resize(Args.size() + 10);
  }
  while (Needed > Arguments.size()) {
    Arguments.resize(Arguments.size() * 2);
  }
  for (const std::string& Arg : Args) {
    Arguments[static_cast<size_t>(Last_Argument)] = Arg;
    ++Last_Argument;
  }
}

void Detect_Object_Output() {
  Object_Output_Expected = true;
  for (int32_t J = 0; J < Last_Argument; ++J) {
    const std::string_view Argument = Arguments[static_cast<size_t>(J)];
    if (Argument == "-S") {
      Object_Output_Expected = false;
    } else if (Argument == "-c") {
      Object_Output_Expected = true;
    }
  }
}

void Echo_Command(std::string_view Program, const std::vector<std::string>& Args) {
  if (Opt::Quiet_Output) {
    return;
  }
  Output::Write_Text(Program);
  for (const std::string& Argument : Args) {
    if (Argument == First_Marker || Argument == Last_Marker ||
        (!Opt::Keep_Temp_Files && Argument.size() >= 4 && Argument.starts_with("-F="))) {
      continue;
    }
    Output::Write_Character(' ');
    Write_Echoed_Argument(Argument);
  }
  Output::End_Line();
}

pid_t Start_Compiler(Name_Id Full_Source_File, Name_Id Lib_File, int32_t Index) {
  Mark_Obsoleted(Full_Source_File);
  Note_Analysis_Switches();

  const std::string Source = Namet::Name_Text(Full_Source_File);
  std::vector<std::string> Vector = {std::string(First_Marker), "-c"};

  int32_t First = 0;
  int32_t Last = Last_Argument - 1;
  if (Drop_Current_Directory_Pair(Full_Source_File)) {
    ++First;
    --Last;
  }
  for (int32_t J = First; J <= Last; ++J) {
    const std::string_view Argument = Arguments[static_cast<size_t>(J)];
    if (Opt::Mirkelan_Mode && Argument.size() >= 3 && Argument.starts_with("-m")) {
      continue;
    }
    Vector.emplace_back(Argument);
  }

  const Name_Id Simple_Source = Osint::Without_Directory(Full_Source_File);
  if (Fname::Is_Predefined_File(Simple_Source, false)) {
    if (!Opt::Consider_All_Files && !Must_Compile) {
      Fail_Build("not allowed to compile \"" + Namet::Name_Text(Simple_Source) +
                 "\"; use -a switch, or use the compiler directly with the \"" +
                 std::string(Run_Time_Switch) + "\" switch");
    }
    Vector.insert(Vector.begin() + 1, std::string(Run_Time_Switch));
  }

  if (Opt::Mirkelan_Mode) {
    Vector.insert(Vector.end(), {"-x", "adascil"});
  } else if (!Has_Ada_Suffix(Source)) {
    Vector.insert(Vector.end(), {"-x", "ada"});
  }
  if (Index != 0) {
    Vector.push_back("-vurleI" + std::to_string(Index));
  }
  if (Index != 0 || Osint::Without_Directory(Lib_File) != Lib_File || Object_Directory_Path) {
    Vector.push_back("-o");
    Vector.push_back(Object_File_For(Lib_File));
  }
  if (Opt::Use_Temp_Mapping_Files && !Mapping_File_Switch.empty()) {
    Vector.push_back(Mapping_File_Switch);
  }
  Vector.push_back(Source);
  Vector.emplace_back(Last_Marker);

  Echo_Command(Compiler_Name, Vector);
  if (!Compiler_Path) {
    Fail_Build("error, unable to locate " + Compiler_Name);
  }
  const pid_t Pid = Makeutl::Platform::Non_Blocking_Spawn(*Compiler_Path, Vector);
  if (Pid > 0) {
    Note_Child_Started(Pid);
  }
  return Pid;
}

} // namespace Make

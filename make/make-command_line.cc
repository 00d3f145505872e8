// Make: the command-line scanner of vurlmake, one argument at a time, and
// the switches that put directories on the search paths.
#include "core/command_line.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/switch.h"
#include "make/make.h"
#include "make/make_usage.h"
#include "make/make_util-platform.h"
#include "make/make_util.h"
#include "make/switch-m.h"

#include <sys/stat.h>

namespace Make {

namespace {

// Fail_Build for a message that may end in a blank, written as it is.
[[noreturn]] void Fail_Build_Keeping_Blanks(std::string_view Message) {
  // Whatever Opt::Silent_Exit says, the program still stops with the fatal status; only the
  // message, written to standard error after the command name and ": ", is left out.
  if (!Opt::Silent_Exit) {
    Output::Select_Standard_Error();
    Osint::Write_Command_Name();
    Output::Write_Text(": ");
    Output::Write_Text(Message);
    Output::End_Line_Keep_Blanks();
  }
  Osint::Stop_Program(Osint::E_FATAL);
}

// Appended to directory names that do not already end in a separator, so that the object directory
// and flagged library directories end in one.
constexpr char Separator = Osint::Directory_Separator;

// Bit 0 of a directory name's byte information marks a library directory.
constexpr uint8_t Library_Directory_Mark = 1;

// The directory relative to the current one, links resolved, case kept.
std::string Normalized(std::string_view Dir) {
  return Makeutl::Platform::Normalize_Pathname(Dir, true);
}

bool Is_Existing_Directory(std::string_view Path) {
  struct stat Info;
  // A failing stat, for a missing name or any other reason, counts as not a directory.
  return stat(std::string(Path).c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
}

bool Ends_With_Separator(std::string_view Text) {
  // Empty text counts as not ending in a separator.
  return !Text.empty() && Osint::Is_Separator_Character(Text.back());
}

// Splits Text into words at blanks and tabs. Double quotes group blanks
// into a word and a backslash takes the next character as it is.
std::vector<std::string> Words_Of(std::string_view Text) {
  std::vector<std::string> Words;
  std::string Word;
  // Kept apart from Word.empty() so that a pair of quotes with nothing between them still yields
  // an empty word.
  bool In_Word = false;
  bool Quoted = false;
  for (size_t J = 0; J < Text.size(); ++J) {
    const char C = Text[J];
    // A backslash that is the last character falls through to the final branch and is kept as it
    // is.
    if (C == '\\' && J + 1 < Text.size()) {
      Word += Text[++J];
      In_Word = true;
    } else if (C == '"') {
      // An unmatched quote makes the rest of the text, blanks included, part of one word.
      Quoted = !Quoted;
      In_Word = true;
    } else if ((C == ' ' || C == '\t') && !Quoted) {
      if (In_Word) {
        Words.push_back(std::move(Word));
        Word.clear();
        In_Word = false;
      }
    } else {
      Word += C;
      In_Word = true;
    }
  }
  if (In_Word) {
    Words.push_back(std::move(Word));
  }
  return Words;
}

// "--ZEK=", "--VURLBIND=" and "--VURLLINK=": the first word names the
// program, the others are its switches.
void Set_Tool_Command(std::string_view Argv, size_t Prefix_Length, std::string& Name,
                      Switch_Destination Destination) {
  // Prefix_Length is the length of the option up to and including "=": 6 for "--ZEK=" and 11 for
  // the other two. So "--ZEK=zek -O2 -g" names the compiler zek and stores -O2 and -g for it.
  const std::vector<std::string> Words = Words_Of(Argv.substr(Prefix_Length));
  if (Words.empty()) {
    Switch::Reject_Switch(Argv);
  }
  Name = Words[0];
  for (size_t J = 1; J < Words.size(); ++J) {
    Store_Tool_Switch(Words[J], Destination);
  }
}

void Scan_Run_Time_Switch(std::string_view Argv) {
  // The switch reaches the compiler and the binder as written, before its path is checked.
  Store_Tool_Switch(Argv, COMPILER);
  Store_Tool_Switch(Argv, BINDER);
  // "--RTS=" is six characters, so the path starts at index 6, and at least one character must
  // follow. "--RTS" and "--RTSx" fail the length test, and "--RTSxy" fails the "=" test.
  if (Argv.size() < 7 || Argv[5] != '=') {
    Fail_Build("missing path for --RTS");
  }
  const std::string Path(Argv.substr(6));
  // Giving the same path again is accepted; only a different path fails.
  if (RTS_Specified && *RTS_Specified != Path) {
    Fail_Build("--RTS cannot be specified multiple times");
  }
  RTS_Specified = Path;

  // The default source and library directories are turned off, and the run time's own directories,
  // located below, are recorded instead.
  Opt::No_Default_Source_Dirs = true;
  Opt::No_Default_Library_Dirs = true;
  Opt::Run_Time_Selected = true;

  std::optional<std::string> Sources = Osint::Locate_Run_Time_Directory(Path, Osint::INCLUDE);
  std::optional<std::string> Objects = Osint::Locate_Run_Time_Directory(Path, Osint::OBJECTS);
  // The checks run in this order so that the message names exactly what is missing: both
  // directories, the sources only, or the objects only.
  if (!Sources && !Objects) {
    Fail_Build("RTS path not valid: missing adainclude and adalib directories");
  }
  if (!Sources) {
    Fail_Build("RTS path not valid: missing adainclude directory");
  }
  if (!Objects) {
    Fail_Build("RTS path not valid: missing adalib directory");
  }
  Opt::Run_Time_Source_Path = std::move(Sources);
  Opt::Run_Time_Object_Path = std::move(Objects);
}

void Scan_Project_Switch(std::string_view Argv) {
  // A -D is seen here only once its directory argument has been taken. The opposite order, -D or
  // -i after a project file, is checked in Scan_Make_Argument.
  if (Project_File_Name) {
    Fail_Build("cannot have several project files specified");
  }
  if (Object_Directory_Path) {
    Fail_Build("-D cannot be used in conjunction with a project file");
  }
  if (Opt::In_Place_Mode) {
    Fail_Build("-i cannot be used in conjunction with a project file");
  }
  // "-P" alone leaves the project name to a later argument; "-Pname" carries the name itself.
  if (Argv == "-P") {
    Project_File_Name_Expected = true;
  } else {
    Project_File_Name = std::string(Argv.substr(2));
  }
}

// The argument that follows "-D".
void Take_Object_Directory(std::string_view Argv) {
  // Set before the checks, so that only the single argument after -D is taken as the directory.
  Object_Directory_Taken = true;
  // Argv is never empty here, because Scan_Command_Argument returns early on an empty argument.
  if (Argv[0] == '-') {
    Fail_Build("object directory path name missing after -D");
  }
  if (!Is_Existing_Directory(Argv)) {
    Fail_Build("cannot find object directory \"" + std::string(Argv) + "\"");
  }
  const std::string Directory = Normalized(Argv);
  // The trailing separator lets a simple file name be appended directly, as Start_Compilation and
  // Check_Bind_And_Link do with Object_Directory_Path.
  Object_Directory_Path = Ends_With_Separator(Directory) ? Directory : Directory + Separator;
  Osint::Append_Library_Directory(Directory);
  Store_Tool_Switch("-aO" + Directory, BINDER);
}

// An argument of the "-cargs", "-bargs" or "-largs" section.
void Scan_Tool_Section_Argument(std::string_view Argv) {
  // Within -largs the executable name must come from the make-level -o, which Executable_Given and
  // Link look for among the linker switches.
  if (Current_Destination == LINKER && Argv == "-o") {
    Fail_Build("switch -o not allowed within a -largs. Use -o directly.");
  }
  if (Argv == "-I-") {
    Opt::Search_Primary_Directory = false;
  } else if (Argv.size() >= 3 && Argv.starts_with("-I")) {
    if (Current_Destination == COMPILER) {
      Extend_Source_Path(Argv.substr(2));
    } else if (Current_Destination == BINDER) {
      Extend_Object_Path(Argv.substr(2));
    }
  }
  Store_Tool_Switch(Argv, Current_Destination);
  // "-m" followed by text counts as a machine switch, except "-mieee".
  if (Argv.size() >= 3 && Argv.starts_with("-m") && Argv != "-mieee") {
    ++Machine_Switch_Count;
  }
}

// Example: "-param=x" with At_Least 2 gives false, because 8 characters are fewer than 7 + 2.
bool Has_Text_After(std::string_view Argv, std::string_view Prefix, size_t At_Least = 1) {
  return Argv.starts_with(Prefix) && Argv.size() >= Prefix.size() + At_Least;
}

// An argument of the make section.
void Scan_Make_Argument(std::string_view Argv) {
  // Branches are tried in order and the first match wins. For instance "-m" alone fails
  // Has_Text_After(Argv, "-m") and reaches the minimal recompilation branch, while "-mfoo" goes to
  // the compiler and the linker.
  const size_t N = Argv.size();

  // An argument without a leading dash is a main, entered with unit index 0 both as a command-line
  // file and in the list of mains.
  if (Argv[0] != '-') {
    Main_On_Command_Line = true;
    Osint::Add_Command_Line_File(Argv, 0);
    Makeutl::Mains::Append_Main_File(Argv, 0);
  } else if (Argv == "-") {
    Fail_Build("switch character cannot be followed by a blank");
  } else if (Argv.starts_with("--RTS")) {
    Scan_Run_Time_Switch(Argv);
  } else if (Has_Text_After(Argv, "--ZEK=")) {
    Set_Tool_Command(Argv, 6, Compiler_Name, COMPILER);
  } else if (Has_Text_After(Argv, "--VURLBIND=")) {
    Set_Tool_Command(Argv, 11, Binder_Name, BINDER);
  } else if (Has_Text_After(Argv, "--VURLLINK=")) {
    Set_Tool_Command(Argv, 11, Linker_Name, LINKER);
  } else if (Argv.starts_with("--param=") || Argv.starts_with("--sysroot=")) {
    Store_Tool_Switch(Argv, COMPILER);
    Store_Tool_Switch(Argv, LINKER);
  } else if (Argv == "--create-map-file") {
    // An empty name makes Link pass a bare "-M" to the linker.
    Map_File = std::string();
  } else if (Has_Text_After(Argv, "--create-map-file=")) {
    // 18 is the length of "--create-map-file=".
    Map_File = std::string(Argv.substr(18));
  } else if (N >= 3 && Argv.starts_with("--")) {
    // The result of Process_Make_Switch is not used here, unlike in the final branch.
    Switch::M::Process_Make_Switch(Argv);
  } else if (Argv == "-I-") {
    Opt::Search_Primary_Directory = false;
  } else if ((N == 3 || N == 4) && Argv.back() == '-') {
    Fail_Build("trailing \"-\" at the end of " + std::string(Argv) + " forbidden.");
  } else if (Has_Text_After(Argv, "-RTS=") || Has_Text_After(Argv, "-ZEK=") ||
             Has_Text_After(Argv, "-param=", 2) || Has_Text_After(Argv, "-VURLBIND=") ||
             Has_Text_After(Argv, "-VURLLINK=")) {
    Fail_Build("option " + std::string(Argv) + " should start with '--'");
  } else if (Argv.starts_with("-I")) {
    Extend_Source_Path(Argv.substr(2));
    Extend_Object_Path(Argv.substr(2));
    Store_Tool_Switch(Argv, COMPILER);
    Store_Tool_Switch(Argv, BINDER);
  } else if (Argv.starts_with("-aI")) {
    Extend_Source_Path(Argv.substr(3));
    Store_Tool_Switch("-I" + std::string(Argv.substr(3)), COMPILER);
    Store_Tool_Switch(Argv, BINDER);
  } else if (Argv.starts_with("-aO")) {
    Extend_Object_Path(Argv.substr(3));
    Store_Tool_Switch(Argv, BINDER);
  } else if (Argv.starts_with("-aL")) {
    Flag_Library_Directory(Argv.substr(3));
    Extend_Object_Path(Argv.substr(3));
    Store_Tool_Switch("-aO" + std::string(Argv.substr(3)), BINDER);
  } else if (Argv.starts_with("-A")) {
    Flag_Library_Directory(Argv.substr(2));
    Extend_Source_Path(Argv.substr(2));
    Extend_Object_Path(Argv.substr(2));
    Store_Tool_Switch("-I" + std::string(Argv.substr(2)), COMPILER);
    Store_Tool_Switch("-aO" + std::string(Argv.substr(2)), BINDER);
  } else if (Argv.starts_with("-L")) {
    Store_Tool_Switch(Argv, LINKER);
  } else if (Argv.starts_with("-O") || Argv.starts_with("-g") || Has_Text_After(Argv, "-f") ||
             Has_Text_After(Argv, "-m") || Argv == "-pg") {
    Store_Tool_Switch(Argv, COMPILER);
    Store_Tool_Switch(Argv, LINKER);
    if (Argv.starts_with("-m") && Argv != "-mieee") {
      ++Machine_Switch_Count;
    }
  } else if (Argv == "-m") {
    Opt::Minimal_Recompilation = true;
  } else if (Argv == "-d") {
    Opt::Display_Compilation_Progress = true;
  } else if (Argv == "-D") {
    // Checked only against a project file that is already named; Scan_Project_Switch covers a
    // project file given after -D or -i.
    if (Project_File_Name) {
      Fail_Build("-D cannot be used in conjunction with a project file");
    }
    Switch::M::Process_Make_Switch(Argv);
  } else if (Argv == "-i") {
    if (Project_File_Name) {
      Fail_Build("-i cannot be used in conjunction with a project file");
    }
    Switch::M::Process_Make_Switch(Argv);
  } else if (Argv == "-u" || Argv == "-U") {
    // Besides stopping after compilation, Unique_Compile keeps Process_Good_ALI from queueing
    // dependencies and keeps the standard library unit out of the queue.
    Unique_Compile = true;
    Opt::Compile_Only = true;
    Do_Bind_Step = false;
    Do_Link_Step = false;
  } else if (Has_Text_After(Argv, "-C=")) {
    Mapping_File_Name = std::string(Argv.substr(3));
  } else if (Has_Text_After(Argv, "-C")) {
    Fail_Build("illegal switch " + std::string(Argv));
  } else if (Argv.starts_with("-P")) {
    Scan_Project_Switch(Argv);
  } else if (Argv.starts_with("-vP")) {
    // The level is only checked here, not stored.
    if (N != 4 || (Argv[3] != '0' && Argv[3] != '1' && Argv[3] != '2')) {
      // The message keeps its final blank when nothing follows "-vP".
      Fail_Build_Keeping_Blanks("invalid verbosity level " + std::string(Argv.substr(3)));
    }
  } else if (Argv.starts_with("-X")) {
    // External references of project files: nothing to do here.
  } else if (Argv == "-vurlh") {
    // Usage is printed at most once until Reset_Command_Line_State sets Usage_Pending again.
    if (Usage_Pending) {
      Usage_Pending = false;
      Make_Usage();
    }
  } else if (Argv.starts_with("-vurlc")) {
    Store_Tool_Switch(Argv, COMPILER);
    Opt::Front_End_Operation = Opt::Front_End_Mode::CHECK_SEMANTICS;
    Opt::Check_Object_Files = false;
    // "-vurlc" is six characters, so index 6 is the letter that follows. "-vurlcC" keeps the bind
    // and link steps, while any other form stops after the compile step.
    if (N >= 7 && Argv[6] == 'C') {
      Opt::Mirkelan_Mode = true;
    } else {
      Opt::Compile_Only = true;
      Do_Bind_Step = false;
      Do_Link_Step = false;
    }
  } else if (Argv.starts_with("-vurlA")) {
    Store_Tool_Switch(Argv, COMPILER);
    Opt::Read_Config_File = false;
  } else if (Argv == "-nostdlib") {
    Opt::No_Default_Library_Dirs = true;
    Store_Tool_Switch(Argv, BINDER);
    Store_Tool_Switch(Argv, LINKER);
  } else if (Argv == "-nostdinc") {
    Opt::No_Default_Source_Dirs = true;
    Store_Tool_Switch(Argv, COMPILER);
    Store_Tool_Switch(Argv, BINDER);
  } else if (!Switch::M::Process_Make_Switch(Argv)) {
    Store_Tool_Switch(Argv, COMPILER);
  }
}

} // namespace

void Scan_Command_Argument(std::string_view Argv) {
  // Skipping empty arguments here is what allows Argv[0] to be read further down.
  if (Argv.empty()) {
    return;
  }

  // After -o the very next argument is the executable name, whatever section is current. It is
  // stored as "-o" and the name for the linker, passed through With_Executable_Suffix_Text;
  // Executable_Given later finds this pair.
  if (Opt::Output_File_Name_Present && !Output_File_Name_Taken) {
    Output_File_Name_Taken = true;
    if (Argv[0] == '-') {
      Fail_Build("output file name missing after -o");
    }
    Store_Tool_Switch("-o", LINKER);
    Store_Tool_Switch(Osint::With_Executable_Suffix_Text(Argv, false), LINKER);
    return;
  }

  if (Opt::Object_Directory_Present && !Object_Directory_Taken) {
    Take_Object_Directory(Argv);
    return;
  }

  // Section markers may appear any number of times and in any order; "-margs" returns to the make
  // section.
  if (Argv == "-cargs") {
    Current_Destination = COMPILER;
  } else if (Argv == "-bargs") {
    Current_Destination = BINDER;
  } else if (Argv == "-largs") {
    Current_Destination = LINKER;
  } else if (Argv == "-margs") {
    Current_Destination = MAKE;
  } else if (Current_Destination != MAKE) {
    Scan_Tool_Section_Argument(Argv);
  } else {
    Scan_Make_Argument(Argv);
  }
}

void Scan_Command_Line() {
  for (int J = 1; J <= Command_Line::Argument_Count(); ++J) {
    Scan_Command_Argument(Command_Line::Argument(J));
  }
  // With a step switch given, only the steps named run, except that compile-only together with
  // link-only turns the bind step on as well.
  if (Opt::Step_Switch_Given) {
    Do_Compile_Step = Opt::Compile_Only;
    Do_Bind_Step = Opt::Bind_Only;
    Do_Link_Step = Opt::Link_Only;
    if (Opt::Compile_Only && Opt::Link_Only) {
      Do_Bind_Step = true;
    }
  }
}

// Restores the scanner's own state, the default tool names and the tables, so that a new scan
// starts from these values. Opt flags set while scanning are not touched.
void Reset_Command_Line_State() {
  Do_Compile_Step = true;
  Do_Bind_Step = true;
  Do_Link_Step = true;
  Current_Destination = MAKE;
  Output_File_Name_Taken = false;
  Object_Directory_Taken = false;
  Object_Directory_Path.reset();
  Project_File_Name.reset();
  Project_File_Name_Expected = false;
  Mapping_File_Name.reset();
  Map_File.reset();
  RTS_Specified.reset();
  Main_On_Command_Line = false;
  Unique_Compile = false;
  Usage_Pending = true;
  Machine_Switch_Count = 0;
  Compiler_Name = "zek";
  Binder_Name = "vurlbind";
  Linker_Name = "vurllink";
  Initialize_Tables();
  Makeutl::Mains::Clear_Mains();
}

void Extend_Source_Path(std::string_view Dir) {
  Osint::Append_Source_Directory(Normalized(Dir));
}

void Extend_Object_Path(std::string_view Dir) {
  Osint::Append_Library_Directory(Normalized(Dir));
}

void Flag_Library_Directory(std::string_view Dir) {
  std::string Directory = Normalized(Dir);
  // An empty result from normalizing falls back to the text as given.
  if (Directory.empty()) {
    Directory = Dir;
  }
  if (!Ends_With_Separator(Directory)) {
    Directory += Separator;
  }
  // Example: "-aL/work/lib" enters "/work/lib/" and ORs in the mark, leaving the name's other info
  // bits as they were.
  const Name_Id Name = Makeutl::Enter_Name(Directory);
  Namet::Set_Name_Byte_Info(Name, Namet::Name_Byte_Info(Name) | Library_Directory_Mark);
}

bool Is_Library_Directory(Name_Id Dir) {
  // Dir must be the name entered by Flag_Library_Directory, with its trailing separator; a name
  // spelt differently carries no mark.
  return (Namet::Name_Byte_Info(Dir) & Library_Directory_Mark) != 0;
}

} // namespace Make

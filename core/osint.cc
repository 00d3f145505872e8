// Osint: who the running program is, how it ends, the command-line file
// list, and the start-up of the whole unit.
#include "core/osint.h"

#include "core/command_line.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint-internal.h"
#include "core/output.h"
#include "core/sdefault.h"

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace Osint {

namespace {

Program_Kind Running_Program = UNSPECIFIED;
// Separate from Running_Program, so that a second Set_Program fails even when the first recorded
// UNSPECIFIED.
bool Program_Set = false;

// Set only by Stop_Through_Exception; Initialize returns it to 0.
int32_t Exit_Status = 0;

// Stop_Program raises Program_Stopped instead of exiting (Raise_On_Stop).
bool Stop_Raises = false;

// The simple name of the file last taken from the command line, and whether
// its lookup stays in the primary directory.
Name_Id Current_Main_File = Types::No_Name;
// Take_Next_Main_File only ever sets this to true; only Initialize clears it.
bool Look_In_Primary_Directory_For_Main = false;

// The files named on the command line, with their source indexes, and the
// position of the last one taken.
std::vector<std::string> File_Names;
// Parallel to File_Names: the same position holds the index of the same file.
std::vector<int32_t> File_Indexes;
// The count of files taken so far; 0 before the first.
int32_t Last_File_Taken = 0;

char Lower(char C) {
  return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

bool Ends_With_Exe(std::string_view Name) {
  // At least one character must precede ".exe", so a name that is only ".exe" keeps it.
  if (Name.size() < 5) {
    return false;
  }
  std::string_view Tail = Name.substr(Name.size() - 4);
  return Tail[0] == '.' && Lower(Tail[1]) == 'e' && Lower(Tail[2]) == 'x' && Lower(Tail[3]) == 'e';
}

} // namespace

namespace Detail {

void Reset_Command_Line_Files() {
  File_Names.clear();
  File_Indexes.clear();
  // Room for every argument and two more; the vectors grow by doubling.
  const size_t Initial = static_cast<size_t>(Command_Line::Argument_Count()) + 2;
  File_Names.reserve(Initial);
  File_Indexes.reserve(Initial);
  Last_File_Taken = 0;
}

const std::string& Command_Line_File(int32_t Position) {
  // Position is 1-based, as Take_Next_Command_Line_File returns it, and must not exceed
  // Command_Line_File_Count.
  return File_Names[static_cast<size_t>(Position - 1)];
}

int32_t Take_Next_Command_Line_File() {
  // Does not check Files_Remain; the caller does that first.
  return ++Last_File_Taken;
}

} // namespace Detail

void Initialize() {
  Running_Program = UNSPECIFIED;
  Program_Set = false;
  Exit_Status = 0;
  Current_Main_File = Types::No_Name;
  Look_In_Primary_Directory_For_Main = false;
  Detail::Reset_Relocation();
  Detail::Initialize_Lookup();
  Detail::Initialize_Search_Tables();

  Opt::Identifier_Set_Code = '1';
  // The host sets no limit on the length of a file name.
  Opt::Maximum_File_Name_Length = 2'147'483'647;

  Reset_Search_State();
  Read_Source_Date_Epoch();
}

// Warnings end with status 0 like success. E_ABORT maps to -1, but Stop_Program aborts before
// asking for its status.
int Exit_Status_Of(Exit_Status_Code Code) {
  switch (Code) {
  case E_SUCCESS:
  case E_WARNINGS:
    return 0;
  case E_NO_CODE:
    return 6;
  case E_NO_COMPILE:
    return 1;
  case E_ERRORS:
    return 5;
  case E_FATAL:
    return 4;
  case E_ABORT:
    break;
  }
  return -1;
}

void Set_Program(Program_Kind Kind) {
  if (Program_Set) {
    // Stop_With_Error does not return, so the kind of the first call stays.
    Stop_With_Error("Set_Program called twice");
  }
  Program_Set = true;
  Running_Program = Kind;
}

Program_Kind Current_Program() {
  return Running_Program;
}

std::string Command_Simple_Name() {
  std::string_view Name = Command_Line::Command_Name();
  // Scans backward for the last separator; a name that ends with one leaves the empty text.
  for (size_t J = Name.size(); J > 0; --J) {
    if (Is_Separator_Character(Name[J - 1])) {
      Name.remove_prefix(J);
      break;
    }
  }
  // "/usr/bin/Tool.EXE" gives "Tool".
  if (Ends_With_Exe(Name)) {
    Name.remove_suffix(4);
  }
  return std::string(Name);
}

void Load_Command_Simple_Name() {
  // Emptying the buffer first leaves it holding just the name.
  Namet::Shared_Name_Buffer.Length = 0;
  Namet::Shared_Buffer_Add_Text(Command_Simple_Name());
}

void Write_Command_Name() {
  std::string Name = Command_Simple_Name();
  for (char& C : Name) {
    C = Lower(C);
  }
  Output::Write_Text(Name);
}

// With target "t", version suffix "v", Prog "bind" and command "t-bind-v": "-v" is removed, then
// "bind", then "t-", leaving nothing, so Nam "link" gives "t-link-v". The result has the prefix
// and suffix even when the running command lacked them.
std::string Program_Name(std::string_view Nam, std::string_view Prog) {
  const std::string Target_Prefix = std::string(Sdefault::Target_Name()) + "-";
  const std::string Suffix = "-" + std::string(Sdefault::Version_Suffix());
  const std::string Simple = Command_Simple_Name();
  std::string_view Name = Simple;

  if (Name.ends_with(Suffix)) {
    Name.remove_suffix(Suffix.size());
  }
  if (!Name.ends_with(Prog)) {
    Stop_With_Error("Osint.Program_Name: must end with " + std::string(Prog) + " or " +
                    std::string(Prog) + Suffix);
  }
  Name.remove_suffix(Prog.size());
  if (Name.ends_with(Target_Prefix)) {
    Name.remove_suffix(Target_Prefix.size());
  }
  // Anything left before Prog must end with ':' or a separator, so a command "xbind" is rejected.
  if (!Name.empty() && Name.back() != ':' && !Is_Separator_Character(Name.back())) {
    Stop_With_Error("Osint.Program_Name: must start with " + std::string(Prog) + " or " +
                    Target_Prefix + std::string(Prog));
  }
  return Target_Prefix + std::string(Nam) + Suffix;
}

void Stop_Program(Exit_Status_Code Code) {
  // The workers are joined before the process ends or the exception leaves, and output is flushed
  // even before an abort.
  Stop_Read_Ahead();
  Output::Flush_Buffer();
  if (Code == E_ABORT) {
    std::abort();
  }
  if (Stop_Raises) {
    throw Program_Stopped{Code};
  }
  std::exit(Exit_Status_Of(Code));
}

void Raise_On_Stop(bool On) {
  Stop_Raises = On;
}

void Stop_With_Error(std::string_view Message) {
  Output::Select_Standard_Error();
  Write_Command_Name();
  Output::Write_Text(": ");
  Output::Write_Text(Message);
  Output::End_Line();
  Stop_Program(E_FATAL);
}

void Report_Disk_Full() {
  const Name_Id Name = Detail::Output_File();
  Output::Write_Text("error: disk full writing ");
  if (Name != Types::No_Name) {
    Namet::Print_Decoded_Name(Name);
  }
  Output::End_Line();
  if (Name != Types::No_Name) {
    // Removed after the message, so the report can name the file before it is deleted.
    unlink(Namet::Name_Text(Name).c_str());
  }
  Stop_Program(E_FATAL);
}

void Stop_Through_Exception(int32_t Status) {
  // Kept so that whoever catches Terminate_Program can read it with Current_Exit_Status.
  Exit_Status = Status;
  throw Types::Terminate_Program();
}

int32_t Current_Exit_Status() {
  return Exit_Status;
}

void Add_Command_Line_File(std::string_view Name, int32_t Index) {
  File_Names.emplace_back(Name);
  File_Indexes.push_back(Index);
}

bool Files_Remain() {
  return Last_File_Taken < Command_Line_File_Count();
}

int32_t Command_Line_File_Count() {
  return static_cast<int32_t>(File_Names.size());
}

int32_t Index_Of_Current_File() {
  if (Last_File_Taken < 1) {
    return 0;
  }
  return File_Indexes[static_cast<size_t>(Last_File_Taken - 1)];
}

std::string First_Command_Line_File() {
  return File_Names.empty() ? std::string() : File_Names.front();
}

void Write_Command_Line_Files() {
  for (const std::string& Name : File_Names) {
    Output::Write_Text(Name);
    Output::Write_Character(' ');
  }
}

Name_Id Take_Next_Main_File() {
  // Needs Files_Remain to be true.
  const std::string& File = Detail::Command_Line_File(Detail::Take_Next_Command_Line_File());

  size_t Simple_Start = 0;
  for (size_t J = File.size(); J > 0; --J) {
    if (Is_Separator_Character(File[J - 1])) {
      // A name ending with a separator, such as "src/", names no file and is fatal.
      if (J == File.size()) {
        Stop_With_Error("File name missing");
      }
      Simple_Start = J;
      break;
    }
  }
  const std::string_view Directory = std::string_view(File).substr(0, Simple_Start);
  std::string Simple = File.substr(Simple_Start);

  // The compiler always confines the main's lookup to its directory, the build driver only when a
  // directory was given; the binder kinds set the library directory instead, with "./" for an
  // empty one.
  switch (Running_Program) {
  case COMPILER:
    Detail::Set_Primary_Source_Directory(Directory);
    Look_In_Primary_Directory_For_Main = true;
    break;
  case MAKE:
    Detail::Set_Primary_Source_Directory(Directory);
    if (!Directory.empty()) {
      Look_In_Primary_Directory_For_Main = true;
    }
    break;
  case BINDER:
  case VURLLS:
    Detail::Set_Primary_Library_Directory(With_Trailing_Separator(Directory));
    break;
  case UNSPECIFIED:
    break;
  }

  Fold_File_Name_Case(Simple);
  Namet::Shared_Name_Buffer.Length = 0;
  Namet::Shared_Buffer_Add_Text(Simple);
  Current_Main_File = Namet::Find_Or_Add_Name();

  // The build driver completes a name without suffix to the body, else the
  // spec, that exists.
  const bool Has_Suffix = Simple.size() >= 2 && Simple.find('.', 1) != std::string::npos;
  if (Running_Program == MAKE && !Has_Suffix) {
    for (std::string_view Suffix : {".adb", ".ads"}) {
      File_Attributes Attr = Unknown_Attributes;
      const Name_Id With_Suffix = Namet::Find_Or_Add_Name_Of_Text(Simple + std::string(Suffix));
      if (Search_File_Cached(With_Suffix, SOURCE, Attr) != Types::No_Name) {
        Current_Main_File = With_Suffix;
        break;
      }
    }
  }
  return Current_Main_File;
}

Name_Id Current_Main() {
  return Current_Main_File;
}

bool Look_In_Primary_Directory_For_Current_Main() {
  return Look_In_Primary_Directory_For_Main;
}

bool Is_Separator_Character(char C) {
  // '/' is always accepted, besides the host separator.
  return C == '/' || C == Directory_Separator;
}

// Prefix_Style has no effect here.
std::optional<std::string> Canonical_Directory_Form(std::string_view Dir, bool Prefix_Style) {
  if (Dir.empty()) {
    return std::nullopt;
  }
  return std::string(Dir);
}

std::optional<std::string> Canonical_File_Form(std::string_view File) {
  if (File.empty()) {
    return std::nullopt;
  }
  return std::string(File);
}

} // namespace Osint

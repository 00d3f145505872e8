/*
 * Holds the run's exit status and message output, reads input files whole, finds byte order marks,
 * and drives one run of the splitter. Run scans the command line, finds the compiler executable,
 * parses every input, sorts the units, checks for clashing names and files that already exist, and
 * only then writes each input's unit files. Vurlchop resets all the shared tables and the status
 * before calling Run, so a run starts from empty state. Errors pass through Report_Error, which
 * sets the status to 1; under -x it throws Types::Terminate_Program, and Vurlchop catches that so
 * the status is still returned.
 */
#include "tools/chop/vurlchop.h"

#include "core/osint.h"
#include "core/output.h"
#include "core/switch.h"
#include "core/types.h"
#include "make/make_util-platform.h"

#include <cerrno>
#include <unistd.h>

namespace Vurlchop {

namespace {

// The run's exit status: 0 until Report_Error records an error or Set_Exit_Status replaces it.
// Vurlchop resets it to 0 at the start of each run.
int Status = 0;

// Ends a run that writes no unit file.
void No_Files_Written() {
  if (!Settings.Config_File_Written) {
    Put_Line(2, "no source files written");
  }
}

void Run() {
  if (!Scan_Command_Line()) {
    Set_Exit_Status(1);
    return;
  }

  const std::string Compiler_Name =
      Settings.Compiler_Name ? *Settings.Compiler_Name : Osint::Program_Name("zek", "vurlchop");
  const std::optional<std::string> Compiler_Path =
      Makeutl::Platform::Locate_Exec_On_Path(Compiler_Name);
  // Report_Error has already set the status to 1 here, so returning without Set_Exit_Status still
  // ends the run as a failure.
  if (!Compiler_Path) {
    Report_Error(Compiler_Name + ": installation problem, executable not found");
    No_Files_Written();
    return;
  }
  Settings.Compiler_Path = *Compiler_Path;

  // Every input is parsed before any file is written, so a failure in a later input leaves no unit
  // files from the earlier ones.
  for (size_t Input = 0; Input < Input_Files.size(); ++Input) {
    if (!Parse_File(Input)) {
      No_Files_Written();
      return;
    }
  }

  if (Units.empty()) {
    if (!Settings.Config_File_Written) {
      Put_Line(2, "no compilation units found");
    }
    No_Files_Written();
    return;
  }

  // Report_Name_Clashes, Check_Existing_Outputs and Write_Input_Units all read Sorted_Units or
  // Sorted_Position, so the sort must come first.
  Sort_Units();
  const bool Clash = Report_Name_Clashes();
  if (Clash && !Settings.Overwrite) {
    No_Files_Written();
    return;
  }
  // Without -w, any existing output file stops the run before anything is written.
  if (!Settings.Overwrite && !Clash && Check_Existing_Outputs()) {
    No_Files_Written();
    return;
  }

  // Writing stops at the first input that fails, with status 1, and later inputs get no files.
  for (size_t Input = 0; Input < Input_Files.size(); ++Input) {
    if (!Write_Input_Units(Input)) {
      Set_Exit_Status(1);
      return;
    }
  }
  if (Settings.Warning_Count > 0) {
    Put_Line(2, std::to_string(Settings.Warning_Count) + " warning(s)");
  }
}

} // namespace

void Put_Line(int Descriptor, std::string_view Text) {
  // The buffered Output text is flushed first so that it appears before this line, which is
  // written straight to the descriptor.
  Output::Flush_Buffer();
  std::string Line(Text);
  Line.push_back('\n');
  Output::Write_All(Descriptor, Line.data(), Line.size());
}

void Report_Error(std::string_view Message, bool Warning) {
  Put_Line(2, Message);
  if (Warning) {
    return;
  }
  Status = 1;
  if (Settings.Stop_On_First_Error) {
    throw Types::Terminate_Program();
  }
}

int Exit_Status() {
  return Status;
}

void Set_Exit_Status(int New_Status) {
  Status = New_Status;
}

File_Contents Read_File_Contents(int Descriptor) {
  File_Contents Result;
  // The length comes from seeking to the end. A descriptor that cannot seek gives a negative
  // length and a result with Complete still false.
  const off_t Length = lseek(Descriptor, 0, SEEK_END);
  if (Length < 0 || lseek(Descriptor, 0, SEEK_SET) != 0) {
    return Result;
  }
  Result.Bytes.resize(static_cast<size_t>(Length));
  size_t Done = 0;
  while (Done < Result.Bytes.size()) {
    const ssize_t Count = read(Descriptor, Result.Bytes.data() + Done, Result.Bytes.size() - Done);
    if (Count < 0 && errno == EINTR) {
      continue;
    }
    // A zero count means the file ended before its measured length. Complete is then false and
    // Bytes is cut to what was read.
    if (Count <= 0) {
      break;
    }
    Done += static_cast<size_t>(Count);
  }
  Result.Complete = Done == Result.Bytes.size();
  Result.Bytes.resize(Done);
  return Result;
}

int32_t Byte_Order_Mark_Length(std::string_view Text) {
  // The four-byte marks first: the UTF-32 little-endian one begins with the
  // UTF-16 one.
  static constexpr std::string_view Marks[] = {
      {"\xFF\xFE\x00\x00", 4}, {"\x00\x00\xFE\xFF", 4}, {"\xFF\xFE", 2},
      {"\xFE\xFF", 2},         {"\xEF\xBB\xBF", 3},
  };
  for (const std::string_view Mark : Marks) {
    if (Text.starts_with(Mark)) {
      return static_cast<int32_t>(Mark.size());
    }
  }
  return 0;
}

int Vurlchop() {
  // Every shared table and the status are cleared so nothing carries over from an earlier call in
  // the same process.
  Settings = Run_Settings();
  Settings.Config_File_Name = "vurl.adc";
  Settings.Compiler_Arguments = {"-c", "-x", "ada", "-vurls", "-vurlu"};
  Input_Files.clear();
  Units.clear();
  Sorted_Units.clear();
  Status = 0;

  Makeutl::Platform::Put_Command_Directory_On_Path();
  Switch::Check_Version_And_Help("VURLCHOP", "1998", Print_Usage);
  try {
    Run();
  } catch (const Types::Terminate_Program&) {
    // An orderly stop (-h, or the first error under -x): the status stays.
  }
  Output::Flush_Buffer();
  return Status;
}

} // namespace Vurlchop

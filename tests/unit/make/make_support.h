// Helpers for the tests of the build driver: a fresh start of the units it
// uses, with every option and state variable back at its start value, and
// the contents of its switch tables.
#pragma once

#include "core/debug.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint-m.h"
#include "core/osint.h"
#include "core/osint_support.h"
#include "core/output.h"
#include "make/make.h"
#include "make/make_util.h"

#include <optional>
#include <string>
#include <vector>

namespace Test_Support {

// Every option a driver test may change goes back to its start value here; an option a test sets
// and this list omits would carry over into later tests.
inline void Reset_Make_Options() {
  Opt::Verbose_Output = false;
  Opt::Verbose_Detail = Opt::Detail_Level::HIGH;
  Opt::Silent_Exit = false;
  Opt::Build_Full_Project = false;
  Opt::Use_Temp_Mapping_Files = false;
  Opt::Object_Directory_Present = false;
  Opt::Full_Path_In_Messages = false;
  Opt::List_Dependencies = false;
  Opt::Use_Run_Path_Option = true;
  Opt::Consider_All_Files = false;
  Opt::Bind_Only = false;
  Opt::Compile_Only = false;
  Opt::Link_Only = false;
  Opt::Step_Switch_Given = false;
  Opt::Force_Compilations = false;
  Opt::Usage_Requested = false;
  Opt::In_Place_Mode = false;
  Opt::Keep_Going = false;
  Opt::Check_Objects_Only = false;
  Opt::Output_File_Name_Present = false;
  Opt::Create_Missing_Dirs = false;
  Opt::Quiet_Output = false;
  Opt::Check_Switches = false;
  Opt::External_Units_Allowed = false;
  Opt::External_Units_Switch_Seen = false;
  Opt::No_Main_Subprogram = false;
  Opt::Main_Index = 0;
  Opt::Follow_File_Links = false;
  Opt::Follow_Directory_Links = false;
  Opt::Commands_To_Stdout = false;
  Opt::Maximum_Processes = 1;
  Opt::Warning_Mode = Opt::Warning_Treatment::NORMAL;
  Opt::Subdirs.reset();
  Opt::Unchecked_Shared_Lib_Imports = false;
  Opt::Single_Compile_Per_Obj_Dir = false;
  Opt::Keep_Temp_Files = false;
  Opt::Display_Compilation_Progress = false;
  Opt::Front_End_Operation = Opt::Front_End_Mode::GENERATE_CODE;
  Opt::Check_Object_Files = false;
  Opt::Mirkelan_Mode = false;
  Opt::Read_Config_File = true;
  Opt::Minimal_Recompilation = false;
  Opt::Search_Primary_Directory = true;
  Opt::No_Default_Source_Dirs = false;
  Opt::No_Default_Library_Dirs = false;
  Opt::Run_Time_Selected = false;
  Opt::Run_Time_Source_Path.reset();
  Opt::Run_Time_Object_Path.reset();
  Debug::Debug_Flag_a = false;
  Debug::Debug_Flag_b = false;
  Debug::Debug_Flag_d = false;
}

// Kept apart from the options so a test can clear the command-line state alone.
inline void Reset_Make_State() {
  Make::Reset_Command_Line_State();
}

// The units of the build driver started afresh for a run named Command.
class Make_Run {
public:
  // The fake command line is built before the body, so the units initialized there see Args as the
  // program's arguments; the default gives "vurlmake" as the name in messages.
  explicit Make_Run(std::vector<std::string> Args = {"vurlmake"}) : Line(std::move(Args)) {
    Output::Initialize();
    Namet::Initialize();
    Osint::Initialize();
    Makeutl::Initialize();
    Reset_Make_Options();
    Reset_Make_State();
  }
  // Restores the options and clears queued marks and output so the next test starts from the same
  // globals.
  ~Make_Run() {
    Reset_Make_Options();
    Makeutl::Queue::Clear_Queued_Marks();
    Output::Initialize();
  }

private:
  Fake_Command_Line Line;
};

// Copies each entry from First to Last() inclusive; an empty table gives an empty vector.
inline std::vector<std::string> Switches_Of(Make::Switch_Destination Destination) {
  std::vector<std::string> Result;
  Table::Table<char*, int32_t>& Switches = Make::Switch_Table(Destination);
  for (int32_t J = Switches.First; J <= Switches.Last(); ++J) {
    Result.emplace_back(Switches[J]);
  }
  return Result;
}

} // namespace Test_Support

// The global options and debug flags as a target found them at start, put
// back before every input, so that what the switches of one input set does
// not change how the next one is read and every run can be repeated. Every
// variable of Opt is kept (its constants and the compilation time stamp
// aside): an option added there belongs here too.
#pragma once

#include "core/debug.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "support.h"

#include <functional>
#include <vector>

namespace Fuzz {

// Each Keep call stores one closure holding the variable's address and a copy of its value taken
// at construction. Restore runs them in the order they were kept, writing each copy back. A
// variable left out here keeps whatever an earlier input set, so results could depend on the order
// of inputs.
class Saved_Options {
public:
  // Saves the current values.
  Saved_Options() {
    // Every value is copied by its type's own copy, so containers and strings are saved whole, not
    // just their handles.
    Keep(Opt::Table_Size_Factor);
    Keep(Opt::Ada_Language_Version);
    Keep(Opt::Language_Version_Pragma);
    Keep(Opt::Internal_Unit_Language_Version);
    Keep(Opt::Identifier_Set_Code);
    Keep(Opt::Maximum_File_Name_Length);
    Keep(Opt::Wide_Encoding_Method);
    Keep(Opt::Upper_Half_Encoding);
    Keep(Opt::Warning_Mode);
    Keep(Opt::Verbose_Output);
    Keep(Opt::Maximum_Messages);
    Keep(Opt::Brief_Messages);
    Keep(Opt::Full_Listing);
    Keep(Opt::Full_Path_In_Messages);
    Keep(Opt::Quiet_Output);
    Keep(Opt::Message_Line_Length);
    Keep(Opt::Show_Warning_Tags);
    Keep(Opt::Suppress_Info_Prefix);
    Keep(Opt::Prefix_Errors);
    Keep(Opt::Check_Warnings_Pragmas);
    Keep(Opt::Keep_Warnings_Off_Ranges);
    Keep(Opt::Error_Warning_Patterns);
    Keep(Opt::All_Errors_Mode);
    Keep(Opt::Warn_On_Unreferenced_Entity);
    Keep(Opt::Warn_On_Unreferenced_Formal);
    Keep(Opt::Warn_On_Obsolescent_Feature);
    Keep(Opt::JSON_Output);
    Keep(Opt::Colour_Output);
    Keep(Opt::Locus_Colour_Code);
    Keep(Opt::List_File_Name);
    Keep(Opt::List_File_Create);
    Keep(Opt::List_File_Write_Line);
    Keep(Opt::List_File_Close);
    Keep(Opt::Style_Check);
    Keep(Opt::Ignore_Unknown_Style_Letters);
    Keep(Opt::Strict_Comment_Mode);
    Keep(Opt::Front_End_Operation);
    Keep(Opt::Initial_Front_End_Operation);
    Keep(Opt::Qorda_Mode_Setting);
    Keep(Opt::Mirkelan_Mode);
    Keep(Opt::Expander_Active);
    Keep(Opt::Try_Semantics);
    Keep(Opt::Generate_SCIL);
    Keep(Opt::Symbols_In_Comments);
    Keep(Opt::Tagged_Word_Seen);
    Keep(Opt::Comparison_Round_Limit);
    Keep(Opt::Multiple_Unit_Index);
    Keep(Opt::Expanded_Code_Files);
    Keep(Opt::Ghost_Policy_Mode);
    Keep(Opt::Move_Call_Actuals_On_Copy);
    Keep(Opt::No_Run_Time_Mode);
    Keep(Opt::Configurable_Run_Time_Mode);
    Keep(Opt::Exception_Scheme_Setting);
    Keep(Opt::Detect_Blocking);
    Keep(Opt::Discard_Names);
    Keep(Opt::Normalize_Scalars);
    Keep(Opt::Init_Or_Norm_Scalars);
    Keep(Opt::Exception_Locations_Suppressed);
    Keep(Opt::Address_Is_Private);
    Keep(Opt::Sec_Stack_Used);
    Keep(Opt::Stand_Alone_Interface_Seen);
    Keep(Opt::Task_Dispatching_Policy);
    Keep(Opt::Locking_Policy);
    Keep(Opt::Queuing_Policy);
    Keep(Opt::Partition_Elaboration_Policy);
    Keep(Opt::Task_Dispatching_Policy_Location);
    Keep(Opt::Locking_Policy_Location);
    Keep(Opt::Queuing_Policy_Location);
    Keep(Opt::Partition_Elaboration_Policy_Location);
    Keep(Opt::Check_Suppression_Settings);
    Keep(Opt::Main_Program_Names);
    Keep(Opt::Check_Source_Files);
    Keep(Opt::All_Sources_Required);
    Keep(Opt::Check_Object_Files);
    Keep(Opt::Minimal_Recompilation);
    Keep(Opt::Search_Primary_Directory);
    Keep(Opt::No_Default_Source_Dirs);
    Keep(Opt::No_Default_Library_Dirs);
    Keep(Opt::Run_Time_Selected);
    Keep(Opt::Run_Time_Source_Path);
    Keep(Opt::Run_Time_Object_Path);
    Keep(Opt::Library_Path_File);
    Keep(Opt::Elaboration_Order_File);
    Keep(Opt::Verbose_Detail);
    Keep(Opt::Silent_Exit);
    Keep(Opt::Build_Full_Project);
    Keep(Opt::Use_Temp_Mapping_Files);
    Keep(Opt::Object_Directory_Present);
    Keep(Opt::List_Dependencies);
    Keep(Opt::Consider_All_Files);
    Keep(Opt::Bind_Only);
    Keep(Opt::Compile_Only);
    Keep(Opt::Link_Only);
    Keep(Opt::Step_Switch_Given);
    Keep(Opt::Force_Compilations);
    Keep(Opt::Usage_Requested);
    Keep(Opt::In_Place_Mode);
    Keep(Opt::Keep_Going);
    Keep(Opt::Check_Objects_Only);
    Keep(Opt::Output_File_Name_Present);
    Keep(Opt::Create_Missing_Dirs);
    Keep(Opt::Check_Switches);
    Keep(Opt::External_Units_Allowed);
    Keep(Opt::External_Units_Switch_Seen);
    Keep(Opt::No_Main_Subprogram);
    Keep(Opt::Main_Index);
    Keep(Opt::Follow_File_Links);
    Keep(Opt::Follow_Directory_Links);
    Keep(Opt::Commands_To_Stdout);
    Keep(Opt::Maximum_Processes);
    Keep(Opt::Subdirs);
    Keep(Opt::Unchecked_Shared_Lib_Imports);
    Keep(Opt::Single_Compile_Per_Obj_Dir);
    Keep(Opt::Keep_Temp_Files);
    Keep(Opt::Display_Compilation_Progress);
    Keep(Opt::Read_Config_File);
    Keep(Opt::Use_Run_Path_Option);
    Keep(Opt::List_ALI_Files);
    Keep(Opt::ALI_List_File_Name);
    Keep(Opt::Automatic_Initialization);
    Keep(Opt::Check_Only);
    Keep(Opt::Default_Primary_Stack_Size);
    Keep(Opt::Default_Secondary_Stack_Size);
    Keep(Opt::Default_Secondary_Stack_Count);
    Keep(Opt::List_Elaboration_Dependencies);
    Keep(Opt::Exception_Tracebacks);
    Keep(Opt::Symbolic_Tracebacks);
    Keep(Opt::Force_Elaboration_Flag_Checks);
    Keep(Opt::Debugger_Level);
    Keep(Opt::Varnoc_Mode);
    Keep(Opt::Legacy_Elaboration_Order);
    Keep(Opt::List_Linker_Options);
    Keep(Opt::List_Elaboration_Order);
    Keep(Opt::Bind_For_Library);
    Keep(Opt::Alternate_Main_Name_Given);
    Keep(Opt::Alternate_Main_Name);
    Keep(Opt::Minimal_Binder);
    Keep(Opt::Bind_Main_Program);
    Keep(Opt::List_Object_Files);
    Keep(Opt::Object_List_File_Name);
    Keep(Opt::Pessimistic_Elaboration_Order);
    Keep(Opt::List_Restrictions);
    Keep(Opt::List_Closure);
    Keep(Opt::List_Closure_All);
    Keep(Opt::Initialize_Scalars_Mode1);
    Keep(Opt::Initialize_Scalars_Mode2);
    Keep(Opt::Shared_Runtime);
    Keep(Opt::Tolerate_Consistency_Errors);
    Keep(Opt::Time_Slice_Set);
    Keep(Opt::Time_Slice_Value);
    Keep(Opt::Dynamic_Stack_Measurement);
    Keep(Opt::Dynamic_Stack_Measurement_Count);
    Keep(Opt::Wide_Encoding_Method_Specified);
    Keep(Opt::XDR_Stream);
    Keep(Opt::Default_Exit_Status);
    Keep(Opt::Leap_Seconds_Support);
    Keep(Opt::Zero_Formatting);
// For each character VURL_DEBUG_FLAG_CHARS applies it to, this expands to three Keep calls. With
// a, for instance, they are Debug_Flag_a, Debug_Flag_Dot_a and Debug_Flag_Underscore_a.
#define VURL_FUZZ_KEEP_FLAGS(C)                                                                    \
  Keep(Debug::Debug_Flag_##C);                                                                     \
  Keep(Debug::Debug_Flag_Dot_##C);                                                                 \
  Keep(Debug::Debug_Flag_Underscore_##C);
    VURL_DEBUG_FLAG_CHARS(VURL_FUZZ_KEEP_FLAGS)
#undef VURL_FUZZ_KEEP_FLAGS
  }

  // Puts the saved values back.
  void Restore() const {
    // Restore can be const because the closures write through their captured references, never
    // through this object's members. Calling it twice gives the same values as calling it once.
    for (const std::function<void()>& Put_Back : Restorers) {
      Put_Back();
    }
  }

private:
  template <class T> void Keep(T& Variable) {
    // The variable is captured by reference, so it must outlive this object, as the globals kept
    // here do. Value is an init-capture, fixed when Keep runs and not when the closure runs.
    Restorers.emplace_back([&Variable, Value = Variable] { Variable = Value; });
  }

  std::vector<std::function<void()>> Restorers;
};

// The start of each input of a target that runs a program's scanners, once
// the input's command line is recorded: Stop_Program raises instead of
// exiting, the options are as they were at the first input, the output is
// dropped, and the names and the search paths start afresh.
inline void Restart_Program_Units() {
  // The static is built once, on the first call. Raise_On_Stop and the two Initialize calls run
  // before the snapshot, so the saved values are those after initialisation. Stop_Program raising
  // instead of exiting stays on for every later input, since it is not among the kept values.
  static const Saved_Options Start_Options = [] {
    Osint::Raise_On_Stop(true);
    Namet::Initialize();
    Osint::Initialize();
    return Saved_Options();
  }();
  // Options go back first, before any unit is reset. Output is then reinitialised and hooked to
  // Discard, so nothing the input prints reaches the terminal.
  Start_Options.Restore();
  Output::Initialize();
  Output::Set_Output_Hook(Discard);
  // Names and search paths are reset on every input, so none entered by one input is seen by the
  // next. On the first call they run again right after the snapshot.
  Namet::Initialize();
  Osint::Initialize();
}

} // namespace Fuzz

// Global options of one program run: plain variables with fixed defaults,
// set by the switch scanners (and a few readers of input files) and read
// throughout the shared units.
#pragma once

#include "core/types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Opt {

// ---------------------------------------------------------------------------
// Enumerations

enum class Language_Version : uint8_t {
  ADA_83,
  ADA_95,
  ADA_2005,
  ADA_2012,
  ADA_2022,
  ADA_WITH_EXTENSIONS
};

enum class Warning_Treatment : uint8_t {
  SUPPRESS,
  NORMAL,
  TREAT_AS_ERROR,
  TREAT_RUN_TIME_WARNINGS_AS_ERRORS
};

enum class Detail_Level : uint8_t { NONE, LOW, MEDIUM, HIGH };

enum class Setting_Origin : uint8_t { UNKNOWN, DEFAULT, SPECIFIED };

enum class Tri_State_Switch : uint8_t { NONE, OFF, ON };

enum class Usage_State : uint8_t { UNKNOWN, NOT_IN_USE, IN_USE };

enum class Front_End_Mode : uint8_t { CHECK_SYNTAX, CHECK_SEMANTICS, GENERATE_CODE };

enum class Policy_Setting : uint8_t { NONE, CHECK, IGNORE };

enum class Symbol_Casing : uint8_t { AS_IS, UPPERCASE, LOWERCASE };

enum class Exception_Scheme : uint8_t { FRONT_END_SJLJ, BACK_END_ZCX, BACK_END_SJLJ };

enum class Stub_Generation_Mode : uint8_t {
  NO_STUBS,
  GENERATE_RECEIVER_STUB_BODY,
  GENERATE_CALLER_STUB_BODY
};

// Which run-time checks are suppressed: one flag per kind of check, and the
// overflow-checking modes for general code and for assertions.
inline constexpr int Check_Kind_Count = 29;
struct Suppress_Record {
  bool Suppress[Check_Kind_Count] = {};
  Types::Overflow_Mode General_Overflow_Mode = Types::Overflow_Mode::NOT_SET;
  Types::Overflow_Mode Assertion_Overflow_Mode = Types::Overflow_Mode::NOT_SET;
};

// The default names of the procedures and package of a generated main program.
struct Main_Program_Names_Record {
  std::string_view Final_Name;
  std::string_view Init_Name;
  std::string_view Main_Package_Name;
};

// Hooks of a listing file: create it by name, take one output line, close it.
using List_File_Create_Proc = void (*)(std::string_view Name);
using List_File_Line_Proc = void (*)(std::string_view Line);
using List_File_Close_Proc = void (*)();

// ---------------------------------------------------------------------------
// Tables and memory

// Multiplies every table's initial size at reset.
inline int32_t Table_Size_Factor = 1;

// ---------------------------------------------------------------------------
// Language and character sets

inline Language_Version Ada_Language_Version = Language_Version::ADA_2012;
// The pragma that set the version, Empty when none did.
inline Types::Node_Id Language_Version_Pragma = Types::Empty;
// Version given to run-time units.
inline Language_Version Internal_Unit_Language_Version = Language_Version::ADA_WITH_EXTENSIONS;

// Identifier character set; the host's default ('1', ISO 8859-1) is set
// again by the operating-system interface at start-up.
inline char Identifier_Set_Code = '1';
// Longest file name of the host; set by the operating-system interface at
// start-up (2147483647 when the host sets no limit).
inline int32_t Maximum_File_Name_Length = 2'147'483'647;
// Wide-character encoding method, 1 .. 6 (6: brackets).
inline uint8_t Wide_Encoding_Method = 6;
// Bytes 128 .. 255 start encoded sequences.
inline bool Upper_Half_Encoding = false;

// ---------------------------------------------------------------------------
// Messages

inline Warning_Treatment Warning_Mode = Warning_Treatment::NORMAL;
inline bool Verbose_Output = false;
inline int32_t Maximum_Messages = 9999; // limit on errors and on warnings
inline bool Brief_Messages = false;
inline bool Full_Listing = false;
inline bool Full_Path_In_Messages = false;
inline bool Quiet_Output = false;
inline int32_t Message_Line_Length = 0; // 0: no limit
inline bool Show_Warning_Tags = true;
inline bool Suppress_Info_Prefix = false;
inline bool Prefix_Errors = true;
inline bool Check_Warnings_Pragmas = false;
inline bool Keep_Warnings_Off_Ranges = false;
// Patterns of warnings treated as errors; their count is the size.
inline constinit std::vector<std::string> Error_Warning_Patterns;
inline bool All_Errors_Mode = false;
inline bool Warn_On_Unreferenced_Entity = false;
inline bool Warn_On_Unreferenced_Formal = false;
inline bool Warn_On_Obsolescent_Feature = false;

// Message listing.
inline bool JSON_Output = false;
inline bool Colour_Output = false;
inline std::string_view Locus_Colour_Code = "01";
inline constinit std::optional<std::string> List_File_Name;
inline List_File_Create_Proc List_File_Create = nullptr;
inline List_File_Line_Proc List_File_Write_Line = nullptr;
inline List_File_Close_Proc List_File_Close = nullptr;
inline constexpr int Compilation_Time_Length = 19;
inline char Compilation_Time[Compilation_Time_Length] = {
    ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

// ---------------------------------------------------------------------------
// Style checks

inline bool Style_Check = false;
inline bool Ignore_Unknown_Style_Letters = false;
// Only the exclamation mark counts as a special character after a comment's hyphens.
inline bool Strict_Comment_Mode = false;

// ---------------------------------------------------------------------------
// Front end

inline Front_End_Mode Front_End_Operation = Front_End_Mode::GENERATE_CODE;
inline Front_End_Mode Initial_Front_End_Operation = Front_End_Mode::GENERATE_CODE;
inline Tri_State_Switch Qorda_Mode_Setting = Tri_State_Switch::NONE;
inline bool Mirkelan_Mode = false;
inline bool Expander_Active = false;
inline bool Try_Semantics = false;
// The SCIL form of the tree is produced for static analysis.
inline bool Generate_SCIL = false;
inline bool Symbols_In_Comments = false;
inline bool Tagged_Word_Seen = false;
inline int32_t Comparison_Round_Limit = 8000;
inline int32_t Multiple_Unit_Index = 0;
inline bool Expanded_Code_Files = false;
// Ghost policy applied to new nodes: 0 none, 1 check, 2 ignore.
inline uint8_t Ghost_Policy_Mode = 0;
// Duplicating a subprogram call node moves its actual parameters to the copy.
inline bool Move_Call_Actuals_On_Copy = false;

// ---------------------------------------------------------------------------
// Run time and target

inline bool No_Run_Time_Mode = false;
inline bool Configurable_Run_Time_Mode = false;
inline Exception_Scheme Exception_Scheme_Setting = Exception_Scheme::FRONT_END_SJLJ;
inline bool Detect_Blocking = false;
inline bool Discard_Names = false;
inline bool Normalize_Scalars = false;
inline bool Init_Or_Norm_Scalars = false;
inline bool Exception_Locations_Suppressed = false;
inline bool Address_Is_Private = false;
inline bool Sec_Stack_Used = false;
inline bool Stand_Alone_Interface_Seen = false;

// Policies: the first letter of the policy's name, blank when not specified,
// and where each was given.
inline char Task_Dispatching_Policy = ' ';
inline char Locking_Policy = ' ';
inline char Queuing_Policy = ' ';
inline char Partition_Elaboration_Policy = ' ';
inline Types::Source_Ptr Task_Dispatching_Policy_Location = Types::No_Location;
inline Types::Source_Ptr Locking_Policy_Location = Types::No_Location;
inline Types::Source_Ptr Queuing_Policy_Location = Types::No_Location;
inline Types::Source_Ptr Partition_Elaboration_Policy_Location = Types::No_Location;

inline Suppress_Record Check_Suppression_Settings = {};

inline Main_Program_Names_Record Main_Program_Names = {"adafinal", "adainit", "ada_main"};

// ---------------------------------------------------------------------------
// Sources, objects and search paths

inline bool Check_Source_Files = true;
inline bool All_Sources_Required = false;
inline bool Check_Object_Files = false;
inline bool Minimal_Recompilation = false;
inline bool Search_Primary_Directory = true;
inline bool No_Default_Source_Dirs = false;
inline bool No_Default_Library_Dirs = false;
inline bool Run_Time_Selected = false;
inline constinit std::optional<std::string> Run_Time_Source_Path;
inline constinit std::optional<std::string> Run_Time_Object_Path;
inline constinit std::optional<std::string> Library_Path_File;
inline constinit std::optional<std::string> Elaboration_Order_File;

// ---------------------------------------------------------------------------
// Build driver and the tools that share its utilities

inline Detail_Level Verbose_Detail = Detail_Level::HIGH;
inline bool Silent_Exit = false; // no message when a tool fails
inline bool Build_Full_Project = false;
inline bool Use_Temp_Mapping_Files = false;
inline bool Object_Directory_Present = false;
inline bool List_Dependencies = false;
inline bool Consider_All_Files = false;
inline bool Bind_Only = false;
inline bool Compile_Only = false;
inline bool Link_Only = false;
inline bool Step_Switch_Given = false; // one of the step switches was given
inline bool Force_Compilations = false;
inline bool Usage_Requested = false;
inline bool In_Place_Mode = false;
inline bool Keep_Going = false;
inline bool Check_Objects_Only = false;
inline bool Output_File_Name_Present = false;
inline bool Create_Missing_Dirs = false;
inline bool Check_Switches = false;
inline bool External_Units_Allowed = false;
inline bool External_Units_Switch_Seen = false;
inline bool No_Main_Subprogram = false;
inline int32_t Main_Index = 0; // 0: no multi-unit index
inline bool Follow_File_Links = false;
inline bool Follow_Directory_Links = false;
inline bool Commands_To_Stdout = false;
inline int32_t Maximum_Processes = 1;
inline constinit std::optional<std::string> Subdirs;
inline bool Unchecked_Shared_Lib_Imports = false;
inline bool Single_Compile_Per_Obj_Dir = false;
inline bool Keep_Temp_Files = false;
inline bool Display_Compilation_Progress = false;
inline bool Read_Config_File = true;
inline bool Use_Run_Path_Option = true;

// ---------------------------------------------------------------------------
// Binder

inline bool List_ALI_Files = false;
inline constinit std::optional<std::string> ALI_List_File_Name; // none: standard output
inline bool Automatic_Initialization = false;
inline bool Check_Only = false;
inline int32_t Default_Primary_Stack_Size = -1;   // bytes; -1: not given
inline int32_t Default_Secondary_Stack_Size = -1; // bytes; -1: not given
inline int32_t Default_Secondary_Stack_Count = -1;
inline bool List_Elaboration_Dependencies = false;
inline bool Exception_Tracebacks = false;
inline bool Symbolic_Tracebacks = false;
inline bool Force_Elaboration_Flag_Checks = false;
inline int32_t Debugger_Level = 0;
inline bool Varnoc_Mode = false;
inline bool Legacy_Elaboration_Order = false;
inline bool List_Linker_Options = false;
inline bool List_Elaboration_Order = false;
inline bool Bind_For_Library = false;
inline bool Alternate_Main_Name_Given = false;
inline constinit std::optional<std::string> Alternate_Main_Name;
inline bool Minimal_Binder = false;
inline bool Bind_Main_Program = true;
inline bool List_Object_Files = false;
inline constinit std::optional<std::string> Object_List_File_Name; // none: standard output
inline bool Pessimistic_Elaboration_Order = false;
inline bool List_Restrictions = false;
inline bool List_Closure = false;
inline bool List_Closure_All = false;
inline char Initialize_Scalars_Mode1 = 'I';
inline char Initialize_Scalars_Mode2 = 'N';
inline bool Shared_Runtime = false;
inline bool Tolerate_Consistency_Errors = false;
inline bool Time_Slice_Set = false;
inline int32_t Time_Slice_Value = 0; // microseconds
inline bool Dynamic_Stack_Measurement = false;
inline int32_t Dynamic_Stack_Measurement_Count = 100;
inline bool Wide_Encoding_Method_Specified = false;
inline bool XDR_Stream = false;
inline int32_t Default_Exit_Status = 0;
inline bool Leap_Seconds_Support = false;
inline bool Zero_Formatting = false;

// ---------------------------------------------------------------------------
// Operations

inline bool Is_Extensions_Version() {
  return Ada_Language_Version == Language_Version::ADA_WITH_EXTENSIONS;
}

inline bool Uses_Back_End_Exceptions() {
  return Exception_Scheme_Setting == Exception_Scheme::BACK_END_ZCX ||
         Exception_Scheme_Setting == Exception_Scheme::BACK_END_SJLJ;
}
inline bool Uses_Front_End_Exceptions() {
  return Exception_Scheme_Setting == Exception_Scheme::FRONT_END_SJLJ;
}
inline bool Uses_Setjmp_Exceptions() {
  return Exception_Scheme_Setting == Exception_Scheme::FRONT_END_SJLJ ||
         Exception_Scheme_Setting == Exception_Scheme::BACK_END_SJLJ;
}
inline bool Uses_Zero_Cost_Exceptions() {
  return Exception_Scheme_Setting == Exception_Scheme::BACK_END_ZCX;
}

// The options that configuration pragmas can change, per compiled unit.
namespace Config_Switch_Save {

struct Config_Switches {
  Language_Version Ada_Language_Version;
  Types::Node_Id Language_Version_Pragma;
  Suppress_Record Check_Suppression_Settings;
  bool Discard_Names;
  bool Exception_Locations_Suppressed;
};

// Records the current values as the defaults of every unit.
void Register();
// The current values.
Config_Switches Save();
// Puts back values from Save.
void Restore(const Config_Switches& Saved);
// Sets the values for a unit about to be compiled: a run-time unit gets the
// run-time language version and no version pragma, any other unit the
// registered defaults.
void Set_For_Unit(bool Internal_Unit);

} // namespace Config_Switch_Save

} // namespace Opt

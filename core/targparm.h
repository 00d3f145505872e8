// Target parameters: the facts about the target that the run time's
// "system.ads" states (restrictions and profiles, policies, the run-time
// name, the executable extension and Boolean capabilities). The file is read
// once per run, without parsing Ada: fixed line forms are recognised at the
// start of lines.
#pragma once

#include "core/rident.h"
#include "core/types.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Targparm {

using Types::Name_Id;
using Types::Node_Id;
using Types::Source_Ptr;

// Set when parsing begins; later calls do nothing.
inline bool Parameters_Read = false;

// The restrictions that the target imposes, and the values of those that
// carry one.
struct Restrictions_On_Target {
  bool Set[Rident::Restriction_Count];
  int32_t Value[Rident::Parameter_Restriction_Count];

  bool Is_Set(Rident::Restriction_Id R) const { return Set[static_cast<int>(R)]; }
  int32_t Value_Of(Rident::Restriction_Id R) const {
    return Value[static_cast<int>(R) - static_cast<int>(Rident::First_Parameter_Restriction)];
  }
};
inline constinit Restrictions_On_Target Target_Restrictions = {};

inline Name_Id Run_Time_Name = Types::No_Name;
inline Name_Id Executable_Extension = Types::No_Name;

// The Boolean parameters, named after their lines in system.ads.
inline bool Always_Compatible_Rep = true;
inline bool Atomic_Sync_Default = true;
inline bool Backend_Divide_Checks = false;
inline bool Backend_Overflow_Checks = false;
inline bool Command_Line_Args = true;
inline bool Configurable_Run_Time = false;
inline bool Duration_32_Bits = false;
inline bool Denorm = false;
inline bool Exit_Status_Supported = true;
inline bool Frontend_Exceptions = true;
inline bool Machine_Overflows = false;
inline bool Machine_Rounds = true;
inline bool Preallocated_Stacks = false;
inline bool Support_Aggregates = true;
inline bool Support_Atomic_Primitives = false;
inline bool Support_Composite_Assign = true;
inline bool Support_Composite_Compare = true;
inline bool Stack_Check_Default = false;
inline bool Stack_Check_Limits = false;
inline bool Stack_Check_Probes = false;
inline bool Support_Long_Shifts = true;
inline bool Signed_Zeros = true;
inline bool Suppress_Standard_Library = false;
inline bool Use_Ada_Main_Program_Name = false;
inline bool ZCX_By_Default = false;

struct Boolean_Parameter {
  std::string_view Name;
  bool* Value;
  bool Default;
};

// In the order in which the lines are tried.
inline constexpr std::array<Boolean_Parameter, 25> Boolean_Parameters = {{
    {"Always_Compatible_Rep", &Always_Compatible_Rep, true},
    {"Atomic_Sync_Default", &Atomic_Sync_Default, true},
    {"Backend_Divide_Checks", &Backend_Divide_Checks, false},
    {"Backend_Overflow_Checks", &Backend_Overflow_Checks, false},
    {"Command_Line_Args", &Command_Line_Args, true},
    {"Configurable_Run_Time", &Configurable_Run_Time, false},
    {"Duration_32_Bits", &Duration_32_Bits, false},
    {"Denorm", &Denorm, false},
    {"Exit_Status_Supported", &Exit_Status_Supported, true},
    {"Frontend_Exceptions", &Frontend_Exceptions, true},
    {"Machine_Overflows", &Machine_Overflows, false},
    {"Machine_Rounds", &Machine_Rounds, true},
    {"Preallocated_Stacks", &Preallocated_Stacks, false},
    {"Support_Aggregates", &Support_Aggregates, true},
    {"Support_Atomic_Primitives", &Support_Atomic_Primitives, false},
    {"Support_Composite_Assign", &Support_Composite_Assign, true},
    {"Support_Composite_Compare", &Support_Composite_Compare, true},
    {"Stack_Check_Default", &Stack_Check_Default, false},
    {"Stack_Check_Limits", &Stack_Check_Limits, false},
    {"Stack_Check_Probes", &Stack_Check_Probes, false},
    {"Support_Long_Shifts", &Support_Long_Shifts, true},
    {"Signed_Zeros", &Signed_Zeros, true},
    {"Suppress_Standard_Library", &Suppress_Standard_Library, false},
    {"Use_Ada_Main_Program_Name", &Use_Ada_Main_Program_Name, false},
    {"ZCX_By_Default", &ZCX_By_Default, false},
}};

// Optional handlers through which a caller that builds trees receives the
// restrictions that name units, aspects, attributes and pragmas. The name
// handlers get the position of the closing parenthesis and return False
// for a name they do not accept.
struct Handlers {
  Node_Id (*Make_Identifier)(std::string_view Text) = nullptr;
  Node_Id (*Make_Selected_Component)(Node_Id Prefix, Node_Id Selector) = nullptr;
  void (*Set_No_Dependence)(Node_Id Unit) = nullptr;
  bool (*Set_No_Specification_Of_Aspect)(Name_Id Aspect, Source_Ptr Position) = nullptr;
  bool (*Set_No_Use_Of_Attribute)(Name_Id Attribute, Source_Ptr Position) = nullptr;
  bool (*Set_No_Use_Of_Pragma)(Name_Id Pragma, Source_Ptr Position) = nullptr;
};

// Every parameter back to its value before parsing.
void Initialize();

// Finds "system.ads" on the source search path and parses it, once. A
// missing or unreadable file is reported on the current output and raises
// Types::Unrecoverable_Error.
void Load_Target_Parameters(const Handlers& With = {});

// Parses a system.ads text: Text holds the characters from position Lo on,
// its last character being the end mark. Bad lines are reported on
// standard error as they are found; at the end line they raise
// Types::Unrecoverable_Error, as does a text without one.
void Parse_System_Spec(std::string_view Text, Source_Ptr Lo, const Handlers& With = {});

} // namespace Targparm

// Restriction identifiers and profiles: the vocabulary of restrictions that
// the run time's system.ads and the library information files carry, and the
// restrictions each profile requires.
#pragma once

#include <cstdint>
#include <string_view>

namespace Rident {

// Positions count: library information files list restriction states in
// this order.
enum class Restriction_Id : uint8_t {
  SIMPLE_BARRIERS,
  PURE_BARRIERS,
  NO_ABORT_STATEMENTS,
  NO_ACCESS_PARAMETER_ALLOCATORS,
  NO_ACCESS_SUBPROGRAMS,
  NO_ALLOCATORS,
  NO_ANONYMOUS_ALLOCATORS,
  NO_ASYNCHRONOUS_CONTROL,
  NO_CALENDAR,
  NO_COEXTENSIONS,
  NO_DEFAULT_STREAM_ATTRIBUTES,
  NO_DELAY,
  NO_DIRECT_BOOLEAN_OPERATORS,
  NO_DISPATCH,
  NO_DISPATCHING_CALLS,
  NO_DYNAMIC_ACCESSIBILITY_CHECKS,
  NO_DYNAMIC_ATTACHMENT,
  NO_DYNAMIC_CPU_ASSIGNMENT,
  NO_DYNAMIC_PRIORITIES,
  NO_ENUMERATION_MAPS,
  NO_ENTRY_CALLS_IN_ELABORATION_CODE,
  NO_ENTRY_QUEUE,
  NO_EXCEPTION_HANDLERS,
  NO_EXCEPTION_PROPAGATION,
  NO_EXCEPTION_REGISTRATION,
  NO_EXCEPTIONS,
  NO_FINALIZATION,
  NO_FIXED_IO,
  NO_FIXED_POINT,
  NO_FLOATING_POINT,
  NO_IO,
  NO_IMPLICIT_CONDITIONALS,
  NO_IMPLICIT_DYNAMIC_CODE,
  NO_IMPLICIT_HEAP_ALLOCATIONS,
  NO_IMPLICIT_TASK_ALLOCATIONS,
  NO_IMPLICIT_PROTECTED_OBJECT_ALLOCATIONS,
  NO_INITIALIZE_SCALARS,
  NO_LOCAL_ALLOCATORS,
  NO_LOCAL_TIMING_EVENTS,
  NO_LOCAL_PROTECTED_OBJECTS,
  NO_LONG_LONG_INTEGERS,
  NO_MULTIPLE_ELABORATION,
  NO_NESTED_FINALIZATION,
  NO_PROTECTED_TYPE_ALLOCATORS,
  NO_PROTECTED_TYPES,
  NO_RECURSION,
  NO_REENTRANCY,
  NO_RELATIVE_DELAY,
  NO_REQUEUE_STATEMENTS,
  NO_SECONDARY_STACK,
  NO_SELECT_STATEMENTS,
  NO_SPECIFIC_TERMINATION_HANDLERS,
  NO_STANDARD_ALLOCATORS_AFTER_ELABORATION,
  NO_STANDARD_STORAGE_POOLS,
  NO_STREAM_OPTIMIZATIONS,
  NO_STREAMS,
  NO_TAGGED_TYPE_REGISTRATION,
  NO_TASK_ALLOCATORS,
  NO_TASK_ATTRIBUTES_PACKAGE,
  NO_TASK_AT_INTERRUPT_PRIORITY,
  NO_TASK_HIERARCHY,
  NO_TASK_TERMINATION,
  NO_TASKS_UNASSIGNED_TO_CPU,
  NO_TASKING,
  NO_TERMINATE_ALTERNATIVES,
  NO_UNCHECKED_ACCESS,
  NO_UNCHECKED_CONVERSION,
  NO_UNCHECKED_DEALLOCATION,
  STATIC_PRIORITIES,
  STATIC_STORAGE_SIZE,
  NO_DEFAULT_INITIALIZATION,
  IMMEDIATE_RECLAMATION,
  NO_DYNAMIC_SIZED_OBJECTS,
  NO_IMPLEMENTATION_ASPECT_SPECIFICATIONS,
  NO_IMPLEMENTATION_ATTRIBUTES,
  NO_IMPLEMENTATION_IDENTIFIERS,
  NO_IMPLEMENTATION_PRAGMAS,
  NO_IMPLEMENTATION_RESTRICTIONS,
  NO_IMPLEMENTATION_UNITS,
  NO_IMPLICIT_ALIASING,
  NO_IMPLICIT_LOOPS,
  NO_ELABORATION_CODE,
  NO_OBSOLESCENT_FEATURES,
  NO_UNRECOGNIZED_ASPECTS,
  NO_UNRECOGNIZED_PRAGMAS,
  NO_WIDE_CHARACTERS,
  STATIC_DISPATCH_TABLES,
  QORDA_05,
  NO_SPECIFICATION_OF_ASPECT,
  NO_USE_OF_ATTRIBUTE,
  NO_USE_OF_PRAGMA,
  MAX_PROTECTED_ENTRIES,
  MAX_SELECT_ALTERNATIVES,
  MAX_TASK_ENTRIES,
  MAX_TASKS,
  MAX_ASYNCHRONOUS_SELECT_NESTING,
  MAX_ENTRY_QUEUE_LENGTH,
  MAX_STORAGE_AT_BLOCKING,
  NOT_A_RESTRICTION_ID,
};

// The restrictions that are simply in force or not ...
inline constexpr Restriction_Id First_Boolean_Restriction = Restriction_Id::SIMPLE_BARRIERS;
inline constexpr Restriction_Id Last_Boolean_Restriction = Restriction_Id::NO_USE_OF_PRAGMA;
// ... and those that carry a numeric limit.
inline constexpr Restriction_Id First_Parameter_Restriction = Restriction_Id::MAX_PROTECTED_ENTRIES;
inline constexpr Restriction_Id Last_Parameter_Restriction =
    Restriction_Id::MAX_STORAGE_AT_BLOCKING;

inline constexpr int Restriction_Count = static_cast<int>(Last_Parameter_Restriction) + 1;
inline constexpr int Parameter_Restriction_Count = static_cast<int>(Last_Parameter_Restriction) -
                                                   static_cast<int>(First_Parameter_Restriction) +
                                                   1;

inline constexpr bool Is_Parameter_Restriction(Restriction_Id R) {
  return R >= First_Parameter_Restriction && R <= Last_Parameter_Restriction;
}

enum class Profile_Kind : uint8_t {
  NO_PROFILE,
  NO_IMPLEMENTATION_EXTENSIONS,
  RESTRICTED_TASKING,
  RESTRICTED,
  RAVENSCAR,
  JORVIK,
  VURL_EXTENDED_RAVENSCAR,
  VURL_RAVENSCAR_EDF
};

inline constexpr int Profile_Count = static_cast<int>(Profile_Kind::VURL_RAVENSCAR_EDF) + 1;

// What a profile requires: the restrictions it sets and, for the parameter
// restrictions it sets, the largest value it allows.
struct Profile_Data {
  bool Set[Restriction_Count];
  int32_t Value[Parameter_Restriction_Count];

  constexpr bool Requires(Restriction_Id R) const { return Set[static_cast<int>(R)]; }
  // The limit of parameter restriction R.
  constexpr int32_t Value_Of(Restriction_Id R) const {
    return Value[static_cast<int>(R) - static_cast<int>(First_Parameter_Restriction)];
  }
};

// The requirements of profile P (nothing for NO_PROFILE).
const Profile_Data& Profile_Requirements(Profile_Kind P);

// The literal names, in upper case.
std::string_view Image(Restriction_Id R);
std::string_view Image(Profile_Kind P);

} // namespace Rident

/*
 * Holds the upper-case names of the restriction identifiers and profiles, and the constant set of
 * requirements for each profile. The requirement sets are built at compile time by Extend, which
 * layers restrictions and numeric limits onto a base Profile_Data: Restricted builds on
 * Restricted_Tasking, and Ravenscar builds on Restricted. Profile_Requirements and the two Image
 * overloads are plain index lookups into these tables. Static_asserts tie each table's length to
 * its enumeration.
 */
#include "core/rident.h"

#include <initializer_list>
#include <utility>

namespace Rident {

namespace {

using enum Restriction_Id;

// The order must match Restriction_Id exactly, since Image indexes this table by the enumerator's
// value.
constexpr std::string_view Restriction_Images[] = {
    "SIMPLE_BARRIERS",
    "PURE_BARRIERS",
    "NO_ABORT_STATEMENTS",
    "NO_ACCESS_PARAMETER_ALLOCATORS",
    "NO_ACCESS_SUBPROGRAMS",
    "NO_ALLOCATORS",
    "NO_ANONYMOUS_ALLOCATORS",
    "NO_ASYNCHRONOUS_CONTROL",
    "NO_CALENDAR",
    "NO_COEXTENSIONS",
    "NO_DEFAULT_STREAM_ATTRIBUTES",
    "NO_DELAY",
    "NO_DIRECT_BOOLEAN_OPERATORS",
    "NO_DISPATCH",
    "NO_DISPATCHING_CALLS",
    "NO_DYNAMIC_ACCESSIBILITY_CHECKS",
    "NO_DYNAMIC_ATTACHMENT",
    "NO_DYNAMIC_CPU_ASSIGNMENT",
    "NO_DYNAMIC_PRIORITIES",
    "NO_ENUMERATION_MAPS",
    "NO_ENTRY_CALLS_IN_ELABORATION_CODE",
    "NO_ENTRY_QUEUE",
    "NO_EXCEPTION_HANDLERS",
    "NO_EXCEPTION_PROPAGATION",
    "NO_EXCEPTION_REGISTRATION",
    "NO_EXCEPTIONS",
    "NO_FINALIZATION",
    "NO_FIXED_IO",
    "NO_FIXED_POINT",
    "NO_FLOATING_POINT",
    "NO_IO",
    "NO_IMPLICIT_CONDITIONALS",
    "NO_IMPLICIT_DYNAMIC_CODE",
    "NO_IMPLICIT_HEAP_ALLOCATIONS",
    "NO_IMPLICIT_TASK_ALLOCATIONS",
    "NO_IMPLICIT_PROTECTED_OBJECT_ALLOCATIONS",
    "NO_INITIALIZE_SCALARS",
    "NO_LOCAL_ALLOCATORS",
    "NO_LOCAL_TIMING_EVENTS",
    "NO_LOCAL_PROTECTED_OBJECTS",
    "NO_LONG_LONG_INTEGERS",
    "NO_MULTIPLE_ELABORATION",
    "NO_NESTED_FINALIZATION",
    "NO_PROTECTED_TYPE_ALLOCATORS",
    "NO_PROTECTED_TYPES",
    "NO_RECURSION",
    "NO_REENTRANCY",
    "NO_RELATIVE_DELAY",
    "NO_REQUEUE_STATEMENTS",
    "NO_SECONDARY_STACK",
    "NO_SELECT_STATEMENTS",
    "NO_SPECIFIC_TERMINATION_HANDLERS",
    "NO_STANDARD_ALLOCATORS_AFTER_ELABORATION",
    "NO_STANDARD_STORAGE_POOLS",
    "NO_STREAM_OPTIMIZATIONS",
    "NO_STREAMS",
    "NO_TAGGED_TYPE_REGISTRATION",
    "NO_TASK_ALLOCATORS",
    "NO_TASK_ATTRIBUTES_PACKAGE",
    "NO_TASK_AT_INTERRUPT_PRIORITY",
    "NO_TASK_HIERARCHY",
    "NO_TASK_TERMINATION",
    "NO_TASKS_UNASSIGNED_TO_CPU",
    "NO_TASKING",
    "NO_TERMINATE_ALTERNATIVES",
    "NO_UNCHECKED_ACCESS",
    "NO_UNCHECKED_CONVERSION",
    "NO_UNCHECKED_DEALLOCATION",
    "STATIC_PRIORITIES",
    "STATIC_STORAGE_SIZE",
    "NO_DEFAULT_INITIALIZATION",
    "IMMEDIATE_RECLAMATION",
    "NO_DYNAMIC_SIZED_OBJECTS",
    "NO_IMPLEMENTATION_ASPECT_SPECIFICATIONS",
    "NO_IMPLEMENTATION_ATTRIBUTES",
    "NO_IMPLEMENTATION_IDENTIFIERS",
    "NO_IMPLEMENTATION_PRAGMAS",
    "NO_IMPLEMENTATION_RESTRICTIONS",
    "NO_IMPLEMENTATION_UNITS",
    "NO_IMPLICIT_ALIASING",
    "NO_IMPLICIT_LOOPS",
    "NO_ELABORATION_CODE",
    "NO_OBSOLESCENT_FEATURES",
    "NO_UNRECOGNIZED_ASPECTS",
    "NO_UNRECOGNIZED_PRAGMAS",
    "NO_WIDE_CHARACTERS",
    "STATIC_DISPATCH_TABLES",
    "QORDA_05",
    "NO_SPECIFICATION_OF_ASPECT",
    "NO_USE_OF_ATTRIBUTE",
    "NO_USE_OF_PRAGMA",
    "MAX_PROTECTED_ENTRIES",
    "MAX_SELECT_ALTERNATIVES",
    "MAX_TASK_ENTRIES",
    "MAX_TASKS",
    "MAX_ASYNCHRONOUS_SELECT_NESTING",
    "MAX_ENTRY_QUEUE_LENGTH",
    "MAX_STORAGE_AT_BLOCKING",
    "NOT_A_RESTRICTION_ID",
};
// One more than Restriction_Count because NOT_A_RESTRICTION_ID, which follows the last parameter
// restriction, also has a name here.
static_assert(std::size(Restriction_Images) == Restriction_Count + 1);

// Ordered as Profile_Kind.
constexpr std::string_view Profile_Images[] = {
    "NO_PROFILE", "NO_IMPLEMENTATION_EXTENSIONS", "RESTRICTED_TASKING", "RESTRICTED", "RAVENSCAR",
    "JORVIK",     "VURL_EXTENDED_RAVENSCAR",      "VURL_RAVENSCAR_EDF"};
// Only the length is checked: a list reordered against the enumeration would still compile but
// give wrong names.
static_assert(std::size(Profile_Images) == Profile_Count);

using Limit = std::pair<Restriction_Id, int32_t>;

// Base with the restrictions Required added and the parameter limits Limits set.
constexpr Profile_Data Extend(Profile_Data Base, std::initializer_list<Restriction_Id> Required,
                              std::initializer_list<Limit> Limits) {
  // Base is taken by value, so each call yields a new set and leaves the profile it extends
  // unchanged.
  for (Restriction_Id R : Required) {
    Base.Set[static_cast<int>(R)] = true;
  }
  for (const Limit& L : Limits) {
    // A limit also marks its restriction as set, so Requires is true for every restriction given a
    // limit.
    Base.Set[static_cast<int>(L.first)] = true;
    // Value is indexed from the first parameter restriction: MAX_PROTECTED_ENTRIES lands at 0, and
    // MAX_SELECT_ALTERNATIVES, next in Restriction_Id, at 1.
    Base.Value[static_cast<int>(L.first) - static_cast<int>(First_Parameter_Restriction)] =
        L.second;
  }
  return Base;
}

// Value-initialized, so every Set entry is false and every Value entry is 0; a limit that no
// profile sets reads as 0 from Value_Of.
constexpr Profile_Data Nothing_Required = {};

constexpr Profile_Data No_Implementation_Extensions =
    Extend(Nothing_Required,
           {NO_IMPLEMENTATION_ASPECT_SPECIFICATIONS, NO_IMPLEMENTATION_ATTRIBUTES,
            NO_IMPLEMENTATION_IDENTIFIERS, NO_IMPLEMENTATION_PRAGMAS, NO_IMPLEMENTATION_UNITS},
           {});

// Restricted and Ravenscar inherit all twelve restrictions and the three zero limits set here.
constexpr Profile_Data Restricted_Tasking = Extend(
    Nothing_Required,
    {NO_ABORT_STATEMENTS, NO_ASYNCHRONOUS_CONTROL, NO_DYNAMIC_ATTACHMENT, NO_DYNAMIC_CPU_ASSIGNMENT,
     NO_DYNAMIC_PRIORITIES, NO_LOCAL_PROTECTED_OBJECTS, NO_PROTECTED_TYPE_ALLOCATORS,
     NO_REQUEUE_STATEMENTS, NO_TASK_ALLOCATORS, NO_TASK_ATTRIBUTES_PACKAGE, NO_TASK_HIERARCHY,
     NO_TERMINATE_ALTERNATIVES},
    {{MAX_SELECT_ALTERNATIVES, 0}, {MAX_TASK_ENTRIES, 0}, {MAX_ASYNCHRONOUS_SELECT_NESTING, 0}});

// Adds NO_ENTRY_QUEUE and a protected-entry limit of 1 to everything that Restricted_Tasking
// requires.
constexpr Profile_Data Restricted =
    Extend(Restricted_Tasking, {NO_ENTRY_QUEUE}, {{MAX_PROTECTED_ENTRIES, 1}});

// Because it extends Restricted, it also carries NO_ENTRY_QUEUE and MAX_PROTECTED_ENTRIES 1.
constexpr Profile_Data Ravenscar =
    Extend(Restricted,
           {SIMPLE_BARRIERS, NO_CALENDAR, NO_IMPLICIT_HEAP_ALLOCATIONS, NO_LOCAL_TIMING_EVENTS,
            NO_RELATIVE_DELAY, NO_SELECT_STATEMENTS, NO_SPECIFIC_TERMINATION_HANDLERS,
            NO_TASK_TERMINATION},
           {});

// Built from nothing rather than from Ravenscar. It requires PURE_BARRIERS instead of
// SIMPLE_BARRIERS and sets neither NO_ENTRY_QUEUE, NO_CALENDAR, NO_RELATIVE_DELAY nor a
// protected-entry limit, while keeping the same three zero limits as Restricted_Tasking.
constexpr Profile_Data Jorvik = Extend(
    Nothing_Required,
    {PURE_BARRIERS, NO_ABORT_STATEMENTS, NO_ASYNCHRONOUS_CONTROL, NO_DYNAMIC_ATTACHMENT,
     NO_DYNAMIC_CPU_ASSIGNMENT, NO_DYNAMIC_PRIORITIES, NO_IMPLICIT_TASK_ALLOCATIONS,
     NO_IMPLICIT_PROTECTED_OBJECT_ALLOCATIONS, NO_LOCAL_TIMING_EVENTS, NO_LOCAL_PROTECTED_OBJECTS,
     NO_PROTECTED_TYPE_ALLOCATORS, NO_REQUEUE_STATEMENTS, NO_SELECT_STATEMENTS,
     NO_SPECIFIC_TERMINATION_HANDLERS, NO_TASK_ALLOCATORS, NO_TASK_ATTRIBUTES_PACKAGE,
     NO_TASK_HIERARCHY, NO_TASK_TERMINATION, NO_TERMINATE_ALTERNATIVES},
    {{MAX_SELECT_ALTERNATIVES, 0}, {MAX_TASK_ENTRIES, 0}, {MAX_ASYNCHRONOUS_SELECT_NESTING, 0}});

// Indexed by Profile_Kind.
constexpr Profile_Data Requirements[] = {
    Nothing_Required,
    No_Implementation_Extensions,
    Restricted_Tasking,
    Restricted,
    Ravenscar,
    Jorvik,
    Jorvik,
    Ravenscar,
};
// Two entries are shared: VURL_EXTENDED_RAVENSCAR uses Jorvik's requirements and
// VURL_RAVENSCAR_EDF uses Ravenscar's. As with the names, only the count is checked, not the
// order.
static_assert(std::size(Requirements) == Profile_Count);

} // namespace

// The reference points into a constant table, so it stays valid for the whole run; no range check
// is made, so P must be a declared Profile_Kind.
const Profile_Data& Profile_Requirements(Profile_Kind P) {
  return Requirements[static_cast<int>(P)];
}

// No range check is made: R must be a declared enumerator, and NOT_A_RESTRICTION_ID counts as one.
std::string_view Image(Restriction_Id R) {
  return Restriction_Images[static_cast<int>(R)];
}

std::string_view Image(Profile_Kind P) {
  return Profile_Images[static_cast<int>(P)];
}

} // namespace Rident

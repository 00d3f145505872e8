// Library information: the records read from the library information files
// (".ali") that the compiler writes next to each object, the reader that
// fills them, and the invocation-graph records of the binder's elaboration
// ordering. Every tool that reads these files reads the global tables below
// after calling Scan_ALI.
//
// The unit's body is split by concern: ali.cc (tables, reset, partition-wide
// values), ali-invocation.cc (invocation constructs, relations, signatures),
// ali-scan.cc (the reader's character level, the format report and the lines
// before the units), ali-restrictions.cc (restriction lines), ali-units.cc
// (unit lines) and ali-closing.cc (dependency, graph and closing lines).
#pragma once

#include "core/casing.h"
#include "core/osint.h"
#include "core/rident.h"
#include "core/table.h"
#include "core/types.h"

#include <bitset>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace ALI {

using Types::Name_Id;

// ---------------------------------------------------------------------------
// Index kinds. The kinds whose tables start at 1 use 0 for none.

using Library_Info_Index = int32_t;
using Unit_Entry_Index = int32_t;
using With_Entry_Index = int32_t;
using Dependency_Index = int32_t;
using Arg_Index = int32_t;
using Construct_Index = int32_t;
using Relation_Index = int32_t;
using Signature_Index = int32_t;
using Linker_Option_Index = int32_t;
using Note_Index = int32_t;
using No_Dep_Index = int32_t;
using Interrupt_State_Index = int32_t;
using Dispatching_Range_Index = int32_t;

inline constexpr Library_Info_Index No_Library_Info = 0;
inline constexpr Unit_Entry_Index No_Unit_Entry = 0;
inline constexpr With_Entry_Index No_With_Entry = 0;
inline constexpr Dependency_Index No_Dependency = 0;
inline constexpr Arg_Index No_Arg = 0;
inline constexpr Construct_Index No_Construct = 0;
inline constexpr Relation_Index No_Relation = 0;
inline constexpr Signature_Index No_Signature = 0;

inline constexpr bool Present_Library_Info(Library_Info_Index I) {
  return I != No_Library_Info;
}
inline constexpr bool Present_Unit_Entry(Unit_Entry_Index I) {
  return I != No_Unit_Entry;
}
inline constexpr bool Present_With_Entry(With_Entry_Index I) {
  return I != No_With_Entry;
}
inline constexpr bool Present_Dependency(Dependency_Index I) {
  return I != No_Dependency;
}
inline constexpr bool Present_Arg(Arg_Index I) {
  return I != No_Arg;
}
inline constexpr bool Present_Construct(Construct_Index I) {
  return I != No_Construct;
}
inline constexpr bool Present_Relation(Relation_Index I) {
  return I != No_Relation;
}
inline constexpr bool Present_Signature(Signature_Index I) {
  return I != No_Signature;
}

// ---------------------------------------------------------------------------
// Enumerations (one byte each; the images are the literal names).

enum class Main_Kind : uint8_t { NONE, PROC, FUNC };

enum class Unit_Role : uint8_t { IS_SPEC, IS_BODY, IS_SPEC_ONLY, IS_BODY_ONLY };

enum class Graph_Encoding : uint8_t { ENDPOINTS_ENCODING, FULL_PATH_ENCODING, NO_ENCODING };

enum class Graph_Line_Kind : uint8_t {
  INVOCATION_CONSTRUCT_LINE,
  INVOCATION_GRAPH_ATTRIBUTES_LINE,
  INVOCATION_RELATION_LINE
};

enum class Construct_Kind : uint8_t {
  ELABORATE_BODY_PROCEDURE,
  ELABORATE_SPEC_PROCEDURE,
  REGULAR_CONSTRUCT
};

enum class Placement_Kind : uint8_t { IN_BODY, IN_SPEC, NO_DECLARATION_PLACEMENT };

enum class Invocation_Category : uint8_t {
  ACCEPT_ALTERNATIVE,
  ACCESS_TAKEN,
  CALL,
  CONTROLLED_ADJUSTMENT,
  CONTROLLED_FINALIZATION,
  CONTROLLED_INITIALIZATION,
  DEFAULT_INITIAL_CONDITION_VERIFICATION,
  INITIAL_CONDITION_VERIFICATION,
  INSTANTIATION,
  INTERNAL_CONTROLLED_ADJUSTMENT,
  INTERNAL_CONTROLLED_FINALIZATION,
  INTERNAL_CONTROLLED_INITIALIZATION,
  INVARIANT_VERIFICATION,
  POSTCONDITION_VERIFICATION,
  PROTECTED_ENTRY_CALL,
  PROTECTED_SUBPROGRAM_CALL,
  TASK_ACTIVATION,
  TASK_ENTRY_CALL,
  TYPE_INITIALIZATION,
  NO_INVOCATION
};

// Cross-reference kinds, which belong to the cross-reference tables.
enum class Tref_Kind : uint8_t { TREF_NONE, TREF_ACCESS, TREF_DERIVED, TREF_TYPE };
enum class Visibility_Kind : uint8_t { GLOBAL, STATIC, OTHER };

std::string_view Image(Main_Kind K);
std::string_view Image(Unit_Role R);
std::string_view Image(Graph_Encoding E);
std::string_view Image(Graph_Line_Kind K);
std::string_view Image(Construct_Kind K);
std::string_view Image(Placement_Kind P);
std::string_view Image(Invocation_Category C);
std::string_view Image(Tref_Kind K);
std::string_view Image(Visibility_Kind V);

// ---------------------------------------------------------------------------
// Restriction summaries. Positions 0 .. 87 of the restriction identifiers
// are the plain restrictions, positions 88 .. 97 the counted ones, which
// carry a limit and a violation count.

inline constexpr int Summary_Positions = 98;
inline constexpr int First_Counted_Position = 88;
inline constexpr int Counted_Positions = Summary_Positions - First_Counted_Position;

inline constexpr int Position_Of(Rident::Restriction_Id R) {
  return static_cast<int>(R);
}
inline constexpr bool Is_Counted(Rident::Restriction_Id R) {
  return Position_Of(R) >= First_Counted_Position && Position_Of(R) < Summary_Positions;
}

// The place of a restriction among all the restrictions of the summary,
// and among the counted ones.
inline constexpr size_t Summary_Place(Rident::Restriction_Id R) {
  VURL_CHECK(Position_Of(R) < Summary_Positions, "ali");
  return static_cast<size_t>(Position_Of(R));
}
inline constexpr size_t Counted_Place(Rident::Restriction_Id R) {
  VURL_CHECK(Is_Counted(R), "ali");
  return static_cast<size_t>(Position_Of(R) - First_Counted_Position);
}

// A value for each of Count restrictions, indexed by identifier.
template <typename T, size_t Count, size_t (*Place)(Rident::Restriction_Id)>
struct Restriction_Values {
  T Of[Count];
  constexpr T& operator[](Rident::Restriction_Id R) { return Of[Place(R)]; }
  constexpr const T& operator[](Rident::Restriction_Id R) const { return Of[Place(R)]; }
};

// Flags are kept as bits: a file's record carries several sets of them.
template <size_t Count, size_t (*Place)(Rident::Restriction_Id)>
struct Restriction_Values<bool, Count, Place> {
  std::bitset<Count> Of;
  typename std::bitset<Count>::reference operator[](Rident::Restriction_Id R) {
    return Of[Place(R)];
  }
  constexpr bool operator[](Rident::Restriction_Id R) const { return Of[Place(R)]; }
};

// A value for each restriction of the summary, and for each counted
// restriction.
template <typename T>
using Per_Restriction = Restriction_Values<T, Summary_Positions, Summary_Place>;
template <typename T>
using Per_Counted_Restriction = Restriction_Values<T, Counted_Positions, Counted_Place>;

struct Restriction_Summary {
  Per_Restriction<bool> Set;              // in force
  Per_Counted_Restriction<int32_t> Value; // the limit in force
  Per_Restriction<bool> Violated;         // violated
  Per_Counted_Restriction<int32_t> Count; // violations counted
  Per_Counted_Restriction<bool> Unknown;  // the count is only a lower bound
};

// ---------------------------------------------------------------------------
// Table elements.

inline constexpr int Max_Version_Length = 256;

// One library information file.
struct ALIs_Record {
  Name_Id Library_File;
  Name_Id Object_File;
  Name_Id Source_File;
  int32_t Version_Number; // of the version text, kept apart: 0 for none
  bool SAL_Interface;
  Unit_Entry_Index First_Unit;
  Unit_Entry_Index Last_Unit;
  Dependency_Index First_Dependency;
  Dependency_Index Last_Dependency;
  ALI::Main_Kind Main_Kind;
  int32_t Main_Priority; // -1: none
  int32_t Main_CPU;      // -1: none
  int32_t Time_Slice;    // -1: none
  char Wide_Character_Encoding;
  char Locking_Policy; // ' ': none
  char Elaboration_Policy;
  char Queuing_Policy;
  char Task_Dispatching_Policy;
  bool Compile_Errors;
  bool GP_Flag;
  bool No_Component_Reordering;
  bool No_Object;
  bool Normalize_Scalars;
  char Scalar_Storage_Order; // ' ', 'H' or 'L'
  bool UX_Flag;
  bool Front_End_Exceptions;
  bool Zero_Cost_Exceptions;
  Restriction_Summary Restrictions;
  Interrupt_State_Index First_Interrupt_State;
  Interrupt_State_Index Last_Interrupt_State;
  Dispatching_Range_Index First_Dispatching_Range;
  Dispatching_Range_Index Last_Dispatching_Range;
  ALI::Graph_Encoding Graph_Encoding;

  // At most Max_Version_Length characters; empty when the file has no
  // version line.
  std::string_view Version() const;
};

// One unit of a file.
struct Unit_Record {
  Library_Info_Index Library_Info;
  Name_Id Unit_Name; // with its "%s" or "%b" suffix
  Name_Id Source_File;
  bool Preelaborable : 1;
  bool No_Elab_Code : 1;
  bool Pure : 1;
  bool Dynamic_Elab : 1;
  bool Elaborate_Body : 1;
  bool Elab_Counter : 1;
  bool Has_RACW : 1;
  bool Remote_Types : 1;
  bool SE_Flag : 1;
  bool Shared_Passive : 1;
  bool RCI : 1;
  bool Predefined : 1;
  bool Internal : 1;
  bool Is_Generic : 1;
  bool Init_Scalars : 1;
  bool SAL_Interface : 1;
  bool Scanned_Directly : 1;
  bool Body_Needed_For_SAL : 1;
  bool Elaborate_Body_Desirable : 1;
  bool PF_Flag : 1;
  With_Entry_Index First_With;
  With_Entry_Index Last_With;
  Arg_Index First_Arg;
  Arg_Index Last_Arg;
  Construct_Index First_Construct;
  Construct_Index Last_Construct;
  Relation_Index First_Relation;
  Relation_Index Last_Relation;
  Unit_Role Role;
  char Unit_Kind; // 'p' package, 's' subprogram
  char Optimize_Alignment;
  char Version[8];
  Casing::Casing_Kind Identifier_Casing;
  Casing::Casing_Kind Keyword_Casing;
  int32_t Reserved_Number;
  int32_t T_Count_1;
  int32_t T_Count_2;
  int32_t Elab_Position; // 1-based place in the elaboration order; 0 until ordered

  std::string_view Version_Image() const { return {Version, sizeof Version}; }
};

// One with of a unit (W, Y or Z line).
struct With_Record {
  Name_Id Unit_Name;    // with its "%s" or "%b" suffix
  Name_Id Source_File;  // No_Name when the line names only the unit
  Name_Id Library_File; // likewise
  bool Elaborate;
  bool Elaborate_All;
  bool Elab_All_Desirable;
  bool Elab_Desirable;
  bool With_Mark;
  bool Implicit_With;
  bool Limited_With;
  bool SAL_Interface; // the withed unit is the interface of a stand-alone library
};

// One source dependency (D line).
struct Sdep_Record {
  Name_Id Source_File;
  Types::Time_Stamp Stamp;
  uint32_t Checksum;
  bool Dummy_Stamp;
  Name_Id Subunit_Name;
  Name_Id Unit_Name; // without its "%s"/"%b" suffix
  Name_Id Reference_File;
  int32_t Start_Line;
};

// An argument (A line): an owned copy of its text.
struct Arg_Record {
  char* Chars; // null once freed
  int32_t Length;

  std::string_view Text() const { return {Chars, Chars == nullptr ? 0 : size_t(Length)}; }
};

// The linker options of one unit: each option followed by a NUL character.
struct Linker_Option_Record {
  Name_Id Option_Text;
  Unit_Entry_Index Owner_Unit;
  bool Internal_File;
};

struct Notes_Record {
  char Note_Kind;
  int32_t Line;
  int32_t Column;
  Name_Id Source_File;
  Name_Id Remainder; // No_Name when the line has no further text
};

// A unit named by a restriction against depending on it.
struct No_Dep_Record {
  Library_Info_Index Library_Info;
  Name_Id Unit_Name;
};

struct Interrupt_State_Record {
  int32_t Interrupt;
  char State;
  int32_t Pragma_Line;
};

struct Specific_Dispatching_Record {
  char Policy;
  int32_t First_Priority;
  int32_t Last_Priority;
  int32_t Pragma_Line;
};

// Cross-reference records; the reader stops before cross-reference lines, so
// these tables stay empty.
struct Xref_Section_Record {
  int32_t File_Num;
  Name_Id File_Name;
  int32_t First_Entity;
  int32_t Last_Entity;
};

struct Xref_Entity_Record {
  int32_t Line;
  char Etype;
  int32_t Col;
  Visibility_Kind Visibility;
  Name_Id Entity;
  Tref_Kind Tref;
  int32_t First_Xref;
  int32_t Last_Xref;
};

struct Xref_Record {
  int32_t File_Num;
  int32_t Line;
  char Rtype;
  int32_t Col;
};

struct Invocation_Construct_Record {
  Placement_Kind Body_Placement;
  Construct_Kind Kind;
  Signature_Index Signature;
  Placement_Kind Spec_Placement;
};

struct Invocation_Relation_Record {
  Name_Id Extra;
  Signature_Index Invoker;
  Invocation_Category Kind;
  Signature_Index Target;
};

struct Invocation_Signature_Record {
  int32_t Column;
  int32_t Line;
  Name_Id Locations;
  Name_Id Name;
  Name_Id Scope;
};

// ---------------------------------------------------------------------------
// The tables.

extern constinit Table::Table<ALIs_Record, Library_Info_Index> ALIs;
extern constinit Table::Table<Unit_Record, Unit_Entry_Index> Unit;
extern constinit Table::Table<Interrupt_State_Record, Interrupt_State_Index> Interrupt_States;
extern constinit Table::Table<Specific_Dispatching_Record, Dispatching_Range_Index>
    Priority_Specific_Dispatching;
extern constinit Table::Table<With_Record, With_Entry_Index> Withs;
extern constinit Table::Table<Arg_Record, Arg_Index> Args;
extern constinit Table::Table<Linker_Option_Record, Linker_Option_Index> Linker_Options;
extern constinit Table::Table<Notes_Record, Note_Index> Notes;
extern constinit Table::Table<No_Dep_Record, No_Dep_Index> No_Deps;
extern constinit Table::Table<Sdep_Record, Dependency_Index> Sdep;
extern constinit Table::Table<Xref_Section_Record, int32_t> Xref_Section;
extern constinit Table::Table<Xref_Entity_Record, int32_t> Xref_Entity;
extern constinit Table::Table<Xref_Record, int32_t> Xref;
extern constinit Table::Table<Invocation_Construct_Record, Construct_Index> Invocation_Constructs;
extern constinit Table::Table<Invocation_Relation_Record, Relation_Index> Invocation_Relation;
extern constinit Table::Table<Invocation_Signature_Record, Signature_Index> Invocation_Signatures;

// ---------------------------------------------------------------------------
// Partition-wide values, accumulated over the files read. Those marked
// "kept" survive Reset_Library_Tables.

inline constinit Restriction_Summary Cumulative_Restrictions{}; // kept
inline char Partition_Locking_Policy = ' ';
inline char Partition_Elaboration_Policy = ' ';
inline char Partition_Queuing_Policy = ' ';
inline char Partition_Task_Dispatching_Policy = ' ';
inline bool Any_No_Component_Reordering = false;
inline bool Any_No_Object = false;
inline bool Any_Normalize_Scalars = false;
inline bool Any_Without_Normalize_Scalars = false;
inline bool Any_GP_Flag = false;
inline bool Any_Scalar_Storage_Order = false;
inline bool Any_Unreserve_All_Interrupts = false;
inline bool Any_Front_End_Exceptions = false;
inline bool Any_Zero_Cost_Exceptions = false;
inline bool Any_Dynamic_Elab = false;
inline bool Any_Init_Scalars = false;                                         // kept
inline bool Any_Stack_Check = false;                                          // kept
inline Graph_Encoding Partition_Graph_Encoding = Graph_Encoding::NO_ENCODING; // kept
inline Dependency_Index First_Dependency_Of_Scan = 1;                         // kept

// The set of version texts of the E lines read (99 buckets).
inline constexpr uint32_t Version_Reference_Buckets = 99;
uint32_t Version_Reference_Bucket(std::string_view Text);
bool Version_Reference_Present(std::string_view Text);
int32_t Version_Reference_Count();

// ---------------------------------------------------------------------------
// Operations on the tables.

// Creates the tables and the signature lookup; restores every
// partition-wide value to its start value.
void Initialize();

// Forgets the library information read so far. The interrupt states, the
// dispatching ranges, the cumulative restrictions and the values marked
// "kept" stay; the argument texts are freed but their entries stay.
void Reset_Library_Tables();

Library_Info_Index Last_Library_File();
Unit_Entry_Index Last_Unit_Entry();
Linker_Option_Index Last_Linker_Option();

// ---------------------------------------------------------------------------
// The reader.

// Raised inside the reader for a malformed file; Scan_ALI handles it.
class Bad_ALI_Format : public std::runtime_error {
public:
  Bad_ALI_Format() : std::runtime_error("bad library information format") {}
};

// Reads the library information text of file File (its characters, the
// last one being the end mark Types::EOF_Char) into the tables and returns
// the new entry of ALIs.
//
// Return_None_On_Error: a malformed text gives 0 instead of the format report
//   and the end of the program; the duplicate-unit report is suppressed too.
// Ignore_Keys: upper-case key letters whose lines are skipped unread (never
//   U).
// Tolerate_Errors: pass over the local format errors that allow it.
// Scanned_Directly: copied into every unit entry made.
Library_Info_Index Scan_ALI(Name_Id File, std::string_view Text, bool Return_None_On_Error,
                            std::string_view Ignore_Keys, bool Tolerate_Errors,
                            bool Scanned_Directly);

// The same for a text as the loader returns it.
Library_Info_Index Scan_ALI(Name_Id File, const Osint::Library_Text& Text,
                            bool Return_None_On_Error, std::string_view Ignore_Keys,
                            bool Tolerate_Errors, bool Scanned_Directly);

// ---------------------------------------------------------------------------
// Invocation-graph records.

void Add_Construct(Placement_Kind Body_Placement, Construct_Kind Kind, Signature_Index Signature,
                   Placement_Kind Spec_Placement, bool Update_Units = true);
void Add_Relation(Name_Id Extra, Signature_Index Invoker, Invocation_Category Kind,
                  Signature_Index Target, bool Update_Units = true);

// The index of the signature with these fields, added when new.
Signature_Index Find_Or_Add_Signature(int32_t Column, int32_t Line, Name_Id Locations, Name_Id Name,
                                      Name_Id Scope);

Placement_Kind Construct_Body_Placement(Construct_Index C);
Construct_Kind Construct_Kind_Of(Construct_Index C);
Signature_Index Construct_Signature(Construct_Index C);
Placement_Kind Construct_Spec_Placement(Construct_Index C);
Name_Id Relation_Extra_Name(Relation_Index R);
Signature_Index Relation_Invoker(Relation_Index R);
Invocation_Category Relation_Kind(Relation_Index R);
Signature_Index Relation_Target(Relation_Index R);
int32_t Signature_Column(Signature_Index S);
int32_t Signature_Line(Signature_Index S);
Name_Id Signature_Locations(Signature_Index S);
Name_Id Signature_Name(Signature_Index S);
Name_Id Signature_Scope(Signature_Index S);

using Construct_Processor = std::function<void(Construct_Index)>;
using Relation_Processor = std::function<void(Relation_Index)>;

void For_Each_Construct(const Construct_Processor& Processor);
void For_Each_Unit_Construct(Unit_Entry_Index U, const Construct_Processor& Processor);
void For_Each_Relation(const Relation_Processor& Processor);
void For_Each_Unit_Relation(Unit_Entry_Index U, const Relation_Processor& Processor);

// One-letter codes of the kinds; a letter without a kind is an internal
// error.
Graph_Line_Kind Line_Kind_Of_Code(char Code);
Graph_Encoding Encoding_Of_Code(char Code);
Construct_Kind Construct_Kind_Of_Code(char Code);
Placement_Kind Placement_Of_Code(char Code);
Invocation_Category Invocation_Category_Of_Code(char Code);
char Code_Of_Line_Kind(Graph_Line_Kind K);
char Code_Of_Encoding(Graph_Encoding E);
char Code_Of_Construct_Kind(Construct_Kind K);
char Code_Of_Placement(Placement_Kind P);
char Code_Of_Invocation_Category(Invocation_Category C);

// Whether a letter is a code of the kind (the reader checks letters from a
// file with these before converting them).
bool Is_Line_Kind_Code(char Code);
bool Is_Encoding_Code(char Code);
bool Is_Construct_Kind_Code(char Code);
bool Is_Placement_Code(char Code);
bool Is_Invocation_Category_Code(char Code);

Graph_Encoding Get_Graph_Encoding();
// Sets the partition's encoding and, with Update_Units, that of the file
// holding the last unit read.
void Set_Graph_Encoding(Graph_Encoding Encoding, bool Update_Units = true);

} // namespace ALI

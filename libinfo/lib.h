// The table of compilation units of a front end, with a name index over it;
// the queries that tell to which unit a source position or a node belongs
// and whether two positions lie in one extended unit (a unit with its
// subunits, its spec or body and the instances it holds); the side tables
// that a front end fills while it works on units; and two listings, the
// sorted unit list and a debugging description of one unit.
//
// The tools never add a unit, so the table stays empty and every position
// belongs to unit 0, the main unit. Entry 0 can be read and written while
// the table is empty: it is a placeholder holding no names, no nodes and no
// error until a unit is stored at index 0.
//
// The body is split by concern: lib.cc (the table, its fields, the name
// index, the side tables and the life cycle), lib-queries.cc (units of
// positions and nodes, extended units, the main-unit tests, token texts and
// the few updates that touch the tree) and lib-listing.cc (sorting and the
// two listings). The unit-name operations, which the core links, read
// lib.cc; it stays clear of the node store so that the core's programs link
// without it.
#pragma once

#include "core/htable.h"
#include "core/table.h"
#include "core/types.h"
#include "libinfo/sinput.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Lib {

using Sinput::Source_File_Number;
using Types::Name_Id;
using Types::Node_Id;
using Types::Source_Ptr;
using Types::String_Id;
using Entity_Id = Types::Node_Id;

// Index into Units: 0 is the main unit.
using Unit_Number = int32_t;
inline constexpr Unit_Number Main_Unit = 0;
inline constexpr Unit_Number No_Unit = -1;

enum class Unit_Error_State : uint8_t { NONE, ERROR_DETECTED, ERROR_IGNORED };

// How two positions relate: in one extended unit, before, at or after one
// another, or not in one extended unit.
enum class Extended_Order : uint8_t { YES_BEFORE, YES_SAME, YES_AFTER, NO };

enum class Front_End_Phase : uint8_t { PARSING, ANALYZING };

std::string_view Image(Unit_Error_State S);
std::string_view Image(Extended_Order O);
std::string_view Image(Front_End_Phase P);

// One compilation unit. The Extra_ fields are attributes that other phases
// of a front end give a meaning; here they are only stored and returned.
struct Unit_Record {
  Name_Id Unit_File;
  Name_Id Unit_Name; // key of Unit_Name_Index; change it with Name_Unit or Rename_Unit
  int32_t Extra_Int_1;
  int32_t Extra_Int_2;
  Source_File_Number Source_Index;
  Node_Id Unit_Node; // the compilation-unit node
  Entity_Id Unit_Entity;
  int32_t Extra_Int_3;
  int32_t Extra_Int_4;
  int32_t Extra_Int_5;
  int32_t Extra_Int_6;
  int32_t Tally_1;
  int32_t Tally_2;
  int32_t Serial_Counter; // last serial number handed out
  uint32_t Version;
  int32_t Extra_Int_7;
  Unit_Error_State Error_State;
  bool Extra_Flag_1;
  bool Extra_Flag_2;
  bool Extra_Flag_3;
  bool Extra_Flag_4;
  bool Extra_Flag_5;
  char Extra_Char;
  bool Extra_Flag_6;
  bool Not_Listed;    // left out of the file-name listing
  bool Qualify_Names; // messages qualify entity names of the unit by its name
};

// The units, from 0.
extern constinit Table::Table<Unit_Record, Unit_Number> Units;

// Unit names to unit numbers; an absent name reads as No_Unit.
inline constexpr uint32_t Unit_Name_Buckets = 257;
using Unit_Name_Map = HTable::Simple_HTable<Unit_Name_Buckets, Unit_Number, No_Unit, Name_Id>;
extern constinit Unit_Name_Map Unit_Name_Index;
// The bucket of a name: its id modulo 257, 0 .. 256 also for negative ids.
uint32_t Unit_Name_Hash(Name_Id Name);

// Side tables.
struct Linker_Option_Entry {
  String_Id Option;
  Unit_Number Unit;
};
struct Load_Stack_Entry {
  int32_t Value_1;
  int32_t Value_2;
};
extern constinit Table::Table<Linker_Option_Entry, int32_t> Linker_Option_Lines;
extern constinit Table::Table<Node_Id, int32_t> Notes;
// Each element is an owned copy (malloc'd, NUL-terminated).
extern constinit Table::Table<char*, int32_t> Compilation_Switches;
extern constinit Table::Table<Load_Stack_Entry, int32_t> Load_Stack;
extern constinit Table::Table<String_Id, int32_t> Version_Ref;
extern constinit Table::Table<int32_t, int32_t> Restriction_Attribute_Dependences;

// State of the front end.
inline Unit_Number Current_Unit = Main_Unit;
inline Front_End_Phase Front_End_State = Front_End_Phase::PARSING;
inline bool Parsing_Main_Source = false;
inline Entity_Id Main_Entity = Types::Empty;
inline bool Store_Switches = true;

// ---------------------------------------------------------------------------
// Life cycle

// Program start: empties every table and the name index.
void Elaborate_Body();
// Empties the units, linker options, notes, load stack and switches (not the
// version references, the attribute dependences or the name index).
void Initialize();
// Trims and locks the units, the linker options and the load stack;
// Unlock clears the locks.
void Lock();
void Unlock();

// ---------------------------------------------------------------------------
// Fields

Name_Id Unit_File(Unit_Number U);
Name_Id Unit_Name(Unit_Number U);
int32_t Extra_Int_1(Unit_Number U);
int32_t Extra_Int_2(Unit_Number U);
Source_File_Number Source_Index(Unit_Number U);
Node_Id Unit_Node(Unit_Number U);
Entity_Id Unit_Entity(Unit_Number U);
int32_t Extra_Int_3(Unit_Number U);
int32_t Extra_Int_4(Unit_Number U);
int32_t Extra_Int_5(Unit_Number U);
int32_t Extra_Int_6(Unit_Number U);
int32_t Tally_1(Unit_Number U);
int32_t Tally_2(Unit_Number U);
int32_t Extra_Int_7(Unit_Number U);
Unit_Error_State Error_State(Unit_Number U);
bool Extra_Flag_1(Unit_Number U);
bool Extra_Flag_2(Unit_Number U);
bool Extra_Flag_3(Unit_Number U);
bool Extra_Flag_4(Unit_Number U);
bool Extra_Flag_5(Unit_Number U);
char Extra_Char(Unit_Number U);
bool Extra_Flag_6(Unit_Number U);
bool Not_Listed(Unit_Number U);
bool Is_Not_Listed(Unit_Number U); // the same field
bool Qualify_Names(Unit_Number U);

void Set_Unit_Node(Unit_Number U, Node_Id N);
// Also marks the entity as a compilation unit.
void Set_Unit_Entity(Unit_Number U, Entity_Id E);
void Set_Extra_Int_4(Unit_Number U, int32_t V);
void Set_Extra_Int_5(Unit_Number U, int32_t V);
void Set_Extra_Int_6(Unit_Number U, int32_t V);
void Set_Extra_Int_7(Unit_Number U, int32_t V);
void Set_Error_State(Unit_Number U, Unit_Error_State S);
void Set_Extra_Flag_1(Unit_Number U, bool V);
void Set_Extra_Flag_2(Unit_Number U, bool V);
void Set_Extra_Flag_3(Unit_Number U, bool V);
void Set_Extra_Flag_4(Unit_Number U, bool V);
void Set_Extra_Flag_5(Unit_Number U, bool V);
void Set_Extra_Char(Unit_Number U, char V);

// ---------------------------------------------------------------------------
// Unit table maintenance

// The last unit number, -1 when there is none; and the number of units.
Unit_Number Last_Unit();
int32_t Unit_Count();

// Gives U the name, which the index then maps to U.
void Name_Unit(Unit_Number U, Name_Id Name);
// Gives U the name; the index drops U's old name and maps the new one to U
// unless another unit already holds it.
void Rename_Unit(Unit_Number U, Name_Id Name);
bool Unit_Name_Known(Name_Id Name);
// U must be the last unit.
void Remove_Last_Unit(Unit_Number U);

void Add_To_Tally_1(int32_t N);
void Add_To_Tally_2(int32_t N);
// Serial numbers of the current unit: the next one, and raising the last
// one handed out to N (never lowering it).
int32_t Next_Serial();
void Raise_Serial(int32_t N);
// The version as 8 lower-case hexadecimal digits.
std::string Version_Image(Unit_Number U);

// ---------------------------------------------------------------------------
// Units of positions and nodes

// The unit of S: the unit of the source file owning S (of the template when
// Unwind_Copies; of the parent unit of a subunit when Follow_Subunits); 0
// for No_Location and for a file of no unit.
Unit_Number Find_Unit(Source_Ptr S, bool Unwind_Copies, bool Follow_Subunits);
Unit_Number Unit_Of_Position(Source_Ptr S);
Unit_Number Unit_Of_Node(Node_Id N);
Unit_Number Code_Unit_Of_Position(Source_Ptr S);
Unit_Number Code_Unit_Of_Node(Node_Id N);
Unit_Number Top_Code_Unit_Of_Position(Source_Ptr S);
Unit_Number Top_Code_Unit_Of_Node(Node_Id N);

Extended_Order Compare_In_Extended_Unit(Source_Ptr S1, Source_Ptr S2);
bool Is_Earlier_Position(Source_Ptr S1, Source_Ptr S2);
bool Is_Earlier_Node(Node_Id N1, Node_Id N2);
bool Same_Extended_Unit_Of_Positions(Source_Ptr S1, Source_Ptr S2);
bool Same_Extended_Unit_Of_Nodes(Node_Id N1, Node_Id N2);
bool Same_Code_Unit(Node_Id N1, Node_Id N2);
bool Same_Source_Unit(Node_Id N1, Node_Id N2);

bool In_Main_Code_Unit_Position(Source_Ptr S);
bool In_Main_Code_Unit_Node(Node_Id N);
bool In_Main_Source_Unit_Position(Source_Ptr S);
bool In_Main_Source_Unit_Node(Node_Id N);

bool Not_Listed_Of_Node(Node_Id N);
bool Not_Listed_Of_Position(Source_Ptr S);
bool Extra_Flag_6_Of_Node(Node_Id N);
bool Extra_Flag_6_Of_Position(Source_Ptr S);
bool Qualify_Names_Of_Node(Node_Id N);
bool Qualify_Names_Of_Position(Source_Ptr S);

// The first unit whose entity is E; 0 when none.
Unit_Number Unit_Of_Entity(Entity_Id E);
// The first unit whose compilation-unit node is N; 0 for the library unit
// of the main unit; any other node is an internal error.
Unit_Number Unit_Of_Unit_Node(Node_Id N);
// Whether E lies within Main_Entity, climbing its scopes up to Standard or
// a child package.
bool Within_Main_Entity(Entity_Id E);

// The token that starts at S, with the positions of its first and last
// characters (Last = First - 1 for an empty token).
struct Token_Text {
  Source_Ptr First;
  Source_Ptr Last;
  std::string Text;
};
Token_Text Source_Token_Text(Source_Ptr S);

// ---------------------------------------------------------------------------
// Side tables

// Records option S for the current unit.
void Add_Linker_Option(String_Id S);
// Replaces the first option that begins with Match by S; records S as a new
// option when Match is empty or no option begins with it.
void Replace_Linker_Option(String_Id S, std::string_view Match);
// Records N when it lies in the main code unit and outside any instance.
void Store_Note(Node_Id N);
// Records a copy of the switch while switch storing is on; "-fRTS..." is
// recorded as "--RTS...".
void Store_Switch(std::string_view Switch);
void Enable_Switch_Storing();
void Disable_Switch_Storing();
int32_t Last_Switch();
// Switch N (from 1); empty above the last one.
std::string_view Stored_Switch(int32_t N);
void Add_Version_Reference(String_Id S);

// ---------------------------------------------------------------------------
// Listings

// Sorts unit numbers by unit name, units without a name last.
void Sort_Units(std::span<Unit_Number> Unit_Numbers);
// Writes the sorted unit list: name, file and time stamp of each unit, or
// only the full file names of the units that are listed.
void List_Units(bool File_Names_Only = false);
// Debugging description of unit U and its node N, with its with clauses
// when With_Withs.
void Write_Unit_Info(Unit_Number U, Node_Id N, std::string_view Prefix = "",
                     bool With_Withs = false);

} // namespace Lib

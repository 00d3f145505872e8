/*
 * Holds the unit table, its name index and the side tables, with their life cycle. Entry maps a
 * unit number to its record and falls back to a placeholder for unit 0 while the table is empty.
 * The macro-built getters and setters, the tallies and the serials all go through Entry. Name_Unit
 * and Rename_Unit keep Unit_Name_Index in step with each record's name. Store_Switch owns malloc'd
 * switch copies, which Reset_Switches frees whenever Elaborate_Body or Initialize runs.
 */
#include "core/namet.h"
#include "core/stringt.h"
#include "libinfo/lib-internal.h"

#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace Lib {

// Units starts at index 0 so that unit 0 is the main unit; most side tables start at 1, while
// Load_Stack and Restriction_Attribute_Dependences start at 0.
constinit Table::Table<Unit_Record, Unit_Number> Units(0, 30, 100, "Units");
constinit Unit_Name_Map Unit_Name_Index;

constinit Table::Table<Linker_Option_Entry, int32_t> Linker_Option_Lines(1, 5, 200,
                                                                         "Linker_Option_Lines");
constinit Table::Table<Node_Id, int32_t> Notes(1, 100, 200, "Notes");
constinit Table::Table<char*, int32_t> Compilation_Switches(1, 30, 100, "Compilation_Switches");
constinit Table::Table<Load_Stack_Entry, int32_t> Load_Stack(0, 10, 100, "Load_Stack");
constinit Table::Table<String_Id, int32_t> Version_Ref(1, 20, 100, "Version_Ref");
constinit Table::Table<int32_t, int32_t>
    Restriction_Attribute_Dependences(0, 10, 100, "Restriction_Attribute_Dependences");

namespace {

static_assert(std::is_trivially_copyable_v<Unit_Record>);

// Entry 0 while no unit has been stored.
constexpr Unit_Record Empty_Entry = {
    .Unit_File = Types::No_Name,
    .Unit_Name = Types::No_Name,
    .Extra_Int_1 = 0,
    .Extra_Int_2 = 0,
    .Source_Index = Sinput::No_Source_File,
    .Unit_Node = Types::Empty,
    .Unit_Entity = Types::Empty,
    .Extra_Int_3 = 0,
    .Extra_Int_4 = 0,
    .Extra_Int_5 = 0,
    .Extra_Int_6 = 0,
    .Tally_1 = 0,
    .Tally_2 = 0,
    .Serial_Counter = 0,
    .Version = 0,
    .Extra_Int_7 = 0,
    .Error_State = Unit_Error_State::NONE,
    .Extra_Flag_1 = false,
    .Extra_Flag_2 = false,
    .Extra_Flag_3 = false,
    .Extra_Flag_4 = false,
    .Extra_Flag_5 = false,
    .Extra_Char = '\0',
    .Extra_Flag_6 = false,
    .Not_Listed = false,
    .Qualify_Names = false,
};
// Stands in for entry 0 while Units holds nothing. Reset_Units restores it, so no field written
// before a reset survives the reset.
constinit Unit_Record Main_Placeholder = Empty_Entry;

// Frees the switch copies, then empties the table.
void Reset_Switches() {
  // Each slot owns a copy made by Store_Switch, so it must be freed before Reset_Table drops the
  // slot. Nulling it leaves no dangling pointer behind.
  for (int32_t I = Compilation_Switches.First; I <= Compilation_Switches.Last(); ++I) {
    std::free(Compilation_Switches[I]);
    Compilation_Switches[I] = nullptr;
  }
  Compilation_Switches.Reset_Table();
}

void Reset_Units() {
  Units.Reset_Table();
  Main_Placeholder = Empty_Entry;
}

} // namespace

Unit_Record& Entry(Unit_Number U) {
  // Units.Last() is -1 when the table is empty, so only U = 0 gets the placeholder. Any other
  // number must already be stored or the check fails, and once unit 0 is stored Units[0] is used
  // instead.
  if (U == Main_Unit && Units.Last() < Main_Unit) {
    return Main_Placeholder;
  }
  VURL_CHECK(U >= 0 && U <= Units.Last(), Unit_Name_For_Checks);
  return Units[U];
}

Unit_Number Last_Searched_Unit() {
  // Never below 0. Loops from Main_Unit to this bound therefore visit unit 0 once even on an empty
  // table, reading the placeholder.
  return Units.Last() < Main_Unit ? Main_Unit : Units.Last();
}

std::string_view Image(Unit_Error_State S) {
  switch (S) {
  case Unit_Error_State::NONE:
    return "NONE";
  case Unit_Error_State::ERROR_DETECTED:
    return "ERROR_DETECTED";
  case Unit_Error_State::ERROR_IGNORED:
    return "ERROR_IGNORED";
  }
  // Reached only for a value outside the listed enumerators.
  return "";
}

std::string_view Image(Extended_Order O) {
  switch (O) {
  case Extended_Order::YES_BEFORE:
    return "YES_BEFORE";
  case Extended_Order::YES_SAME:
    return "YES_SAME";
  case Extended_Order::YES_AFTER:
    return "YES_AFTER";
  case Extended_Order::NO:
    return "NO";
  }
  return "";
}

std::string_view Image(Front_End_Phase P) {
  switch (P) {
  case Front_End_Phase::PARSING:
    return "PARSING";
  case Front_End_Phase::ANALYZING:
    return "ANALYZING";
  }
  return "";
}

uint32_t Unit_Name_Hash(Name_Id Name) {
  return Types::Hash_Mod(Name, Unit_Name_Buckets);
}

// ---------------------------------------------------------------------------
// Life cycle

void Elaborate_Body() {
  Restriction_Attribute_Dependences.Reset_Table();
  Reset_Units();
  Unit_Name_Index.Reset();
  Linker_Option_Lines.Reset_Table();
  Notes.Reset_Table();
  Reset_Switches();
  Load_Stack.Reset_Table();
  Version_Ref.Reset_Table();
}

void Initialize() {
  Linker_Option_Lines.Reset_Table();
  Notes.Reset_Table();
  Load_Stack.Reset_Table();
  Reset_Units();
  Reset_Switches();
}

void Lock() {
  // Each table is trimmed before it is locked. Unlock only clears the flags and does not restore
  // the trimmed capacity.
  Linker_Option_Lines.Trim();
  Load_Stack.Trim();
  Units.Trim();
  Linker_Option_Lines.Locked = true;
  Load_Stack.Locked = true;
  Units.Locked = true;
}

void Unlock() {
  Linker_Option_Lines.Locked = false;
  Load_Stack.Locked = false;
  Units.Locked = false;
}

// ---------------------------------------------------------------------------
// Fields

#define LIB_GETTER(Type, Field)                                                                    \
  Type Field(Unit_Number U) {                                                                      \
    return Entry(U).Field;                                                                         \
  }
#define LIB_SETTER(Type, Field)                                                                    \
  void Set_##Field(Unit_Number U, Type V) {                                                        \
    Entry(U).Field = V;                                                                            \
  }

// All generated accessors go through Entry, so they share its bounds check and its placeholder for
// unit 0.
LIB_GETTER(Name_Id, Unit_File)
LIB_GETTER(Name_Id, Unit_Name)
LIB_GETTER(int32_t, Extra_Int_1)
LIB_GETTER(int32_t, Extra_Int_2)
LIB_GETTER(Source_File_Number, Source_Index)
LIB_GETTER(Node_Id, Unit_Node)
LIB_GETTER(Entity_Id, Unit_Entity)
LIB_GETTER(int32_t, Extra_Int_3)
LIB_GETTER(int32_t, Extra_Int_4)
LIB_GETTER(int32_t, Extra_Int_5)
LIB_GETTER(int32_t, Extra_Int_6)
LIB_GETTER(int32_t, Tally_1)
LIB_GETTER(int32_t, Tally_2)
LIB_GETTER(int32_t, Extra_Int_7)
LIB_GETTER(Unit_Error_State, Error_State)
LIB_GETTER(bool, Extra_Flag_1)
LIB_GETTER(bool, Extra_Flag_2)
LIB_GETTER(bool, Extra_Flag_3)
LIB_GETTER(bool, Extra_Flag_4)
LIB_GETTER(bool, Extra_Flag_5)
LIB_GETTER(char, Extra_Char)
LIB_GETTER(bool, Extra_Flag_6)
LIB_GETTER(bool, Not_Listed)
LIB_GETTER(bool, Qualify_Names)

bool Is_Not_Listed(Unit_Number U) {
  return Entry(U).Not_Listed;
}

// Unit_Name has no plain setter because the name index must follow it. Set_Unit_Entity is written
// by hand because it also marks the entity.
LIB_SETTER(Node_Id, Unit_Node)
LIB_SETTER(int32_t, Extra_Int_4)
LIB_SETTER(int32_t, Extra_Int_5)
LIB_SETTER(int32_t, Extra_Int_6)
LIB_SETTER(int32_t, Extra_Int_7)
LIB_SETTER(Unit_Error_State, Error_State)
LIB_SETTER(bool, Extra_Flag_1)
LIB_SETTER(bool, Extra_Flag_2)
LIB_SETTER(bool, Extra_Flag_3)
LIB_SETTER(bool, Extra_Flag_4)
LIB_SETTER(bool, Extra_Flag_5)
LIB_SETTER(char, Extra_Char)

#undef LIB_GETTER
#undef LIB_SETTER

// ---------------------------------------------------------------------------
// Unit table maintenance

Unit_Number Last_Unit() {
  return Units.Last();
}

int32_t Unit_Count() {
  // Counts from index 0: an empty table gives -1 + 1 = 0.
  return Units.Last() + 1;
}

void Name_Unit(Unit_Number U, Name_Id Name) {
  Entry(U).Unit_Name = Name;
  // Overwrites any unit the index already held for Name, and leaves U's previous name mapped to U.
  Unit_Name_Index.Set(Name, U);
}

void Rename_Unit(Unit_Number U, Name_Id Name) {
  Unit_Record& R = Entry(U);
  // The old name is dropped only while it still maps to U, so a name that another unit has since
  // claimed keeps its mapping.
  if (R.Unit_Name != Types::No_Name && Unit_Name_Index.Get(R.Unit_Name) == U) {
    Unit_Name_Index.Set(R.Unit_Name, No_Unit);
  }
  R.Unit_Name = Name;
  // A duplicate name keeps its first owner. If unit 2 holds the name and unit 5 is renamed to it,
  // the index still gives 2.
  if (Unit_Name_Index.Get(Name) == No_Unit) {
    Unit_Name_Index.Set(Name, U);
  }
}

bool Unit_Name_Known(Name_Id Name) {
  return Unit_Name_Index.Get(Name) != No_Unit;
}

void Remove_Last_Unit(Unit_Number U) {
  VURL_CHECK(U == Units.Last() && U >= 0, Unit_Name_For_Checks);
  // Clears the mapping whichever unit it points to.
  Unit_Name_Index.Set(Units[U].Unit_Name, No_Unit);
  // Removing unit 0 sets Last to -1, and entry 0 then reads the placeholder again with whatever it
  // held before unit 0 was stored.
  Units.Set_Last_Index(U - 1);
}

void Add_To_Tally_1(int32_t N) {
  // Tallies and serials always change Current_Unit, never a unit given by the caller.
  Entry(Current_Unit).Tally_1 += N;
}

void Add_To_Tally_2(int32_t N) {
  Entry(Current_Unit).Tally_2 += N;
}

int32_t Next_Serial() {
  Unit_Record& R = Entry(Current_Unit);
  // A fresh record returns 1 first; after Raise_Serial(7) the next call returns 8.
  R.Serial_Counter += 1;
  return R.Serial_Counter;
}

void Raise_Serial(int32_t N) {
  Unit_Record& R = Entry(Current_Unit);
  // N equal to the last serial is accepted and changes nothing.
  VURL_CHECK(N >= R.Serial_Counter, Unit_Name_For_Checks);
  R.Serial_Counter = N;
}

std::string Version_Image(Unit_Number U) {
  return Types::Hex_Image_32(Entry(U).Version);
}

// ---------------------------------------------------------------------------
// Side tables

void Add_Linker_Option(String_Id S) {
  Linker_Option_Lines.Add_Item({S, Current_Unit});
}

void Replace_Linker_Option(String_Id S, std::string_view Match) {
  // An empty Match would prefix every option, so it is treated as a plain append instead.
  if (!Match.empty()) {
    for (int32_t I = Linker_Option_Lines.First; I <= Linker_Option_Lines.Last(); ++I) {
      // Each option is copied into the shared name buffer for the comparison, which overwrites
      // that buffer's previous contents.
      Stringt::Copy_To_Shared_Name_Buffer(Linker_Option_Lines[I].Option);
      if (Namet::Shared_Name_Buffer.Text().starts_with(Match)) {
        // Only the first match is replaced, and it keeps its original unit rather than
        // Current_Unit.
        Linker_Option_Lines[I].Option = S;
        return;
      }
    }
  }
  Add_Linker_Option(S);
}

void Store_Switch(std::string_view Switch) {
  if (!Store_Switches) {
    return;
  }
  // One extra byte holds the terminator. A failed allocation goes to Memory_Exhausted.
  char* Copy = static_cast<char*>(std::malloc(Switch.size() + 1));
  if (Copy == nullptr) {
    Table_Support::Memory_Exhausted();
  }
  std::memcpy(Copy, Switch.data(), Switch.size());
  Copy[Switch.size()] = '\0';
  if (Switch.size() >= 5 && Switch.starts_with("-fRTS")) {
    // Only the second character changes, so "-fRTS=x" becomes "--RTS=x" with the same length.
    Copy[1] = '-';
  }
  Compilation_Switches.Add_Item(Copy);
}

void Enable_Switch_Storing() {
  Store_Switches = true;
}

void Disable_Switch_Storing() {
  Store_Switches = false;
}

int32_t Last_Switch() {
  return Compilation_Switches.Last();
}

std::string_view Stored_Switch(int32_t N) {
  VURL_CHECK(N >= Compilation_Switches.First, Unit_Name_For_Checks);
  // The returned view points into the owned copy and stays valid only until Reset_Switches frees
  // it.
  if (N > Compilation_Switches.Last()) {
    return {};
  }
  return Compilation_Switches[N];
}

void Add_Version_Reference(String_Id S) {
  Version_Ref.Add_Item(S);
}

} // namespace Lib

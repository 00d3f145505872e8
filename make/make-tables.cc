// Make: the tables of the build driver and the store of tool switches.
#include "make/make.h"

#include <cstdlib>
#include <cstring>

namespace Make {

// Zek_Switches holds the compiler switches: Switch_Table maps COMPILER to it, and Build_Programs
// copies its entries into the argument list of each main's compile loop.
constinit Table::Table<char*, int32_t> Zek_Switches(1, 20, 100, "Make.Zek_Switches");
constinit Table::Table<char*, int32_t> Binder_Switches(1, 20, 100, "Make.Binder_Switches");
constinit Table::Table<char*, int32_t> Linker_Switches(1, 20, 100, "Make.Linker_Switches");
constinit Table::Table<const char*, int32_t> Switches_To_Check(1, 20, 100,
                                                               "Make.Switches_To_Check");
constinit Table::Table<Name_Id, int32_t> Failed_Links(1, 10, 100, "Make.Failed_Links");
constinit Table::Table<Name_Id, int32_t> Successful_Links(1, 10, 100, "Make.Successful_Links");
constinit Table::Table<Bad_Compilation_Info, int32_t> Bad_Compilation(1, 20, 100,
                                                                      "Make.Bad_Compilation");
constinit Table::Table<Dependency, int32_t> Dependencies(1, 20, 100, "Make.Dependencies");
constinit Table::Table<Name_Id, int32_t> Temp_File_Paths(1, 4, 100, "Make.Temp_File_Paths");

namespace {

// The copy is taken with malloc because Reset_Switches releases every entry with std::free; once
// stored, the switch table owns it.
char* Copy_Of(std::string_view Text) {
  char* Copy = static_cast<char*>(std::malloc(Text.size() + 1));
  if (Copy == nullptr) {
    Table_Support::Memory_Exhausted();
  }
  std::memcpy(Copy, Text.data(), Text.size());
  Copy[Text.size()] = '\0';
  return Copy;
}

// Empties a switch table, freeing the copies it owns.
void Reset_Switches(Table::Table<char*, int32_t>& Switches) {
  // Each owned copy is freed before Init empties the table, since Init alone would drop the
  // pointers without releasing them.
  for (int32_t J = Switches.First; J <= Switches.Last(); ++J) {
    std::free(Switches[J]);
  }
  Switches.Init();
}

} // namespace

void Initialize_Tables() {
  Reset_Switch_Tables();
  Switches_To_Check.Init();
  Failed_Links.Init();
  Successful_Links.Init();
  Bad_Compilation.Init();
  Temp_File_Paths.Init();
}

void Reset_Switch_Tables() {
  Reset_Switches(Zek_Switches);
  Reset_Switches(Binder_Switches);
  Reset_Switches(Linker_Switches);
  Dependencies.Init();
}

// Only COMPILER, BINDER and LINKER have a table; MAKE falls through to the check, and the return
// after it gives every path a reference.
Table::Table<char*, int32_t>& Switch_Table(Switch_Destination Destination) {
  switch (Destination) {
  case COMPILER:
    return Zek_Switches;
  case BINDER:
    return Binder_Switches;
  case LINKER:
    return Linker_Switches;
  case MAKE:
    break;
  }
  VURL_CHECK(false, "make");
  return Zek_Switches;
}

void Store_Tool_Switch(std::string_view Switch, Switch_Destination Destination, bool Append) {
  Table::Table<char*, int32_t>& Switches = Switch_Table(Destination);
  char* Copy = Copy_Of(Switch);
  Switches.Append_Slot();
  if (Append) {
    Switches[Switches.Last()] = Copy;
    return;
  }
  // In front: Append_Slot grows the table by one and each entry moves up one place. For [a, b] and
  // c, the slot gives [a, b, ?], the shifts give [a, a, b], and the store gives [c, a, b].
  for (int32_t J = Switches.Last(); J > Switches.First; --J) {
    Switches[J] = Switches[J - 1];
  }
  Switches[Switches.First] = Copy;
}

} // namespace Make

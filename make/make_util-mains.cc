// Makeutl.Mains: the main programs named on the command line, in order.
#include "core/namet.h"
#include "make/make_util.h"

namespace Makeutl::Mains {

// Entries start at index 1, and Current in this file counts positions in the same numbering, so
// Current equals Names.Last() once every main has been handed out.
constinit Table::Table<Main_Info, int32_t> Names(1, 10, 100, "Makeutl.Mains.Names");

namespace {

// The position of the main last returned, 0 before the first.
int32_t Current = 0;

} // namespace

void Append_Main_File(std::string_view Name, int32_t Index) {
  std::string Folded(Name);
  Osint::Fold_File_Name_Case(Folded);
  Names.Add_Item(Main_Info{Enter_Name(Folded), Index});
}

void Clear_Mains() {
  Names.Set_Last_Index(0);
  Current = 0;
}

// Info is a reference into Names, so a suffix found here is written back into the table, and
// passes after Rewind see the resolved name.
Main_Info Next_Main_Info() {
  // At the end Current stays put, so every further call returns No_Main_Info until Rewind or
  // Clear_Mains.
  if (Current >= Names.Last()) {
    return No_Main_Info;
  }
  ++Current;
  Main_Info& Info = Names[Current];
  // A name without a suffix tries ".adb" first and then ".ads", and keeps the first one that
  // Locate_Source_File finds. If neither is found, the bare name stays.
  if (Osint::Without_Suffix(Info.File) == Info.File) {
    const std::string Base = Namet::Name_Text(Info.File);
    for (const char* Suffix : {".adb", ".ads"}) {
      const Name_Id Candidate = Enter_Name(Base + Suffix);
      if (Osint::Locate_Source_File(Candidate) != Types::No_Name) {
        Info.File = Candidate;
        break;
      }
    }
  }
  return Info;
}

std::string Next_Main() {
  const Main_Info Info = Next_Main_Info();
  if (Info.File == Types::No_Name) {
    return "";
  }
  return Namet::Name_Text(Info.File);
}

int32_t Main_Count() {
  return Names.Last();
}

void Rewind() {
  Current = 0;
}

} // namespace Makeutl::Mains

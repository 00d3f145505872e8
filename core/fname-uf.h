// The naming scheme: under which source file name a compilation unit is to
// be found. The answer comes, in this order, from the mapping file, from
// explicit per-unit entries, and from naming patterns that turn the unit
// name into a file name. Two default patterns give the standard names: the
// unit name with "-" for each dot, then ".ads" for a spec or ".adb" for a
// body; predefined units are krunched.
#pragma once

#include "core/casing.h"
#include "core/table.h"
#include "core/types.h"

#include <cstdint>
#include <string_view>

namespace Fname::Uf {

using Types::Name_Id;

// One explicit unit-to-file entry of the configuration pragmas.
struct Explicit_Naming_Entry {
  Name_Id Unit;  // unit name, ending in "%s" or "%b"
  Name_Id File;  // file name as written
  int32_t Index; // position of the unit in a multi-unit file; 0 for none
};

// One naming pattern. The two texts are heap copies owned by the entry.
struct Naming_Pattern_Entry {
  char* Pattern; // holds one '*', standing for the transformed unit name
  int32_t Pattern_Length;
  char Kind; // 's' spec, 'b' body, 'u' subunit
  char* Dot_Replacement;
  int32_t Dot_Replacement_Length;
  Casing::Casing_Kind Casing;

  std::string_view Pattern_Text() const { return {Pattern, static_cast<size_t>(Pattern_Length)}; }
  std::string_view Dot_Replacement_Text() const {
    return {Dot_Replacement, static_cast<size_t>(Dot_Replacement_Length)};
  }
};

// Explicit entries in the order read (from 0), and the patterns (from 1):
// the user's in the order added, then the two defaults.
extern constinit Table::Table<Explicit_Naming_Entry, int32_t> SFN_Table;
extern constinit Table::Table<Naming_Pattern_Entry, int32_t> SFN_Patterns;

enum class Expected_Unit_Kind : uint8_t { EXPECT_BODY, EXPECT_SPEC, UNKNOWN };
using enum Expected_Unit_Kind;

// Start-up: empty tables and index, then Reset_Naming.
void Initialize();

// The file name of unit Uname: the mapped one, else Compute_File_Name.
// No_Name or Error_Name as unit is a defect of the caller
// (Types::Unrecoverable_Error).
Name_Id File_Name_Of_Unit(Name_Id Uname, bool Subunit, bool May_Fail);

// The file name by the explicit entries and the patterns. A candidate that
// exists on the source search path is recorded in the mapping tables. With
// May_Fail, No_Name instead of a name that does not exist.
Name_Id Compute_File_Name(Name_Id Uname, bool Subunit, bool May_Fail);

// The file name of the body or spec of the unit whose expanded name (no
// suffix) is Name.
Name_Id File_Name_Of_Body(Name_Id Name);
Name_Id File_Name_Of_Spec(Name_Id Name);

// A later entry for the same unit replaces the earlier one.
void Add_Explicit_Entry(Name_Id Unit, Name_Id File, int32_t Index);

// Adds a user pattern after the earlier ones and before the two defaults.
void Add_Pattern(std::string_view Pattern, char Kind, std::string_view Dot_Replacement,
                 Casing::Casing_Kind Casing);

// Drops the explicit entries and the user patterns.
void Reset_Naming();

// The Index of the unit's explicit entry, or 0.
int32_t Unit_Index_Of(Name_Id Unit);

// What a file is expected to hold, from the explicit entries or its
// extension.
Expected_Unit_Kind Expected_Kind_Of_File(Name_Id File);

// Trims and locks the explicit entries.
void Freeze_Explicit_Entries();

} // namespace Fname::Uf

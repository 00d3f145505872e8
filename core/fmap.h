// Mapping files: for a set of units, the source file that holds each unit
// and the full path of each file, so that no search is needed; a path of
// "/" forbids a file. The facts live in two tables with hash indexes: unit
// name to file name, and file name to path. The naming scheme consults the
// first and records every file it finds; the file lookup consults the second.
//
// A mapping file is a text of line triples: the unit name as the name table
// holds it (ending in "%s" or "%b"), the simple file name, the path. Empty
// lines and both line-end conventions are accepted.
#pragma once

#include "core/table.h"
#include "core/types.h"

#include <cstdint>
#include <string_view>

namespace Fmap {

using Types::Name_Id;

struct Mapping_Entry {
  Name_Id Unit;
  Name_Id Name;
};

// Unit name -> file name, and file name -> path (with the unit of the
// triple that added it). Nothing is ever removed: a changed mapping adds an
// entry and the index moves to it.
extern constinit Table::Table<Mapping_Entry, int32_t> File_Mapping;
extern constinit Table::Table<Mapping_Entry, int32_t> Path_Mapping;

// Empties both tables and all indexes, and lets the file lookup consult the
// path map.
void Initialize();

// Reads the mapping file File_Name (used as given, no search), replacing
// the mappings held so far. Missing, unreadable, malformed or truncated
// files are reported as warnings on the current output and leave the maps
// empty.
void Load_Mapping_File(std::string_view File_Name);

// Records that Unit is in File, found at Path.
void Add_Mapping(Name_Id Unit, Name_Id File, Name_Id Path);

// The file of Unit, or No_Name.
Name_Id Mapped_File_Name(Name_Id Unit);

// The path of File, Error_Name for a forbidden file, or No_Name.
Name_Id Mapped_Path_Name(Name_Id File);

void Add_Forbidden_File_Name(Name_Id File);

// Writes to the mapping file File_Name the triples learned since the load.
// When the file was not extended from its loaded end (nothing valid was
// loaded from it), the file is rewritten whole. A failed write is fatal
// ("disk full").
void Save_Mapping_File(std::string_view File_Name);

// Both tables back to their initial state, all indexes emptied.
void Clear_Mappings();

// Drops the unit and file indexes and keeps slot 0 of both tables unused,
// so that loaded entries start at index 1.
void Empty_Mappings();

// The last File_Mapping index that came from the mapping file.
int32_t Last_Loaded_Entry();

// True when the mapping file could not be found or read.
bool Load_Failed();

} // namespace Fmap

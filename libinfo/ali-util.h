// Sources named by the library information files read: one entry per
// distinct source file of their dependency lines, with the time stamp and
// checksum recorded for it. On that table: the first stale source of a
// compiled unit (with minimal recompilation, a source whose time stamp
// changed but whose token checksum did not counts as up to date), the token
// checksum of a source on demand, and the reading of the library
// information files of every unit a unit depends on.
#pragma once

#include "core/table.h"
#include "core/types.h"
#include "libinfo/ali.h"
#include "libinfo/scng.h"

#include <cstdint>

namespace ALI::Util {

using Types::Name_Id;
using Types::Time_Stamp;

// The checksum that no source has: it matches nothing.
inline constexpr uint32_t No_Checksum = 0xFFFF'FFFF;

struct Source_Entry {
  Name_Id File;              // as written in the dependency line
  Time_Stamp Stamp;          // the stamp taken as the source's
  bool Source_Found;         // Stamp was read from the source file itself
  Name_Id Stamp_File;        // where Stamp came from
  bool All_Timestamps_Match; // every dependency line gave an equal stamp
  bool All_Checksums_Match;  // ... the same checksum, and none gave No_Checksum
  uint32_t Checksum;         // that of the last dependency line entered
};

using Source_Id = int32_t;
inline constexpr Source_Id No_Source_Id = 0;

// Indexed from 1; a source name's int info holds its index.
extern constinit Table::Table<Source_Entry, Source_Id> Source;

// The scanner that computes checksums: it reports nothing, makes no style
// checks and gives tokens no values.
struct Checksum_Hooks : Scng::Silent_Hooks {
  static constexpr bool Checksum_Only = true;
};
using Scanner = Scng::Scanner<Checksum_Hooks>;

// Start-up: empty source table, interface set and checksum memory.
void Initialize();

// Equal and not No_Checksum.
bool Checksums_Match(uint32_t Left, uint32_t Right);

// The token checksum of the source file Name, located through the source
// search path; No_Checksum when it cannot be found or loaded. The loaded
// text stays in the source buffers until the caller frees them.
uint32_t Compute_File_Checksum(Name_Id Name);

// Enters the sources named by the dependency lines of file A.
void Enter_Sources_Of(Library_Info_Index A);
// The same for every file read, in order.
void Enter_All_Sources();

// The first source among A's dependencies that is missing or changed, or
// No_Name. In read-only mode a missing source is passed over.
Name_Id Find_Stale_Source(Library_Info_Index A, bool Read_Only = false);

// Reads the library information files of the units that A's units with,
// and theirs in turn, reporting missing and faulty ones as binder errors;
// the whole operation stops at the first missing file.
void Read_Withed_Libraries(Library_Info_Index A);

// Forgets every entry.
void Reset_Source_Table();

// The library information files that are interfaces of a stand-alone
// library: 1001 buckets, keyed by file name.
inline constexpr uint32_t Interface_Buckets = 1001;
uint32_t File_Hash(Name_Id Name);
bool Interface_Set_Get(Name_Id Library_File); // False when absent
void Interface_Set_Set(Name_Id Library_File, bool Value);

} // namespace ALI::Util

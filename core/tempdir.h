// Temporary files of the tools, in the directory that TMPDIR names when it
// is an existing absolute directory, else in the current directory.
#pragma once

#include "core/types.h"

namespace Tempdir {

// Start-up: the temporary directory is taken from TMPDIR.
void Initialize();

// With True, the temporary directory becomes TMPDIR (absolute, existing,
// links resolved) or none; with False, none (the current directory).
void Use_Temporary_Directory(bool Use);

// Creates a new file "VURL-TEMP-nnnnnn.TMP" for reading and writing, only
// for its owner, and returns its descriptor and full name; -1 and No_Name
// (after a message on the current output) when no file can be created.
void Create_Temporary_File(int& FD, Types::Name_Id& Name);

} // namespace Tempdir

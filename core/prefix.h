// The C-side path translation applied to every compiled-in directory: a
// leading standard root is replaced by the value of an environment variable
// (or kept), leading '@' and '$' references are expanded, and 'dir/../'
// steps through directories that do not exist are removed. The texts these
// routines return are allocated with malloc; the caller frees them.
#pragma once

#include <cstddef>

extern "C" {

// The standard root becomes a copy of the first Length characters of Text.
void prefix_set_standard_root(const char* Text, size_t Length);

// Path with the standard root replaced through the relocation name Key
// ("ZEK" looks at ZEK_ROOT; a name beginning with '$' is a variable name),
// then with its removable 'dir/../' steps removed. A new text.
char* prefix_relocate_path(const char* Path, const char* Key);

// Text with its leading references replaced: '@' NAME stands for NAME_ROOT
// (else the standard root), '$' NAME for the variable NAME (else "/usr").
// Takes ownership of Text: it is either returned or freed.
char* prefix_expand_keys(char* Text);
}

namespace Prefix {

// The standard root in force (for the relocation of the Ada side and tests).
const char* Standard_Root();

// Puts the standard root back to the compiled-in install prefix.
void Reset_Standard_Root();

} // namespace Prefix

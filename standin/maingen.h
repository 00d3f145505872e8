// The object of a generated main program (the binder's "b~" body): its
// subprograms become C functions that do what their text says in the forms
// that the binder writes. Calls of the units' elaboration procedures
// ("Name'Elab_Spec", "Name'Elab_Body"), the updates and tests of the
// imported elaboration counters, calls of the generated package's own
// subprograms and of the imported main subprogram, and the returns of the
// main function are translated (the main function is C's main, or, under
// another name, a function that a main program of the user's calls with
// the command line); everything else (the settings handed to
// the run time, the run time's own initialisation and finalisation) is left
// out, as the stand-in's objects need none of it.
#pragma once

#include "standin/tokens.h"

#include <string>

namespace Standin::Main_Program {

// The source is a generated main program: it holds the binder's object
// and option list.
bool Is_Generated_Main(const Tokens::Source& File);

// The C definitions of the package body's subprograms, with the external
// declarations they need.
std::string Translate(const Tokens::Source& File);

} // namespace Standin::Main_Program

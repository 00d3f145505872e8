// The usage text of vurlmake.
#pragma once

// Writes the usage text on the current output: the build driver's own
// switches, the search-path and section switches, then the compiler switch
// help.
void Make_Usage();

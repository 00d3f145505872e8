// The stand-in compiler driver: starts the units it uses, reads its
// command line and does what it asks.
#pragma once

namespace Standin::Driver {

// The exit status of the call.
int Main(int Argc, char** Argv);

} // namespace Standin::Driver

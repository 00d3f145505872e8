// The call log of the stand-in, for the tests of the tools that start it:
// when the environment variable ZEK_STANDIN_LOG names a file, every call
// appends one line to it as it ends:
//
//   pid=<pid> start=<s.mmm> end=<s.mmm> interrupted=<yes|no> cwd=<dir> argv=<arg0> <arg1> ...
//
// Times are seconds since 1970-01-01 00:00:00 UTC with milliseconds. A word
// that is empty or holds a blank, a control character, a quotation mark or
// a backslash is written between quotation marks, with a backslash before
// each quotation mark and backslash inside and \n, \t for line feeds and
// tabs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Standin::Log {

// Notes the start time; the line is written at the process's normal exit,
// or by Write_Line before it ends by a signal.
void Start();

// Writes the line now (at most once per process).
void Write_Line();

// The current time in milliseconds since the epoch.
int64_t Now_Milliseconds();

// A word of the line as described above.
std::string Quoted(std::string_view Word);

} // namespace Standin::Log

#include "standin/log.h"

#include "core/command_line.h"
#include "core/output.h"
#include "standin/signals.h"

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace Standin::Log {

namespace {

int64_t Start_Time = 0;
bool Written = false;

std::string Time_Image(int64_t Milliseconds) {
  // The millisecond part is padded to three digits: 12345 gives "12" and "345", so "12.345"; 5007
  // gives "7", padded to "5.007".
  std::string Millis = std::to_string(Milliseconds % 1000);
  return std::to_string(Milliseconds / 1000) + "." + std::string(3 - Millis.size(), '0') + Millis;
}

std::string Current_Directory() {
  std::string Dir(4096, '\0');
  // getcwd fails with ERANGE while the buffer is too short, so the buffer doubles from 4096 until
  // the path fits; any other failure gives "?".
  while (getcwd(Dir.data(), Dir.size()) == nullptr) {
    if (errno != ERANGE) {
      return "?";
    }
    Dir.resize(Dir.size() * 2);
  }
  // Cuts the string at the terminator that getcwd wrote.
  Dir.resize(Dir.find('\0'));
  return Dir;
}

void Write_At_Exit() {
  Write_Line();
}

} // namespace

int64_t Now_Milliseconds() {
  timespec T{};
  clock_gettime(CLOCK_REALTIME, &T);
  return static_cast<int64_t>(T.tv_sec) * 1000 + T.tv_nsec / 1'000'000;
}

std::string Quoted(std::string_view Word) {
  // An empty word never counts as plain, so it is written as a pair of quotation marks.
  bool Plain = !Word.empty();
  for (char C : Word) {
    if (static_cast<unsigned char>(C) <= ' ' || C == '"' || C == '\\' || C == 127) {
      Plain = false;
    }
  }
  if (Plain) {
    return std::string(Word);
  }
  std::string Result = "\"";
  for (char C : Word) {
    if (C == '"' || C == '\\') {
      Result += '\\';
      Result += C;
    } else if (C == '\n') {
      Result += "\\n";
    } else if (C == '\t') {
      Result += "\\t";
    } else {
      Result += C;
    }
  }
  return Result + '"';
}

void Start() {
  Start_Time = Now_Milliseconds();
  std::atexit(Write_At_Exit);
}

void Write_Line() {
  // Written is set before the environment is read, so a later call, such as the one at exit after
  // a direct call, writes nothing.
  if (Written) {
    return;
  }
  Written = true;
  const char* File = std::getenv("ZEK_STANDIN_LOG");
  // An unset or empty variable turns the log off.
  if (File == nullptr || *File == '\0') {
    return;
  }
  std::string Line = "pid=" + std::to_string(getpid()) + " start=" + Time_Image(Start_Time) +
                     " end=" + Time_Image(Now_Milliseconds()) +
                     " interrupted=" + (Signals::Interrupted() ? "yes" : "no") +
                     " cwd=" + Quoted(Current_Directory()) +
                     " argv=" + Quoted(Command_Line::Command_Name());
  for (int N = 1; N <= Command_Line::Argument_Count(); ++N) {
    Line += ' ';
    Line += Quoted(Command_Line::Argument(N));
  }
  Line += '\n';
  // One write of the whole line to a file opened for appending, so that
  // the lines of calls running at the same time do not mix.
  const int FD = open(File, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (FD < 0) {
    return;
  }
  Output::Write_All(FD, Line.data(), Line.size());
  close(FD);
}

} // namespace Standin::Log

// Helpers for the tests of the operating-system interface: a recorded
// command line, scoped environment variables and scratch directories.
#pragma once

#include "core/command_line.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Test_Support {

// Records Args (argument 0 first) as the program's command line for as long
// as the object lives.
class Fake_Command_Line {
public:
  explicit Fake_Command_Line(std::vector<std::string> Args) : Storage(std::move(Args)) {
    for (const std::string& A : Storage) {
      Pointers.push_back(A.c_str());
    }
    Pointers.push_back(nullptr);
    Command_Line::Set(static_cast<int>(Storage.size()), Pointers.data());
  }
  ~Fake_Command_Line() { Command_Line::Set(0, nullptr); }

private:
  std::vector<std::string> Storage;
  std::vector<const char*> Pointers;
};

// Sets (or, with no value, unsets) an environment variable and puts the old
// value back on destruction.
class Scoped_Env {
public:
  Scoped_Env(const char* Name, std::optional<std::string> Value) : Name(Name) {
    if (const char* Old_Value = std::getenv(Name)) {
      Old = Old_Value;
    }
    Apply(Value);
  }
  ~Scoped_Env() { Apply(Old); }

private:
  void Apply(const std::optional<std::string>& Value) {
    if (Value) {
      setenv(Name, Value->c_str(), 1);
    } else {
      unsetenv(Name);
    }
  }
  const char* Name;
  std::optional<std::string> Old;
};

// A fresh directory under the system's temporary directory, with its
// symbolic links resolved, removed with its contents on destruction.
class Scratch_Directory {
public:
  Scratch_Directory() {
    char Template[] = "/tmp/vurl-test-XXXXXX";
    char* Made = mkdtemp(Template);
    char* Real = realpath(Made, nullptr);
    Path = Real;
    std::free(Real);
  }
  ~Scratch_Directory() {
    const std::string Command = "rm -rf '" + Path + "'";
    [[maybe_unused]] int Ignored = std::system(Command.c_str());
  }

  // Path/Relative.
  std::string operator/(const std::string& Relative) const { return Path + "/" + Relative; }

  // Creates Relative (and its directories) holding Contents.
  std::string Write(const std::string& Relative, const std::string& Contents = "",
                    mode_t Mode = 0644) const {
    Make_Directory(
        Relative.substr(0, Relative.rfind('/') == std::string::npos ? 0 : Relative.rfind('/')));
    const std::string Full = *this / Relative;
    std::ofstream(Full, std::ios::binary) << Contents;
    chmod(Full.c_str(), Mode);
    return Full;
  }

  // Creates the directory Relative and its parents.
  std::string Make_Directory(const std::string& Relative) const {
    std::string Full = Path;
    size_t Start = 0;
    while (Start < Relative.size()) {
      size_t End = Relative.find('/', Start);
      if (End == std::string::npos) {
        End = Relative.size();
      }
      Full += "/" + Relative.substr(Start, End - Start);
      mkdir(Full.c_str(), 0755);
      Start = End + 1;
    }
    return Full;
  }

  std::string Path;
};

// Changes the current directory for as long as the object lives.
class Scoped_Directory_Change {
public:
  explicit Scoped_Directory_Change(const std::string& Dir) {
    char* Here = getcwd(nullptr, 0);
    Old = Here;
    std::free(Here);
    [[maybe_unused]] int Ignored = chdir(Dir.c_str());
  }
  ~Scoped_Directory_Change() { [[maybe_unused]] int Ignored = chdir(Old.c_str()); }

private:
  std::string Old;
};

} // namespace Test_Support

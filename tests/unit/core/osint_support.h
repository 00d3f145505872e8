// Helpers for the tests of the operating-system interface: a recorded
// command line, scoped environment variables and scratch directories.
#pragma once

#include "core/command_line.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"

#include <cstdlib>
#include <fstream>
#include <grp.h>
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

// In a process of its own (a test's child), takes the identity of an
// unprivileged user when running as root, for checks of file permissions,
// which root bypasses; Directory, the current one, is made searchable to
// that user. Ends the process when that cannot be done.
inline void Become_Unprivileged(const std::string& Directory) {
  if (geteuid() != 0) {
    return;
  }
  constexpr uid_t Nobody = 65534;
  if (chmod(Directory.c_str(), 0755) != 0 || setgroups(0, nullptr) != 0 ||
      setresgid(Nobody, Nobody, Nobody) != 0 || setresuid(Nobody, Nobody, Nobody) != 0) {
    std::_Exit(2);
  }
}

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

// Restores the options that the operating-system interface reads.
class Saved_Search_Options {
public:
  Saved_Search_Options()
      : Primary(Opt::Search_Primary_Directory), No_Source(Opt::No_Default_Source_Dirs),
        No_Library(Opt::No_Default_Library_Dirs), Selected(Opt::Run_Time_Selected),
        Check_Objects(Opt::Check_Object_Files), Verbose(Opt::Verbose_Output) {}
  ~Saved_Search_Options() {
    Opt::Search_Primary_Directory = Primary;
    Opt::No_Default_Source_Dirs = No_Source;
    Opt::No_Default_Library_Dirs = No_Library;
    Opt::Run_Time_Selected = Selected;
    Opt::Check_Object_Files = Check_Objects;
    Opt::Verbose_Output = Verbose;
    Opt::Run_Time_Source_Path.reset();
    Opt::Run_Time_Object_Path.reset();
    Opt::Library_Path_File.reset();
  }

private:
  bool Primary, No_Source, No_Library, Selected, Check_Objects, Verbose;
};

// A fresh start of Output, Namet and Osint as if run by the given command
// line, with every search-path variable unset; undone on destruction.
class Osint_Run {
public:
  explicit Osint_Run(std::vector<std::string> Args = {"vurltool"}) : Line(std::move(Args)) {
    Output::Initialize();
    Namet::Initialize();
    Osint::Initialize();
  }
  ~Osint_Run() {
    Osint::Set_Mapped_Path_Lookup(nullptr);
    Osint::Initialize();
  }

private:
  Saved_Search_Options Options;
  Scoped_Env Include{"ADA_INCLUDE_PATH", std::nullopt};
  Scoped_Env Objects{"ADA_OBJECTS_PATH", std::nullopt};
  Scoped_Env Include_File{"ADA_PRJ_INCLUDE_FILE", std::nullopt};
  Scoped_Env Objects_File{"ADA_PRJ_OBJECTS_FILE", std::nullopt};
  Scoped_Env Root{"ZEK_ROOT", std::nullopt};
  Scoped_Env Epoch{"SOURCE_DATE_EPOCH", std::nullopt};
  Fake_Command_Line Line;
};

// The directories of a search path in search order.
inline std::vector<std::string> Source_Path() {
  std::vector<std::string> Dirs;
  for (int32_t J = 1; J <= Osint::Source_Search_Directory_Count(); ++J) {
    Dirs.emplace_back(Osint::Source_Search_Directory(J));
  }
  return Dirs;
}

inline std::vector<std::string> Library_Path() {
  std::vector<std::string> Dirs;
  for (int32_t J = 1; J <= Osint::Library_Search_Directory_Count(); ++J) {
    Dirs.emplace_back(Osint::Library_Search_Directory(J));
  }
  return Dirs;
}

inline Types::Name_Id Name(std::string_view Text) {
  return Namet::Find_Or_Add_Name_Of_Text(Text);
}

inline std::string Text(Types::Name_Id Id) {
  return Id == Types::No_Name ? std::string("<none>") : Namet::Name_Text(Id);
}

} // namespace Test_Support

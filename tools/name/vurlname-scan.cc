// The scan of the source directories: each file is classified by the
// patterns of its section, the compiler lists the units of every file that
// matches a naming pattern, and the units go into the pragma file.
//
// The compiler runs for the files of one directory may overlap, up to one
// per processor: each has its own temporary file, and the files are dealt
// with in directory order, so the messages and the pragma file are those of
// one run after the other.
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/tempdir.h"
#include "make/make_util-platform.h"
#include "make/make_util.h"
#include "tools/chop/vurlchop-listing.h"
#include "tools/name/glob_pattern.h"
#include "tools/name/vurlname.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vurlname {

namespace {

using Glob_Pattern::Pattern;

// The compiler's arguments; the last one is set to each file.
std::vector<std::string> Compiler_Arguments;
std::optional<std::string> Compiler_Path;
// The simple name of the pragma file, in the working directory.
std::string Output_Simple_Name;
// The directories scanned in the current section.
std::vector<std::string> Processed_Directories;

struct Compiled_Patterns {
  std::vector<Pattern> Naming;
  std::vector<Pattern> Excluded;
  std::vector<Pattern> Foreign;
};

std::vector<Pattern> Compile_All(const std::vector<std::string>& Texts) {
  std::vector<Pattern> Result;
  for (const std::string& Text : Texts) {
    Result.push_back(*Pattern::Compile(Text)); // validated by the argument scan
  }
  return Result;
}

bool Any_Matches(const std::vector<Pattern>& Patterns, std::string_view Name) {
  return std::any_of(Patterns.begin(), Patterns.end(),
                     [&](const Pattern& P) { return P.Matches(Name); });
}

// A compiler run on one file.
struct Listing_Run {
  int FD = -1;
  std::string Temporary;
  pid_t Pid = -1;
};

// The runs started and not yet dealt with, oldest first.
std::deque<Listing_Run> Running;

// Ends the run after Message, once the runs still going have ended and
// their temporary files are gone.
[[noreturn]] void Fail(std::string_view Message) {
  for (Listing_Run& Run : Running) {
    Makeutl::Platform::Wait_For_Success(Run.Pid);
    close(Run.FD);
    unlink(Run.Temporary.c_str());
  }
  Running.clear();
  Makeutl::Fail_Tool(Message);
}

void Write_Checking_Line(std::string_view Name) {
  Output::Write_Text("   Checking \"");
  Output::Write_Text(Name);
  Output::Write_Text_Line("\":");
}

const std::string& Locate_Compiler() {
  if (!Compiler_Path) {
    Compiler_Path = Makeutl::Platform::Locate_Exec_On_Path(Osint::Program_Name("zek", "vurlname"));
    if (!Compiler_Path) {
      Fail("could not locate zek");
    }
  }
  return *Compiler_Path;
}

// Creates the temporary file of a run; false when none can be created.
bool Create_Temporary(Listing_Run& Run) {
  Types::Name_Id Name = Types::No_Name;
  Tempdir::Create_Temporary_File(Run.FD, Name);
  if (Run.FD < 0) {
    return false;
  }
  Run.Temporary = Namet::Name_Text(Name);
  return true;
}

void Start(Listing_Run& Run, const std::string& Path) {
  Compiler_Arguments.back() = Path;
  Run.Pid =
      Makeutl::Platform::Non_Blocking_Spawn(*Compiler_Path, Compiler_Arguments, Run.FD, {}, Run.FD);
}

void Discard(std::string_view) {}

// A run started ahead of its turn; none when its temporary file cannot be
// created now (the failure is then reported at the file's turn).
std::optional<Listing_Run> Start_Ahead(const std::string& Path) {
  Output::Flush_Buffer();
  Output::Set_Output_Hook(Discard);
  Listing_Run Run;
  const bool Created = Create_Temporary(Run);
  Output::Clear_Output_Hook();
  if (!Created) {
    return std::nullopt;
  }
  Start(Run, Path);
  return Run;
}

// Reads the units of a finished run into Sources.
void Record_Units(const std::string& File_Name, Listing_Run& Run, bool Succeeded) {
  std::string Listing;
  struct stat Info;
  bool Read = fstat(Run.FD, &Info) == 0 && lseek(Run.FD, 0, SEEK_SET) == 0;
  if (Read) {
    Listing.resize(static_cast<size_t>(Info.st_size));
    size_t Done = 0;
    while (Read && Done < Listing.size()) {
      const ssize_t Count = read(Run.FD, Listing.data() + Done, Listing.size() - Done);
      Read = Count > 0 || (Count < 0 && errno == EINTR);
      Done += Count > 0 ? static_cast<size_t>(Count) : 0;
    }
  }
  close(Run.FD);
  if (!Read) {
    unlink(Run.Temporary.c_str());
    Fail("could not read temporary file " + Run.Temporary);
  }

  const size_t First = Sources.size();
  if (Listing.empty() && Opt::Verbose_Output && !Succeeded) {
    Output::Write_Text("      (process died) ");
  }
  // The compiler's messages share the file with the listing: every line
  // that is not a unit line is passed over.
  Vurlchop::Listing::Reader Reader(Listing);
  while (!Reader.At_End()) {
    const std::optional<Vurlchop::Listing::Listing_Line> Line = Reader.Read_Line();
    if (!Line) {
      Reader.Skip_To_Next_Line();
    } else if (Line->Kind == Vurlchop::Listing::Line_Kind::UNIT) {
      Sources.push_back({File_Name, Line->Unit_Name, 0, !Line->Is_Body});
    }
  }
  unlink(Run.Temporary.c_str());

  if (Sources.size() == First) {
    if (Opt::Verbose_Output) {
      Output::Write_Text_Line("      not a unit");
    }
    return;
  }
  if (Sources.size() > First + 1) {
    for (size_t J = First; J < Sources.size(); ++J) {
      Sources[J].Index = static_cast<int32_t>(J - First + 1);
    }
  }
  if (Opt::Verbose_Output) {
    for (size_t J = First; J < Sources.size(); ++J) {
      Output::Write_Text(Sources[J].Spec ? "      spec of " : "      body of ");
      Output::Write_Text_Line(*Sources[J].Unit_Name);
    }
  }
}

enum class File_Class : uint8_t { EXCLUDED, NAMING, FOREIGN, NO_MATCH };

struct Directory_File {
  std::string Name;
  File_Class Class;
};

// The regular files of Dir in the order the system gives them, classified.
std::vector<Directory_File> Read_Directory(const std::string& Dir,
                                           const Compiled_Patterns& Patterns) {
  DIR* Handle = opendir(Dir.c_str());
  if (Handle == nullptr) {
    Fail("cannot open directory \"" + Dir + "\"");
  }
  std::vector<Directory_File> Files;
  while (const dirent* Entry = readdir(Handle)) {
    std::string Name = Entry->d_name;
    Osint::Fold_File_Name_Case(Name);
    struct stat Info;
    if (stat((Dir + "/" + Name).c_str(), &Info) != 0 || !S_ISREG(Info.st_mode)) {
      continue;
    }
    const File_Class Class = Any_Matches(Patterns.Excluded, Name)  ? File_Class::EXCLUDED
                             : Any_Matches(Patterns.Naming, Name)  ? File_Class::NAMING
                             : Any_Matches(Patterns.Foreign, Name) ? File_Class::FOREIGN
                                                                   : File_Class::NO_MATCH;
    Files.push_back({std::move(Name), Class});
  }
  closedir(Handle);
  return Files;
}

size_t Runs_At_Once() {
  const long Processors = sysconf(_SC_NPROCESSORS_ONLN);
  return Processors > 1 ? static_cast<size_t>(Processors) : 1;
}

void Scan_Source_Directory(const std::string& Dir, const Compiled_Patterns& Patterns) {
  if (std::find(Processed_Directories.begin(), Processed_Directories.end(), Dir) !=
      Processed_Directories.end()) {
    return;
  }
  if (Opt::Verbose_Output) {
    Output::Write_Text_Line("Processing directory \"" + Dir + "\"");
  }
  Processed_Directories.push_back(Dir);

  const std::vector<Directory_File> Files = Read_Directory(Dir, Patterns);
  // The next file whose run may be started ahead of its turn.
  size_t Next_Ahead = 0;
  bool Ahead_Stopped = false;

  for (size_t J = 0; J < Files.size(); ++J) {
    const std::string& Name = Files[J].Name;
    switch (Files[J].Class) {
    case File_Class::EXCLUDED:
      if (State.Very_Verbose) {
        Write_Checking_Line(Name);
        Output::Write_Text_Line("excluded");
      }
      break;

    case File_Class::NAMING: {
      if (Opt::Verbose_Output) {
        Write_Checking_Line(Name);
      }
      Locate_Compiler();
      if (Running.empty()) {
        Listing_Run Run;
        if (!Create_Temporary(Run)) {
          Fail("could not create temporary file");
        }
        Start(Run, Dir + "/" + Name);
        Running.push_back(Run);
        Next_Ahead = J + 1;
      }
      // Keep the processors busy with the files that come next.
      while (!Ahead_Stopped && Running.size() < Runs_At_Once() && Next_Ahead < Files.size()) {
        if (Files[Next_Ahead].Class == File_Class::NAMING) {
          std::optional<Listing_Run> Run = Start_Ahead(Dir + "/" + Files[Next_Ahead].Name);
          if (!Run) {
            Ahead_Stopped = true;
            break;
          }
          Running.push_back(*Run);
        }
        ++Next_Ahead;
      }
      Listing_Run Run = Running.front();
      Running.pop_front();
      Record_Units(Name, Run, Makeutl::Platform::Wait_For_Success(Run.Pid));
      break;
    }

    case File_Class::FOREIGN:
    case File_Class::NO_MATCH:
      if (State.Very_Verbose) {
        Write_Checking_Line(Name);
      }
      if (Files[J].Class == File_Class::FOREIGN) {
        if (State.Very_Verbose) {
          Output::Write_Text_Line("foreign source");
        }
        Sources.push_back({Name, std::nullopt, 0, false});
      } else if (State.Very_Verbose) {
        Output::Write_Text_Line("no match");
      }
      break;
    }
  }
}

// Writes the text, or ends the run after removing the file.
void Write_Checked(int FD, const std::string& Temporary, std::string_view Text) {
  if (!Output::Write_All(FD, Text.data(), Text.size())) {
    close(FD);
    unlink(Temporary.c_str());
    Fail("disk full");
  }
}

// The pragma file is written under a temporary name and renamed over the
// old one when complete, so a failed run leaves the old file as it was.
[[noreturn]] void Write_Pragmas() {
  if (Opt::Verbose_Output) {
    Output::Write_Text_Line("Creating new file \"" + Output_Simple_Name + "\"");
  }
  const std::string Failure = "cannot create new \"" + State.Configuration_File_Path + "\"";
  std::string Temporary = Output_Simple_Name + ".XXXXXX";
  const int FD = mkostemp(Temporary.data(), O_CLOEXEC);
  if (FD < 0) {
    Fail(Failure);
  }
  const mode_t Mask = umask(0);
  umask(Mask);
  fchmod(FD, 0666 & ~Mask);

  for (const Source_Entry& Entry : Sources) {
    if (!Entry.Unit_Name) {
      continue;
    }
    std::string Text = "pragma Source_File_Name\n  (" + *Entry.Unit_Name + ",\n   ";
    Text += Entry.Spec ? "Spec_File_Name => \"" : "Body_File_Name => \"";
    Text += Entry.File_Name + "\"";
    if (Entry.Index != 0) {
      Text += ", Index => " + std::to_string(Entry.Index);
    }
    Text += ");\n";
    Write_Checked(FD, Temporary, Text);
  }
  if (close(FD) != 0) {
    unlink(Temporary.c_str());
    Fail("disk full");
  }
  if (rename(Temporary.c_str(), Output_Simple_Name.c_str()) != 0) {
    unlink(Temporary.c_str());
    Fail(Failure);
  }
  if (Opt::Verbose_Output) {
    Output::Write_Text_Line("");
  }
  Osint::Stop_Program(Osint::E_SUCCESS);
}

} // namespace

void Scan_And_Write() {
  Compiler_Arguments = {"-c", "-vurls", "-vurlu"};
  Compiler_Arguments.insert(Compiler_Arguments.end(), State.Preprocessor_Switches.begin(),
                            State.Preprocessor_Switches.end());
  Compiler_Arguments.insert(Compiler_Arguments.end(), {"-x", "ada", ""});

  // The pragma file's directory becomes the working directory.
  std::string Path = State.Configuration_File_Path;
  Osint::Fold_File_Name_Case(Path);
  const size_t Slash = Path.rfind('/');
  Output_Simple_Name = Path.substr(Slash == std::string::npos ? 0 : Slash + 1);
  if (Slash != std::string::npos) {
    const std::string Directory = Path.substr(0, Slash + 1);
    if (chdir(Directory.c_str()) != 0) {
      Fail("unknown directory \"" + Directory + "\"");
    }
  }
  Sources.clear();

  for (const Section_Data& Section : State.Arguments) {
    const Compiled_Patterns Patterns{Compile_All(Section.Name_Patterns),
                                     Compile_All(Section.Excluded_Patterns),
                                     Compile_All(Section.Foreign_Patterns)};
    Processed_Directories.clear();
    for (const std::string& Dir : Section.Directories) {
      Scan_Source_Directory(Dir, Patterns);
    }
  }
  Write_Pragmas();
}

} // namespace Vurlname

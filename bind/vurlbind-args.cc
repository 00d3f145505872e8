// The binder's command line: argument files and the classification of each
// argument.
#include "bind/bindusg.h"
#include "bind/switch-b.h"
#include "bind/vurlbind.h"
#include "core/command_line.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/switch.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <unordered_map>

namespace Vurlbind {

namespace {

// The whole text of a file; none when it cannot be opened.
std::optional<std::string> Read_Whole_File(const std::string& Name) {
  const int FD = open(Name.c_str(), O_RDONLY | O_CLOEXEC);
  if (FD < 0) {
    return std::nullopt;
  }
  std::string Text;
  char Block[65536];
  for (;;) {
    const ssize_t N = read(FD, Block, sizeof Block);
    if (N < 0 && errno == EINTR) {
      continue;
    }
    if (N <= 0) {
      break;
    }
    Text.append(Block, static_cast<size_t>(N));
  }
  close(FD);
  return Text;
}

// The identity of a file for the cycle check: its resolved path.
std::string Identity_Of(const std::string& Name) {
  std::unique_ptr<char, decltype(&std::free)> Resolved(realpath(Name.c_str(), nullptr), &std::free);
  return Resolved ? std::string(Resolved.get()) : Name;
}

// The most text that the argument files of one command line may yield: the
// length of every word read from them, those that name further files
// included, and one for each word's separator, each time a file is met.
// Files that name others many times over would otherwise expand without
// end in effect: a few hundred bytes can stand for billions of arguments.
constexpr size_t Expansion_Limit = 4'194'304;

// An argument file met during the expansion: read once, so that a name
// stands for the same words wherever it is met.
struct Argument_File {
  std::string Identity;
  std::optional<std::vector<std::string>> Words; // none when it cannot be read
  std::optional<size_t> Yield;                   // what it yields, once measured
};
using Argument_Files = std::unordered_map<std::string, Argument_File>;

// Whether Word names an argument file ("@" and a name).
bool Names_File(std::string_view Word) {
  return Word.size() >= 2 && Word[0] == '@';
}

// The file named by the word "@Name", read when first met.
Argument_File& Meet_File(Argument_Files& Files, std::string_view Word) {
  const auto [Entry, Is_New] = Files.try_emplace(std::string(Word.substr(1)));
  Argument_File& File = Entry->second;
  if (Is_New) {
    File.Identity = Identity_Of(Entry->first);
    if (const std::optional<std::string> Text = Read_Whole_File(Entry->first)) {
      File.Words = Split_Argument_Text(*Text);
    }
  }
  return File;
}

// Walks the argument files of Arguments in the order of their expansion and
// measures what each yields, once: a file met again adds what it yielded
// before. Stops the run on a file that includes itself, directly or not,
// and once the files have yielded more than Expansion_Limit, before
// anything is expanded; the walk costs no more than the files hold. The
// stack of the files being measured is explicit, so that the depth of
// nesting costs no stack of ours.
void Measure_Expansion(const std::vector<std::string>& Arguments, Argument_Files& Files) {
  struct Frame {
    Argument_File* File;
    size_t Next;
    size_t Start; // what the files had yielded when this one was met
  };
  std::vector<Frame> Stack;
  std::string_view Outer_File; // the file named on the command line
  size_t Yielded = 0;

  const auto Charge = [&](size_t Count) {
    Yielded += Count;
    if (Yielded > Expansion_Limit) {
      Osint::Stop_With_Error("argument file \"" + std::string(Outer_File) +
                             "\" expands to more than " + std::to_string(Expansion_Limit) +
                             " bytes of arguments");
    }
  };
  const auto Meet = [&](std::string_view Word) {
    Argument_File& File = Meet_File(Files, Word);
    for (const Frame& F : Stack) {
      if (F.File->Identity == File.Identity) {
        Osint::Stop_With_Error("argument file \"" + std::string(Word.substr(1)) +
                               "\" includes itself");
      }
    }
    if (File.Yield) {
      Charge(*File.Yield);
    } else if (File.Words) {
      Stack.push_back({&File, 0, Yielded});
    }
  };

  for (const std::string& Argument : Arguments) {
    if (!Names_File(Argument)) {
      continue;
    }
    Outer_File = std::string_view(Argument).substr(1);
    Meet(Argument);
    while (!Stack.empty()) {
      Frame& Top = Stack.back();
      if (Top.Next == Top.File->Words->size()) {
        Top.File->Yield = Yielded - Top.Start;
        Stack.pop_back();
        continue;
      }
      const std::string& Word = (*Top.File->Words)[Top.Next++];
      Charge(Word.size() + 1);
      if (Names_File(Word)) {
        Meet(Word);
      }
    }
  }
}

// Expands the argument files of Arguments, measured before, into Result.
void Expand(const std::vector<std::string>& Arguments, const Argument_Files& Files,
            std::vector<std::string>& Result) {
  struct Frame {
    const std::vector<std::string>* Words;
    size_t Next;
  };
  std::vector<Frame> Stack;
  Stack.push_back({&Arguments, 0});
  while (!Stack.empty()) {
    Frame& Top = Stack.back();
    if (Top.Next == Top.Words->size()) {
      Stack.pop_back();
      continue;
    }
    const std::string& Word = (*Top.Words)[Top.Next++];
    if (Names_File(Word)) {
      const Argument_File& File = Files.at(Word.substr(1));
      if (File.Words) {
        Stack.push_back({&*File.Words, 0});
      }
    } else if (!Word.empty() && Word != "@") {
      Result.push_back(Word);
    }
  }
}

// The -L prefix and the -M name become identifiers and link names of the
// generated program: a letter, then letters, digits and single underscores,
// not ending with an underscore.
bool Is_Identifier(std::string_view Name) {
  const auto Letter = [](char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); };
  const auto Digit = [](char C) { return C >= '0' && C <= '9'; };
  if (Name.empty() || !Letter(Name.front()) || Name.back() == '_') {
    return false;
  }
  for (size_t J = 1; J < Name.size(); ++J) {
    const char C = Name[J];
    if (!(Letter(C) || Digit(C) || (C == '_' && Name[J - 1] != '_'))) {
      return false;
    }
  }
  return true;
}

} // namespace

std::vector<std::string> Split_Argument_Text(std::string_view Text) {
  std::vector<std::string> Words;
  std::string Word;
  bool In_Word = false;
  char Quote = '\0';
  for (size_t J = 0; J < Text.size(); ++J) {
    const char C = Text[J];
    if (Quote != '\0') {
      if (C == Quote) {
        Quote = '\0';
      } else if (C == '\\' && J + 1 < Text.size()) {
        Word.push_back(Text[++J]);
      } else {
        Word.push_back(C);
      }
    } else if (C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\f' || C == '\v') {
      if (In_Word) {
        Words.push_back(std::move(Word));
        Word.clear();
        In_Word = false;
      }
    } else {
      In_Word = true;
      if (C == '\'' || C == '"') {
        Quote = C;
      } else if (C == '\\' && J + 1 < Text.size()) {
        Word.push_back(Text[++J]);
      } else {
        Word.push_back(C);
      }
    }
  }
  if (In_Word) {
    Words.push_back(std::move(Word));
  }
  return Words;
}

std::vector<std::string> Expanded_Arguments() {
  std::vector<std::string> Arguments;
  for (int J = 1; J <= Command_Line::Argument_Count(); ++J) {
    Arguments.emplace_back(Command_Line::Argument(J));
  }
  Argument_Files Files;
  Measure_Expansion(Arguments, Files);
  std::vector<std::string> Result;
  Expand(Arguments, Files, Result);
  return Result;
}

void Scan_Command_Line() {
  // Nothing after the command name: only the usage.
  if (Command_Line::Argument_Count() == 0) {
    Output::Select_Standard_Output();
    Bindusg::Print_Usage();
    Osint::Stop_Program(Osint::E_FATAL);
  }

  const std::vector<std::string> Arguments = Expanded_Arguments();
  for (const std::string& Argument : Arguments) {
    Scan_Argument(Argument);
  }

  if (Opt::Verbose_Output) {
    Output::Write_Text(Command_Line::Command_Name());
    for (const std::string& Argument : Arguments) {
      Echo_Argument(Argument);
    }
    Output::End_Line();
  }

  if (Opt::Automatic_Initialization && Opt::Bind_Main_Program) {
    Osint::Stop_With_Error("switch -a must be used in conjunction with -n or -Lxxx");
  }
  if (Opt::Output_File_Name_Present) {
    if (!Output_File_Name_Taken) {
      Osint::Stop_With_Error("output file name missing after -o");
    }
    if (Opt::Usage_Requested) {
      Bindusg::Print_Usage();
    }
    if (Output_File_Name.size() < 5 || !Output_File_Name.ends_with(".adb")) {
      Osint::Stop_With_Error("output file name should have .adb extension");
    }
  } else if (Opt::Usage_Requested) {
    Bindusg::Print_Usage();
  }
}

void Echo_Argument(std::string_view Argument) {
  Output::Write_Character(' ');
  Output::Write_Text(Argument);
}

void Scan_Argument(std::string_view Argument) {
  const bool Name_Expected = Opt::Output_File_Name_Present && !Output_File_Name_Taken;

  if (Argument.empty()) {
    if (Name_Expected) {
      Output_File_Name_Taken = true;
      Osint::Stop_With_Error("output File_Name missing after -o");
    }
    return;
  }

  if (Name_Expected) {
    Output_File_Name_Taken = true;
    if (Argument[0] == '-') {
      Osint::Stop_With_Error("output File_Name missing after -o");
    }
    Output_File_Name = Argument;
    return;
  }

  if (Argument[0] != '-' || Argument.size() == 1) {
    if (Argument.size() >= 5 && Argument.ends_with(".ali")) {
      Osint::Add_Command_Line_File(Argument, 0);
    } else {
      Osint::Add_Command_Line_File(std::string(Argument) + ".ali", 0);
    }
    return;
  }

  if (Argument == "-I-") {
    Opt::Search_Primary_Directory = false;
  } else if (Argument.starts_with("-I")) {
    Osint::Append_Source_Directory(Argument.substr(2));
    Osint::Append_Library_Directory(Argument.substr(2));
  } else if (Argument.starts_with("-L")) {
    if (Argument.size() == 2) {
      Osint::Stop_With_Error("Prefix of initialization and finalization procedure names "
                             "missing in -L");
    }
    // The names live as long as the run: the option holds views of them.
    static std::string Init_Name, Final_Name, Main_Name;
    const std::string_view Prefix = Argument.substr(2);
    if (!Is_Identifier(Prefix)) {
      Switch::Reject_Switch(Argument);
    }
    Init_Name = std::string(Prefix) + "init";
    Final_Name = std::string(Prefix) + "final";
    Main_Name = std::string(Prefix) + "main";
    Opt::Bind_For_Library = true;
    Opt::Main_Program_Names = {Final_Name, Init_Name, Main_Name};
    Opt::Bind_Main_Program = false;
  } else if (Argument.size() == 4 && Argument.starts_with("-S")) {
    char Pair[2] = {Argument[2], Argument[3]};
    for (char& C : Pair) {
      if (C >= 'a' && C <= 'z') {
        C = static_cast<char>(C - 'a' + 'A');
      }
    }
    const std::string_view Mode(Pair, 2);
    auto Hex = [](char C) { return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'F'); };
    if (Mode != "EV" && Mode != "IN" && Mode != "LO" && Mode != "HI" &&
        !(Hex(Pair[0]) && Hex(Pair[1]))) {
      Switch::B::Process_Binder_Switch(Argument);
    }
    Opt::Initialize_Scalars_Mode1 = Pair[0];
    Opt::Initialize_Scalars_Mode2 = Pair[1];
  } else if (Argument.starts_with("-aI")) {
    Osint::Append_Source_Directory(Argument.substr(3));
  } else if (Argument.starts_with("-aO")) {
    Osint::Append_Library_Directory(Argument.substr(3));
  } else if (Argument == "-nostdlib") {
    Opt::No_Default_Library_Dirs = true;
  } else if (Argument == "-nostdinc") {
    Opt::No_Default_Source_Dirs = true;
  } else if (Argument.size() > 3 && Argument.starts_with("-F=")) {
    if (Mapping_File_Name) {
      Osint::Stop_With_Error("cannot specify several mapping files");
    }
    Mapping_File_Name = std::string(Argument.substr(3));
  } else if (Argument == "-static") {
    Opt::Shared_Runtime = false;
  } else if (Argument == "-shared") {
    Opt::Shared_Runtime = true;
  } else if (Argument == "-minimal") {
    Opt::Minimal_Binder = true;
  } else if (Argument.size() > 2 && Argument.starts_with("-M")) {
    if (!Is_Identifier(Argument.substr(2))) {
      Switch::Reject_Switch(Argument);
    }
    Opt::Alternate_Main_Name_Given = true;
    Opt::Alternate_Main_Name = std::string(Argument.substr(2));
  } else if (Argument == "-xdr") {
    Opt::XDR_Stream = true;
  } else {
    Switch::B::Process_Binder_Switch(Argument);
  }
}

} // namespace Vurlbind

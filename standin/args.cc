#include "standin/args.h"

#include "core/command_line.h"

#include <string_view>

namespace Standin::Args {

namespace {

bool Starts_With(std::string_view S, std::string_view Prefix) {
  return S.substr(0, Prefix.size()) == Prefix;
}

// A decimal number of at least one digit, or none.
std::optional<int32_t> Number(std::string_view Digits) {
  if (Digits.empty() || Digits.size() > 9) {
    return std::nullopt;
  }
  int32_t Value = 0;
  for (char C : Digits) {
    if (C < '0' || C > '9') {
      return std::nullopt;
    }
    Value = Value * 10 + (C - '0');
  }
  return Value;
}

// The switches of the link step that belong to the compiler driver alone and
// do not reach the host linker: the choice of the run time's kind (there is
// only the static archive here) and the front end's own switches.
bool Driver_Only_Link_Switch(std::string_view Arg) {
  return Arg == "-shared-libzek" || Arg == "-static-libzek" || Starts_With(Arg, "--RTS=") ||
         Starts_With(Arg, "-vurl");
}

// The value of a switch written either joined ("-ofile") or as the next
// argument ("-o file").
std::string Value_Of(const std::vector<std::string>& Arguments, size_t& J,
                     std::string_view Switch) {
  const std::string& Arg = Arguments[J];
  if (Arg.size() > Switch.size()) {
    return Arg.substr(Switch.size());
  }
  if (J + 1 >= Arguments.size()) {
    throw Usage_Error{"missing argument to \"" + std::string(Switch) + "\""};
  }
  return Arguments[++J];
}

} // namespace

Settings Parse(const std::vector<std::string>& Arguments) {
  Settings S;
  bool Compile = false;
  bool Multilib_Query = false;
  std::vector<std::string> Inputs;

  for (size_t J = 0; J < Arguments.size(); ++J) {
    const std::string& Arg = Arguments[J];
    const std::string_view A = Arg;

    if (A == "-print-multi-directory") {
      Multilib_Query = true;
      continue;
    }
    if (A.empty() || A[0] != '-' || A == "-") {
      Inputs.push_back(Arg);
      S.Link_Arguments.push_back(Arg);
      continue;
    }

    // The switches that take the next argument as their value.
    if (A == "-Xlinker") {
      S.Link_Arguments.push_back(Arg);
      if (J + 1 < Arguments.size()) {
        S.Link_Arguments.push_back(Arguments[++J]);
      }
      continue;
    }
    if (Starts_With(A, "-o")) {
      const std::string Value = Value_Of(Arguments, J, "-o");
      S.Object = Value;
      S.Link_Arguments.push_back("-o");
      S.Link_Arguments.push_back(Value);
      continue;
    }
    if (Starts_With(A, "-x")) {
      const std::string Language = Value_Of(Arguments, J, "-x");
      if (Language != "ada" && Language != "adascil") {
        throw Usage_Error{"language " + Language + " not recognized"};
      }
      continue;
    }
    if (A == "-I-") {
      S.Look_In_Source_Directory = false;
      continue;
    }
    if (Starts_With(A, "-I")) {
      S.Include_Dirs.push_back(Value_Of(Arguments, J, "-I"));
      continue;
    }

    if (A == "-c") {
      Compile = true;
      continue;
    }
    if (A == "-S") {
      Compile = true;
      S.Assembly_Only = true;
      S.Compiler_Switches.push_back(Arg);
      continue;
    }
    if (A == "-nostdinc") {
      S.No_Default_Source_Dirs = true;
      S.Compiler_Switches.push_back(Arg);
      continue;
    }
    if (Starts_With(A, "--RTS=")) {
      if (A.size() == 6) {
        throw Usage_Error{"missing path for --RTS"};
      }
      S.Run_Time = Arg.substr(6);
      S.Compiler_Switches.push_back(Arg);
      continue;
    }
    if (Starts_With(A, "-vurlem=")) {
      S.Mapping_File = Arg.substr(8);
      continue;
    }
    if (Starts_With(A, "-vurlec=")) {
      S.Config_Files.push_back(Arg.substr(8));
      S.Compiler_Switches.push_back(Arg);
      continue;
    }
    if (Starts_With(A, "-vurleI")) {
      std::string_view Digits = A.substr(7);
      if (!Digits.empty() && Digits[0] == '=') {
        Digits.remove_prefix(1);
      }
      const auto Index = Number(Digits);
      if (!Index) {
        throw Usage_Error{"invalid unit index in \"" + Arg + "\""};
      }
      S.Unit_Index = *Index;
      continue;
    }
    if (A == "-vurlea" || A == "-vurlez") {
      continue;
    }
    // The build driver puts "-vurlg" right after "-vurlea" when it compiles
    // a unit of the run time; that one is not a switch of the user's.
    if (A == "-vurlg" && J > 0 && Arguments[J - 1] == "-vurlea") {
      continue;
    }
    if (Starts_With(A, "-vurlk")) {
      const auto Length = Number(A.substr(6));
      if (!Length || *Length == 0) {
        throw Usage_Error{"invalid krunch length in \"" + Arg + "\""};
      }
      S.Krunch_Length = *Length;
      S.Compiler_Switches.push_back(Arg);
      continue;
    }
    if (A == "-vurlA") {
      S.Read_Config_File = false;
    } else if (A == "-vurls") {
      S.Syntax_Only = true;
    } else if (A == "-vurlu") {
      S.List_Units = true;
    } else if (Starts_With(A, "-vurlc")) {
      S.Semantics_Only = true;
    }

    // Any other switch is recorded for the compilation and handed to the
    // host linker unless it is the driver's own.
    S.Compiler_Switches.push_back(Arg);
    if (!Driver_Only_Link_Switch(A)) {
      S.Link_Arguments.push_back(Arg);
    }
  }

  if (Multilib_Query) {
    S.What = Action::PRINT_MULTI_DIRECTORY;
    return S;
  }
  if (!Compile) {
    S.What = Action::LINK;
    if (Inputs.empty()) {
      throw Usage_Error{"no input files"};
    }
    return S;
  }

  S.What = S.Syntax_Only && S.List_Units ? Action::LIST_UNITS : Action::COMPILE;
  if (Inputs.empty()) {
    throw Usage_Error{"no input files"};
  }
  if (Inputs.size() > 1) {
    throw Usage_Error{"one source file at a time: \"" + Inputs[1] + "\" is one too many"};
  }
  S.Source = Inputs[0];
  return S;
}

Settings Parse() {
  std::vector<std::string> Arguments;
  for (int N = 1; N <= Command_Line::Argument_Count(); ++N) {
    Arguments.emplace_back(Command_Line::Argument(N));
  }
  return Parse(Arguments);
}

} // namespace Standin::Args

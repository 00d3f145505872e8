#include "standin/listing.h"

#include "core/fname-uf.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/output.h"
#include "standin/closure.h"
#include "standin/hooks.h"
#include "standin/messages.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace Standin::Listing {

namespace {

// Writes a line of the listing; false when standard output takes it not.
bool Put(const std::string& Line) {
  const std::string Text = Line + "\n";
  return Output::Write_All(1, Text.data(), Text.size());
}

// Where the listing says an item (a unit or a block of configuration
// pragmas) starts: at the head of the file for the first one, else on the
// line after the one where the text before it ends, so that the comments and
// blank lines between two items go with the second and the items cover the
// file without a gap.
class Item_Starts {
public:
  explicit Item_Starts(const Tokens::Source& File) : File(File) {
    const std::string_view Text = File.Text;
    for (size_t J = 0; J < Text.size(); ++J) {
      if (Text[J] == '\r' && J + 1 < Text.size() && Text[J + 1] == '\n') {
        ++J;
      }
      if (Text[J] == '\n' || Text[J] == '\r') {
        Line_Starts.push_back(static_cast<int32_t>(J + 1));
      }
    }
  }

  // The item whose first token is at First.
  std::string Place_Text(const Units::Place& First) const {
    const int32_t Start = Start_Of(First.Offset);
    const auto Line =
        std::upper_bound(Line_Starts.begin(), Line_Starts.end(), Start) - Line_Starts.begin() + 1;
    return "line " + std::to_string(Line) + ", file offset " + std::to_string(Start);
  }

private:
  const Tokens::Source& File;
  std::vector<int32_t> Line_Starts; // of the lines after the first

  int32_t Start_Of(int32_t First) const {
    const std::vector<Tokens::Token>& Tokens = File.Tokens;
    const auto At =
        std::lower_bound(Tokens.begin(), Tokens.end(), First,
                         [](const Tokens::Token& T, int32_t Offset) { return T.Offset < Offset; });
    if (At == Tokens.begin() || At == Tokens.end()) {
      return 0;
    }
    const Tokens::Token& Before = *(At - 1);
    const int32_t End = Before.Offset + Before.Length;
    const std::string_view Text = File.Text;
    for (int32_t J = End; J < First; ++J) {
      if (Text[static_cast<size_t>(J)] == '\n' || Text[static_cast<size_t>(J)] == '\r') {
        const bool Pair = Text[static_cast<size_t>(J)] == '\r' && J + 1 < First &&
                          Text[static_cast<size_t>(J) + 1] == '\n';
        return J + (Pair ? 2 : 1);
      }
    }
    return End;
  }
};

// The file name of a unit under the default naming scheme.
std::string Default_File_Name(const Units::Unit& U) {
  const Types::Name_Id Name = Namet::Find_Or_Add_Name_Of_Text(U.Name + (U.Is_Body() ? "%b" : "%s"));
  return Namet::Name_Text(Fname::Uf::Compute_File_Name(Name, U.Is_Subunit, false));
}

} // namespace

int List_Units(const Args::Settings& Settings) {
  if (Settings.Krunch_Length > 0) {
    Opt::Maximum_File_Name_Length = Settings.Krunch_Length;
  }
  const Closure::Source_File* File = Closure::Load(Settings.Source);
  if (File == nullptr) {
    Messages::Call_Error("cannot read \"" + Settings.Source + "\"");
    return 1;
  }
  if (auto Status = Hooks::Apply(File->Text)) {
    return *Status;
  }

  const Item_Starts Starts(File->Text);
  bool Written = true;
  for (const Units::Unit& U : File->Units.Units) {
    if (U.Owns_Source_Reference && U.Source_Reference) {
      Written &= Put("Source_Reference pragma for file \"" + *U.Source_Reference + "\"");
    }
    if (U.Pragmas) {
      Written &= Put("Configuration pragmas at " + Starts.Place_Text(*U.Pragmas));
      if (!U.Owns_Source_Reference && U.Source_Reference) {
        Written &= Put("Source_Reference pragma for file \"" + *U.Source_Reference + "\"");
      }
    }
    Written &= Put("Unit " + U.Name + (U.Is_Body() ? " (body) " : " (spec) ") +
                   Starts.Place_Text(U.Start) + (U.Owns_Source_Reference ? ", SR" : "") +
                   ", file name " + Default_File_Name(U));
  }
  if (File->Units.Trailing_Pragmas) {
    Written &= Put("Configuration pragmas at " + Starts.Place_Text(*File->Units.Trailing_Pragmas));
  }
  if (!Written) {
    Messages::Call_Error("cannot write the unit listing on standard output");
    return 1;
  }

  if (File->Units.Error) {
    const Units::Syntax_Error& E = *File->Units.Error;
    Messages::Source_Error(File->Simple_Name, E.Line, E.Column, E.Message);
    return 1;
  }
  return 0;
}

} // namespace Standin::Listing

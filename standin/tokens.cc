#include "standin/tokens.h"

#include "libinfo/scng.h"
#include "libinfo/sinput-c.h"
#include "libinfo/sinput.h"

#include <algorithm>
#include <utility>

namespace Standin::Tokens {

namespace {

// The scanner's error reports: the first one is kept, as the file's lexical
// error; the rest are consequences or repetitions.
struct Reported {
  Types::Source_Ptr Where;
  std::string Message;
};
std::optional<Reported> First_Error;

// Lines and columns by offset: a line ends at LF, at CR, or at CR LF.
class Line_Map {
public:
  explicit Line_Map(std::string_view Text) {
    Starts.push_back(0);
    for (size_t J = 0; J < Text.size(); ++J) {
      if (Text[J] == '\r' && J + 1 < Text.size() && Text[J + 1] == '\n') {
        ++J;
      }
      if (Text[J] == '\n' || Text[J] == '\r') {
        Starts.push_back(static_cast<int32_t>(J + 1));
      }
    }
  }
  // The line and column (both from 1) of the byte at Offset.
  std::pair<int32_t, int32_t> Place(int32_t Offset) const {
    const auto Next = std::upper_bound(Starts.begin(), Starts.end(), Offset);
    const auto Line = static_cast<int32_t>(Next - Starts.begin());
    return {Line, Offset - Starts[static_cast<size_t>(Line - 1)] + 1};
  }

private:
  std::vector<int32_t> Starts;
};

// The message as a reader sees it: the message writer's insertion marks
// (an apostrophe quoting the next character, grave accents around words
// that are to be quoted) turned into plain text.
std::string Plain_Message(std::string_view Text) {
  std::string Result;
  for (size_t J = 0; J < Text.size(); ++J) {
    if (Text[J] == '\'' && J + 1 < Text.size()) {
      Result += Text[++J];
    } else if (Text[J] == '`') {
      Result += '"';
    } else {
      Result += Text[J];
    }
  }
  return Result;
}

struct Hooks : Scng::Silent_Hooks {
  static void Error_Msg(std::string_view Msg, Types::Source_Ptr Loc) {
    if (!First_Error) {
      First_Error = Reported{Loc, Plain_Message(Msg)};
    }
  }
};

using Scanner = Scng::Scanner<Hooks>;

} // namespace

std::optional<Source> Scan_File(const std::string& Path) {
  const Sinput::Source_File_Number File = Sinput::C::Load_File(Path);
  if (File == Sinput::No_Source_File) {
    return std::nullopt;
  }
  const Types::Source_Ptr First = Sinput::First_Position_Of(File);
  const Types::Source_Ptr Last = Sinput::Last_Position_Of(File);

  Source Result;
  Result.Path = Path;
  Result.Text = std::string_view(Sinput::Text_Of(File) + First, static_cast<size_t>(Last - First));

  const Line_Map Lines(Result.Text);
  First_Error.reset();
  Scanner::Initialize_Scanner(File);
  // A UTF-8 byte order mark at the head of the file is passed over, as the
  // tools' checksum passes over it; it stays part of the file's text.
  int32_t Mark_Length = 0;
  if (Sinput::Classify_Byte_Order_Mark(Sinput::Text_Of(File), Scans::Scan_Ptr, Mark_Length) ==
      Sinput::Byte_Order_Mark::UTF8) {
    Scans::Scan_Ptr += Mark_Length;
    Scans::Current_Line_Start = Scans::Scan_Ptr;
    Scans::First_Non_Blank_Location = Scans::Scan_Ptr;
  }
  do {
    Scanner::Scan();
    const bool Named =
        Scans::Token == Scans::TOK_IDENTIFIER || Scans::Token == Scans::TOK_OPERATOR_SYMBOL;
    const int32_t Offset = Scans::Token_Ptr - First;
    const auto [Line, Column] = Lines.Place(Offset);
    Result.Tokens.push_back(Token{Scans::Token, Named ? Scans::Token_Name : Types::No_Name, Offset,
                                  Scans::Scan_Ptr - Scans::Token_Ptr, Line, Column});
  } while (Scans::Token != Scans::TOK_EOF);
  Result.Checksum = Scans::Checksum;
  if (First_Error) {
    const auto [Line, Column] =
        Lines.Place(std::clamp(First_Error->Where - First, 0, Last - First));
    Result.Error = Lexical_Error{Line, Column, First_Error->Message};
  }
  return Result;
}

} // namespace Standin::Tokens

#include "standin/tokens.h"

#include "libinfo/scng.h"
#include "libinfo/sinput-c.h"
#include "libinfo/sinput.h"

namespace Standin::Tokens {

namespace {

// The scanner's error reports: the first one is kept, as the file's lexical
// error; the rest are consequences or repetitions.
std::optional<Lexical_Error> First_Error;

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
      First_Error = Lexical_Error{Sinput::Physical_Line_Number(Loc), Sinput::Column_Number(Loc),
                                  Plain_Message(Msg)};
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

  First_Error.reset();
  Scanner::Initialize_Scanner(File);
  do {
    Scanner::Scan();
    const bool Named =
        Scans::Token == Scans::TOK_IDENTIFIER || Scans::Token == Scans::TOK_OPERATOR_SYMBOL;
    Result.Tokens.push_back(Token{Scans::Token, Named ? Scans::Token_Name : Types::No_Name,
                                  Scans::Token_Ptr - First, Scans::Scan_Ptr - Scans::Token_Ptr,
                                  Sinput::Physical_Line_Number(Scans::Token_Ptr),
                                  Sinput::Column_Number(Scans::Token_Ptr)});
  } while (Scans::Token != Scans::TOK_EOF);
  Result.Checksum = Scans::Checksum;
  Result.Error = First_Error;
  return Result;
}

} // namespace Standin::Tokens

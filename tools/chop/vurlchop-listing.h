// The reader of the compiler's unit listing (the output of a syntax-only
// run with "-vurls -vurlu"). The splitter and the naming tool both read it
// through this unit. Three kinds of line are read, each a sequence of
// keywords and fields; any run of blanks and commas may stand before every
// keyword and field:
//
//   Unit <unit name> (spec|body) line <n>, file offset <n>, [SR, ]file name <file>
//   Configuration pragmas at line <n>, file offset <n>
//   Source_Reference pragma for file "<file>"
//
// A field is a token: it ends at a blank or a comma outside double quotes,
// or at any control character. Lines end with CR, LF, CR LF or LF CR. Text
// after the last field of a line is ignored. The listing is read whole,
// without any limit on the length of its lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vurlchop::Listing {

enum class Line_Kind : uint8_t { UNIT, CONFIGURATION_PRAGMAS, SOURCE_REFERENCE };

struct Listing_Line {
  Line_Kind Kind = Line_Kind::UNIT;
  std::string Unit_Name;             // UNIT: as the line gives it
  bool Is_Body = false;              // UNIT: "(body)" rather than "(spec)"
  int32_t First_Line = 0;            // UNIT and CONFIGURATION_PRAGMAS
  int32_t Byte_Offset = 0;           // UNIT and CONFIGURATION_PRAGMAS: 0-based
  bool Has_Source_Reference = false; // UNIT: "SR, " present
  // UNIT: the file-name token, unchanged (quotes included);
  // SOURCE_REFERENCE: the quoted name without its first and last character.
  std::string File_Name;
};

// Reads the lines of one listing in order.
class Reader {
public:
  explicit Reader(std::string_view Text) : Text(Text) {}

  // True when the whole listing has been read.
  bool At_End() const { return Position >= Text.size(); }

  // Reads the line at the current position. On success the position moves
  // to the start of the next line. None when the line is not one of the
  // three kinds (an empty line, another text, a missing keyword or a field
  // that is not a number where one is needed); the position is then left
  // where the reading stopped.
  std::optional<Listing_Line> Read_Line();

  // Moves to the start of the next line (CR LF and LF CR count as one line
  // end, CR CR and LF LF as two).
  void Skip_To_Next_Line();

private:
  std::string_view Text;
  size_t Position = 0;

  // The next token: its first index and the index of the character that
  // ends it. Blanks and commas at the position are passed over first.
  struct Token {
    size_t Start;
    size_t End;
  };
  Token Find_Token_End() const;
  std::string_view Next_Token();
  bool Match_Keyword(std::string_view Keyword);
  std::optional<int32_t> Next_Number();
};

} // namespace Vurlchop::Listing

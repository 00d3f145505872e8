// The vocabulary and state shared by every token scanner: the token kinds,
// the marking of reserved words in the name table, and the globals in which
// a scanner leaves the token it has just read.
#pragma once

#include "core/types.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Scans {

using Types::Name_Id;
using Types::Source_Ptr;

// The token kinds, in their fixed order (the positions are used as numbers:
// the reserved words are marked with them, and the checksum takes the
// position of a literal's or identifier's kind).
#define VURL_TOKEN_KINDS(Each)                                                                         \
  Each(TOK_INTEGER_LITERAL) Each(TOK_REAL_LITERAL) Each(TOK_STRING_LITERAL) Each(                      \
      TOK_CHAR_LITERAL) Each(TOK_OPERATOR_SYMBOL) Each(TOK_IDENTIFIER) Each(TOK_AT_SIGN)               \
      Each(TOK_DOUBLE_ASTERISK) Each(TOK_AMPERSAND) Each(TOK_MINUS) Each(TOK_PLUS) Each(               \
          TOK_ASTERISK) Each(TOK_MOD) Each(TOK_REM) Each(TOK_SLASH) Each(TOK_NEW) Each(TOK_ABS)        \
          Each(TOK_OTHERS) Each(TOK_NULL) Each(TOK_RAISE) Each(TOK_DOT) Each(TOK_APOSTROPHE) Each(     \
              TOK_LEFT_BRACKET) Each(TOK_LEFT_PAREN) Each(TOK_DELTA) Each(TOK_DIGITS) Each(TOK_RANGE)  \
              Each(TOK_RIGHT_PAREN) Each(TOK_RIGHT_BRACKET) Each(TOK_COMMA) Each(TOK_AND) Each(        \
                  TOK_OR) Each(TOK_XOR) Each(TOK_LESS) Each(TOK_EQUAL) Each(TOK_GREATER)               \
                  Each(TOK_NOT_EQUAL) Each(TOK_GREATER_EQUAL) Each(TOK_LESS_EQUAL) Each(               \
                      TOK_IN) Each(TOK_NOT) Each(TOK_BOX) Each(TOK_COLON_EQUAL) Each(TOK_COLON)        \
                      Each(TOK_GREATER_GREATER) Each(TOK_ABSTRACT) Each(TOK_ACCESS) Each(              \
                          TOK_ALIASED) Each(TOK_ALL) Each(TOK_ARRAY) Each(TOK_AT) Each(TOK_BODY)       \
                          Each(TOK_CONSTANT) Each(TOK_DO) Each(TOK_IS) Each(TOK_INTERFACE) Each(       \
                              TOK_LIMITED) Each(TOK_OF) Each(TOK_OUT) Each(TOK_RECORD)                 \
                              Each(TOK_RENAMES) Each(TOK_REVERSE) Each(TOK_SOME) Each(                 \
                                  TOK_TAGGED) Each(TOK_THEN) Each(TOK_LESS_LESS) Each(TOK_ABORT)       \
                                  Each(TOK_ACCEPT) Each(TOK_CASE) Each(TOK_DELAY) Each(TOK_ELSE) Each( \
                                      TOK_ELSIF) Each(TOK_END) Each(TOK_EXCEPTION) Each(TOK_EXIT)      \
                                      Each(TOK_GOTO) Each(TOK_IF) Each(TOK_PRAGMA) Each(               \
                                          TOK_REQUEUE) Each(TOK_RETURN) Each(TOK_SELECT)               \
                                          Each(TOK_TERMINATE) Each(TOK_UNTIL) Each(TOK_WHEN) Each(     \
                                              TOK_BEGIN) Each(TOK_DECLARE) Each(TOK_FOR)               \
                                              Each(TOK_LOOP) Each(TOK_WHILE) Each(TOK_ENTRY) Each(     \
                                                  TOK_PROTECTED) Each(TOK_TASK) Each(TOK_TYPE)         \
                                                  Each(TOK_SUBTYPE) Each(TOK_OVERRIDING) Each(         \
                                                      TOK_SYNCHRONIZED) Each(TOK_USE)                  \
                                                      Each(TOK_FUNCTION) Each(TOK_GENERIC) Each(       \
                                                          TOK_PACKAGE) Each(TOK_PROCEDURE)             \
                                                          Each(TOK_PRIVATE) Each(TOK_WITH) Each(       \
                                                              TOK_SEPARATE) Each(TOK_EOF)              \
                                                              Each(TOK_SEMICOLON) Each(                \
                                                                  TOK_ARROW) Each(TOK_VERTICAL_BAR)    \
                                                                  Each(TOK_DOT_DOT) Each(              \
                                                                      TOK_PROJECT) Each(TOK_EXTENDS)   \
                                                                      Each(TOK_EXTERNAL) Each(         \
                                                                          TOK_EXTERNAL_AS_LIST)        \
                                                                          Each(TOK_COMMENT) Each(      \
                                                                              TOK_END_OF_LINE)         \
                                                                              Each(TOK_SPECIAL)        \
                                                                                  Each(NO_TOKEN)

#define VURL_TOKEN_LITERAL(K) K,
enum Token_Kind : uint8_t { VURL_TOKEN_KINDS(VURL_TOKEN_LITERAL) };
#undef VURL_TOKEN_LITERAL

#define VURL_TOKEN_IMAGE(K) #K,
inline constexpr std::array<std::string_view, NO_TOKEN + 1> Token_Kind_Images = {
    VURL_TOKEN_KINDS(VURL_TOKEN_IMAGE)};
#undef VURL_TOKEN_IMAGE

static_assert(NO_TOKEN == 116 && TOK_EOF == 104 && TOK_IDENTIFIER == 5);

// The image of a kind, as written above.
inline std::string_view Image(Token_Kind T) {
  return Token_Kind_Images[T];
}

// ---------------------------------------------------------------------------
// Scan state

inline Source_Ptr Scan_Ptr = 0;           // next character to scan
inline Token_Kind Token = NO_TOKEN;       // the token just scanned
inline Source_Ptr Token_Ptr = 0;          // its first character
inline Source_Ptr Current_Line_Start = 0; // first character of the current line
// Columns taken by the leading blanks and tabs of the current line.
inline int16_t Start_Column = 0;
inline uint32_t Checksum = 0xFFFF'FFFF; // running token checksum of the file
inline Source_Ptr First_Non_Blank_Location = 0;
inline int32_t Parser_Word = 0;
// The name of the identifier, operator symbol or character literal just
// scanned; No_Name after a reserved word.
inline Name_Id Token_Name = Types::No_Name;
inline Token_Kind Prev_Token = NO_TOKEN;
inline Source_Ptr Prev_Token_Ptr = 0;

struct Scan_State {
  Source_Ptr Scan_Ptr;
  Token_Kind Token;
  Source_Ptr Token_Ptr;
  Source_Ptr Current_Line_Start;
  int16_t Start_Column;
  uint32_t Checksum;
  Source_Ptr First_Non_Blank_Location;
  int32_t Parser_Word;
  Name_Id Token_Name;
  Token_Kind Prev_Token;
  Source_Ptr Prev_Token_Ptr;
};

Scan_State Save_Scan_State();
void Restore_Scan_State(const Scan_State& State);

// ---------------------------------------------------------------------------
// Token values, valid after the matching token

inline Types::Char_Code Character_Code = 0;
inline Types::Uint Int_Literal_Value = Types::No_Uint;
inline Types::Ureal Real_Literal_Value = Types::No_Ureal;
inline Types::String_Id String_Literal_Id = Types::No_String;
inline bool Wide_Character_Found = false;      // a code of 256 .. 65535 in the string
inline bool Wide_Wide_Character_Found = false; // a code of 65536 or more in the string
inline bool Based_Literal_Uses_Colon = false;
inline char Special_Character = ' ';
inline Name_Id Comment_Id = Types::No_Name;

// ---------------------------------------------------------------------------
// Reserved words

// Sets the byte info of each reserved word's name to the position of its
// token kind. Idempotent.
void Mark_Reserved_Words();

// A text of at most sixteen characters held in two words, zero above its
// last character, the first character in the least significant byte of
// Low: the form in which a scanner has a short identifier at hand.
struct Short_Text {
  uint64_t Low;
  uint64_t High;
  uint32_t Length;
  bool operator==(const Short_Text&) const = default;
};

// The reserved words by their text, each in a slot of its own, found by
// multiplying the first word of the text alone (eight characters tell the
// reserved words apart, and the multiplier is one that sends the 73 words
// to distinct slots). Free slots have a text of length 0 and no name.
struct Reserved_Word_Slot {
  Short_Text Text;
  Name_Id Name;
};
inline constexpr size_t Reserved_Word_Slots = 256;
inline constexpr uint32_t Longest_Reserved_Word = 12;
inline constexpr uint64_t Reserved_Word_Multiplier = 0x79AD'8572'6F99'CFA1;
extern const std::array<Reserved_Word_Slot, Reserved_Word_Slots> Reserved_Word_Table;

constexpr size_t Reserved_Word_Slot_Of(const Short_Text& Text) {
  return static_cast<size_t>((Text.Low * Reserved_Word_Multiplier) >> 56);
}

// The name of the reserved word spelled Text (in lower case), found without
// the name table; No_Name for any other text.
inline Name_Id Reserved_Word_Name(const Short_Text& Text) {
  if (Text.Length > Longest_Reserved_Word) {
    return Types::No_Name;
  }
  const Reserved_Word_Slot& Slot = Reserved_Word_Table[Reserved_Word_Slot_Of(Text)];
  return Slot.Text == Text ? Slot.Name : Types::No_Name;
}
Name_Id Reserved_Word_Name(std::string_view Text);

// The reserved word of a reserved-word kind, in lower case. Any other kind
// is an internal error.
Name_Id Token_Image(Token_Kind T);

} // namespace Scans

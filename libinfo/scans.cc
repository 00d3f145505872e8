/*
 * Builds at compile time a table that finds a reserved word's name from its text without the name
 * table, and holds the runtime helpers for scan state and reserved words. Make_Word_Table walks
 * the '#'-separated preset name list in step with the preset name ids. It packs each reserved
 * word's text into a Short_Text and puts it in the slot Reserved_Word_Slot_Of gives, so a lookup
 * is one multiply and one compare. Mark_Reserved_Words writes each word's token kind into the name
 * table, and Save_Scan_State and Restore_Scan_State copy the scanner's globals out and back.
 */
#include "libinfo/scans.h"

#include "core/namet.h"
#include "core/snames.h"

#include <string>

namespace Scans {

namespace {

// Pairs a preset name with the token kind that Mark_Reserved_Words stores as its byte info.
struct Reserved_Word {
  Name_Id Name;
  Token_Kind Kind;
};

// In the order in which they are marked.
constexpr Reserved_Word Reserved_Words[] = {
    {Snames::Name_Abort, TOK_ABORT},
    {Snames::Name_Abs, TOK_ABS},
    {Snames::Name_Abstract, TOK_ABSTRACT},
    {Snames::Name_Accept, TOK_ACCEPT},
    {Snames::Name_Access, TOK_ACCESS},
    {Snames::Name_And, TOK_AND},
    {Snames::Name_Aliased, TOK_ALIASED},
    {Snames::Name_All, TOK_ALL},
    {Snames::Name_Array, TOK_ARRAY},
    {Snames::Name_At, TOK_AT},
    {Snames::Name_Begin, TOK_BEGIN},
    {Snames::Name_Body, TOK_BODY},
    {Snames::Name_Case, TOK_CASE},
    {Snames::Name_Constant, TOK_CONSTANT},
    {Snames::Name_Declare, TOK_DECLARE},
    {Snames::Name_Delay, TOK_DELAY},
    {Snames::Name_Delta, TOK_DELTA},
    {Snames::Name_Digits, TOK_DIGITS},
    {Snames::Name_Do, TOK_DO},
    {Snames::Name_Else, TOK_ELSE},
    {Snames::Name_Elsif, TOK_ELSIF},
    {Snames::Name_End, TOK_END},
    {Snames::Name_Entry, TOK_ENTRY},
    {Snames::Name_Exception, TOK_EXCEPTION},
    {Snames::Name_Exit, TOK_EXIT},
    {Snames::Name_For, TOK_FOR},
    {Snames::Name_Function, TOK_FUNCTION},
    {Snames::Name_Generic, TOK_GENERIC},
    {Snames::Name_Goto, TOK_GOTO},
    {Snames::Name_If, TOK_IF},
    {Snames::Name_In, TOK_IN},
    {Snames::Name_Is, TOK_IS},
    {Snames::Name_Limited, TOK_LIMITED},
    {Snames::Name_Loop, TOK_LOOP},
    {Snames::Name_Mod, TOK_MOD},
    {Snames::Name_New, TOK_NEW},
    {Snames::Name_Not, TOK_NOT},
    {Snames::Name_Null, TOK_NULL},
    {Snames::Name_Of, TOK_OF},
    {Snames::Name_Or, TOK_OR},
    {Snames::Name_Others, TOK_OTHERS},
    {Snames::Name_Out, TOK_OUT},
    {Snames::Name_Package, TOK_PACKAGE},
    {Snames::Name_Pragma, TOK_PRAGMA},
    {Snames::Name_Private, TOK_PRIVATE},
    {Snames::Name_Procedure, TOK_PROCEDURE},
    {Snames::Name_Protected, TOK_PROTECTED},
    {Snames::Name_Raise, TOK_RAISE},
    {Snames::Name_Range, TOK_RANGE},
    {Snames::Name_Record, TOK_RECORD},
    {Snames::Name_Rem, TOK_REM},
    {Snames::Name_Renames, TOK_RENAMES},
    {Snames::Name_Requeue, TOK_REQUEUE},
    {Snames::Name_Return, TOK_RETURN},
    {Snames::Name_Reverse, TOK_REVERSE},
    {Snames::Name_Select, TOK_SELECT},
    {Snames::Name_Separate, TOK_SEPARATE},
    {Snames::Name_Subtype, TOK_SUBTYPE},
    {Snames::Name_Tagged, TOK_TAGGED},
    {Snames::Name_Task, TOK_TASK},
    {Snames::Name_Terminate, TOK_TERMINATE},
    {Snames::Name_Then, TOK_THEN},
    {Snames::Name_Type, TOK_TYPE},
    {Snames::Name_Until, TOK_UNTIL},
    {Snames::Name_Use, TOK_USE},
    {Snames::Name_When, TOK_WHEN},
    {Snames::Name_While, TOK_WHILE},
    {Snames::Name_With, TOK_WITH},
    {Snames::Name_Xor, TOK_XOR},
    {Snames::Name_Interface, TOK_INTERFACE},
    {Snames::Name_Overriding, TOK_OVERRIDING},
    {Snames::Name_Synchronized, TOK_SYNCHRONIZED},
    {Snames::Name_Some, TOK_SOME},
};
// Make_Word_Table places exactly these entries, and the header's multiplier must send this many
// words to distinct slots; a collision stops the build.
static_assert(std::size(Reserved_Words) == 73);

// The characters From .. From + Count - 1 of Text (Count <= 8) as a word,
// the first one least significant.
constexpr uint64_t Word_Of(std::string_view Text, size_t From, size_t Count) {
  // For Text "ab", From 0, Count 2: W is the byte of 'a' plus the byte of 'b' shifted left by 8,
  // and the bytes above Count stay zero.
  uint64_t W = 0;
  for (size_t J = 0; J < Count; ++J) {
    W |= uint64_t{static_cast<unsigned char>(Text[From + J])} << (8 * J);
  }
  return W;
}

// The same for a partial word, read as two overlapping halves, each of which
// the compiler makes one load.
constexpr uint64_t Short_Word_Of(std::string_view Text, size_t From, size_t Count) {
  // The halves overlap and hold the same bytes where they meet, so OR-ing them loses nothing: with
  // Count 6 the first covers characters 0..3 and the second 2..5 shifted by 16 bits; Count 3 takes
  // 0..1 and 1..2 shifted by 8; Count 0 gives 0.
  if (Count >= 4) {
    return Word_Of(Text, From, 4) | Word_Of(Text, From + Count - 4, 4) << (8 * (Count - 4));
  }
  if (Count >= 2) {
    return Word_Of(Text, From, 2) | Word_Of(Text, From + Count - 2, 2) << (8 * (Count - 2));
  }
  return Count == 1 ? Word_Of(Text, From, 1) : 0;
}

// Text, of at most sixteen characters, in the short form.
constexpr Short_Text Short_Text_Of(std::string_view Text) {
  const size_t N = Text.size();
  const uint32_t Length = static_cast<uint32_t>(N);
  // Eight characters or fewer fit in Low and High stays 0; a longer text keeps its first eight in
  // Low and the rest in High.
  if (N <= 8) {
    return {N == 8 ? Word_Of(Text, 0, 8) : Short_Word_Of(Text, 0, N), 0, Length};
  }
  return {Word_Of(Text, 0, 8), Short_Word_Of(Text, 8, N - 8), Length};
}

// The texts come from the list of preset names, walked once.
consteval std::array<Reserved_Word_Slot, Reserved_Word_Slots> Make_Word_Table() {
  // Every slot starts free with length 0, the mark the collision check below looks for.
  std::array<Reserved_Word_Slot, Reserved_Word_Slots> Table{};
  for (Reserved_Word_Slot& Slot : Table) {
    Slot = {{0, 0, 0}, Types::No_Name};
  }
  const std::string_view List = Snames::Preset_Name_List;
  size_t Start = 0;
  for (Name_Id N = Snames::First_Preset_Name; N <= Snames::Last_Preset_Name; ++N) {
    size_t End = Start;
    // Each name in the list ends with '#', and Start moves past that mark, so the list and the id
    // range must stay in the same order.
    while (List[End] != '#') {
      ++End;
    }
    const std::string_view Text = List.substr(Start, End - Start);
    Start = End + 1;
    bool Reserved = false;
    for (const Reserved_Word& W : Reserved_Words) {
      Reserved = Reserved || W.Name == N;
    }
    if (!Reserved) {
      continue;
    }
    // The lookup rejects texts longer than Longest_Reserved_Word, so such a word could never be
    // found; a throw during constant evaluation fails the build.
    if (Text.size() < 2 || Text.size() > Longest_Reserved_Word) {
      throw "a reserved word outside the lengths looked up";
    }
    const Short_Text Key = Short_Text_Of(Text);
    Reserved_Word_Slot& Slot = Table[Reserved_Word_Slot_Of(Key)];
    // Only Low decides the slot, so two words that meet in one slot stop compilation here instead
    // of hiding one of them.
    if (Slot.Text.Length != 0) {
      throw "two reserved words in one slot: choose another multiplier";
    }
    Slot = {Key, N};
  }
  return Table;
}

} // namespace

constexpr std::array<Reserved_Word_Slot, Reserved_Word_Slots> Reserved_Word_Table =
    Make_Word_Table();

// Snapshots the eleven position and token globals, Checksum included; token values such as
// Int_Literal_Value or String_Literal_Id are not part of it and keep whatever later scanning set.
Scan_State Save_Scan_State() {
  return {Scan_Ptr,
          Token,
          Token_Ptr,
          Current_Line_Start,
          Start_Column,
          Checksum,
          First_Non_Blank_Location,
          Parser_Word,
          Token_Name,
          Prev_Token,
          Prev_Token_Ptr};
}

void Restore_Scan_State(const Scan_State& State) {
  Scan_Ptr = State.Scan_Ptr;
  Token = State.Token;
  Token_Ptr = State.Token_Ptr;
  Current_Line_Start = State.Current_Line_Start;
  Start_Column = State.Start_Column;
  Checksum = State.Checksum;
  First_Non_Blank_Location = State.First_Non_Blank_Location;
  Parser_Word = State.Parser_Word;
  Token_Name = State.Token_Name;
  Prev_Token = State.Prev_Token;
  Prev_Token_Ptr = State.Prev_Token_Ptr;
}

// Set_Identifier_Token reads a nonzero byte info as a reserved word's kind; every kind listed
// comes after TOK_IDENTIFIER, so no mark is 0. Writing the same values again changes nothing.
void Mark_Reserved_Words() {
  for (const Reserved_Word& W : Reserved_Words) {
    Namet::Set_Name_Byte_Info(W.Name, W.Kind);
  }
}

Name_Id Reserved_Word_Name(std::string_view Text) {
  // Longer texts stop here, since Short_Text_Of holds at most sixteen characters.
  if (Text.size() > Longest_Reserved_Word) {
    return Types::No_Name;
  }
  return Reserved_Word_Name(Short_Text_Of(Text));
}

Name_Id Token_Image(Token_Kind T) {
  constexpr std::string_view Prefix = "TOK_";
  const std::string_view Img = Image(T);
  // For TOK_ABORT the image "TOK_ABORT" gives the name "abort"; an image without the prefix, or
  // with an underscore or other non-capital after it, such as TOK_LEFT_PAREN, fails the check.
  VURL_CHECK(Img.size() > Prefix.size() && Img.substr(0, Prefix.size()) == Prefix, "scans");
  std::string Word;
  for (const char C : Img.substr(Prefix.size())) {
    VURL_CHECK(C >= 'A' && C <= 'Z', "scans");
    Word += static_cast<char>(C - 'A' + 'a');
  }
  return Namet::Find_Or_Add_Name_Of_Text(Word);
}

} // namespace Scans

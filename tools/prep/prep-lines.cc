// The line loop: directive lines open, switch and close blocks; other
// lines are kept, with their symbol references replaced, or removed.
#include "libinfo/scans.h"
#include "libinfo/sinput.h"
#include "tools/prep/prep.h"
#include "tools/prep/vprep.h"

#include <array>
#include <bit>
#include <cstdint>
#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace Prep {

constinit Table::Table<Pp_State, int32_t> Pp_States(1, 10, 100, "Prep.Pp_States");

void Initialize_Engine() {
  Pp_States.Reset_Table();
}

namespace {

using namespace Scans;

// The first character not yet written: the start of the current line, or
// the character after the last symbol replaced.
Source_Ptr Copy_Position = 0;

void Scan() {
  Scan_Callback();
}

void Scan_Muted() {
  Ignore_Errors_Callback(true);
  Scan();
  Ignore_Errors_Callback(false);
}

bool At_Line_End() {
  return Token == TOK_END_OF_LINE || Token == TOK_EOF;
}

bool Block_Open() {
  return Pp_States.Last() >= 1;
}

Pp_State& Innermost() {
  return Pp_States[Pp_States.Last()];
}

// The lines of the innermost block's current branch are removed.
bool Removing_Lines() {
  return !Vprep::Keep_Inactive_Lines && Block_Open() && Innermost().Deleting;
}

bool Searching(const Pp_State& Block) {
  return Block.Deleting && !Block.Branch_Taken;
}

// The block goes on to its next branch: a searching block keeps it when
// Selected, an active block is done, a done block stays done.
void Next_Branch(Pp_State& Block, bool Selected) {
  if (Searching(Block)) {
    if (Selected) {
      Block.Deleting = false;
      Block.Branch_Taken = true;
    }
  } else if (!Block.Deleting) {
    Block.Deleting = true;
  }
}

void Error(std::string_view Message) {
  Error_Callback(Message, Token_Ptr);
}

// Passes over the rest of a directive line without further messages.
void Skip_Rest_Of_Line() {
  Ignore_Errors_Callback(true);
  while (!At_Line_End()) {
    Scan();
  }
  Ignore_Errors_Callback(false);
}

// After a directive's last token: nothing more may stand on the line.
void Check_Line_End() {
  if (!At_Line_End()) {
    Error("extraneous text on preprocessor line");
    Skip_Rest_Of_Line();
  }
}

// A condition, an optional "then", and the end of the line.
bool Condition(bool Evaluate) {
  const bool Result = Evaluate_Expression(Evaluate, false);
  if (Token == TOK_THEN) {
    Scan();
  }
  Check_Line_End();
  return Result;
}

void If_Directive() {
  const Source_Ptr If_Location = Token_Ptr;
  const bool In_Removed_Region = Removing_Lines();
  Scan();
  const bool Selected = Condition(!In_Removed_Region);
  if (In_Removed_Region) {
    Pp_States.Add_Item({If_Location, 0, true, true});
  } else {
    Pp_States.Add_Item({If_Location, 0, !Selected, Selected});
  }
}

void Elsif_Directive() {
  const bool Misplaced = !Block_Open() || Innermost().Else_Location != 0;
  if (Misplaced) {
    Error("no IF for this ELSIF");
  }
  Scan();
  const bool Selected = Condition(!Misplaced && Searching(Innermost()));
  if (Block_Open()) {
    Next_Branch(Innermost(), Selected);
  }
}

void Else_Directive() {
  const Source_Ptr Else_Location = Token_Ptr;
  if (!Block_Open()) {
    Error("no IF for this ELSE");
  } else if (Innermost().Else_Location != 0) {
    Error("duplicate ELSE line");
  }
  Scan();
  Check_Line_End();
  if (Block_Open()) {
    Innermost().Else_Location = Else_Location;
    Next_Branch(Innermost(), true);
  }
}

void End_Directive() {
  const bool Open = Block_Open();
  if (!Open) {
    Error("no IF for this END");
  }
  Scan();
  if (Token != TOK_IF) {
    Error("IF expected");
    Skip_Rest_Of_Line();
  } else {
    Scan();
    if (Token != TOK_SEMICOLON) {
      Error("`;` Expected");
      Skip_Rest_Of_Line();
    } else {
      Scan();
      Check_Line_End();
    }
  }
  if (Open) {
    Pp_States.Set_Last_Index(Pp_States.Last() - 1);
  }
}

// A line whose first token is "#".
void Directive_Line() {
  Scan();
  switch (Token) {
  case TOK_IF:
    If_Directive();
    break;
  case TOK_ELSIF:
    Elsif_Directive();
    break;
  case TOK_ELSE:
    Else_Directive();
    break;
  case TOK_END:
    End_Directive();
    break;
  default:
    if (!Block_Open()) {
      Error("IF expected");
    } else if (Innermost().Else_Location == 0) {
      Error("IF, ELSIF, ELSE, or `END IF` expected");
    } else {
      Error("IF or `END IF` expected");
    }
    Skip_Rest_Of_Line();
    break;
  }
}

void Put_Text(Source_Ptr From, Source_Ptr To) {
  if (From >= To) {
    return;
  }
  const Types::Source_Buffer_Ptr Text = Sinput::Current_Source_Text;
  if (Put_Text_Callback != nullptr) {
    Put_Text_Callback(std::string_view(Text + From, static_cast<size_t>(To - From)));
    return;
  }
  for (Source_Ptr P = From; P < To; ++P) {
    Put_Char_Callback(Text[P]);
  }
}

// What a character means to the quick pass over the text of a line:
// nothing, a line end (or the end mark), a "$", a character after which
// the scanner may read a "$" as part of a literal or a comment, or one
// that may begin a wide character (an encoded line end among them).
enum Char_Role : uint8_t { PLAIN, ENDS_LINE, DOLLAR, MAY_HIDE, WIDE };

constexpr std::array<Char_Role, 256> Char_Roles = [] {
  std::array<Char_Role, 256> Roles{};
  Roles['\n'] = ENDS_LINE;
  Roles['\r'] = ENDS_LINE;
  Roles[static_cast<uint8_t>(Types::EOF_Char)] = ENDS_LINE;
  Roles['$'] = DOLLAR;
  Roles['"'] = MAY_HIDE;
  Roles['%'] = MAY_HIDE;
  Roles['\''] = MAY_HIDE;
  Roles['-'] = MAY_HIDE;
  Roles['['] = WIDE;
  Roles[27] = WIDE;
  for (int C = 128; C < 256; ++C) {
    Roles[C] = WIDE;
  }
  return Roles;
}();

// The first character from P on whose role is not PLAIN. The text ends
// with end marks enough for sixteen characters to be read at any place
// before the end.
const char* Next_Non_Plain(const char* P) {
#if defined(__SSE2__) && defined(__x86_64__)
  for (;; P += 16) {
    const __m128i V = _mm_loadu_si128(reinterpret_cast<const __m128i*>(P));
    __m128i M = _mm_setzero_si128();
    for (char C : {'\n', '\r', Types::EOF_Char, '$', '"', '%', '\'', '-', '[', '\x1b'}) {
      M = _mm_or_si128(M, _mm_cmpeq_epi8(V, _mm_set1_epi8(C)));
    }
    // The sign bits of V: the characters of 128 and above.
    const int Bits = _mm_movemask_epi8(M) | _mm_movemask_epi8(V);
    if (Bits != 0) {
      return P + std::countr_zero(static_cast<unsigned>(Bits));
    }
  }
#else
  while (Char_Roles[static_cast<uint8_t>(*P)] == PLAIN) {
    ++P;
  }
  return P;
#endif
}

// Passes at once over text of the line whose tokens cannot matter, up to
// the line end or, when Dollar, up to a "$" that the scanner would return
// as a token; the scanner then reads that "$" or line end (and reports a
// line too long as usual). False, with nothing done, when the tokens must
// be scanned one by one.
bool Skip_Plain_Text(bool Dollar) {
  const Types::Source_Buffer_Ptr Text = Sinput::Current_Source_Text;
  bool Hiding = false;
  Source_Ptr P = Scan_Ptr;
  for (;; ++P) {
    P = static_cast<Source_Ptr>(Next_Non_Plain(Text + P) - Text);
    switch (Char_Roles[static_cast<uint8_t>(Text[P])]) {
    case PLAIN:
      continue;
    case MAY_HIDE:
      // A lone '-' is an operator; "--" starts a comment.
      Hiding = Hiding || Text[P] != '-' || Text[P + 1] == '-';
      continue;
    case WIDE:
      return false;
    case DOLLAR:
      if (!Dollar) {
        continue;
      }
      if (Hiding) {
        return false;
      }
      break;
    case ENDS_LINE:
      // The end mark ends the line only at the end of the text.
      if (Text[P] == Types::EOF_Char && P < Sinput::Last_Position_Of(Sinput::Current_Source_File)) {
        continue;
      }
      break;
    }
    break;
  }
  Scan_Ptr = P;
  Scan();
  return true;
}

// At a "$": when the name of a defined symbol follows directly, the text
// before the "$" is written and the symbol's value replaces the reference.
// The token after the "$" is passed over unless it ends the line.
void Symbol_Reference() {
  const Source_Ptr Dollar = Token_Ptr;
  Scan();
  Keyword_As_Identifier();
  if (Token == TOK_IDENTIFIER && Token_Ptr == Dollar + 1) {
    const Symbol_Id S = Find_Symbol(Token_Name);
    if (S != No_Symbol) {
      Put_Text(Copy_Position, Dollar);
      Copy_Position = Scan_Ptr;
      Put_Symbol_Value(Symbol_Table[S]);
    }
  }
  if (!At_Line_End()) {
    Scan();
  }
}

// Any other line, its messages muted: its tokens are passed over, and its
// "$" references replaced when it is kept. Text that holds neither is
// passed over without being scanned. Started: the line's first token has
// been scanned.
void Ordinary_Line(bool Started) {
  Ignore_Errors_Callback(true);
  const bool Removing = Removing_Lines();
  bool Quick = true;
  if (!Started && !Skip_Plain_Text(!Removing)) {
    Quick = false;
    Scan();
  }
  while (!At_Line_End()) {
    if (!Removing && Token == TOK_SPECIAL && Special_Character == '$') {
      Symbol_Reference();
    } else if (!Quick || !Skip_Plain_Text(!Removing)) {
      // Once the tokens had to be scanned, the rest of the line is too.
      Quick = false;
      Scan();
    }
  }
  Ignore_Errors_Callback(false);
}

// Begins a line: scans its first token, muted, unless the line starts with
// a character that can begin neither a directive, a reference, a line end
// nor anything that hides one. True when the token was scanned.
bool Start_Line() {
  const char C = Sinput::Current_Source_Text[Scan_Ptr];
  if (C != '#' && Char_Roles[static_cast<uint8_t>(C)] == PLAIN) {
    return false;
  }
  Scan_Muted();
  return true;
}

} // namespace

void Process_Source_Lines() {
  Copy_Position = Current_Line_Start;
  bool Started = Start_Line();
  for (;;) {
    if (Started && Token == TOK_EOF) {
      for (int32_t J = Pp_States.Last(); J >= 1; --J) {
        Error_Callback("no `END IF` for this IF", Pp_States[J].If_Location);
      }
      Pp_States.Set_Last_Index(0);
      return;
    }

    bool Directive = false;
    if (Started && Token == TOK_SPECIAL && Special_Character == '#') {
      Directive = true;
      Directive_Line();
    } else if (!Started || Token != TOK_END_OF_LINE) {
      Ordinary_Line(Started);
    }

    const Source_Ptr Line_End = Token_Ptr;
    if (Directive || Removing_Lines()) {
      if (Vprep::Blank_Removed_Lines) {
        New_Line_Callback();
      } else if (Vprep::Comment_Removed_Lines) {
        Put_Char_Callback('-');
        Put_Char_Callback('-');
        Put_Char_Callback('!');
        if (Copy_Position < Line_End) {
          Put_Char_Callback(' ');
          Put_Text(Copy_Position, Line_End);
        }
        New_Line_Callback();
      }
    } else {
      Put_Text(Copy_Position, Line_End);
      New_Line_Callback();
    }

    Started = true;
    if (Token == TOK_END_OF_LINE) {
      // The scanner has just stepped past the line end (CR LF counting as
      // one) and made the next line current.
      Copy_Position = Current_Line_Start;
      Started = Start_Line();
    }
  }
}

} // namespace Prep

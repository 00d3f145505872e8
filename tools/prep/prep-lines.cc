// The line loop: directive lines open, switch and close blocks; other
// lines are kept, with their symbol references replaced, or removed.
#include "libinfo/scans.h"
#include "libinfo/sinput.h"
#include "tools/prep/prep.h"
#include "tools/prep/vprep.h"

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
  const Types::Source_Buffer_Ptr Text = Sinput::Current_Source_Text;
  for (Source_Ptr P = From; P < To; ++P) {
    Put_Char_Callback(Text[P]);
  }
}

// Any other line: its tokens passed over, and its "$" references replaced
// when it is kept.
void Ordinary_Line() {
  Ignore_Errors_Callback(true);
  if (Removing_Lines()) {
    while (!At_Line_End()) {
      Scan();
    }
  } else {
    while (!At_Line_End()) {
      if (Token != TOK_SPECIAL || Special_Character != '$') {
        Scan();
        continue;
      }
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
      // The token after "$" is passed over, unless it ends the line.
      if (!At_Line_End()) {
        Scan();
      }
    }
  }
  Ignore_Errors_Callback(false);
}

} // namespace

void Process_Source_Lines() {
  Copy_Position = Current_Line_Start;
  Scan_Muted();
  for (;;) {
    if (Token == TOK_EOF) {
      for (int32_t J = Pp_States.Last(); J >= 1; --J) {
        Error_Callback("no `END IF` for this IF", Pp_States[J].If_Location);
      }
      Pp_States.Set_Last_Index(0);
      return;
    }

    bool Directive = false;
    if (Token == TOK_SPECIAL && Special_Character == '#') {
      Directive = true;
      Directive_Line();
    } else if (Token != TOK_END_OF_LINE) {
      Ordinary_Line();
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

    if (Token == TOK_END_OF_LINE) {
      // The scanner has just stepped past the line end (CR LF counting as
      // one) and made the next line current.
      Copy_Position = Current_Line_Start;
      Scan_Muted();
    }
  }
}

} // namespace Prep

// The layout checks of the style options, on the text around the current
// token.
#include "libinfo/style_checks.h"

#include "core/casing.h"
#include "core/csets.h"
#include "core/err_vars.h"
#include "core/opt.h"
#include "core/stylesw.h"
#include "libinfo/scans.h"
#include "libinfo/sinput.h"
#include "tree/atree.h"
#include "tree/einfo-utils.h"
#include "tree/sinfo-nodes.h"

namespace Style_Checks {

namespace {

using Sinfo::Nodes::Node_Kind;

// The format effectors by code (9 to 13); LF, VT, FF and CR end lines below, while HT counts only
// as a blank.
constexpr char HT = 9;
constexpr char LF = 10;
constexpr char VT = 11;
constexpr char FF = 12;
constexpr char CR = 13;

constexpr std::string_view Space_Required = "(style) space required";
constexpr std::string_view Space_Not_Allowed = "(style) space not allowed";

// Current_Source_Text is indexed by absolute position, so P is used as it stands and is not made
// relative to the file's start.
char Src(Source_Ptr P) {
  return Sinput::Current_Source_Text[P];
}

// Unsigned, so that bytes above 127 compare as greater than a blank rather than as negative
// numbers.
unsigned char Code(Source_Ptr P) {
  return static_cast<unsigned char>(Src(P));
}

bool Above_Blank(Source_Ptr P) {
  return Code(P) > ' ';
}

// True for a blank, a tab, a line terminator or any other control code.
bool Blank_Or_Below(Source_Ptr P) {
  return Code(P) <= ' ';
}

bool Is_Blank_Or_Tab(Source_Ptr P) {
  return Src(P) == ' ' || Src(P) == HT;
}

bool Is_Line_Terminator(char C) {
  return C == LF || C == VT || C == FF || C == CR;
}

// A line end or the end mark: where every search for the end of a line
// stops.
bool Ends_Line(Source_Ptr P) {
  return Is_Line_Terminator(Src(P)) || Src(P) == Types::EOF_Char;
}

// The checks below compare a position against this before reading the character just before it, so
// that they never read in front of the current file.
Source_Ptr File_First() {
  return Sinput::First_Position_Of(Sinput::Current_Source_File);
}

// The text of the current token.
std::string_view Token_Text() {
  // The token runs from Token_Ptr up to, but not including, Scan_Ptr; when Scan_Ptr has not moved
  // past Token_Ptr the text is empty.
  const Source_Ptr From = Scans::Token_Ptr;
  const Source_Ptr To = Scans::Scan_Ptr;
  if (To <= From) {
    return {};
  }
  return std::string_view(Sinput::Current_Source_Text + From, size_t(To - From));
}

// The text at P starts with Word (any letter case) followed by a format
// effector (codes 9 .. 13) or a blank.
bool Word_Follows(Source_Ptr P, std::string_view Word) {
  // Word must be given in lower case, since each source character is folded before the comparison.
  // Example: "Abort " matches "abort", but "aborted" fails because 'e' is not a blank.
  for (char W : Word) {
    if (Csets::Lower_Fold(Src(P)) != W) {
      return false;
    }
    ++P;
  }
  const unsigned char After = Code(P);
  return After == ' ' || (After >= 9 && After <= 13);
}

// A character that may follow the hyphens of a comment without a blank.
bool Is_Special(char C) {
  // In strict mode only '!' is special; otherwise the ranges 33 to 47 and 58 to 63 are the ASCII
  // punctuation from '!' to '/' and from ':' to '?'.
  if (Opt::Strict_Comment_Mode) {
    return C == '!';
  }
  const auto K = static_cast<unsigned char>(C);
  return (K >= 33 && K <= 47) || (K >= 58 && K <= 63);
}

bool Same_Column(Source_Ptr A, Source_Ptr B) {
  return Sinput::Column_Number(A) == Sinput::Column_Number(B);
}

// A full-line comment at S that is not in an indentation column still
// passes when the next non-blank line, or the line before, starts in the
// same column.
bool Column_Accepted(Source_Ptr S) {
  // S is on the opening "--", so the search for the line end starts after the two hyphens.
  Source_Ptr End = S + 2;
  while (!Ends_Line(End)) {
    ++End;
  }
  Source_Ptr Next = End;
  if (Src(End) != Types::EOF_Char) {
    Next = End + 1;
    // Blank lines are skipped too, since their terminators are below or equal to a blank; the
    // search stops on the end mark, whose column is then compared.
    while (Blank_Or_Below(Next) && Src(Next) != Types::EOF_Char) {
      ++Next;
    }
  }
  if (Same_Column(S, Next)) {
    return true;
  }
  const Source_Ptr Line = Sinput::Line_Start_Of(S);
  const Source_Ptr Previous = Sinput::Previous_Line_Start(Line);
  // A result equal to Line is taken to mean there is no earlier line. Only the line directly
  // before is tried, and one holding nothing but blanks and tabs never matches.
  if (Previous != Line) {
    Source_Ptr P = Previous;
    while (P < Line && Is_Blank_Or_Tab(P)) {
      ++P;
    }
    if (P < Line && Same_Column(S, P)) {
      return true;
    }
  }
  return false;
}

bool Mixed_Case(std::string_view Text) {
  return Casing::Classify_Casing(Text) == Casing::MIXED_CASE;
}

} // namespace

// ---------------------------------------------------------------------------
// Helpers

void Checker::Require_No_Space_After() {
  const Source_Ptr S = Scans::Scan_Ptr;
  if (!Is_Blank_Or_Tab(S)) {
    return;
  }
  // Blanks that lead only to a comment are accepted, so "X'  -- note" draws no message.
  Source_Ptr P = S;
  while (Is_Blank_Or_Tab(P)) {
    ++P;
  }
  if (Src(P) == '-' && Src(P + 1) == '-') {
    return;
  }
  Post(Space_Not_Allowed, S);
}

void Checker::Require_No_Space_Before() {
  const Source_Ptr T = Scans::Token_Ptr;
  // A blank in the indentation before the first token of a line is not reported. A tab or other
  // control character before the token counts as a blank here.
  if (T > Scans::First_Non_Blank_Location && Blank_Or_Below(T - 1)) {
    Post(Space_Not_Allowed, T - 1);
  }
}

void Checker::Report_Space_Required(Source_Ptr Loc) {
  Post(Space_Required, Loc);
}

void Checker::Space_Required_Before_Token() {
  const Source_Ptr T = Scans::Token_Ptr;
  // Reports at the token itself when the character before it is visible, as in "A:=B" for ":=".
  if (T > File_First() && Above_Blank(T - 1)) {
    Post(Space_Required, T);
  }
}

void Checker::Space_Required_After_Token() {
  if (Above_Blank(Scans::Scan_Ptr)) {
    Post(Space_Required, Scans::Scan_Ptr);
  }
}

void Checker::Check_Spaces_Before_And_After() {
  if (Stylesw::Style_Check_t) {
    Space_Required_Before_Token();
    Space_Required_After_Token();
  }
}

// A box comment is one whose line ends in "--", as in "-- Title --". The search starts at S + 3,
// so on a line holding only "---" the opening hyphens themselves count.
bool Checker::Is_Box_Comment(Source_Ptr S) {
  Source_Ptr End = S + 3;
  while (!Ends_Line(End)) {
    ++End;
  }
  return Src(End - 1) == '-' && Src(End - 2) == '-';
}

// ---------------------------------------------------------------------------
// Spacing around tokens

void Checker::Check_Apostrophe() {
  if (Stylesw::Style_Check_t) {
    Require_No_Space_After();
  }
}

void Checker::Check_Comma() {
  if (Stylesw::Style_Check_t) {
    // Comma and semicolon take no blank before them and a blank or line end after them.
    Require_No_Space_Before();
    Space_Required_After_Token();
  }
}

void Checker::Check_Semicolon() {
  Check_Comma();
}

void Checker::Check_Left_Paren() {
  if (!Stylesw::Style_Check_t) {
    return;
  }
  const Source_Ptr T = Scans::Token_Ptr;
  // An opening parenthesis directly after an identifier character, as in "F(X)", needs a blank
  // before it.
  if (T > File_First() && Csets::Is_Identifier_Char(Src(T - 1))) {
    Post(Space_Required, T);
  }
  Require_No_Space_After();
}

void Checker::Check_Right_Paren() {
  if (!Stylesw::Style_Check_t) {
    return;
  }
  const Source_Ptr T = Scans::Token_Ptr;
  // Reads only the single character after the parenthesis, so ")X" is reported at X.
  if (Csets::Is_Identifier_Char(Src(T + 1))) {
    Post(Space_Required, T + 1);
  }
  Require_No_Space_Before();
}

void Checker::Check_Colon_Equal() {
  Check_Spaces_Before_And_After();
}

void Checker::Check_Colon() {
  Check_Spaces_Before_And_After();
}

void Checker::Check_Dot_Dot() {
  Check_Spaces_Before_And_After();
}

void Checker::Check_Vertical_Bar() {
  Check_Spaces_Before_And_After();
}

void Checker::Check_Spaces_Around() {
  Check_Spaces_Before_And_After();
}

void Checker::Check_Box() {
  // A box directly after a left parenthesis, as in "(<>)", needs no blank before it.
  if (Stylesw::Style_Check_t && Scans::Prev_Token != Scans::TOK_LEFT_PAREN) {
    Space_Required_Before_Token();
  }
}

void Checker::Check_Arrow(bool Inside_Contract) {
  if (!Stylesw::Style_Check_t) {
    return;
  }
  Space_Required_Before_Token();
  const Source_Ptr S = Scans::Scan_Ptr;
  const char C = Src(S);
  // Inside a contract, "=>+X" and "=> X" pass, while "=> +X" draws "space not allowed" at the
  // blank; other cases fall through to the general rule of a blank after.
  if (Inside_Contract) {
    if (C == ' ' && Src(S + 1) == '+') {
      Post(Space_Not_Allowed, S);
      return;
    }
    if (C == ' ' || C == '+') {
      return;
    }
  }
  if (Above_Blank(S)) {
    Post(Space_Required, S);
  }
}

void Checker::Check_Not_In() {
  if (!Stylesw::Style_Check_t) {
    return;
  }
  const Source_Ptr T = Scans::Token_Ptr;
  // Prev_Token_Ptr is on NOT, so "not in" with one blank puts IN exactly four positions later;
  // "not  in" gives five and is reported.
  if (!(Src(T - 1) == ' ' && T - Scans::Prev_Token_Ptr == 4)) {
    Post("(style) single space must separate NOT and IN", T - 1);
  }
}

void Checker::Require_Following_Blank() {
  if (!Stylesw::Style_Check_t) {
    return;
  }
  // Only a blank, LF or CR counts here; a tab, another terminator or the end mark after the token
  // is reported.
  const char C = Src(Scans::Scan_Ptr);
  if (C != ' ' && C != LF && C != CR) {
    Post(Space_Required, Scans::Scan_Ptr);
  }
}

void Checker::Check_Following_Space(bool Required) {
  if (!Stylesw::Style_Check_t) {
    return;
  }
  if (Required) {
    Space_Required_After_Token();
  } else {
    Require_No_Space_After();
  }
}

// ---------------------------------------------------------------------------
// Lines and comments

void Checker::Check_Comment() {
  const Source_Ptr S = Scans::Scan_Ptr;
  // S is on the "--"; the comment is a full-line comment when nothing but blanks comes before it
  // on its line.
  const bool Full_Line = Scans::First_Non_Blank_Location == S;
  const bool Comments = Stylesw::Style_Check_Comments;

  // The lower bound keeps S - 1 inside the file; "X := 1;-- c" is reported at the hyphens.
  if (Comments && S > File_First() + 3 && Above_Blank(S - 1)) {
    Post(Space_Required, S);
  }

  if (!Full_Line) {
    // For a comment after code, the character after "--" must be a blank, a control character or a
    // special character: "--x" is reported, "--!" is not.
    if (Comments && Above_Blank(S + 2) && !Is_Special(Src(S + 2))) {
      Post(Space_Required, S + 2);
    }
    return;
  }

  const int32_t Level = Stylesw::Style_Check_Indentation;
  // A full-line comment outside an indentation column is accepted only when it lines up with a
  // neighbouring line. When it is not accepted, the spacing checks below are skipped.
  if (Level != 0 && Scans::Start_Column % Level != 0 && !Column_Accepted(S)) {
    Post("(style) bad column", S);
    return;
  }

  if (!Comments) {
    return;
  }
  // A spacing value of 1 makes one blank after "--" enough; otherwise two are required.
  const bool Single_Space = Stylesw::Style_Check_Comments_Spacing == 1;
  Source_Ptr P = S + 2;
  const char C = Src(P);
  if (C == ' ') {
    // With two blanks required, "-- x" is reported at x, while "--  x" and a box comment pass.
    if (!(Blank_Or_Below(S + 3) || Single_Space || Is_Box_Comment(S))) {
      Post(Space_Required, S + 3);
    }
    return;
  }
  // A line end right after "--", or a special character there, needs no blank.
  if (static_cast<unsigned char>(C) < ' ' || Is_Special(C)) {
    return;
  }
  if (C == '-' && Opt::Strict_Comment_Mode) {
    // In strict mode a comment made only of hyphens up to the line end, such as "------", passes.
    while (Src(P) == '-') {
      ++P;
    }
    if (static_cast<unsigned char>(Src(P)) < ' ') {
      return;
    }
  }
  if (Is_Box_Comment(S) || Single_Space) {
    Post(Space_Required, S + 2);
  } else {
    Post("(style) two spaces required", S + 2);
  }
}

void Checker::Check_Tab() {
  if (Stylesw::Style_Check_h) {
    Post("(style) horizontal tab not allowed", Scans::Scan_Ptr);
  }
}

void Checker::Check_Line_Terminator(int32_t Len) {
  const Source_Ptr P = Scans::Scan_Ptr;
  if (Sinput::Logical_Line_Number(P) == 1) {
    Blank_Lines = 0;
  }
  const char C = Src(P);
  if (Stylesw::Style_Check_f) {
    if (C == FF) {
      Post("(style) form feed not allowed", P);
    } else if (C == VT) {
      Post("(style) vertical tab not allowed", P);
    }
  }
  // Only LF and the end mark pass, so a CR, as in a CR LF pair, is reported.
  if (Stylesw::Style_Check_d && C != LF && C != Types::EOF_Char) {
    Post("(style) incorrect line terminator", P);
  }
  if (Len > 0) {
    int32_t Trailing = 0;
    // Counts blanks and tabs backwards from the terminator, at most Len of them. For "X;  " with
    // Len 4, Trailing is 2 and Len becomes 2; a line of blanks only drops to 0 and so counts as
    // blank.
    while (Trailing < Len && Is_Blank_Or_Tab(P - 1 - Trailing)) {
      ++Trailing;
    }
    if (Trailing > 0 && Stylesw::Style_Check_b) {
      Post("(style) trailing spaces not permitted", P - Trailing);
    }
    Len -= Trailing;
  }
  if (Len > 0) {
    // A run of blank lines is reported only when a non-blank line ends it, at the terminator of
    // the run's first blank line.
    if (Stylesw::Style_Check_u && Blank_Lines > 1) {
      Post("(style) multiple blank lines", Blank_Line_Location);
    }
    Blank_Lines = 0;
  } else {
    ++Blank_Lines;
    if (Blank_Lines == 1) {
      Blank_Line_Location = P;
    }
  }
}

void Checker::Check_End_Of_File() {
  if (!Stylesw::Style_Check_u) {
    return;
  }
  // The count includes the call made on the end mark itself, which passes the terminator tests
  // above. A count of 2 gets the singular wording and more than 2 the plural.
  if (Blank_Lines == 2) {
    Post("(style) blank line not allowed at end of file", Blank_Line_Location);
  } else if (Blank_Lines > 2) {
    Post("(style) blank lines not allowed at end of file", Blank_Line_Location);
  }
}

void Checker::Check_Line_Length(int32_t Len) {
  if (Stylesw::Style_Check_Max_Line_Length && Len > Stylesw::Style_Max_Line_Length) {
    // The message points at the first character beyond the limit: with a maximum of 79, it lands
    // on the 80th character of the line.
    Post("(style) this line is too long",
         Scans::Current_Line_Start + Stylesw::Style_Max_Line_Length);
  }
}

void Checker::Check_Indentation() {
  const int32_t Level = Stylesw::Style_Check_Indentation;
  // Only the first token of a line is checked, and only when its start column is not a multiple of
  // Level.
  if (Level != 0 && Scans::First_Non_Blank_Location == Scans::Token_Ptr &&
      Scans::Start_Column % Level != 0) {
    Post_At_Token("(style) bad indentation");
  }
}

// ---------------------------------------------------------------------------
// Words and casing

void Checker::Report_Reserved_Word_Case() {
  if (Stylesw::Style_Check_k) {
    Post_At_Token("(style) reserved words must be all lower case");
  }
}

void Checker::Check_Attribute_Casing() {
  if (Stylesw::Style_Check_a && !Mixed_Case(Token_Text())) {
    Post_At_Token("(style) bad capitalization, mixed case required");
  }
}

void Checker::Check_Pragma_Casing() {
  if (Stylesw::Style_Check_p && !Mixed_Case(Token_Text())) {
    Post_At_Token("(style) bad capitalization, mixed case required");
  }
}

void Checker::Check_Identifier_Casing() {
  if (!Stylesw::Style_Check_D) {
    return;
  }
  const Casing::Casing_Kind K = Casing::Classify_Casing(Token_Text());
  // Only all upper case and all lower case are reported; every other casing kind passes.
  if (K == Casing::ALL_UPPER_CASE || K == Casing::ALL_LOWER_CASE) {
    Post_At_Token("(style) bad capitalization, mixed case required");
  }
}

void Checker::Check_Then_Else_Line() {
  if (!Stylesw::Style_Check_S) {
    return;
  }
  Source_Ptr Q = Scans::Scan_Ptr;
  while (Is_Blank_Or_Tab(Q)) {
    ++Q;
  }
  // Nothing but blanks before the line end, or only a comment after the keyword, is allowed.
  if (Ends_Line(Q)) {
    return;
  }
  const bool Is_Then = Scans::Token == Scans::TOK_THEN;
  // A single '-' that does not start a comment falls through to the message.
  if (Src(Q) == '-') {
    if (Src(Q + 1) == '-') {
      return;
    }
  } else if (Word_Follows(Q, Is_Then ? "abort" : "pragma")) {
    return;
  }
  Post(Is_Then ? "(style) no statements may follow THEN on same line"
               : "(style) no statements may follow ELSE on same line",
       Q);
}

void Checker::Check_Then_Placement(Source_Ptr If_Loc) {
  // THEN is misplaced when it sits on a different line from its IF and is not the first token of
  // its own line.
  if (Stylesw::Style_Check_i &&
      Sinput::Physical_Line_Number(If_Loc) != Sinput::Physical_Line_Number(Scans::Token_Ptr) &&
      Scans::Token_Ptr != Scans::First_Non_Blank_Location) {
    Post_At_Token("(style) misplaced THEN");
  }
}

// ---------------------------------------------------------------------------
// Nodes and positions

void Checker::Check_Redundant_Parentheses(Source_Ptr Loc) {
  if (Stylesw::Style_Check_x) {
    Post("(style) redundant parentheses", Loc);
  }
}

bool Checker::Is_Plain_Boolean_Operand(Node_Id N) {
  // Accepts names, NOT of an accepted operand, and AND or OR of two accepted operands, working on
  // the original nodes. The left operand is checked by recursion and the right one by the loop.
  for (Node_Id X = N;;) {
    switch (Sinfo::Nodes::Nkind(X)) {
    case Sinfo::Nodes::N_IDENTIFIER:
    case Sinfo::Nodes::N_EXPANDED_NAME:
      return true;
    case Sinfo::Nodes::N_OP_NOT:
      X = Atree::Original_Of(Sinfo::Nodes::Right_Opnd(X));
      break;
    case Sinfo::Nodes::N_OP_AND:
    case Sinfo::Nodes::N_OP_OR:
      if (!Is_Plain_Boolean_Operand(Atree::Original_Of(Sinfo::Nodes::Left_Opnd(X)))) {
        return false;
      }
      X = Atree::Original_Of(Sinfo::Nodes::Right_Opnd(X));
      break;
    default:
      return false;
    }
  }
}

void Checker::Check_Short_Circuit(Node_Id N) {
  // Only nodes from source are checked, and the original node's kind decides. Operands that are
  // plain names, and operations whose type is modular or an array, are left alone.
  if (!Stylesw::Style_Check_B || !Sinfo::Nodes::Comes_From_Source(N)) {
    return;
  }
  const Node_Id A = Atree::Original_Of(N);
  const Node_Kind K = Sinfo::Nodes::Nkind(A);
  if (K != Sinfo::Nodes::N_OP_AND && K != Sinfo::Nodes::N_OP_OR) {
    return;
  }
  const Node_Id L = Atree::Original_Of(Sinfo::Nodes::Left_Opnd(A));
  const Node_Id R = Atree::Original_Of(Sinfo::Nodes::Right_Opnd(A));
  if (Is_Plain_Boolean_Operand(L) && Is_Plain_Boolean_Operand(R)) {
    return;
  }
  const Node_Id T = Sinfo::Nodes::Etype(N);
  if (T != Types::Empty &&
      (Einfo::Utils::Kind_Is_Modular_Integer(T) || Einfo::Utils::Kind_Is_Array(T))) {
    return;
  }
  Post(K == Sinfo::Nodes::N_OP_AND ? "(style) `AND THEN` required" : "(style) `OR ELSE` required",
       Sinfo::Nodes::Sloc(A));
}

void Checker::Report_End_Label_Required(Node_Id Name) {
  if (Stylesw::Style_Check_e) {
    // The node is stored before posting so that "&" in the message names it; the message goes at
    // the previous token.
    Err_Vars::Msg_Node_1 = Name;
    Post("(style) `END &` required", Scans::Prev_Token_Ptr);
  }
}

void Checker::Report_Exit_Label_Required(Node_Id Name) {
  if (Stylesw::Style_Check_e) {
    Err_Vars::Msg_Node_1 = Name;
    Post("(style) `EXIT &` required", Scans::Prev_Token_Ptr);
  }
}

bool Checker::Option_I_Active() const {
  return Opt::Style_Check && Stylesw::Style_Check_I;
}

} // namespace Style_Checks

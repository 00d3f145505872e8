// The style checks bound to the tool-style writer, and the names under
// which the preprocessor's scanner calls them.
#include "libinfo/errutil.h"

namespace Errutil {

// Bound at constant initialization to this writer's posting routines. Checks report through
// Post_Message at a given position, or through Post_At_Token_Start at the current token, which at
// the end of the file means just after the previous token.
constinit Style_Checks::Checker Style(Post_Message, Post_At_Token_Start);

// Each routine below forwards to one check of Style under the name the scanner calls, passing any
// argument through unchanged.
void Check_No_Space_After() {
  Style.Check_Apostrophe();
}
void Check_Blank_Lines_At_End() {
  Style.Check_End_Of_File();
}
void Check_Line_Length(int32_t Len) {
  Style.Check_Line_Length(Len);
}
void Check_Statement_After_Then_Else() {
  Style.Check_Then_Else_Line();
}
void Check_Space_After_Token_1() {
  Style.Check_Comma();
}
void Check_Space_Before_Not_After() {
  Style.Check_Left_Paren();
}
void Check_Space_After_Pair() {
  Style.Check_Right_Paren();
}
void Check_Comment_Layout() {
  Style.Check_Comment();
}
void Check_Tab() {
  Style.Check_Tab();
}
void Check_Line_End(int32_t Len) {
  Style.Check_Line_Terminator(Len);
}
void Check_Space_After_Token_2() {
  Style.Check_Semicolon();
}
void Check_Spaces_Around_Token_1() {
  Style.Check_Colon_Equal();
}
void Check_Spaces_Around_Token_2() {
  Style.Check_Dot_Dot();
}
void Check_Spaces_Around_Token_3() {
  Style.Check_Vertical_Bar();
}
void Check_Spaces_Around_Token_4() {
  Style.Check_Colon();
}
void Check_Space_Before_Unless_Paren() {
  Style.Check_Box();
}
// Inside_Contract reaches the arrow check as given.
void Check_Operator_Spacing(bool Inside_Contract) {
  Style.Check_Arrow(Inside_Contract);
}
void Check_Reserved_Word_Case() {
  Style.Report_Reserved_Word_Case();
}

} // namespace Errutil

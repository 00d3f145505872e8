// Source-layout checks. A token scanner calls them while it scans (at
// delimiters, comments, tabs, line ends, reserved words and the end of the
// file); a few take a node or a position and are meant for a parser. Each
// looks at the source text around the current token (the scan state of
// Scans, the text of Sinput::Current_Source_File) and, when the style option
// that governs it is on, posts a message beginning "(style) ".
//
// A Checker is bound to the two message procedures of its writer: one that
// posts at a position and one that posts at the start of the current token.
// Each Checker keeps its own count of blank lines.
#pragma once

#include "core/types.h"

#include <cstdint>
#include <string_view>

namespace Style_Checks {

using Types::Node_Id;
using Types::Source_Ptr;

using Post_Proc = void (*)(std::string_view Msg, Source_Ptr Loc);
using Post_At_Token_Proc = void (*)(std::string_view Msg);

class Checker {
public:
  constexpr Checker(Post_Proc Post, Post_At_Token_Proc Post_At_Token)
      : Post(Post), Post_At_Token(Post_At_Token) {}

  // Spacing around tokens (option letter t).
  void Check_Apostrophe();
  void Check_Arrow(bool Inside_Contract);
  void Check_Box();
  void Check_Colon();
  void Check_Colon_Equal();
  void Check_Comma();
  void Check_Dot_Dot();
  void Check_Following_Space(bool Required);
  void Check_Left_Paren();
  void Check_Not_In();
  void Check_Right_Paren();
  void Check_Semicolon();
  void Check_Spaces_Around();
  void Check_Vertical_Bar();
  void Require_Following_Blank();

  // Lines and comments.
  void Check_Comment();
  void Check_End_Of_File();
  void Check_Indentation();
  void Check_Line_Length(int32_t Len);
  void Check_Line_Terminator(int32_t Len);
  void Check_Tab();

  // Words and casing.
  void Check_Attribute_Casing();
  void Check_Identifier_Casing();
  void Check_Pragma_Casing();
  void Check_Then_Else_Line();
  void Check_Then_Placement(Source_Ptr If_Loc);
  void Report_Reserved_Word_Case();

  // Nodes and positions.
  void Check_Redundant_Parentheses(Source_Ptr Loc);
  void Check_Short_Circuit(Node_Id N);
  void Report_End_Label_Required(Node_Id Name);
  void Report_Exit_Label_Required(Node_Id Name);
  bool Option_I_Active() const;

  // Helpers of the checks.
  void Require_No_Space_After();
  void Require_No_Space_Before();
  void Report_Space_Required(Source_Ptr Loc);
  // The comment whose first hyphen is at S ends its line with two hyphens.
  static bool Is_Box_Comment(Source_Ptr S);
  // An operand made only of names, NOT, AND and OR.
  static bool Is_Plain_Boolean_Operand(Node_Id N);

private:
  void Space_Required_Before_Token();
  void Space_Required_After_Token();
  void Check_Spaces_Before_And_After();

  Post_Proc Post;
  Post_At_Token_Proc Post_At_Token;
  // Line ends in a row, just seen, of lines holding only blanks and tabs,
  // and where the first of them was seen.
  int32_t Blank_Lines = 0;
  Source_Ptr Blank_Line_Location = 0;
};

} // namespace Style_Checks

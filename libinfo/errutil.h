// The tool-style message writer, for tools that scan their own input with
// the token scanner but build no syntax tree (the preprocessor), and for the
// failure routines of the tools that flush what was stored. A message has
// one position; messages are stored in the shared store of Erroutc, chained
// in source order, and written with their totals by Finish_Messages.
//
// The body: errutil.cc (posting), errutil-finish.cc (the listings and
// totals), errutil-style.cc (the style checks bound to this writer).
#pragma once

#include "core/types.h"
#include "libinfo/style_checks.h"

#include <string_view>

namespace Errutil {

using Types::Source_Ptr;

// Posts the message of Template flagged at P.
void Post_Message(std::string_view Template, Source_Ptr P);
// ... at the scan position, at the previous token, at the current token
// (at the end of the file: just after the previous token).
void Post_At_Scan_Position(std::string_view Template);
void Post_At_Previous_Token(std::string_view Template);
void Post_At_Token_Start(std::string_view Template);

// Empties the store and the counters before a tool posts.
void Start_Messages();

// Drops duplicates, writes the stored messages in the forms that the
// options select, the totals and the limit notes, and empties the chain.
// Source_Type names the kind of file in listing headings ("project" ...).
void Finish_Messages(std::string_view Source_Type);

// While set, nothing is posted.
void Ignore_All_Errors(bool To);

// The style checks, reporting through this writer.
extern constinit Style_Checks::Checker Style;

// The style checks under the names the preprocessor's scanner calls.
void Check_No_Space_After();
void Check_Blank_Lines_At_End();
void Check_Line_Length(int32_t Len);
void Check_Statement_After_Then_Else();
void Check_Space_After_Token_1();
void Check_Space_Before_Not_After();
void Check_Space_After_Pair();
void Check_Comment_Layout();
void Check_Tab();
void Check_Line_End(int32_t Len);
void Check_Space_After_Token_2();
void Check_Spaces_Around_Token_1();
void Check_Spaces_Around_Token_2();
void Check_Spaces_Around_Token_3();
void Check_Spaces_Around_Token_4();
void Check_Space_Before_Unless_Paren();
void Check_Operator_Spacing(bool Inside_Contract);
void Check_Reserved_Word_Case();

} // namespace Errutil

// Listing of compiler-style messages: the brief list with its optional
// caret display, the verbose list, the full listing of the main source, the
// JSON array, the totals line and the notes on the message limit.
#include "core/debug.h"
#include "core/err_vars.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/output.h"
#include "core/vurlvsn.h"
#include "libinfo/errout-internal.h"
#include "libinfo/errout.h"
#include "libinfo/erroutc.h"
#include "libinfo/lib.h"
#include "libinfo/sinput.h"
#include "tree/einfo-utils.h"
#include "tree/sinfo-nodes.h"

#include <algorithm>
#include <string>

namespace Errout {

// Filled in source order and read by List_Source_Line through Erroutc::List_Pragma_Index, which
// Write_Full_Listing resets to 1. Only the entry at that index is compared with the current
// position, so an entry is acted on only after every entry before it.
constinit Table::Table<List_Pragma, int32_t> List_Pragmas(1, 50, 200, "List_Pragmas");

namespace {

using Erroutc::Error;
using Erroutc::Message;
using Erroutc::No_Message;
using Sinput::Source_File_Number;

constexpr char LF = 10;
constexpr char CR = 13;
constexpr char HT = 9;
constexpr char FF = 12;
constexpr char ESC = 27;

void Write_Name(Types::Name_Id N) {
  Output::Write_Text(Namet::Name_Text(N));
}

bool Main_Source_Known() {
  return Sinput::Main_File_Number >= 1;
}

// The word used in List_Source_Line's banner. SRC, and any kind the switch does not name, give
// "source".
std::string_view Kind_Text(Sinput::Source_Kind K) {
  switch (K) {
  case Sinput::Source_Kind::CONFIG:
    return "configuration pragmas";
  case Sinput::Source_Kind::DEF:
    return "symbol definition";
  case Sinput::Source_Kind::PREPROC:
    return "preprocessing data";
  case Sinput::Source_Kind::SRC:
    break;
  }
  return "source";
}

// ---------------------------------------------------------------------------
// The three text forms

void Write_Brief_List() {
  // Output goes to standard error and returns to standard output at the end. Debug_Flag_K skips
  // every message. Under Debug_Flag_F, continuations are indented two blanks and have no locus,
  // and each main non-info message gets a blank line before it and its caret display after it.
  Output::Select_Standard_Error();
  for (Message_Id E = Erroutc::First_Message; E != No_Message; E = Error[E].Next) {
    const Message& M = Error[E];
    if (M.Deleted || Debug::Debug_Flag_K) {
      continue;
    }
    const bool Bare_Continuation = Debug::Debug_Flag_F && M.Msg_Cont;
    if (Bare_Continuation) {
      Output::Write_Text("  ");
    } else {
      if (Debug::Debug_Flag_F && !M.Info && !M.Msg_Cont) {
        Output::End_Line();
      }
      Output::Write_Text(Locus_Colour());
      Write_Name(Opt::Full_Path_In_Messages ? Sinput::Full_Reference_Name(M.Sfile)
                                            : Sinput::Reference_Name(M.Sfile));
      Output::Write_Character(':');
      // This is the logical line, mapped through any source reference of the file, not the
      // physical one.
      Output::Write_Integer(Sinput::Logical_Line(M.Line, M.Sfile));
      Output::Write_Character(':');
      // Columns below 10 get a leading zero, so column 5 prints as 05 and column 12 as 12.
      if (M.Col < 10) {
        Output::Write_Character('0');
      }
      Output::Write_Integer(M.Col);
      Output::Write_Text(": ");
      Output::Write_Text(Reset_Colour());
    }
    Erroutc::Write_Message_Text(E);
    Output::End_Line();

    // Info messages never get a display. A main message shows its span in the warning colour,
    // unless it is a warning treated as error. A continuation shows only its insertion point, in
    // the note colour, and only when it has one.
    if (Debug::Debug_Flag_F && !M.Info) {
      if (!M.Msg_Cont) {
        Write_Caret_Display(M.Sptr, M.Warn && !M.Warn_Err ? Warning_Colour() : Error_Colour());
      } else if (M.Insert_Ptr != Types::No_Location) {
        Write_Caret_Display(Erroutc::To_Span(M.Insert_Ptr), Note_Colour());
      }
    }
  }
  Output::Select_Standard_Output();
}

// Returns the first message after those that Write_Line_Messages wrote for this line, so callers
// advance by the result rather than by Next.
Message_Id Write_Message_Line(Message_Id E) {
  Output::End_Line();
  List_Source_Line(Error[E].Line, Error[E].Sfile, true);
  return Erroutc::Write_Line_Messages(E);
}

void Write_Verbose_List() {
  Output::End_Line();
  if (Main_Source_Known()) {
    Write_File_Heading(Sinput::Main_File_Number);
  }
  for (Message_Id E = Erroutc::First_Message; E != No_Message;) {
    if (Error[E].Deleted) {
      E = Error[E].Next;
    } else {
      E = Write_Message_Line(E);
    }
  }
}

// A unit is listed only when four things hold: its entity, if any, lies in the main source unit;
// it is the main unit or Debug_Flag_Dot_m is off; its entity is not a subprogram that is absent
// from the source; and its unit node exists and comes from the source.
bool Unit_Is_Listed(Lib::Unit_Number U) {
  const Types::Node_Id Ent = Lib::Unit_Entity(U);
  if (Ent != Types::Empty && !Lib::In_Main_Source_Unit_Node(Ent)) {
    return false;
  }
  if (U != Lib::Main_Unit && Debug::Debug_Flag_Dot_m) {
    return false;
  }
  if (Ent != Types::Empty && !Sinfo::Nodes::Comes_From_Source(Ent) &&
      Einfo::Utils::Kind_Is_Subprogram(Ent)) {
    return false;
  }
  const Types::Node_Id Node = Lib::Unit_Node(U);
  return Node != Types::Empty && Sinfo::Nodes::Comes_From_Source(Node);
}

void Write_Full_Listing() {
  Erroutc::Listing_On = true;
  Erroutc::List_Pragma_Index = 1;
  Message_Id E = Erroutc::First_Message;

  // With a list file, both the create call and the output hook are optional. When a hook is set,
  // every line up to Clear_Output_Hook goes through it, including the version and rights header,
  // which Debug_Flag_7 leaves out.
  const bool To_File = Opt::List_File_Name.has_value();
  if (!To_File) {
    if (!Debug::Debug_Flag_7) {
      Output::End_Line();
    }
  } else {
    if (Opt::List_File_Create != nullptr) {
      Opt::List_File_Create(*Opt::List_File_Name);
    }
    if (Opt::List_File_Write_Line != nullptr) {
      Output::Set_Output_Hook(Opt::List_File_Write_Line);
    }
    if (!Debug::Debug_Flag_7) {
      Output::Write_Text("VURL ");
      Output::Write_Text(Vurlvsn::Version_Text);
      Output::End_Line();
      Output::Write_Text(Vurlvsn::Rights_Prefix);
      Output::Write_Text(Vurlvsn::Current_Year);
      Output::Write_Text(", ");
      Output::Write_Text(Vurlvsn::Holder_Text);
      Output::End_Line();
    }
  }

  for (Lib::Unit_Number U = 0; U <= Lib::Last_Unit(); ++U) {
    if (!Unit_Is_Listed(U)) {
      continue;
    }
    const Source_File_Number S = Lib::Source_Index(U);
    Output::End_Line();
    if (S > 0) {
      Write_File_Heading(S);
      Output::End_Line();
      // Unless Debug_Flag_m is set, the file is marked current so that List_Source_Line writes no
      // banner of its own after the heading.
      if (!Debug::Debug_Flag_m) {
        Erroutc::Current_Error_File = S;
      }
      const int32_t Lines = Sinput::Last_Source_Line(S);
      for (int32_t N = 1; N <= Lines; ++N) {
        while (E != No_Message && Error[E].Deleted) {
          E = Error[E].Next;
        }
        if (E != No_Message && Error[E].Sfile == S && Error[E].Line == N) {
          List_Source_Line(N, S, true);
          E = Erroutc::Write_Line_Messages(E);
          if (!Debug::Debug_Flag_2) {
            Output::End_Line();
          }
        } else {
          List_Source_Line(N, S, false);
        }
      }
    }
  }

  // The messages of the sources outside the main unit.
  while (E != No_Message &&
         (!Lib::In_Main_Source_Unit_Position(Error[E].Sptr.Ptr) ||
          (Debug::Debug_Flag_Dot_m && Lib::Unit_Of_Position(Error[E].Sptr.Ptr) != 0))) {
    // The loop stops at the first message whose position lies in the main source unit (and, under
    // Debug_Flag_Dot_m, in unit 0). Only the run of outside messages at the current point of the
    // chain is written here.
    if (Error[E].Deleted) {
      E = Error[E].Next;
    } else {
      E = Write_Message_Line(E);
    }
  }

  // Totals and limit notes go into the list file here. List_All_Messages writes them again after
  // the hook is cleared.
  if (To_File) {
    Write_Totals();
    Write_Limit_Notes();
    if (Opt::List_File_Close != nullptr) {
      Opt::List_File_Close();
    }
    Output::Clear_Output_Hook();
  }
}

// ---------------------------------------------------------------------------
// JSON

// JSON goes out as one line of any length: the line buffer is flushed
// before it fills, so that no line end is put into the middle of a string.
void Json_Put(std::string_view S) {
  // The test is made before each piece, so a piece that would reach Buffer_Max - 1 starts on an
  // empty buffer.
  if (Output::Current_Column() + static_cast<int>(S.size()) >= Output::Buffer_Max - 1) {
    Output::Flush_Buffer();
  }
  Output::Write_Text(S);
}

// Text between double quotes in JSON: quotes, backslashes and every control
// character escaped.
void Write_Json_Text(std::string_view Text) {
  static constexpr char Hex[] = "0123456789abcdef";
  for (const char C : Text) {
    const auto U = static_cast<unsigned char>(C);
    if (C == '"' || C == '\\') {
      const char Escaped[] = {'\\', C};
      Json_Put(std::string_view(Escaped, 2));
    } else if (C == LF) {
      Json_Put("\\n");
    } else if (C == HT) {
      Json_Put("\\t");
    } else if (C == CR) {
      Json_Put("\\r");
    } else if (U < 0x20) {
      const char Escaped[] = {'\\', 'u', '0', '0', Hex[U >> 4], Hex[U & 15]};
      Json_Put(std::string_view(Escaped, 6));
    } else {
      Json_Put(std::string_view(&C, 1));
    }
  }
}

// The kind is warning only for warnings not treated as errors, note for info and check messages,
// and error otherwise. The first location holds the caret, with start and finish only where they
// differ from it. Optr, when it differs, adds a second location that has only a caret.
void Write_Json_Object(Message_Id E, bool With_Children) {
  const Message& M = Error[E];
  Json_Put("{\"kind\":");
  if (M.Warn && !M.Warn_Err) {
    Json_Put("\"warning\"");
  } else if (M.Info || M.Check) {
    Json_Put("\"note\"");
  } else {
    Json_Put("\"error\"");
  }
  const Source_Ptr P = M.Sptr.Ptr;
  Json_Put(",\"locations\":[");
  Json_Put("{\"caret\":");
  Write_Json_Location(P);
  if (M.Sptr.First != P) {
    Json_Put(",\"start\":");
    Write_Json_Location(M.Sptr.First);
  }
  if (M.Sptr.Last != P) {
    Json_Put(",\"finish\":");
    Write_Json_Location(M.Sptr.Last);
  }
  Json_Put("}");
  if (M.Optr != P) {
    Json_Put(",{\"caret\":");
    Write_Json_Location(M.Optr);
    Json_Put("}");
  }
  Json_Put("],\"message\":\"");
  Write_Json_Text(M.Text.View());
  Json_Put("\"");

  // Children are the continuation entries that directly follow E in the table (E + 1, E + 2 ...),
  // not those reached through Next. They are written with With_Children false, so nesting is one
  // level deep, and the E < Error.Last() test keeps E + 1 inside the table.
  if (With_Children && !M.Msg_Cont && E < Error.Last() && Error[E + 1].Msg_Cont) {
    Json_Put(",\"children\": [");
    for (Message_Id C = E + 1; C <= Error.Last() && Error[C].Msg_Cont; ++C) {
      if (C != E + 1) {
        Json_Put(", ");
      }
      Write_Json_Object(C, false);
    }
    Json_Put("]");
  }
  Json_Put("}");
}

// Continuations are skipped because they are written as children of their message. No line end is
// written; the buffer is flushed before output goes back to standard output.
void Write_Json_List() {
  Output::Select_Standard_Error();
  Json_Put("[");
  bool First = true;
  for (Message_Id E = Erroutc::First_Message; E != No_Message; E = Error[E].Next) {
    if (Error[E].Deleted || Error[E].Msg_Cont) {
      continue;
    }
    if (!First) {
      Json_Put(",");
    }
    First = false;
    Write_Json_Message(E);
  }
  Json_Put("]");
  Output::Flush_Buffer();
  Output::Select_Standard_Output();
}

// Tab stops of source columns: 1, 9, 17 ...
int32_t Next_Tab_Column(int32_t Col) {
  // Columns 1 through 8 give 9, and column 9 gives 17.
  return ((Col - 1) / 8 + 1) * 8 + 1;
}

} // namespace

// ---------------------------------------------------------------------------
// Colours

std::string Colour_Sequence(std::string_view Code) {
  // Empty when colour output is off, so callers can write the result unconditionally. Otherwise it
  // is the SGR sequence for Code followed by the erase-to-end-of-line sequence; an empty Code
  // gives the reset sequence.
  if (!Opt::Colour_Output) {
    return {};
  }
  std::string S;
  S += ESC;
  S += '[';
  S += Code;
  S += 'm';
  S += ESC;
  S += "[K";
  return S;
}

std::string Locus_Colour() {
  return Colour_Sequence(Opt::Locus_Colour_Code);
}
// In ANSI SGR codes: bold red for errors, bold magenta for warnings and bold cyan for notes.
std::string Error_Colour() {
  return Colour_Sequence("01;31");
}
std::string Warning_Colour() {
  return Colour_Sequence("01;35");
}
std::string Note_Colour() {
  return Colour_Sequence("01;36");
}
std::string Reset_Colour() {
  return Colour_Sequence("");
}

// ---------------------------------------------------------------------------
// The listing

void List_All_Messages() {
  // Must follow Close_Message_List. With no main file, or a main file that has source references,
  // the current file is cleared so that List_Source_Line writes a banner for the first file it
  // lists.
  VURL_CHECK(Internal::List_Closed, "errout");
  if (Sinput::Main_File_Number < 1 ||
      Sinput::Source_Reference_Count(Sinput::Main_File_Number) > 0) {
    Erroutc::Current_Error_File = Sinput::No_Source_File;
  }

  if (Opt::JSON_Output) {
    Write_Json_List();
  } else {
    // JSON replaces the text forms. The brief list goes out when asked for, or when neither the
    // verbose list nor the full listing is. The verbose list goes out only when there is no full
    // listing or that listing goes to a file.
    if (Opt::Brief_Messages || (!Opt::Verbose_Output && !Opt::Full_Listing)) {
      Write_Brief_List();
    }
    if (Opt::Full_Listing) {
      Write_Full_Listing();
    }
    if (Opt::Verbose_Output && (!Opt::Full_Listing || Opt::List_File_Name.has_value())) {
      Write_Verbose_List();
    }
  }
  if (Opt::Verbose_Output || Opt::Full_Listing) {
    Write_Totals();
  }
  if (!Opt::JSON_Output) {
    Write_Limit_Notes();
  }

  if (Opt::Warning_Mode == Opt::Warning_Treatment::TREAT_AS_ERROR) {
    const int32_t C = Erroutc::Count_Pragma_Warnings();
    Err_Vars::Total_Errors += Err_Vars::Warnings_Posted - Err_Vars::Info_Warnings - C;
    Err_Vars::Warnings_Posted = Err_Vars::Info_Warnings + C;
  }
}

// A banner comes first when S differs from the current file. The line is numbered when it has
// messages or listing is on. Its characters are written only in those cases, up to the line end or
// end of file, and List_Pragmas entries met on the way can switch listing on or off mid-line.
void List_Source_Line(int32_t L, Source_File_Number S, bool Has_Messages) {
  if (S != Erroutc::Current_Error_File) {
    Output::Write_Text("==============Error messages for ");
    Output::Write_Text(Kind_Text(Sinput::File_Kind(S)));
    Output::Write_Text(" file: ");
    Write_Name(Sinput::Full_Path_Name_Of(S));
    Output::End_Line();
    if (Sinput::Source_Reference_Count(S) > 0) {
      Output::Write_Text("--------------Line numbers from file: ");
      Write_Name(Sinput::Full_Reference_Name(S));
      Output::Write_Text(" (starting at line ");
      Output::Write_Integer(Sinput::First_Mapped_Line(S));
      Output::Write_Character(')');
      Output::End_Line();
    }
    Erroutc::Current_Error_File = S;
  }

  bool Numbered = Has_Messages || Erroutc::Listing_On;
  if (Numbered) {
    Erroutc::Write_Line_Number(Sinput::Logical_Line(L, S));
  }
  const Types::Source_Buffer_Ptr Text = Sinput::Text_Of(S);
  const Source_Ptr Start = Sinput::Line_Start(L, S);
  Source_Ptr P = Start;
  for (; Text[P] != LF && Text[P] != CR && Text[P] != Types::EOF_Char; ++P) {
    const int32_t Index = Erroutc::List_Pragma_Index;
    if (Opt::Full_Listing && Index >= 1 && Index <= List_Pragmas.Last() &&
        List_Pragmas[Index].Ploc == P) {
      const List_Pragma_Kind Kind = List_Pragmas[Index].Kind;
      ++Erroutc::List_Pragma_Index;
      switch (Kind) {
      case List_Pragma_Kind::LIST_ON:
        Erroutc::Listing_On = true;
        if (!Numbered) {
          Erroutc::Write_Line_Number(Sinput::Logical_Line(L, S));
          Numbered = true;
        }
        Output::Write_Character(Text[P]);
        break;
      case List_Pragma_Kind::LIST_OFF:
        Output::Write_Character(Text[P]);
        Erroutc::Listing_On = false;
        break;
      case List_Pragma_Kind::PAGE:
        Output::Write_Character(Text[P]);
        if (!Has_Messages) {
          Output::Write_Character(FF);
        }
        break;
      }
    } else if (Erroutc::Listing_On || Has_Messages) {
      Output::Write_Character(Text[P]);
    }
  }
  if (Numbered) {
    if (P == Start) {
      Output::End_Line();
    } else {
      Output::End_Line_Keep_Blanks();
    }
  }
}

// Written only in verbose or full-listing mode. Under Debug_Flag_7 the time-stamp lines are left
// out and only the path line is ended.
void Write_File_Heading(Source_File_Number S) {
  if (!Opt::Verbose_Output && !Opt::Full_Listing) {
    return;
  }
  Output::Write_Text(Opt::Initial_Front_End_Operation == Opt::Front_End_Mode::GENERATE_CODE
                         ? "Compiling: "
                         : "Checking: ");
  Write_Name(Sinput::Full_Path_Name_Of(S));
  if (!Debug::Debug_Flag_7) {
    Output::End_Line();
    Output::Write_Text("Source file time stamp: ");
    Sinput::Print_Time_Stamp(S);
    Output::End_Line();
    Output::Write_Text("Compiled at: ");
    Output::Write_Text(std::string_view(Opt::Compilation_Time, Opt::Compilation_Time_Length));
  }
  Output::End_Line();
}

void Write_Totals() {
  const int32_t Sum = Err_Vars::Warnings_Posted + Err_Vars::Total_Errors;
  if (Sum > 0 || Opt::Full_Listing) {
    Output::End_Line();
  }
  // Counts go to standard error when there are messages, brief mode is off, and the verbose list
  // or full listing is on. Output always ends back on standard output.
  if (Sum > 0 && !Opt::Brief_Messages && (Opt::Verbose_Output || Opt::Full_Listing)) {
    Output::Select_Standard_Error();
  }
  Erroutc::Write_Line_And_Error_Counts();

  const int32_t W = Err_Vars::Warnings_Posted - Err_Vars::Info_Warnings;
  if (W > 0) {
    Output::Write_Text(", ");
    Output::Write_Integer(W);
    Output::Write_Text(W == 1 ? " warning" : " warnings");
    const int32_t C = Erroutc::Count_Pragma_Warnings();
    const int32_t W2 = W - C;
    const int32_t T = Err_Vars::Warnings_As_Errors;
    if (Opt::Warning_Mode == Opt::Warning_Treatment::TREAT_AS_ERROR && W2 > 0) {
      Output::Write_Text(" (");
      if (C > 0) {
        Output::Write_Integer(W2);
        Output::Write_Character(' ');
      }
      Output::Write_Text(W2 == 1 ? "treated as error" : "treated as errors");
      Output::Write_Character(')');
    } else if (T > 0) {
      Output::Write_Text(" (");
      if (T != W) {
        Output::Write_Integer(T);
        Output::Write_Character(' ');
      }
      Output::Write_Text(T > 1 ? "treated as errors" : "treated as error");
      Output::Write_Character(')');
    }
  }

  const int32_t I = Err_Vars::Info_Warnings + Err_Vars::Info_Reports;
  if (I > 0) {
    Output::Write_Text(", ");
    Output::Write_Integer(I);
    Output::Write_Text(I > 1 ? " info messages" : " info message");
  }
  Output::End_Line();
  Output::Select_Standard_Output();
}

void Write_Limit_Notes() {
  // A limit of 0 writes no notes. Otherwise each count that has reached the limit gets its note on
  // standard error.
  if (Opt::Maximum_Messages == 0) {
    return;
  }
  if (Err_Vars::Warnings_Posted >= Opt::Maximum_Messages) {
    Output::Select_Standard_Error();
    Output::Write_Text_Line("maximum number of warnings output");
    Output::Write_Text_Line("any further warnings suppressed");
    Output::Select_Standard_Output();
  }
  if (Err_Vars::Total_Errors >= Opt::Maximum_Messages) {
    Output::Select_Standard_Error();
    Output::Write_Text_Line("fatal error: maximum number of errors detected");
    Output::Select_Standard_Output();
  }
}

// ---------------------------------------------------------------------------
// Caret display

void Write_Margin(int32_t Line, bool Mark) {
  // The number is right-aligned in five columns and keeps only its last five digits, so 123456
  // prints as 23456. With the mark and bar the margin is seven columns wide, matching the blanks
  // and bar written before the underline.
  std::string Digits = std::to_string(Line);
  if (Digits.size() > 5) {
    Digits.erase(0, Digits.size() - 5);
  }
  Output::Write_Blanks(static_cast<int>(5 - Digits.size()));
  Output::Write_Text(Digits);
  Output::Write_Character(Mark ? '>' : ' ');
  Output::Write_Character('|');
}

void Write_Line_Text(std::string_view Text) {
  int32_t Col = 1;
  // Tabs expand to the stops of Next_Tab_Column, so "ab" followed by a tab puts the next character
  // in column 9. A tab as the last character is written as it is.
  for (size_t J = 0; J < Text.size(); ++J) {
    if (Text[J] == HT && J + 1 < Text.size()) {
      const int32_t Next = Next_Tab_Column(Col);
      Output::Write_Blanks(Next - Col);
      Col = Next;
    } else {
      Output::Write_Character(Text[J]);
      ++Col;
    }
  }
}

// Shows the span's lines with a margin, eliding lines between the first, caret and last lines. For
// a span on one line it also draws an underline with a caret. Nothing is written when any position
// is negative or the first position is in no file.
void Write_Caret_Display(Source_Span Span, std::string_view Colour) {
  const Source_Ptr P = Span.Ptr;
  const Source_Ptr F = Span.First;
  const Source_Ptr L = Span.Last;
  if (P < 0 || F < 0 || L < 0) {
    return;
  }
  const Source_File_Number S = Sinput::File_Of_Position(F);
  if (S == Sinput::No_Source_File) {
    return;
  }
  const Types::Source_Buffer_Ptr Text = Sinput::Text_Of(S);
  const Source_Ptr File_Last = Sinput::Last_Position_Of(S);
  const int32_t Lp = Sinput::Physical_Line_Number(P);
  const int32_t Lf = Sinput::Physical_Line_Number(F);
  const int32_t Ll = Sinput::Physical_Line_Number(L);
  const int32_t Cp = Sinput::Column_Number(P);
  const int32_t Cf = Sinput::Column_Number(F);
  const int32_t Cl = Sinput::Column_Number(L);
  const bool One_Line = Lf == Ll;

  auto Shown = [&](int32_t Line) {
    return Line == Lf || Line == Ll || Line == Lp || (Line == Lf + 1 && Line == Lp - 1) ||
           (Line == Lp + 1 && Line == Ll - 1);
  };

  Write_Margin(Lf, Lf != Ll && Lf == Lp);
  const Source_Ptr Start = Sinput::Line_Start_Of(F);
  Write_Line_Text(std::string_view(Text + Start, size_t(F - Start)));
  // Only a one-line span wider than a single column is coloured inside the source text.
  if (One_Line && Cf != Cl) {
    Output::Write_Text(Colour);
  }

  int32_t Line = Lf;
  bool Elided = false;
  const Source_Ptr Stop = std::min(L, File_Last - 1);
  for (Source_Ptr Q = F; Q <= Stop; ++Q) {
    const char C = Text[Q];
    if (C == LF) {
      if (Shown(Line)) {
        Output::End_Line_Keep_Blanks();
      }
      ++Line;
      if (Shown(Line)) {
        Write_Margin(Line, Line == Lp && !One_Line);
        Elided = false;
      } else if (!Elided) {
        Output::Write_Text_Line("  ... | ...");
        Elided = true;
      }
    } else if (Shown(Line) && C != CR) {
      Output::Write_Character(C);
    }
  }
  if (One_Line && Cf != Cl) {
    Output::Write_Text(Reset_Colour());
  }
  // The rest of the last line.
  if (Text[Stop] != LF) {
    for (Source_Ptr Q = Stop + 1; Q < File_Last && Text[Q] != LF && Text[Q] != CR; ++Q) {
      Output::Write_Character(Text[Q]);
    }
    Output::End_Line_Keep_Blanks();
  }

  // With Cf 5, Cp 7 and Cl 10, the underline is four blanks followed by ~~^~~~, and a one-column
  // span gets "^ here". The max calls keep a caret outside the span from giving negative counts.
  if (One_Line) {
    Output::Write_Blanks(5);
    Output::Write_Text(" |");
    Output::Write_Blanks(Cf - 1);
    Output::Write_Text(Colour);
    Output::Write_Text(std::string(size_t(std::max(Cp - Cf, 0)), '~'));
    Output::Write_Character('^');
    Output::Write_Text(std::string(size_t(std::max(Cl - Cp, 0)), '~'));
    if (Cf == Cl) {
      Output::Write_Text(" here");
    }
    Output::Write_Text(Reset_Colour());
    Output::End_Line();
  }
}

// ---------------------------------------------------------------------------
// JSON locations and messages

void Write_Json_Location(Source_Ptr P) {
  Json_Put("{\"file\":\"");
  // The file is empty when P lies in no file. The line is the physical one, unlike the logical
  // line of the brief list.
  const Source_File_Number S = Sinput::File_Of_Position(P);
  if (S != Sinput::No_Source_File) {
    Write_Json_Text(Namet::Name_Text(Sinput::Full_Reference_Name(S)));
  }
  Json_Put("\",\"line\":");
  Json_Put(std::to_string(Sinput::Physical_Line_Number(P)));
  Json_Put(", \"column\":");
  Json_Put(std::to_string(Sinput::Column_Number(P)));
  Json_Put("}");
}

void Write_Json_Message(Message_Id E) {
  Write_Json_Object(E, true);
}

} // namespace Errout

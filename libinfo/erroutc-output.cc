// Writing stored messages: the text of one message with its prefix, tag and
// line splitting, the flag line and messages of one source line, and the
// line-number margin of listings.
#include "core/debug.h"
#include "core/err_vars.h"
#include "core/opt.h"
#include "core/output.h"
#include "core/widechar.h"
#include "libinfo/erroutc.h"
#include "libinfo/sinput.h"

#include <cstdint>
#include <limits>
#include <string>

namespace Erroutc {

namespace {

constexpr char HT = 9;
constexpr char LF = 10;

// Writes the character at P of Src as a blank (a tab as a tab) and moves P
// past it, an encoded wide character counting as one.
void Pass_Flag_Line_Character(Types::Source_Buffer_Ptr Src, Source_Ptr& P) {
  // Tabs are kept so the flag line stays aligned with the source line above it at any tab width.
  // An opening bracket is always passed as a single character.
  if (Src[P] == HT) {
    Output::Write_Character(HT);
    ++P;
  } else if (Src[P] != '[' && Widechar::Starts_Wide_Char(Src, P)) {
    Widechar::Pass_Wide_Char(Src, P);
    Output::Write_Character(' ');
  } else {
    Output::Write_Character(' ');
    ++P;
  }
}

} // namespace

std::string Warning_Tag(Message_Id M) {
  const Message& E = Error[M];
  // Empty for a non-warning and for a warning whose two tag characters are both blank. A single
  // character that is not special gives the switch form, such as 'u' giving "[-vurlwu]". Two
  // characters such as ".x" give "[-vurlw.x]".
  if (!E.Warn || (E.Warn_Chr[0] == ' ' && E.Warn_Chr[1] == ' ')) {
    return {};
  }
  if (E.Warn_Chr[1] == ' ') {
    switch (E.Warn_Chr[0]) {
    case '?':
      return "[enabled by default]";
    case '*':
      return "[restriction warning]";
    case '$':
      return "[-vurlel]";
    default:
      return std::string("[-vurlw") + E.Warn_Chr[0] + ']';
    }
  }
  return std::string("[-vurlw") + E.Warn_Chr[0] + E.Warn_Chr[1] + ']';
}

void Write_Message_Text(Message_Id M) {
  const Message& E = Error[M];
  // Offs is the zero-based column where the text begins, so continuation lines line up under it.
  // After "        >>> " the column is 13, so Offs is 12.
  const int Offs = Output::Current_Column() - 1;

  std::string Txt(E.Text.View());
  const std::string Tag = Warning_Tag(M);
  if (!Tag.empty() && Opt::Show_Warning_Tags) {
    Txt += ' ';
    Txt += Tag;
  }
  // The prefix is chosen in order: info, warning-as-error, warning, none for style or check, and
  // "error: " only with Prefix_Errors. Each write of a warning-as-error raises Warnings_As_Errors.
  if (Debug::Debug_Flag_F && E.Msg_Cont) {
    // A continuation under the debug flag goes out as it is.
  } else if (E.Info) {
    Txt.insert(0, "info: ");
  } else if (E.Warn_Err) {
    Txt.insert(0, "error: ");
    Txt += " [warning-as-error]";
    ++Err_Vars::Warnings_As_Errors;
  } else if (E.Warn) {
    Txt.insert(0, "warning: ");
  } else if (E.Style || E.Check) {
    // The text carries its own "(style)" or severity.
  } else if (Opt::Prefix_Errors) {
    Txt.insert(0, "error: ");
  }

  // Indices below are 1-based over Txt.
  const int64_t Length = Opt::Message_Line_Length == 0 ? std::numeric_limits<int32_t>::max()
                                                       : Opt::Message_Line_Length;
  const auto Len = static_cast<int64_t>(Txt.size());
  auto At = [&](int64_t J) { return Txt[static_cast<size_t>(J - 1)]; };
  int64_t Ptr = 1;
  if (Len == 0) {
    return;
  }
  for (;;) {
    // Room left on the current line, never less than 20, so a deep indentation still moves
    // forward. With a length of 79 at column 13, Max is 67.
    int64_t Max = Length - Output::Current_Column() + 1;
    if (Max < 20) {
      Max = 20;
    }
    // The rest fits, so it is written out. An embedded LF still ends the line and indents by Offs.
    if (Len - Ptr < Max) {
      for (int64_t J = Ptr; J <= Len; ++J) {
        if (At(J) == LF) {
          Output::End_Line();
          Output::Write_Blanks(Offs);
        } else {
          Output::Write_Character(At(J));
        }
      }
      return;
    }
    int64_t Split = 0;
    int64_t Start = 0;
    bool Found = false;
    // Within the window, the first LF wins. Failing that, the last blank wins, and failing both
    // the text is cut hard at Max characters. The break character is never written. With a blank
    // at J=15 and Ptr=1, characters 1 to 14 are written and the next piece starts at 16.
    for (int64_t J = Ptr; J <= Ptr + Max - 1 && !Found; ++J) {
      if (At(J) == LF) {
        Split = J - 1;
        Start = J + 1;
        Found = true;
      }
    }
    for (int64_t J = Ptr + Max - 1; J >= Ptr && !Found; --J) {
      if (At(J) == ' ') {
        Split = J - 1;
        Start = J + 1;
        Found = true;
      }
    }
    if (!Found) {
      Split = Ptr + Max - 1;
      Start = Ptr + Max;
    }
    // When the break character is the first in the window, Split is Ptr-1. Nothing is written and
    // no empty line appears; Ptr just moves past the break.
    if (Split >= Ptr) {
      Output::Write_Text_Line(
          std::string_view(Txt).substr(static_cast<size_t>(Ptr - 1), size_t(Split - Ptr + 1)));
      Output::Write_Blanks(Offs);
    }
    Ptr = Start;
  }
}

Message_Id Write_Line_Messages(Message_Id M) {
  Message_Id First = M;
  // A deleted M is passed for the next live message. Line, file and flag position are still taken
  // from M itself.
  if (First != No_Message && Error[First].Deleted) {
    First = Next_Live_Message(First);
  }
  if (First == No_Message) {
    if (!Debug::Debug_Flag_2) {
      Output::End_Line();
    }
    return No_Message;
  }

  const int32_t Line = Error[M].Line;
  const Source_File_Number File = Error[M].Sfile;
  const Source_Ptr Flag = Error[M].Sptr.Ptr;
  // A group is the live messages that follow one another on the same line of the same file.
  auto In_Group = [&](Message_Id T) {
    return T != No_Message && Error[T].Line == Line && Error[T].Sfile == File;
  };

  // Several is set when any message of the group is flagged to the right of M's flag. Flags are
  // then numbered 1 to 9, and any beyond nine get '|'. A lone flag also gets '|'.
  bool Several = false;
  for (Message_Id T = First; In_Group(T); T = Next_Live_Message(T)) {
    if (Error[T].Sptr.Ptr > Flag) {
      Several = true;
    }
  }

  if (!Debug::Debug_Flag_2) {
    Output::Write_Blanks(8);
    const Types::Source_Buffer_Ptr Src = Sinput::Text_Of(File);
    Source_Ptr P = Sinput::Line_Start_Of(Flag);
    int32_t Number = 1;
    for (Message_Id T = First; In_Group(T); T = Next_Live_Message(T), ++Number) {
      const Source_Ptr Target = Error[T].Sptr.Ptr;
      // The flag line copies the source line as blanks up to each flag. A message flagged at a
      // position already passed gets no marker, yet it still uses up a number.
      while (P < Target) {
        Pass_Flag_Line_Character(Src, P);
      }
      if (P == Target) {
        if ((Number == 1 && !Several) || Number > 9) {
          Output::Write_Character('|');
        } else {
          Output::Write_Character(static_cast<char>('0' + Number));
        }
        // A flagged tab is also written, so that the rest stays aligned.
        if (Src[P] == HT) {
          Output::Write_Character(HT);
          ++P;
        } else if (Src[P] != '[' && Widechar::Starts_Wide_Char(Src, P)) {
          Widechar::Pass_Wide_Char(Src, P);
        } else {
          ++P;
        }
      }
    }
    Output::End_Line();
  }

  // Each message of the group gets its own ">>> " line. The first message after the group is
  // returned so the caller can go on from it.
  Message_Id T = First;
  for (; In_Group(T); T = Next_Live_Message(T)) {
    Output::Write_Text("        >>> ");
    Write_Message_Text(T);
    if (Debug::Debug_Flag_2) {
      // Under Debug_Flag_2 the flag line is left out, and each message is padded to column 74 and
      // closed with " <<<".
      while (Output::Current_Column() < 74) {
        Output::Write_Character(' ');
      }
      Output::Write_Text(" <<<");
    }
    Output::End_Line();
  }
  return T;
}

void Write_Line_Number(int32_t L) {
  if (L == 0) {
    Output::Write_Blanks(8);
    return;
  }
  // Numbers of seven or more digits take the room they need.
  const std::string Image = std::to_string(L);
  if (Image.size() < 6) {
    Output::Write_Blanks(static_cast<int>(6 - Image.size()));
  }
  Output::Write_Text(Image);
  Output::Write_Text(". ");
}

bool Count_Message(const Message& M) {
  // The kinds are tested in order and only one counter path is taken. An info warning counts both
  // as an info warning and as a posted warning. Style counts as a warning. True is returned only
  // for a serious error.
  if (M.Info) {
    if (M.Warn) {
      ++Err_Vars::Info_Warnings;
      ++Err_Vars::Warnings_Posted;
    } else {
      ++Err_Vars::Info_Reports;
    }
  } else if (M.Warn || M.Style) {
    ++Err_Vars::Warnings_Posted;
  } else if (M.Check) {
    ++Err_Vars::Check_Messages;
  } else {
    ++Err_Vars::Total_Errors;
    if (M.Serious) {
      ++Err_Vars::Serious_Errors;
      return true;
    }
  }
  return false;
}

void Write_Line_And_Error_Counts() {
  // The line count is written only when a main file number is set, with "line" or "lines" chosen
  // by the count, as in " 1 line: 2 errors".
  if (Sinput::Main_File_Number >= 1) {
    const int32_t Lines = Sinput::Last_Source_Line(Sinput::Main_File_Number);
    Output::Write_Character(' ');
    Output::Write_Integer(Lines);
    Output::Write_Text(Lines == 1 ? " line: " : " lines: ");
  }
  if (Err_Vars::Total_Errors == 0) {
    Output::Write_Text("No errors");
  } else if (Err_Vars::Total_Errors == 1) {
    Output::Write_Text("1 error");
  } else {
    Output::Write_Integer(Err_Vars::Total_Errors);
    Output::Write_Text(" errors");
  }
}

} // namespace Erroutc

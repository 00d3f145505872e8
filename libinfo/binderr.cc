/*
 * Writes the binder's error, warning and information messages. Post_Error and Post_Info decide
 * what is counted and where the line goes, and Print_Message expands the insertion characters from
 * the Msg_ globals and writes the line. Error_Count, Warning_Count and Opt::Warning_Mode are
 * shared state: Post_Error updates them before writing, and Print_Message reads the counts to
 * decide whether to write the message at all.
 */
#include "libinfo/binderr.h"

#include "core/namet.h"
#include "core/opt.h"
#include "core/output.h"
#include "libinfo/butil.h"

#include <initializer_list>

namespace Binderr {

namespace {

using Opt::Warning_Treatment;

void Write_Quoted_Name(Name_Id Name) {
  Output::Write_Character('"');
  Namet::Print_Name(Name);
  Output::Write_Character('"');
}

// The line goes to standard error unless the output is verbose; verbose
// output writes it on standard output, and on both with brief messages.
void Write_Posted(std::string_view Msg, bool Info) {
  if (Opt::Brief_Messages || !Opt::Verbose_Output) {
    Output::Select_Standard_Error();
    Print_Message(Msg, Info);
    Output::Select_Standard_Output();
  }
  if (Opt::Verbose_Output) {
    Print_Message(Msg, Info);
  }
}

void Write_Error_Lines(std::initializer_list<std::string_view> Lines) {
  Output::Select_Standard_Error();
  for (std::string_view Line : Lines) {
    Output::Write_Text_Line(Line);
  }
  Output::Select_Standard_Output();
}

} // namespace

// Under SUPPRESS a warning is neither counted nor written. Under TREAT_AS_ERROR it counts as an
// error, but Print_Message still gives it the "warning: " prefix, because that prefix depends on a
// '?' in the text.
void Post_Error(std::string_view Msg) {
  bool Counted_As_Warning = false;
  if (!Msg.empty() && Msg.front() == '?') {
    if (Opt::Warning_Mode == Warning_Treatment::SUPPRESS) {
      return;
    }
    if (Opt::Warning_Mode == Warning_Treatment::TREAT_AS_ERROR) {
      ++Error_Count;
    } else {
      ++Warning_Count;
      Counted_As_Warning = true;
    }
  } else {
    ++Error_Count;
  }

  Write_Posted(Msg, false);

  // The test is for equality, so the notice appears once, at the warning that reaches the limit;
  // SUPPRESS then stops every later warning at the check above.
  if (Counted_As_Warning && Warning_Count == Opt::Maximum_Messages) {
    Write_Error_Lines(
        {"maximum number of warnings reached", "further warnings will be suppressed"});
    Opt::Warning_Mode = Warning_Treatment::SUPPRESS;
  }
  // The message that reaches the limit has already been written: with a limit of 10, the tenth
  // error is shown and then the throw ends the run.
  if (Error_Count == Opt::Maximum_Messages) {
    Write_Error_Lines({"fatal error: maximum number of errors exceeded"});
    throw Types::Unrecoverable_Error();
  }
}

void Post_Info(std::string_view Msg) {
  Write_Posted(Msg, true);
}

void Print_Message(std::string_view Msg, bool Info) {
  // The two counts are summed. With a limit of 5, three warnings and then a third error make 6,
  // and that error shows only this line. Information messages go through this check too.
  if (Error_Count + Warning_Count > Opt::Maximum_Messages) {
    Output::Write_Text_Line("error: maximum errors exceeded");
    return;
  }

  if (Msg.find('?') != std::string_view::npos) {
    Output::Write_Text("warning: ");
  } else if (Info) {
    if (!Opt::Suppress_Info_Prefix) {
      Output::Write_Text("info:  ");
    }
  } else {
    Output::Write_Text("error: ");
  }

  // These counters belong to this one message. The first insertion of each kind takes its _1 value
  // and every later one takes the _2 value.
  int Files = 0;
  int Units = 0;
  int Nats = 0;
  for (char C : Msg) {
    switch (C) {
    case '%':
      Write_Quoted_Name(Msg_Name_1);
      break;
    case '{':
      Write_Quoted_Name(Files++ == 0 ? Msg_File_1 : Msg_File_2);
      break;
    case '$':
      Output::Write_Character('"');
      Butil::Print_Unit_Name_With_Kind(Units++ == 0 ? Msg_Unit_1 : Msg_Unit_2);
      Output::Write_Character('"');
      break;
    case '#':
      Output::Write_Integer(Nats++ == 0 ? Msg_Nat_1 : Msg_Nat_2);
      break;
    case '?':
      break;
    default:
      Output::Write_Character(C);
    }
  }
  Output::End_Line();
}

void Print_Summary() {
  if (!Opt::Verbose_Output) {
    return;
  }
  // Starts with an empty line. For example, two errors and one warning give "2 errors, 1 warning",
  // and no warnings add nothing after the error part.
  Output::End_Line();
  if (Error_Count == 0) {
    Output::Write_Text("No errors");
  } else if (Error_Count == 1) {
    Output::Write_Text("1 error");
  } else {
    Output::Write_Integer(Error_Count);
    Output::Write_Text(" errors");
  }
  if (Warning_Count == 1) {
    Output::Write_Text(", 1 warning");
  } else if (Warning_Count > 1) {
    Output::Write_Text(", ");
    Output::Write_Integer(Warning_Count);
    Output::Write_Text(" warnings");
  }
  Output::End_Line();
}

void Reset_Counts() {
  Error_Count = 0;
  Warning_Count = 0;
}

} // namespace Binderr

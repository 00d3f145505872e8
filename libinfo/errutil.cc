// Posting of tool-style messages: expansion of the template, suppression,
// chaining in source order with the junk rule, and counting.
#include "libinfo/errutil.h"

#include "core/err_vars.h"
#include "core/opt.h"
#include "core/stringt.h"
#include "libinfo/errout.h"
#include "libinfo/erroutc.h"
#include "libinfo/scans.h"
#include "libinfo/sinput.h"

#include <algorithm>
#include <limits>

namespace Errutil {

namespace {

using Erroutc::Error;
using Erroutc::Message;
using Erroutc::Message_Id;
using Erroutc::No_Message;

bool Ignoring = false;

constinit Erroutc::Chain_Tail_Cache Tail;

void Forget_Tail() {
  Tail.Forget();
}

// Expands Template into the message buffer, for a message flagged at P.
void Build_Message_Text(std::string_view T, Source_Ptr P) {
  Erroutc::Start_Message_Text(P);

  size_t J = 0;
  while (J < T.size()) {
    const char C = T[J];
    ++J;
    switch (C) {
    case '\\':
      Erroutc::Msg_Continues = true;
      break;
    case '!':
    case '$':
    case '&':
    case '<':
    case '?':
    case '|':
    case '}':
      break;
    default:
      J = Erroutc::Expand_Common_Insertion(C, T, J, P);
      break;
    }
  }
}

// M goes before Next: Next comes later in the file order.
bool Goes_Before(Message_Id Next, Sinput::Source_File_Number Sfile, Source_Ptr P) {
  const Message& N = Error[Next];
  return N.Sfile > Sfile || (N.Sfile == Sfile && N.Sptr.Ptr > P);
}

void Store_Message(Source_Ptr P) {
  if (Erroutc::Msg_Is_Warning && Erroutc::Suppression_Reason(P) != Types::No_String) {
    Erroutc::Current_Message = No_Message;
    return;
  }

  Message E = Erroutc::New_Message(P, Erroutc::To_Span(P), P, Types::Empty);
  // Only a warning becomes an error under the mode that treats warnings as
  // errors; an error stays what it is.
  E.Warn_Err = E.Warn && Opt::Warning_Mode == Opt::Warning_Treatment::TREAT_AS_ERROR;
  Error.Add_Item(E);
  const Message_Id Id = Error.Last();
  Erroutc::Current_Message = Id;

  // The place in the chain: after the last message that does not come
  // later; usually the tail.
  Message_Id Before = Tail.Get();
  Message_Id After = No_Message;
  if (Before != No_Message && Goes_Before(Before, E.Sfile, P)) {
    Before = No_Message;
    After = Erroutc::First_Message;
    while (After != No_Message && !Goes_Before(After, E.Sfile, P)) {
      Before = After;
      After = Error[After].Next;
    }
  }

  // Junk rule: a second message on one line is most likely a consequence
  // of the first.
  if (Before != No_Message && Error[Before].Line == E.Line && Error[Before].Sfile == E.Sfile &&
      !E.Uncond && !Erroutc::Msg_Continues) {
    const bool Earlier_Is_Warning = Error[Before].Warn || Error[Before].Style;
    const bool New_Is_Warning = E.Warn || E.Style;
    if (!(Earlier_Is_Warning && !New_Is_Warning)) {
      Erroutc::Previous_Dropped = true;
      return;
    }
  }

  if (Before == No_Message) {
    Error[Id].Next = Erroutc::First_Message;
    Erroutc::First_Message = Id;
  } else {
    Error[Id].Next = After;
    Error[Before].Next = Id;
  }
  if (After == No_Message) {
    Tail.Set(Id);
  }
  if (!Erroutc::Msg_Continues) {
    Erroutc::Previous_Dropped = false;
  }
  Erroutc::Count_Message(Error[Id]);
}

} // namespace

void Post_Message(std::string_view Template, Source_Ptr P) {
  if (Ignoring) {
    return;
  }
  if (Err_Vars::Raise_On_Error != 0) {
    throw Err_Vars::Error_Msg_Exception();
  }
  Erroutc::Prescan_Message(Template);
  Erroutc::Msg_Continues = false;
  Build_Message_Text(Template, P);
  if (Erroutc::Msg_Continues && Erroutc::Previous_Dropped) {
    return;
  }
  Store_Message(P);
}

void Post_At_Scan_Position(std::string_view Template) {
  Post_Message(Template, Scans::Scan_Ptr);
}

void Post_At_Previous_Token(std::string_view Template) {
  Post_Message(Template, Scans::Prev_Token_Ptr);
}

void Post_At_Token_Start(std::string_view Template) {
  if (Scans::Token == Scans::TOK_EOF) {
    Post_Message(Template, Errout::After_Previous_Token_Position());
  } else {
    Post_Message(Template, Scans::Token_Ptr);
  }
}

void Start_Messages() {
  Erroutc::Initialize_Error_Table();
  Erroutc::First_Message = No_Message;
  Erroutc::Last_Message = No_Message;
  Erroutc::Current_Message = No_Message;
  Forget_Tail();
  Err_Vars::Serious_Errors = 0;
  Err_Vars::Total_Errors = 0;
  Err_Vars::Warnings_Posted = 0;
  Err_Vars::Info_Warnings = 0;
  Err_Vars::Info_Reports = 0;
  Erroutc::Initialize_Warnings_Table();
  if (Opt::Warning_Mode == Opt::Warning_Treatment::SUPPRESS) {
    Erroutc::Warnings.Add_Item(Erroutc::Warnings_Range{std::numeric_limits<Source_Ptr>::min(),
                                                       std::numeric_limits<Source_Ptr>::max(),
                                                       Stringt::Null_String_Id});
  }
}

void Ignore_All_Errors(bool To) {
  Ignoring = To;
}

} // namespace Errutil

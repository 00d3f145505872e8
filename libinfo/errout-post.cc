// Posting of compiler-style messages: the checks that come before a message
// is built, the notes of messages placed in instances, storing with the
// keep-or-drop rules, continuation merging, chaining in source order with
// the junk rule, counting and the message limits.
#include "core/debug.h"
#include "core/err_vars.h"
#include "core/opt.h"
#include "core/output.h"
#include "core/snames.h"
#include "libinfo/errout-internal.h"
#include "libinfo/errout.h"
#include "libinfo/erroutc.h"
#include "libinfo/lib.h"
#include "libinfo/scans.h"
#include "libinfo/sinput.h"
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/einfo-utils.h"
#include "tree/sinfo-nodes.h"

#include <string>
#include <unordered_set>

namespace Errout {

using Erroutc::Error;
using Erroutc::Message;
using Erroutc::No_Message;
using namespace Sinfo::Nodes;

namespace {

constexpr const char* Unit_Name = "errout";

// The templates posted outside instances, each with its flag position, so
// that a message of a template is not posted again in each instance of it.
constinit std::unordered_set<std::string>* Non_Instance_Msgs = nullptr;

// The key is the raw bytes of P followed by Msg, so one template text flagged at two positions
// gives two keys, and Post_Message can look up an instance copy by its template position.
std::string Non_Instance_Key(std::string_view Msg, Source_Ptr P) {
  std::string Key(reinterpret_cast<const char*>(&P), sizeof P);
  Key += Msg;
  return Key;
}

// Caches the last entry of the chain so that Chain_Message, when messages arrive in source order,
// can append without walking from First_Message; Forget_Chain_Tail clears it.
constinit Erroutc::Chain_Tail_Cache Tail;

// A file is an instance copy when it records an instantiation location; No_Source_File never is,
// which ends the level-climbing loops in Post_Message.
bool Is_Instance_Copy(Sinput::Source_File_Number F) {
  return F != Sinput::No_Source_File && Sinput::Instantiation_Of(F) != Types::No_Location;
}

// The note that precedes a message placed in an instance, one per level.
std::string Instance_Note(Sinput::Source_File_Number X) {
  // The kind is read from the flags that Prescan_Message set for the message being posted, tested
  // in the order info, warning, style, otherwise error; with both Msg_Warn_Chr blank the warning
  // note is "?in instantiation #", since Warning_Tag_Text gives "?".
  const bool Inlined = Sinput::Inlined_Body(X);
  if (Erroutc::Msg_Is_Info) {
    return Inlined ? "info: in inlined body #" : "info: in instantiation #";
  }
  if (Erroutc::Msg_Is_Warning) {
    return Warning_Tag_Text() + (Inlined ? "in inlined body #" : "in instantiation #");
  }
  if (Erroutc::Msg_Is_Style) {
    return Inlined ? "style: in inlined body #" : "style: in instantiation #";
  }
  return Inlined ? "error in inlined body #" : "instantiation error #";
}

// Counts M; an error also marks the unit of P: a serious one as having
// serious errors, another as having errors that can be ignored.
void Count(const Message& M, Source_Ptr P) {
  // A serious error goes to Note_Serious_Error; any other plain error only raises a unit in range
  // from NONE to ERROR_IGNORED, so an ERROR_DETECTED unit is never downgraded here.
  if (Erroutc::Count_Message(M)) {
    Internal::Note_Serious_Error(P);
  } else if (!M.Info && !M.Warn && !M.Style && !M.Check) {
    const Lib::Unit_Number U = Lib::Unit_Of_Position(P);
    if (U <= Lib::Last_Unit() && Lib::Error_State(U) == Lib::Unit_Error_State::NONE) {
      Lib::Set_Error_State(U, Lib::Unit_Error_State::ERROR_IGNORED);
    }
  }
}

// M comes later than a message of file Sfile flagged at P with Optr O.
bool Comes_After(Message_Id M, Sinput::Source_File_Number Sfile, Source_Ptr P, Source_Ptr O) {
  // Order is by file number, then flag pointer, then template position, all strict, so an entry
  // with the same three values as M does not come after it.
  const Message& E = Error[M];
  return E.Sfile > Sfile ||
         (E.Sfile == Sfile && (E.Sptr.Ptr > P || (E.Sptr.Ptr == P && E.Optr > O)));
}

bool Main_Unit_Has_No_Node() {
  // With no main unit node yet there is no main unit to judge a position against, and Keep_Message
  // keeps every warning.
  return Lib::Last_Unit() < Lib::Main_Unit || Lib::Unit_Node(Lib::Main_Unit) == Types::Empty;
}

// The keep-or-drop rules of a built message; False when it was dropped.
bool Keep_Message(Source_Ptr P, Source_Ptr O) {
  // Previous_Dropped is set only for a main message, so Store_Message also drops the continuations
  // that follow it; dropping a continuation leaves the flag as it was.
  auto Drop = [] {
    Erroutc::Current_Message = No_Message;
    if (!Erroutc::Msg_Continues) {
      Erroutc::Previous_Dropped = true;
    }
    return false;
  };
  // A killed message is dropped only once an error has been counted, so the error that caused the
  // kill is reported first.
  const bool Killed_Now = Erroutc::Msg_Killed && Err_Vars::Total_Errors > 0;

  // Outside All_Errors_Mode a message is dropped when killed now, or when suppressed and neither a
  // warning nor unconditional.
  if (!Opt::All_Errors_Mode) {
    if (Erroutc::Msg_Suppressed) {
      if (!Erroutc::Msg_Is_Warning && !Erroutc::Msg_Is_Unconditional) {
        return Drop();
      }
      if (Killed_Now) {
        return Drop();
      }
    } else if (Killed_Now) {
      return Drop();
    }
  }

  // A warning suppressed at its template position O or its flag P is dropped in every mode; unlike
  // Drop this leaves Previous_Dropped unchanged, so later continuations are still stored.
  if (Erroutc::Msg_Is_Warning) {
    if (Erroutc::Suppression_Reason(O) != Types::No_String ||
        Erroutc::Suppression_Reason(P) != Types::No_String) {
      Erroutc::Current_Message = No_Message;
      return false;
    }
    // Warnings_On_Instance was set by Post_Message for a warning posted in an instance copy, which
    // lets warnings in the main code unit through for that case.
    const bool Stays = Lib::In_Main_Source_Unit_Position(P) || Main_Unit_Has_No_Node() ||
                       (Lib::In_Main_Code_Unit_Position(P) && Internal::Warnings_On_Instance) ||
                       Debug::Debug_Flag_G || Erroutc::Msg_Has_Double_Bang;
    if (!Stays) {
      return Drop();
    }
  }
  return true;
}

// Merges the message buffer into the last stored entry.
void Merge_Continuation() {
  // Store_Message calls this only when at least one entry exists. A "(style) " or "info: " prefix
  // is removed only when text follows it. Example: last "x is unused (ignored)" and new "(see
  // below)": the ')' becomes ',', then " see below)" is added, giving "x is unused (ignored, see
  // below)"; plain text "b" after "a" gives "a, b".
  Message& Last = Error[Error.Last()];
  std::string Text(Last.Text.View());
  std::string_view New = Erroutc::Message_Text();
  if (New.size() > 8 && New.starts_with("(style) ")) {
    New.remove_prefix(8);
  } else if (New.size() > 6 && New.starts_with("info: ")) {
    New.remove_prefix(6);
  }
  if (Erroutc::Msg_Continues_On_New_Line) {
    Text += '\n';
    Text += New;
  } else if (!New.empty() && New.front() == '(' && New.back() == ')') {
    if (!Text.empty() && Text.back() == ')') {
      // Two parenthetical remarks become one.
      Text.back() = ',';
      Text += ' ';
      Text += New.substr(1);
    } else {
      Text += ' ';
      Text += New;
    }
  } else {
    Text += ", ";
    Text += New;
  }
  Last.Text = Erroutc::Save_Message_Text(Text);
  // A non-warning entry becomes a warning with the new tag; an existing warning takes the new tag
  // only when it is not blank, so a blank tag never erases an earlier one.
  if (Erroutc::Msg_Is_Warning) {
    const bool Tagged = Erroutc::Msg_Warn_Chr[0] != ' ' || Erroutc::Msg_Warn_Chr[1] != ' ';
    if (!Last.Warn) {
      Last.Warn = true;
      Last.Warn_Chr[0] = Erroutc::Msg_Warn_Chr[0];
      Last.Warn_Chr[1] = Erroutc::Msg_Warn_Chr[1];
    } else if (Tagged) {
      Last.Warn_Chr[0] = Erroutc::Msg_Warn_Chr[0];
      Last.Warn_Chr[1] = Erroutc::Msg_Warn_Chr[1];
    }
  }
}

// Links the new entry Id into the chain; False when the junk rule drops it.
bool Chain_Message(Message_Id Id) {
  const Message& E = Error[Id];
  const Source_Ptr P = E.Sptr.Ptr;
  Message_Id Before = Tail.Get();
  Message_Id After = No_Message;
  // When the tail does not come after the new entry, the entry is appended after it with After
  // empty; otherwise the walk from the head stops at the first entry that comes after it, so equal
  // positions keep posting order.
  if (Before != No_Message && Comes_After(Before, E.Sfile, P, E.Optr)) {
    Before = No_Message;
    After = Erroutc::First_Message;
    while (After != No_Message && !Comes_After(After, E.Sfile, P, E.Optr)) {
      Before = After;
      After = Error[After].Next;
    }
  }

  // A second message on one line while parsing is most likely a
  // consequence of the first.
  if (Before != No_Message && Error[Before].Line == E.Line && Error[Before].Sfile == E.Sfile &&
      Lib::Front_End_State == Lib::Front_End_Phase::PARSING && !Opt::All_Errors_Mode && !E.Uncond &&
      !Erroutc::Msg_Continues) {
    // Only an error following a warning or style message on the same line survives; error then
    // error, or error then warning, drops the new one. The entry stays in Error but is unchained,
    // and Store_Message then neither counts it nor records it as Last_Warning.
    const bool Earlier_Is_Warning = Error[Before].Warn || Error[Before].Style;
    const bool New_Is_Warning = E.Warn || E.Style;
    if (!(Earlier_Is_Warning && !New_Is_Warning)) {
      Erroutc::Previous_Dropped = true;
      return false;
    }
  }

  // With no predecessor the entry becomes the new head, ahead of the old First_Message.
  if (Before == No_Message) {
    Error[Id].Next = Erroutc::First_Message;
    Erroutc::First_Message = Id;
  } else {
    Error[Id].Next = After;
    Error[Before].Next = Id;
  }
  // An empty successor means the entry is now the last, so Last_Message and the tail cache both
  // move to it.
  if (After == No_Message) {
    Erroutc::Last_Message = Id;
    Tail.Set(Id);
  }
  // A continuation leaves Previous_Dropped as its main message set it.
  if (!Erroutc::Msg_Continues) {
    Erroutc::Previous_Dropped = false;
  }
  return true;
}

} // namespace

namespace Internal {

void Forget_Chain_Tail() {
  Tail.Forget();
}

// The set stays allocated; only its keys are cleared, so Post_Message does not allocate it again.
void Forget_Non_Instance_Messages() {
  if (Non_Instance_Msgs != nullptr) {
    Non_Instance_Msgs->clear();
  }
}

// After a serious error, code generation switches to semantic checking only with the expander off,
// and both unreferenced warnings stay off for the rest of the run. A unit in range is marked
// ERROR_DETECTED, or under Try_Semantics only raised from NONE to ERROR_IGNORED; a current unit
// number of -1 skips the marking.
void Note_Serious_Error(Source_Ptr P) {
  if (Opt::Front_End_Operation == Opt::Front_End_Mode::GENERATE_CODE) {
    Opt::Front_End_Operation = Opt::Front_End_Mode::CHECK_SEMANTICS;
    Opt::Expander_Active = false;
  }
  if (Sinput::Current_Unit_Number != -1) {
    const Lib::Unit_Number U = Lib::Unit_Of_Position(P);
    if (U <= Lib::Last_Unit()) {
      if (!Opt::Try_Semantics) {
        Lib::Set_Error_State(U, Lib::Unit_Error_State::ERROR_DETECTED);
      } else if (Lib::Error_State(U) == Lib::Unit_Error_State::NONE) {
        Lib::Set_Error_State(U, Lib::Unit_Error_State::ERROR_IGNORED);
      }
    }
  }
  Opt::Warn_On_Unreferenced_Entity = false;
  Opt::Warn_On_Unreferenced_Formal = false;
}

// Messages must not begin or end with a blank. Raise_On_Error throws before any state is touched.
// The flags are reset before Build_Message_Text because expanding the template may set
// Msg_Continues, Msg_Suppressed or Msg_Killed.
void Store_Message(std::string_view Msg, Source_Span Span, Source_Ptr O, bool Continues,
                   Node_Id N) {
  const Source_Ptr P = Span.Ptr;
  VURL_CHECK(Msg.empty() || (Msg.front() != ' ' && Msg.back() != ' '), Unit_Name);
  if (Err_Vars::Raise_On_Error != 0) {
    throw Err_Vars::Error_Msg_Exception();
  }

  Erroutc::Msg_Continues = Continues;
  Erroutc::Msg_Continues_On_New_Line = false;
  Erroutc::Msg_Suppressed = false;
  Erroutc::Msg_Killed = false;
  Build_Message_Text(Msg, P);

  if (Erroutc::Msg_Continues && Erroutc::Previous_Dropped) {
    return;
  }
  if (!Keep_Message(P, O)) {
    return;
  }

  // Inside an ignored region nothing is stored, but a serious message still marks its unit and
  // stops code generation.
  if (Ignoring_Depth > 0) {
    if (Erroutc::Msg_Is_Serious) {
      Note_Serious_Error(P);
    }
    return;
  }

  // Merging needs a line length setting; a merged continuation adds no entry and is neither
  // chained nor counted.
  if (Opt::Message_Line_Length != 0 && Erroutc::Msg_Continues && Error.Last() >= 1) {
    Merge_Continuation();
    return;
  }

  Message E = Erroutc::New_Message(P, Span, O, N);
  // Insert_Ptr records Msg_Sloc only when the template had a line insertion, so Post_Message's
  // changes to Msg_Sloc reach the stored notes.
  E.Insert_Ptr = Erroutc::Msg_Has_Line_Insertion ? Err_Vars::Msg_Sloc : Types::No_Location;
  Error.Add_Item(E);
  const Message_Id Id = Error.Last();
  Erroutc::Current_Message = Id;

  // A warning matching a pattern of warnings treated as errors becomes an
  // error, with the continuations before it back to their main message.
  bool Warn_Err = false;
  if (Erroutc::Msg_Is_Warning || Erroutc::Msg_Is_Style) {
    Warn_Err = Erroutc::Is_Error_Pattern_Warning(Error[Id].Text.View()) ||
               Erroutc::Is_Error_Pattern_Warning(Erroutc::Warning_Tag(Id));
  }
  // The flags go on the new entry and then back through earlier entries while they are
  // continuations, stopping after their main message. Example: main 5 with continuations 6 and 7,
  // new continuation 8: entries 8, 7, 6 and 5 are set; a new main message sets only itself.
  for (Message_Id K = Id; K >= 1; --K) {
    Error[K].Warn = Erroutc::Msg_Is_Warning;
    Error[K].Warn_Err = Warn_Err;
    Error[K].Raise_Warn = Erroutc::Msg_Is_Raise;
    if (!Error[K].Msg_Cont) {
      break;
    }
  }

  // Under these debug flags the source line and message are written at once, skip the chain and
  // the junk rule, and are still counted.
  if (Debug::Debug_Flag_O || Debug::Debug_Flag_1) {
    // Written at once and not chained.
    Output::End_Line();
    List_Source_Line(Error[Id].Line, Error[Id].Sfile, true);
    Erroutc::Write_Line_Messages(Id);
  } else if (!Chain_Message(Id)) {
    return;
  }

  Count(Error[Id], P);
  if (Error[Id].Warn && !Error[Id].Msg_Cont) {
    Last_Warning = Id;
  }

  // The limit checks use equality against counts taken after this message: reaching it in warnings
  // suppresses further warnings, and reaching it in errors ends the run with Unrecoverable_Error.
  if (Opt::Maximum_Messages != 0) {
    if (Err_Vars::Warnings_Posted == Opt::Maximum_Messages) {
      Opt::Warning_Mode = Opt::Warning_Treatment::SUPPRESS;
    }
    if (Err_Vars::Total_Errors == Opt::Maximum_Messages) {
      throw Types::Unrecoverable_Error();
    }
  }
}

} // namespace Internal

// An unlocated message is skipped once any error exists. O is the template position of P and
// equals P outside instances; a posting at a template position records its key, and a later
// posting of the same text in an instance copy of that position is skipped unless debug flag G is
// set.
void Post_Message(std::string_view Msg, Source_Span Span, Node_Id N) {
  const Source_Ptr P = Span.Ptr;
  if (Internal::Ignore_All || (P == Types::No_Location && Err_Vars::Total_Errors > 0)) {
    return;
  }
  const Sinput::Source_File_Number F = Sinput::File_Of_Position(P);
  Erroutc::Prescan_Message(Msg);
  const Source_Ptr O = P >= 0 ? Sinput::Template_Position(P) : P;

  if (Non_Instance_Msgs == nullptr) {
    Non_Instance_Msgs = new std::unordered_set<std::string>;
  }
  if (O == P) {
    Non_Instance_Msgs->insert(Non_Instance_Key(Msg, P));
    Internal::Warnings_On_Instance = false;
  } else {
    if (!Debug::Debug_Flag_G && Non_Instance_Msgs->contains(Non_Instance_Key(Msg, O))) {
      return;
    }
    Internal::Warnings_On_Instance = Erroutc::Msg_Is_Warning;
  }

  if (Erroutc::Msg_Is_Warning && Erroutc::Suppression_Reason(O) != Types::No_String) {
    return;
  }
  // Style messages stop once the warning count has reached the limit, with >= since they are not
  // counted against it here.
  if (Erroutc::Msg_Is_Style && Opt::Maximum_Messages != 0 &&
      Err_Vars::Warnings_Posted >= Opt::Maximum_Messages) {
    return;
  }
  // A warning is dropped when any enclosing loop has loop warnings suppressed.
  if (Erroutc::Msg_Is_Warning && N != Types::Empty) {
    for (Node_Id A = Atree::Parent_Node(N); A != Types::Empty; A = Atree::Parent_Node(A)) {
      if (Nkind(A) == N_LOOP_STATEMENT && Suppress_Loop_Warnings(A)) {
        return;
      }
    }
  }

  if (!Is_Instance_Copy(F)) {
    Internal::Store_Message(Msg, Span, P, false, N);
    return;
  }

  // Placed at the outermost instantiation, after one note per level.
  Source_Ptr V = Types::No_Location;
  // Climbs to the outermost instantiation. Example: F instantiated in G, G instantiated in the
  // main file H: V ends as the instantiation location inside H.
  for (Sinput::Source_File_Number X = F; Is_Instance_Copy(X);) {
    V = Sinput::Instantiation_Of(X);
    X = Sinput::File_Of_Position(V);
  }
  const Source_Ptr Saved_Sloc = Err_Vars::Msg_Sloc;
  Erroutc::Hide_Instance_Chain = true;
  Err_Vars::Msg_Sloc = P;
  bool Continues = false;
  // The first note is a main message and every later note and the message itself are
  // continuations. Msg_Sloc starts at P and then steps to each level's instantiation, so each
  // note's line insertion names the next level out. A template starting with '\\' gets no notes.
  // Hide_Instance_Chain stays set only while notes are stored.
  for (Sinput::Source_File_Number X = F; Is_Instance_Copy(X);) {
    if (Msg.empty() || Msg.front() != '\\') {
      Internal::Store_Message(Instance_Note(X), Erroutc::To_Span(V), P, Continues, N);
    }
    Err_Vars::Msg_Sloc = Sinput::Instantiation_Of(X);
    X = Sinput::File_Of_Position(Err_Vars::Msg_Sloc);
    Continues = true;
  }
  Err_Vars::Msg_Sloc = Saved_Sloc;
  Erroutc::Hide_Instance_Chain = false;
  Internal::Store_Message(Msg, Erroutc::To_Span(V), P, Continues, N);
}

// Each of these wrappers posts against Internal::Current_Node.
void Post_Message(std::string_view Msg, Source_Span Span) {
  Post_Message(Msg, Span, Internal::Current_Node);
}

void Post_At_Position(std::string_view Msg, Source_Ptr P) {
  Post_Message(Msg, Erroutc::To_Span(P), Internal::Current_Node);
}

void Post_At_Span(std::string_view Msg, Source_Span Span) {
  Post_Message(Msg, Span, Internal::Current_Node);
}

// Msg_Is_Pragma is restored on both paths because Store_Message can throw Error_Msg_Exception or
// Unrecoverable_Error.
void Post_Pragma_Message_At_Position(std::string_view Msg, Source_Ptr P,
                                     bool Is_Compile_Time_Pragma) {
  const bool Saved = Erroutc::Msg_Is_Pragma;
  Erroutc::Msg_Is_Pragma = Is_Compile_Time_Pragma;
  try {
    Post_Message(Msg, Erroutc::To_Span(P), Internal::Current_Node);
  } catch (...) {
    Erroutc::Msg_Is_Pragma = Saved;
    throw;
  }
  Erroutc::Msg_Is_Pragma = Saved;
}

void Post_At_Position_For_Node(std::string_view Msg, Source_Ptr P, Node_Id N) {
  Post_Message(Msg, Erroutc::To_Span(P), N);
}

void Post_At_Previous_Token(std::string_view Msg) {
  Post_At_Position(Msg, Scans::Prev_Token_Ptr);
}

void Post_At_Scan_Position(std::string_view Msg) {
  Post_At_Position(Msg, Scans::Scan_Ptr);
}

void Post_At_Token(std::string_view Msg) {
  // At end of file the token has no useful position, so the message goes after the previous token.
  if (Scans::Token == Scans::TOK_EOF) {
    Post_After_Previous_Token(Msg);
  } else {
    Post_At_Position(Msg, Scans::Token_Ptr);
  }
}

void Post_After_Previous_Token(std::string_view Msg) {
  Post_At_Position(Msg, After_Previous_Token_Position());
}

void Post_Before_Token(std::string_view Msg) {
  if (Scans::Token == Scans::TOK_EOF) {
    Post_After_Previous_Token(Msg);
    return;
  }
  const Source_Ptr T = Scans::Token_Ptr;
  // At the first position of the file there is no character before T to test.
  if (T == Sinput::First_Position_Of(Sinput::Current_Source_File)) {
    Post_At_Position(Msg, T);
    return;
  }
  const char C = Sinput::Current_Source_Text[T - 1];
  // A blank or tab just before the token moves the flag onto it. Example: "x  y" with y at 10 and
  // a blank at 9 flags 9.
  Post_At_Position(Msg, C == ' ' || C == '\t' ? T - 1 : T);
}

} // namespace Errout

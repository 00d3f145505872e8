// The state of the compiler-style writer, its start-up and closing, the
// queries on it, the removal of warnings that analysis proved useless, the
// fixed-text reports and positions relative to the tokens of the scan.
#include "libinfo/errout.h"

#include "core/casing.h"
#include "core/debug.h"
#include "core/err_vars.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/output.h"
#include "core/stringt.h"
#include "libinfo/errout-internal.h"
#include "libinfo/erroutc.h"
#include "libinfo/scans.h"
#include "libinfo/sinput.h"
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/nlists.h"
#include "tree/sinfo-nodes.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace Errout {

namespace {

constexpr char HT = 9;
constexpr char LF = 10;
constexpr char VT = 11;
constexpr char FF = 12;
constexpr char CR = 13;

// Line feed, vertical tab, form feed and carriage return end a line here. A horizontal tab does
// not, so callers test HT separately where it matters.
bool Is_Line_Terminator(char C) {
  return C == LF || C == VT || C == FF || C == CR;
}

} // namespace

// Starts at the first character of the previous token. How its end is found depends on the token
// kind: string literals are scanned to their closing quote, character literals get a fixed width,
// and any other token is scanned up to a separator.
Source_Ptr After_Previous_Token_Position() {
  const Types::Source_Buffer_Ptr Src = Sinput::Current_Source_Text;
  Source_Ptr S = Scans::Prev_Token_Ptr;

  // A doubled quote inside the string is part of its text, so both characters are skipped. For
  // "a""b" starting at offset 0, the pair at offsets 2 and 3 is passed and the closing quote at 5
  // makes the result offset 6.
  if (Scans::Prev_Token == Scans::TOK_STRING_LITERAL) {
    const char Quote = Src[S];
    ++S;
    for (;;) {
      const char C = Src[S];
      if (C == Quote) {
        if (Src[S + 1] == Quote) {
          S += 2;
          continue;
        }
        return S + 1;
      }
      // An unterminated literal ends on the line terminator or end-of-file character itself, not
      // one past it.
      if (Is_Line_Terminator(C) || C == Types::EOF_Char) {
        return S;
      }
      ++S;
    }
  }

  // The code takes a character literal as exactly three characters (quote, character, quote), so
  // no scan is made.
  if (Scans::Prev_Token == Scans::TOK_CHAR_LITERAL) {
    return S + 3;
  }

  // The scan never passes the current token. When two tokens touch, as in "X;", the result is the
  // start of the current token. A "--" stops the scan at a comment start.
  while (S < Scans::Token_Ptr) {
    const char C = Src[S];
    if (C == ' ' || C == HT || Is_Line_Terminator(C) || C == Types::EOF_Char ||
        (C == '-' && Src[S + 1] == '-')) {
      break;
    }
    ++S;
  }
  return S;
}

// ---------------------------------------------------------------------------
// Life cycle

void Initialize() {
  Internal::Ignore_All = false;
  Internal::Ignoring_Depth = 0;
  Internal::List_Closed = false;
  Internal::Errors_Reported = false;
  Internal::Current_Node = Types::Empty;
  Internal::Last_Warning = Erroutc::No_Message;
  Internal::Warnings_On_Instance = false;
  Internal::Forget_Non_Instance_Messages();
  List_Pragmas.Reset_Table();
}

// Unlike Initialize, this leaves Ignore_All, Ignoring_Depth, Current_Node and Warnings_On_Instance
// as they are. Only the message store, the chain ends, the flags and the counters are reset.
void Start_Compiler_Messages() {
  Erroutc::Initialize_Error_Table();
  Erroutc::First_Message = Erroutc::No_Message;
  Erroutc::Last_Message = Erroutc::No_Message;
  Erroutc::Current_Message = Erroutc::No_Message;
  Internal::Forget_Chain_Tail();
  Internal::List_Closed = false;
  Internal::Errors_Reported = false;
  Internal::Last_Warning = Erroutc::No_Message;
  // Error totals are zeroed here directly. Warning totals go through Zero_Warning_Counts below,
  // which also empties the warning-as-error patterns.
  Err_Vars::Serious_Errors = 0;
  Err_Vars::Total_Errors = 0;
  List_Pragmas.Reset_Table();
  Zero_Warning_Counts();
  Erroutc::Initialize_Warnings_Table();
  Erroutc::Initialize_Specific_Warnings_Table();
}

// ---------------------------------------------------------------------------
// Closing and queries

void Close_Message_List(bool Last_Call) {
  using Erroutc::Error;
  using Erroutc::No_Message;

  // While posting, the chain only has Next links. This walk fills every Prev, leaving the first
  // message with No_Message, so that the suppression pass below can step back from a continuation
  // to its main message.
  Message_Id Prev = No_Message;
  for (Message_Id M = Erroutc::First_Message; M != No_Message; M = Error[M].Next) {
    Error[M].Prev = Prev;
    Prev = M;
  }

  // Each message is paired only with the run of messages right after it that share its flag
  // pointer. The inner loop stops at the first message flagged elsewhere, and each pair goes to
  // Drop_Duplicate.
  for (Message_Id C = Erroutc::First_Message; C != No_Message; C = Error[C].Next) {
    for (Message_Id F = Error[C].Next; F != No_Message && Error[F].Sptr.Ptr == Error[C].Sptr.Ptr;
         F = Error[F].Next) {
      Erroutc::Drop_Duplicate(C, F);
    }
  }

  // Only live warnings are tested. A warning is dropped when a suppression reason is found for
  // either its flag position or its Optr, matched on its text and tag. No_String from both lookups
  // means it stays.
  for (Message_Id W = Erroutc::First_Message; W != No_Message; W = Error[W].Next) {
    if (!Error[W].Warn || Error[W].Deleted) {
      continue;
    }
    const std::string Tag = Erroutc::Warning_Tag(W);
    const std::string Text(Error[W].Text.View());
    if (Erroutc::Specific_Suppression_Reason(Error[W].Sptr.Ptr, Text, Tag) == Types::No_String &&
        Erroutc::Specific_Suppression_Reason(Error[W].Optr, Text, Tag) == Types::No_String) {
      continue;
    }
    // The whole group goes: the messages it continues, then those that
    // continue it.
    Drop_Warning(W);
    // Steps back while K is itself a continuation, so the last message dropped is the main message
    // of the group. Drop_Warning ignores a message that is already deleted, so a message reached
    // twice is not counted down twice.
    for (Message_Id K = W; Error[K].Msg_Cont && Error[K].Prev != No_Message;) {
      K = Error[K].Prev;
      Drop_Warning(K);
    }
    // Drops the following messages while they are continuations, and stops at the next main
    // message.
    for (Message_Id K = Error[W].Next; K != No_Message && Error[K].Msg_Cont; K = Error[K].Next) {
      Drop_Warning(K);
    }
  }

  // Errors_Were_Reported checks this flag. On the last call, Check_Specific_Warnings gets
  // Post_At_Position so that it can post its own reports.
  Internal::List_Closed = true;
  if (Last_Call) {
    Erroutc::Check_Specific_Warnings(&Post_At_Position);
  }
}

bool Errors_Were_Reported() {
  VURL_CHECK(Internal::List_Closed, "errout");
  // Once the result is true it is kept without asking again. While it is false, each call
  // recomputes it. Initialize and Start_Compiler_Messages clear it.
  if (!Internal::Errors_Reported) {
    Internal::Errors_Reported = Erroutc::Has_Compilation_Errors();
  }
  return Internal::Errors_Reported;
}

void Ignore_All_Errors(bool To) {
  Internal::Ignore_All = To;
}

bool All_Errors_Ignored() {
  return Internal::Ignore_All;
}

void Zero_Warning_Counts() {
  Err_Vars::Warnings_Posted = 0;
  Err_Vars::Info_Warnings = 0;
  Err_Vars::Warnings_As_Errors = 0;
  Opt::Error_Warning_Patterns.clear();
}

// ---------------------------------------------------------------------------
// Removing and deleting messages

void Drop_Warning(Message_Id M) {
  // A deleted message stays in the chain and is only flagged. The Deleted test makes a repeated
  // call leave the counters unchanged. Warnings_Posted is lowered, and Info_Warnings as well for
  // an info message.
  Erroutc::Message& E = Erroutc::Error[M];
  if (E.Deleted) {
    return;
  }
  E.Deleted = true;
  --Err_Vars::Warnings_Posted;
  if (E.Info) {
    --Err_Vars::Info_Warnings;
  }
}

void Drop_Warning_Group(Message_Id M) {
  using Erroutc::Error;
  // Takes M and then each following continuation, stopping at the next main message or the chain
  // end. Besides the counts Drop_Warning lowers, this also lowers Warnings_As_Errors for messages
  // marked Warn_Err.
  VURL_CHECK(!Error[M].Msg_Cont, "errout");
  for (Message_Id K = M; K != Erroutc::No_Message && (K == M || Error[K].Msg_Cont);
       K = Error[K].Next) {
    Erroutc::Message& E = Error[K];
    if (E.Deleted) {
      continue;
    }
    E.Deleted = true;
    --Err_Vars::Warnings_Posted;
    if (E.Info) {
      --Err_Vars::Info_Warnings;
    }
    if (E.Warn_Err) {
      --Err_Vars::Warnings_As_Errors;
    }
  }
}

namespace {

// Unlinks the conditional warnings flagged (as posted) at N's position.
void Remove_Warnings_At(Node_Id N) {
  using Erroutc::Error;
  using Erroutc::No_Message;
  // The first loop finds the first message whose Optr equals N's Sloc and keeps its predecessor
  // for unlinking. The second loop covers only the consecutive run with that Optr.
  const Source_Ptr Loc = Sinfo::Nodes::Sloc(N);
  Message_Id Before = No_Message;
  Message_Id M = Erroutc::First_Message;
  while (M != No_Message && Error[M].Optr != Loc) {
    Before = M;
    M = Error[M].Next;
  }
  bool Changed = false;
  while (M != No_Message && Error[M].Optr == Loc) {
    const Erroutc::Message& E = Error[M];
    // Only Warn or Raise_Warn messages without Uncond can be removed. The first other message in
    // the run ends the removal, and it and the rest of the run stay linked.
    if (!((E.Warn || E.Raise_Warn) && !E.Uncond)) {
      break;
    }
    const Message_Id Next = E.Next;
    // Unlike deletion, the message leaves the chain. The head moves when the first message goes.
    // Last_Message moves back to Before when the tail goes, and becomes No_Message if the chain is
    // emptied.
    if (Before == No_Message) {
      Erroutc::First_Message = Next;
    } else {
      Error[Before].Next = Next;
    }
    if (Erroutc::Last_Message == M) {
      Erroutc::Last_Message = Before;
    }
    // A message with only Raise_Warn set does not lower Warnings_Posted.
    if (E.Warn) {
      --Err_Vars::Warnings_Posted;
    }
    if (E.Info) {
      --Err_Vars::Info_Warnings;
    }
    Changed = true;
    M = Next;
  }
  // Chain_Changes rises once per call that unlinked anything, not once per message.
  if (Changed) {
    ++Erroutc::Chain_Changes;
  }
}

Atree::Walk_Result Remove_Warnings_Visit(Node_Id N) {
  using namespace Sinfo::Nodes;
  // This case is a constraint-error raise node that differs from its original and has no
  // condition. If the node sits in a list, its original becomes the condition. Otherwise the
  // original is substituted back in its place. Warnings at N are removed in either case.
  if (Nkind(N) == N_RAISE_CONSTRAINT_ERROR && Atree::Differs_From_Original(N) &&
      Condition(N) == Types::Empty) {
    const Node_Id Orig = Atree::Original_Of(N);
    if (Nlists::Belongs_To_List(N)) {
      Set_Condition(N, Orig);
    } else {
      Atree::Substitute_Keeping_Original(N, Orig);
    }
  }
  Remove_Warnings_At(N);
  // Always returning OK lets the traversal reach every descendant.
  return Atree::OK;
}

} // namespace

void Remove_Warnings_In_Tree(Node_Id N) {
  // With no warnings posted there is nothing to unlink, so the tree walk is skipped.
  if (Err_Vars::Warnings_Posted == 0 || N == Types::Empty) {
    return;
  }
  Atree::Traverse_Subtree(N, Remove_Warnings_Visit);
}

void Remove_Warnings_In_List(List_Id L) {
  if (Err_Vars::Warnings_Posted == 0) {
    return;
  }
  Atree::Traverse_List(L, Remove_Warnings_Visit);
}

void Replace_Message_Text(Message_Id M, std::string_view Template) {
  using Erroutc::Error;
  // The template is expanded at the message's own flag position, and the saved buffer replaces the
  // old text. Under Debug_Flag_O the message is written at once with its source line. Its Next is
  // detached for that write and restored afterwards, so the chain is left as it was.
  Build_Message_Text(Template, Error[M].Sptr.Ptr);
  Error[M].Text = Erroutc::Save_Message_Text(Erroutc::Message_Text());
  if (Debug::Debug_Flag_O) {
    const Message_Id Next = Error[M].Next;
    Error[M].Next = Erroutc::No_Message;
    List_Source_Line(Error[M].Line, Error[M].Sfile, true);
    Erroutc::Write_Line_Messages(M);
    Error[M].Next = Next;
  }
}

void Copy_Identifier_With_File_Casing(const char* Identifier, const char* File_Name) {
  // Mixed case is used when no loaded source has File_Name as its full debug name, and the first
  // match wins.
  Casing::Casing_Kind C = Casing::MIXED_CASE;
  const std::string_view File(File_Name);
  for (Sinput::Source_File_Number S = 1; S <= Sinput::Last_Source_File(); ++S) {
    if (Namet::Name_Text(Sinput::Full_Debug_Name(S)) == File) {
      C = Sinput::Identifier_Casing(S);
      break;
    }
  }
  // The shared buffer is emptied first. Identifier is cut to the buffer's maximum length before it
  // is added.
  Namet::Shared_Name_Buffer.Length = 0;
  const size_t Len = std::min<size_t>(std::strlen(Identifier), Namet::Shared_Name_Buffer_Max);
  Namet::Shared_Buffer_Add_Text(std::string_view(Identifier, Len));
  Casing::Apply_Casing_To_Shared_Buffer(C, Casing::MIXED_CASE);
}

// ---------------------------------------------------------------------------
// Fixed-text reports

namespace {

using Opt::Language_Version;

// The continuation that tells how the unit may use a newer feature.
void Post_Version_Hint(std::string_view Switch_Text, Source_Ptr P) {
  if (Opt::Language_Version_Pragma == Types::Empty) {
    Post_At_Position("\\unit must be compiled with " + std::string(Switch_Text) + " switch", P);
  } else {
    Err_Vars::Msg_Sloc = Sinfo::Nodes::Sloc(Opt::Language_Version_Pragma);
    Post_At_Position("\\incompatible with Ada version set#", P);
  }
}

} // namespace

void Report_Ada_2005_Feature(std::string_view Feature) {
  // Each report posts only when the active version comes before the feature's version in
  // Language_Version. This one flags the current token.
  if (Opt::Ada_Language_Version < Language_Version::ADA_2005) {
    Post_At_Position(std::string(Feature) + " is an Ada 2005 extension", Scans::Token_Ptr);
    Post_Version_Hint("-vurl05", Scans::Token_Ptr);
  }
}

void Report_Ada_2012_Feature(std::string_view Feature, Source_Ptr P) {
  if (Opt::Ada_Language_Version < Language_Version::ADA_2012) {
    Post_At_Position(std::string(Feature) + " is an Ada 2012 feature", P);
    Post_Version_Hint("-vurl2012", P);
  }
}

void Report_Newer_Language_Feature(std::string_view Feature, Source_Ptr P) {
  if (Opt::Ada_Language_Version < Language_Version::ADA_2022) {
    Post_At_Position(std::string(Feature) + " is an Ada 2022 feature", P);
    Post_Version_Hint("-vurl2022", P);
  }
}

void Report_Extension_Feature(std::string_view Feature) {
  if (Opt::Ada_Language_Version != Language_Version::ADA_WITH_EXTENSIONS) {
    Post_At_Position(std::string(Feature) + " is a 'V'U'R'L specific extension", Scans::Token_Ptr);
    Post_At_Position("\\unit must be compiled with -vurlX switch", Scans::Token_Ptr);
  }
}

void Report_Restricted_Run_Time(std::string_view Feature, Node_Id N) {
  // Run_Time_Violations rises in both branches. In the second branch, configurable run-time mode
  // is checked only after the message is posted.
  if (Opt::No_Run_Time_Mode) {
    Post_On_Node("|" + std::string(Feature) + " not allowed in no run time mode", N);
  } else {
    Post_On_Node("|" + std::string(Feature) + " not supported by configuration>", N);
    VURL_CHECK(Opt::Configurable_Run_Time_Mode, "errout");
  }
  ++Err_Vars::Run_Time_Violations;
}

void Report_Bad_Interface_Override(Entity_Id E, Entity_Id Iface_Prim) {
  Post_On_Node("illegal overriding of subprogram inherited from interface", E);
  // Msg_Sloc is set once, before both posts, so the '#' of the continuation gives Iface_Prim's
  // location. The required mode depends on whether E is a function.
  Err_Vars::Msg_Sloc = Sinfo::Nodes::Sloc(Iface_Prim);
  if (Einfo::Entities::Ekind(E) == Einfo::Entities::E_FUNCTION) {
    Post_On_Node("\\first formal of & declared # must be of mode `IN` or access-to-constant", E);
  } else {
    Post_On_Node("\\first formal of & declared # must be of mode `OUT`, `IN OUT` or "
                 "access-to-variable",
                 E);
  }
}

} // namespace Errout

// The message table and its chain: deletion of duplicates, purging, the
// queries of the writers and the debugging aids.
#include "libinfo/erroutc.h"

#include "core/debug.h"
#include "core/err_vars.h"
#include "core/opt.h"
#include "core/output.h"
#include "libinfo/sinput.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace Erroutc {

// Message ids index this table from 1; No_Message, which is 0, is never a stored entry.
constinit Table::Table<Message, Message_Id> Error(1, 200, 200, "Error");

namespace {

constexpr const char* Unit_Name = "erroutc";

// The storage of the texts of the message table.
constinit std::vector<std::unique_ptr<char[]>> Message_Texts;

} // namespace

void Initialize() {
  Initialize_Error_Table();
  Initialize_Warnings_Table();
  Initialize_Specific_Warnings_Table();
}

void Initialize_Error_Table() {
  Error.Reset_Table();
  Message_Texts.clear();
  // Raising Chain_Changes makes every Chain_Tail_Cache walk the new chain instead of trusting a
  // tail left from the emptied table.
  ++Chain_Changes;
}

Message New_Message(Source_Ptr P, Source_Span Span, Source_Ptr Original, Node_Id Node) {
  Message E{};
  // Reads Message_Buffer and the Msg_ flags as they stand now, so it belongs after the template
  // has been prescanned and expanded.
  E.Text = Save_Message_Text(Message_Text());
  E.Next = No_Message;
  E.Prev = No_Message;
  E.Sfile = Sinput::File_Of_Position(P);
  E.Sptr = Span;
  E.Optr = Original;
  E.Insert_Ptr = Types::No_Location;
  // Line is the physical line of P; the span comes from the caller and need not start at P.
  E.Line = Sinput::Physical_Line_Number(P);
  // The column field is 16 bits wide: a column beyond it is kept at the
  // largest it holds rather than wrapped to a negative number.
  E.Col = static_cast<int16_t>(
      std::min<int32_t>(Sinput::Column_Number(P), std::numeric_limits<int16_t>::max()));
  E.Pragma_Msg = Msg_Is_Pragma;
  E.Warn = Msg_Is_Warning;
  E.Info = Msg_Is_Info;
  E.Check = Msg_Is_Check;
  E.Raise_Warn = Msg_Is_Raise;
  E.Warn_Chr[0] = Msg_Warn_Chr[0];
  E.Warn_Chr[1] = Msg_Warn_Chr[1];
  E.Style = Msg_Is_Style;
  E.Serious = Msg_Is_Serious;
  E.Uncond = Msg_Is_Unconditional;
  E.Warn_Err = false;
  E.Msg_Cont = Msg_Continues;
  E.Deleted = false;
  E.Node = Node;
  return E;
}

Stored_Text Save_Message_Text(std::string_view Text) {
  std::unique_ptr<char[]> Copy(new char[Text.size() + 1]);
  std::memcpy(Copy.get(), Text.data(), Text.size());
  Copy[Text.size()] = '\0';
  const Stored_Text Result{Copy.get(), static_cast<int32_t>(Text.size())};
  Message_Texts.push_back(std::move(Copy));
  return Result;
}

// ---------------------------------------------------------------------------
// The chain

namespace {

// Takes a deleted message out of the counters it was counted in when it
// was stored.
void Uncount_Deleted(const Message& M) {
  // Info is tested first, so an info warning lowers both Info_Warnings and Warnings_Posted. Style
  // counts as a warning, and a serious error also lowers Serious_Errors.
  if (M.Info) {
    if (M.Warn) {
      --Err_Vars::Info_Warnings;
      --Err_Vars::Warnings_Posted;
    } else {
      --Err_Vars::Info_Reports;
    }
  } else if (M.Warn || M.Style) {
    --Err_Vars::Warnings_Posted;
  } else if (M.Check) {
    --Err_Vars::Check_Messages;
  } else {
    --Err_Vars::Total_Errors;
    if (M.Serious) {
      --Err_Vars::Serious_Errors;
    }
  }
}

bool Is_Continuation(Message_Id M) {
  return M != No_Message && Error[M].Msg_Cont;
}

} // namespace

void Delete_Message(Message_Id D, Message_Id K) {
  for (;;) {
    // K's group must not run out before D's group does.
    VURL_CHECK(D != No_Message && K != No_Message, Unit_Name);
    Message& Dm = Error[D];
    Message& Km = Error[K];
    Dm.Deleted = true;
    Uncount_Deleted(Dm);
    if (Dm.Text.Length < Km.Text.Length) {
      Km.Text = Dm.Text;
    }
    D = Dm.Next;
    K = Km.Next;
    if (!Is_Continuation(D)) {
      break;
    }
  }
  ++Chain_Changes;
}

bool Same_Message_Text(Message_Id M1, Message_Id M2) {
  const std::string_view T1 = Error[M1].Text.View();
  const std::string_view T2 = Error[M2].Text.View();
  constexpr std::string_view Suffix = ", instance";
  // Long must carry at least one character after ", instance".
  auto Extends = [&](std::string_view Long, std::string_view Short) {
    return Long.size() > Short.size() + Suffix.size() && Long.starts_with(Short) &&
           Long.substr(Short.size(), Suffix.size()) == Suffix;
  };
  return T1 == T2 || Extends(T1, T2) || Extends(T2, T1);
}

void Drop_Duplicate(Message_Id M1, Message_Id M2) {
  // Only two live group heads with matching texts qualify; continuations are handled as part of
  // their head's group.
  if (Error[M1].Msg_Cont || Error[M2].Msg_Cont || Error[M1].Deleted || Error[M2].Deleted ||
      !Same_Message_Text(M1, M2)) {
    return;
  }
  Message_Id L1 = M1;
  Message_Id L2 = M2;
  for (;;) {
    const Message_Id N1 = Error[L1].Next;
    const Message_Id N2 = Error[L2].Next;
    // Continuations are compared pair by pair. The group that ends first is deleted, M1 when both
    // end together, and a differing pair leaves both groups alone.
    if (!Is_Continuation(N1)) {
      Delete_Message(M1, M2);
      return;
    }
    if (!Is_Continuation(N2)) {
      Delete_Message(M2, M1);
      return;
    }
    if (!Same_Message_Text(N1, N2)) {
      return;
    }
    L1 = N1;
    L2 = N2;
  }
}

void Purge_Messages(Source_Ptr From, Source_Ptr To) {
  Message_Id Kept = No_Message;
  bool Purged = false;
  for (Message_Id E = First_Message; E != No_Message;) {
    const Message& M = Error[E];
    const Message_Id Next = M.Next;
    // Both bounds are exclusive. Purged messages are unlinked but not marked Deleted, and only the
    // warning-or-style counter or the error counters are lowered.
    if (From < M.Sptr.Ptr && M.Sptr.Ptr < To) {
      if (M.Warn || M.Style) {
        --Err_Vars::Warnings_Posted;
      } else {
        --Err_Vars::Total_Errors;
        if (M.Serious) {
          --Err_Vars::Serious_Errors;
        }
      }
      if (Kept == No_Message) {
        First_Message = Next;
      } else {
        Error[Kept].Next = Next;
      }
      Purged = true;
    } else {
      Kept = E;
    }
    E = Next;
  }
  // A writer that appends after the last chained message must not append
  // after one that is no longer in the chain.
  if (Last_Message != No_Message) {
    Last_Message = Kept;
  }
  if (Purged) {
    ++Chain_Changes;
  }
}

Message_Id Next_Live_Message(Message_Id M) {
  // Skips deleted messages after M; M itself is not checked.
  if (M == No_Message) {
    return No_Message;
  }
  Message_Id N = Error[M].Next;
  while (N != No_Message && Error[N].Deleted) {
    N = Error[N].Next;
  }
  return N;
}

Source_Ptr Message_Position(Message_Id M) {
  return Error[M].Sptr.Ptr;
}

Message_Id Get_Current_Message() {
  return Current_Message;
}

int32_t Count_Pragma_Warnings() {
  int32_t Count = 0;
  for (Message_Id E = 1; E <= Error.Last(); ++E) {
    if (Error[E].Warn && Error[E].Pragma_Msg && !Error[E].Deleted) {
      ++Count;
    }
  }
  return Count;
}

bool Has_Compilation_Errors() {
  if (Err_Vars::Total_Errors != 0 || Err_Vars::Warnings_As_Errors != 0) {
    return true;
  }
  if (Opt::Warning_Mode != Opt::Warning_Treatment::TREAT_AS_ERROR) {
    return false;
  }
  return Count_Pragma_Warnings() < Err_Vars::Warnings_Posted - Err_Vars::Info_Warnings;
}

// ---------------------------------------------------------------------------
// Debugging

void Trace_Posted_Node(Node_Id N) {
  if (!Debug::Debug_Flag_1) {
    return;
  }
  Output::Write_Text("*** following error message posted on node id = #");
  Output::Write_Integer(N);
  Output::Write_Text_Line(" ***");
}

void Dump_Message(Message_Id M) {
  const Message& E = Error[M];
  Output::Debug_Write_Text_And_Integer("Dumping error message, Id =", M);
  Output::Debug_Write_Two_Texts("  Text     =", E.Text.View());
  Output::Debug_Write_Text_And_Integer("  Next     =", E.Next);
  Output::Debug_Write_Text_And_Integer("  Prev     =", E.Prev);
  Output::Debug_Write_Text_And_Integer("  Sfile    =", E.Sfile);
  Output::Write_Text("  Sptr     = ");
  Sinput::Print_Location(E.Sptr.Ptr);
  Output::End_Line();
  Output::Write_Text("  Optr     = ");
  Sinput::Print_Location(E.Optr);
  Output::End_Line();
  Output::Debug_Write_Text_And_Integer("  Line     =", E.Line);
  Output::Debug_Write_Text_And_Integer("  Col      =", E.Col);
  Output::Debug_Write_Text_And_Boolean("  Warn     =", E.Warn);
  Output::Debug_Write_Text_And_Boolean("  Warn_Err =", E.Warn_Err);
  Output::Write_Text("  Warn_Chr = '");
  Output::Write_Character(E.Warn_Chr[0]);
  Output::Write_Character(E.Warn_Chr[1]);
  Output::Write_Text_Line("'");
  Output::Debug_Write_Text_And_Boolean("  Style    =", E.Style);
  Output::Debug_Write_Text_And_Boolean("  Serious  =", E.Serious);
  Output::Debug_Write_Text_And_Boolean("  Uncond   =", E.Uncond);
  Output::Debug_Write_Text_And_Boolean("  Msg_Cont =", E.Msg_Cont);
  Output::Debug_Write_Text_And_Boolean("  Deleted  =", E.Deleted);
  Output::Debug_Write_Text_And_Integer("  Node     =", E.Node);
}

Message_Id Chain_Tail_Cache::Get() {
  // An empty chain gives No_Message whatever the cache holds.
  if (First_Message == No_Message) {
    return No_Message;
  }
  // A stale or unset tail is found again by walking from First_Message, and the result is kept
  // until Chain_Changes moves again.
  if (Tail == No_Message || Changes != Chain_Changes) {
    Tail = First_Message;
    while (Error[Tail].Next != No_Message) {
      Tail = Error[Tail].Next;
    }
    Changes = Chain_Changes;
  }
  return Tail;
}

} // namespace Erroutc

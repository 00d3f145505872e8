// The explanation of a circularity of the legacy elaboration order and of
// each dependency link.
#include "bind/binde-internal.h"
#include "core/debug.h"
#include "core/fname.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/output.h"
#include "libinfo/binderr.h"

namespace Binde {

using ALI::Unit;

namespace {

// Both unit slots are set on every call, so a message that names no unit resets them to No_Name
// instead of reusing the names of the previous message.
void Info(std::string_view Msg, Name_Id Unit_1 = Types::No_Name, Name_Id Unit_2 = Types::No_Name) {
  Binderr::Msg_Unit_1 = Unit_1;
  Binderr::Msg_Unit_2 = Unit_2;
  Binderr::Post_Info(Msg);
}

// An empty line after an explanation, written where the binder writes its
// messages.
void Message_Break() {
  // Under brief messages or non-verbose output the blank line goes to standard error and standard
  // output is selected afterwards; under verbose output a second blank line goes to whatever
  // output is selected at that point.
  if (Opt::Brief_Messages || !Opt::Verbose_Output) {
    Output::Select_Standard_Error();
    Output::End_Line();
    Output::Select_Standard_Output();
  }
  if (Opt::Verbose_Output) {
    Output::End_Line();
  }
}

// Writes the heading, the unit's index, two spaces and the unit name with its kind, leaving the
// line open for the caller.
void Write_Debug_Unit_Line(std::string_view Heading, Unit_Entry_Index U) {
  Output::Write_Text(Heading);
  Output::Write_Integer(U);
  Output::Write_Text("  ");
  Write_Unit(U);
}

// Debug listing (flag n) of the units still unchosen. Count starts at Num_Pred and drops by one
// for each link whose predecessor is also unchosen, so any remainder means Num_Pred disagrees with
// the links. An unchosen unit with Num_Pred 0 is only explained when it has Elaborate_Body.
void List_Unchosen_Units() {
  Output::End_Line();
  Output::End_Line();
  Output::Write_Text_Line("Diagnose_Elaboration_Problem called");
  Output::Write_Text_Line("List of remaining unchosen units and predecessors");
  for (Unit_Entry_Index U = 1; U <= ALI::Last_Unit_Entry(); ++U) {
    if (UNR[U].Chosen_Position != 0) {
      continue;
    }
    int32_t Count = UNR[U].Num_Pred;
    Output::End_Line();
    Write_Debug_Unit_Line("  Unchosen unit: #", U);
    Output::Write_Text(" (Num_Pred = ");
    Output::Write_Integer(Count);
    Output::Write_Character(')');
    Output::End_Line();
    if (Count == 0) {
      Output::Write_Text_Line(Unit[U].Elaborate_Body ? "    (not chosen because of Elaborate_Body)"
                                                     : "  ****************** why not chosen?");
    }
    // Every link is scanned for every unchosen unit, looking for the ones that end at U.
    for (int32_t L = 1; L <= Succ.Last(); ++L) {
      const Unit_Entry_Index Before = Succ[L].Before_Unit;
      if (Succ[L].After_Unit == U && UNR[Before].Chosen_Position == 0) {
        Write_Debug_Unit_Line("    unchosen predecessor: #", Before);
        Output::End_Line();
        --Count;
      }
    }
    if (Count != 0) {
      Output::Write_Text_Line("  **************** Num_Pred value wrong!");
    }
  }
}

// Looks for a path of links from U back to Goal of at least one link.
// Found, the links are explained from the last of the path back to the
// first and their units chosen into Order, as the unwinding of a recursive
// search would; the search keeps its own stack.
bool Find_Link(Bindo::Unit_Order& Order, Unit_Entry_Index Goal) {
  // One frame per unit on the current path, holding the successor link now being followed out of
  // that unit.
  struct Frame {
    Unit_Entry_Index U;
    int32_t Link; // the link being followed
  };
  std::vector<Frame> Path;
  // Reaching Goal with a non-empty path closes the cycle, and Goal is chosen first. A unit already
  // visited is not entered again; the caller pre-marks chosen units as visited. Otherwise the unit
  // is pushed with its first successor link, and false means "keep walking".
  auto Enter = [&](Unit_Entry_Index U) -> bool {
    if (U == Goal && !Path.empty()) {
      Choose(Order, U, " [Find_Link: base]");
      return true;
    }
    if (UNR[U].Visited) {
      return false;
    }
    UNR[U].Visited = true;
    Path.push_back(Frame{U, UNR[U].Successors});
    return false;
  };

  // With the path still empty, Goal is pushed rather than matched, so a cycle needs at least one
  // link.
  bool Found = Enter(Goal);
  while (!Found && !Path.empty()) {
    Frame& F = Path.back();
    // The unit has no links left. It is popped, and its parent moves past the link that led into
    // it.
    if (F.Link == 0) {
      Path.pop_back();
      if (!Path.empty()) {
        Path.back().Link = Succ[Path.back().Link].Next_Link;
      }
      continue;
    }
    const size_t Depth = Path.size();
    // If Enter pushed a frame, the path grew, and the parent keeps its link until the child is
    // exhausted.
    Found = Enter(Succ[F.Link].After_Unit);
    if (!Found && Path.size() == Depth) {
      // Nothing new to walk there: the next link of the same unit.
      Path.back().Link = Succ[Path.back().Link].Next_Link;
    }
  }
  if (!Found) {
    return false;
  }
  // The last frame holds the link into Goal. For G→A→B→G the links are explained as B→G, then A→B,
  // then G→A, and each frame's unit is chosen right after its link is explained.
  for (auto F = Path.rbegin(); F != Path.rend(); ++F) {
    Explain_Link(F->Link);
    Choose(Order, F->U, " [Find_Link: recursive]");
  }
  return true;
}

} // namespace

// A link touching an internal (predefined) file is skipped unless debug flag a is on.
void Explain_Link(int32_t Link) {
  const Successor_Link& L = Succ[Link];
  const Unit_Entry_Index Before = L.Before_Unit;
  const Unit_Entry_Index After = L.After_Unit;
  if (!Debug::Debug_Flag_a && (Fname::Is_Internal_File(Unit[Before].Source_File, true) ||
                               Fname::Is_Internal_File(Unit[After].Source_File, true))) {
    return;
  }
  const Name_Id Origin = Unit[L.Origin_Unit].Unit_Name;
  // A Via_Elaborate_Body link was redirected by Add_Link from a body to its spec at body+1, so
  // After-1 names the body the dependency really targets.
  Info("  $ must be elaborated before $", Unit[Before].Unit_Name,
       Unit[L.Via_Elaborate_Body ? After - 1 : After].Unit_Name);
  switch (L.Reason) {
  case Succ_Reason::WITHED:
    Info("     reason: with clause");
    break;
  case Succ_Reason::FORCED:
    Info("     reason: forced by -f switch");
    break;
  case Succ_Reason::ELAB:
    Info("     reason: pragma Elaborate in unit $", Origin);
    break;
  case Succ_Reason::ELAB_ALL:
    Info("     reason: pragma Elaborate_All in unit $", Origin);
    break;
  case Succ_Reason::ELAB_ALL_DESIRABLE:
    Info("     reason: implicit Elaborate_All in unit $", Origin);
    Info("     recompile $ with -vurlel for full details", Origin);
    break;
  case Succ_Reason::ELAB_DESIRABLE:
    Info("     reason: implicit Elaborate in unit $", Origin);
    Info("     recompile $ with -vurlel for full details", Origin);
    break;
  case Succ_Reason::SPEC_FIRST:
    Info("     reason: spec always elaborated before body");
    break;
  }
  if (L.Reason == Succ_Reason::ELAB_ALL || L.Reason == Succ_Reason::ELAB_ALL_DESIRABLE) {
    bool First = true;
    for (int32_t E = L.Chain; E != 0; E = Elab_All_Entries[E].Next_Entry) {
      const Name_Id Withed = Elab_All_Entries[E].Withed_Name;
      Info("        $", Withed);
      const std::string Text = Namet::Name_Text(Withed);
      // Names ending in "%b" are bodies; such an entry was added when a spec's body joined the
      // closure, and the next entry is that spec.
      const bool Is_Body = Text.size() >= 2 && Text.compare(Text.size() - 2, 2, "%b") == 0;
      if (Is_Body) {
        Info(First ? "           must be elaborated along with its spec:"
                   : "           which must be elaborated along with its spec:");
      } else {
        Info(First ? "           is withed by:" : "           which is withed by:");
      }
      First = false;
    }
    Info("        $", Unit[After].Unit_Name);
  }
  if (L.Via_Elaborate_Body) {
    Info("  $ must therefore be elaborated before $", Unit[Before].Unit_Name,
         Unit[After].Unit_Name);
    Info("     (because $ has a pragma Elaborate_Body)", Unit[After].Unit_Name);
  }
  // Zero formatting omits the blank line after each explanation.
  if (!Opt::Zero_Formatting) {
    Message_Break();
  }
}

// Messages go to standard error. For each unchosen unit in turn, a cycle back to it is searched
// among unchosen units only: Visited is reset per attempt, with chosen units marked visited. The
// first cycle found is explained, and the run ends with Unrecoverable_Error.
void Diagnose_Elaboration_Problem(Bindo::Unit_Order& Order) {
  Output::Select_Standard_Error();
  if (Debug::Debug_Flag_n) {
    List_Unchosen_Units();
  }
  Binderr::Post_Error("elaboration circularity detected");
  for (Unit_Entry_Index U = 1; U <= ALI::Last_Unit_Entry(); ++U) {
    if (UNR[U].Chosen_Position != 0) {
      continue;
    }
    for (Unit_Entry_Index V = 1; V <= ALI::Last_Unit_Entry(); ++V) {
      UNR[V].Visited = UNR[V].Chosen_Position != 0;
    }
    if (Find_Link(Order, U)) {
      Output::Flush_Buffer();
      throw Types::Unrecoverable_Error();
    }
  }
  // Every unchosen unit waits on another unchosen one, so they hold a cycle.
  VURL_CHECK(false, "binde: no circularity found among the units left");
  throw Types::Unrecoverable_Error();
}

} // namespace Binde

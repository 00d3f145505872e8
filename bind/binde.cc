// The dependency links of the legacy elaboration order, the closures of
// pragma Elaborate_All, the forced order of -f, the strongly connected
// components of units and the choice of one unit.
#include "bind/binde-internal.h"
#include "core/debug.h"
#include "core/fname.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "libinfo/binderr.h"
#include "libinfo/butil.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace Binde {

using ALI::Unit;
using ALI::Unit_Role;
using ALI::Withs;

// Each table is cleared by Initialize_Tables. UNR gets one record per unit, so UNR[U] belongs to
// unit U.
constinit Table::Table<Unit_Node_Record, Unit_Entry_Index> UNR(1, 500, 200, "UNR");
constinit Table::Table<Successor_Link, int32_t> Succ(1, 500, 200, "Succ");
constinit Table::Table<Elab_All_Entry, int32_t> Elab_All_Entries(1, 2000, 200, "Elab_All_Entries");

// Sized by Initialize_Tables to one slot per unit id plus slot 0; only root slots are filled, by
// Compute_SCCs.
std::vector<std::vector<Unit_Entry_Index>> SCC_Members;

// Head of the ready list, linked through Next_No_Pred; 0 means the list is empty.
Unit_Entry_Index No_Pred_Head = 0;
// Starts at the unit count and drops by one in each Choose; a positive value after a loop means
// some units were never placed.
int32_t Units_Left = 0;
int32_t Units_Chosen = 0;
// The unit whose with clauses Build_Dependencies is processing; Add_Link records it as each link's
// Origin_Unit, which the messages name.
Unit_Entry_Index Current_Unit = 0;
// True during the component pass. Only that pass reports missing units and forced-order problems
// and lists dependencies, so each message appears once.
bool SCC_Mode = false;
bool SCC_Order_Failed = false;

namespace {

bool Is_Spec(Unit_Entry_Index U) {
  return Unit[U].Role == Unit_Role::IS_SPEC;
}

// The with entries that take part in ordering: those naming a source, and
// not the interface of a stand-alone library.
bool Counts(const ALI::With_Record& W) {
  return W.Source_File != Types::No_Name && !W.SAL_Interface;
}

} // namespace

// The name's integer info is taken as a unit index and accepted only if it is in range and that
// unit carries this very name; otherwise the result is 0.
Unit_Entry_Index Unit_Of(Name_Id Unit_Name) {
  if (Unit_Name == Types::No_Name || Unit_Name == Types::Error_Name) {
    return 0;
  }
  const int32_t U = Namet::Name_Int_Info(Unit_Name);
  if (U < 1 || U > ALI::Last_Unit_Entry() || Unit[U].Unit_Name != Unit_Name) {
    return 0;
  }
  return U;
}

void Write_Unit(Unit_Entry_Index U) {
  Butil::Print_Unit_Name_With_Kind(Unit[U].Unit_Name);
}

// Each unit gets a zeroed record: no successors, no predecessors, unvisited and unchosen.
// Units_Left starts at the unit count.
void Initialize_Tables() {
  UNR.Init();
  Succ.Init();
  Elab_All_Entries.Init();
  No_Pred_Head = 0;
  Units_Chosen = 0;
  Units_Left = ALI::Last_Unit_Entry();
  for (Unit_Entry_Index U = 1; U <= ALI::Last_Unit_Entry(); ++U) {
    UNR.Add_Item(Unit_Node_Record{});
  }
  SCC_Members.assign(static_cast<size_t>(ALI::Last_Unit_Entry()) + 1, {});
}

// The new link becomes the head of Before's successor list, so each list runs newest first. The
// target's Num_Pred is raised, and Choose lowers it again.
void Add_Link(Unit_Entry_Index Before, Unit_Entry_Index After, Succ_Reason Reason, int32_t Chain) {
  Successor_Link Link{};
  Link.Before_Unit = Before;
  Link.Next_Link = UNR[Before].Successors;
  Link.Reason = Reason;
  Link.Origin_Unit = Current_Unit;
  Link.Chain = Chain;
  // A link to a body whose spec has Elaborate_Body goes to the spec: the
  // body is elaborated right after it.
  if (Unit[After].Role == Unit_Role::IS_BODY && Unit[After + 1].Elaborate_Body &&
      Before != After + 1) {
    Link.After_Unit = After + 1;
    Link.Via_Elaborate_Body = true;
  } else {
    Link.After_Unit = After;
    Link.Via_Elaborate_Body = false;
  }
  ++UNR[Link.After_Unit].Num_Pred;
  Succ.Add_Item(Link);
  UNR[Before].Successors = Succ.Last();
}

int32_t New_Elaborate_All_Entry(Name_Id Withed_Name, int32_t Next_Entry) {
  Elab_All_Entries.Add_Item(Elab_All_Entry{Withed_Name, Next_Entry});
  return Elab_All_Entries.Last();
}

void Add_Elaborate_All_Links(Unit_Entry_Index Before, Unit_Entry_Index After, Succ_Reason Reason,
                             int32_t Chain) {
  // A depth-first walk of the with closure of Before, kept on an explicit
  // stack: each frame is a unit and the next of its with entries to follow.
  struct Frame {
    // Chain is the entry telling how this unit was reached; Body_Done records whether a spec's
    // body has been visited after its withs.
    Unit_Entry_Index Unit_Id;
    ALI::With_Entry_Index Next_With;
    int32_t Chain;
    bool Body_Done;
  };
  std::vector<Frame> Stack;
  // Each unit of the closure is linked to After once per walk, since the caller clears Visited
  // before each walk, and is then pushed so that its own withs are followed.
  auto Visit = [&](Unit_Entry_Index B, int32_t B_Chain) {
    if (UNR[B].Visited) {
      return;
    }
    UNR[B].Visited = true;
    Add_Link(B, After, Reason, B_Chain);
    Stack.push_back(Frame{B, Unit[B].First_With, B_Chain, false});
  };

  Visit(Before, Chain);
  while (!Stack.empty()) {
    Frame& F = Stack.back();
    const Unit_Entry_Index B = F.Unit_Id;
    // Next_With must be at least 1, so a unit whose first with entry is 0 has no withs followed.
    if (F.Next_With <= Unit[B].Last_With && F.Next_With >= 1) {
      const ALI::With_Record W = Withs[F.Next_With++];
      // Interface withs of stand-alone libraries, withs without a library file, and limited withs
      // do not extend the closure.
      if (W.SAL_Interface || W.Library_File == Types::No_Name || W.Limited_With) {
        continue;
      }
      const Unit_Entry_Index X = Unit_Of(W.Unit_Name);
      // A unit outside the closure stops the bind. Plain drops the last two characters of a name,
      // the kind suffix, so "p%s" is written as "p".
      if (X == 0) {
        const Unit_Role Role = Unit[B].Role;
        const bool Is_Body = Role == Unit_Role::IS_BODY || Role == Unit_Role::IS_BODY_ONLY;
        auto Plain = [](Name_Id N) {
          std::string Text = Namet::Name_Text(N);
          return Text.size() >= 2 ? Text.substr(0, Text.size() - 2) : Text;
        };
        Osint::Stop_With_Error("could not find unit " + Plain(W.Unit_Name) + " needed by " +
                               Plain(Unit[B].Unit_Name) + (Is_Body ? " (Body)" : " (Spec)"));
      }
      const int32_t Entry = New_Elaborate_All_Entry(W.Unit_Name, F.Chain);
      Visit(X, Entry);
      continue;
    }
    // After its withs, a spec's body at B-1 joins the closure too, chained to the spec's entry.
    if (!F.Body_Done) {
      F.Body_Done = true;
      if (Is_Spec(B)) {
        const int32_t Entry = New_Elaborate_All_Entry(Unit[B - 1].Unit_Name, F.Chain);
        Visit(B - 1, Entry);
      }
      continue;
    }
    Stack.pop_back();
  }
}

// Units of a stand-alone library interface add no links from their own withs.
void Build_Dependencies() {
  for (Unit_Entry_Index U = 1; U <= ALI::Last_Unit_Entry(); ++U) {
    Current_Unit = U;
    if (Unit[U].SAL_Interface) {
      continue;
    }
    if (Unit[U].Role == Unit_Role::IS_BODY) {
      // The spec, at U+1, always precedes its body.
      Add_Link(U + 1, U, Succ_Reason::SPEC_FIRST, 0);
    }
    for (ALI::With_Entry_Index I = Unit[U].First_With; I >= 1 && I <= Unit[U].Last_With; ++I) {
      const ALI::With_Record W = Withs[I];
      if (!Counts(W)) {
        continue;
      }
      const Unit_Entry_Index X = Unit_Of(W.Unit_Name);
      if (X == 0) {
        // Only the component pass reports the missing unit, so the message is not repeated by the
        // older loop.
        if (SCC_Mode) {
          Binderr::Msg_File_1 = Unit[U].Source_File;
          Binderr::Msg_Unit_1 = W.Unit_Name;
          Binderr::Post_Error("{ depends on $ which no longer exists");
        }
        continue;
      }
      // Pragma Elaborate_All holds in both loops: the whole closure of the
      // withed unit comes first.
      if (W.Elaborate_All || (W.Elab_All_Desirable && !SCC_Mode)) {
        for (Unit_Node_Record& Node : UNR) {
          Node.Visited = false;
        }
        Add_Elaborate_All_Links(
            X, U, W.Elaborate_All ? Succ_Reason::ELAB_ALL : Succ_Reason::ELAB_ALL_DESIRABLE,
            New_Elaborate_All_Entry(W.Unit_Name, 0));
      } else if (W.Elaborate && W.Library_File != Types::No_Name) {
        Add_Link(X, U, Succ_Reason::WITHED, 0);
        if (Is_Spec(X)) {
          Add_Link(X - 1, U, Succ_Reason::ELAB, 0);
        }
      } else if (W.Elab_Desirable) {
        Add_Link(X, U, Succ_Reason::WITHED, 0);
        if (Is_Spec(X)) {
          Add_Link(X - 1, U, Succ_Reason::ELAB_DESIRABLE, 0);
        }
      } else if (!W.Limited_With) {
        Add_Link(X, U, Succ_Reason::WITHED, 0);
      }
    }
  }
  if (Opt::Elaboration_Order_File) {
    Read_Forced_Order();
  }
  // Only the component pass lists the dependencies, so they are never listed when only the older
  // loop runs.
  if ((Opt::List_Elaboration_Dependencies || Debug::Debug_Flag_e) && SCC_Mode) {
    List_Dependencies();
  }
}

// Each accepted unit named in the order file gets a FORCED link from the previously accepted one.
// A skipped line does not break the chain: for lines a, an internal unit, then b, the link is a→b.
void Read_Forced_Order() {
  std::unordered_map<Name_Id, int32_t> First_Line;
  Unit_Entry_Index Previous = 0;
  const Name_Id Order_File = Namet::Find_Or_Add_Name_Of_Text(*Opt::Elaboration_Order_File);
  Butil::Forced_Unit_Iterator Iter = Butil::Start_Forced_Order();
  auto Quoted_Line = [](Name_Id N, std::string_view What) {
    Output::Write_Character('"');
    Output::Write_Text(Namet::Name_Text(N));
    Output::Write_Character('"');
    Output::Write_Text(What);
    Output::End_Line();
  };
  while (Butil::Has_Next_Forced_Unit(Iter)) {
    Name_Id N;
    int32_t Line;
    Butil::Next_Forced_Unit(Iter, N, Line);
    // A repeated name is ignored, and the message names the line where it first appeared.
    if (auto Seen = First_Line.find(N); Seen != First_Line.end()) {
      if (SCC_Mode) {
        Binderr::Msg_File_1 = Order_File;
        Binderr::Msg_Nat_1 = Line;
        Binderr::Msg_Unit_1 = N;
        Binderr::Msg_Nat_2 = Seen->second;
        Binderr::Post_Error("{:#: duplicate unit name $ from line #");
      }
      continue;
    }
    First_Line.emplace(N, Line);
    const Unit_Entry_Index X = Unit_Of(N);
    if (X == 0) {
      if (SCC_Mode) {
        Quoted_Line(N, ": not present; ignored");
      }
      continue;
    }
    if (Fname::Is_Internal_File(Unit[X].Source_File, true)) {
      if (SCC_Mode) {
        Quoted_Line(N, ": predefined unit ignored");
      }
      continue;
    }
    if (Previous != 0) {
      if (SCC_Mode) {
        Write_Unit(Previous);
        Output::Write_Text(" <-- ");
        Write_Unit(X);
        Output::End_Line();
      }
      Add_Link(Previous, X, Succ_Reason::FORCED, 0);
    }
    Previous = X;
  }
}

// Tarjan's algorithm with explicit stacks. Index 0 marks an unvisited unit, and Counter numbers
// units from 1 in visiting order.
void Compute_SCCs() {
  const Unit_Entry_Index Last = ALI::Last_Unit_Entry();
  std::vector<int32_t> Index(static_cast<size_t>(Last) + 1, 0);
  std::vector<int32_t> Low(static_cast<size_t>(Last) + 1, 0);
  std::vector<bool> On_Stack(static_cast<size_t>(Last) + 1, false);
  std::vector<Unit_Entry_Index> Stack;
  int32_t Counter = 1;

  // The successors of U: its body's spec partner first (a spec and its
  // body always share a component), then the targets of its links.
  struct Frame {
    Unit_Entry_Index U;
    bool Partner_Done;
    int32_t Next_Link;
  };
  std::vector<Frame> Calls;

  auto Start = [&](Unit_Entry_Index U) {
    Index[U] = Low[U] = Counter++;
    Stack.push_back(U);
    On_Stack[U] = true;
    Calls.push_back(Frame{U, false, UNR[U].Successors});
  };

  for (Unit_Entry_Index Root = 1; Root <= Last; ++Root) {
    if (Index[Root] != 0) {
      continue;
    }
    Start(Root);
    while (!Calls.empty()) {
      Frame& F = Calls.back();
      const Unit_Entry_Index U = F.U;
      Unit_Entry_Index S = 0;
      if (!F.Partner_Done) {
        F.Partner_Done = true;
        // The edge from a body to its spec is added here, not in Succ; together with the
        // spec-first link it puts both in one component.
        if (Unit[U].Role == Unit_Role::IS_BODY) {
          S = U + 1;
        }
      } else if (F.Next_Link != 0) {
        S = Succ[F.Next_Link].After_Unit;
        F.Next_Link = Succ[F.Next_Link].Next_Link;
      } else {
        // U is done: close its component, then report its low link to the
        // unit that visited it.
        if (Low[U] == Index[U]) {
          // U is the root: everything above it on the stack forms its component, and U becomes
          // SCC_Root of each member.
          auto From = std::find(Stack.begin(), Stack.end(), U);
          std::vector<Unit_Entry_Index> Members(From, Stack.end());
          Stack.erase(From, Stack.end());
          for (Unit_Entry_Index M : Members) {
            On_Stack[M] = false;
            UNR[M].SCC_Root = U;
          }
          if (Debug::Debug_Flag_v) {
            Output::Write_Text("Root = ");
            Output::Write_Integer(U);
            Output::Write_Character(' ');
            Write_Unit(U);
            Output::Write_Text(" -- ");
            Output::Write_Integer(static_cast<int32_t>(Members.size()));
            Output::Write_Text(" units:");
            Output::End_Line();
            for (Unit_Entry_Index M : Members) {
              Output::Write_Text("   ");
              Output::Write_Integer(M);
              Output::Write_Character(' ');
              Write_Unit(M);
              Output::End_Line();
            }
          }
          SCC_Members[U] = std::move(Members);
        }
        Calls.pop_back();
        if (!Calls.empty()) {
          const Unit_Entry_Index Caller = Calls.back().U;
          // The finished unit's low link flows into its caller's.
          Low[Caller] = std::min(Low[Caller], Low[U]);
        }
        continue;
      }
      if (S == 0) {
        continue;
      }
      if (Index[S] == 0) {
        Start(S);
      } else if (On_Stack[S]) {
        // A unit still on the stack is in the current component, so its Index can lower U's low
        // link.
        Low[U] = std::min(Low[U], Index[S]);
      }
    }
  }

  // Every link between two components counts once against the component
  // it enters.
  for (int32_t L = 1; L <= Succ.Last(); ++L) {
    // Choose lowers this count as crossing links are released; the component loop takes a unit
    // only when its root's count is 0.
    const Unit_Entry_Index Root_After = UNR[Succ[L].After_Unit].SCC_Root;
    if (Root_After != UNR[Succ[L].Before_Unit].SCC_Root) {
      ++UNR[Root_After].SCC_Num_Pred;
    }
  }
}

// Marks the component order failed when a unit names, through Elaborate_All or its implicit form,
// a unit in its own component.
void Check_Elaborate_All_In_SCC() {
  for (Unit_Entry_Index U = 1; U <= ALI::Last_Unit_Entry(); ++U) {
    if (Unit[U].SAL_Interface) {
      continue;
    }
    for (ALI::With_Entry_Index I = Unit[U].First_With; I >= 1 && I <= Unit[U].Last_With; ++I) {
      const ALI::With_Record& W = Withs[I];
      if (!Counts(W) || !(W.Elaborate_All || W.Elab_All_Desirable)) {
        continue;
      }
      const Unit_Entry_Index X = Unit_Of(W.Unit_Name);
      if (X != 0 && UNR[X].SCC_Root == UNR[U].SCC_Root) {
        SCC_Order_Failed = true;
      }
    }
  }
}

void Build_No_Pred_List() {
  No_Pred_Head = 0;
  for (Unit_Entry_Index U = 1; U <= ALI::Last_Unit_Entry(); ++U) {
    if (UNR[U].Num_Pred == 0) {
      // Prepending in ascending order leaves the highest id at the head: ready units 2, 5 and 7
      // give the list 7, 5, 2.
      UNR[U].Next_No_Pred = No_Pred_Head;
      No_Pred_Head = U;
    }
  }
}

void Choose(Bindo::Unit_Order& Order, Unit_Entry_Index U, std::string_view Message) {
  if (Debug::Debug_Flag_c) {
    Output::Write_Text("Choosing Unit ");
    Write_Unit(U);
    Output::Write_Text(Message);
  }
  Order.Add_Item(U);

  // Off the list of units without pending predecessors.
  if (No_Pred_Head == U) {
    No_Pred_Head = UNR[U].Next_No_Pred;
  } else {
    for (Unit_Entry_Index P = No_Pred_Head; P != 0; P = UNR[P].Next_No_Pred) {
      if (UNR[P].Next_No_Pred == U) {
        UNR[P].Next_No_Pred = UNR[U].Next_No_Pred;
        break;
      }
    }
  }

  for (int32_t L = UNR[U].Successors; L != 0; L = Succ[L].Next_Link) {
    const Unit_Entry_Index After = Succ[L].After_Unit;
    // A successor whose count reaches 0 is pushed onto the head of the ready list.
    --UNR[After].Num_Pred;
    if (Debug::Debug_Flag_n) {
      Output::Write_Text("  decrementing Num_Pred for unit ");
      Write_Unit(After);
      Output::Write_Text(" new value = ");
      Output::Write_Integer(UNR[After].Num_Pred);
      Output::End_Line();
    }
    if (UNR[After].Num_Pred == 0) {
      UNR[After].Next_No_Pred = No_Pred_Head;
      No_Pred_Head = After;
    }
    // A released link that crosses components also lowers the pending count of the target's root.
    if (SCC_Mode && UNR[After].SCC_Root != UNR[U].SCC_Root) {
      const Unit_Entry_Index Root = UNR[After].SCC_Root;
      --UNR[Root].SCC_Num_Pred;
      if (Debug::Debug_Flag_n) {
        Output::Write_Text("  decrementing SCC_Num_Pred for unit ");
        Write_Unit(Root);
        Output::Write_Text(" new value = ");
        Output::Write_Integer(UNR[Root].SCC_Num_Pred);
        Output::End_Line();
      }
    }
  }

  --Units_Left;
  ++Units_Chosen;
  if (Debug::Debug_Flag_c) {
    Output::Write_Character(' ');
    Output::Write_Integer(Units_Chosen);
    Output::Write_Character('+');
    Output::Write_Integer(Units_Left);
    Output::Write_Character('=');
    Output::Write_Integer(ALI::Last_Unit_Entry());
    Output::End_Line();
  }
  // Positions are 1-based, and 0 means unchosen.
  UNR[U].Chosen_Position = Units_Chosen;

  // The body of a spec with Elaborate_Body comes right after it.
  if (Unit[U].Elaborate_Body && Is_Spec(U) && !Unit[U].SAL_Interface) {
    Choose(Order, U - 1, " [Elaborate_Body]");
  }
}

} // namespace Binde

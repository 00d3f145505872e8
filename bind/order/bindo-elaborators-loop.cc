// The elaboration loop. The candidate sets keep, besides their members, a
// heap of the members by their rank in the vertex precedence (a strict total
// order computed once), so that each pick takes the best member without
// scanning the set; members that leave the set are dropped from the heap
// when they reach its top.
#include "bind/order/bindo-elaborators.h"
#include "bind/order/bindo-writers.h"
#include "core/debug.h"
#include "core/namet.h"
#include "core/output.h"
#include "libinfo/butil.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <string>
#include <vector>

namespace Bindo::Elaborators {

using namespace Graphs;
using Graphs::Library_Graphs::Library_Graph;

namespace {

bool Tracing() {
  return Debug::Debug_Flag_Underscore_T;
}

// A set of vertices named by their dense index in the graph.
class Vertex_Set {
public:
  // Pos maps each vertex index to its slot in Members, or to -1 when absent, so membership tests,
  // inserts and erases take constant time. Indices must be below Vertices.
  explicit Vertex_Set(size_t Vertices) : Pos(Vertices, -1) { Members.reserve(Vertices); }

  bool Contains(int32_t I) const { return Pos[size_t(I)] >= 0; }
  size_t Size() const { return Members.size(); }
  bool Empty() const { return Members.empty(); }
  const std::vector<int32_t>& Elements() const { return Members; }

  // True when I was not a member.
  bool Insert(int32_t I) {
    if (Contains(I)) {
      return false;
    }
    Pos[size_t(I)] = int32_t(Members.size());
    Members.push_back(I);
    return true;
  }
  void Erase(int32_t I) {
    const int32_t P = Pos[size_t(I)];
    if (P < 0) {
      return;
    }
    const int32_t Last = Members.back();
    Members[size_t(P)] = Last;
    Pos[size_t(Last)] = P;
    Members.pop_back();
    Pos[size_t(I)] = -1;
  }
  // Only the slots of current members are reset, so the cost follows the set's size, not the
  // graph's.
  void Clear() {
    for (int32_t I : Members) {
      Pos[size_t(I)] = -1;
    }
    Members.clear();
  }

private:
  std::vector<int32_t> Pos;
  std::vector<int32_t> Members;
};

// A set of elaborable vertices with the best one at hand.
class Candidate_Set : public Vertex_Set {
public:
  // Rank is held by reference and must outlive the set; Elaborator declares Rank before its
  // candidate sets.
  Candidate_Set(size_t Vertices, const std::vector<int32_t>& Rank)
      : Vertex_Set(Vertices), Rank(Rank) {}

  // A heap entry is pushed only for a new member. A lower rank means higher precedence, so the top
  // of the min-heap is the best member.
  void Add(int32_t I) {
    if (Insert(I)) {
      Heap.push({Rank[size_t(I)], I});
    }
  }
  void Reset() {
    Clear();
    // Emptying the heap as well as the members keeps stale entries from piling up across
    // components.
    Heap = {};
  }
  // The member of highest precedence, or -1.
  int32_t Best() {
    // Erase leaves the heap untouched, so entries of vertices that are no longer members are
    // popped here when they reach the top. A vertex erased and then added again has two entries of
    // equal rank, and either one names a member.
    while (!Heap.empty() && !Contains(Heap.top().second)) {
      Heap.pop();
    }
    return Heap.empty() ? -1 : Heap.top().second;
  }

private:
  using Entry = std::pair<int32_t, int32_t>; // rank, vertex
  const std::vector<int32_t>& Rank;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> Heap;
};

class Elaborator {
public:
  // Members are built in declaration order. Vertices, Index_Of and Rank come before the sets, and
  // Compute_Ranks fills Index_Of while it produces Rank, so both are ready when the candidate sets
  // take Rank.
  Elaborator(Library_Graph& G, Unit_Order& Order)
      : G(G), Order(Order), Vertices(G.All_Vertices().begin(), G.All_Vertices().end()),
        Rank(Compute_Ranks()), All_Elaborable(Vertices.size(), Rank), All_Waiting(Vertices.size()),
        Comp_Elaborable(Vertices.size(), Rank), Comp_Waiting(Vertices.size()) {}

  Order_Outcome Run();

private:
  // Index_Of is filled only for the graph's vertices, so V must be one of them.
  int32_t Index(LGV_Id V) const { return Index_Of.Get(V); }
  LGV_Id Vertex(int32_t I) const { return Vertices[size_t(I)]; }

  std::vector<int32_t> Compute_Ranks();
  // A vertex with predecessors still pending may be chosen only if it is dynamically elaborated
  // and weakly elaborable.
  bool Is_Weakly_Elaborable(LGV_Id V) const {
    return G.Is_Dynamically_Elaborated(V) && G.Is_Weakly_Elaborable_Vertex(V);
  }
  bool Has_Ready_Body(LGV_Id V) const;

  LGV_Id Pick_Best_Elaborable(Candidate_Set& Set, int32_t Step, int Indent);
  LGV_Id Pick_Best_Weakly_Elaborable(const Vertex_Set& Set, int32_t Step, int Indent);
  void Order_Component(Comp_Id Comp, int32_t Step);
  void Order_Vertex(LGV_Id V, int32_t Step, int Indent);
  void Release_Successor(LGE_Id E, int32_t Step, int Indent);
  void Add_Elaborable_Vertex(LGV_Id V, Candidate_Set& Set, int32_t Step, std::string_view Msg,
                             int Indent);
  void Add_One_Elaborable(LGV_Id V, Candidate_Set& Set, int32_t Step, std::string_view Msg,
                          int Indent);

  // Traces.
  void Trace_Step(int32_t Step) const;
  void Trace_Vertex(LGV_Id V, std::string_view Msg, int32_t Step, int Indent) const;
  void Trace_Vertices(const Vertex_Set& Set, std::string_view Set_Msg, std::string_view Vertex_Msg,
                      int32_t Step, int Indent) const;
  void Trace_Component(Comp_Id Comp, std::string_view Msg, int32_t Step) const;

  Library_Graph& G;
  Unit_Order& Order;
  std::vector<LGV_Id> Vertices;
  Id_Map<LGV_Id, int32_t> Index_Of;
  std::vector<int32_t> Rank;
  Candidate_Set All_Elaborable;
  Vertex_Set All_Waiting;
  Candidate_Set Comp_Elaborable;
  Vertex_Set Comp_Waiting;
};

// The vertex precedence as one sort key: predefined units first, then
// internal ones, then preelaborated ones, then by unit name; the body of an
// Elaborate_Body spec sorts right after its spec.
std::vector<int32_t> Elaborator::Compute_Ranks() {
  struct Key {
    bool Not_Predefined;
    bool Not_Internal;
    bool Not_Preelaborated;
    std::string Name;
    bool Paired_Body;
    int32_t Index;
  };
  std::vector<Key> Keys;
  Keys.reserve(Vertices.size());
  for (size_t I = 0; I < Vertices.size(); ++I) {
    const LGV_Id V = Vertices[I];
    Index_Of.Set(V, int32_t(I));
    // A body paired by Elaborate_Body takes its spec's flags and name, so it ties with its spec on
    // every field before Paired_Body.
    const bool Paired_Body = G.Is_Body_Of_Spec_With_Elaborate_Body(V);
    const LGV_Id K = Paired_Body ? G.Corresponding_Item(V) : V;
    Keys.push_back({!G.Is_Predefined_Unit(K), !G.Is_Internal_Unit(K), !G.Is_Preelaborated_Unit(K),
                    Namet::Name_Text(G.Name(K)), Paired_Body, int32_t(I)});
  }
  // The flags are stored negated so that having a property, stored as false, sorts first. The
  // index tie-break makes the order strict and total, so the ranks do not depend on sort
  // stability.
  std::sort(Keys.begin(), Keys.end(), [](const Key& L, const Key& R) {
    if (L.Not_Predefined != R.Not_Predefined) {
      return R.Not_Predefined;
    }
    if (L.Not_Internal != R.Not_Internal) {
      return R.Not_Internal;
    }
    if (L.Not_Preelaborated != R.Not_Preelaborated) {
      return R.Not_Preelaborated;
    }
    const int C = std::string_view(L.Name).compare(R.Name);
    if (C != 0) {
      return C < 0;
    }
    if (L.Paired_Body != R.Paired_Body) {
      return R.Paired_Body;
    }
    return L.Index < R.Index;
  });
  std::vector<int32_t> Result(Vertices.size());
  // Maps each vertex index to its sorted position. Take spec A with Elaborate_Body, its body, and
  // unit B, all with equal flags. A gets 0, A's body gets 1 because Paired_Body breaks the tie on
  // A's name, and B gets 2.
  for (size_t R = 0; R < Keys.size(); ++R) {
    Result[size_t(Keys[R].Index)] = int32_t(R);
  }
  return Result;
}

// A spec with Elaborate_Body always reports its body ready, so Order_Vertex places that body right
// after it. Any other spec qualifies only when its body exists and is elaborable now.
bool Elaborator::Has_Ready_Body(LGV_Id V) const {
  if (G.Is_Spec_With_Elaborate_Body(V)) {
    return true;
  }
  if (!G.Is_Spec_With_Body(V)) {
    return false;
  }
  const LGV_Id Body = G.Corresponding_Item(V);
  return Present(Body) && G.Is_Elaborable_Vertex(Body);
}

LGV_Id Elaborator::Pick_Best_Elaborable(Candidate_Set& Set, int32_t Step, int Indent) {
  for (int32_t Best = Set.Best(); Best >= 0; Best = Set.Best()) {
    if (G.Is_Elaborable_Vertex(Vertex(Best))) {
      if (Tracing()) {
        Trace_Vertex(Vertex(Best), "initial best elaborable vertex", Step, Indent);
      }
      return Vertex(Best);
    }
    // Never happens: a member stays elaborable until it is elaborated.
    Set.Erase(Best);
  }
  return No_Library_Graph_Vertex;
}

LGV_Id Elaborator::Pick_Best_Weakly_Elaborable(const Vertex_Set& Set, int32_t Step, int Indent) {
  LGV_Id Best = No_Library_Graph_Vertex;
  // The set is scanned in full because the pending weak counts that Compare_Weak_Precedence uses
  // change as vertices are ordered. The first qualifying vertex seeds Best, and only a strictly
  // higher one replaces it.
  for (int32_t I : Set.Elements()) {
    const LGV_Id V = Vertex(I);
    if (!Is_Weakly_Elaborable(V)) {
      continue;
    }
    if (!Present(Best)) {
      Best = V;
      if (Tracing()) {
        Trace_Vertex(V, "initial best weakly elaborable vertex", Step, Indent);
      }
    } else if (Compare_Weak_Precedence(G, V, Best) == Precedence_Kind::HIGHER_PRECEDENCE) {
      Best = V;
      if (Tracing()) {
        Trace_Vertex(V, "better weakly elaborable vertex", Step, Indent);
      }
    }
  }
  return Best;
}

Order_Outcome Elaborator::Run() {
  // Every vertex starts in one of the two global sets, depending on whether it is elaborable now.
  for (size_t I = 0; I < Vertices.size(); ++I) {
    const LGV_Id V = Vertices[I];
    if (G.Is_Elaborable_Vertex(V)) {
      if (!All_Elaborable.Contains(int32_t(I))) {
        if (Tracing()) {
          Trace_Vertex(V, "add elaborable vertex", 0, 0);
        }
        All_Elaborable.Add(int32_t(I));
      }
    } else if (!All_Waiting.Contains(int32_t(I))) {
      if (Tracing()) {
        Trace_Vertex(V, "add waiting vertex", 0, 0);
      }
      All_Waiting.Insert(int32_t(I));
    }
  }

  // Each step picks a global vertex, strongly elaborable first and weakly second, and orders its
  // whole component; the loop ends when neither pick succeeds.
  for (int32_t Step = 1;; ++Step) {
    if (Tracing()) {
      Trace_Vertices(All_Elaborable, "elaborable vertices", "elaborable vertex", Step, 0);
      Trace_Vertices(All_Waiting, "waiting vertices", "waiting vertex", Step, 0);
    }
    LGV_Id V = Pick_Best_Elaborable(All_Elaborable, Step, 0);
    if (!Present(V)) {
      V = Pick_Best_Weakly_Elaborable(All_Waiting, Step, 0);
    }
    if (!Present(V)) {
      break;
    }
    Order_Component(G.Component(V), Step);
  }

  // An Elaborate_All cycle is reported as such even if the waiting set is empty; otherwise any
  // vertex still waiting means a circularity.
  if (G.Has_Elaborate_All_Cycle()) {
    return Order_Outcome::ORDER_HAS_ELABORATE_ALL_CIRCULARITY;
  }
  return All_Waiting.Empty() ? Order_Outcome::ORDER_OK : Order_Outcome::ORDER_HAS_CIRCULARITY;
}

void Elaborator::Order_Component(Comp_Id Comp, int32_t Step) {
  if (Tracing()) {
    Trace_Component(Comp, "elaborating component", Step);
  }
  // The component sets are reset on entry and on exit, so they hold only the component being
  // ordered. Vertices already in the order are skipped.
  Comp_Elaborable.Reset();
  Comp_Waiting.Clear();
  for (LGV_Id V : G.Component_Vertices(Comp)) {
    const int32_t I = Index(V);
    if (G.In_Elaboration_Order(V)) {
      continue;
    }
    if (G.Is_Elaborable_Vertex(V)) {
      if (!Comp_Elaborable.Contains(I)) {
        if (Tracing()) {
          Trace_Vertex(V, "add elaborable component vertex", Step, 0);
        }
        Comp_Elaborable.Add(I);
      }
    } else if (!Comp_Waiting.Contains(I)) {
      if (Tracing()) {
        Trace_Vertex(V, "add waiting component vertex", Step, 0);
      }
      Comp_Waiting.Insert(I);
    }
  }

  for (;;) {
    if (Tracing()) {
      Trace_Vertices(Comp_Elaborable, "elaborable component vertices",
                     "elaborable component vertex", Step, 2);
      Trace_Vertices(Comp_Waiting, "waiting component vertices", "waiting component vertex", Step,
                     2);
    }
    // The same two-stage pick applies inside the component; the component is finished when neither
    // set yields a vertex.
    LGV_Id V = Pick_Best_Elaborable(Comp_Elaborable, Step, 2);
    if (!Present(V)) {
      V = Pick_Best_Weakly_Elaborable(Comp_Waiting, Step, 2);
    }
    if (!Present(V)) {
      Comp_Elaborable.Reset();
      Comp_Waiting.Clear();
      return;
    }
    Order_Vertex(V, Step, 2);
  }
}

void Elaborator::Order_Vertex(LGV_Id V, int32_t Step, int Indent) {
  for (;;) {
    if (Tracing()) {
      Trace_Vertex(V, "elaborating vertex", Step, Indent);
    }
    const int32_t I = Index(V);
    // The vertex leaves all four sets before it is marked, so no set offers it again; any heap
    // entries left behind are dropped by Best.
    All_Elaborable.Erase(I);
    Comp_Elaborable.Erase(I);
    All_Waiting.Erase(I);
    Comp_Waiting.Erase(I);
    G.Set_In_Elaboration_Order(V);
    // The unit is appended before its successors are released, so the order follows the picks.
    Order.Add_Item(G.Unit(V));
    for (LGE_Id E : G.Edges_To_Successors(V)) {
      Release_Successor(E, Step, Indent + 2);
    }
    // When the body is ready, the loop continues with it in the same step, so spec and body are
    // placed back to back and the body's successors are released in turn.
    if (!Has_Ready_Body(V)) {
      return;
    }
    V = G.Corresponding_Item(V);
  }
}

void Elaborator::Release_Successor(LGE_Id E, int32_t Step, int Indent) {
  const LGV_Id Pred = G.Predecessor(E);
  const LGV_Id Succ = G.Successor(E);
  if (Tracing()) {
    Trace_Vertex(Succ, "updating successor", Step, Indent);
  }
  // Same_Component is read before the counts change. A cross-component edge lowers both the
  // successor's count and its component's count.
  const bool Same_Component = G.In_Same_Component(Pred, Succ);
  G.Decrement_Pending_Predecessors(Succ, E);
  if (!Same_Component) {
    G.Decrement_Pending_Predecessors(G.Component(Succ), E);
  }
  if (G.Is_Elaborable_Vertex(Succ)) {
    // A successor in the predecessor's component joins Comp_Elaborable, and the component check
    // below is skipped.
    if (Same_Component) {
      Add_Elaborable_Vertex(Succ, Comp_Elaborable, Step, "add elaborable component successor",
                            Indent + 2);
      return;
    }
    Add_Elaborable_Vertex(Succ, All_Elaborable, Step, "add elaborable successor", Indent + 2);
  }
  // Once the successor's component is elaborable, each elaborable vertex of that component becomes
  // a global candidate, not only Succ.
  if (!Same_Component && G.Is_Elaborable_Component(G.Component(Succ))) {
    for (LGV_Id V : G.Component_Vertices(G.Component(Succ))) {
      if (G.Is_Elaborable_Vertex(V)) {
        Add_Elaborable_Vertex(V, All_Elaborable, Step, "add elaborable vertex", Indent + 2);
      }
    }
  }
}

void Elaborator::Add_One_Elaborable(LGV_Id V, Candidate_Set& Set, int32_t Step,
                                    std::string_view Msg, int Indent) {
  const int32_t I = Index(V);
  // A vertex entering a candidate set is first taken out of both waiting sets.
  All_Waiting.Erase(I);
  Comp_Waiting.Erase(I);
  if (!Set.Contains(I)) {
    if (Tracing()) {
      Trace_Vertex(V, Msg, Step, Indent);
    }
    Set.Add(I);
  }
}

void Elaborator::Add_Elaborable_Vertex(LGV_Id V, Candidate_Set& Set, int32_t Step,
                                       std::string_view Msg, int Indent) {
  Add_One_Elaborable(V, Set, Step, Msg, Indent);
  // The complementary vertex, when present, joins the same set along with V.
  const LGV_Id Partner = G.Complementary_Vertex(V, false);
  if (Present(Partner)) {
    Add_One_Elaborable(Partner, Set, Step, Msg, Indent);
  }
}

void Elaborator::Trace_Step(int32_t Step) const {
  const std::string Digits = std::to_string(Step);
  // Steps are right-aligned in four columns: step 7 prints as three blanks and 7, while step 12345
  // prints all five digits with no blanks.
  if (Digits.size() < 4) {
    Output::Write_Blanks(int(4 - Digits.size()));
  }
  Output::Write_Text(Digits);
  Output::Write_Text(": ");
}

void Elaborator::Trace_Vertex(LGV_Id V, std::string_view Msg, int32_t Step, int Indent) const {
  const auto Count_Line = [&](std::string_view Label, int32_t N) {
    Trace_Step(Step);
    Output::Write_Blanks(Indent + 2);
    Output::Write_Text(Label);
    Writers::Write_Count(N);
    Output::End_Line();
  };
  Trace_Step(Step);
  Output::Write_Blanks(Indent);
  Output::Write_Text(Msg);
  Output::Write_Text(" (LGV_Id_");
  Output::Write_Integer(int32_t(V));
  Output::Write_Text(")");
  Output::End_Line();
  Trace_Step(Step);
  Output::Write_Blanks(Indent + 2);
  Output::Write_Text("name = ");
  Namet::Print_Name(G.Name(V));
  Output::End_Line();
  Trace_Step(Step);
  Output::Write_Blanks(Indent + 2);
  Output::Write_Text("Component (Comp_Id_");
  Output::Write_Integer(G.Component(V));
  Output::Write_Text(")");
  Output::End_Line();
  Count_Line("pending strong predecessors: ", G.Pending_Strong_Predecessors(V));
  Count_Line("pending weak predecessors  : ", G.Pending_Weak_Predecessors(V));
  Count_Line("pending strong components  : ", G.Pending_Strong_Predecessors(G.Component(V)));
  Count_Line("pending weak components    : ", G.Pending_Weak_Predecessors(G.Component(V)));
}

void Elaborator::Trace_Vertices(const Vertex_Set& Set, std::string_view Set_Msg,
                                std::string_view Vertex_Msg, int32_t Step, int Indent) const {
  Trace_Step(Step);
  Output::Write_Blanks(Indent);
  Output::Write_Text(Set_Msg);
  Output::Write_Text(": ");
  Output::Write_Integer(int32_t(Set.Size()));
  Output::End_Line();
  // Members in graph order, whatever order the set keeps them in.
  std::vector<int32_t> Members = Set.Elements();
  std::sort(Members.begin(), Members.end());
  for (int32_t I : Members) {
    Trace_Vertex(Vertex(I), Vertex_Msg, Step, Indent + 2);
  }
}

void Elaborator::Trace_Component(Comp_Id Comp, std::string_view Msg, int32_t Step) const {
  Trace_Step(Step);
  Output::Write_Text(Msg);
  Output::Write_Text(" (Comp_Id_");
  Output::Write_Integer(Comp);
  Output::Write_Text(")");
  Output::End_Line();
  Trace_Step(Step);
  Output::Write_Text("  pending strong predecessors: ");
  Writers::Write_Count(G.Pending_Strong_Predecessors(Comp));
  Output::End_Line();
  Trace_Step(Step);
  Output::Write_Text("  pending weak predecessors  : ");
  Writers::Write_Count(G.Pending_Weak_Predecessors(Comp));
  Output::End_Line();
}

// Rules 1 and 2 of both comparisons: a spec with Elaborate_Body before its
// body. EQUAL_PRECEDENCE when they do not decide.
Precedence_Kind Compare_Pair(const Library_Graph& G, LGV_Id V1, LGV_Id V2) {
  // Is_Elaborate_Body_Pair(V1, V2) gives V1 precedence; testing both directions lets either
  // argument order decide.
  if (G.Is_Elaborate_Body_Pair(V1, V2)) {
    return Precedence_Kind::HIGHER_PRECEDENCE;
  }
  if (G.Is_Elaborate_Body_Pair(V2, V1)) {
    return Precedence_Kind::LOWER_PRECEDENCE;
  }
  return Precedence_Kind::EQUAL_PRECEDENCE;
}

Precedence_Kind Compare_Names(const Library_Graph& G, LGV_Id V1, LGV_Id V2) {
  // Never returns EQUAL_PRECEDENCE: unless V1's name sorts first, including when the names are
  // equal, V1 has lower precedence.
  return Butil::Unit_Name_Sorts_Before(G.Name(V1), G.Name(V2)) ? Precedence_Kind::HIGHER_PRECEDENCE
                                                               : Precedence_Kind::LOWER_PRECEDENCE;
}

} // namespace

Precedence_Kind Compare_Vertex_Precedence(const Library_Graph& G, LGV_Id V1, LGV_Id V2) {
  const Precedence_Kind Pair = Compare_Pair(G, V1, V2);
  if (Pair != Precedence_Kind::EQUAL_PRECEDENCE) {
    return Pair;
  }
  // Having a property wins, and the first flag that differs decides: a predefined V1 against a
  // non-predefined V2 is HIGHER_PRECEDENCE.
  const std::pair<bool, bool> Flags[] = {
      {G.Is_Predefined_Unit(V1), G.Is_Predefined_Unit(V2)},
      {G.Is_Internal_Unit(V1), G.Is_Internal_Unit(V2)},
      {G.Is_Preelaborated_Unit(V1), G.Is_Preelaborated_Unit(V2)},
  };
  for (const auto& [F1, F2] : Flags) {
    if (F1 != F2) {
      return F1 ? Precedence_Kind::HIGHER_PRECEDENCE : Precedence_Kind::LOWER_PRECEDENCE;
    }
  }
  return Compare_Names(G, V1, V2);
}

Precedence_Kind Compare_Weak_Precedence(const Library_Graph& G, LGV_Id V1, LGV_Id V2) {
  const Precedence_Kind Pair = Compare_Pair(G, V1, V2);
  if (Pair != Precedence_Kind::EQUAL_PRECEDENCE) {
    return Pair;
  }
  const int32_t W1 = G.Pending_Predecessors_For_Elaboration(V1).Weak;
  const int32_t W2 = G.Pending_Predecessors_For_Elaboration(V2).Weak;
  // Fewer pending weak predecessors wins: with W1 = 1 and W2 = 3, V1 has higher precedence.
  if (W1 != W2) {
    return W1 < W2 ? Precedence_Kind::HIGHER_PRECEDENCE : Precedence_Kind::LOWER_PRECEDENCE;
  }
  return Compare_Names(G, V1, V2);
}

Order_Outcome Order_Library_Graph(Library_Graph& G, Unit_Order& Order) {
  // The Elaborator keeps references to G and Order and lives only for this call.
  Elaborator E(G, Order);
  return E.Run();
}

} // namespace Bindo::Elaborators

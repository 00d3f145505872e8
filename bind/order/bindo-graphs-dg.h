// The directed-graph container under both graphs of the elaboration order:
// vertices and edges named by the caller's ids, the outgoing edges of each
// vertex in the order they were added, edge deletion, and the strongly
// connected components. Ids are dense within one run, so they index vectors
// (relative to the first id seen). Every walk uses an explicit stack.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

namespace Bindo::Graphs {

// A misuse of a container: adding an existing vertex or edge, or naming an
// absent vertex, edge or component. The text is the error's full name, the
// container's package followed by the error.
class Graph_Error : public std::logic_error {
public:
  using std::logic_error::logic_error;
};

// A value per id, the default for ids never set. Ids are positive; the
// first one stored fixes the base of the vector.
template <typename Id, typename T> class Id_Map {
public:
  const T& Get(Id I) const {
    const int64_t Slot = Slot_Of(I);
    return Slot >= 0 && Slot < int64_t(Values.size()) ? Values[size_t(Slot)] : Default;
  }
  T& Ref(Id I) {
    if (Values.empty()) {
      Base = int32_t(I);
    }
    if (int32_t(I) < Base) {
      Values.insert(Values.begin(), size_t(Base - int32_t(I)), T{});
      Base = int32_t(I);
    }
    const auto Slot = size_t(Slot_Of(I));
    if (Slot >= Values.size()) {
      Values.resize(Slot + 1);
    }
    return Values[Slot];
  }
  void Set(Id I, const T& Value) { Ref(I) = Value; }
  void Reserve(size_t N) { Values.reserve(N); }
  void Clear() { Values.clear(); }

private:
  int64_t Slot_Of(Id I) const { return int64_t(int32_t(I)) - Base; }
  std::vector<T> Values;
  int32_t Base = 1;
  static inline const T Default{};
};

// The set of ordered pairs that already have an edge; the whole pair is the
// key.
class Pair_Set {
public:
  void Reserve(size_t N) { Pairs.reserve(N); }
  bool Contains(int32_t Source, int32_t Destination) const {
    return Pairs.contains(Key(Source, Destination));
  }
  void Insert(int32_t Source, int32_t Destination) { Pairs.insert(Key(Source, Destination)); }
  void Erase(int32_t Source, int32_t Destination) { Pairs.erase(Key(Source, Destination)); }

private:
  static uint64_t Key(int32_t Source, int32_t Destination) {
    return uint64_t(uint32_t(Source)) << 32 | uint32_t(Destination);
  }
  std::unordered_set<uint64_t> Pairs;
};

template <typename Vertex_Id, typename Edge_Id> class Directed_Graph {
public:
  // Package names the container in its error texts.
  explicit Directed_Graph(std::string Package) : Package(std::move(Package)) {}

  void Reserve(size_t Vertices, size_t Edges) {
    Vertex_Table.Reserve(Vertices);
    Edge_Table.Reserve(Edges);
  }

  void Add_Vertex(Vertex_Id V) {
    Vertex_Record& R = Vertex_Table.Ref(V);
    if (R.Present) {
      Fail("DUPLICATE_VERTEX");
    }
    R.Present = true;
    Vertex_Order.push_back(V);
  }

  void Add_Edge(Edge_Id E, Vertex_Id Source, Vertex_Id Destination) {
    Check_Vertex(Source);
    Check_Vertex(Destination);
    Edge_Record& R = Edge_Table.Ref(E);
    if (R.Present) {
      Fail("DUPLICATE_EDGE");
    }
    R = {Source, Destination, true};
    Vertex_Table.Ref(Source).Outgoing.push_back(E);
    Edge_Order.push_back(E);
    ++Live_Edges;
  }

  void Delete_Edge(Edge_Id E) {
    Edge_Record& R = Edge_Ref(E);
    std::vector<Edge_Id>& Out = Vertex_Table.Ref(R.Source).Outgoing;
    for (size_t I = 0; I < Out.size(); ++I) {
      if (Out[I] == E) {
        Out.erase(Out.begin() + std::ptrdiff_t(I));
        break;
      }
    }
    R.Present = false;
    --Live_Edges;
  }

  bool Contains_Vertex(Vertex_Id V) const { return Vertex_Table.Get(V).Present; }
  bool Contains_Edge(Edge_Id E) const { return Edge_Table.Get(E).Present; }

  Vertex_Id Source(Edge_Id E) const { return Edge_Get(E).Source; }
  Vertex_Id Destination(Edge_Id E) const { return Edge_Get(E).Destination; }

  std::span<const Edge_Id> Outgoing_Edges(Vertex_Id V) const {
    Check_Vertex(V);
    return Vertex_Table.Get(V).Outgoing;
  }

  // Every vertex in the order added.
  std::span<const Vertex_Id> All_Vertices() const { return Vertex_Order; }

  // Every live edge in the order added.
  template <typename Processor> void For_Each_Edge(Processor&& P) const {
    for (Edge_Id E : Edge_Order) {
      if (Edge_Table.Get(E).Present) {
        P(E);
      }
    }
  }

  int32_t Number_Of_Vertices() const { return int32_t(Vertex_Order.size()); }
  int32_t Number_Of_Edges() const { return Live_Edges; }

  // Strongly connected components, numbered 1 .. N in the order they are
  // completed: the search starts from the vertices in the order added and
  // follows the outgoing edges in their order, so a component comes before
  // every component that reaches it. The vertices of a component are listed
  // in the order added.
  void Find_Components();

  int32_t Number_Of_Components() const { return int32_t(Component_Vertices_Of.size()); }
  // 0 before the components are found.
  int32_t Component(Vertex_Id V) const {
    Check_Vertex(V);
    return Vertex_Table.Get(V).Component;
  }
  std::span<const Vertex_Id> Component_Vertices(int32_t Comp) const {
    if (Comp < 1 || Comp > Number_Of_Components()) {
      Fail("MISSING_COMPONENT");
    }
    return Component_Vertices_Of[size_t(Comp - 1)];
  }

private:
  struct Vertex_Record {
    std::vector<Edge_Id> Outgoing;
    int32_t Component = 0;
    bool Present = false;
  };
  struct Edge_Record {
    Vertex_Id Source{};
    Vertex_Id Destination{};
    bool Present = false;
  };

  [[noreturn]] void Fail(const char* What) const { throw Graph_Error(Package + "." + What); }
  void Check_Vertex(Vertex_Id V) const {
    if (!Contains_Vertex(V)) {
      Fail("MISSING_VERTEX");
    }
  }
  const Edge_Record& Edge_Get(Edge_Id E) const {
    const Edge_Record& R = Edge_Table.Get(E);
    if (!R.Present) {
      Fail("MISSING_EDGE");
    }
    return R;
  }
  Edge_Record& Edge_Ref(Edge_Id E) {
    Edge_Get(E);
    return Edge_Table.Ref(E);
  }

  std::string Package;
  Id_Map<Vertex_Id, Vertex_Record> Vertex_Table;
  Id_Map<Edge_Id, Edge_Record> Edge_Table;
  std::vector<Vertex_Id> Vertex_Order;
  std::vector<Edge_Id> Edge_Order;
  int32_t Live_Edges = 0;
  std::vector<std::vector<Vertex_Id>> Component_Vertices_Of;
};

// Tarjan's algorithm with an explicit stack of (vertex, next edge) frames.
template <typename Vertex_Id, typename Edge_Id>
void Directed_Graph<Vertex_Id, Edge_Id>::Find_Components() {
  const size_t N = Vertex_Order.size();
  // Position of each vertex in Vertex_Order, through a temporary map.
  Id_Map<Vertex_Id, int32_t> Position;
  for (size_t I = 0; I < N; ++I) {
    Position.Ref(Vertex_Order[I]) = int32_t(I);
  }
  std::vector<int32_t> Index(N, -1);
  std::vector<int32_t> Low(N, 0);
  std::vector<bool> On_Stack(N, false);
  std::vector<int32_t> Tarjan_Stack;
  struct Frame {
    int32_t Vertex;
    size_t Next_Edge;
  };
  std::vector<Frame> Frames;
  int32_t Counter = 0;
  Component_Vertices_Of.clear();
  for (size_t I = 0; I < N; ++I) {
    Vertex_Table.Ref(Vertex_Order[I]).Component = 0;
  }

  for (size_t Start = 0; Start < N; ++Start) {
    if (Index[Start] >= 0) {
      continue;
    }
    Frames.push_back({int32_t(Start), 0});
    Index[Start] = Low[Start] = Counter++;
    Tarjan_Stack.push_back(int32_t(Start));
    On_Stack[Start] = true;
    while (!Frames.empty()) {
      Frame& F = Frames.back();
      const auto V = size_t(F.Vertex);
      const std::vector<Edge_Id>& Out = Vertex_Table.Get(Vertex_Order[V]).Outgoing;
      if (F.Next_Edge < Out.size()) {
        const Edge_Id E = Out[F.Next_Edge++];
        const auto W = size_t(Position.Get(Edge_Table.Get(E).Destination));
        if (Index[W] < 0) {
          Index[W] = Low[W] = Counter++;
          Tarjan_Stack.push_back(int32_t(W));
          On_Stack[W] = true;
          Frames.push_back({int32_t(W), 0});
        } else if (On_Stack[W] && Index[W] < Low[V]) {
          Low[V] = Index[W];
        }
        continue;
      }
      if (Low[V] == Index[V]) {
        std::vector<Vertex_Id> Members;
        int32_t W;
        do {
          W = Tarjan_Stack.back();
          Tarjan_Stack.pop_back();
          On_Stack[size_t(W)] = false;
          Members.push_back(Vertex_Order[size_t(W)]);
        } while (size_t(W) != V);
        const auto Comp = int32_t(Component_Vertices_Of.size() + 1);
        std::vector<std::pair<int32_t, Vertex_Id>> Sorted;
        for (Vertex_Id M : Members) {
          Vertex_Table.Ref(M).Component = Comp;
          Sorted.emplace_back(Position.Get(M), M);
        }
        std::sort(Sorted.begin(), Sorted.end());
        for (size_t K = 0; K < Sorted.size(); ++K) {
          Members[K] = Sorted[K].second;
        }
        Component_Vertices_Of.push_back(std::move(Members));
      }
      Frames.pop_back();
      if (!Frames.empty()) {
        const auto Parent = size_t(Frames.back().Vertex);
        if (Low[V] < Low[Parent]) {
          Low[Parent] = Low[V];
        }
      }
    }
  }
}

} // namespace Bindo::Graphs

/*
 * Builds the invocation graph on the directed-graph container, with one vertex per construct
 * signature and one edge per ordered source and target pair. Ids come from process-wide counters,
 * so two graphs in one run never share ids. Each vertex records its construct and the library
 * vertices of its body and spec. Vertices whose construct is an elaboration procedure for a body
 * or a spec are kept as roots in creation order. Each edge keeps its relation, and a count per
 * relation kind is tallied.
 */
#include "bind/order/bindo-graphs.h"

namespace Bindo::Graphs::Invocation_Graphs {

namespace {

// The process-wide sequences.
int32_t Last_Vertex = 0;
int32_t Last_Edge = 0;

} // namespace

Invocation_Graph::Invocation_Graph(int32_t Initial_Vertices, int32_t Initial_Edges,
                                   Library_Graphs::Library_Graph& Lib_Graph)
    : Library(&Lib_Graph) {
  DG.Reserve(size_t(Initial_Vertices), size_t(Initial_Edges));
  Recorded.Reserve(size_t(Initial_Edges));
}

void Invocation_Graph::Add_Vertex(ALI::Construct_Index Construct, LGV_Id Body_Vertex,
                                  LGV_Id Spec_Vertex) {
  const ALI::Signature_Index S = ALI::Construct_Signature(Construct);
  // A signature that is already mapped keeps its first vertex, and later constructs with that
  // signature are ignored.
  if (Present(Corresponding_Vertex(S))) {
    return;
  }
  const IGV_Id V{++Last_Vertex};
  DG.Add_Vertex(V);
  Vertices.Set(V, {Body_Vertex, Construct, Spec_Vertex});
  if (size_t(S) >= Signature_To_Vertex.size()) {
    Signature_To_Vertex.resize(size_t(S) + 1, No_Invocation_Graph_Vertex);
  }
  Signature_To_Vertex[size_t(S)] = V;
  if (Is_Elaboration_Root(V)) {
    Roots.push_back(V);
  }
}

void Invocation_Graph::Add_Edge(IGV_Id Source, IGV_Id Target, ALI::Relation_Index Relation) {
  // A repeated source and target pair is dropped whatever its relation, so the first relation
  // stays and the counts are not raised again.
  if (Is_Existing_Source_Target_Relation(Source, Target)) {
    return;
  }
  const IGE_Id E{++Last_Edge};
  DG.Add_Edge(E, Source, Target);
  Relations.Set(E, Relation);
  Recorded.Insert(int32_t(Source), int32_t(Target));
  ++Counts[size_t(ALI::Relation_Kind(Relation))];
}

Types::Name_Id Invocation_Graph::Name(IGV_Id V) const {
  return ALI::Signature_Name(ALI::Construct_Signature(Construct(V)));
}

IGV_Id Invocation_Graph::Corresponding_Vertex(ALI::Signature_Index S) const {
  return S > 0 && size_t(S) < Signature_To_Vertex.size() ? Signature_To_Vertex[size_t(S)]
                                                         : No_Invocation_Graph_Vertex;
}

bool Invocation_Graph::Is_Elaboration_Root(IGV_Id V) const {
  const ALI::Construct_Index C = Construct(V);
  if (C == ALI::No_Construct) {
    return false;
  }
  const ALI::Construct_Kind K = ALI::Construct_Kind_Of(C);
  return K == ALI::Construct_Kind::ELABORATE_BODY_PROCEDURE ||
         K == ALI::Construct_Kind::ELABORATE_SPEC_PROCEDURE;
}

ALI::Invocation_Category Invocation_Graph::Kind(IGE_Id E) const {
  return ALI::Relation_Kind(Relation(E));
}

} // namespace Bindo::Graphs::Invocation_Graphs

#include "tree/sinfo-utils.h"

#include "core/debug.h"
#include "core/output.h"
#include "core/uintp.h"
#include "libinfo/sinput.h"
#include "tree/atree.h"
#include "tree/nlists.h"

#include <string>

namespace Sinfo::Utils {

using namespace Sinfo::Nodes;
using Types::Empty;

namespace {

struct Pragma_Name_Pair {
  Name_Id From;
  Name_Id To;
};

Pragma_Name_Pair Pragma_Name_Pairs[Max_Pragma_Name_Mappings];
int Pragma_Name_Count = 0;

// Checked before Nkind so that a negative or too-large id is answered false instead of being read.
bool Is_Node_Id(Node_Id N) {
  return N >= 0 && N <= Types::Node_High_Bound;
}

} // namespace

void Initialize() {
  Pragma_Name_Count = 0;
}

void Add_Pragma_Name_Mapping(Name_Id From, Name_Id To) {
  // The table has a fixed size, so the 101st mapping throws, tagged with this file and line.
  if (Pragma_Name_Count == Max_Pragma_Name_Mappings) {
    throw Too_Many_Pragma_Mappings("sinfo-utils:" + std::to_string(__LINE__));
  }
  Pragma_Name_Pairs[Pragma_Name_Count++] = {From, To};
}

Name_Id Raw_Pragma_Name(Node_Id N) {
  return Chars(Pragma_Identifier(N));
}

Name_Id Mapped_Pragma_Name(Node_Id N) {
  const Name_Id Name = Raw_Pragma_Name(N);
  // The first matching pair wins, so a later mapping of the same From is never used. When nothing
  // matches, the raw name is returned.
  for (int I = 0; I < Pragma_Name_Count; ++I) {
    if (Pragma_Name_Pairs[I].From == Name) {
      return Pragma_Name_Pairs[I].To;
    }
  }
  return Name;
}

Source_Ptr End_Position(Node_Id N) {
  // End_Span holds the offset from the node's start. For example, Sloc 500 with End_Span 42 gives
  // 542. Set_End_Position stores Pos minus Sloc, the inverse.
  return Sloc(N) + Uintp::To_Integer(End_Span(N));
}

void Set_End_Position(Node_Id N, Source_Ptr Pos) {
  Set_End_Span(N, Uintp::From_Integer(Pos - Sloc(N)));
}

Node_Id Argument_Expression(Node_Id Arg) {
  return Nkind(Arg) == N_PRAGMA_ARGUMENT_ASSOCIATION ? Expression(Arg) : Arg;
}

Node_Kind Parent_Kind(Node_Id N) {
  // Empty has no parent, so N_EMPTY is returned without reading a node.
  if (N == Empty) {
    return N_EMPTY;
  }
  return Nkind(Atree::Parent_Node(N));
}

void Inherit_Parent(Node_Id To, Node_Id From) {
  if (To == Empty) {
    return;
  }
  // Copies From's parent. With no From, To must already have no parent.
  if (From != Empty) {
    Atree::Set_Parent_Node(To, Atree::Parent_Node(From));
  } else {
    VURL_CHECK(Atree::Parent_Node(To) == Empty, "sinfo-utils");
  }
}

void Step_Next_Entity(Node_Id& N) {
  N = Next_Entity(N);
}

void Step_Next_Named_Actual(Node_Id& N) {
  N = Next_Named_Actual(N);
}

void Step_Next_Rep_Item(Node_Id& N) {
  N = Next_Rep_Item(N);
}

void Step_Next_Use_Clause(Node_Id& N) {
  N = Next_Use_Clause(N);
}

bool Is_Entity_Carrier(Node_Id N) {
  if (!Is_Node_Id(N)) {
    return false;
  }
  const Node_Kind K = Nkind(N);
  // Relies on kind order: every kind from N_EXPANDED_NAME through N_ATTRIBUTE_REFERENCE counts,
  // plus the four kinds listed.
  return (K >= N_EXPANDED_NAME && K <= N_ATTRIBUTE_REFERENCE) ||
         K == N_ATTRIBUTE_DEFINITION_CLAUSE || K == N_ASPECT_SPECIFICATION ||
         K == N_FREEZE_ENTITY || K == N_FREEZE_GENERIC_ENTITY;
}

bool Is_Associated_Node_Carrier(Node_Id N) {
  if (!Is_Node_Id(N)) {
    return false;
  }
  const Node_Kind K = Nkind(N);
  return (K >= N_EXPANDED_NAME && K <= N_ATTRIBUTE_REFERENCE) || K == N_AGGREGATE ||
         K == N_EXTENSION_AGGREGATE || K == N_SELECTED_COMPONENT || K == N_USE_PACKAGE_CLAUSE;
}

// Every kind accepted here is 32 bits wide in Field_Size.
bool Fits_Union(Field_Value_Kind Kind) {
  return (Kind >= NODE_ID_FIELD && Kind <= UREAL_FIELD) || Kind == UNION_ID_FIELD;
}

uint32_t Field_Word(Node_Id N, int32_t W) {
  return Atree::Node_Slot(N, W);
}

void Set_Field_Word(Node_Id N, int32_t W, uint32_t Value) {
  Atree::Set_Node_Slot(N, W, Value);
}

void Print_Node_Line(std::string_view Op, Node_Id N) {
  Output::Write_Text(Op);
  Output::Write_Text(Atree::Is_Entity_Node(N) ? " entity" : " node");
  Output::Write_Text(" Id = ");
  Output::Write_Integer(N);
  Output::Write_Text("  ");
  Sinput::Print_Location(Sloc(N));
  Output::Write_Text("  ");
  Output::Write_Text(Image(Nkind(N)));
  Output::End_Line();
}

void Report_Watched_Node() {
  Output::Write_Text("Watched node ");
  Output::Write_Integer(Watch_Node);
  Output::End_Line();
}

void Trace_New_Node(Node_Id N) {
  // Prints when debug flag n is set or N is the watched node. The watched node also gets a second
  // line naming it.
  if (Debug::Debug_Flag_n || N == Watch_Node) {
    Print_Node_Line("Node", N);
  }
  if (N == Watch_Node) {
    Report_Watched_Node();
  }
}

void Trace_Node(Node_Id N) {
  Trace_New_Node(N);
}

} // namespace Sinfo::Utils

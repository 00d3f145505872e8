// Posting on nodes: the span of a construct in the source (with the
// parentheses around it), the checks that decide whether a node is sound
// enough to carry a message, and the error-posted marks that keep further
// messages off a broken construct.
#include "core/debug.h"
#include "core/err_vars.h"
#include "core/opt.h"
#include "core/snames.h"
#include "libinfo/errout-internal.h"
#include "libinfo/errout.h"
#include "libinfo/erroutc.h"
#include "libinfo/lib.h"
#include "libinfo/sinput.h"
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/einfo-utils.h"
#include "tree/sinfo-nodes.h"

namespace Errout {

using namespace Sinfo::Nodes;

namespace {

// Characters a parenthesis search looks at around a construct.
constexpr int Max_Paren_Look = 12;

// Only these kinds have their extent searched through the subtree. The range test takes in every
// kind declared between the two named ones in Node_Kind.
bool Extent_Is_Searched(Node_Kind K) {
  return (K >= N_EXPANDED_NAME && K <= N_GENERIC_PROCEDURE_RENAMING_DECLARATION) ||
         K == N_ASSIGNMENT_STATEMENT || K == N_RAISE_STATEMENT || K == N_SIMPLE_RETURN_STATEMENT ||
         K == N_EXIT_STATEMENT || K == N_PRAGMA || K == N_USE_TYPE_CLAUSE || K == N_WITH_CLAUSE ||
         K == N_ATTRIBUTE_DEFINITION_CLAUSE;
}

bool Is_Subexpression(Node_Id N) {
  return Node_In_Class(N, Expression_Kinds);
}

// True for a negative position or one that lies in no file; F is set in both cases.
bool Outside_File(Source_Ptr S, Sinput::Source_File_Number& F) {
  F = Sinput::File_Of_Position(S);
  return S < 0 || F == Sinput::No_Source_File;
}

// The node whose parentheses matter next: F, then its parents up to N
// while they are subexpressions.
template <typename Each> void For_Paren_Levels(Node_Id First, Node_Id N, Each&& Do) {
  // Do is called once per parenthesis on First, then on each parent up to and including N while
  // that parent is a subexpression. A false result from Do ends the walk.
  for (Node_Id F = First;;) {
    for (int32_t K = 0; K < Atree::Parenthesis_Count(F); ++K) {
      if (!Do()) {
        return;
      }
    }
    if (F == N) {
      return;
    }
    const Node_Id P = Atree::Parent_Node(F);
    if (P == Types::Empty || !Is_Subexpression(P)) {
      return;
    }
    F = P;
  }
}

// True when N's error-posted marks, or its type's or entity's, say that a
// message on it would follow an earlier error.
bool Is_Unsound(Node_Id N) {
  if (Error_Posted(N)) {
    return true;
  }
  const Node_Kind K = Nkind(N);
  // Fields are read only from kinds that carry them, as checked through Etype_Kinds and
  // Node_Field_Carriers.
  if (Kind_In_Class(K, Etype_Kinds) && Etype(N) != Types::Empty && Error_Posted(Etype(N))) {
    return true;
  }
  if (Kind_In_Class(K, Name_Or_Operator_Kinds) && Atree::Is_Nonempty_Node(N) &&
      Node_Field_Carriers[F_ENTITY_OR_ASSOCIATED_NODE].Contains(K)) {
    const Node_Id E = Entity_Or_Associated_Node(N);
    if (E != Types::Empty && Error_Posted(E)) {
      return true;
    }
  }
  return false;
}

// An error already posted on N turns its warnings off. An entity answers with its own flag, and a
// name of an entity asks its entity through Check_And_Note_Warnings_Off.
bool Warnings_Off_For(Node_Id N) {
  if (N == Types::Empty) {
    return false;
  }
  if (Error_Posted(N)) {
    return true;
  }
  if (Atree::Is_Entity_Node(N)) {
    return Einfo::Entities::Warnings_Off(N);
  }
  if (Node_In_Class(N, Entity_Name_Kinds) &&
      Node_Field_Carriers[F_ENTITY_OR_ASSOCIATED_NODE].Contains(Nkind(N))) {
    const Node_Id E = Entity_Or_Associated_Node(N);
    return E != Types::Empty && Atree::Is_Entity_Node(E) &&
           Einfo::Utils::Check_And_Note_Warnings_Off(E);
  }
  return false;
}

bool Is_Size_Message(std::string_view Msg) {
  return Msg.size() > 7 && Msg.starts_with("size for");
}

bool Has_Size_Clause(Node_Id E) {
  return Einfo::Utils::Attribute_Clause_For(E, Snames::ATTRIBUTE_SIZE) != Types::Empty ||
         Einfo::Utils::Attribute_Clause_For(E, Snames::ATTRIBUTE_OBJECT_SIZE) != Types::Empty ||
         Einfo::Utils::Attribute_Clause_For(E, Snames::ATTRIBUTE_VALUE_SIZE) != Types::Empty;
}

// Marks N and its enclosing subexpressions after a serious error.
void Mark_Error_Posted(Node_Id N) {
  Node_Id P = N;
  Set_Error_Posted(P, true);
  // The loop also marks the first parent that is not a subexpression. The switch then carries the
  // mark from an association to its parent, and from an attribute definition clause to the entity
  // it names.
  while (Is_Subexpression(P)) {
    const Node_Id Up = Atree::Parent_Node(P);
    if (Up == Types::Empty) {
      return;
    }
    P = Up;
    Set_Error_Posted(P, true);
  }
  switch (Nkind(P)) {
  case N_PRAGMA_ARGUMENT_ASSOCIATION:
  case N_COMPONENT_ASSOCIATION:
  case N_DISCRIMINANT_ASSOCIATION:
  case N_GENERIC_ASSOCIATION:
  case N_PARAMETER_ASSOCIATION:
    if (Atree::Parent_Node(P) != Types::Empty) {
      Set_Error_Posted(Atree::Parent_Node(P), true);
    }
    break;
  case N_ATTRIBUTE_DEFINITION_CLAUSE: {
    const Node_Id Nam = Name(P);
    if (Nam != Types::Empty && Einfo::Utils::Denotes_Entity_By_Name(Nam)) {
      const Node_Id E = Entity_Or_Associated_Node(Nam);
      if (E != Types::Empty) {
        Set_Error_Posted(E, true);
      }
    }
    break;
  }
  default:
    break;
  }
}

Source_Span Node_Span(Node_Id N, Source_Ptr Flag) {
  // The caret is at Flag; first and last come from the extent, widened over enclosing parentheses.
  const Node_Pair X = Node_Extent(N);
  return Source_Span{Flag, Extent_First_Position(X.First), Extent_Last_Position(X.Last)};
}

} // namespace

Node_Pair Node_Extent(Node_Id C) {
  // Works on the original node. For searched kinds the subtree is walked for the nodes with the
  // lowest and highest Sloc in the same file as the root's. Ties keep the node found first, and
  // the root stays on a side when no node lies beyond it there.
  const Node_Id R = Atree::Original_Of(C);
  Node_Pair Result{R, R};
  if (!Extent_Is_Searched(Nkind(R))) {
    return Result;
  }
  const Source_Ptr L = Sloc(R);
  const Sinput::Source_File_Number F = Sinput::File_Of_Position(L);
  Source_Ptr Min = L;
  Source_Ptr Max = L;
  Atree::Traverse_Subtree(
      R,
      [&](Node_Id N) {
        const Source_Ptr S = Sloc(N);
        if (S != Types::No_Location && S != -2 && Sinput::File_Of_Position(S) == F) {
          if (S < Min) {
            Min = S;
            Result.First = N;
          }
          if (S > Max) {
            Max = S;
            Result.Last = N;
          }
        }
        return Atree::OK;
      },
      true);
  return Result;
}

Node_Id Extent_First_Node(Node_Id C) {
  return Node_Extent(C).First;
}

Node_Id Extent_Last_Node(Node_Id C) {
  return Node_Extent(C).Last;
}

Source_Ptr Extent_First_Position(Node_Id N) {
  const Node_Id First = Extent_First_Node(N);
  Source_Ptr S = Sloc(First);
  Sinput::Source_File_Number F;
  if (Outside_File(S, F)) {
    return S;
  }
  const Types::Source_Buffer_Ptr Src = Sinput::Text_Of(F);
  const Source_Ptr Lowest = Sinput::First_Position_Of(F);
  // For each parenthesis level, looks back at most Max_Paren_Look characters over blanks and
  // control characters and takes in the first '(' found; any other visible character ends that
  // level. With "( X" and X parenthesised once, S moves from X over the blank onto the '('.
  For_Paren_Levels(First, N, [&] {
    for (int K = 0; K < Max_Paren_Look && S > Lowest; ++K) {
      const char C = Src[S - 1];
      if (C == '(') {
        --S;
        break;
      }
      if (static_cast<unsigned char>(C) > ' ') {
        break;
      }
      --S;
    }
    return true;
  });
  return S;
}

Source_Ptr Extent_Last_Position(Node_Id N) {
  const Node_Id Last = Extent_Last_Node(N);
  Source_Ptr S = Sloc(Last);
  Sinput::Source_File_Number F;
  if (Outside_File(S, F)) {
    return S;
  }
  const Types::Source_Buffer_Ptr Src = Sinput::Text_Of(F);
  const Source_Ptr Lowest = Sinput::First_Position_Of(F);
  const Source_Ptr Highest = Sinput::Last_Position_Of(F);
  auto Is_Name_Char = [](char C) {
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_' ||
           C == '.';
  };
  // Sloc marks the start of the last token, so S first runs to the end of a name such as Foo.Bar.
  while (S < Highest && Is_Name_Char(Src[S + 1])) {
    ++S;
  }
  bool At_End = false;
  // Then ')' is taken in per level, the same way the start takes in '('. Reaching the file's last
  // position ends every remaining level, and blanks before S are trimmed at the end.
  For_Paren_Levels(Last, N, [&] {
    for (int K = 0; K < Max_Paren_Look; ++K) {
      if (S >= Highest) {
        At_End = true;
        return false;
      }
      const char C = Src[S + 1];
      if (C == ')') {
        ++S;
        break;
      }
      if (static_cast<unsigned char>(C) > ' ') {
        break;
      }
      ++S;
    }
    return true;
  });
  while (S > Lowest && Src[S] == ' ') {
    --S;
  }
  return S;
}

namespace Internal {

void Post_On_Node_Span(std::string_view Msg, Node_Id N, Node_Id E, Source_Span Span) {
  // Size messages are dropped in Mirkelan_Mode. They are also dropped for a frozen entity with no
  // size clause once serious errors exist and the node is outside a component clause. Debug_Flag_O
  // keeps both cases.
  if (!Debug::Debug_Flag_O && Is_Size_Message(Msg)) {
    if (Opt::Mirkelan_Mode) {
      return;
    }
    if (Atree::Is_Entity_Node(N) && Einfo::Entities::Is_Frozen(E) && Err_Vars::Serious_Errors > 0 &&
        Nkind(N) != N_COMPONENT_CLAUSE &&
        (Atree::Parent_Node(N) == Types::Empty ||
         Nkind(Atree::Parent_Node(N)) != N_COMPONENT_CLAUSE) &&
        !Has_Size_Clause(E)) {
      return;
    }
  }

  // Prescan_Message sets the Msg_Is_ flags read below, so it must run first. A dropped message
  // sets Previous_Dropped, so a continuation of it gets no exemption from the soundness test.
  Erroutc::Prescan_Message(Msg);
  if (Erroutc::Msg_Is_Warning && (Warnings_Off_For(N) || Warnings_Off_For(E))) {
    Erroutc::Previous_Dropped = true;
    return;
  }

  const bool Continuation = !Msg.empty() && Msg.front() == '\\';
  // A message goes out when all errors are wanted, when it is unconditional or a warning, when the
  // node is sound, or when it continues a message that was not dropped.
  if (Opt::All_Errors_Mode || Erroutc::Msg_Is_Unconditional || Erroutc::Msg_Is_Warning ||
      !Is_Unsound(N) || (Continuation && !Erroutc::Previous_Dropped)) {
    Erroutc::Trace_Posted_Node(N);
    Err_Vars::Msg_Node_1 = E;
    Post_Message(Msg, Span, N);
  } else {
    Erroutc::Previous_Dropped = true;
  }

  // Serious messages mark the node even when held back as unsound, so later messages on it are
  // held back too, except while all errors are ignored.
  if (!Ignore_All && Erroutc::Msg_Is_Serious) {
    Mark_Error_Posted(N);
  }
}

} // namespace Internal

void Post_On_Node(std::string_view Msg, Node_Id N) {
  Internal::Post_On_Node_Span(Msg, N, N, Node_Span(N, Sloc(N)));
}

void Post_On_Node_For_Entity(std::string_view Msg, Node_Id N, Node_Id E) {
  Internal::Post_On_Node_Span(Msg, N, E, Node_Span(N, Sloc(N)));
}

void Post_On_First_Node(std::string_view Msg, Node_Id N) {
  // The caret is at the first node of the extent instead of at N's Sloc.
  Internal::Post_On_Node_Span(Msg, N, N, Node_Span(N, Sloc(Extent_First_Node(N))));
}

void Post_On_First_Node_For_Entity(std::string_view Msg, Node_Id N, Node_Id E) {
  Internal::Post_On_Node_Span(Msg, N, E, Node_Span(N, Sloc(Extent_First_Node(N))));
}

void Post_On_Node_For_Entity_At(std::string_view Msg, Node_Id N, Node_Id E, Source_Ptr P) {
  // The caret is at P, and the span is widened to contain it.
  Source_Span Span = Node_Span(N, P);
  Span.First = std::min(Span.First, P);
  Span.Last = std::max(Span.Last, P);
  Internal::Post_On_Node_Span(Msg, N, E, Span);
}

void Post_On_Source_Node_If(bool Condition, std::string_view Msg, Node_Id N) {
  // Posts only for nodes that come from the source of the main unit.
  if (Condition && Lib::In_Main_Source_Unit_Node(N) && Comes_From_Source(N)) {
    Post_On_Node(Msg, N);
  }
}

void Qorda_Post_On_Node(std::string_view Msg, Node_Id N) {
  // Posts only while Qorda_Mode_Setting is not OFF.
  if (Opt::Qorda_Mode_Setting != Opt::Tri_State_Switch::OFF) {
    Post_On_Node(Msg, N);
  }
}

void Qorda_Post_On_Node_For_Entity(std::string_view Msg, Node_Id N, Node_Id E) {
  if (Opt::Qorda_Mode_Setting != Opt::Tri_State_Switch::OFF) {
    Post_On_Node_For_Entity(Msg, N, E);
  }
}

} // namespace Errout

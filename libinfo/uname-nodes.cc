// The unit name of a node of the syntax tree. Kept apart from uname.cc, so
// that the core, which uses the other unit-name operations, does not pull
// in the node store.
#include "core/namet.h"
#include "libinfo/uname.h"
#include "tree/atree.h"
#include "tree/einfo-utils.h"
#include "tree/nlists.h"
#include "tree/sinfo-nodes.h"

namespace Uname {

namespace {

using namespace Sinfo::Nodes;
using Types::Node_Id;

// Unit names built here are at most this long.
constexpr int32_t Unit_Name_Max = 4096;

// The compilation unit that holds N.
Node_Id Enclosing_Compilation_Unit(Node_Id N) {
  // The search starts at N's parent, so N itself is never returned even when it is a compilation
  // unit.
  Node_Id P = Atree::Parent_Node(N);
  while (P != Types::Empty && Nkind(P) != N_COMPILATION_UNIT) {
    P = Atree::Parent_Node(P);
  }
  // Reaching Empty means no compilation unit encloses N, which is a program error.
  if (P == Types::Empty) {
    Atree::Raise_Program_Error("uname", __LINE__);
  }
  return P;
}

// Appends the expanded name of the unit that N names or declares.
void Add_Node_Name(Namet::Text_Buffer& Buf, Node_Id N) {
  // Each case either appends a final simple name and returns, or appends a prefix and a dot and
  // moves N on to the rest of the name. An Error node ends the walk, keeping whatever text was
  // already appended.
  while (N != Types::Error) {
    switch (Nkind(N)) {
    case N_DEFINING_IDENTIFIER:
    case N_DEFINING_OPERATOR_SYMBOL:
    case N_IDENTIFIER:
      Namet::Text_Buffer_Add_Name(Buf, Chars(N));
      return;

    case N_EXPANDED_NAME:
    case N_SELECTED_COMPONENT:
      // The prefix is written first, by recursion, so components come out left to right. For
      // a.b.c, "a.b" is written, then ".", and the loop goes on with the selector c.
      Add_Node_Name(Buf, Prefix(N));
      Namet::Text_Buffer_Add_Text(Buf, ".");
      N = Selector_Name(N);
      break;

    case N_DEFINING_PROGRAM_UNIT_NAME:
      Add_Node_Name(Buf, Name(N));
      Namet::Text_Buffer_Add_Text(Buf, ".");
      N = Defining_Identifier(N);
      break;

    case N_SUBUNIT:
      Add_Node_Name(Buf, Name(N));
      Namet::Text_Buffer_Add_Text(Buf, ".");
      N = Proper_Body(N);
      break;

    case N_PACKAGE_BODY_STUB:
    case N_PROTECTED_BODY_STUB:
    case N_TASK_BODY_STUB:
      // A stub's parent is the compilation unit that holds the stub. A stub for body q inside unit
      // p gives "p.q".
      Add_Node_Name(Buf, Enclosing_Compilation_Unit(N));
      Namet::Text_Buffer_Add_Text(Buf, ".");
      N = Defining_Identifier(N);
      break;

    case N_SUBPROGRAM_BODY_STUB:
      Add_Node_Name(Buf, Enclosing_Compilation_Unit(N));
      Namet::Text_Buffer_Add_Text(Buf, ".");
      // A subprogram body stub reaches its defining name through its specification, which the loop
      // handles on its next pass.
      N = Specification(N);
      break;

    case N_COMPILATION_UNIT:
      N = Unit(N);
      break;

    case N_WITH_CLAUSE:
      N = Name(N);
      break;

    case N_PRAGMA:
      N = Expression(Nlists::First_Of_List(Pragma_Argument_Associations(N)));
      break;

    case N_SUBPROGRAM_BODY:
    case N_PACKAGE_DECLARATION:
    case N_SUBPROGRAM_DECLARATION:
    case N_GENERIC_PACKAGE_DECLARATION:
    case N_GENERIC_SUBPROGRAM_DECLARATION:
    case N_SUBPROGRAM_RENAMING_DECLARATION:
      N = Specification(N);
      break;

    case N_FUNCTION_INSTANTIATION:
    case N_PROCEDURE_INSTANTIATION:
    case N_PACKAGE_INSTANTIATION:
    case N_PACKAGE_BODY:
    case N_FUNCTION_SPECIFICATION:
    case N_PROCEDURE_SPECIFICATION:
    case N_PACKAGE_SPECIFICATION:
    case N_PACKAGE_RENAMING_DECLARATION:
    case N_GENERIC_FUNCTION_RENAMING_DECLARATION:
    case N_GENERIC_PACKAGE_RENAMING_DECLARATION:
    case N_GENERIC_PROCEDURE_RENAMING_DECLARATION:
      N = Defining_Unit_Name(N);
      break;

    case N_PROTECTED_BODY:
    case N_TASK_BODY:
    case N_SINGLE_TASK_DECLARATION:
    case N_SINGLE_PROTECTED_DECLARATION:
    case N_PROTECTED_TYPE_DECLARATION:
    case N_TASK_TYPE_DECLARATION:
      N = Defining_Identifier(N);
      break;

    default:
      // No other node kind can lead to a unit name.
      Atree::Raise_Program_Error("uname", __LINE__);
    }
  }
}

// The kind letter of the unit that a node of kind K names.
char Kind_Letter(Node_Kind K) {
  // Bodies, stubs and subunits get 'b', and so do an identifier or a selected component passed in
  // directly.
  switch (K) {
  case N_IDENTIFIER:
  case N_SELECTED_COMPONENT:
  case N_SUBUNIT:
  case N_PACKAGE_BODY_STUB:
  case N_PROTECTED_BODY_STUB:
  case N_SUBPROGRAM_BODY_STUB:
  case N_TASK_BODY_STUB:
  case N_PACKAGE_BODY:
  case N_SUBPROGRAM_BODY:
  case N_PROTECTED_BODY:
  case N_TASK_BODY:
    return 'b';

  case N_PRAGMA:
  case N_WITH_CLAUSE:
  case N_SINGLE_PROTECTED_DECLARATION:
  case N_PROTECTED_TYPE_DECLARATION:
  case N_TASK_TYPE_DECLARATION:
  case N_FUNCTION_INSTANTIATION:
  case N_PROCEDURE_INSTANTIATION:
  case N_PACKAGE_INSTANTIATION:
  case N_PACKAGE_DECLARATION:
  case N_SINGLE_TASK_DECLARATION:
  case N_SUBPROGRAM_DECLARATION:
  case N_GENERIC_PACKAGE_DECLARATION:
  case N_GENERIC_SUBPROGRAM_DECLARATION:
  case N_PACKAGE_RENAMING_DECLARATION:
  case N_SUBPROGRAM_RENAMING_DECLARATION:
  case N_GENERIC_FUNCTION_RENAMING_DECLARATION:
  case N_GENERIC_PACKAGE_RENAMING_DECLARATION:
  case N_GENERIC_PROCEDURE_RENAMING_DECLARATION:
    return 's';

  default:
    Atree::Raise_Program_Error("uname", __LINE__);
  }
}

} // namespace

Name_Id Unit_Name_Of_Node(Node_Id N) {
  Node_Id Node = N;
  // A defining identifier or an expanded name is replaced by its declaration node, so the suffix
  // follows the kind of that declaration and not the kind of the name.
  if (Nkind(Node) == N_DEFINING_IDENTIFIER) {
    Node = Einfo::Utils::Declaration_Node(Node);
  } else if (Nkind(Node) == N_EXPANDED_NAME) {
    Node = Einfo::Utils::Declaration_Node(Entity_Or_Associated_Node(Node));
  }
  // A specification is lifted to the declaration or body that holds it, which decides the suffix.
  // A procedure specification under a subprogram body gives 'b'.
  if (Nkind(Node) == N_FUNCTION_SPECIFICATION || Nkind(Node) == N_PROCEDURE_SPECIFICATION ||
      Nkind(Node) == N_PACKAGE_SPECIFICATION) {
    Node = Atree::Parent_Node(Node);
  }

  Namet::Text_Buffer Buf(Unit_Name_Max);
  Add_Node_Name(Buf, Node);
  // A compilation unit is named as its library item.
  const Node_Id Kind_Node = Nkind(Node) == N_COMPILATION_UNIT ? Unit(Node) : Node;
  // The suffix is '%' followed by the letter. The body of package p.q gives "p.q%b".
  const char Suffix[] = {'%', Kind_Letter(Nkind(Kind_Node))};
  Namet::Text_Buffer_Add_Text(Buf, std::string_view(Suffix, 2));
  // Equal texts give the same entry, so every node of one unit yields the same Name_Id.
  return Namet::Find_Or_Add_Name(Buf);
}

} // namespace Uname

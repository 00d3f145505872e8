// Unit names of the nodes of small hand-built trees.
#include "lib_support.h"
#include "libinfo/uname.h"
#include "tree/einfo-entities.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace Sinfo::Nodes;
using Test_Support::Failure_Of;
using Types::Node_Id;

class Uname_Nodes_Test : public Test_Support::Lib_Test {
protected:
  // Builds a bare node of kind K, and each fixture below sets only the fields its case reads.
  static Node_Id Make(Node_Kind K) { return Atree::Make_Node(K, 0); }

  static Node_Id Identifier(const std::string& Text, Node_Kind K = N_IDENTIFIER) {
    // Kinds in Defining_Kinds are made as entities, so the same helper can build defining symbols
    // such as the operator symbol used for the "+" declaration, while other kinds stay plain
    // nodes.
    const Node_Id N = Kind_In_Class(K, Defining_Kinds) ? Atree::Make_Entity(K, 0) : Make(K);
    Set_Chars(N, Name(Text));
    return N;
  }

  // A defining identifier that is an entity of kind E.
  static Node_Id Defining(const std::string& Text,
                          Einfo::Entities::Entity_Kind E = Einfo::Entities::E_PACKAGE) {
    // The node is made as an entity and then given kind E, so the tests choose the entity kind
    // directly; with the default E_PACKAGE a bare package name is expected to read as a spec, as
    // in "p%s".
    const Node_Id N = Atree::Make_Entity(N_DEFINING_IDENTIFIER, 0);
    Atree::Change_Entity_Kind(N, E);
    Set_Chars(N, Name(Text));
    return N;
  }

  // Builds a Prefix.Selector node of kind K, used both for selected components and for expanded
  // names.
  static Node_Id Selected(Node_Id Prefix_Node, Node_Id Selector, Node_Kind K) {
    const Node_Id N = Make(K);
    Set_Prefix(N, Prefix_Node);
    Set_Selector_Name(N, Selector);
    return N;
  }

  // A node of kind K (a declaration or body) whose specification of kind
  // Spec_Kind has the defining unit name Unit_Name_Node.
  static Node_Id With_Spec(Node_Kind K, Node_Kind Spec_Kind, Node_Id Unit_Name_Node) {
    // The defining unit name sits on the specification, and the outer node reaches it only through
    // Specification, as in real declarations and bodies.
    const Node_Id Spec = Make(Spec_Kind);
    Set_Defining_Unit_Name(Spec, Unit_Name_Node);
    const Node_Id N = Make(K);
    Set_Specification(N, Spec);
    return N;
  }

  static Node_Id Compilation_Unit(Node_Id Item) {
    // Wrapping an item in a compilation unit matters for nodes whose name depends on their
    // enclosing unit, such as the stubs in SubunitsAndStubs.
    const Node_Id CU = Make(N_COMPILATION_UNIT);
    Set_Unit(CU, Item);
    return CU;
  }

  // Converts the returned Name_Id to text, so the expectations can be written as strings such as
  // "p%s" (spec) or "p%b" (body).
  static std::string Of(Node_Id N) { return Namet::Name_Text(Uname::Unit_Name_Of_Node(N)); }
};

TEST_F(Uname_Nodes_Test, UnitsAndTheirParts) {
  // package P
  const Node_Id P_Entity = Defining("p");
  const Node_Id P_Decl = With_Spec(N_PACKAGE_DECLARATION, N_PACKAGE_SPECIFICATION, P_Entity);
  const Node_Id P_Unit = Compilation_Unit(P_Decl);
  // package P.Q (a child)
  const Node_Id Child_Name = Make(N_DEFINING_PROGRAM_UNIT_NAME);
  Set_Name(Child_Name, Identifier("p"));
  const Node_Id Q_Entity = Defining("q");
  // Q_Entity is marked as a child unit, and the cases expect its name to come out as "p.q%s"
  // rather than "q%s".
  Einfo::Entities::Set_Is_Child_Unit(Q_Entity, true);
  Set_Defining_Identifier(Child_Name, Q_Entity);
  const Node_Id Q_Decl = With_Spec(N_PACKAGE_DECLARATION, N_PACKAGE_SPECIFICATION, Child_Name);
  Compilation_Unit(Q_Decl);
  // package body P
  const Node_Id P_Body = Make(N_PACKAGE_BODY);
  Set_Defining_Unit_Name(P_Body, Defining("p", Einfo::Entities::E_PACKAGE_BODY));
  const Node_Id P_Body_Unit = Compilation_Unit(P_Body);
  // procedure Main is ...
  const Node_Id Main_Body = With_Spec(N_SUBPROGRAM_BODY, N_PROCEDURE_SPECIFICATION,
                                      Defining("main", Einfo::Entities::E_PROCEDURE));
  // function "+" (a declaration)
  const Node_Id Op_Decl = With_Spec(N_SUBPROGRAM_DECLARATION, N_FUNCTION_SPECIFICATION,
                                    Identifier("Oadd", N_DEFINING_OPERATOR_SYMBOL));
  // with Ada.Text_IO;
  const Node_Id With = Make(N_WITH_CLAUSE);
  Set_Name(With, Selected(Identifier("ada"), Identifier("text_io"), N_SELECTED_COMPONENT));
  // pragma Elaborate_Body (P);
  const Node_Id Argument = Make(N_PRAGMA_ARGUMENT_ASSOCIATION);
  Set_Expression(Argument, Identifier("p"));
  const Node_Id Pragma = Make(N_PRAGMA);
  Set_Pragma_Argument_Associations(Pragma, Nlists::Make_List_With(Argument));
  // An instance, a renaming and a task type.
  const Node_Id Instance = Make(N_PACKAGE_INSTANTIATION);
  Set_Defining_Unit_Name(Instance, Defining("inst"));
  const Node_Id Renaming = Make(N_GENERIC_PACKAGE_RENAMING_DECLARATION);
  Set_Defining_Unit_Name(Renaming, Defining("ren"));
  const Node_Id Task_Type = Make(N_TASK_TYPE_DECLARATION);
  Set_Defining_Identifier(Task_Type, Defining("t", Einfo::Entities::E_TASK_TYPE));
  // An expanded name that denotes P.Q.
  const Node_Id Expanded = Selected(Identifier("p"), Identifier("q"), N_EXPANDED_NAME);
  // The expanded name is linked to Q_Entity, and its expected name "p.q%s" matches that entity.
  Set_Entity_Or_Associated_Node(Expanded, Q_Entity);

  // Each row holds a label for failure messages, the node, and its expected unit name; a failing
  // row is reported through its What text.
  const struct {
    const char* What;
    Node_Id N;
    const char* Name;
  } Cases[] = {
      {"compilation unit of a spec", P_Unit, "p%s"},
      {"compilation unit of a body", P_Body_Unit, "p%b"},
      {"package declaration", P_Decl, "p%s"},
      {"package specification", Specification(P_Decl), "p%s"},
      {"defining identifier", P_Entity, "p%s"},
      {"child unit", Q_Decl, "p.q%s"},
      {"defining identifier of a child", Q_Entity, "p.q%s"},
      {"expanded name", Expanded, "p.q%s"},
      {"package body", P_Body, "p%b"},
      {"subprogram body", Main_Body, "main%b"},
      {"procedure specification", Specification(Main_Body), "main%b"},
      {"operator", Op_Decl, "Oadd%s"},
      {"with clause", With, "ada.text_io%s"},
      {"selected component", Sinfo::Nodes::Name(With), "ada.text_io%b"},
      {"identifier", Identifier("x"), "x%b"},
      {"pragma", Pragma, "p%s"},
      {"instantiation", Instance, "inst%s"},
      {"generic renaming", Renaming, "ren%s"},
      {"task type", Task_Type, "t%s"},
  };
  // The same selected component is expected as "ada.text_io%s" when reached through its with
  // clause but "ada.text_io%b" on its own, as is the lone identifier "x%b".
  for (const auto& C : Cases) {
    EXPECT_EQ(Of(C.N), C.Name) << C.What;
  }
}

TEST_F(Uname_Nodes_Test, SubunitsAndStubs) {
  // package body P is package body Q is separate; procedure R is separate;
  const Node_Id P_Body = Make(N_PACKAGE_BODY);
  Set_Defining_Unit_Name(P_Body, Defining("p", Einfo::Entities::E_PACKAGE_BODY));
  const Node_Id Q_Stub = Make(N_PACKAGE_BODY_STUB);
  Set_Defining_Identifier(Q_Stub, Defining("q", Einfo::Entities::E_PACKAGE_BODY));
  const Node_Id R_Stub = Make(N_SUBPROGRAM_BODY_STUB);
  const Node_Id R_Spec = Make(N_PROCEDURE_SPECIFICATION);
  Set_Defining_Unit_Name(R_Spec, Defining("r", Einfo::Entities::E_PROCEDURE));
  Set_Specification(R_Stub, R_Spec);
  // The stubs are put among P_Body's declarations, so their expected names take the prefix p,
  // giving "p.q%b" and "p.r%b".
  Set_Declarations(P_Body, Nlists::Make_List_With(Q_Stub, R_Stub));
  Compilation_Unit(P_Body);

  // separate (P) package body Q
  const Node_Id Q_Body = Make(N_PACKAGE_BODY);
  Set_Defining_Unit_Name(Q_Body, Defining("q", Einfo::Entities::E_PACKAGE_BODY));
  const Node_Id Subunit = Make(N_SUBUNIT);
  // The subunit names its parent p, and its proper body is q, so both the subunit and its
  // compilation unit are expected to read "p.q%b".
  Set_Name(Subunit, Identifier("p"));
  Set_Proper_Body(Subunit, Q_Body);
  const Node_Id Subunit_Unit = Compilation_Unit(Subunit);

  EXPECT_EQ(Of(Q_Stub), "p.q%b");
  EXPECT_EQ(Of(R_Stub), "p.r%b");
  EXPECT_EQ(Of(Subunit), "p.q%b");
  EXPECT_EQ(Of(Subunit_Unit), "p.q%b");

  // A stub outside any compilation unit.
  const Node_Id Loose = Make(N_TASK_BODY_STUB);
  Set_Defining_Identifier(Loose, Defining("t", Einfo::Entities::E_TASK_BODY));
  // A stub with no enclosing compilation unit has no parent unit to prefix its name, and the call
  // is expected to raise Program_Error.
  EXPECT_THROW(Uname::Unit_Name_Of_Node(Loose), Atree::Program_Error);
}

TEST_F(Uname_Nodes_Test, NodesThatNameNoUnit) {
  // The error node adds nothing to a name.
  const Node_Id With = Make(N_WITH_CLAUSE);
  // Types::Error as the prefix contributes no text, so only the dot and the selector remain:
  // ".x%s".
  Set_Name(With, Selected(Types::Error, Identifier("x"), N_SELECTED_COMPONENT));
  EXPECT_EQ(Of(With), ".x%s");

  // A null statement carries no name at all and is expected to raise Program_Error.
  EXPECT_THROW(Uname::Unit_Name_Of_Node(Make(N_NULL_STATEMENT)), Atree::Program_Error);
  // A kind that has a name but is no unit-level node.
  const Node_Id Object = Make(N_OBJECT_DECLARATION);
  Set_Defining_Identifier(Object, Defining("v", Einfo::Entities::E_VARIABLE));
  // An object declaration does have a defining identifier, but its kind is still expected to raise
  // Program_Error.
  EXPECT_THROW(Uname::Unit_Name_Of_Node(Object), Atree::Program_Error);
}

} // namespace

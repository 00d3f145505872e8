// The generated node accessors: their kind checks, values, conversions and
// parent links; the kind classes on nodes; fields by descriptor.
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/nlists.h"
#include "tree/sinfo-nodes.h"
#include "tree_support.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace Sinfo::Nodes;
using Test_Support::Failure_Of;
using Test_Support::Starts_With;
using Types::Empty;

// Fixture for every test below; Tree_Test is taken to give each test its own tree.
class Sinfo_Nodes_Test : public Test_Support::Tree_Test {
protected:
  Node_Id Make(Node_Kind K) {
    // Kinds in Defining_Kinds are built with Make_Entity and all others with Make_Node, so each
    // kind gets the allocation its accessors expect; every node here gets source location 1.
    return Defining_Kinds.Contains(K) ? Atree::Make_Entity(K, 1) : Atree::Make_Node(K, 1);
  }
};

// Every node accessor, callable by field, with a zero value for the setter.
struct Accessor_Pair {
  Tree_Field Field;
  void (*Get)(Node_Id);
  void (*Set)(Node_Id);
};

// Built by expanding node_fields.def: each NODE_FIELD entry becomes a getter and a setter lambda
// that writes a default-constructed value of the field's type. NODE_KIND_FIELD entries expand to
// nothing, so the kind field has no entry here.
const Accessor_Pair Accessors[] = {
#define NODE_KIND_FIELD(Field, Name, Kind, Offset, Check, Setter)
#define NODE_FIELD(Field, Name, Kind, Offset, Check, Setter)                                       \
  {Field, [](Node_Id N) { (void)Name(N); },                                                        \
   [](Node_Id N) { Set_##Name(N, Field_Access::Value_Type<Kind>{}); }},
#include "tree/data/node_fields.def"
#undef NODE_FIELD
#undef NODE_KIND_FIELD
};

TEST_F(Sinfo_Nodes_Test, CheckedAccessorsAcceptExactlyTheCarriers) {
  // Guards the table against the .def file drifting: it must hold every node field except the kind
  // field.
  ASSERT_EQ(std::size(Accessors), static_cast<size_t>(Number_Of_Node_Fields - 1));
  std::vector<Node_Id> Nodes;
  // One node per kind, so Nodes[K] has kind K in the loops below.
  for (int K = 0; K < Number_Of_Node_Kinds; ++K) {
    Nodes.push_back(Make(static_cast<Node_Kind>(K)));
  }
  for (const Accessor_Pair& A : Accessors) {
    // Only CHECKED fields guard their kind; unchecked accessors are not expected to fail on other
    // kinds.
    if (Node_Field_Rules[A.Field].Check != CHECKED) {
      continue;
    }
    for (int K = 0; K < Number_Of_Node_Kinds; ++K) {
      const bool Carries = Node_Field_Carriers[A.Field].Contains(K);
      // Failure_Of returns the failure text, or "no failure" when the call returns normally.
      const std::string Get = Failure_Of([&] { A.Get(Nodes[K]); });
      const std::string Set = Failure_Of([&] { A.Set(Nodes[K]); });
      if (Carries) {
        EXPECT_EQ(Get, "no failure") << Image(A.Field) << " " << Image(static_cast<Node_Kind>(K));
        EXPECT_EQ(Set, "no failure") << Image(A.Field) << " " << Image(static_cast<Node_Kind>(K));
      } else {
        EXPECT_TRUE(Starts_With(Get, "failed precondition from sinfo-nodes:")) << Get;
        EXPECT_TRUE(Starts_With(Set, "failed precondition from sinfo-nodes:")) << Set;
        // Getter and setter failures must give different messages, so a report shows which
        // direction failed.
        EXPECT_NE(Get, Set) << Image(A.Field);
      }
    }
    // An id beyond the node window fails without reading the store.
    EXPECT_TRUE(Starts_With(Failure_Of([&] { A.Get(2'000'000'000); }), "failed precondition"));
    // A negative id also fails, like the over-large id above.
    EXPECT_TRUE(Starts_With(Failure_Of([&] { A.Get(-5); }), "failed precondition"));
  }
}

// Worked cases: a field Empty carries, a field it lacks, and a child setter that is refused.
TEST_F(Sinfo_Nodes_Test, WorkedAccessorChecks) {
  // Empty carries F_CHARS but not F_ABSTRACT_PRESENT.
  EXPECT_EQ(Chars(Empty), Types::No_Name);
  EXPECT_TRUE(
      Starts_With(Failure_Of([] { (void)Abstract_Present(Empty); }), "failed precondition"));

  const Node_Id Formal = Make(N_FORMAL_OBJECT_DECLARATION);
  const Node_Id Object = Make(N_OBJECT_DECLARATION);
  const Node_Id Def = Make(N_ACCESS_DEFINITION);
  Set_Access_Definition(Formal, Def);
  EXPECT_EQ(Access_Definition(Formal), Def);
  EXPECT_EQ(Atree::Parent_Node(Def), Formal);
  // Node field slot 8 of the formal holds the child's id unchanged.
  EXPECT_EQ(Atree::Node_Slot(Formal, 8), static_cast<uint32_t>(Def));
  const Node_Id Other = Make(N_ACCESS_DEFINITION);
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Set_Access_Definition(Object, Other); }),
                          "failed precondition from sinfo-nodes:"));
  // The refused setter left Other without a parent, so the kind check comes before any parent
  // link.
  EXPECT_EQ(Atree::Parent_Node(Other), Empty);
}

TEST_F(Sinfo_Nodes_Test, ElistAndUintConversions) {
  const Node_Id F = Make(N_FREEZE_ENTITY);
  EXPECT_EQ(Access_Types_To_Process(F), Types::No_Elist);
  // Storing 0 reads back as No_Elist, the same as a field never set.
  Set_Access_Types_To_Process(F, 0);
  EXPECT_EQ(Access_Types_To_Process(F), Types::No_Elist);
  Set_Access_Types_To_Process(F, Types::No_Elist);
  // The raw slot stores this value for No_Elist, while the accessor maps it back to No_Elist.
  EXPECT_EQ(static_cast<int32_t>(Atree::Node_Slot(F, 2)), -199'999'999);
  Set_Access_Types_To_Process(F, Types::First_Elist_Id);
  EXPECT_EQ(Access_Types_To_Process(F), Types::First_Elist_Id);

  const Node_Id I = Make(N_INTEGER_LITERAL);
  // Intval is read here without a setter call, so this is the default value of the field.
  EXPECT_EQ(Intval(I), 0); // a valid-uint field that was never set reads 0
}

TEST_F(Sinfo_Nodes_Test, ChildSettersLinkParents) {
  const Node_Id Decl = Make(N_OBJECT_DECLARATION);
  Set_Expression(Decl, Types::Error);
  EXPECT_EQ(Expression(Decl), Types::Error);
  // Raw slot 4 of the Error node stays 0 after it is stored as a child.
  EXPECT_EQ(Atree::Raw_Slot(Types::Error, 4), 0u); // Error_Node keeps no parent
  Set_Expression(Decl, Empty);
  // Clearing the child stores 0 in Expression's slot 2.
  EXPECT_EQ(Atree::Node_Slot(Decl, 2), 0u);

  const Node_Id Pkg = Make(N_PACKAGE_SPECIFICATION);
  Set_Visible_Declarations(Pkg, Nlists::Error_List_Id);
  EXPECT_EQ(Visible_Declarations(Pkg), Nlists::Error_List_Id);
  // Error_List_Id, like the Error node, gets no parent when stored.
  EXPECT_EQ(Nlists::List_Parent(Nlists::Error_List_Id), Empty);
  const List_Id L = Nlists::Make_List();
  Set_Visible_Declarations(Pkg, L);
  // A freshly made list gets the package spec as its parent.
  EXPECT_EQ(Nlists::List_Parent(L), Pkg);

  // A plain list field does not link its list.
  const Node_Id Loop = Make(N_ITERATED_COMPONENT_ASSOCIATION);
  const List_Id Actions = Nlists::Make_List();
  Set_Loop_Actions(Loop, Actions);
  EXPECT_EQ(Nlists::List_Parent(Actions), Empty);

  // A list member cannot be given a parent: nothing is stored.
  const Node_Id Member = Make(N_IDENTIFIER);
  Nlists::Append_To_List(Member, L);
  const Node_Id Decl2 = Make(N_OBJECT_DECLARATION);
  // The failure comes from atree rather than the sinfo-nodes kind check, and the field is left
  // Empty.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Set_Expression(Decl2, Member); }), "atree:"));
  EXPECT_EQ(Expression(Decl2), Empty);
}

TEST_F(Sinfo_Nodes_Test, NarrowSettersChangeOnlyTheirBits) {
  const Node_Id Op = Make(N_OP_ADD);
  Set_Is_Overloaded(Op, true);
  Set_Analyzed(Op, true);
  // Word 0 with two flags set, so the checks below show that other bits survive each write.
  const uint32_t Before = Atree::Node_Slot(Op, 0);
  Set_Do_Overflow_Check(Op, true); // word 0 bit 19
  EXPECT_EQ(Atree::Node_Slot(Op, 0), Before | (1u << 19));
  Set_Do_Overflow_Check(Op, false);
  EXPECT_EQ(Atree::Node_Slot(Op, 0), Before);
  Set_Small_Paren_Count(Op, 3);
  // The paren count sits at bits 26 and up.
  EXPECT_EQ(Atree::Node_Slot(Op, 0), Before | (3u << 26));
  Set_Small_Paren_Count(Op, 1);
  // Writing 1 after 3 leaves only bit 26 set, so the setter clears the whole field before writing.
  EXPECT_EQ(Atree::Node_Slot(Op, 0), Before | (1u << 26));
  // The kind and the overload flag in the same word are untouched.
  EXPECT_EQ(Nkind(Op), N_OP_ADD);
  EXPECT_TRUE(Is_Overloaded(Op));
}

TEST_F(Sinfo_Nodes_Test, NodeClassTests) {
  const Node_Id Call = Make(N_PROCEDURE_CALL_STATEMENT);
  EXPECT_TRUE(Node_In_Class(Call, Call_Kinds));
  EXPECT_FALSE(Node_In_Class(Call, Statement_Kinds));
  EXPECT_TRUE(Node_In_Class(Call, N_PROCEDURE_CALL_STATEMENT));

  // Empty's kind is N_EMPTY: of the classes only Chars_Kinds holds it.
  int Holding_Empty = 0;
// Each class in node_classes.def adds 1 if Empty is in it; range and set classes are counted
// alike.
#define RANGE_CLASS(Name, First, Last) Holding_Empty += Node_In_Class(Empty, Name) ? 1 : 0;
#define SET_CLASS(Name, ...) Holding_Empty += Node_In_Class(Empty, Name) ? 1 : 0;
#include "tree/data/node_classes.def"
#undef RANGE_CLASS
#undef SET_CLASS
  EXPECT_EQ(Holding_Empty, 1);
  EXPECT_TRUE(Node_In_Class(Empty, Chars_Kinds));
  EXPECT_TRUE(Node_In_Class(Empty, N_EMPTY));

  for (const Node_Class* C : {&Clause_Kinds, &Choice_Alternative_Kinds, &Declaring_Node_Kinds}) {
    EXPECT_TRUE(Node_In_Class_Or_Empty(Empty, *C));
    // An id past the node window gives false here rather than a failure.
    EXPECT_FALSE(Node_In_Class_Or_Empty(2'000'000'000, *C));
    // A list id is not a node and is not taken as Empty.
    EXPECT_FALSE(Node_In_Class_Or_Empty(Nlists::Make_List(), *C));
  }
  EXPECT_TRUE(Node_In_Class_Or_Empty(Empty, N_PRAGMA));
  for (int K = 240; K < 256; ++K) {
    // Kind values in this range are never in the class, and asking about them does not fail.
    EXPECT_FALSE(Kind_In_Class(static_cast<Node_Kind>(K), Discrete_Choice_Kinds));
  }
  EXPECT_TRUE(Kind_In_Class(N_OTHERS_CHOICE, Discrete_Choice_Kinds));
  EXPECT_FALSE(Kind_In_Class(N_OTHERS_CHOICE, Discrete_Range_Kinds));

  Node_Kind K{};
  // On a match the kind is written to K; the failed lookup below only returns false.
  EXPECT_TRUE(Node_Kind_Of_Image("N_WITH_CLAUSE", K));
  EXPECT_EQ(K, N_WITH_CLAUSE);
  EXPECT_FALSE(Node_Kind_Of_Image("N_NOTHING", K));
}

TEST_F(Sinfo_Nodes_Test, FieldsByDescriptor) {
  using namespace Einfo::Entities;
  const Entity_Id Base = Atree::Make_Entity(N_DEFINING_IDENTIFIER, 1);
  Atree::Change_Entity_Kind(Base, E_RECORD_TYPE);
  // Base is its own Etype, so lookups that go through the base type stop at Base.
  Set_Etype(Base, Base);
  const Entity_Id Sub = Atree::Make_Entity(N_DEFINING_IDENTIFIER, 1);
  Atree::Change_Entity_Kind(Sub, E_RECORD_SUBTYPE);
  Set_Etype(Sub, Base);

  // F_HAS_CONTROLLED_COMPONENT is kept on the base type.
  Atree::Set_Field_Value(Base, F_HAS_CONTROLLED_COMPONENT, 1);
  // Reading the type-only field from Sub gives Base's bit through Sub's Etype.
  EXPECT_EQ(Atree::Get_Field_Value(Sub, F_HAS_CONTROLLED_COMPONENT), 1u);
  Atree::Set_Field_Value(Sub, F_HAS_CONTROLLED_COMPONENT, 0); // writes the subtype itself
  EXPECT_EQ(Atree::Get_Field_Value(Sub, F_HAS_CONTROLLED_COMPONENT), 1u);
  // Sub's own bit at the field's offset is 0: the write above went to Sub, but reads still come
  // from Base.
  EXPECT_EQ(Atree::Get_1_Bit(Sub, Field_Layout[F_HAS_CONTROLLED_COMPONENT].Offset), 0u);

  EXPECT_EQ(Atree::Get_Field_Value(Base, F_EKIND), static_cast<uint32_t>(E_RECORD_TYPE));
  EXPECT_EQ(Atree::Get_Field_Value(Base, F_SLOC), 1u);
  Atree::Zero_Field(Base, F_SLOC);
  EXPECT_TRUE(Atree::Field_Is_Zero(Base, F_SLOC));

  // In 4-bit units a word holds 8 fields, so offset 2*8+1 is word 2, field 1, bits 4-7, giving
  // 0xF0.
  Atree::Set_4_Bit(Base, 2 * 8 + 1, 0xF); // word 2, bits 4-7
  EXPECT_EQ(Atree::Node_Slot(Base, 2), 0xF0u);
  // Offset 17 is the same 4-bit field written above.
  EXPECT_EQ(Atree::Get_4_Bit(Base, 17), 0xFu);
  // In 2-bit units a word holds 16 fields, so offset 34 is word 2, field 2, bits 4-5, both set by
  // the write above.
  EXPECT_EQ(Atree::Get_2_Bit(Base, 34), 3u);
  // Clears word 2 again after the bit checks.
  Atree::Set_Raw_Slot(Base, 2, 0);

  EXPECT_EQ(Atree::Type_Only_Target(Sub, F_HAS_CONTROLLED_COMPONENT), Base);
  // A field not kept on the base type targets the entity itself.
  EXPECT_EQ(Atree::Type_Only_Target(Sub, F_HAS_COMPLETION), Sub);
}

TEST_F(Sinfo_Nodes_Test, FieldSetsAnswerFromTheLists) {
  // Node kinds and entity kinds are asked separately: a node kind never has F_EKIND, while entity
  // kinds have it.
  EXPECT_TRUE(Atree::Kind_Has_Field(N_EMPTY, F_CHARS));
  EXPECT_FALSE(Atree::Kind_Has_Field(N_EMPTY, F_ETYPE));
  EXPECT_FALSE(Atree::Kind_Has_Field(N_IDENTIFIER, F_EKIND));
  using namespace Einfo::Entities;
  EXPECT_TRUE(Atree::Entity_Kind_Has_Field(E_VOID, F_ACCEPT_ADDRESS));
  EXPECT_FALSE(Atree::Entity_Kind_Has_Field(E_PACKAGE, F_ACCEPT_ADDRESS));
  EXPECT_TRUE(Atree::Entity_Kind_Has_Field(E_PACKAGE, F_EKIND));
}

} // namespace

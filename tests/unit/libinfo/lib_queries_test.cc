// Which unit a position or node belongs to, extended units, the main-unit
// tests, entity and node lookups, and token texts.
#include "core/opt.h"
#include "core/widechar.h"
#include "lib_support.h"
#include "tree/einfo-entities.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace Sinfo::Nodes;
using Lib::Extended_Order;
using Test_Support::Failure_Of;
using Types::Empty;
using Types::Node_Id;
using Types::Source_Ptr;

// Tests the Lib queries that place positions and nodes in units. Source makes each source file,
// and Add_Unit ties a unit to it. Make_Instance records an instantiation position in
// Sinput::Instances and points a copy file at that position and at its template. Make_Subunit
// gives a unit an N_SUBUNIT whose stub sits at a chosen position, Node_At makes a node at a
// position, and Entity makes an entity of a given kind within a scope. The cases show comparisons
// climbing from a copy to its instantiation and from a subunit to its stub before positions are
// compared.
class Lib_Queries_Test : public Test_Support::Lib_Test {
protected:
  // Makes file Copy an instance copy instantiated at position At, with
  // Template as its template (0 for none).
  static void Make_Instance(Sinput::Source_File_Number Copy, Source_Ptr At,
                            Sinput::Source_File_Number Template) {
    Sinput::Instances.Add_Item(At);
    // Add_Item appends, so Last is the index of the entry just added, which the copy keeps as its
    // Instance.
    Sinput::Source_File[Copy].Instance = Sinput::Instances.Last();
    Sinput::Source_File[Copy].Template = Template;
  }

  // Makes unit Sub a subunit whose stub lies at position At.
  static void Make_Subunit(Lib::Unit_Number Sub, Source_Ptr At) {
    const Node_Id Stub = Atree::Make_Node(N_PACKAGE_BODY_STUB, At);
    // The subunit node takes the position of the unit itself, while the stub takes At, so climbing
    // from the subunit reaches At.
    const Node_Id Item = Atree::Make_Node(N_SUBUNIT, Sloc(Lib::Unit_Node(Sub)));
    Set_Corresponding_Stub(Item, Stub);
    Set_Unit(Lib::Unit_Node(Sub), Item);
  }

  static Node_Id Node_At(Source_Ptr P) { return Atree::Make_Node(N_NULL_STATEMENT, P); }

  static Types::Node_Id Entity(Einfo::Entities::Entity_Kind K, Node_Id Scope_Entity) {
    // The entity is made as a defining identifier and then given kind K.
    const Node_Id E = Atree::Make_Entity(N_DEFINING_IDENTIFIER, 0);
    Atree::Change_Entity_Kind(E, K);
    Set_Scope(E, Scope_Entity);
    return E;
  }
};

TEST_F(Lib_Queries_Test, SpecialPositionsInExtendedUnits) {
  const auto S = Source("package body P is end P;", -1);
  const Source_Ptr P = First(S) + 4;
  const struct {
    Source_Ptr S1, S2;
    Extended_Order Order;
  } Cases[] = {
      {-2, -2, Extended_Order::YES_SAME},    {-2, P, Extended_Order::NO},
      {P, -2, Extended_Order::NO},           {-1, P, Extended_Order::NO},
      {P, -1, Extended_Order::NO},           {-1, -1, Extended_Order::NO},
      {P, P, Extended_Order::YES_SAME},      {P, P + 1, Extended_Order::YES_BEFORE},
      {P + 1, P, Extended_Order::YES_AFTER},
  };
  // -2 compares equal only with -2, -1 is never in an extended unit, even with itself, and within
  // one source the answer follows the positions.
  for (const auto& C : Cases) {
    EXPECT_EQ(Lib::Compare_In_Extended_Unit(C.S1, C.S2), C.Order) << C.S1 << " " << C.S2;
  }
  // Is_Earlier_Position is strict: a position is not earlier than itself.
  EXPECT_TRUE(Lib::Is_Earlier_Position(P, P + 1));
  EXPECT_FALSE(Lib::Is_Earlier_Position(P, P));
  EXPECT_TRUE(Lib::Same_Extended_Unit_Of_Positions(P + 1, P));
  EXPECT_FALSE(Lib::Same_Extended_Unit_Of_Positions(P, -2));
}

TEST_F(Lib_Queries_Test, SpecAndBodyFormOneExtendedUnit) {
  const auto Body_Source = Source("package body P is end P;", 0, "p.adb");
  const auto Spec_Source = Source("package P is end P;", 1, "p.ads");
  const auto Other_Source = Source("package Q is end Q;", 2, "q.ads");
  const auto Body = Add_Unit("p%b", Body_Source, N_PACKAGE_BODY);
  const auto Spec = Add_Unit("p%s", Spec_Source, N_PACKAGE_DECLARATION);
  Add_Unit("q%s", Other_Source, N_PACKAGE_DECLARATION);
  // Linking the unit node of the body to that of the spec makes the two one extended unit, in
  // which positions in the spec come before positions in the body.
  Set_Library_Unit(Lib::Unit_Node(Body), Lib::Unit_Node(Spec));

  const Source_Ptr In_Body = First(Body_Source) + 3;
  const Source_Ptr In_Spec = First(Spec_Source) + 10;
  const Source_Ptr In_Other = First(Other_Source) + 1;
  const struct {
    Source_Ptr S1, S2;
    Extended_Order Order;
  } Cases[] = {
      {In_Spec, In_Body, Extended_Order::YES_BEFORE}, {In_Body, In_Spec, Extended_Order::YES_AFTER},
      {In_Body, In_Other, Extended_Order::NO},        {In_Other, In_Body, Extended_Order::NO},
      {In_Spec, In_Other, Extended_Order::NO},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(Lib::Compare_In_Extended_Unit(C.S1, C.S2), C.Order) << C.S1 << " " << C.S2;
  }
  EXPECT_TRUE(Lib::Is_Earlier_Node(Node_At(In_Spec), Node_At(In_Body)));
  EXPECT_FALSE(Lib::Same_Extended_Unit_Of_Nodes(Node_At(In_Spec), Node_At(In_Other)));
}

TEST_F(Lib_Queries_Test, SubunitsClimbToTheirStubs) {
  const auto Body_Source = Source("package body P is X : T; end P;", 0, "p.adb");
  const auto Sub_Source = Source("separate (P) package body Q is end Q;", 1, "p-q.adb");
  const auto Sub_Sub_Source = Source("separate (P.Q) procedure R is null;", 2, "p-q-r.adb");
  const auto Body = Add_Unit("p%b", Body_Source, N_PACKAGE_BODY);
  const auto Sub = Add_Unit("p.q%b", Sub_Source, N_PACKAGE_BODY);
  const auto Sub_Sub = Add_Unit("p.q.r%b", Sub_Sub_Source, N_SUBPROGRAM_BODY);
  // Stub_Q is offset 18 in the body source and Stub_R is offset 20 in the source of Q.
  const Source_Ptr Stub_Q = First(Body_Source) + 18;
  const Source_Ptr Stub_R = First(Sub_Source) + 20;
  Make_Subunit(Sub, Stub_Q);
  Make_Subunit(Sub_Sub, Stub_R);

  const Source_Ptr In_Body_Before = First(Body_Source) + 5;
  const Source_Ptr In_Body_After = First(Body_Source) + 25;
  const Source_Ptr In_Sub = First(Sub_Source) + 2;
  const Source_Ptr In_Sub_Sub = First(Sub_Sub_Source) + 2;
  const struct {
    Source_Ptr S1, S2;
    Extended_Order Order;
  } Cases[] = {
      {In_Body_Before, In_Sub, Extended_Order::YES_BEFORE},
      {In_Sub, In_Body_Before, Extended_Order::YES_AFTER},
      {In_Body_After, In_Sub, Extended_Order::YES_AFTER},
      {In_Sub_Sub, In_Body_After, Extended_Order::YES_BEFORE},
      {In_Sub_Sub, In_Sub, Extended_Order::YES_AFTER},
      {In_Sub, In_Sub_Sub, Extended_Order::YES_BEFORE},
      // The nested subunit reaches the body at its parent's stub.
      {In_Sub_Sub, Stub_Q, Extended_Order::YES_SAME},
  };
  // A subunit compares as if it were at its stub. Offset 5 of the body lies before Stub_Q at 18,
  // and offset 25 lies after it. R climbs to Stub_R, which lies after offset 2 of Q, and then on
  // to Stub_Q.
  for (const auto& C : Cases) {
    EXPECT_EQ(Lib::Compare_In_Extended_Unit(C.S1, C.S2), C.Order) << C.S1 << " " << C.S2;
  }

  // A position's unit is its own file's; following subunits it is the unit
  // of the outermost stub.
  EXPECT_EQ(Lib::Unit_Of_Position(In_Sub_Sub), Sub_Sub);
  EXPECT_EQ(Lib::Code_Unit_Of_Position(In_Sub_Sub), Sub_Sub);
  EXPECT_EQ(Lib::Find_Unit(In_Sub_Sub, true, true), Body);
  EXPECT_EQ(Lib::Top_Code_Unit_Of_Position(In_Sub_Sub), Body);
  EXPECT_EQ(Lib::Top_Code_Unit_Of_Node(Node_At(In_Sub)), Body);
}

TEST_F(Lib_Queries_Test, InstancesClimbToTheirInstantiations) {
  const auto Main_Source =
      Source("procedure Main is package I is new G; begin null; end;", 0, "main.adb");
  const auto Generic_Source = Source("generic package G is X : T; end G;", 1, "g.ads");
  const auto Copy_Source = Source("generic package G is X : T; end G;", -1, "g.ads");
  const auto Nested_Copy_Source = Source("generic package H is end H;", -1, "h.ads");
  const auto Second_Copy_Source = Source("generic package G is X : T; end G;", -1, "g.ads");
  Add_Unit("main%b", Main_Source, N_SUBPROGRAM_BODY);
  const auto Generic = Add_Unit("g%s", Generic_Source, N_GENERIC_PACKAGE_DECLARATION);
  // The first instantiation is at offset 18 of Main and the second at offset 28; the nested copy
  // is instantiated at offset 21 of the first copy, the same spot as In_Copy.
  const Source_Ptr Instantiation = First(Main_Source) + 18;
  Make_Instance(Copy_Source, Instantiation, Generic_Source);
  // An instance inside the instance, at its X; a second instance later in
  // the main unit.
  Make_Instance(Nested_Copy_Source, First(Copy_Source) + 21, 0);
  Make_Instance(Second_Copy_Source, First(Main_Source) + 28, Generic_Source);

  const Source_Ptr In_Copy = First(Copy_Source) + 21;
  const Source_Ptr In_Nested = First(Nested_Copy_Source) + 3;
  const Source_Ptr Main_Before = First(Main_Source) + 2;
  const Source_Ptr Main_After = First(Main_Source) + 45;
  const Source_Ptr In_Second_Copy = First(Second_Copy_Source) + 2;

  // Copies belong to their template's unit, but their code is the main
  // unit's.
  EXPECT_EQ(Lib::Unit_Of_Position(In_Copy), Generic);
  // 0 is the first unit added, Main, so the code unit of each copy, nested or not, is the unit
  // where it was instantiated.
  EXPECT_EQ(Lib::Find_Unit(In_Copy, false, false), 0);
  EXPECT_EQ(Lib::Code_Unit_Of_Position(In_Nested), 0);
  EXPECT_EQ(Lib::Code_Unit_Of_Node(Node_At(In_Copy)), 0);

  const struct {
    Source_Ptr S1, S2;
    Extended_Order Order;
  } Cases[] = {
      {Main_Before, In_Copy, Extended_Order::YES_BEFORE},
      {In_Copy, Main_After, Extended_Order::YES_BEFORE},
      {In_Nested, Main_Before, Extended_Order::YES_AFTER},
      // The deeper side climbs first; equal depths climb both sides.
      {In_Nested, In_Copy + 2, Extended_Order::YES_BEFORE},
      {In_Nested, In_Copy, Extended_Order::YES_SAME},
      {In_Copy, In_Second_Copy, Extended_Order::YES_BEFORE},
      {In_Second_Copy, In_Copy, Extended_Order::YES_AFTER},
      // The template itself is another unit.
      {First(Generic_Source), Main_Before, Extended_Order::NO},
  };
  // In_Nested climbs to offset 21 of the copy, which lies before In_Copy + 2 and equals In_Copy.
  // The two copies climb to offsets 18 and 28 of Main, so the first comes before the second.
  for (const auto& C : Cases) {
    EXPECT_EQ(Lib::Compare_In_Extended_Unit(C.S1, C.S2), C.Order) << C.S1 << " " << C.S2;
  }
}

TEST_F(Lib_Queries_Test, EndlessClimbingStopsAtTheRoundLimit) {
  // Two copies that claim to be instantiated in each other.
  const auto A = Source("aaaa", -1, "a.adb");
  const auto B = Source("bbbb", -1, "b.adb");
  const auto C = Source("cccc", -1, "c.adb");
  Make_Instance(A, First(B) + 1, 0);
  Make_Instance(B, First(A) + 1, 0);
  Opt::Comparison_Round_Limit = 3;
  // A and B are instantiated in each other, so climbing from A never reaches the file of C. With
  // Comparison_Round_Limit at 3 the comparison raises Assertion_Failure, and with Mirkelan_Mode
  // set it answers NO instead.
  EXPECT_THROW(Lib::Compare_In_Extended_Unit(First(A), First(C)), Types::Assertion_Failure);
  Opt::Mirkelan_Mode = true;
  EXPECT_EQ(Lib::Compare_In_Extended_Unit(First(A), First(C)), Extended_Order::NO);
}

TEST_F(Lib_Queries_Test, SameCodeAndSourceUnits) {
  const auto Main_Source = Source("procedure Main is begin null; end;", 0, "main.adb");
  const auto Generic_Source = Source("generic package G is end G;", 1, "g.ads");
  const auto Copy_Source = Source("generic package G is end G;", -1, "g.ads");
  Add_Unit("main%b", Main_Source, N_SUBPROGRAM_BODY);
  Add_Unit("g%s", Generic_Source, N_GENERIC_PACKAGE_DECLARATION);
  Make_Instance(Copy_Source, First(Main_Source) + 10, Generic_Source);

  const Node_Id In_Main = Node_At(First(Main_Source) + 1);
  const Node_Id In_Copy = Node_At(First(Copy_Source) + 1);
  const Node_Id In_Generic = Node_At(First(Generic_Source) + 1);
  // Two nodes at -2 share both units, while a node at -1 shares neither, even with itself.
  const Node_Id Standard_1 = Node_At(-2), Standard_2 = Node_At(-2), Nowhere = Node_At(-1);
  const struct {
    Node_Id N1, N2;
    bool Same_Code, Same_Source;
  } Cases[] = {
      {In_Main, In_Copy, true, false},     {In_Copy, In_Generic, false, true},
      {In_Main, In_Main, true, true},      {Standard_1, Standard_2, true, true},
      {Standard_1, In_Main, false, false}, {In_Main, Standard_1, false, false},
      {Nowhere, Nowhere, false, false},    {In_Main, Nowhere, false, false},
  };
  // The copy shares its code unit with Main, where it is instantiated, and its source unit with
  // the generic it copies.
  for (const auto& C : Cases) {
    EXPECT_EQ(Lib::Same_Code_Unit(C.N1, C.N2), C.Same_Code) << C.N1 << " " << C.N2;
    EXPECT_EQ(Lib::Same_Source_Unit(C.N1, C.N2), C.Same_Source) << C.N1 << " " << C.N2;
  }
}

TEST_F(Lib_Queries_Test, MainUnitTests) {
  const auto Body_Source = Source("package body P is end P;", 0, "p.adb");
  const auto Spec_Source = Source("package P is end P;", 1, "p.ads");
  const auto Other_Source = Source("package Q is end Q;", 2, "q.ads");
  const auto Copy_Source = Source("package Q is end Q;", -1, "q.ads");
  const auto Body = Add_Unit("p%b", Body_Source, N_PACKAGE_BODY);
  const auto Spec = Add_Unit("p%s", Spec_Source, N_PACKAGE_DECLARATION);
  Add_Unit("q%s", Other_Source, N_PACKAGE_DECLARATION);
  Set_Library_Unit(Lib::Unit_Node(Body), Lib::Unit_Node(Spec));
  // An instance of Q made in P's body.
  Make_Instance(Copy_Source, First(Body_Source) + 5, Other_Source);
  // In the ANALYZING phase both kinds of test look at the unit of the position.
  Lib::Front_End_State = Lib::Front_End_Phase::ANALYZING;

  const struct {
    Source_Ptr S;
    bool Code, Source;
  } Cases[] = {
      {First(Body_Source) + 2, true, true},
      {First(Spec_Source) + 2, true, true},
      {First(Other_Source) + 2, false, false},
      {First(Copy_Source) + 2, true, false},
      {-1, false, false},
      {-2, false, false},
  };
  // The spec and body of P are both main, and Q is neither. The copy of Q made in the body of P is
  // in the main code unit but not the main source unit, and -1 and -2 are in neither. The node
  // queries agree with the position queries.
  for (const auto& C : Cases) {
    EXPECT_EQ(Lib::In_Main_Code_Unit_Position(C.S), C.Code) << C.S;
    EXPECT_EQ(Lib::In_Main_Source_Unit_Position(C.S), C.Source) << C.S;
    const Node_Id N = Node_At(C.S);
    EXPECT_EQ(Lib::In_Main_Code_Unit_Node(N), C.Code) << C.S;
    EXPECT_EQ(Lib::In_Main_Source_Unit_Node(N), C.Source) << C.S;
  }

  // An itype stands for the node it was made for.
  const Node_Id Itype = Atree::Make_Entity(N_DEFINING_IDENTIFIER, First(Body_Source) + 1);
  Atree::Change_Entity_Kind(Itype, Einfo::Entities::E_ARRAY_SUBTYPE);
  Einfo::Entities::Set_Is_Itype(Itype, true);
  Einfo::Entities::Set_Associated_Node_For_Itype(Itype, Node_At(First(Other_Source) + 1));
  // While Is_Itype is set, the tests use the associated node, which lies in Q, so both answers are
  // false although the position of the itype itself is in the body of P.
  EXPECT_FALSE(Lib::In_Main_Code_Unit_Node(Itype));
  EXPECT_FALSE(Lib::In_Main_Source_Unit_Node(Itype));
  // An associated node at -2 is not in the main code unit either.
  Einfo::Entities::Set_Associated_Node_For_Itype(Itype, Node_At(-2));
  EXPECT_FALSE(Lib::In_Main_Code_Unit_Node(Itype));
  Einfo::Entities::Set_Is_Itype(Itype, false);
  // Once Is_Itype is cleared, the position of the itype itself, in the body of P, counts.
  EXPECT_TRUE(Lib::In_Main_Code_Unit_Node(Itype));
  EXPECT_TRUE(Lib::In_Main_Source_Unit_Node(Itype));

  // While parsing, the source tests answer the parsing flag alone.
  Lib::Front_End_State = Lib::Front_End_Phase::PARSING;
  Lib::Parsing_Main_Source = true;
  EXPECT_TRUE(Lib::In_Main_Source_Unit_Position(First(Other_Source)));
  EXPECT_TRUE(Lib::In_Main_Source_Unit_Node(Node_At(-1)));
  // The code test does not follow Parsing_Main_Source and still finds Q outside the main code
  // unit.
  EXPECT_FALSE(Lib::In_Main_Code_Unit_Position(First(Other_Source)));
}

TEST_F(Lib_Queries_Test, FlagsOfTheUnitOfANodeOrPosition) {
  const auto Main_Source = Source("package body P is end P;", 0, "p.adb");
  const auto Other_Source = Source("package Q is end Q;", 1, "q.ads");
  Add_Unit("p%b", Main_Source, N_PACKAGE_BODY);
  const auto Other = Add_Unit("q%s", Other_Source, N_PACKAGE_DECLARATION);
  Lib::Units[Other].Not_Listed = true;
  Lib::Units[Other].Extra_Flag_6 = true;
  Lib::Units[Other].Qualify_Names = true;
  const Source_Ptr P = First(Other_Source) + 1;
  // Each flag query finds the unit of the position or node and returns that unit's field.
  EXPECT_TRUE(Lib::Not_Listed_Of_Position(P));
  EXPECT_TRUE(Lib::Not_Listed_Of_Node(Node_At(P)));
  EXPECT_TRUE(Lib::Extra_Flag_6_Of_Position(P));
  EXPECT_TRUE(Lib::Extra_Flag_6_Of_Node(Node_At(P)));
  EXPECT_TRUE(Lib::Qualify_Names_Of_Position(P));
  EXPECT_TRUE(Lib::Qualify_Names_Of_Node(Node_At(P)));
  EXPECT_FALSE(Lib::Not_Listed_Of_Position(First(Main_Source)));
  EXPECT_FALSE(Lib::Qualify_Names_Of_Node(Node_At(First(Main_Source))));
}

TEST_F(Lib_Queries_Test, UnitsOfEntitiesAndUnitNodes) {
  const auto Body_Source = Source("package body P is end P;", 0, "p.adb");
  const auto Spec_Source = Source("package P is end P;", 1, "p.ads");
  const auto Body = Add_Unit("p%b", Body_Source, N_PACKAGE_BODY);
  const auto Spec = Add_Unit("p%s", Spec_Source, N_PACKAGE_DECLARATION);
  const Node_Id E = Entity(Einfo::Entities::E_PACKAGE, Empty);
  Lib::Set_Unit_Entity(Spec, E);

  // Unit_Of_Entity finds the unit whose entity was set with Set_Unit_Entity, and gives 0 for any
  // other entity.
  EXPECT_EQ(Lib::Unit_Of_Entity(E), Spec);
  EXPECT_EQ(Lib::Unit_Of_Entity(Entity(Einfo::Entities::E_PACKAGE, Empty)), 0);
  EXPECT_EQ(Lib::Unit_Of_Unit_Node(Lib::Unit_Node(Spec)), Spec);

  // The library unit of the main unit that has no entry of its own.
  const Node_Id Spec_Node = Lib::Unit_Node(Spec);
  // With the entry of the spec removed, its node belongs to no unit and the lookup asserts; once
  // that node is the library unit of the body, it maps to 0, the unit of the body.
  Lib::Remove_Last_Unit(Spec);
  EXPECT_THROW(Lib::Unit_Of_Unit_Node(Spec_Node), Types::Assertion_Failure);
  Set_Library_Unit(Lib::Unit_Node(Body), Spec_Node);
  EXPECT_EQ(Lib::Unit_Of_Unit_Node(Spec_Node), 0);
}

TEST_F(Lib_Queries_Test, NodeAndEntityLookupsWithAnEmptyTable) {
  // The placeholder of the main unit has no node and no entity.
  EXPECT_EQ(Lib::Unit_Of_Entity(Entity(Einfo::Entities::E_PACKAGE, Empty)), 0);
  EXPECT_THROW(Lib::Unit_Of_Unit_Node(Node_At(0)), Types::Assertion_Failure);
}

TEST_F(Lib_Queries_Test, WithinTheMainEntity) {
  using Einfo::Entities::E_PACKAGE;
  using Einfo::Entities::E_PROCEDURE;
  const Node_Id Standard = Entity(E_PACKAGE, Empty);
  Stand::Standard_Entity_Table[static_cast<int>(Stand::Standard_Entity_Kind::S_STANDARD)] =
      Standard;
  // The scopes run Deeper, Inner, Main, Child, Parent, Standard, and Child is flagged as a child
  // unit.
  const Node_Id Parent = Entity(E_PACKAGE, Standard);
  const Node_Id Child = Entity(E_PACKAGE, Parent);
  Einfo::Entities::Set_Is_Child_Unit(Child, true);
  const Node_Id Main = Entity(E_PROCEDURE, Child);
  const Node_Id Inner = Entity(E_PROCEDURE, Main);
  const Node_Id Deeper = Entity(E_PROCEDURE, Inner);
  const Node_Id Elsewhere = Entity(E_PROCEDURE, Parent);
  Lib::Main_Entity = Main;

  const struct {
    Node_Id E;
    bool Within;
  } Cases[] = {
      {Inner, true},      {Deeper, true}, {Main, false}, // the walk starts at the scope
      {Elsewhere, false},                                // reaches Standard
      {Child, false},
  };
  // The walk succeeds on reaching Main_Entity and fails on reaching Standard, so Elsewhere, whose
  // walk runs through Parent, and Child, whose scope is Parent, are both outside.
  for (const auto& C : Cases) {
    EXPECT_EQ(Lib::Within_Main_Entity(C.E), C.Within) << C.E;
  }
  // A child package on the way ends the walk before the main entity.
  Lib::Main_Entity = Parent;
  // The walk from Main meets Child, a child unit, and ends before reaching Parent, while the walk
  // from Child starts at Parent itself.
  EXPECT_FALSE(Lib::Within_Main_Entity(Main));
  EXPECT_TRUE(Lib::Within_Main_Entity(Child));
  // A scope chain that ends without Standard ends the walk.
  EXPECT_FALSE(Lib::Within_Main_Entity(Entity(E_PROCEDURE, Entity(E_PACKAGE, Empty))));
}

TEST_F(Lib_Queries_Test, TokenTexts) {
  // The brackets encoding lets ["03C0"] be read as part of the identifier Pi["03C0"]z.
  Opt::Wide_Encoding_Method = Widechar::Method_Brackets;
  const auto S = Source("X := Foo_Bar+\"a b\"& 'c' %x%y;Pi[\"03C0\"]z \"open", 0);
  Add_Unit("x%b", S, N_SUBPROGRAM_BODY);
  const Source_Ptr F = First(S);
  const struct {
    int Offset;
    const char* Token;
  } Cases[] = {
      {0, "X"},
      {5, "Foo_Bar"},
      {13, "\"a b\""},
      {20, "'c'"},
      {24, "%x%"},
      {29, "Pi[\"03C0\"]z"},
      {2, ""},
      {8, "_Bar"},
      // A string that is not closed ends before the end of the text.
      {41, "\"open"},
  };
  // Each token starts at the given offset, and Last is First plus the length of the text minus
  // one. The delimiter at offset 2 gives an empty text, with Last one before First, and a start in
  // the middle of Foo_Bar gives "_Bar".
  for (const auto& C : Cases) {
    const Lib::Token_Text T = Lib::Source_Token_Text(F + C.Offset);
    EXPECT_EQ(T.Text, C.Token) << C.Offset;
    EXPECT_EQ(T.First, F + C.Offset);
    EXPECT_EQ(T.Last, F + C.Offset + static_cast<int>(std::string(C.Token).size()) - 1);
  }
}

TEST_F(Lib_Queries_Test, TokenTextsOfInstancesComeFromTheTemplate) {
  const auto Main_Source = Source("procedure Main is begin null; end;", 0, "main.adb");
  const auto Generic_Source = Source("generic package Gen is end;", 1, "gen.ads");
  const auto Copy_Source = Source("##################", -1, "gen.ads");
  Add_Unit("main%b", Main_Source, N_SUBPROGRAM_BODY);
  Add_Unit("gen%s", Generic_Source, N_GENERIC_PACKAGE_DECLARATION);
  Make_Instance(Copy_Source, First(Main_Source) + 10, Generic_Source);
  // The text of the copy is ignored: the token is read at the same offset, 16, in the template,
  // and First reports the position in the template.
  const Lib::Token_Text T = Lib::Source_Token_Text(First(Copy_Source) + 16);
  EXPECT_EQ(T.Text, "Gen");
  EXPECT_EQ(T.First, First(Generic_Source) + 16);
}

TEST_F(Lib_Queries_Test, TokenTextsWithAnEmptyTable) {
  const auto S = Source("A_B.C", -1);
  // With no unit added the text is still read; the period ends the token, so the text is A_B and
  // not A_B.C.
  EXPECT_EQ(Lib::Source_Token_Text(First(S)).Text, "A_B");
}

} // namespace

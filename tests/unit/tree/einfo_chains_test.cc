// Declarations of entities, entity chains of scopes, representation items
// and contract pragmas, and the entity dump.
#include "core/capture.h"
#include "core/namet.h"
#include "core/snames.h"
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/einfo-utils.h"
#include "tree/nlists.h"
#include "tree/sinfo-nodes.h"
#include "tree/sinfo-utils.h"
#include "tree_support.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace Einfo::Entities;
using namespace Einfo::Utils;
namespace SN = Sinfo::Nodes;
using Test_Support::Failure_Of;
using Test_Support::Starts_With;
using Types::Empty;

// Initializes the names table and enters the preset names, so that the Snames constants and
// Find_Or_Add_Name_Of_Text work in every test.
class Einfo_Chains_Test : public Test_Support::Tree_Test {
protected:
  void SetUp() override {
    Tree_Test::SetUp();
    Namet::Initialize();
    Snames::Enter_Preset_Names();
  }

  // Defining identifier turned into kind K and named Name; many entities share the default name
  // "e".
  static Entity_Id Entity(Entity_Kind K, const char* Name = "e") {
    const Entity_Id E = Atree::Make_Entity(SN::N_DEFINING_IDENTIFIER, 1);
    Atree::Change_Entity_Kind(E, K);
    SN::Set_Chars(E, Namet::Find_Or_Add_Name_Of_Text(Name));
    return E;
  }

  // Appends in order, so the scope's chain lists Members as given.
  static Entity_Id Scope_With(Entity_Kind K, const std::vector<Entity_Id>& Members) {
    const Entity_Id S = Entity(K);
    for (Entity_Id M : Members) {
      Append_To_Scope(M, S);
    }
    return S;
  }

  // Returns the new parent so calls nest: Under(A, Under(B, X)) gives X under B under A.
  static Node_Id Under(SN::Node_Kind K, Node_Id Child) {
    const Node_Id P = Atree::Make_Node(K, 1);
    Atree::Set_Parent_Node(Child, P);
    return P;
  }

  static Node_Id Pragma(Types::Name_Id Name, bool Class = false) {
    const Node_Id P = Atree::Make_Node(SN::N_PRAGMA, 1);
    const Node_Id Id = Atree::Make_Node(SN::N_IDENTIFIER, 1);
    SN::Set_Chars(Id, Name);
    SN::Set_Pragma_Identifier(P, Id);
    SN::Set_Class_Present(P, Class);
    return P;
  }

  // Attribute definition clause whose Chars names the attribute.
  static Node_Id Clause(Types::Name_Id Name) {
    const Node_Id C = Atree::Make_Node(SN::N_ATTRIBUTE_DEFINITION_CLAUSE, 1);
    SN::Set_Chars(C, Name);
    return C;
  }

  // The chain of S forwards, checked against the backward links and the
  // ends.
  static std::vector<Entity_Id> Chain(Entity_Id S) {
    std::vector<Entity_Id> R;
    Entity_Id Prev = Empty;
    for (Entity_Id E = First_Entity(S); E != Empty; E = SN::Next_Entity(E)) {
      EXPECT_EQ(Prev_Entity(E), Prev);
      R.push_back(E);
      Prev = E;
    }
    EXPECT_EQ(Last_Entity(S), Prev);
    return R;
  }
};

// Declaration_Node climbs from the entity to its declaring node. It returns Empty for an itype
// whose parent is not a type or subtype declaration.
TEST_F(Einfo_Chains_Test, DeclarationNode) {
  const Entity_Id Object = Entity(E_VARIABLE);
  const Node_Id Object_Decl = Atree::Make_Node(SN::N_OBJECT_DECLARATION, 1);
  SN::Set_Defining_Identifier(Object_Decl, Object);
  EXPECT_EQ(Declaration_Node(Object), Object_Decl);

  // An itype is declared only by a type or subtype declaration.
  const Entity_Id Itype = Entity(E_ARRAY_SUBTYPE);
  Set_Is_Itype(Itype, true);
  Under(SN::N_OBJECT_DECLARATION, Itype);
  EXPECT_EQ(Declaration_Node(Itype), Empty);
  const Entity_Id Declared_Itype = Entity(E_RECORD_SUBTYPE);
  Set_Is_Itype(Declared_Itype, true);
  const Node_Id Subtype_Decl = Under(SN::N_SUBTYPE_DECLARATION, Declared_Itype);
  EXPECT_EQ(Declaration_Node(Declared_Itype), Subtype_Decl);

  // A child unit's name is climbed out of; names that are selectors too.
  const Entity_Id Child = Entity(E_PACKAGE);
  Set_Is_Child_Unit(Child, true);
  const Node_Id Spec =
      Under(SN::N_PACKAGE_SPECIFICATION, Under(SN::N_DEFINING_PROGRAM_UNIT_NAME, Child));
  EXPECT_EQ(Declaration_Node(Child), Spec);
  const Entity_Id Selected = Entity(E_PACKAGE);
  const Node_Id Pkg = Under(SN::N_PACKAGE_DECLARATION,
                            Under(SN::N_SELECTED_COMPONENT, Under(SN::N_EXPANDED_NAME, Selected)));
  EXPECT_EQ(Declaration_Node(Selected), Pkg);

  // An incomplete type is declared where its full view is.
  const Entity_Id Incomplete = Entity(E_INCOMPLETE_TYPE);
  const Entity_Id Full = Entity(E_RECORD_TYPE);
  Set_Full_View(Incomplete, Full);
  const Node_Id Full_Decl = Under(SN::N_FULL_TYPE_DECLARATION, Full);
  Under(SN::N_INCOMPLETE_TYPE_DECLARATION, Incomplete);
  EXPECT_EQ(Declaration_Node(Incomplete), Full_Decl);

  // Parents that are statements or expressions declare nothing.
  for (SN::Node_Kind K :
       {SN::N_ASSIGNMENT_STATEMENT, SN::N_INTEGER_LITERAL, SN::N_PROCEDURE_CALL_STATEMENT,
        SN::N_TYPE_CONVERSION, SN::N_SUBTYPE_INDICATION}) {
    const Entity_Id E = Entity(E_VOID);
    Under(K, E);
    EXPECT_EQ(Declaration_Node(E), Empty) << SN::Image(K);
  }

  // A parent of any other kind fails, unless serious errors were counted.
  const Entity_Id Odd = Entity(E_VOID);
  const Node_Id Add = Under(SN::N_OP_ADD, Odd);
  EXPECT_EQ(Failure_Of([&] { Declaration_Node(Odd); }),
            "Declaration_Node incorrect kind: N_OP_ADD");
  const Entity_Id Unit_Name = Entity(E_PACKAGE);
  Under(SN::N_DEFINING_PROGRAM_UNIT_NAME, Unit_Name);
  EXPECT_EQ(Failure_Of([&] { Declaration_Node(Unit_Name); }),
            "Declaration_Node incorrect kind: N_DEFINING_PROGRAM_UNIT_NAME");
  // With serious errors counted, the unexpected parent is returned instead of failing.
  Err_Vars::Serious_Errors = 1;
  EXPECT_EQ(Declaration_Node(Odd), Add);
}

// Entry_Index_Type_Of returns the Etype of the family declaration's discrete subtype definition; a
// single entry fails.
TEST_F(Einfo_Chains_Test, EntryIndexType) {
  const Entity_Id Family = Entity(E_ENTRY_FAMILY);
  const Node_Id Decl = Atree::Make_Node(SN::N_ENTRY_DECLARATION, 1);
  SN::Set_Defining_Identifier(Decl, Family);
  const Node_Id Index = Atree::Make_Node(SN::N_IDENTIFIER, 1);
  const Entity_Id Index_Type = Entity(E_SIGNED_INTEGER_SUBTYPE);
  SN::Set_Etype(Index, Index_Type);
  SN::Set_Discrete_Subtype_Definition(Decl, Index);
  EXPECT_EQ(Entry_Index_Type_Of(Family), Index_Type);
  const Entity_Id Single = Entity(E_ENTRY);
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Entry_Index_Type_Of(Single); }), "einfo-utils:"));
}

// Removal of the only member, of the first, middle and last of three, and of a middle one of four.
// Each time the chain is rechecked both ways and the removed entity's links are cleared.
TEST_F(Einfo_Chains_Test, ScopeChains) {
  struct Case {
    int Members;
    int Removed;
  };
  const Case Cases[] = {{1, 0}, {3, 0}, {3, 2}, {3, 1}, {4, 2}};
  for (const Case& C : Cases) {
    std::vector<Entity_Id> Members;
    for (int I = 0; I < C.Members; ++I) {
      Members.push_back(Entity(E_VARIABLE));
    }
    const Entity_Id S = Scope_With(E_PACKAGE, Members);
    EXPECT_EQ(Chain(S), Members);
    for (Entity_Id M : Members) {
      EXPECT_EQ(SN::Scope(M), S);
    }
    const Entity_Id Gone = Members[C.Removed];
    Remove_From_Scope(Gone);
    Members.erase(Members.begin() + C.Removed);
    EXPECT_EQ(Chain(S), Members) << C.Members << " " << C.Removed;
    EXPECT_EQ(SN::Next_Entity(Gone), Empty);
    EXPECT_EQ(Prev_Entity(Gone), Empty);
  }

  // Unlinking clears both A's forward link and B's backward link; linking to Empty leaves A
  // without a successor.
  const Entity_Id A = Entity(E_VARIABLE);
  const Entity_Id B = Entity(E_VARIABLE);
  Link_Entities(A, B);
  EXPECT_EQ(SN::Next_Entity(A), B);
  EXPECT_EQ(Prev_Entity(B), A);
  Unlink_Next_Entity(A);
  EXPECT_EQ(SN::Next_Entity(A), Empty);
  EXPECT_EQ(Prev_Entity(B), Empty);
  Link_Entities(A, Empty);
  EXPECT_EQ(SN::Next_Entity(A), Empty);
}

// Component walks pass over discriminants, itypes and other entities. The combined walk keeps all
// discriminants, the hidden one included, but skips the itype and the variable.
TEST_F(Einfo_Chains_Test, ComponentsAndDiscriminants) {
  const Entity_Id D1 = Entity(E_DISCRIMINANT);
  const Entity_Id Itype = Entity(E_ARRAY_SUBTYPE);
  Set_Is_Itype(Itype, true);
  const Entity_Id D2 = Entity(E_DISCRIMINANT);
  Set_Is_Completely_Hidden(D2, true);
  const Entity_Id D3 = Entity(E_DISCRIMINANT);
  const Entity_Id C1 = Entity(E_COMPONENT);
  const Entity_Id Other = Entity(E_VARIABLE);
  const Entity_Id C2 = Entity(E_COMPONENT);
  const Entity_Id T = Scope_With(E_RECORD_TYPE, {D1, Itype, D2, D3, C1, Other, C2});

  EXPECT_EQ(First_Component_Of(T), C1);
  EXPECT_EQ(Next_Component_Of(C1), C2);
  Entity_Id C = C2;
  Next_Component_Of_In_Place(C);
  EXPECT_EQ(C, Empty);

  std::vector<Entity_Id> Walk;
  for (Entity_Id X = First_Component_Or_Discriminant_Of(T); X != Empty;
       Next_Component_Or_Discriminant_Of_In_Place(X)) {
    Walk.push_back(X);
  }
  EXPECT_EQ(Walk, (std::vector<Entity_Id>{D1, D2, D3, C1, C2}));

  // The itype and the hidden discriminant are passed over; a component
  // ends the walk.
  EXPECT_EQ(Following_Discriminant(D1), D3);
  EXPECT_EQ(Following_Discriminant(D3), Empty);
  EXPECT_EQ(Following_Discriminant(D2), Empty);
  Entity_Id D = D1;
  Advance_To_Following_Discriminant(D);
  EXPECT_EQ(D, D3);

  // A scalar type has no components, and a component has no following discriminant.
  const Entity_Id Scalar = Entity(E_SIGNED_INTEGER_TYPE);
  EXPECT_TRUE(Starts_With(Failure_Of([&] { First_Component_Of(Scalar); }), "einfo-utils:"));
  EXPECT_TRUE(
      Starts_With(Failure_Of([&] { First_Component_Or_Discriminant_Of(Scalar); }), "einfo-utils:"));
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Following_Discriminant(C1); }), "einfo-utils:"));
}

// Internal entities are skipped among formals, but the visible local ends them, so P3 is never
// reached and the count is 2. Formal_Mode_Of gives the formal's kind.
TEST_F(Einfo_Chains_Test, Formals) {
  const Entity_Id P1 = Entity(E_IN_PARAMETER);
  const Entity_Id Hidden = Entity(E_VARIABLE);
  Set_Is_Internal(Hidden, true);
  const Entity_Id P2 = Entity(E_OUT_PARAMETER);
  const Entity_Id Local = Entity(E_VARIABLE);
  const Entity_Id P3 = Entity(E_IN_OUT_PARAMETER);
  const Entity_Id F = Scope_With(E_FUNCTION, {P1, Hidden, P2, Local, P3});

  EXPECT_EQ(First_Formal_Of(F), P1);
  EXPECT_EQ(Next_Formal_Of(P1), P2);
  EXPECT_EQ(Next_Formal_Of(P2), Empty); // a visible local ends the formals
  EXPECT_EQ(Last_Formal_Of(F), P2);
  EXPECT_EQ(Formal_Count(F), 2);
  EXPECT_EQ(Formal_Mode_Of(P2), E_OUT_PARAMETER);

  // The first entity must be a formal, except in a generic subprogram.
  const Entity_Id G1 = Entity(E_IN_PARAMETER);
  const Entity_Id Plain = Scope_With(E_PROCEDURE, {Entity(E_VARIABLE), G1});
  EXPECT_EQ(First_Formal_Of(Plain), Empty);
  const Entity_Id G2 = Entity(E_IN_PARAMETER);
  const Entity_Id Generic = Scope_With(E_GENERIC_FUNCTION, {Entity(E_VARIABLE), G2});
  EXPECT_EQ(First_Formal_Of(Generic), G2);
  EXPECT_EQ(First_Formal_Of(Entity(E_ENUMERATION_LITERAL)), Empty);
  EXPECT_EQ(First_Formal_Of(Entity(E_PROCEDURE)), Empty);
  EXPECT_EQ(Formal_Count(Entity(E_ENTRY)), 0);

  // Extra formals follow a formal, or stand alone.
  const Entity_Id Extra = Entity(E_IN_PARAMETER);
  Set_Extra_Formal(P1, Extra);
  EXPECT_EQ(Next_Formal_With_Extras_Of(P1), Extra);
  Entity_Id X = P2;
  Next_Formal_With_Extras_Of_In_Place(X);
  EXPECT_EQ(X, Empty);
  EXPECT_EQ(First_Formal_With_Extras_Of(F), P1);
  const Entity_Id Bare = Entity(E_PROCEDURE);
  const Entity_Id Bare_Extra = Entity(E_IN_PARAMETER);
  Set_Extra_Formals(Bare, Bare_Extra);
  EXPECT_EQ(First_Formal_With_Extras_Of(Bare), Bare_Extra);

  const Entity_Id Variable = Entity(E_VARIABLE);
  // These fail on a variable, and Last_Formal_Of fails on the generic function.
  for (const auto& Action : std::vector<std::function<void()>>{
           [&] { First_Formal_Of(Variable); },
           [&] { First_Formal_With_Extras_Of(Variable); },
           [&] { Last_Formal_Of(Generic); },
       }) {
    EXPECT_TRUE(Starts_With(Failure_Of(Action), "einfo-utils:"));
  }
}

// Entry_Count counts entries and entry families but not the procedure, and fails on a record type.
TEST_F(Einfo_Chains_Test, EntriesAndLiterals) {
  const Entity_Id Task =
      Scope_With(E_TASK_TYPE, {Entity(E_ENTRY), Entity(E_PROCEDURE), Entity(E_ENTRY_FAMILY)});
  EXPECT_EQ(Entry_Count(Task), 2);
  EXPECT_EQ(Entry_Count(Scope_With(E_PROTECTED_TYPE, {})), 0);
  const Entity_Id Record = Entity(E_RECORD_TYPE);
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Entry_Count(Record); }), "einfo-utils:"));

  // Next_Literal_Of follows list links, so the literals are put in one list. A non-literal node in
  // a list fails.
  const Entity_Id Red = Entity(E_ENUMERATION_LITERAL);
  const Entity_Id Green = Entity(E_ENUMERATION_LITERAL);
  Nlists::Make_List_With(Red, Green);
  EXPECT_EQ(Next_Literal_Of(Red), Green);
  Node_Id L = Green;
  Next_Literal_Of_In_Place(L);
  EXPECT_EQ(L, Empty);
  const Node_Id Ident = Atree::Make_Node(SN::N_IDENTIFIER, 1);
  Nlists::Make_List_With(Ident);
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Next_Literal_Of(Ident); }), "einfo-utils:"));
}

// Push_Rep_Item puts new items first, so searches find the newest match. A Value_Size clause
// serves as the size clause until a Size clause is pushed in front.
TEST_F(Einfo_Chains_Test, RepresentationItems) {
  const Entity_Id T = Entity(E_RECORD_TYPE);
  const Node_Id Value_Size = Clause(Snames::Name_Value_Size);
  Push_Rep_Item(T, Value_Size);
  EXPECT_EQ(Size_Clause_Of(T), Value_Size);

  const Node_Id Size = Clause(Snames::Name_Size);
  const Node_Id Address = Clause(Snames::Name_Address);
  const Node_Id Rep = Atree::Make_Node(SN::N_RECORD_REPRESENTATION_CLAUSE, 1);
  const Node_Id Alignment_Pragma = Pragma(Snames::Name_Alignment);
  for (Node_Id Item : {Size, Address, Rep, Alignment_Pragma}) {
    Push_Rep_Item(T, Item);
  }
  EXPECT_EQ(First_Rep_Item(T), Alignment_Pragma); // new items go in front
  EXPECT_EQ(Size_Clause_Of(T), Size);
  EXPECT_EQ(Address_Clause_Of(T), Address);
  EXPECT_EQ(Alignment_Clause_Of(T), Empty); // a pragma is no clause
  EXPECT_EQ(Object_Size_Clause_Of(T), Empty);
  EXPECT_EQ(Stream_Size_Clause_Of(T), Empty);
  EXPECT_EQ(Record_Rep_Clause_Of(T), Rep);
  EXPECT_TRUE(In_Rep_Items(T, Value_Size));
  // Membership is by node identity: a second Size clause with the same name is not found.
  EXPECT_FALSE(In_Rep_Items(T, Clause(Snames::Name_Size)));
}

TEST_F(Einfo_Chains_Test, PragmasByGroup) {
  int Counts[4] = {};
  for (int P = 0; P <= Snames::UNKNOWN_PRAGMA; ++P) {
    ++Counts[Group_Of_Pragma(static_cast<Snames::Pragma_Id>(P))];
  }
  EXPECT_EQ(Counts[CLASSIFICATION], 19);
  EXPECT_EQ(Counts[TEST_CASE], 3);
  EXPECT_EQ(Counts[PRE_POST], 3);
  EXPECT_EQ(Counts[REP_ITEM], 220);

  const Entity_Id S = Entity(E_PROCEDURE);
  const Node_Id Pre = Pragma(Snames::Name_Pre);
  Push_Rep_Item(S, Pre);
  // Pre is found on the representation items; Precondition is looked up in the contract, which
  // does not exist yet.
  EXPECT_EQ(Pragma_For(S, Snames::PRAGMA_PRE), Pre);
  EXPECT_EQ(Pragma_For(S, Snames::PRAGMA_PRECONDITION), Empty); // no contract

  const Node_Id C = Atree::Make_Node(SN::N_CONTRACT, 1);
  Set_Contract(S, C);
  const Node_Id Precondition = Pragma(Snames::Name_Precondition);
  const Node_Id Class_Precondition = Pragma(Snames::Name_Precondition, true);
  const Node_Id Postcondition = Pragma(Snames::Name_Postcondition);
  // The pre/post list is chained through Next_Pragma.
  SN::Set_Pre_Post_Conditions(C, Precondition);
  SN::Set_Next_Pragma(Precondition, Class_Precondition);
  SN::Set_Next_Pragma(Class_Precondition, Postcondition);
  const Node_Id Depends = Pragma(Snames::Name_Depends);
  SN::Set_Classifications(C, Depends);
  const Node_Id Test_Case = Pragma(Snames::Name_Test_Case);
  SN::Set_Contract_Test_Cases(C, Test_Case);
  // A pragma on the wrong list is not found.
  Push_Rep_Item(S, Pragma(Snames::Name_Global));

  EXPECT_EQ(Pragma_For(S, Snames::PRAGMA_PRE), Pre);
  EXPECT_EQ(Pragma_For(S, Snames::PRAGMA_PRECONDITION), Precondition);
  EXPECT_EQ(Pragma_For(S, Snames::PRAGMA_POSTCONDITION), Postcondition);
  EXPECT_EQ(Pragma_For(S, Snames::PRAGMA_DEPENDS), Depends);
  EXPECT_EQ(Pragma_For(S, Snames::PRAGMA_TEST_CASE), Test_Case);
  EXPECT_EQ(Pragma_For(S, Snames::PRAGMA_GLOBAL), Empty);
  EXPECT_EQ(Pragma_For(S, Snames::PRAGMA_POST), Empty);
  // Only the Class_Present precondition counts; there is no class-wide postcondition, and an
  // entity without a contract gives Empty.
  EXPECT_EQ(Class_Wide_Contract_Pragma(S, Snames::PRAGMA_PRECONDITION), Class_Precondition);
  EXPECT_EQ(Class_Wide_Contract_Pragma(S, Snames::PRAGMA_POSTCONDITION), Empty);
  EXPECT_EQ(Class_Wide_Contract_Pragma(Entity(E_PROCEDURE), Snames::PRAGMA_PRECONDITION), Empty);
}

TEST_F(Einfo_Chains_Test, HandlerPragmasGoByMappedName) {
  const Entity_Id T = Entity(E_PROTECTED_TYPE);
  EXPECT_FALSE(Has_Attach_Handler_Pragma(T));
  const Types::Name_Id Custom = Namet::Find_Or_Add_Name_Of_Text("custom_handler");
  Sinfo::Utils::Add_Pragma_Name_Mapping(Custom, Snames::Name_Attach_Handler);
  Push_Rep_Item(T, Pragma(Custom));
  EXPECT_TRUE(Has_Attach_Handler_Pragma(T));
  EXPECT_FALSE(Has_Interrupt_Handler_Pragma(T));
  Push_Rep_Item(T, Pragma(Snames::Name_Interrupt_Handler));
  EXPECT_TRUE(Has_Interrupt_Handler_Pragma(T));
  const Entity_Id Task = Entity(E_TASK_TYPE);
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Has_Attach_Handler_Pragma(Task); }), "einfo-utils:"));
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Has_Interrupt_Handler_Pragma(Task); }), "einfo-utils:"));
}

// Dump_Entity first ends the current output line and then writes each line with the prefix. The
// kind prints without its E_ prefix, and an empty Etype prints as 0.
TEST_F(Einfo_Chains_Test, DumpEntity) {
  Test_Support::Output_Capture Capture;
  const auto Id = [](Node_Id N) { return std::to_string(N); };

  const Entity_Id Pkg = Entity(E_PACKAGE, "pkg");
  // Makes Pkg the standard package, which gets no scope line.
  Stand::Standard_Entity_Table[0] = Pkg;
  const Entity_Id Color = Entity(E_ENUMERATION_TYPE, "color");
  const Entity_Id Red = Entity(E_ENUMERATION_LITERAL, "red");
  SN::Set_Etype(Red, Color);
  SN::Set_Scope(Red, Pkg);
  Dump_Entity(Red, "> ");
  EXPECT_EQ(Capture.Take(), "\n"
                            "> Name " +
                                Id(Red) + " red " + Id(Red) + "\n" +
                                ">    Kind    ENUMERATION_LITERAL\n" + ">    Type    " + Id(Color) +
                                " color\n" + ">    Scope   " + Id(Pkg) + " pkg\n" + "\n");

  // The standard package has no scope line, and a package no more lines.
  Output::Write_Text("pending");
  Dump_Entity(Pkg, "");
  EXPECT_EQ(Capture.Take(), "pending\nName " + Id(Pkg) + " pkg " + Id(Pkg) +
                                "\n   Kind    PACKAGE\n   Type    0\n\n");

  // A tagged type, with bounds, the overloadable homonym line, arrays and
  // components.
  const Entity_Id Rec = Entity(E_RECORD_TYPE, "rec");
  Set_Is_Tagged_Type(Rec, true);
  Set_Depends_On_Private(Rec, true);
  SN::Set_Scope(Rec, Pkg);
  Dump_Entity(Rec, "");
  // The tagged flag prefixes the kind and Depends_On_Private follows it; the record dump ends
  // after the scope line.
  EXPECT_EQ(Capture.Take(), "\nName " + Id(Rec) + " rec " + Id(Rec) +
                                "\n   Kind    TAGGED RECORD_TYPE Depends_On_Private\n"
                                "   Type    0\n   Scope   " +
                                Id(Pkg) + " pkg\n");

  Dump_Entity(Color, "");
  // Without a scalar range, both bounds print as one Empty id.
  EXPECT_NE(Capture.Take().find("\nBounds: Id = Empty\n"), std::string::npos);
  const Node_Id Range = Atree::Make_Node(SN::N_RANGE, 1);
  const Node_Id Low = Atree::Make_Node(SN::N_INTEGER_LITERAL, 1);
  const Node_Id High = Atree::Make_Node(SN::N_INTEGER_LITERAL, 1);
  SN::Set_Low_Bound(Range, Low);
  SN::Set_High_Bound(Range, High);
  Set_Scalar_Range(Color, Range);
  Dump_Entity(Color, "");
  EXPECT_NE(Capture.Take().find("\nBounds: Id = " + Id(Low) + " .. Id = " + Id(High) + "\n"),
            std::string::npos);

  const Entity_Id Other = Entity(E_PROCEDURE, "other");
  const Entity_Id Proc = Entity(E_PROCEDURE, "proc");
  Set_Homonym(Proc, Other);
  Dump_Entity(Proc, "");
  const std::string Proc_Dump = Capture.Take();
  // The homonym line gives the name and then the id.
  EXPECT_NE(Proc_Dump.find("\n   Homonym   other   " + Id(Other) + "\n\n"), std::string::npos);

  const Entity_Id Arr = Entity(E_ARRAY_TYPE, "arr");
  const Entity_Id Index_Type = Entity(E_SIGNED_INTEGER_TYPE, "idx");
  SN::Set_Etype(Arr, Arr);
  Set_Component_Type(Arr, Color);
  const Node_Id I1 = Atree::Make_Node(SN::N_IDENTIFIER, 1);
  const Node_Id I2 = Atree::Make_Node(SN::N_IDENTIFIER, 1);
  SN::Set_Etype(I1, Index_Type);
  SN::Set_Etype(I2, Color);
  // Indexes are read from the index list, each shown by its Etype.
  Nlists::Make_List_With(I1, I2);
  Set_First_Index(Arr, I1);
  Dump_Entity(Arr, "| ");
  const std::string Arr_Dump = Capture.Take();
  EXPECT_NE(Arr_Dump.find("\n|    Component Type    " + Id(Color) + " color\n" +
                          "|    Indexes |  " + Id(Index_Type) + " idx |  " + Id(Color) +
                          " color\n"),
            std::string::npos)
      << Arr_Dump;

  const Entity_Id Comp = Entity(E_COMPONENT, "comp");
  SN::Set_Scope(Comp, Rec);
  Set_Original_Record_Component(Comp, Comp);
  Dump_Entity(Comp, "");
  EXPECT_NE(Capture.Take().find("\n   Original_Record_Component   " + Id(Comp) + " comp " +
                                Id(Comp) + "\n"),
            std::string::npos);
  // With a procedure as scope, the Original_Record_Component line is left out.
  SN::Set_Scope(Comp, Proc);
  Dump_Entity(Comp, "");
  EXPECT_EQ(Capture.Take().find("Original_Record_Component"), std::string::npos);
}

} // namespace

// Aspects: the constant tables, lookup by name, the specification lists of
// nodes with their moves and exchanges, the search for an entity's
// specification, and the aspects carried along by copies and rewrites.
#include "core/snames.h"
#include "tree/aspects.h"
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/nlists.h"
#include "tree/sinfo-nodes.h"
#include "tree_support.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using namespace Aspects;
using namespace Sinfo::Nodes;
using Einfo::Entities::Entity_Kind;
using Test_Support::Failure_Of;
using Test_Support::Starts_With;
using Types::Empty;

// Fixture helpers build aspect specifications, nodes carrying lists of them, and entities with
// chains of representation items; every node and entity they make has location 1.
class Aspects_Test : public Test_Support::Tree_Test {
protected:
  // Makes an aspect specification whose identifier carries Name, so its kind is later found
  // through that name; Class sets Class_Present, and only a Value other than Empty is stored as
  // its expression.
  static Node_Id Spec(Name_Id Name, bool Class = false, Node_Id Value = Empty) {
    const Node_Id S = Atree::Make_Node(N_ASPECT_SPECIFICATION, 1);
    const Node_Id Id = Atree::Make_Node(N_IDENTIFIER, 1);
    Set_Chars(Id, Name);
    Set_Identifier(S, Id);
    Set_Class_Present(S, Class);
    if (Value != Empty) {
      Set_Expression(S, Value);
    }
    return S;
  }

  // Makes a node of kind K and gives it a list holding Specs in the given order.
  static Node_Id With_Specs(Node_Kind K, const std::vector<Node_Id>& Specs) {
    const Node_Id N = Atree::Make_Node(K, 1);
    Attach(N, Specs);
    return N;
  }

  // Goes through Set_Specifications, so N must permit specifications and must not already have
  // aspects; an empty vector still gives N an empty list and sets its flag.
  static void Attach(Node_Id N, const std::vector<Node_Id>& Specs) {
    const List_Id L = Nlists::Make_List();
    for (Node_Id S : Specs) {
      Nlists::Append_To_List(S, L);
    }
    Set_Specifications(N, L);
  }

  // Collects the members of N's list in list order, so tests can compare them with expected
  // vectors.
  static std::vector<Node_Id> Specs_Of(Node_Id N) {
    std::vector<Node_Id> R;
    for (Node_Id S = Nlists::First_Of_List(Specifications_Of(N)); S != Empty;
         S = Nlists::Next_In_List(S)) {
      R.push_back(S);
    }
    return R;
  }

  // Entities are made as defining identifiers and only then receive their entity kind.
  static Entity_Id Entity(Entity_Kind K) {
    const Entity_Id E = Atree::Make_Entity(N_DEFINING_IDENTIFIER, 1);
    Atree::Change_Entity_Kind(E, K);
    return E;
  }

  // A type made without Parent is its own Etype, so it acts as its own base; with a Parent its
  // Etype names that type, and the lookups below climb through that link.
  static Entity_Id Type(Entity_Kind K, Entity_Id Parent = Empty) {
    const Entity_Id T = Entity(K);
    Set_Etype(T, Parent == Empty ? T : Parent);
    return T;
  }

  // Prepends Item to E's chain of representation items, so the item pushed last is the first one
  // reached.
  static void Push_Item(Entity_Id E, Node_Id Item) {
    Set_Next_Rep_Item(Item, Einfo::Entities::First_Rep_Item(E));
    Einfo::Entities::Set_First_Rep_Item(E, Item);
  }
};

TEST_F(Aspects_Test, TablesHoldTheirData) {
  struct Position {
    Aspect_Kind Kind;
    int Code;
    Name_Id Name;
  };
  // Each sample pairs a kind with its expected numeric value and its name in Aspect_Names, spread
  // across the whole range of kinds.
  const Position Positions[] = {
      {ASPECT_ABSTRACT_STATE, 1, Snames::Name_Abstract_State},
      {ASPECT_VURL_ANNOTATE, 34, Snames::Name_Vurl_Annotate},
      {ASPECT_QORDA_MODE, 78, Snames::Name_Qorda_Mode},
      {ASPECT_WRITE, 97, Snames::Name_Write},
      {ASPECT_ALL_CALLS_REMOTE, 98, Snames::Name_All_Calls_Remote},
      {ASPECT_CUDA_DEVICE, 111, Snames::Name_Cuda_Device},
      {ASPECT_YIELD, 146, Snames::Name_Yield},
  };
  // Slot 0 belongs to NO_ASPECT with No_Name; the set check then requires 147 distinct names in
  // Aspect_Names, so no two aspects share a name and none uses No_Name.
  EXPECT_EQ(Number_Of_Aspects, 147);
  EXPECT_EQ(Aspect_Names[NO_ASPECT], Types::No_Name);
  for (const Position& P : Positions) {
    EXPECT_EQ(P.Kind, P.Code);
    EXPECT_EQ(Aspect_Names[P.Kind], P.Name) << P.Code;
  }
  EXPECT_EQ(std::set<Name_Id>(Aspect_Names.begin(), Aspect_Names.end()).size(), 147u);

  // Tallies the true entries of any boolean table; the counts below pin how many entries each
  // table marks.
  auto Count = [](const auto& Table) {
    int N = 0;
    for (bool B : Table) {
      N += B ? 1 : 0;
    }
    return N;
  };
  EXPECT_EQ(Count(Permits_By_Node_Kind), 44);
  EXPECT_EQ(Count(Look_Through_Root_Type), 6);
  EXPECT_EQ(Count(Look_Through_Base_Type), 13);
  EXPECT_EQ(Count(Stay_On_Partial_View), 6);
  EXPECT_EQ(Count(Single_Concurrent_Movable), 3);
  EXPECT_EQ(Count(Body_Aspect), 5);
  EXPECT_EQ(Count(Eight_Aspect_Subset), 8);
  // A kind whose Canonical_Kind differs from itself is folded onto another kind; exactly eight
  // such kinds are expected.
  int Renamed = 0;
  for (int A = 0; A < Number_Of_Aspects; ++A) {
    Renamed += Canonical_Kind[A] != A ? 1 : 0;
  }
  EXPECT_EQ(Renamed, 8);
  // The subset holds Max_Entry_Queue_Length but not Max_Queue_Length, so the two must not be
  // confused.
  EXPECT_TRUE(In_Eight_Aspect_Subset(ASPECT_MAX_ENTRY_QUEUE_LENGTH));
  EXPECT_FALSE(In_Eight_Aspect_Subset(ASPECT_MAX_QUEUE_LENGTH));
}

TEST_F(Aspects_Test, KindsByName) {
  // Starts at 1 to skip NO_ASPECT, whose name No_Name is checked on its own just below.
  for (int A = 1; A < Number_Of_Aspects; ++A) {
    EXPECT_EQ(Kind_Of_Name(Aspect_Names[A]), A);
    EXPECT_TRUE(Is_Aspect_Name(Aspect_Names[A]));
  }
  EXPECT_EQ(Kind_Of_Name(Types::No_Name), NO_ASPECT);
  EXPECT_FALSE(Is_Aspect_Name(Types::No_Name));
  // Name_uTag is a known name that is not an aspect; the tests use it as the non-aspect case
  // throughout.
  EXPECT_EQ(Kind_Of_Name(Snames::Name_uTag), NO_ASPECT);
  EXPECT_FALSE(Is_Aspect_Name(Snames::Name_uTag));
  // Pins both hash functions on fixed inputs, one of them a negative name id.
  EXPECT_EQ(Name_Hash(-1), 112u);
  EXPECT_EQ(Node_Hash(513), 2u);

  // The kind of a specification comes from the name on its identifier.
  const Node_Id S = Spec(Snames::Name_Pre);
  EXPECT_EQ(Kind_Of_Specification(S), ASPECT_PRE);
  EXPECT_TRUE(Names_An_Aspect(S));
  EXPECT_FALSE(Names_An_Aspect(Spec(Snames::Name_uTag)));
  // A plain identifier is not an aspect specification; both queries reject it with a failure whose
  // text starts with "aspects:" instead of returning a value.
  const Node_Id Not_Spec = Atree::Make_Node(N_IDENTIFIER, 1);
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Kind_Of_Specification(Not_Spec); }), "aspects:"));
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Names_An_Aspect(Not_Spec); }), "aspects:"));

  struct Pair {
    Aspect_Kind A1, A2;
    bool Same;
  };
  // Same is true when both kinds share one canonical kind; Precondition and Pre do, while Pre and
  // Post stay apart.
  const Pair Pairs[] = {
      {ASPECT_DYNAMIC_PREDICATE, ASPECT_STATIC_PREDICATE, true},
      {ASPECT_PREDICATE, ASPECT_STATIC_PREDICATE, true},
      {ASPECT_PRE, ASPECT_POST, false},
      {ASPECT_PRECONDITION, ASPECT_PRE, true},
      {ASPECT_SHARED, ASPECT_ATOMIC, true},
      {ASPECT_INLINE_ALWAYS, ASPECT_NO_INLINE, false},
      {ASPECT_TYPE_INVARIANT, ASPECT_INVARIANT, true},
  };
  for (const Pair& P : Pairs) {
    EXPECT_EQ(Same_Canonical_Kind(P.A1, P.A2), P.Same) << P.A1 << " " << P.A2;
  }
}

TEST_F(Aspects_Test, SettingAndDroppingLists) {
  // An object declaration permits aspects but starts with no list.
  const Node_Id N = Atree::Make_Node(N_OBJECT_DECLARATION, 1);
  EXPECT_TRUE(Permits_Specifications(N));
  EXPECT_EQ(Specifications_Of(N), Types::No_List);

  const List_Id L = Nlists::Make_List();
  Set_Specifications(N, L);
  // Setting even an empty list sets the flag and makes N the list's parent.
  EXPECT_TRUE(Has_Aspects(N));
  EXPECT_EQ(Specifications_Of(N), L);
  EXPECT_EQ(Nlists::List_Parent(L), N);

  // A node whose flag is clear has no list, whatever the table holds.
  Set_Has_Aspects(N, false);
  EXPECT_EQ(Specifications_Of(N), Types::No_List);
  Set_Has_Aspects(N, true);

  // Dropping removes the table entry as well as clearing the flag.
  Drop_Specifications(N);
  EXPECT_FALSE(Has_Aspects(N));
  Set_Has_Aspects(N, true); // the entry is gone, not just hidden
  EXPECT_EQ(Specifications_Of(N), Types::No_List);
  Set_Has_Aspects(N, false);
  Drop_Specifications(N); // nothing to drop

  // The checks of the setter, in their order, before any change.
  const Node_Id Ident = Atree::Make_Node(N_IDENTIFIER, 1);
  // Each case passes every check before its own and then fails, and the text of the failed
  // condition must appear in the message; the cases run in the order the setter checks them.
  const Node_Id Has = With_Specs(N_OBJECT_DECLARATION, {});
  const Node_Id Fresh = Atree::Make_Node(N_OBJECT_DECLARATION, 1);
  struct Case {
    Node_Id Node;
    List_Id List;
    const char* Condition;
  };
  const Case Cases[] = {
      {Empty, Types::No_List, "N != Empty"},
      {Ident, Types::No_List, "Permits_Specifications(N)"},
      {Has, Types::No_List, "!Has_Aspects(N)"},
      {Fresh, Types::No_List, "L != No_List"},
  };
  for (const Case& C : Cases) {
    const std::string F = Failure_Of([&] { Set_Specifications(C.Node, C.List); });
    EXPECT_TRUE(Starts_With(F, "aspects:")) << F;
    EXPECT_NE(F.find(C.Condition), std::string::npos) << F;
  }
  // Fresh failed only on the missing list, and the failure came before any change, so it still has
  // no aspects.
  EXPECT_FALSE(Has_Aspects(Fresh));
  // Permits_Specifications itself rejects Empty.
  EXPECT_TRUE(Starts_With(Failure_Of([] { Permits_Specifications(Empty); }), "aspects:"));
}

TEST_F(Aspects_Test, TransferAndExchange) {
  const Node_Id S1 = Spec(Snames::Name_Size);
  const Node_Id From = With_Specs(N_OBJECT_DECLARATION, {S1});
  const List_Id L1 = Specifications_Of(From);
  const Node_Id To = Atree::Make_Node(N_OBJECT_DECLARATION, 1);
  // The list itself moves, not a copy: To gets L1 and becomes its parent, and From loses its flag.
  Transfer_Specifications(From, To);
  EXPECT_EQ(Specifications_Of(To), L1);
  EXPECT_EQ(Nlists::List_Parent(L1), To);
  EXPECT_FALSE(Has_Aspects(From));
  // From no longer has aspects, so a second transfer does nothing rather than failing.
  Transfer_Specifications(From, Atree::Make_Node(N_OBJECT_DECLARATION, 1)); // nothing
  // A node cannot transfer its list to itself.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Transfer_Specifications(To, To); }), "aspects:"));

  // The two nodes may differ in kind; the exchange swaps both the lists and their parents.
  const Node_Id Other = With_Specs(N_SUBTYPE_DECLARATION, {Spec(Snames::Name_Pack)});
  const List_Id L2 = Specifications_Of(Other);
  Exchange_Specifications(To, Other);
  EXPECT_EQ(Specifications_Of(To), L2);
  EXPECT_EQ(Specifications_Of(Other), L1);
  EXPECT_EQ(Nlists::List_Parent(L2), To);
  EXPECT_EQ(Nlists::List_Parent(L1), Other);

  // With one side lacking aspects nothing changes.
  const Node_Id Bare = Atree::Make_Node(N_OBJECT_DECLARATION, 1);
  Exchange_Specifications(To, Bare);
  EXPECT_EQ(Specifications_Of(To), L2);
  EXPECT_FALSE(Has_Aspects(Bare));
  EXPECT_EQ(Nlists::List_Parent(L2), To);

  // If either side cannot carry aspects, or is Empty, the call fails.
  const Node_Id Ident = Atree::Make_Node(N_IDENTIFIER, 1);
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Exchange_Specifications(Ident, To); }), "aspects:"));
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Exchange_Specifications(To, Ident); }), "aspects:"));
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Exchange_Specifications(To, Empty); }), "aspects:"));
}

TEST_F(Aspects_Test, MoveSelectedSpecifications) {
  // A body stub without a spec gives up its body aspects and preconditions.
  const Node_Id Pre = Spec(Snames::Name_Precondition);
  const Node_Id Refined = Spec(Snames::Name_Refined_Post);
  const Node_Id Post = Spec(Snames::Name_Post);
  const Node_Id Junk = Spec(Snames::Name_uTag);
  // Each list keeps its order: Pre and Refined_Post move in their relative order, and Junk, which
  // names no aspect, stays with Post.
  const Node_Id Stub = With_Specs(N_SUBPROGRAM_BODY_STUB, {Pre, Junk, Refined, Post});
  const Node_Id Body = Atree::Make_Node(N_SUBPROGRAM_BODY, 1);
  Move_Selected_Specifications(Stub, Body);
  EXPECT_EQ(Specs_Of(Body), (std::vector<Node_Id>{Pre, Refined}));
  EXPECT_EQ(Specs_Of(Stub), (std::vector<Node_Id>{Junk, Post}));
  EXPECT_EQ(Nlists::List_Parent(Specifications_Of(Body)), Body);

  // A rewritten single task declaration gives up Depends, Global, Part_Of.
  const Node_Id Single = Atree::Make_Node(N_SINGLE_TASK_DECLARATION, 1);
  // After the substitution Single holds an object declaration whose original is the single task
  // declaration; the list is then attached to the rewritten node.
  Atree::Substitute_Keeping_Original(Single, Atree::Make_Node(N_OBJECT_DECLARATION, 1));
  const Node_Id Depends = Spec(Snames::Name_Depends);
  const Node_Id Size = Spec(Snames::Name_Size);
  const Node_Id Global = Spec(Snames::Name_Global);
  Attach(Single, {Depends, Size, Global});
  // The target already has an empty list, and the moved specifications are appended to it.
  const Node_Id Task = With_Specs(N_TASK_TYPE_DECLARATION, {}); // an empty list
  Move_Selected_Specifications(Single, Task);
  EXPECT_EQ(Specs_Of(Task), (std::vector<Node_Id>{Depends, Global}));
  EXPECT_EQ(Specs_Of(Single), (std::vector<Node_Id>{Size}));

  // Anything else moves all, after the target's own, and the emptied
  // source loses its list.
  const Node_Id Pack = Spec(Snames::Name_Pack);
  const Node_Id Other = Spec(Snames::Name_uTag);
  const Node_Id Decl = With_Specs(N_OBJECT_DECLARATION, {Spec(Snames::Name_Size), Other});
  const Node_Id Target = With_Specs(N_OBJECT_DECLARATION, {Pack});
  Move_Selected_Specifications(Decl, Target);
  const std::vector<Node_Id> Moved = Specs_Of(Target);
  // The target's own Pack comes first and Decl's specifications follow in their order, so Other
  // ends the list.
  ASSERT_EQ(Moved.size(), 3u);
  EXPECT_EQ(Moved.front(), Pack);
  EXPECT_EQ(Moved.back(), Other);
  EXPECT_FALSE(Has_Aspects(Decl));
  Set_Has_Aspects(Decl, true);
  // As with Drop_Specifications, the emptied source loses its table entry, so restoring the flag
  // finds no list.
  EXPECT_EQ(Specifications_Of(Decl), Types::No_List);
}

TEST_F(Aspects_Test, AllBodyAspects) {
  struct Case {
    std::vector<Name_Id> Names;
    bool Expected;
  };
  // An empty list counts as all body aspects; one non-body aspect, or a name that is no aspect,
  // makes the answer false.
  const Case Cases[] = {
      {{}, true},
      {{Snames::Name_Refined_Global, Snames::Name_Warnings, Snames::Name_Qorda_Mode}, true},
      {{Snames::Name_Refined_Global, Snames::Name_Post}, false},
      {{Snames::Name_uTag}, false},
  };
  for (const Case& C : Cases) {
    std::vector<Node_Id> Specs;
    for (Name_Id N : C.Names) {
      Specs.push_back(Spec(N));
    }
    EXPECT_EQ(All_Body_Aspects(With_Specs(N_PACKAGE_BODY, Specs)), C.Expected);
  }
  // A body without aspects fails the Has_Aspects check and a non-body with aspects fails the
  // Is_Body_Kind check; only the condition's name is matched in the message.
  const Node_Id Bare = Atree::Make_Node(N_TASK_BODY, 1);
  const Node_Id Decl = With_Specs(N_OBJECT_DECLARATION, {});
  EXPECT_NE(Failure_Of([&] { All_Body_Aspects(Bare); }).find("Has_Aspects"), std::string::npos);
  EXPECT_NE(Failure_Of([&] { All_Body_Aspects(Decl); }).find("Is_Body_Kind"), std::string::npos);
}

TEST_F(Aspects_Test, FindSpecificationOfAnEntity) {
  using namespace Einfo::Entities;
  // On representation items, climbing to the base type only where the
  // aspect says so.
  const Entity_Id Base = Type(E_RECORD_TYPE);
  const Entity_Id Sub = Type(E_RECORD_SUBTYPE, Base);
  const Node_Id Invariant = Spec(Snames::Name_Type_Invariant);
  const Node_Id Size = Spec(Snames::Name_Size);
  Push_Item(Base, Invariant);
  Push_Item(Base, Size);
  // Sub finds Type_Invariant by climbing to its base type, which that aspect allows; Size does not
  // allow the climb and gives Empty.
  EXPECT_EQ(Find_Specification(Sub, ASPECT_TYPE_INVARIANT), Invariant);
  EXPECT_EQ(Find_Specification(Sub, ASPECT_SIZE), Empty);
  EXPECT_EQ(Find_Specification(Base, ASPECT_SIZE), Size);
  // The only Size item has Class_Present clear, so asking for the class-wide form finds nothing.
  EXPECT_FALSE(Has_Specification(Base, ASPECT_SIZE, true));

  // Class_Present must match both ways.
  const Node_Id Class_Pre = Spec(Snames::Name_Pre, true);
  // Class_Present must match in both directions: asking without it misses Class_Pre.
  Push_Item(Base, Class_Pre);
  EXPECT_EQ(Find_Specification(Base, ASPECT_PRE, true), Class_Pre);
  EXPECT_EQ(Find_Specification(Base, ASPECT_PRE, false), Empty);

  // A class-wide type looks through to its root for indexing aspects.
  const Entity_Id Class_Wide = Type(E_CLASS_WIDE_TYPE, Base);
  const Node_Id Indexing = Spec(Snames::Name_Constant_Indexing);
  Push_Item(Base, Indexing);
  EXPECT_EQ(Find_Specification(Class_Wide, ASPECT_CONSTANT_INDEXING), Indexing);
  // Size sits on Base yet is not found from Class_Wide, because Size does not look through to the
  // root type.
  EXPECT_EQ(Find_Specification(Class_Wide, ASPECT_SIZE), Empty);

  // A private type goes to its full view unless the aspect stays.
  const Entity_Id Partial = Type(E_PRIVATE_TYPE);
  const Entity_Id Full = Type(E_RECORD_TYPE);
  // Partial has no items of its own; every answer has to come from Full or from nowhere.
  Set_Full_View(Partial, Full);
  const Node_Id Iterable = Spec(Snames::Name_Iterable);
  const Node_Id Full_Size = Spec(Snames::Name_Size);
  Push_Item(Full, Iterable);
  Push_Item(Full, Full_Size);
  // Size is taken from the full view; Iterable stays on the partial view, which has none, so it is
  // not found although Full holds it.
  EXPECT_EQ(Find_Specification(Partial, ASPECT_SIZE), Full_Size);
  EXPECT_EQ(Find_Specification(Partial, ASPECT_ITERABLE), Empty);

  // On the declaration, or on the declaration above the entity's parent.
  const Entity_Id Object = Entity(E_VARIABLE);
  const Node_Id Value = Atree::Make_Node(N_INTEGER_LITERAL, 1);
  const Node_Id Align = Spec(Snames::Name_Alignment, false, Value);
  const Node_Id Decl = With_Specs(N_OBJECT_DECLARATION, {Spec(Snames::Name_Size), Align});
  Set_Defining_Identifier(Decl, Object);
  EXPECT_EQ(Find_Specification(Object, ASPECT_ALIGNMENT), Align);
  // Find_Value gives the matching specification's expression, and Empty when no specification
  // exists.
  EXPECT_EQ(Find_Value(Object, ASPECT_ALIGNMENT), Value);
  EXPECT_EQ(Find_Value(Object, ASPECT_ADDRESS), Empty);

  // Proc's parent is the procedure specification, which permits no aspects, so the search goes one
  // level up to the subprogram declaration.
  const Entity_Id Proc = Entity(E_PROCEDURE);
  const Node_Id Profile = Atree::Make_Node(N_PROCEDURE_SPECIFICATION, 1);
  Set_Defining_Unit_Name(Profile, Proc);
  const Node_Id Inline = Spec(Snames::Name_Inline);
  const Node_Id Subp = With_Specs(N_SUBPROGRAM_DECLARATION, {Inline});
  Set_Specification(Subp, Profile);
  EXPECT_EQ(Find_Specification(Proc, ASPECT_INLINE), Inline);

  // A parent that permits no aspects and has no parent itself is a broken
  // tree; one whose parent permits none has no specification.
  const Entity_Id Lost = Entity(E_PROCEDURE);
  Set_Defining_Unit_Name(Atree::Make_Node(N_PROCEDURE_SPECIFICATION, 1), Lost);
  EXPECT_TRUE(
      Starts_With(Failure_Of([&] { Find_Specification(Lost, ASPECT_INLINE); }), "aspects:"));
  const Entity_Id Loop = Entity(E_LOOP_PARAMETER);
  const Node_Id Loop_Spec = Atree::Make_Node(N_LOOP_PARAMETER_SPECIFICATION, 1);
  Set_Defining_Identifier(Loop_Spec, Loop);
  // Here the climb reaches the iteration scheme, which permits no aspects, and the search returns
  // Empty.
  Atree::Set_Parent_Node(Loop_Spec, Atree::Make_Node(N_ITERATION_SCHEME, 1));
  EXPECT_EQ(Find_Specification(Loop, ASPECT_SIZE), Empty);

  // The value of Default_Iterator is kept on its representation item.
  const Entity_Id Container = Type(E_RECORD_TYPE);
  const Node_Id Clause = Atree::Make_Node(N_ATTRIBUTE_DEFINITION_CLAUSE, 1);
  const Node_Id Iterate = Atree::Make_Node(N_IDENTIFIER, 1);
  Set_Expression(Clause, Iterate);
  // The specification's own expression is Value, yet Find_Value returns the clause's expression
  // Iterate for this aspect.
  const Node_Id Default_Iterator = Spec(Snames::Name_Default_Iterator, false, Value);
  Set_Aspect_Rep_Item(Default_Iterator, Clause);
  Push_Item(Container, Default_Iterator);
  EXPECT_EQ(Find_Value(Container, ASPECT_DEFAULT_ITERATOR), Iterate);
}

TEST_F(Aspects_Test, CopiesAndRewritesCarryAspects) {
  const Node_Id Size = Spec(Snames::Name_Size);
  const Node_Id Decl = With_Specs(N_OBJECT_DECLARATION, {Size});
  const List_Id L = Specifications_Of(Decl);

  // The deep copy gets its own list with a copied specification of the same kind, parented by the
  // copy, while Decl keeps L.
  const Node_Id Copy = Atree::Copy_Detached_Tree(Decl);
  ASSERT_TRUE(Has_Aspects(Copy));
  const List_Id Copied = Specifications_Of(Copy);
  EXPECT_NE(Copied, L);
  EXPECT_EQ(Nlists::List_Parent(Copied), Copy);
  ASSERT_EQ(Nlists::Member_Count(Copied), 1);
  const Node_Id Copied_Spec = Nlists::First_Of_List(Copied);
  EXPECT_NE(Copied_Spec, Size);
  EXPECT_EQ(Kind_Of_Specification(Copied_Spec), ASPECT_SIZE);
  EXPECT_EQ(Specifications_Of(Decl), L);

  // A plain clone has no aspects.
  EXPECT_FALSE(Has_Aspects(Atree::Clone_Node(Decl)));

  // The original made by a rewrite shares the list, which stays Decl's.
  Atree::Substitute_Keeping_Original(Decl, Atree::Make_Node(N_OBJECT_DECLARATION, 1));
  const Node_Id Orig = Atree::Original_Of(Decl);
  ASSERT_NE(Orig, Decl);
  // Decl keeps its flag and list after the substitution, and Orig reads the same list while L's
  // parent stays Decl.
  EXPECT_TRUE(Has_Aspects(Decl));
  EXPECT_EQ(Specifications_Of(Decl), L);
  EXPECT_EQ(Specifications_Of(Orig), L);
  EXPECT_EQ(Nlists::List_Parent(L), Decl);

  // Without aspects the original gets none.
  const Node_Id Bare = Atree::Make_Node(N_OBJECT_DECLARATION, 1);
  Atree::Substitute_Keeping_Original(Bare, Atree::Make_Node(N_OBJECT_DECLARATION, 1));
  EXPECT_FALSE(Has_Aspects(Atree::Original_Of(Bare)));
}

} // namespace

// Auxiliary entity queries: scopes, first subtypes and ancestors,
// discriminants and tags, limitedness and passing by reference,
// representation items by name, and declaration and body nodes.
#include "core/namet.h"
#include "core/snames.h"
#include "core/uintp.h"
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/einfo-utils.h"
#include "tree/nlists.h"
#include "tree/sem_aux.h"
#include "tree/sinfo-nodes.h"
#include "tree/sinfo-utils.h"
#include "tree/stand.h"
#include "tree_support.h"

#include <gtest/gtest.h>

namespace {

using namespace Einfo::Entities;
using namespace Sem_Aux;
namespace EU = Einfo::Utils;
namespace SN = Sinfo::Nodes;
using Stand::Standard_Entity_Kind;
using Test_Support::Failure_Of;
using Test_Support::Starts_With;
using Types::Empty;

// Tests the semantic auxiliary queries against small hand-built trees. Each test makes entities
// and nodes directly and links them through setters for scope, type, parent, full view and
// representation chains. It then checks what each query returns, or that it fails with a
// "sem_aux:" message. SetUp adds name-table initialization, the preset names and the module's own
// initialization to the tree fixture, because entities get names and representation items are
// looked up by name. Standard entities are installed by writing into the standard entity table,
// and TearDown clears the three unsigned type globals that CorrespondingUnsigned sets.
class Sem_Aux_Test : public Test_Support::Tree_Test {
protected:
  void SetUp() override {
    Tree_Test::SetUp();
    Namet::Initialize();
    Snames::Enter_Preset_Names();
    Sem_Aux::Initialize();
  }
  void TearDown() override {
    Stand::Unsigned_Type = Empty;
    Stand::Short_Short_Unsigned_Type = Empty;
    Stand::Long_Unsigned_Type = Empty;
    Tree_Test::TearDown();
  }

  // Each entity starts as a defining identifier at location 1, is then changed to kind K, and gets
  // the name e unless the caller passes another one.
  static Entity_Id Entity(Entity_Kind K, const char* Name = "e") {
    const Entity_Id E = Atree::Make_Entity(SN::N_DEFINING_IDENTIFIER, 1);
    Atree::Change_Entity_Kind(E, K);
    SN::Set_Chars(E, Namet::Find_Or_Add_Name_Of_Text(Name));
    return E;
  }

  // With no Base the type is its own Etype; otherwise its Etype points at Base, as a subtype's
  // would.
  static Entity_Id Type(Entity_Kind K, Entity_Id Base = Empty) {
    const Entity_Id T = Entity(K);
    SN::Set_Etype(T, Base == Empty ? T : Base);
    return T;
  }

  static Node_Id Node(SN::Node_Kind K) { return Atree::Make_Node(K, 1); }

  // Makes a K node and sets it as Child's parent, returning that parent so that calls can nest and
  // build a chain upward, e.g. Under(N_PACKAGE_DECLARATION, Under(N_PACKAGE_SPECIFICATION, X)).
  static Node_Id Under(SN::Node_Kind K, Node_Id Child) {
    const Node_Id P = Node(K);
    Atree::Set_Parent_Node(Child, P);
    return P;
  }

  // Writes straight into the standard entity table at the index of K, so a query that looks up
  // that standard entity sees E.
  static void Set_Standard(Standard_Entity_Kind K, Entity_Id E) {
    Stand::Standard_Entity_Table[static_cast<int>(K)] = E;
  }

  // A name node denoting E.
  static Node_Id Name_Of(Entity_Id E) {
    const Node_Id N = Node(SN::N_IDENTIFIER);
    SN::Set_Entity_Or_Associated_Node(N, E);
    return N;
  }

  // Appends in the given order to the scope's entity chain, so the order listed is the order the
  // queries walk.
  static void Append(Entity_Id Scope, std::initializer_list<Entity_Id> Members) {
    for (Entity_Id M : Members) {
      EU::Append_To_Scope(M, Scope);
    }
  }

  static Node_Id Pragma(Types::Name_Id Name) {
    const Node_Id P = Node(SN::N_PRAGMA);
    const Node_Id Id = Node(SN::N_IDENTIFIER);
    SN::Set_Chars(Id, Name);
    SN::Set_Pragma_Identifier(P, Id);
    return P;
  }

  // An attribute definition clause carries its name directly and also names the entity it is for,
  // which lets the lookups tell apart a clause made for another entity.
  static Node_Id Clause(Types::Name_Id Name, Entity_Id For) {
    const Node_Id C = Node(SN::N_ATTRIBUTE_DEFINITION_CLAUSE);
    SN::Set_Chars(C, Name);
    SN::Set_Entity_Or_Associated_Node(C, For);
    return C;
  }
};

// Initialize empties the table again, setting the last index to -1, after one slot was used, and
// leaves 50 slots allocated.
TEST_F(Sem_Aux_Test, ObsolescentWarningsTable) {
  Obsolescent_Warnings.Append_Slot();
  EXPECT_EQ(Obsolescent_Warnings.Last(), 0);
  Sem_Aux::Initialize();
  EXPECT_EQ(Obsolescent_Warnings.Last(), -1);
  EXPECT_EQ(Obsolescent_Warnings.Allocated_Length(), 50);
}

TEST_F(Sem_Aux_Test, DynamicScopes) {
  const Entity_Id Pkg = Entity(E_PACKAGE);
  const Entity_Id Inner = Entity(E_PACKAGE);
  SN::Set_Scope(Inner, Pkg);
  const Entity_Id Var = Entity(E_VARIABLE);
  SN::Set_Scope(Var, Inner);
  // Without a standard package an exhausted chain answers Empty.
  EXPECT_EQ(Enclosing_Dynamic_Scope_Of(Var), Empty);

  const Entity_Id Standard = Entity(E_PACKAGE);
  Set_Standard(Standard_Entity_Kind::S_STANDARD, Standard);
  // Once Standard is installed, the exhausted chain from Var answers Standard, and Standard is its
  // own enclosing and nearest dynamic scope.
  EXPECT_EQ(Enclosing_Dynamic_Scope_Of(Var), Standard);
  EXPECT_EQ(Enclosing_Dynamic_Scope_Of(Standard), Standard);
  EXPECT_EQ(Nearest_Dynamic_Scope_Of(Standard), Standard);
  // Climb_To_Dynamic_Scope follows Var, Inner and Pkg up to Standard, passing over both packages.
  SN::Set_Scope(Pkg, Standard);
  EXPECT_EQ(Climb_To_Dynamic_Scope(Var), Standard);

  const Entity_Id Proc = Entity(E_PROCEDURE);
  SN::Set_Scope(Proc, Standard);
  // Putting Pkg inside a procedure makes the procedure Var's enclosing dynamic scope, passing over
  // the two packages in between.
  SN::Set_Scope(Pkg, Proc);
  EXPECT_EQ(Enclosing_Dynamic_Scope_Of(Var), Proc);
  EXPECT_EQ(Nearest_Dynamic_Scope_Of(Proc), Proc);
  EXPECT_EQ(Enclosing_Dynamic_Scope_Of(Proc), Standard);

  // A private type whose full view is a task is a dynamic scope.
  const Entity_Id Private = Entity(E_LIMITED_PRIVATE_SUBTYPE);
  Set_Full_View(Private, Entity(E_TASK_TYPE));
  SN::Set_Scope(Private, Standard);
  SN::Set_Scope(Inner, Private);
  EXPECT_EQ(Enclosing_Dynamic_Scope_Of(Var), Private);

  // Generic bodies.
  EXPECT_FALSE(In_Generic_Body(Var));
  const Entity_Id Generic = Entity(E_GENERIC_PACKAGE);
  SN::Set_Scope(Generic, Standard);
  SN::Set_Scope(Private, Generic);
  // Being inside a generic package is not enough: the package must also be marked as in its body.
  EXPECT_FALSE(In_Generic_Body(Var));
  Set_In_Package_Body(Generic, true);
  EXPECT_TRUE(In_Generic_Body(Var));

  const Entity_Id Generic_Proc = Entity(E_PROCEDURE);
  // A procedure whose specification sits in a generic subprogram declaration counts as being in a
  // generic body by itself.
  Under(SN::N_GENERIC_SUBPROGRAM_DECLARATION, Under(SN::N_PROCEDURE_SPECIFICATION, Generic_Proc));
  EXPECT_TRUE(In_Generic_Body(Generic_Proc));
}

TEST_F(Sem_Aux_Test, FirstNamedSubtype) {
  // A standard integer type without a freeze node is its own first subtype.
  const Entity_Id Integer = Type(E_SIGNED_INTEGER_TYPE);
  Set_Standard(Standard_Entity_Kind::S_INTEGER, Integer);
  const Entity_Id Sub = Type(E_SIGNED_INTEGER_SUBTYPE, Integer);
  // The subtype resolves to its base Integer, a standard type with no freeze node.
  EXPECT_EQ(First_Named_Subtype_Of(Sub), Integer);

  // A freeze node names the first subtype, or leaves the base type.
  const Entity_Id Base = Type(E_RECORD_TYPE);
  const Entity_Id Named = Type(E_RECORD_SUBTYPE, Base);
  const Node_Id Freeze = Node(SN::N_FREEZE_ENTITY);
  Set_Freeze_Node(Base, Freeze);
  // A freeze node without a first subtype link leaves the base type as the answer.
  EXPECT_EQ(First_Named_Subtype_Of(Named), Base);
  SN::Set_First_Subtype_Link(Freeze, Named);
  EXPECT_EQ(First_Named_Subtype_Of(Base), Named);
  // Substituting the freeze node does not lose the link: the answer stays Named.
  Atree::Substitute_Keeping_Original(Freeze, Node(SN::N_NULL_STATEMENT));
  EXPECT_EQ(First_Named_Subtype_Of(Base), Named);

  // A generic formal type is named by its declaration.
  const Entity_Id Formal = Type(E_PRIVATE_TYPE);
  Set_Is_Generic_Type(Formal, true);
  const Node_Id Decl = Node(SN::N_FORMAL_TYPE_DECLARATION);
  const Entity_Id Name = Entity(E_PRIVATE_TYPE);
  SN::Set_Defining_Identifier(Decl, Name);
  Atree::Set_Parent_Node(Formal, Decl);
  // A generic formal whose parent is the declaration, and an itype whose associated node is that
  // declaration, both resolve to the declaration's defining identifier.
  EXPECT_EQ(First_Named_Subtype_Of(Formal), Name);
  const Entity_Id Itype = Type(E_PRIVATE_TYPE);
  Set_Is_Generic_Type(Itype, true);
  Set_Associated_Node_For_Itype(Itype, Decl);
  EXPECT_EQ(First_Named_Subtype_Of(Itype), Name);
}

TEST_F(Sem_Aux_Test, AncestorsAndParents) {
  const Entity_Id Base = Type(E_SIGNED_INTEGER_TYPE);
  const Entity_Id Parent_Sub = Type(E_SIGNED_INTEGER_SUBTYPE, Base);
  const Entity_Id Sub = Type(E_SIGNED_INTEGER_SUBTYPE, Base);
  const Node_Id Decl = Node(SN::N_SUBTYPE_DECLARATION);
  SN::Set_Defining_Identifier(Decl, Sub);
  const Node_Id Indication = Node(SN::N_SUBTYPE_INDICATION);
  SN::Set_Subtype_Mark(Indication, Name_Of(Parent_Sub));
  SN::Set_Subtype_Indication(Decl, Indication);
  // The ancestor is read from the subtype mark of the subtype indication in Sub's declaration; a
  // base type has none, and marking Sub as a first subtype makes the answer Empty.
  EXPECT_EQ(Ancestor_Subtype_Of(Sub), Parent_Sub);
  EXPECT_EQ(Declared_Parent_Type(Sub), Parent_Sub);
  EXPECT_EQ(Ancestor_Subtype_Of(Base), Empty);
  Set_Is_First_Subtype(Sub, true);
  EXPECT_EQ(Ancestor_Subtype_Of(Sub), Empty);

  // A derived record type: its parent is named by the definition.
  const Entity_Id Root = Type(E_RECORD_TYPE);
  const Entity_Id Derived = Type(E_RECORD_TYPE);
  SN::Set_Etype(Derived, Root);
  const Node_Id Full = Node(SN::N_FULL_TYPE_DECLARATION);
  SN::Set_Defining_Identifier(Full, Derived);
  const Node_Id Def = Node(SN::N_DERIVED_TYPE_DEFINITION);
  SN::Set_Subtype_Indication(Def, Name_Of(Root));
  SN::Set_Type_Definition(Full, Def);
  // Derived has a different Etype and a derived type definition, while Root is its own Etype and
  // is not derived, and a non-type is never derived.
  EXPECT_TRUE(Is_Derived_Type_Of(Derived));
  EXPECT_FALSE(Is_Derived_Type_Of(Root));
  EXPECT_FALSE(Is_Derived_Type_Of(Entity(E_VARIABLE)));
  EXPECT_EQ(Declared_Parent_Type(Derived), Root);

  // A derived numeric type needs a derived type definition.
  const Entity_Id Num = Type(E_SIGNED_INTEGER_TYPE);
  SN::Set_Etype(Num, Base);
  // For a numeric type a different Etype alone is not enough: the declaration must also hold a
  // derived type definition, even one with no subtype indication.
  EXPECT_FALSE(Is_Derived_Type_Of(Num));
  const Node_Id Num_Decl = Node(SN::N_FULL_TYPE_DECLARATION);
  SN::Set_Defining_Identifier(Num_Decl, Num);
  SN::Set_Type_Definition(Num_Decl, Node(SN::N_DERIVED_TYPE_DEFINITION));
  EXPECT_TRUE(Is_Derived_Type_Of(Num));

  // Available views.
  const Entity_Id Incomplete = Entity(E_INCOMPLETE_TYPE);
  EXPECT_EQ(Available_View_Of(Incomplete), Incomplete);
  Set_Non_Limited_View(Incomplete, Root);
  // Once a non-limited view is set, the incomplete type answers that view instead of itself.
  EXPECT_EQ(Available_View_Of(Incomplete), Root);
}

TEST_F(Sem_Aux_Test, CorrespondingUnsigned) {
  // Builds a type of kind K with an Esize of Size bits.
  auto Sized = [this](Entity_Kind K, int Size) {
    const Entity_Id T = Type(K);
    Set_Esize(T, Uintp::From_Integer(Size));
    return T;
  };
  // Standard integers of 8 and 64 bits are installed alongside the three unsigned types, and
  // TearDown clears the unsigned ones afterwards.
  Set_Standard(Standard_Entity_Kind::S_SHORT_SHORT_INTEGER, Sized(E_SIGNED_INTEGER_TYPE, 8));
  Set_Standard(Standard_Entity_Kind::S_LONG_INTEGER, Sized(E_SIGNED_INTEGER_TYPE, 64));
  Stand::Unsigned_Type = Sized(E_MODULAR_INTEGER_TYPE, 32);
  Stand::Short_Short_Unsigned_Type = Sized(E_MODULAR_INTEGER_TYPE, 8);
  Stand::Long_Unsigned_Type = Sized(E_MODULAR_INTEGER_TYPE, 64);

  const struct {
    int Size;
    Entity_Id Expected;
  } Cases[] = {{8, Stand::Short_Short_Unsigned_Type},
               {32, Stand::Unsigned_Type},
               {64, Stand::Long_Unsigned_Type}};
  // Each signed subtype maps, by the size of its base, to the unsigned type of equal size: 8, 32
  // and 64 bits.
  for (const auto& C : Cases) {
    const Entity_Id T = Sized(E_SIGNED_INTEGER_TYPE, C.Size);
    EXPECT_EQ(Corresponding_Unsigned_Of(Type(E_SIGNED_INTEGER_SUBTYPE, T)), C.Expected) << C.Size;
  }
  const Entity_Id Odd = Sized(E_SIGNED_INTEGER_TYPE, 24);
  // A 24-bit size has no matching unsigned type and raises Program_Error; the rfind at position 0
  // checks that the message starts with "sem_aux:".
  EXPECT_EQ(Failure_Of<Atree::Program_Error>([&] {
              Corresponding_Unsigned_Of(Odd);
            }).rfind("sem_aux:", 0),
            0u);
  // A modular type has no corresponding unsigned type either, and the query fails.
  const Entity_Id Modular = Sized(E_MODULAR_INTEGER_TYPE, 8);
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Corresponding_Unsigned_Of(Modular); }), "sem_aux:"));
}

TEST_F(Sem_Aux_Test, DefinitenessAndParts) {
  const Entity_Id Unconstrained = Type(E_ARRAY_TYPE);
  // An array type not marked constrained is indefinite, while its constrained subtype and a scalar
  // type are definite; a non-type fails.
  EXPECT_FALSE(Is_Definite_Subtype_Of(Unconstrained));
  const Entity_Id Constrained = Type(E_ARRAY_SUBTYPE, Unconstrained);
  Set_Is_Constrained(Constrained, true);
  EXPECT_TRUE(Is_Definite_Subtype_Of(Constrained));
  EXPECT_TRUE(Is_Definite_Subtype_Of(Type(E_SIGNED_INTEGER_TYPE)));
  EXPECT_TRUE(
      Starts_With(Failure_Of([&] { Is_Definite_Subtype_Of(Entity(E_VARIABLE)); }), "sem_aux:"));

  // Discriminated records: definite only with defaults.
  const Entity_Id Rec = Type(E_RECORD_TYPE);
  Set_Has_Discriminants(Rec, true);
  const Entity_Id D = Entity(E_DISCRIMINANT);
  Append(Rec, {D});
  // A discriminant without a default makes the record indefinite, and giving it a default makes it
  // definite; unknown discriminants make a type indefinite outright.
  EXPECT_FALSE(Is_Definite_Subtype_Of(Rec));
  Set_Discriminant_Default_Value(D, Node(SN::N_INTEGER_LITERAL));
  EXPECT_TRUE(Is_Definite_Subtype_Of(Rec));
  const Entity_Id Unknown = Type(E_PRIVATE_TYPE);
  Set_Has_Unknown_Discriminants(Unknown, true);
  EXPECT_FALSE(Is_Definite_Subtype_Of(Unknown));

  // The variant part is found through the first subtype's declaration.
  EXPECT_FALSE(Has_Variant_Part_Of(Rec));
  const Node_Id Decl = Node(SN::N_FULL_TYPE_DECLARATION);
  SN::Set_Defining_Identifier(Decl, Rec);
  const Node_Id Def = Node(SN::N_RECORD_DEFINITION);
  SN::Set_Type_Definition(Decl, Def);
  const Node_Id Components = Node(SN::N_COMPONENT_LIST);
  SN::Set_Component_List(Def, Components);
  // The lookup must reach a component list that holds a variant part, so an empty component list
  // answers false, as does a non-type.
  EXPECT_FALSE(Has_Variant_Part_Of(Rec));
  SN::Set_Variant_Part(Components, Node(SN::N_VARIANT_PART));
  EXPECT_TRUE(Has_Variant_Part_Of(Rec));
  EXPECT_FALSE(Has_Variant_Part_Of(Entity(E_VARIABLE)));

  // Unconstrained discriminated parts, also as array components.
  EXPECT_TRUE(Has_Unconstrained_Discriminated_Part(Rec));
  const Entity_Id Arr = Type(E_ARRAY_TYPE);
  Set_Component_Type(Arr, Rec);
  // The array takes its answer from its component type, so constraining Rec makes the array's
  // answer false; a record without discriminants and a floating point type both answer false.
  EXPECT_TRUE(Has_Unconstrained_Discriminated_Part(Arr));
  Set_Is_Constrained(Rec, true);
  EXPECT_FALSE(Has_Unconstrained_Discriminated_Part(Arr));
  EXPECT_FALSE(Has_Unconstrained_Discriminated_Part(Type(E_RECORD_TYPE)));
  EXPECT_FALSE(Has_Unconstrained_Discriminated_Part(Type(E_FLOATING_POINT_TYPE)));

  // Elementary views and suppressed initialization.
  EXPECT_TRUE(Is_Elementary_View(Type(E_ACCESS_TYPE)));
  const Entity_Id Private = Type(E_PRIVATE_TYPE);
  // A private type counts as elementary only through a full view of elementary kind.
  EXPECT_FALSE(Is_Elementary_View(Private));
  Set_Full_View(Private, Type(E_ENUMERATION_TYPE));
  EXPECT_TRUE(Is_Elementary_View(Private));
  EXPECT_FALSE(Is_Elementary_View(Rec));
  const Entity_Id Sub = Type(E_RECORD_SUBTYPE, Rec);
  // Suppressed initialization set on Rec is seen through its subtype Sub.
  EXPECT_FALSE(Initialization_Suppressed(Sub));
  Set_Suppress_Initialization(Rec, true);
  EXPECT_TRUE(Initialization_Suppressed(Sub));
}

TEST_F(Sem_Aux_Test, Discriminants) {
  const Entity_Id T = Type(E_RECORD_TYPE);
  Set_Has_Discriminants(T, true);
  const Entity_Id Tag = Entity(E_COMPONENT, "_tag");
  const Entity_Id Hidden = Entity(E_DISCRIMINANT, "hidden");
  Set_Is_Completely_Hidden(Hidden, true);
  const Entity_Id D1 = Entity(E_DISCRIMINANT, "d1");
  const Entity_Id D2 = Entity(E_DISCRIMINANT, "d2");
  // The tag component, the completely hidden discriminant and the trailing component are skipped,
  // leaving D1 first and a count of two.
  Append(T, {Tag, Hidden, D1, D2, Entity(E_COMPONENT)});
  EXPECT_EQ(First_Discriminant_Of(T), D1);
  EXPECT_EQ(Discriminant_Count(T), 2);

  // The first stored discriminant is the hidden one when there is one.
  const Entity_Id Hidden2 = Entity(E_DISCRIMINANT);
  Set_Is_Completely_Hidden(Hidden2, true);
  const Entity_Id S = Type(E_RECORD_TYPE);
  Set_Has_Discriminants(S, true);
  const Entity_Id Visible = Entity(E_DISCRIMINANT);
  Append(S, {Visible, Hidden2});
  // The ordinary walk answers Visible first, but the stored walk picks the hidden one even though
  // it follows; with no hidden discriminant, both walks give the same answer.
  EXPECT_EQ(First_Stored_Discriminant_Of(S), Hidden2);
  EXPECT_EQ(First_Discriminant_Of(S), Visible);
  const Entity_Id Plain = Type(E_RECORD_TYPE);
  Set_Has_Discriminants(Plain, true);
  const Entity_Id Only = Entity(E_DISCRIMINANT);
  Append(Plain, {Only});
  EXPECT_EQ(First_Stored_Discriminant_Of(Plain), Only);

  const Entity_Id None = Type(E_RECORD_TYPE);
  // Without discriminants First_Discriminant_Of fails; with unknown discriminants it answers
  // Empty, while the stored walk still fails.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { First_Discriminant_Of(None); }), "sem_aux:"));
  Set_Has_Unknown_Discriminants(None, true);
  Append(None, {Entity(E_COMPONENT)});
  EXPECT_EQ(First_Discriminant_Of(None), Empty);
  EXPECT_TRUE(Starts_With(Failure_Of([&] { First_Stored_Discriminant_Of(None); }), "sem_aux:"));
}

TEST_F(Sem_Aux_Test, TagComponents) {
  const Entity_Id Root = Type(E_RECORD_TYPE);
  Set_Is_Tagged_Type(Root, true);
  const Entity_Id Tag = Entity(E_COMPONENT, "_tag");
  Set_Is_Tag(Tag, true);
  const Entity_Id Second = Entity(E_COMPONENT, "_tag2");
  Set_Is_Tag(Second, true);
  // Tag components are found by their Is_Tag flag among ordinary components, in chain order, and
  // Next answers Empty after the last one.
  Append(Root, {Entity(E_COMPONENT), Tag, Entity(E_COMPONENT), Second});
  EXPECT_EQ(First_Tag_Component_Of(Root), Tag);
  EXPECT_EQ(Next_Tag_Component_Of(Tag), Second);
  EXPECT_EQ(Next_Tag_Component_Of(Second), Empty);

  const Entity_Id Class_Wide = Type(E_CLASS_WIDE_TYPE, Root);
  Set_Is_Tagged_Type(Class_Wide, true);
  // A class-wide type is answered through its Etype and a private type through its full view,
  // which answers Empty until a full view is set.
  EXPECT_EQ(First_Tag_Component_Of(Class_Wide), Tag);
  const Entity_Id Private = Type(E_RECORD_TYPE_WITH_PRIVATE);
  Set_Is_Tagged_Type(Private, true);
  EXPECT_EQ(First_Tag_Component_Of(Private), Empty);
  Set_Full_View(Private, Root);
  EXPECT_EQ(First_Tag_Component_Of(Private), Tag);

  const Entity_Id Untagged = Type(E_RECORD_TYPE);
  // Untagged types make both queries fail.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { First_Tag_Component_Of(Untagged); }), "sem_aux:"));
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Next_Tag_Component_Of(Untagged); }), "sem_aux:"));
  const Entity_Id Bad = Entity(E_COMPONENT, "_tag");
  Set_Is_Tag(Bad, true);
  // Linking another tag component after Second makes Next_Tag_Component_Of fail on Second.
  EU::Link_Entities(Second, Bad);
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Next_Tag_Component_Of(Second); }), "sem_aux:"));
}

TEST_F(Sem_Aux_Test, ByReferenceAndLimited) {
  struct Case {
    const char* What;
    Entity_Id T;
    bool By_Reference;
    bool Limited;
  };
  const Entity_Id Task = Type(E_TASK_TYPE);
  const Entity_Id Tagged = Type(E_RECORD_TYPE);
  Set_Is_Tagged_Type(Tagged, true);
  const Entity_Id Plain = Type(E_RECORD_TYPE);
  Append(Plain, {Entity(E_COMPONENT)});
  SN::Set_Etype(First_Entity(Plain), Type(E_SIGNED_INTEGER_TYPE));
  const Entity_Id Holder = Type(E_RECORD_TYPE);
  const Entity_Id Holder_Component = Entity(E_COMPONENT);
  SN::Set_Etype(Holder_Component, Task);
  Append(Holder, {Holder_Component});
  const Entity_Id Volatile_Holder = Type(E_RECORD_TYPE);
  const Entity_Id Volatile_Component = Entity(E_COMPONENT);
  SN::Set_Etype(Volatile_Component, Type(E_SIGNED_INTEGER_TYPE));
  Set_Is_Volatile_Object(Volatile_Component, true);
  Append(Volatile_Holder, {Volatile_Component});
  const Entity_Id Task_Array = Type(E_ARRAY_TYPE);
  Set_Component_Type(Task_Array, Task);
  const Entity_Id Int_Array = Type(E_ARRAY_TYPE);
  Set_Component_Type(Int_Array, Type(E_SIGNED_INTEGER_TYPE));
  const Entity_Id Volatile_Array = Type(E_ARRAY_TYPE);
  Set_Component_Type(Volatile_Array, Type(E_SIGNED_INTEGER_TYPE));
  Set_Has_Volatile_Components(Volatile_Array, true);
  const Entity_Id Limited_Private = Type(E_LIMITED_PRIVATE_TYPE);
  const Entity_Id Private_Tagged = Type(E_PRIVATE_TYPE);
  Set_Full_View(Private_Tagged, Tagged);
  const Entity_Id Incomplete = Type(E_INCOMPLETE_TYPE);
  Set_Is_Tagged_Type(Incomplete, true);
  const Entity_Id Limited_Record = Type(E_RECORD_TYPE);
  Set_Is_Limited_Record(Limited_Record, true);
  const Entity_Id Class_Wide = Type(E_CLASS_WIDE_TYPE, Limited_Record);
  const Entity_Id Posted = Type(E_RECORD_TYPE);
  SN::Set_Error_Posted(Posted, true);
  Append(Posted, {Entity(E_COMPONENT)});
  SN::Set_Etype(First_Entity(Posted), Task);

  // Each row gives the expected pair for one type. Tasks, limited records, and types with
  // components of task type are both passed by reference and limited. Tagged and volatile types
  // are passed by reference without being limited. Limited private types and the class-wide view
  // of a limited record are limited without being passed by reference. The record with an error
  // posted has a task component yet only passes by reference.
  const Case Cases[] = {
      {"task", Task, true, true},
      {"tagged", Tagged, true, false},
      {"plain", Plain, false, false},
      {"task holder", Holder, true, true},
      {"volatile component", Volatile_Holder, true, false},
      {"task array", Task_Array, true, true},
      {"integer array", Int_Array, false, false},
      {"volatile components", Volatile_Array, true, false},
      {"limited private", Limited_Private, false, true},
      {"private tagged", Private_Tagged, true, false},
      {"incomplete tagged", Incomplete, true, false},
      {"limited record", Limited_Record, true, true},
      {"class-wide of limited", Class_Wide, false, true},
      {"error posted", Posted, true, false},
      {"integer", Type(E_SIGNED_INTEGER_TYPE), false, false},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Passed_By_Reference(C.T), C.By_Reference) << C.What;
    EXPECT_EQ(Is_Limited_Type_Of(C.T), C.Limited) << C.What;
  }
  // A non-type is never limited, and Is_Record_Or_Limited holds for a plain record and for an
  // array of tasks but not for an integer array.
  EXPECT_FALSE(Is_Limited_Type_Of(Entity(E_VARIABLE)));
  EXPECT_TRUE(Is_Record_Or_Limited(Plain));
  EXPECT_TRUE(Is_Record_Or_Limited(Task_Array));
  EXPECT_FALSE(Is_Record_Or_Limited(Int_Array));

  // Limited by declaration only, or also through components.
  EXPECT_TRUE(Limited_By_Declaration(Task));
  EXPECT_TRUE(Limited_By_Declaration(Limited_Record));
  // Holder is limited only through its task component, so only the variant that looks at
  // components accepts it.
  EXPECT_FALSE(Limited_By_Declaration(Holder));
  EXPECT_TRUE(Limited_By_Declaration_Or_Components(Holder));
  EXPECT_TRUE(Limited_By_Declaration_Or_Components(Task_Array));
  EXPECT_FALSE(Limited_By_Declaration_Or_Components(Int_Array));
  EXPECT_FALSE(Limited_By_Declaration_Or_Components(Limited_Private)); // no full view
  // The components variant looks through the full view, while the declaration-only variant still
  // answers false.
  Set_Full_View(Limited_Private, Holder);
  EXPECT_TRUE(Limited_By_Declaration_Or_Components(Limited_Private));
  EXPECT_FALSE(Limited_By_Declaration(Limited_Private));

  // A limited private formal type is limited outside the generic body.
  const Entity_Id Generic = Entity(E_GENERIC_PACKAGE);
  const Entity_Id Formal = Type(E_LIMITED_PRIVATE_TYPE);
  SN::Set_Scope(Formal, Generic);
  // The formal has a formal type declaration as parent and the generic as scope; once the generic
  // is marked as in its body, the formal no longer counts as limited.
  Under(SN::N_FORMAL_TYPE_DECLARATION, Formal);
  EXPECT_TRUE(Limited_By_Declaration(Formal));
  Set_In_Package_Body(Generic, true);
  EXPECT_FALSE(Limited_By_Declaration(Formal));
}

// An untagged generic private type with discriminants needs the view only when the given scope is
// a generic package marked as in its body, and tagging it removes the need. An explicit
// Has_Constrained_Partial_View flag answers true even for an ordinary package.
TEST_F(Sem_Aux_Test, ConstrainedPartialViewNeeded) {
  const Entity_Id Generic = Entity(E_GENERIC_PACKAGE);
  Set_In_Package_Body(Generic, true);
  const Entity_Id T = Type(E_PRIVATE_TYPE);
  Set_Is_Generic_Type(T, true);
  Set_Has_Discriminants(T, true);
  EXPECT_TRUE(Constrained_Partial_View_Needed(T, Generic));
  EXPECT_FALSE(Constrained_Partial_View_Needed(T, Entity(E_PACKAGE)));
  Set_Is_Tagged_Type(T, true);
  EXPECT_FALSE(Constrained_Partial_View_Needed(T, Generic));
  const Entity_Id Marked = Type(E_RECORD_TYPE);
  Set_Has_Constrained_Partial_View(Marked, true);
  EXPECT_TRUE(Constrained_Partial_View_Needed(Marked, Entity(E_PACKAGE)));
}

TEST_F(Sem_Aux_Test, RepresentationItemsByName) {
  const Entity_Id Parent = Type(E_RECORD_TYPE);
  const Entity_Id T = Type(E_RECORD_TYPE);
  SN::Set_Etype(T, Parent);
  const Node_Id Full = Node(SN::N_FULL_TYPE_DECLARATION);
  SN::Set_Defining_Identifier(Full, T);
  const Node_Id Def = Node(SN::N_DERIVED_TYPE_DEFINITION);
  SN::Set_Subtype_Indication(Def, Name_Of(Parent));
  SN::Set_Type_Definition(Full, Def);

  // T's own items go in front of those it inherits: T's chain reads
  // Own_Atomic, Interrupt, Size_Clause, then the parent's Inherited and
  // Other_Clause.
  const Node_Id Other_Clause = Clause(Snames::Name_Alignment, Parent);
  const Node_Id Size_Clause = Clause(Snames::Name_Size, T);
  const Node_Id Inherited = Pragma(Snames::Name_Pack);
  const Node_Id Interrupt = Pragma(Snames::Name_Interrupt_Priority);
  const Node_Id Own_Atomic = Pragma(Snames::Name_Atomic);
  EU::Push_Rep_Item(Parent, Other_Clause);
  EU::Push_Rep_Item(Parent, Inherited);
  // Sharing the parent's chain before pushing is what puts T's own items in front of the inherited
  // ones.
  Set_First_Rep_Item(T, First_Rep_Item(Parent));
  for (Node_Id Item : {Size_Clause, Interrupt, Own_Atomic}) {
    EU::Push_Rep_Item(T, Item);
  }

  // The third argument admits inherited items: with false, an item further along on the parent's
  // part of the chain, or a clause made for another entity, answers Empty.
  EXPECT_EQ(Find_Rep_Item(T, Snames::Name_Pack, true), Inherited);
  EXPECT_EQ(Find_Rep_Item(T, Snames::Name_Pack, false), Empty); // on the parent too
  EXPECT_EQ(Find_Rep_Item(T, Snames::Name_Alignment, true), Other_Clause);
  EXPECT_EQ(Find_Rep_Item(T, Snames::Name_Alignment, false), Empty); // another entity's
  EXPECT_EQ(Find_Rep_Item(T, Snames::Name_Size, false), Size_Clause);
  EXPECT_EQ(Find_Rep_Item(T, Snames::Name_Priority, true), Interrupt);
  EXPECT_EQ(Find_Rep_Item(T, Snames::Name_Interrupt_Priority, true), Interrupt);
  EXPECT_TRUE(Has_Rep_Item_Of(T, Snames::Name_Atomic, false));
  EXPECT_FALSE(Has_Rep_Item_Of(T, Snames::Name_Volatile, true));

  // Interrupt_Priority finds a pragma mapped to priority, but not a clause
  // named priority.
  const Entity_Id U = Type(E_PROTECTED_TYPE);
  EU::Push_Rep_Item(U, Clause(Snames::Name_Priority, U));
  EXPECT_EQ(Find_Rep_Item(U, Snames::Name_Interrupt_Priority, true), Empty);
  const Types::Name_Id Custom = Namet::Find_Or_Add_Name_Of_Text("my_priority");
  Sinfo::Utils::Add_Pragma_Name_Mapping(Custom, Snames::Name_Priority);
  const Node_Id Mapped = Pragma(Custom);
  EU::Push_Rep_Item(U, Mapped);
  EXPECT_EQ(Find_Rep_Item(U, Snames::Name_Interrupt_Priority, true), Mapped);
  // A clause named interrupt_priority answers priority.
  const Node_Id Ip_Clause = Clause(Snames::Name_Interrupt_Priority, U);
  EU::Push_Rep_Item(U, Ip_Clause);
  EXPECT_EQ(Find_Rep_Item(U, Snames::Name_Priority, false), Ip_Clause);

  // The earlier of two items on the chain, not the one of the first name.
  EXPECT_EQ(Find_Earlier_Rep_Item(T, Snames::Name_Size, Snames::Name_Atomic, true), Own_Atomic);
  EXPECT_EQ(Find_Earlier_Rep_Item(T, Snames::Name_Size, Snames::Name_Volatile, true), Size_Clause);
  EXPECT_EQ(Find_Rep_Pragma(T, Snames::Name_Size, true), Empty);
  EXPECT_EQ(Find_Rep_Pragma(T, Snames::Name_Size, Snames::Name_Pack, true), Inherited);
  EXPECT_TRUE(Has_Rep_Pragma_Of(T, Snames::Name_Size, Snames::Name_Atomic, true));
  EXPECT_FALSE(Has_Rep_Pragma_Of(T, Snames::Name_Size, true));
  // With two names the query is true when either one is found; here only Size is on the chain.
  EXPECT_TRUE(Has_Rep_Item_Of(T, Snames::Name_Volatile, Snames::Name_Size, true));

  // A rewritten item continues the walk from its original.
  const Entity_Id W = Type(E_RECORD_TYPE);
  const Node_Id Deep = Pragma(Snames::Name_Volatile);
  const Node_Id Rewritten = Pragma(Snames::Name_Atomic);
  EU::Push_Rep_Item(W, Deep);
  EU::Push_Rep_Item(W, Rewritten);
  Atree::Substitute_Keeping_Original(Rewritten, Node(SN::N_NULL_STATEMENT));
  EXPECT_EQ(Find_Rep_Item(W, Snames::Name_Volatile, true), Deep);
  // The rewritten item no longer answers Atomic, yet the walk still reaches Deep behind it.
  EXPECT_EQ(Find_Rep_Item(W, Snames::Name_Atomic, true), Empty);

  // External tags.
  const Entity_Id Tagged = Type(E_RECORD_TYPE);
  Set_Is_Tagged_Type(Tagged, true);
  EXPECT_FALSE(Has_External_Tag_Clause(Tagged));
  EU::Push_Rep_Item(Tagged, Clause(Snames::Name_External_Tag, Parent));
  EXPECT_FALSE(Has_External_Tag_Clause(Tagged)); // another entity's clause
  EU::Push_Rep_Item(Tagged, Clause(Snames::Name_External_Tag, Tagged));
  EXPECT_TRUE(Has_External_Tag_Clause(Tagged));
  // W is not tagged, so the query fails instead of answering false.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Has_External_Tag_Clause(W); }), "sem_aux:"));
}

TEST_F(Sem_Aux_Test, PackagesAndSubprograms) {
  // A child package: its name sits in a defining program unit name.
  const Entity_Id Pkg = Entity(E_PACKAGE);
  Set_Is_Child_Unit(Pkg, true);
  // Pkg's parent is a defining program unit name, whose parent is the specification, whose parent
  // is the declaration; the queries climb this chain.
  const Node_Id Spec =
      Under(SN::N_PACKAGE_SPECIFICATION, Under(SN::N_DEFINING_PROGRAM_UNIT_NAME, Pkg));
  const Node_Id Decl = Under(SN::N_PACKAGE_DECLARATION, Spec);
  EXPECT_EQ(Package_Specification_Of(Pkg), Spec);
  EXPECT_EQ(Package_Declaration_Of(Pkg), Decl);
  // The body is found through the declaration's Corresponding_Body, whose parent is the body node,
  // and the answer is Empty until that link is set.
  EXPECT_EQ(Package_Body_Of(Pkg), Empty);
  EXPECT_EQ(Unit_Declaration_Node_Of(Pkg), Decl);
  const Entity_Id Body_Entity = Entity(E_PACKAGE_BODY);
  const Node_Id Body = Under(SN::N_PACKAGE_BODY, Body_Entity);
  SN::Set_Corresponding_Body(Decl, Body_Entity);
  EXPECT_EQ(Package_Body_Of(Pkg), Body);
  EXPECT_TRUE(Is_Body_Node(Body));
  EXPECT_FALSE(Is_Body_Node(Decl));
  EXPECT_FALSE(Is_Generic_Formal_Entity(Pkg));
  // A package body entity fails, and so does a package whose parent is a body rather than a
  // specification.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Package_Specification_Of(Body_Entity); }), "sem_aux:"));
  const Entity_Id Loose = Entity(E_PACKAGE);
  Under(SN::N_PACKAGE_BODY, Loose);
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Package_Specification_Of(Loose); }), "sem_aux:"));

  // A subprogram with a separate body, and one of its aliases.
  const Entity_Id F = Entity(E_FUNCTION);
  const Node_Id F_Spec = Under(SN::N_FUNCTION_SPECIFICATION, F);
  const Node_Id F_Decl = Under(SN::N_SUBPROGRAM_DECLARATION, F_Spec);
  const Entity_Id F_Body = Entity(E_FUNCTION);
  const Node_Id F_Body_Spec = Under(SN::N_FUNCTION_SPECIFICATION, F_Body);
  const Node_Id F_Body_Node = Under(SN::N_SUBPROGRAM_BODY, F_Body_Spec);
  SN::Set_Corresponding_Body(F_Decl, F_Body);
  // Specification and declaration come from F's own parents, while the body entity and body node
  // come from the Corresponding_Body of F's declaration. Asked of the body entity, the body query
  // answers the entity itself and the spec node query answers Empty.
  EXPECT_EQ(Subprogram_Specification_Of(F), F_Spec);
  EXPECT_EQ(Subprogram_Body_Entity_Of(F), F_Body);
  EXPECT_EQ(Subprogram_Body_Node_Of(F), F_Body_Node);
  EXPECT_EQ(Subprogram_Spec_Node_Of(F), F_Decl);
  EXPECT_EQ(Subprogram_Body_Entity_Of(F_Body), F_Body);
  EXPECT_EQ(Subprogram_Spec_Node_Of(F_Body), Empty);
  EXPECT_EQ(Unit_Declaration_Node_Of(F), F_Decl);

  const Entity_Id Inherited = Entity(E_FUNCTION);
  const Entity_Id Middle = Entity(E_FUNCTION);
  // Alias chains are followed to the end, Inherited to Middle to F, so Inherited gets F's
  // specification; an entity that aliases itself fails.
  EU::Set_Alias_Of(Inherited, Middle);
  EU::Set_Alias_Of(Middle, F);
  EXPECT_EQ(Subprogram_Specification_Of(Inherited), F_Spec);
  EXPECT_EQ(Ultimate_Alias_Of(Inherited), F);
  EXPECT_EQ(Ultimate_Alias_Of(F), F);
  const Entity_Id Selfish = Entity(E_PROCEDURE);
  EU::Set_Alias_Of(Selfish, Selfish);
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Ultimate_Alias_Of(Selfish); }), "sem_aux:"));
  const Entity_Id Orphan = Entity(E_PROCEDURE);
  // An entity with no parent has no specification and no declaration node; asking for the latter
  // raises Program_Error.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Subprogram_Specification_Of(Orphan); }), "sem_aux:"));
  EXPECT_TRUE(Starts_With(
      Failure_Of<Atree::Program_Error>([&] { Unit_Declaration_Node_Of(Orphan); }), "sem_aux:"));
  const Entity_Id Operator = Entity(E_OPERATOR);
  // An operator answers Empty instead of failing.
  EXPECT_EQ(Unit_Declaration_Node_Of(Operator), Empty);

  // Generic formals.
  EXPECT_FALSE(Is_Generic_Formal_Entity(Empty));
  const Entity_Id Formal_Object = Entity(E_GENERIC_IN_PARAMETER);
  Under(SN::N_FORMAL_OBJECT_DECLARATION, Formal_Object);
  // Formal objects and formal packages are recognised by the kind of their parent declaration,
  // formal subprograms by a flag, and Empty is never formal.
  EXPECT_TRUE(Is_Generic_Formal_Entity(Formal_Object));
  const Entity_Id Formal_Subp = Entity(E_PROCEDURE);
  Set_Is_Formal_Subprogram(Formal_Subp, true);
  EXPECT_TRUE(Is_Generic_Formal_Entity(Formal_Subp));
  const Entity_Id Formal_Pkg = Entity(E_PACKAGE);
  Under(SN::N_FORMAL_PACKAGE_DECLARATION, Formal_Pkg);
  EXPECT_TRUE(Is_Generic_Formal_Entity(Formal_Pkg));
}

TEST_F(Sem_Aux_Test, ConstantValuesAndCalledEntities) {
  const Entity_Id C = Entity(E_CONSTANT);
  const Node_Id Decl = Node(SN::N_OBJECT_DECLARATION);
  SN::Set_Defining_Identifier(Decl, C);
  // The value is the Expression of the entity's declaration, and stays Empty until one is set.
  EXPECT_EQ(Constant_Value_Of(C), Empty);
  const Node_Id Value = Node(SN::N_INTEGER_LITERAL);
  SN::Set_Expression(Decl, Value);
  EXPECT_EQ(Constant_Value_Of(C), Value);

  // A deferred constant takes the value of its full declaration.
  const Entity_Id Deferred = Entity(E_CONSTANT);
  // The deferred declaration has no expression, so the value comes from the declaration of the
  // full view.
  SN::Set_Defining_Identifier(Node(SN::N_OBJECT_DECLARATION), Deferred);
  const Entity_Id Full = Entity(E_CONSTANT);
  const Node_Id Full_Decl = Node(SN::N_OBJECT_DECLARATION);
  SN::Set_Defining_Identifier(Full_Decl, Full);
  const Node_Id Full_Value = Node(SN::N_INTEGER_LITERAL);
  SN::Set_Expression(Full_Decl, Full_Value);
  Set_Full_View(Deferred, Full);
  EXPECT_EQ(Constant_Value_Of(Deferred), Full_Value);

  const Entity_Id Renaming = Entity(E_VARIABLE);
  const Node_Id Renaming_Decl = Node(SN::N_OBJECT_RENAMING_DECLARATION);
  SN::Set_Defining_Identifier(Renaming_Decl, Renaming);
  const Node_Id Renamed = Node(SN::N_IDENTIFIER);
  EU::Set_Renamed_Object_Of(Renaming, Renamed);
  // A renaming answers its renamed object, while a component with a declaration and a variable
  // without one both answer Empty.
  EXPECT_EQ(Constant_Value_Of(Renaming), Renamed);

  const Entity_Id Component = Entity(E_COMPONENT);
  const Node_Id Component_Decl = Node(SN::N_COMPONENT_DECLARATION);
  SN::Set_Defining_Identifier(Component_Decl, Component);
  EXPECT_EQ(Constant_Value_Of(Component), Empty);
  EXPECT_EQ(Constant_Value_Of(Entity(E_VARIABLE)), Empty);

  // The entity a call calls, through the forms of its name.
  const Entity_Id Callee = Entity(E_FUNCTION);
  const Node_Id Direct = Node(SN::N_FUNCTION_CALL);
  SN::Set_Name(Direct, Name_Of(Callee));
  EXPECT_EQ(Called_Entity_Of(Direct), Callee);

  const Node_Id Selected_Call = Node(SN::N_FUNCTION_CALL);
  const Node_Id Selected = Node(SN::N_SELECTED_COMPONENT);
  SN::Set_Selector_Name(Selected, Name_Of(Callee));
  SN::Set_Name(Selected_Call, Selected);
  // A selected component answers the entity of its selector, and an indexed name, as for an entry
  // family, goes through its prefix first.
  EXPECT_EQ(Called_Entity_Of(Selected_Call), Callee);

  const Node_Id Indexed_Call = Node(SN::N_PROCEDURE_CALL_STATEMENT);
  const Node_Id Indexed = Node(SN::N_INDEXED_COMPONENT);
  const Node_Id Family = Node(SN::N_SELECTED_COMPONENT);
  const Entity_Id Entry = Entity(E_ENTRY_FAMILY);
  SN::Set_Selector_Name(Family, Name_Of(Entry));
  SN::Set_Prefix(Indexed, Family);
  SN::Set_Name(Indexed_Call, Indexed);
  EXPECT_EQ(Called_Entity_Of(Indexed_Call), Entry);

  const Node_Id Deref_Call = Node(SN::N_FUNCTION_CALL);
  const Node_Id Deref = Node(SN::N_EXPLICIT_DEREFERENCE);
  const Entity_Id Profile = Type(E_SUBPROGRAM_TYPE);
  SN::Set_Etype(Deref, Profile);
  SN::Set_Name(Deref_Call, Deref);
  // A call through a dereference answers the Etype of the dereference when that is a subprogram
  // type, and fails for an access type.
  EXPECT_EQ(Called_Entity_Of(Deref_Call), Profile);
  SN::Set_Etype(Deref, Type(E_ACCESS_TYPE));
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Called_Entity_Of(Deref_Call); }), "sem_aux:"));
}

} // namespace

// Hand-written queries on entities above the generated accessors: named
// tests of an entity's kind class, the navigation between the views and
// ancestors of a type, declarations, the entity chains of scopes, the
// representation items and contract pragmas of entities, representation
// values and numeric attributes, derived flags, the subprograms attached
// to types, abstract states, and a dump.
#pragma once

#include "core/snames.h"
#include "core/types.h"
#include "tree/einfo-entities.h"

#include <cstdint>
#include <string_view>

namespace Einfo::Utils {

using Einfo::Entities::Entity_Kind;
using Types::Node_Id;
using Entity_Id = Types::Node_Id;

// Kind-class tests: each reads the entity's kind, and so fails as Ekind
// does on anything but an entity.
bool Kind_Is_Type(Entity_Id E);
// Covers the enumeration type through the anonymous access type, so every scalar kind and every
// access kind counts as elementary.
bool Kind_Is_Elementary(Entity_Id E);
bool Kind_Is_Scalar(Entity_Id E);
bool Kind_Is_Discrete_Or_Fixed_Point(Entity_Id E);
bool Kind_Is_Discrete(Entity_Id E);
bool Kind_Is_Enumeration(Entity_Id E);
bool Kind_Is_Numeric(Entity_Id E);
bool Kind_Is_Integer(Entity_Id E);
bool Kind_Is_Signed_Integer(Entity_Id E);
bool Kind_Is_Modular_Integer(Entity_Id E);
bool Kind_Is_Real(Entity_Id E);
bool Kind_Is_Fixed_Point(Entity_Id E);
bool Kind_Is_Ordinary_Fixed_Point(Entity_Id E);
bool Kind_Is_Decimal_Fixed_Point(Entity_Id E);
// Decimal fixed point and floating point pass; ordinary fixed point does not.
bool Kind_Is_Digits(Entity_Id E);
bool Kind_Is_Floating_Point(Entity_Id E);
bool Kind_Is_Access(Entity_Id E);
bool Kind_Is_Named_Access(Entity_Id E);
bool Kind_Is_Access_Protected_Subprogram(Entity_Id E);
bool Kind_Is_Anonymous_Access(Entity_Id E);
bool Kind_Is_Composite(Entity_Id E);
bool Kind_Is_Array_Or_Record(Entity_Id E);
bool Kind_Is_Array(Entity_Id E);
bool Kind_Is_Class_Wide(Entity_Id E);
bool Kind_Is_Record(Entity_Id E);
// Covers both the private kinds and the incomplete kinds, the same range that keeps
// Underlying_Type_Of walking.
bool Kind_Is_Incomplete_Or_Private(Entity_Id E);
bool Kind_Is_Private_Type(Entity_Id E);
bool Kind_Is_Incomplete(Entity_Id E);
bool Kind_Is_Concurrent(Entity_Id E);
bool Kind_Is_Task(Entity_Id E);
bool Kind_Is_Protected(Entity_Id E);
bool Kind_Is_Object(Entity_Id E);
bool Kind_Is_Formal(Entity_Id E);
bool Kind_Is_Generic_Formal_Object(Entity_Id E);
bool Kind_Is_Named_Number(Entity_Id E);
// The range runs from E_ENUMERATION_LITERAL to E_ENTRY, so enumeration literals count as
// overloadable, while entry families, which follow E_ENTRY, do not.
bool Kind_Is_Overloadable(Entity_Id E);
bool Kind_Is_Subprogram(Entity_Id E);
bool Kind_Is_Entry(Entity_Id E);
bool Kind_Is_Generic_Unit(Entity_Id E);
bool Kind_Is_Generic_Subprogram(Entity_Id E);
bool Kind_Is_Concurrent_Body(Entity_Id E);
bool Kind_Is_Subprogram_Or_Entry(Entity_Id E);
bool Kind_Is_Subprogram_Or_Generic_Subprogram(Entity_Id E);
bool Kind_Is_Assignable(Entity_Id E);
// Covers constants, loop parameters and in parameters; generic in parameters are not included.
bool Kind_Is_Constant_Object(Entity_Id E);
bool Kind_Is_Package_Or_Generic_Package(Entity_Id E);

// False for exactly the seventeen subtype kinds.
bool Is_Base_Kind(Entity_Kind K);
// Reads E's kind and answers from the same table.
bool Is_Base_Kind(Entity_Id E);

// Both designation tests are false for a non-access entity and for an access type with no
// designated type recorded.
bool Designates_Object(Entity_Id E);
bool Designates_Subprogram(Entity_Id E);
bool Is_Packed_Array_Type(Entity_Id E);
bool Is_Protected_Record(Entity_Id E);
bool Is_Task_Record(Entity_Id E);
// E must be a task or protected type or subtype. The answer is whether any entry or entry family
// appears in its entity chain.
bool Declares_Entries(Entity_Id E);
bool Is_Protected_Component(Entity_Id E);

// Type navigation.
Entity_Id Base_Type_Of(Entity_Id E);
// Climbs Etype links from the base type until a type is its own parent, the climb meets a
// private/full view pair, or it returns to the start; a class-wide type gives its Etype.
Entity_Id Root_Type_Of(Entity_Id E);
// Unlike the two tests below, this one does not first reject a non-type entity.
bool Has_Boolean_Root(Entity_Id T);
bool Has_Character_Root(Entity_Id E);
bool Has_String_Root(Entity_Id E);
// Can give Empty: for a record type with private and no full view, for a view that names itself,
// or for a type that is its own Etype.
Entity_Id Underlying_Type_Of(Entity_Id E);
Entity_Id Implementation_Base_Type_Of(Entity_Id E);
// Private types come back unchanged; only incomplete and class-wide views are replaced.
Entity_Id Full_View_Or_Self(Entity_Id E);
// Never gives Empty. With no designated type recorded, an error must have been posted on E, and
// the error type is returned.
Entity_Id Designated_Type_Of(Entity_Id E);
// Raises a program error for kinds outside the type and subtype pairs it lists.
Entity_Kind Subtype_Kind_Of(Entity_Kind K);
// Both bounds come from Scalar_Range, read through the constraint when the range is a subtype
// indication.
Node_Id Type_Low_Bound_Of(Entity_Id E);
Node_Id Type_High_Bound_Of(Entity_Id E);
bool Is_String_Type_Entity(Entity_Id E);
// One for a string literal subtype; otherwise the number of indexes in the list.
int32_t Dimension_Count(Entity_Id E);
// Gives Empty after the last index.
Node_Id Next_Index_Of(Node_Id I);
void Next_Index_Of_In_Place(Node_Id& I);
// The three interface tests see through class-wide types and give false for a non-interface.
bool Is_Protected_Interface_Type(Entity_Id E);
bool Is_Task_Interface_Type(Entity_Id E);
bool Is_Synchronized_Interface_Type(Entity_Id E);

// ---------------------------------------------------------------------------
// Declarations

// The declaration node of E; fails on a parent of a kind that declares
// nothing unless serious errors were counted.
Node_Id Declaration_Node(Entity_Id E);
Entity_Id Entry_Index_Type_Of(Entity_Id E);

// ---------------------------------------------------------------------------
// Entity chains of scopes

void Append_To_Scope(Entity_Id E, Entity_Id S);
void Link_Entities(Entity_Id A, Entity_Id B);
void Remove_From_Scope(Entity_Id E);
void Unlink_Next_Entity(Entity_Id E);

Entity_Id First_Component_Of(Entity_Id T);
Entity_Id First_Component_Or_Discriminant_Of(Entity_Id T);
Entity_Id Next_Component_Of(Entity_Id C);
void Next_Component_Of_In_Place(Entity_Id& C);
Entity_Id Next_Component_Or_Discriminant_Of(Entity_Id C);
void Next_Component_Or_Discriminant_Of_In_Place(Entity_Id& C);
Entity_Id Following_Discriminant(Entity_Id D);
void Advance_To_Following_Discriminant(Entity_Id& D);

Entity_Id First_Formal_Of(Entity_Id S);
Entity_Id First_Formal_With_Extras_Of(Entity_Id S);
Entity_Id Next_Formal_Of(Entity_Id F);
void Next_Formal_Of_In_Place(Entity_Id& F);
Entity_Id Next_Formal_With_Extras_Of(Entity_Id F);
void Next_Formal_With_Extras_Of_In_Place(Entity_Id& F);
Entity_Id Last_Formal_Of(Entity_Id S);
int32_t Formal_Count(Entity_Id S);
Entity_Kind Formal_Mode_Of(Entity_Id F);
int32_t Entry_Count(Entity_Id T);
Node_Id Next_Literal_Of(Node_Id L);
void Next_Literal_Of_In_Place(Node_Id& L);

// ---------------------------------------------------------------------------
// Representation items and contract pragmas

Node_Id Attribute_Clause_For(Entity_Id E, Snames::Attribute_Id Id);
Node_Id Address_Clause_Of(Entity_Id E);
Node_Id Alignment_Clause_Of(Entity_Id E);
Node_Id Object_Size_Clause_Of(Entity_Id E);
Node_Id Stream_Size_Clause_Of(Entity_Id E);
Node_Id Size_Clause_Of(Entity_Id E);
Node_Id Record_Rep_Clause_Of(Entity_Id E);
Node_Id Pragma_For(Entity_Id E, Snames::Pragma_Id Id);
Node_Id Class_Wide_Contract_Pragma(Entity_Id E, Snames::Pragma_Id Id);
bool Has_Attach_Handler_Pragma(Entity_Id T);
bool Has_Interrupt_Handler_Pragma(Entity_Id T);
bool In_Rep_Items(Entity_Id E, Node_Id N);
void Push_Rep_Item(Entity_Id E, Node_Id N);

// Where Pragma_For looks for a pragma: a list of the contract or the
// representation items.
enum Pragma_Group : uint8_t { CLASSIFICATION, TEST_CASE, PRE_POST, REP_ITEM };
Pragma_Group Group_Of_Pragma(Snames::Pragma_Id Id);

// ---------------------------------------------------------------------------
// Views of the shared renaming field

Entity_Id Alias_Of(Entity_Id E);
void Set_Alias_Of(Entity_Id E, Entity_Id V);
Entity_Id Renamed_Entity_Of(Entity_Id E);
void Set_Renamed_Entity_Of(Entity_Id E, Entity_Id V);
Node_Id Renamed_Object_Of(Entity_Id E);
void Set_Renamed_Object_Of(Entity_Id E, Node_Id V);
Node_Id Renamed_Entity_Or_Object_Of(Entity_Id E);
void Set_Renamed_Object_Unchecked(Entity_Id E, Node_Id V);

// ---------------------------------------------------------------------------
// Representation values: a value is known when it is not No_Uint; clearing
// stores zero.

bool Alignment_Known(Entity_Id E);
void Clear_Alignment(Entity_Id E);
void Clear_Esize(Entity_Id E);
void Clear_RM_Size(Entity_Id E);
void Copy_Alignment(Entity_Id To, Entity_Id From);
void Copy_Esize(Entity_Id To, Entity_Id From);
void Copy_RM_Size(Entity_Id To, Entity_Id From);
bool Component_Bit_Offset_Known(Entity_Id E);
bool Component_Size_Known(Entity_Id E);
bool Esize_Known(Entity_Id E);
bool Normalized_First_Bit_Known(Entity_Id E);
bool Normalized_Position_Known(Entity_Id E);
bool RM_Size_Known(Entity_Id E);
bool Has_Known_Nonnegative_Bit_Offset(Entity_Id E);
bool Component_Size_Known_Nonnegative(Entity_Id E);
bool Normalized_First_Bit_Known_Nonnegative(Entity_Id E);
bool Normalized_Position_Known_Nonnegative(Entity_Id E);
bool Esize_Known_Static(Entity_Id E);
bool RM_Size_Known_Static(Entity_Id E);
void Clear_Component_Location(Entity_Id E);
void Clear_Object_Size_Align(Entity_Id E);
void Clear_Size_Align(Entity_Id E);
void Set_Type_Size(Entity_Id T, int32_t Size);

// ---------------------------------------------------------------------------
// Numeric attributes of floating-point and fixed-point types

Types::Uint Machine_Emax_Of(Entity_Id T);
// Safe_Emax is the same value as Machine_Emax.
inline Types::Uint Safe_Emax_Of(Entity_Id T) {
  return Machine_Emax_Of(T);
}
Types::Uint Machine_Mantissa_Of(Entity_Id T);
// Model_Mantissa is the same value as Machine_Mantissa.
inline Types::Uint Model_Mantissa_Of(Entity_Id T) {
  return Machine_Mantissa_Of(T);
}
Types::Uint Machine_Emin_Of(Entity_Id T);
// Model_Emin is the same value as Machine_Emin.
inline Types::Uint Model_Emin_Of(Entity_Id T) {
  return Machine_Emin_Of(T);
}
Types::Uint Machine_Radix_Of(Entity_Id T);
Types::Ureal Model_Epsilon_Of(Entity_Id T);
Types::Ureal Model_Small_Of(Entity_Id T);
Types::Ureal Safe_Last_Of(Entity_Id T);
Types::Ureal Safe_First_Of(Entity_Id T);
Types::Uint Aft_Value_Of(Entity_Id T);

// ---------------------------------------------------------------------------
// Derived flags and tests

bool Is_Ghost_Entity(Entity_Id E);
bool Has_Any_DIC(Entity_Id E);
bool Has_Any_Invariants(Entity_Id E);
bool Has_Foreign_Convention(Entity_Id E);
bool Has_Limited_View(Entity_Id E);
bool Has_Non_Limited_View_Of(Entity_Id E);
bool Unmodified_Or_Warnings_Off(Entity_Id E);
bool Unreferenced_Or_Warnings_Off(Entity_Id E);
bool Check_And_Note_Warnings_Off(Entity_Id E);
bool Is_Controlled_Active_Enabled(Entity_Id E);
bool Is_Discriminal_Entity(Entity_Id E);
bool Is_Prival_Entity(Entity_Id E);
bool Is_Wrapper_Package_Entity(Entity_Id E);
bool Is_Finalizer_Procedure(Entity_Id E);
bool Is_Atomic_Or_Full_Access(Entity_Id E);
bool Is_Dynamic_Scope(Entity_Id E);
bool Kind_Is_Object_Unit_Or_Task(Entity_Id E);
bool Denotes_Entity_By_Name(Node_Id N);
bool Is_Volatile_Entity(Entity_Id E);
void Set_Volatile_Entity(Entity_Id E, bool V);
Types::Uint Scope_Depth_Of(Entity_Id E);
Types::Uint Scope_Depth_Or_Zero(Entity_Id E);
bool Scope_Depth_Known(Entity_Id E);
Entity_Id Next_Inlined_Subprogram_Of(Entity_Id E);
Types::Elist_Id Primitive_Operations_Of(Entity_Id T);
void Set_Convention_Of(Entity_Id E, Snames::Convention_Id C);

// ---------------------------------------------------------------------------
// Subprograms attached to types

Entity_Id Invariant_Procedure_Of(Entity_Id T);
// The invariant and DIC lookups read the list of the base type and return the member attached
// last.
Entity_Id Partial_Invariant_Procedure_Of(Entity_Id T);
Entity_Id DIC_Procedure_Of(Entity_Id T);
Entity_Id Partial_DIC_Procedure_Of(Entity_Id T);
// Decided by the name alone: it must end in Partial_DIC and be longer than that suffix.
bool Is_Partial_DIC_Procedure(Entity_Id S);
// Reads T, the full view of a private T, or the predicated parent of an array or record subtype.
Entity_Id Predicate_Function_Of(Entity_Id T);
Entity_Id Predicate_Function_M_Of(Entity_Id T);
// Never rejects a duplicate.
void Add_Subprogram_For_Type(Entity_Id T, Entity_Id S);
// A second invariant procedure on the same base type raises a program error;
// Set_Partial_Invariant_Procedure_Of does the same for partial invariant procedures.
void Set_Invariant_Procedure_Of(Entity_Id T, Entity_Id P);
void Set_Partial_Invariant_Procedure_Of(Entity_Id T, Entity_Id P);
// Attaches to T itself and requires Has_Predicates(T); a second predicate function raises a
// program error.
void Set_Predicate_Function_Of(Entity_Id T, Entity_Id F);
void Set_Predicate_Function_M_Of(Entity_Id T, Entity_Id F);

// ---------------------------------------------------------------------------
// Abstract states

bool State_Has_Simple_Option(Entity_Id S, Types::Name_Id Name);
// Synchronous states count as external too.
bool Is_External_State(Entity_Id S);
bool Is_Synchronous_State(Entity_Id S);
bool State_Has_Relaxed_Initialization(Entity_Id S);
bool Is_Null_State(Entity_Id S);
// Both tests read only the first state of P, and both are false when P has no state list.
bool Has_Null_Abstract_State(Entity_Id P);
bool Has_Non_Null_Abstract_State(Entity_Id P);
// A partial visible refinement counts as non-null but never as null.
bool Has_Non_Null_Visible_Refinement_Of(Entity_Id S);
bool Has_Null_Visible_Refinement_Of(Entity_Id S);
// Raises a program error unless a full or partial refinement is visible.
Types::Elist_Id Refinement_Or_Part_Of_Constituents(Entity_Id S);
// Appends to Result (made when absent) the members of List, replacing a
// fully refined state by its constituents and following a partially
// refined one by its Part_Of constituents.
void Collect_Constituents(Types::Elist_Id List, Types::Elist_Id& Result);

// ---------------------------------------------------------------------------
// Debugging

// Writes a few lines describing E, each beginning with Prefix.
void Dump_Entity(Entity_Id E, std::string_view Prefix);

} // namespace Einfo::Utils

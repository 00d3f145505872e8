// Hand-written queries on entities above the generated accessors: named
// tests of an entity's kind class, and the navigation between the views
// and ancestors of a type.
#pragma once

#include "core/types.h"
#include "tree/einfo-entities.h"

namespace Einfo::Utils {

using Einfo::Entities::Entity_Kind;
using Types::Node_Id;
using Entity_Id = Types::Node_Id;

// Kind-class tests: each reads the entity's kind, and so fails as Ekind
// does on anything but an entity.
bool Kind_Is_Type(Entity_Id E);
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
bool Kind_Is_Overloadable(Entity_Id E);
bool Kind_Is_Subprogram(Entity_Id E);
bool Kind_Is_Entry(Entity_Id E);
bool Kind_Is_Generic_Unit(Entity_Id E);
bool Kind_Is_Generic_Subprogram(Entity_Id E);
bool Kind_Is_Concurrent_Body(Entity_Id E);
bool Kind_Is_Subprogram_Or_Entry(Entity_Id E);
bool Kind_Is_Subprogram_Or_Generic_Subprogram(Entity_Id E);
bool Kind_Is_Assignable(Entity_Id E);
bool Kind_Is_Constant_Object(Entity_Id E);
bool Kind_Is_Package_Or_Generic_Package(Entity_Id E);

// False for exactly the seventeen subtype kinds.
bool Is_Base_Kind(Entity_Kind K);
bool Is_Base_Kind(Entity_Id E);

bool Designates_Object(Entity_Id E);
bool Designates_Subprogram(Entity_Id E);
bool Is_Packed_Array_Type(Entity_Id E);
bool Is_Protected_Record(Entity_Id E);
bool Is_Task_Record(Entity_Id E);
bool Declares_Entries(Entity_Id E);
bool Is_Protected_Component(Entity_Id E);

// Type navigation.
Entity_Id Base_Type_Of(Entity_Id E);
Entity_Id Root_Type_Of(Entity_Id E);
bool Has_Boolean_Root(Entity_Id T);
bool Has_Character_Root(Entity_Id E);
bool Has_String_Root(Entity_Id E);
Entity_Id Underlying_Type_Of(Entity_Id E);
Entity_Id Implementation_Base_Type_Of(Entity_Id E);
Entity_Id Full_View_Or_Self(Entity_Id E);
Entity_Id Designated_Type_Of(Entity_Id E);
Entity_Kind Subtype_Kind_Of(Entity_Kind K);
Node_Id Type_Low_Bound_Of(Entity_Id E);
Node_Id Type_High_Bound_Of(Entity_Id E);
bool Is_String_Type_Entity(Entity_Id E);
int32_t Dimension_Count(Entity_Id E);
Node_Id Next_Index_Of(Node_Id I);
void Next_Index_Of_In_Place(Node_Id& I);
bool Is_Protected_Interface_Type(Entity_Id E);
bool Is_Task_Interface_Type(Entity_Id E);
bool Is_Synchronized_Interface_Type(Entity_Id E);

} // namespace Einfo::Utils

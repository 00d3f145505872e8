// Entity queries that need more than one entity's fields: dynamic scopes,
// first subtypes and ancestors, discriminants and tag components,
// limitedness and passing by reference, representation items looked up by
// name, and the declaration and body nodes of packages and subprograms.
#pragma once

#include "core/table.h"
#include "core/types.h"

#include <cstdint>

namespace Sem_Aux {

using Types::Name_Id;
using Types::Node_Id;
using Entity_Id = Types::Node_Id;

// An entity whose use draws an obsolescence warning, with its message.
struct Obsolescent_Warning {
  Entity_Id Ent;
  Types::String_Id Msg;
};
extern Table::Table<Obsolescent_Warning, int32_t> Obsolescent_Warnings;

// Start-up: empties Obsolescent_Warnings.
void Initialize();

// Scopes. Standard is the S_STANDARD entity of the standard package; while
// it is absent (Empty), an exhausted scope chain answers Empty.
Entity_Id Climb_To_Dynamic_Scope(Entity_Id E);
Entity_Id Enclosing_Dynamic_Scope_Of(Entity_Id E);
Entity_Id Nearest_Dynamic_Scope_Of(Entity_Id E);
bool In_Generic_Body(Entity_Id S);

// Types.
Entity_Id First_Named_Subtype_Of(Entity_Id T);
Entity_Id Ancestor_Subtype_Of(Entity_Id T);
Entity_Id Available_View_Of(Entity_Id E);
Entity_Id Corresponding_Unsigned_Of(Entity_Id T);
bool Is_Derived_Type_Of(Entity_Id T);
Entity_Id Declared_Parent_Type(Entity_Id T);
bool Is_Definite_Subtype_Of(Entity_Id T);
bool Has_Variant_Part_Of(Entity_Id T);
bool Has_Unconstrained_Discriminated_Part(Entity_Id T);
bool Initialization_Suppressed(Entity_Id E);
bool Is_Elementary_View(Entity_Id T);
bool Passed_By_Reference(Entity_Id T);
bool Is_Limited_Type_Of(Entity_Id T);
bool Limited_By_Declaration(Entity_Id T);
bool Limited_By_Declaration_Or_Components(Entity_Id T);
bool Is_Record_Or_Limited(Entity_Id T);
bool Constrained_Partial_View_Needed(Entity_Id T, Entity_Id S);

// Discriminants and tags.
Entity_Id First_Discriminant_Of(Entity_Id T);
Entity_Id First_Stored_Discriminant_Of(Entity_Id T);
int32_t Discriminant_Count(Entity_Id T);
Entity_Id First_Tag_Component_Of(Entity_Id T);
Entity_Id Next_Tag_Component_Of(Entity_Id C);

// Representation items by name. Without Check_Parents, an item that E
// only inherits from its parent type is passed over.
Node_Id Find_Rep_Item(Entity_Id E, Name_Id Nam, bool Check_Parents);
Node_Id Find_Earlier_Rep_Item(Entity_Id E, Name_Id Nam1, Name_Id Nam2, bool Check_Parents);
Node_Id Find_Rep_Pragma(Entity_Id E, Name_Id Nam, bool Check_Parents);
Node_Id Find_Rep_Pragma(Entity_Id E, Name_Id Nam1, Name_Id Nam2, bool Check_Parents);
bool Has_Rep_Item_Of(Entity_Id E, Name_Id Nam, bool Check_Parents);
bool Has_Rep_Item_Of(Entity_Id E, Name_Id Nam1, Name_Id Nam2, bool Check_Parents);
bool Has_Rep_Pragma_Of(Entity_Id E, Name_Id Nam, bool Check_Parents);
bool Has_Rep_Pragma_Of(Entity_Id E, Name_Id Nam1, Name_Id Nam2, bool Check_Parents);
bool Has_External_Tag_Clause(Entity_Id T);

// Declarations and bodies.
Node_Id Constant_Value_Of(Entity_Id E);
Entity_Id Called_Entity_Of(Node_Id Call);
bool Is_Body_Node(Node_Id N);
Node_Id Package_Specification_Of(Entity_Id P);
Node_Id Package_Declaration_Of(Entity_Id P);
Node_Id Package_Body_Of(Entity_Id P);
Node_Id Subprogram_Specification_Of(Entity_Id S);
Entity_Id Subprogram_Body_Entity_Of(Entity_Id S);
Node_Id Subprogram_Body_Node_Of(Entity_Id S);
Node_Id Subprogram_Spec_Node_Of(Entity_Id S);
Entity_Id Ultimate_Alias_Of(Entity_Id S);
Node_Id Unit_Declaration_Node_Of(Entity_Id E);
bool Is_Generic_Formal_Entity(Entity_Id E);

} // namespace Sem_Aux

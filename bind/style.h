// Style checks of the front end on declarations and names, each made only
// while its style option letter is on. The binder carries this unit with
// the front end's other shared units; none of its phases calls it.
#pragma once

#include "core/types.h"

namespace Style {

using Types::Name_Id;
using Types::Node_Id;
using Types::Source_Ptr;

// Letter k: the reserved word Word written at Loc must be in lower case.
void Check_Reserved_Word_Case(Source_Ptr Loc, Name_Id Word);
// Letter s: a subprogram body without a separate declaration.
void Body_With_No_Spec(Node_Id N);
// Letter A: the index number Index (Empty when none) of an array attribute
// reference N to an array of Dimensions dimensions.
void Check_Array_Attribute_Index(Node_Id N, Node_Id Index, int32_t Dimensions);
// Letter r: a reference Ref whose letters differ in case from its
// declaration Def; letter n: a name of the predefined environment not in
// its expected casing.
void Check_Identifier(Node_Id Ref, Node_Id Def);
// Letter O, from Ada 2005 on: an overriding subprogram E without an
// overriding indicator, declared or completed by N.
void Missing_Overriding(Node_Id N, Node_Id E);
// Letter o: a subprogram body out of alphabetical order, named by Name.
void Subprogram_Not_In_Alphabetical_Order(Node_Id Name);

} // namespace Style

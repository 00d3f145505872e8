// Restrictions of the front end: the restrictions in force for a
// compilation and where each was set, the violations found while a unit is
// analysed, and the messages that report them. The binder carries this unit
// with the front end's other shared units; none of its phases calls it.
#pragma once

#include "core/rident.h"
#include "core/types.h"
#include "libinfo/ali.h"

#include <cstdint>
#include <string_view>

namespace Restrict {

using Rident::Profile_Kind;
using Rident::Restriction_Id;
using Types::Name_Id;
using Types::Node_Id;
using Types::Source_Ptr;

// Where a restriction was set: a pragma's position, or one of these.
inline constexpr Source_Ptr No_Restriction_Location = Types::No_Location; // never set
inline constexpr Source_Ptr Unknown_Location = -4;                        // set without a location

// The restrictions of the compilation and of its main unit, in the layout
// of the library information files.
extern constinit ALI::Restriction_Summary Restrictions;
extern constinit ALI::Restriction_Summary Main_Restrictions;

// Per identifier: where it was set, whether only as a warning, and the
// profile that set it.
extern constinit ALI::Per_Restriction<Source_Ptr> Restrictions_Loc;
extern constinit ALI::Per_Restriction<bool> Restriction_Warnings;
extern constinit ALI::Per_Restriction<Profile_Kind> Restriction_Profile_Name;

// The front end's switches of the checks: all checks off; the check of
// No_Initialize_Scalars off; violations outside the main unit's sources
// counted only for the compilation (not for the main unit).
inline bool Checks_Suppressed = false;
inline bool Initialize_Scalars_Checks_Suppressed = false;
inline bool Main_Unit_Distinction = true;

// Start-up: both name tables empty, every record and map cleared.
void Initialize();

// ---------------------------------------------------------------------------
// Checks

// Records a violation of R at N, with a count for a parameter restriction
// (-1 unknown; 0 is no violation), and reports it when R is in force.
void Check_Restriction(Restriction_Id R, Node_Id N, int64_t V = -1);
void Check_Elaboration_Code_Allowed(Node_Id N);
void Check_Implicit_Dynamic_Code_Allowed(Node_Id N);
void Check_No_Implicit_Heap_Alloc(Node_Id N);
void Check_No_Implicit_Task_Alloc(Node_Id N);
void Check_No_Implicit_Protected_Alloc(Node_Id N);

// A with clause N of the unit whose source file is File_Name.
void Check_Restricted_Unit(Name_Id File_Name, Node_Id N);
// The aliasing check at the prefix of an attribute reference.
void Check_No_Implicit_Aliasing(Node_Id Prefix);
// A reference N to Entity: an obsolescent entity of Ada.Characters.Handling
// (from Ada 2005 on), or a wide character or string type of Standard.
void Check_Obsolescent_2005_Entity(Node_Id Entity, Node_Id N);
void Check_Wide_Character_Restriction(Node_Id Entity, Node_Id N);
// A with clause N of the unit named Unit ("ada.text_io%s").
void Check_Restriction_No_Dependence(Name_Id Unit, Node_Id N);
void Check_Restriction_No_Specification_Of_Aspect(Node_Id Aspect_Name);
void Check_Restriction_No_Use_Of_Attribute(Name_Id Attribute, Node_Id N);
void Check_Restriction_No_Use_Of_Pragma(Node_Id Pragma_Name);
void Check_Restriction_No_Use_Of_Entity(Node_Id N);

// ---------------------------------------------------------------------------
// Setting

void Set_Restriction(Restriction_Id R, Node_Id N, bool Warning = false);
void Set_Restriction(Restriction_Id R, Node_Id N, bool Warning, int32_t V);
void Set_Profile_Restrictions(Profile_Kind P, Node_Id N, bool Warning);

// A name node (an identifier or a selected component of such).
void Set_Restriction_No_Dependence(Node_Id Unit, bool Warning, bool From_Profile = false);
void Set_Restriction_No_Use_Of_Entity(Node_Id Entity, bool Warning, bool From_Profile = false);
// N names the aspect, attribute or pragma; Empty records it without a
// location.
void Set_Restriction_No_Specification_Of_Aspect(Name_Id Aspect, Node_Id N, bool Warning);
void Set_Restriction_No_Use_Of_Attribute(Name_Id Attribute, Node_Id N, bool Warning);
void Set_Restriction_No_Use_Of_Pragma(Name_Id Pragma, Node_Id N, bool Warning);

// Posts a message when N is not a name of the form the restriction needs.
void Check_Unit_Name_Form(Node_Id N);
void Check_Entity_Name_Form(Node_Id N);

// The replacement of an obsolescent restriction identifier (the name
// itself when it is none), with the obsolescence warnings posted on N.
Name_Id Process_Restriction_Synonyms(Name_Id Id, Node_Id N);

// The identifier whose image is Text (any letter case), or
// NOT_A_RESTRICTION_ID.
Restriction_Id Get_Restriction_Id(std::string_view Text);

// ---------------------------------------------------------------------------
// Queries

bool Restriction_Set(Restriction_Id R);
// Set and not only a warning.
bool Restriction_Active(Restriction_Id R);
bool Abort_Allowed();
bool No_Exception_Handlers_Set();
bool Tasking_Allowed();

// The group of Boolean restrictions that each compilation unit carries.
inline constexpr Restriction_Id First_Cunit_Restriction = Restriction_Id::IMMEDIATE_RECLAMATION;
inline constexpr int Cunit_Restriction_Count = 17;
struct Cunit_Restrictions {
  bool Set[Cunit_Restriction_Count];
};
Cunit_Restrictions Cunit_Boolean_Restrictions_Save();
void Save_Cunit_Boolean_Restrictions();
void Clear_Cunit_Boolean_Restrictions();
void Restore_Cunit_Boolean_Restrictions();
// Sets the group from R; No_Elaboration_Code also when the main unit's
// entity allows it and the saved group has it.
void Set_Cunit_Boolean_Restrictions(const Cunit_Restrictions& R);

} // namespace Restrict

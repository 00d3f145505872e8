// Restrictions of the front end: recording violations, the messages that
// report them, setting restrictions and profiles, and the name-based
// restrictions (No_Dependence, No_Use_Of_Entity, and the forbidden aspects,
// attributes and pragmas).
#include "bind/restrict.h"

#include "core/casing.h"
#include "core/err_vars.h"
#include "core/fname.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/uintp.h"
#include "libinfo/errout.h"
#include "libinfo/lib.h"
#include "libinfo/sinput.h"
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/sinfo-nodes.h"
#include "tree/stand.h"

#include <array>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

namespace Restrict {

using namespace Sinfo::Nodes;
using R_Id = Restriction_Id;

// Restrictions gathers settings and violations from every unit compiled. Main_Restrictions takes
// violations only from the main sources when Main_Unit_Distinction is set (from all otherwise),
// and takes settings only when they are not warnings.
constinit ALI::Restriction_Summary Restrictions{};
constinit ALI::Restriction_Summary Main_Restrictions{};
// Per restriction: where it was set, whether it was set only as a warning, and the profile that
// set it, NO_PROFILE when it was set on its own.
constinit ALI::Per_Restriction<Source_Ptr> Restrictions_Loc{};
constinit ALI::Per_Restriction<bool> Restriction_Warnings{};
constinit ALI::Per_Restriction<Profile_Kind> Restriction_Profile_Name{};

namespace {

// Passed to Types::Internal_Error to name this unit.
constexpr const char* Unit_Name = "restrict";

// The compilation-unit restrictions must form one contiguous run of ids from
// First_Cunit_Restriction ending at QORDA_05, since Cunit_Id maps index K to an id by adding K.
static_assert(static_cast<int>(First_Cunit_Restriction) + Cunit_Restriction_Count - 1 ==
              static_cast<int>(R_Id::QORDA_05));

// A name recorded by No_Dependence or No_Use_Of_Entity.
struct Name_Entry {
  Node_Id Name;
  // Recording the same name again replaces Warning; Name and From_Profile keep their first values.
  bool Warning;
  bool From_Profile;
};
constinit std::vector<Name_Entry> No_Dependences;
constinit std::vector<Name_Entry> No_Use_Of_Entities;

// Aspects, attributes and pragmas forbidden, by name.
struct Forbidden {
  Source_Ptr Loc;
  bool Warning;
};
using Forbidden_Map = std::unordered_map<Name_Id, Forbidden>;
// Each map is created on first use by Map and never freed; a null map means nothing of that kind
// has been forbidden.
Forbidden_Map* No_Aspects = nullptr;
Forbidden_Map* No_Attributes = nullptr;
Forbidden_Map* No_Pragmas = nullptr;

Forbidden_Map& Map(Forbidden_Map*& M) {
  if (M == nullptr) {
    M = new Forbidden_Map;
  }
  return *M;
}

// Filled by Save_Cunit_Boolean_Restrictions and read by Restore_Cunit_Boolean_Restrictions and
// Set_Cunit_Boolean_Restrictions.
Cunit_Restrictions Saved_Cunit{};

// These three are judged per construct: Check_Restriction compares each count on its own and then
// resets the entry, so their counts never add up.
bool Is_Counted_Only_At_Most(R_Id R) {
  return R == R_Id::MAX_PROTECTED_ENTRIES || R == R_Id::MAX_SELECT_ALTERNATIVES ||
         R == R_Id::MAX_TASK_ENTRIES;
}

// The restrictions of the run time's own units are not checked.
bool In_Exempt_Unit(Node_Id N) {
  const Source_Ptr S = Sloc(N);
  // With no position or no units loaded yet, the node is treated as not exempt.
  if (S < 0 || Lib::Last_Unit() < 0) {
    return false;
  }
  const Lib::Unit_Number U = Lib::Unit_Of_Position(S);
  const Name_Id File = Lib::Unit_File(U);
  return File != Types::No_Name && Fname::Is_Internal_File(File, true);
}

bool In_Main_Sources(Node_Id N) {
  return Lib::In_Main_Source_Unit_Node(N);
}

// Adds one violation of R with count V, where a negative V means unknown. The first violation of a
// parameter restriction sets Count, or sets 1 and Unknown for an unknown V. Later ones add up only
// for Max_Tasks, saturating at the int32 limit and marking Unknown: counts 3 then 4 give 7.
void Merge_Violation(ALI::Restriction_Summary& Rec, R_Id R, int64_t V) {
  if (!Rident::Is_Parameter_Restriction(R)) {
    Rec.Violated[R] = true;
    return;
  }
  if (!Rec.Violated[R]) {
    Rec.Violated[R] = true;
    if (V < 0) {
      Rec.Unknown[R] = true;
      Rec.Count[R] = 1;
    } else {
      Rec.Count[R] = static_cast<int32_t>(V);
    }
    return;
  }
  if (V < 0) {
    Rec.Unknown[R] = true;
  } else if (Is_Counted_Only_At_Most(R)) {
    // The largest count is what matters; the check compares each one.
  } else if (R == R_Id::MAX_TASKS) {
    const int64_t Sum = int64_t{Rec.Count[R]} + V;
    if (Sum > std::numeric_limits<int32_t>::max()) {
      Rec.Count[R] = std::numeric_limits<int32_t>::max();
      Rec.Unknown[R] = true;
    } else {
      Rec.Count[R] = static_cast<int32_t>(Sum);
    }
  } else {
    // A second count of any other parameter restriction is reported as an internal error.
    Types::Internal_Error(Unit_Name, __LINE__, "a further count of this restriction");
  }
}

// Text to put into a template as it is: every capital and every insertion
// character quoted.
std::string Literal(std::string_view Text) {
  // An apostrophe goes before each capital or listed insertion character: "No_IO" becomes
  // "'No_'I'O".
  std::string S;
  for (char C : Text) {
    if ((C >= 'A' && C <= 'Z') ||
        std::string_view("?<!|&%#`^$*{}[]~@\\'>").find(C) != std::string_view::npos) {
      S += '\'';
    }
    S += C;
  }
  return S;
}

// An upper-case image cased like the identifiers of N's source.
std::string Cased_Image(std::string_view Image, Node_Id N) {
  // Uses and overwrites Namet's shared name buffer. The image is lower-cased into it, then the
  // identifier casing of N's source file is applied, or mixed case when there is no such file.
  Namet::Shared_Name_Buffer.Length = 0;
  for (char C : Image) {
    Namet::Shared_Buffer_Add_Char(C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C);
  }
  const Sinput::Source_File_Number F = Sloc(N) >= 0 ? Sinput::File_Of_Position(Sloc(N)) : 0;
  const Casing::Casing_Kind C =
      F != Sinput::No_Source_File ? Sinput::Identifier_Casing(F) : Casing::MIXED_CASE;
  Casing::Apply_Casing_To_Shared_Buffer(C, Casing::MIXED_CASE);
  return std::string(Namet::Shared_Name_Buffer.Text());
}

void Report_Violation(R_Id R, Node_Id N) {
  // A location that is negative but not Unknown_Location marks a restriction set implicitly. That
  // changes the wording and drops the "#" insertion, here and on the profile line below.
  const Source_Ptr Loc = Restrictions_Loc[R];
  const bool Implicit = Loc < 0 && Loc != Unknown_Location;
  const bool Warning = Restriction_Warnings[R];
  std::string Msg;
  if (Warning) {
    Msg = "?*?";
  } else if (R != R_Id::NO_FINALIZATION) {
    Msg = "|";
  }
  Msg += Implicit ? "violation of implicit restriction " : "violation of restriction ";
  const std::string Image = Literal(Cased_Image(Rident::Image(R), N));
  // A parameter restriction also shows its current total through Msg_Uint_1; after three tasks are
  // counted, for example, Max_Tasks shows 3.
  if (Rident::Is_Parameter_Restriction(R)) {
    Msg += "`" + Image + " = ^`";
    Err_Vars::Msg_Uint_1 = Uintp::From_Integer(Restrictions.Count[R]);
  } else {
    Msg += "`" + Image + "`";
  }
  Err_Vars::Msg_Sloc = Loc;

  // For a restriction set by a profile, the violation is posted first, then a continuation naming
  // the profile, with Msg_Sloc set again to the restriction's location.
  const Profile_Kind Profile = Restriction_Profile_Name[R];
  if (Profile == Profile_Kind::NO_PROFILE) {
    if (!Implicit) {
      Msg += '#';
    }
    Msg += '!';
    Errout::Post_On_Node(Msg, N);
    return;
  }
  Msg += '!';
  Errout::Post_On_Node(Msg, N);
  std::string Cont = "\\";
  if (Warning) {
    Cont += "??";
  }
  Cont += "from profile `" + Literal(Cased_Image(Rident::Image(Profile), N)) + "`";
  if (!Implicit) {
    Cont += '#';
  }
  Cont += '!';
  Err_Vars::Msg_Sloc = Loc;
  Errout::Post_On_Node(Cont, N);
}

// The text of a name node: an identifier or a selected component of such,
// in lower case with dots; empty for any other form.
std::string Name_Text_Of(Node_Id N) {
  // Recurses through prefixes. An empty part anywhere empties the whole text, which
  // Check_Unit_Name_Form and Check_Entity_Name_Form report as a wrong form.
  if (N == Types::Empty) {
    return {};
  }
  switch (Nkind(N)) {
  case N_IDENTIFIER:
  case N_DEFINING_IDENTIFIER:
    return Namet::Name_Text(Chars(N));
  case N_SELECTED_COMPONENT:
  case N_EXPANDED_NAME: {
    const std::string P = Name_Text_Of(Prefix(N));
    const std::string S = Name_Text_Of(Selector_Name(N));
    return P.empty() || S.empty() ? std::string() : P + "." + S;
  }
  default:
    return {};
  }
}

// The expanded name of an entity, its scopes up to Standard first.
std::string Full_Name_Of(Node_Id E) {
  // Recursion stops at an entity with no scope or whose scope is Standard, so Standard's own name
  // never appears.
  const Node_Id S = Scope(E);
  const std::string Own = Namet::Name_Text(Chars(E));
  if (S == Types::Empty || S == Stand::Standard_Entity(Stand::Standard_Entity_Kind::S_STANDARD)) {
    return Own;
  }
  return Full_Name_Of(S) + "." + Own;
}

// Names are compared by text, not by node, and each entry's text is rebuilt on every call.
void Record_Name(std::vector<Name_Entry>& Into, Node_Id Name, bool Warning, bool From_Profile) {
  const std::string Text = Name_Text_Of(Name);
  for (Name_Entry& E : Into) {
    if (Name_Text_Of(E.Name) == Text) {
      E.Warning = Warning;
      return;
    }
  }
  Into.push_back(Name_Entry{Name, Warning, From_Profile});
}

void Set_Forbidden(Forbidden_Map*& M, Name_Id Id, Node_Id N, bool Warning) {
  // Without a node the entry gets Unknown_Location and is never a warning, whatever Warning says;
  // a later setting for the same name replaces an earlier one.
  Map(M)[Id] = N == Types::Empty ? Forbidden{Unknown_Location, false} : Forbidden{Sloc(N), Warning};
}

const Forbidden* Find_Forbidden(Forbidden_Map* M, Name_Id Id) {
  if (M == nullptr) {
    return nullptr;
  }
  const auto It = M->find(Id);
  return It == M->end() ? nullptr : &It->second;
}

void Post_Forbidden(std::string_view Msg, const Forbidden& F, Node_Id N) {
  // Msg_Warn holds only for this one post and is cleared after it, so later messages are not
  // turned into warnings.
  Err_Vars::Msg_Warn = F.Warning;
  Err_Vars::Msg_Sloc = F.Loc;
  Errout::Post_On_Node(Msg, N);
  Err_Vars::Msg_Warn = false;
}

// The restricted predefined units: the eight-character stem of the file
// name and the restriction that a with clause of the unit violates.
struct Unit_Entry {
  std::string_view Stem;
  R_Id Restriction;
};
// Stems are padded with blanks to eight characters to match Check_Restricted_Unit. A stem may map
// to several restrictions, as the calendar units do to No_Calendar and No_Delay.
constexpr std::array<Unit_Entry, 21> Restricted_Units = {{
    {"a-astaco", R_Id::NO_ASYNCHRONOUS_CONTROL},
    {"a-calend", R_Id::NO_CALENDAR},
    {"calendar", R_Id::NO_CALENDAR},
    {"a-calend", R_Id::NO_DELAY},
    {"calendar", R_Id::NO_DELAY},
    {"a-dynpri", R_Id::NO_DYNAMIC_PRIORITIES},
    {"a-finali", R_Id::NO_FINALIZATION},
    {"a-direct", R_Id::NO_IO},
    {"a-direio", R_Id::NO_IO},
    {"directio", R_Id::NO_IO},
    {"a-sequio", R_Id::NO_IO},
    {"sequenio", R_Id::NO_IO},
    {"a-ststio", R_Id::NO_IO},
    {"a-textio", R_Id::NO_IO},
    {"text_io ", R_Id::NO_IO},
    {"a-witeio", R_Id::NO_IO},
    {"a-tasatt", R_Id::NO_TASK_ATTRIBUTES_PACKAGE},
    {"a-unccon", R_Id::NO_UNCHECKED_CONVERSION},
    {"unchconv", R_Id::NO_UNCHECKED_CONVERSION},
    {"a-uncdea", R_Id::NO_UNCHECKED_DEALLOCATION},
    {"unchdeal", R_Id::NO_UNCHECKED_DEALLOCATION},
}};

// Obsolescent restriction identifiers and their replacements.
struct Synonym {
  std::string_view Old;
  std::string_view New;
};
// Compared with the lower-case text of the identifier in Process_Restriction_Synonyms.
constexpr std::array<Synonym, 5> Synonyms = {{
    {"max_entry_queue_depth", "max_entry_queue_length"},
    {"boolean_entry_barriers", "simple_barriers"},
    {"no_dynamic_interrupts", "no_dynamic_attachment"},
    {"no_requeue", "no_requeue_statements"},
    {"no_task_attributes", "no_task_attributes_package"},
}};

} // namespace

// Resets every record to no location, no warning and no profile. The forbidden maps are emptied
// but kept allocated.
void Initialize() {
  Restrictions = {};
  Main_Restrictions = {};
  for (int K = 0; K < ALI::Summary_Positions; ++K) {
    Restrictions_Loc.Of[K] = No_Restriction_Location;
    Restriction_Warnings.Of[K] = false;
    Restriction_Profile_Name.Of[K] = Profile_Kind::NO_PROFILE;
  }
  No_Dependences.clear();
  No_Use_Of_Entities.clear();
  for (Forbidden_Map* M : {No_Aspects, No_Attributes, No_Pragmas}) {
    if (M != nullptr) {
      M->clear();
    }
  }
  Saved_Cunit = {};
}

// ---------------------------------------------------------------------------
// Checks

void Check_Restriction(R_Id R, Node_Id N, int64_t V) {
  // Suppressed checks record nothing, and a count of 0 is no violation. A count above the int32
  // limit or below -1 is stored as unknown (-1).
  if (Checks_Suppressed ||
      (R == R_Id::NO_INITIALIZE_SCALARS && Initialize_Scalars_Checks_Suppressed)) {
    return;
  }
  if (V == 0) {
    return;
  }
  if (V > std::numeric_limits<int32_t>::max() || V < -1) {
    V = -1;
  }

  // The violation is recorded whether or not the restriction is set, so later summaries still see
  // it.
  Merge_Violation(Restrictions, R, V);
  if (!Main_Unit_Distinction || In_Main_Sources(N)) {
    Merge_Violation(Main_Restrictions, R, V);
  }

  // A violation is reported only when the restriction is set, and not for exempt run-time units
  // outside the main sources. For a parameter restriction the total must exceed the limit: with
  // limit 2, a count of 3 reports and 2 does not. An unknown count reports only against a limit of
  // 0.
  bool Report = !(!In_Main_Sources(N) && In_Exempt_Unit(N)) && Restrictions.Set[R];
  if (Report && Rident::Is_Parameter_Restriction(R)) {
    Report = Restrictions.Count[R] > Restrictions.Value[R] ||
             (Restrictions.Unknown[R] && Restrictions.Value[R] == 0);
  }
  if (Report && R == R_Id::NO_OBSOLESCENT_FEATURES) {
    Report = Comes_From_Source(N);
  }
  if (Report) {
    Report_Violation(R, N);
  }

  if (Is_Counted_Only_At_Most(R)) {
    Restrictions.Count[R] = 0;
    Restrictions.Violated[R] = false;
  }
}

void Check_Elaboration_Code_Allowed(Node_Id N) {
  Check_Restriction(R_Id::NO_ELABORATION_CODE, N);
}
void Check_Implicit_Dynamic_Code_Allowed(Node_Id N) {
  Check_Restriction(R_Id::NO_IMPLICIT_DYNAMIC_CODE, N);
}
void Check_No_Implicit_Heap_Alloc(Node_Id N) {
  Check_Restriction(R_Id::NO_IMPLICIT_HEAP_ALLOCATIONS, N);
}
void Check_No_Implicit_Task_Alloc(Node_Id N) {
  Check_Restriction(R_Id::NO_IMPLICIT_TASK_ALLOCATIONS, N);
}
void Check_No_Implicit_Protected_Alloc(Node_Id N) {
  Check_Restriction(R_Id::NO_IMPLICIT_PROTECTED_OBJECT_ALLOCATIONS, N);
}

void Check_Restricted_Unit(Name_Id File_Name, Node_Id N) {
  // Only predefined files are checked. The .adb or .ads suffix is stripped, and a stem longer than
  // eight characters cannot match; for "a-textio.ads" the stem is "a-textio" and No_IO is checked.
  if (!In_Main_Sources(N) && In_Exempt_Unit(N)) {
    return;
  }
  if (File_Name == Types::No_Name || !Fname::Is_Predefined_File(File_Name, true)) {
    return;
  }
  std::string Stem = Namet::Name_Text(File_Name);
  if (Stem.ends_with(".adb") || Stem.ends_with(".ads")) {
    Stem.resize(Stem.size() - 4);
  }
  if (Stem.size() > 8) {
    return;
  }
  Stem.resize(8, ' ');
  // Every matching row is checked, not just the first; g-curexc is tried only when no row matched.
  bool Found = false;
  for (const Unit_Entry& E : Restricted_Units) {
    if (E.Stem == Stem) {
      Found = true;
      Check_Restriction(E.Restriction, N);
    }
  }
  if (!Found && Stem == "g-curexc") {
    Check_Restriction(R_Id::NO_EXCEPTION_PROPAGATION, N);
  }
}

void Check_No_Implicit_Aliasing(Node_Id Obj) {
  // Walk to the object named through its components; an object that is
  // explicitly aliased passes.
  Node_Id E = Obj;
  // For R.C(I).D the walk ends at R, and only R being declared aliased avoids the check.
  while (E != Types::Empty &&
         (Nkind(E) == N_SELECTED_COMPONENT || Nkind(E) == N_INDEXED_COMPONENT)) {
    E = Prefix(E);
  }
  if (E != Types::Empty && Node_In_Class(E, Entity_Name_Kinds) &&
      Node_Field_Carriers[F_ENTITY_OR_ASSOCIATED_NODE].Contains(Nkind(E))) {
    const Node_Id Ent = Entity_Or_Associated_Node(E);
    if (Ent != Types::Empty && Atree::Is_Entity_Node(Ent) && Einfo::Entities::Is_Aliased(Ent)) {
      return;
    }
  }
  Check_Restriction(R_Id::NO_IMPLICIT_ALIASING, Obj);
}

void Check_Obsolescent_2005_Entity(Node_Id Entity, Node_Id N) {
  // Before Ada 2005 these names are not obsolescent; the entity's full name is compared with each
  // ada.characters.handling name.
  if (Opt::Ada_Language_Version < Opt::Language_Version::ADA_2005 || Entity == Types::Empty) {
    return;
  }
  static constexpr std::string_view Names[] = {"is_character",      "is_string",
                                               "to_character",      "to_string",
                                               "to_wide_character", "to_wide_string"};
  const std::string Full = Full_Name_Of(Entity);
  for (std::string_view Name : Names) {
    if (Full == "ada.characters.handling." + std::string(Name)) {
      Check_Restriction(R_Id::NO_OBSOLESCENT_FEATURES, N);
      return;
    }
  }
}

void Check_Wide_Character_Restriction(Node_Id Entity, Node_Id N) {
  using Stand::Standard_Entity_Kind;
  if (Entity == Types::Empty) {
    return;
  }
  // Only these four entities of Standard match, by identity, so types derived from them do not.
  for (Standard_Entity_Kind K :
       {Standard_Entity_Kind::S_WIDE_CHARACTER, Standard_Entity_Kind::S_WIDE_WIDE_CHARACTER,
        Standard_Entity_Kind::S_WIDE_STRING, Standard_Entity_Kind::S_WIDE_WIDE_STRING}) {
    if (Stand::Standard_Entity(K) == Entity) {
      Check_Restriction(R_Id::NO_WIDE_CHARACTERS, N);
      return;
    }
  }
}

void Check_Restriction_No_Dependence(Name_Id Unit, Node_Id N) {
  std::string Text = Namet::Name_Text(Unit);
  // A name ending in "%" and one character, such as "ada.text_io%s", is cut to "ada.text_io"
  // before it is compared with the recorded names. Only the first match is posted.
  if (Text.size() > 2 && Text[Text.size() - 2] == '%') {
    Text.resize(Text.size() - 2);
  }
  for (const Name_Entry& E : No_Dependences) {
    if (Name_Text_Of(E.Name) == Text) {
      Err_Vars::Msg_Node_1 = E.Name;
      Err_Vars::Msg_Sloc = Sloc(E.Name);
      Errout::Post_On_Node_For_Entity(E.Warning
                                          ? "?*?violation of restriction `No_Dependence '='> &`#"
                                          : "|violation of restriction `No_Dependence '='> &`#",
                                      N, E.Name);
      return;
    }
  }
}

void Check_Restriction_No_Specification_Of_Aspect(Node_Id Aspect_Name) {
  if (const Forbidden* F = Find_Forbidden(No_Aspects, Chars(Aspect_Name))) {
    Post_Forbidden("<*<violation of restriction `No_Specification_Of_Aspect '='> &`#", *F,
                   Aspect_Name);
  }
}

void Check_Restriction_No_Use_Of_Attribute(Name_Id Attribute, Node_Id N) {
  if (const Forbidden* F = Find_Forbidden(No_Attributes, Attribute)) {
    Err_Vars::Msg_Name_1 = Attribute;
    Post_Forbidden("<*<violation of restriction `No_Use_Of_Attribute '='> %` #", *F, N);
  }
}

void Check_Restriction_No_Use_Of_Pragma(Node_Id Pragma_Name) {
  if (const Forbidden* F = Find_Forbidden(No_Pragmas, Chars(Pragma_Name))) {
    Post_Forbidden("<*<violation of restriction `No_Use_Of_Pragma '='> &` #", *F, Pragma_Name);
  }
}

void Check_Restriction_No_Use_Of_Entity(Node_Id N) {
  // Only names that carry an entity field are checked, and only once some entity has been
  // recorded; the full expanded name is compared with each recorded name's text.
  if (No_Use_Of_Entities.empty() || !Node_In_Class(N, Entity_Name_Kinds) ||
      !Node_Field_Carriers[F_ENTITY_OR_ASSOCIATED_NODE].Contains(Nkind(N))) {
    return;
  }
  const Node_Id Ent = Entity_Or_Associated_Node(N);
  if (Ent == Types::Empty || !Atree::Is_Entity_Node(Ent)) {
    return;
  }
  const std::string Full = Full_Name_Of(Ent);
  for (const Name_Entry& E : No_Use_Of_Entities) {
    if (Name_Text_Of(E.Name) == Full) {
      Err_Vars::Msg_Warn = E.Warning;
      Err_Vars::Msg_Sloc = Sloc(E.Name);
      Errout::Post_On_Node_For_Entity("<*<reference to & violates restriction No_Use_Of_Entity #",
                                      N, Ent);
      Err_Vars::Msg_Warn = false;
      return;
    }
  }
}

// ---------------------------------------------------------------------------
// Setting

namespace {

void Record_Location(R_Id R, Node_Id N) {
  // Once a location is Unknown_Location it stays so. Otherwise each setting records its own node's
  // location, or Unknown_Location when it has no node.
  if (Restrictions_Loc[R] != Unknown_Location) {
    Restrictions_Loc[R] = N == Types::Empty ? Unknown_Location : Sloc(N);
  }
}

} // namespace

// Setting a restriction on its own clears any profile recorded for it; a warning-only setting
// reaches Restrictions but not Main_Restrictions.
void Set_Restriction(R_Id R, Node_Id N, bool Warning) {
  Restrictions.Set[R] = true;
  Record_Location(R, N);
  Restriction_Warnings[R] = Warning;
  Restriction_Profile_Name[R] = Profile_Kind::NO_PROFILE;
  if (!Warning) {
    Main_Restrictions.Set[R] = true;
  }
}

void Set_Restriction(R_Id R, Node_Id N, bool Warning, int32_t V) {
  // Of two values given for one identifier the stricter one stays.
  if (!Restrictions.Set[R] || V < Restrictions.Value[R]) {
    Restrictions.Value[R] = V;
  }
  Restrictions.Set[R] = true;
  Record_Location(R, N);
  Restriction_Warnings[R] = Warning;
  Restriction_Profile_Name[R] = Profile_Kind::NO_PROFILE;
  if (!Warning) {
    if (!Main_Restrictions.Set[R] || V < Main_Restrictions.Value[R]) {
      Main_Restrictions.Value[R] = V;
    }
    Main_Restrictions.Set[R] = true;
  }
}

void Set_Profile_Restrictions(Profile_Kind P, Node_Id N, bool Warning) {
  const Rident::Profile_Data& D = Rident::Profile_Requirements(P);
  for (int K = 0; K < Rident::Restriction_Count; ++K) {
    const auto R = static_cast<R_Id>(K);
    if (!D.Requires(R)) {
      continue;
    }
    if (Rident::Is_Parameter_Restriction(R)) {
      Set_Restriction(R, N, Warning, D.Value_Of(R));
    } else {
      Set_Restriction(R, N, Warning);
    }
    // Recorded after Set_Restriction, which clears the profile name, so that the profile survives.
    Restriction_Profile_Name[R] = P;
  }
}

void Set_Restriction_No_Dependence(Node_Id Unit, bool Warning, bool From_Profile) {
  Record_Name(No_Dependences, Unit, Warning, From_Profile);
}

void Set_Restriction_No_Use_Of_Entity(Node_Id Entity, bool Warning, bool From_Profile) {
  Record_Name(No_Use_Of_Entities, Entity, Warning, From_Profile);
}

void Set_Restriction_No_Specification_Of_Aspect(Name_Id Aspect, Node_Id N, bool Warning) {
  Set_Forbidden(No_Aspects, Aspect, N, Warning);
}

void Set_Restriction_No_Use_Of_Attribute(Name_Id Attribute, Node_Id N, bool Warning) {
  Set_Forbidden(No_Attributes, Attribute, N, Warning);
}

void Set_Restriction_No_Use_Of_Pragma(Name_Id Pragma, Node_Id N, bool Warning) {
  Set_Forbidden(No_Pragmas, Pragma, N, Warning);
}

void Check_Unit_Name_Form(Node_Id N) {
  if (Name_Text_Of(N).empty()) {
    Errout::Post_On_Node("wrong form for unit name for No_Dependence", N);
  }
}

void Check_Entity_Name_Form(Node_Id N) {
  if (Name_Text_Of(N).empty()) {
    Errout::Post_On_Node("wrong form for entity name for No_Use_Of_Entity", N);
  }
}

// When Id's text is an obsolescent identifier, the replacement's name id is returned, with two
// warnings when Warn_On_Obsolescent_Feature is set; any other Id comes back unchanged.
Name_Id Process_Restriction_Synonyms(Name_Id Id, Node_Id N) {
  const std::string Text = Namet::Name_Text(Id);
  for (const Synonym& S : Synonyms) {
    if (Text == S.Old) {
      const Name_Id New = Namet::Find_Or_Add_Name_Of_Text(S.New);
      if (Opt::Warn_On_Obsolescent_Feature) {
        Err_Vars::Msg_Name_1 = Id;
        Errout::Post_On_Node("restriction identifier % is obsolescent?j?", N);
        Err_Vars::Msg_Name_1 = New;
        Errout::Post_On_Node("|use restriction identifier % instead?j?", N);
      }
      return New;
    }
  }
  return Id;
}

// Linear search over all ids. Only images of Text's length are compared, with Text's lower-case
// letters upper-cased first; NOT_A_RESTRICTION_ID is returned when none matches.
R_Id Get_Restriction_Id(std::string_view Text) {
  for (int K = 0; K < Rident::Restriction_Count; ++K) {
    const std::string_view Image = Rident::Image(static_cast<R_Id>(K));
    if (Image.size() != Text.size()) {
      continue;
    }
    bool Same = true;
    for (size_t J = 0; J < Image.size() && Same; ++J) {
      const char C = Text[J];
      Same = (C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C) == Image[J];
    }
    if (Same) {
      return static_cast<R_Id>(K);
    }
  }
  return R_Id::NOT_A_RESTRICTION_ID;
}

// ---------------------------------------------------------------------------
// Queries

bool Restriction_Set(R_Id R) {
  return Restrictions.Set[R];
}

bool Restriction_Active(R_Id R) {
  // A restriction set only as a warning counts as set but not active.
  return Restrictions.Set[R] && !Restriction_Warnings[R];
}

bool Abort_Allowed() {
  // Abort is barred only when No_Abort_Statements is set and Max_Asynchronous_Select_Nesting is
  // set to 0; warning-only settings count here too.
  return !(Restrictions.Set[R_Id::NO_ABORT_STATEMENTS] &&
           Restrictions.Set[R_Id::MAX_ASYNCHRONOUS_SELECT_NESTING] &&
           Restrictions.Value[R_Id::MAX_ASYNCHRONOUS_SELECT_NESTING] == 0);
}

bool No_Exception_Handlers_Set() {
  return Restriction_Active(R_Id::NO_EXCEPTION_HANDLERS);
}

bool Tasking_Allowed() {
  // A Max_Tasks limit of 0 forbids tasking even when set only as a warning, while No_Tasking
  // forbids it only when active.
  return !(Restrictions.Set[R_Id::MAX_TASKS] && Restrictions.Value[R_Id::MAX_TASKS] == 0) &&
         !Restriction_Active(R_Id::NO_TASKING);
}

namespace {

// Maps index K of a Cunit_Restrictions to its restriction id.
R_Id Cunit_Id(int K) {
  return static_cast<R_Id>(static_cast<int>(First_Cunit_Restriction) + K);
}

} // namespace

// Copies only the Set flags of the compilation-unit restrictions, in index order.
Cunit_Restrictions Cunit_Boolean_Restrictions_Save() {
  Cunit_Restrictions R{};
  for (int K = 0; K < Cunit_Restriction_Count; ++K) {
    R.Set[K] = Restrictions.Set[Cunit_Id(K)];
  }
  return R;
}

void Save_Cunit_Boolean_Restrictions() {
  Saved_Cunit = Cunit_Boolean_Restrictions_Save();
}

// Clears only the Set flags; values, locations and recorded violations are kept.
void Clear_Cunit_Boolean_Restrictions() {
  for (int K = 0; K < Cunit_Restriction_Count; ++K) {
    Restrictions.Set[Cunit_Id(K)] = false;
  }
}

void Restore_Cunit_Boolean_Restrictions() {
  for (int K = 0; K < Cunit_Restriction_Count; ++K) {
    Restrictions.Set[Cunit_Id(K)] = Saved_Cunit.Set[K];
  }
}

void Set_Cunit_Boolean_Restrictions(const Cunit_Restrictions& R) {
  for (int K = 0; K < Cunit_Restriction_Count; ++K) {
    Restrictions.Set[Cunit_Id(K)] = R.Set[K];
  }
  // A library-level package or subprogram keeps No_Elaboration_Code from
  // the unit that was saved.
  const int Elab =
      static_cast<int>(R_Id::NO_ELABORATION_CODE) - static_cast<int>(First_Cunit_Restriction);
  const Node_Id Main = Lib::Main_Entity;
  if (Main != Types::Empty && Atree::Is_Entity_Node(Main) && Saved_Cunit.Set[Elab]) {
    Restrictions.Set[R_Id::NO_ELABORATION_CODE] = true;
  }
}

} // namespace Restrict

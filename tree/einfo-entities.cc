/*
 * Supplies the text image of each entity kind and its reverse lookup, the flag that
 * Initialize_Field_Lists sets, and Special_Check, which the generated accessors of fields whose
 * check is CHECK_SPECIAL call before reading or writing. Special_Check first runs the entity or
 * carrier test that some field's accessor would run, failing as a precondition with that
 * accessor's line. It then asserts a condition of its own on the entity's flags, kind or types.
 */
#include "tree/einfo-entities.h"

#include "core/snames.h"
#include "tree/einfo-utils.h"
#include "tree/stand.h"

namespace Einfo::Entities {

namespace {

// Indexed by kind: both this table and the enum expand entity_kinds.def, so they share one order.
constexpr std::string_view Entity_Kind_Images[] = {
#define ENTITY_KIND(Kind) #Kind,
#include "tree/data/entity_kinds.def"
#undef ENTITY_KIND
};

bool Lists_Initialized = false;

// The preset name "One" (the encoded "/=" operator).
constexpr Types::Name_Id Name_One = Snames::Name_Op_Ne;
static_assert(Name_One == -399'999'580);

// Reads the flag bit at the field's layout offset without any accessor check, so the cases below
// first prove N is an entity.
bool Flag_Of(Entity_Id N, Tree_Field F) {
  return Atree::Get_1_Bit(N, Sinfo::Nodes::Field_Layout[F].Offset) != 0;
}

} // namespace

std::string_view Image(Entity_Kind Kind) {
  // A value at or past Number_Of_Entity_Kinds gets "?" rather than an index past the table.
  return Kind < Number_Of_Entity_Kinds ? Entity_Kind_Images[Kind] : std::string_view("?");
}

bool Entity_Kind_Of_Image(std::string_view Text, Entity_Kind& Kind) {
  // Linear scan, first match wins; Kind is left untouched when nothing matches.
  for (int K = 0; K < Number_Of_Entity_Kinds; ++K) {
    if (Entity_Kind_Images[K] == Text) {
      Kind = static_cast<Entity_Kind>(K);
      return true;
    }
  }
  return false;
}

void Initialize_Field_Lists() {
  Lists_Initialized = true;
}

bool Field_Lists_Initialized() {
  return Lists_Initialized;
}

namespace Entity_Access {

void Special_Check(Tree_Field F, Entity_Id N, bool Setter, int Line) {
  using namespace Sinfo::Nodes;
  const int Assertion_Line =
      Rule_Of(F).Line + (Setter ? Special_Setter_Line_Offset : Special_Getter_Line_Offset);

  auto Require = [&](bool Condition) {
    if (!Condition) {
      Atree::Failed_Assertion("einfo-entities", Assertion_Line);
    }
  };
  // The entity test of another field's accessor, with that accessor's line.
  auto Require_Entity_As = [&](Tree_Field Of) {
    if (!Is_Entity_Kind_Node(N)) {
      Atree::Failed_Precondition("einfo-entities", Rule_Of(Of).Line);
    }
  };
  // The kind test of a field's accessor (its carriers), with the given line.
  auto Require_Kind_Of = [&](Tree_Field Of, int Of_Line) {
    // The bound test comes first, so an id past the node range fails with Of_Line; an in-range
    // non-entity fails inside Ekind with Ekind_Line instead.
    if (static_cast<uint32_t>(N) > static_cast<uint32_t>(Types::Node_High_Bound) ||
        !Rule_Of(Of).Carriers.Contains(Ekind(N))) {
      Atree::Failed_Precondition("einfo-entities", Of_Line);
    }
  };

  switch (F) {
  case F_CAN_USE_INTERNAL_REP:
    Require(Kinds(E_ACCESS_SUBPROGRAM_TYPE, E_ANONYMOUS_ACCESS_SUBPROGRAM_TYPE)
                .Contains(Ekind(Einfo::Utils::Base_Type_Of(N))));
    break;
  case F_CORRESPONDING_EQUALITY:
    // Only a compiler-made entity whose name is Name_One may hold this field.
    Require(!Comes_From_Source(N) && Chars(N) == Name_One);
    break;
  case F_DEPENDENT_INSTANCES:
    Require_Entity_As(F_IS_GENERIC_INSTANCE);
    Require(Flag_Of(N, F_IS_GENERIC_INSTANCE));
    break;
  case F_DISCRIMINANT_CONSTRAINT:
    // Only an entity can have discriminants; anything else goes on to the
    // entity test, so that no word beyond a small node is read.
    if (Setter || (Is_Entity_Kind_Node(N) && Flag_Of(N, F_HAS_DISCRIMINANTS))) {
      break;
    }
    // A getter on an entity without discriminants is accepted only when the entity is constrained.
    Require_Entity_As(F_IS_CONSTRAINED);
    Require(Flag_Of(N, F_IS_CONSTRAINED));
    break;
  case F_DT_ENTRY_COUNT:
  case F_DT_OFFSET_TO_TOP_FUNC:
    Require_Entity_As(F_IS_TAG);
    Require(Flag_Of(N, F_IS_TAG));
    break;
  case F_DT_POSITION:
    Require_Kind_Of(F, Line);
    if (!Setter) {
      // A getter also needs N to carry Dtc_Entity, and that slot must be nonempty.
      Require_Kind_Of(F_DTC_ENTITY, Rule_Of(F_DTC_ENTITY).Line);
      Require(Atree::Node_Slot(N, Field_Layout[F_DTC_ENTITY].Offset) != Types::Empty);
    }
    break;
  case F_ENTRY_BODIES_ARRAY:
    Require_Kind_Of(F, Line);
    Require(Einfo::Utils::Declares_Entries(N));
    break;
  case F_HAS_DISPATCH_TABLE:
  case F_HAS_PRIVATE_EXTENSION:
  case F_NO_TAGGED_STREAMS_PRAGMA:
    Require_Entity_As(F_IS_TAGGED_TYPE);
    Require(Flag_Of(N, F_IS_TAGGED_TYPE));
    break;
  case F_ITYPE_PRINTED:
    Require_Entity_As(F_IS_ITYPE);
    Require(Flag_Of(N, F_IS_ITYPE));
    break;
  case F_NONZERO_IS_TRUE: {
    // Without a standard Boolean entity there is nothing to compare with.
    const Node_Id Boolean = Stand::Standard_Entity(Stand::Standard_Entity_Kind::S_BOOLEAN);
    if (Boolean != Types::Empty) {
      Require(Einfo::Utils::Root_Type_Of(N) == Boolean);
    }
    break;
  }
  case F_PRIVAL:
    Require(Einfo::Utils::Is_Protected_Component(N));
    break;
  case F_STATIC_INITIALIZATION:
    Require_Entity_As(F_IS_DISPATCHING_OPERATION);
    // Allowed only on entities that are not dispatching operations.
    Require(!Flag_Of(N, F_IS_DISPATCHING_OPERATION));
    break;
  case F_THUNK_ENTITY:
    Require_Kind_Of(F, Line);
    Require_Entity_As(F_IS_THUNK);
    Require(Flag_Of(N, F_IS_THUNK));
    break;
  case F_WRAPPED_ENTITY:
    Require_Kind_Of(F, Line);
    // Both this field's carriers and those of Is_Primitive_Wrapper are tested, each with its own
    // line, before the flag is read.
    Require_Kind_Of(F_IS_PRIMITIVE_WRAPPER, Rule_Of(F_IS_PRIMITIVE_WRAPPER).Line);
    Require(Flag_Of(N, F_IS_PRIMITIVE_WRAPPER));
    break;
  default:
    // A field given no case above reaches this check with a false condition.
    VURL_CHECK(false, "einfo-entities");
  }
}

} // namespace Entity_Access

} // namespace Einfo::Entities

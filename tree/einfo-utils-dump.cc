// The debugging dump of an entity.
#include "core/namet.h"
#include "core/output.h"
#include "tree/einfo-entities.h"
#include "tree/einfo-utils.h"
#include "tree/sinfo-nodes.h"
#include "tree/stand.h"

namespace Einfo::Utils {

using namespace Einfo::Entities;
namespace SN = Sinfo::Nodes;
using Types::Empty;

namespace {

// The name of a node; nothing for a node without one (Empty).
void Write_Name_Of(Node_Id Id) {
  // Nodes with No_Name print nothing, so Write_Part still writes its id and blanks.
  const Types::Name_Id Name = SN::Chars(Id);
  if (Name != Types::No_Name) {
    Namet::Print_Name(Name);
  }
}

// Prefix, the label, the id, a blank, the id's name and a blank.
void Write_Part(std::string_view Prefix, std::string_view Label, Node_Id Id) {
  Output::Write_Text(Prefix);
  Output::Write_Text(Label);
  Output::Write_Integer(Id);
  Output::Write_Character(' ');
  Write_Name_Of(Id);
  Output::Write_Character(' ');
}

bool In(Entity_Kind K, Entity_Kind First, Entity_Kind Last) {
  return K >= First && K <= Last;
}

} // namespace

void Dump_Entity(Entity_Id E, std::string_view Prefix) {
  const Entity_Kind K = Ekind(E);
  // Type-only flags are read only for kinds in the type range of Entity_Kind.
  const bool Is_Type = In(K, E_ENUMERATION_TYPE, E_SUBPROGRAM_TYPE);

  Output::End_Line();
  // The name line shows the id, the name, then the id again.
  Write_Part(Prefix, "Name ", E);
  Output::Write_Integer(E);
  Output::End_Line();

  Output::Write_Text(Prefix);
  Output::Write_Text("   Kind    ");
  if (Is_Type && Is_Tagged_Type(E)) {
    Output::Write_Text("TAGGED ");
  }
  // The kind image is printed without its first two characters.
  Output::Write_Text(Image(K).substr(2));
  Output::Write_Character(' ');
  if (Is_Type && Depends_On_Private(E)) {
    Output::Write_Text("Depends_On_Private ");
  }
  Output::End_Line();

  Write_Part(Prefix, "   Type    ", SN::Etype(E));
  Output::End_Line();

  const Entity_Id Standard = Stand::Standard_Entity(Stand::Standard_Entity_Kind::S_STANDARD);
  // The Standard entity is the only one whose scope is not printed; the line still ends.
  if (Standard == Empty || E != Standard) {
    Write_Part(Prefix, "   Scope   ", SN::Scope(E));
  }
  Output::End_Line();

  // Kinds after E_ENTRY get only the common lines above.
  if (K > E_ENTRY) {
    return;
  }
  if (In(K, E_ENUMERATION_TYPE, E_MODULAR_INTEGER_SUBTYPE)) {
    Output::Write_Text("Bounds: Id = ");
    // Bounds are printed only when a scalar range is set; otherwise "Empty" appears.
    if (Scalar_Range(E) == Empty) {
      Output::Write_Text("Empty");
    } else {
      Output::Write_Integer(Type_Low_Bound_Of(E));
      Output::Write_Text(" .. Id = ");
      Output::Write_Integer(Type_High_Bound_Of(E));
    }
    Output::End_Line();
  } else if (In(K, E_ACCESS_TYPE, E_ANONYMOUS_ACCESS_TYPE)) {
    Write_Part(Prefix, "   Directly Designated Type ", Directly_Designated_Type(E));
    Output::End_Line();
  } else if (In(K, E_ARRAY_TYPE, E_STRING_LITERAL_SUBTYPE)) {
    Write_Part(Prefix, "   Component Type    ", Component_Type(E));
    Output::End_Line();
    Output::Write_Text(Prefix);
    Output::Write_Text("   Indexes ");
    // Each index is shown by its type, all on one line.
    for (Node_Id I = First_Index(E); I != Empty; I = Next_Index_Of(I)) {
      Write_Part(Prefix, " ", SN::Etype(I));
    }
    Output::End_Line();
  } else if (K == E_COMPONENT) {
    const Entity_Id S = SN::Scope(E);
    // Only components of record types show their original record component, as id, name and id
    // again.
    if (S != Empty && In(Ekind(S), E_CLASS_WIDE_TYPE, E_RECORD_SUBTYPE_WITH_PRIVATE)) {
      const Entity_Id Original = Original_Record_Component(E);
      Write_Part(Prefix, "   Original_Record_Component   ", Original);
      Output::Write_Integer(Original);
      Output::End_Line();
    }
  } else if (In(K, E_ENUMERATION_LITERAL, E_ENTRY)) {
    const Entity_Id H = Homonym(E);
    if (H != Empty) {
      // The Homonym line appears only when there is one, but a blank line follows in both cases.
      Output::Write_Text("   Homonym   ");
      Write_Name_Of(H);
      Output::Write_Text("   ");
      Output::Write_Integer(H);
      Output::End_Line();
    }
    Output::End_Line();
  }
}

} // namespace Einfo::Utils

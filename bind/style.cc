// Style checks on declarations and names.
#include "bind/style.h"

#include "core/casing.h"
#include "core/err_vars.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/stylesw.h"
#include "libinfo/errout.h"
#include "libinfo/sinput.h"
#include "tree/sinfo-nodes.h"

#include <string>

namespace Style {

using namespace Sinfo::Nodes;

namespace {

// The Length characters of source text at Loc; empty when Loc lies in no
// loaded source.
std::string Source_Text(Source_Ptr Loc, size_t Length) {
  // A negative position gives empty text, as does a span past the end of its file: with Loc 10 and
  // Length 5 the characters 10 to 14 are read, so the file's last position must be at least 14.
  if (Loc < 0) {
    return {};
  }
  const Sinput::Source_File_Number F = Sinput::File_Of_Position(Loc);
  if (F == Sinput::No_Source_File ||
      Loc + static_cast<Source_Ptr>(Length) - 1 > Sinput::Last_Position_Of(F)) {
    return {};
  }
  return std::string(Sinput::Text_Of(F) + Loc, Length);
}

// Only the ASCII letters A to Z count as upper case.
bool Has_Upper(std::string_view S) {
  for (char C : S) {
    if (C >= 'A' && C <= 'Z') {
      return true;
    }
  }
  return false;
}

} // namespace

void Check_Reserved_Word_Case(Source_Ptr Loc, Name_Id Word) {
  if (!Stylesw::Style_Check_k) {
    return;
  }
  // The length comes from the name table entry of Word, so exactly the characters of the word as
  // written at Loc are tested.
  if (Has_Upper(Source_Text(Loc, size_t(Namet::Name_Length(Word))))) {
    Errout::Post_At_Position("(style) reserved words must be all lower case", Loc);
  }
}

void Body_With_No_Spec(Node_Id N) {
  if (Stylesw::Style_Check_s && Nkind(N) == N_SUBPROGRAM_BODY &&
      Corresponding_Spec(N) == Types::Empty) {
    Errout::Post_On_Node("(style) subprogram body has no previous spec", N);
  }
}

void Check_Array_Attribute_Index(Node_Id N, Node_Id Index, int32_t Dimensions) {
  if (!Stylesw::Style_Check_A) {
    return;
  }
  if (Dimensions == 1 && Index != Types::Empty) {
    Errout::Post_On_Node("(style) index number not allowed for one dimensional array", Index);
  } else if (Dimensions > 1 && Index == Types::Empty) {
    Errout::Post_On_Node("(style) index number required for multi-dimensional array", N);
  }
}

void Check_Identifier(Node_Id Ref, Node_Id Def) {
  const Name_Id Name = Chars(Ref);
  const size_t Length = size_t(Namet::Name_Length(Name));
  const std::string Used = Source_Text(Sloc(Ref), Length);
  // Without readable source text at the reference, neither the r nor the n check is made.
  if (Used.empty()) {
    return;
  }
  const Source_Ptr Def_Loc = Sloc(Def);
  // A definition with a source position is compared with its own spelling and the function returns
  // there whether or not letter r is on, so letter n applies only to definitions without a source
  // position.
  if (Def_Loc >= 0) {
    const std::string Declared = Source_Text(Def_Loc, Length);
    if (Stylesw::Style_Check_r && !Declared.empty() && Declared != Used) {
      // These fill the & and # of the message with the definition and its position.
      Err_Vars::Msg_Node_1 = Def;
      Err_Vars::Msg_Sloc = Def_Loc;
      Errout::Post_On_Node_For_Entity("(style) bad casing of & declared#", Ref, Def);
    }
    return;
  }
  // Declared in the predefined environment: the expected casing is mixed.
  Namet::Load_Name(Name);
  // The name is loaded into the shared buffer and recased there; its mixed case form is the
  // expected spelling.
  Casing::Apply_Casing_To_Shared_Buffer(Casing::MIXED_CASE);
  const std::string Expected(Namet::Shared_Name_Buffer.Text());
  if (Stylesw::Style_Check_n && Expected != Used) {
    // Entered in the name table so that the %% of the message shows the expected spelling.
    Err_Vars::Msg_Name_1 = Namet::Find_Or_Add_Name_Of_Text(Expected);
    Errout::Post_On_Node("(style) bad casing of %% declared in Standard", Ref);
  }
}

void Missing_Overriding(Node_Id N, Node_Id E) {
  // Overriding indicators exist only from Ada 2005 on, so earlier versions get no message.
  if (!Stylesw::Style_Check_O || Opt::Ada_Language_Version < Opt::Language_Version::ADA_2005) {
    return;
  }
  Err_Vars::Msg_Node_1 = E;
  // Only the wording differs between a body and a declaration; both are posted on N for E.
  if (Nkind(N) == N_SUBPROGRAM_BODY) {
    Errout::Post_On_Node_For_Entity("(style) missing OVERRIDING indicator in body of&", N, E);
  } else {
    Errout::Post_On_Node_For_Entity("(style) missing OVERRIDING indicator in declaration of&", N,
                                    E);
  }
}

void Subprogram_Not_In_Alphabetical_Order(Node_Id Name) {
  if (Stylesw::Style_Check_o) {
    Errout::Post_On_Node_For_Entity("(style) subprogram body& not in alphabetical order", Name,
                                    Name);
  }
}

} // namespace Style

// The tables of library information, their reset, the partition-wide values
// and the set of version references.
#include "libinfo/ali.h"

#include "core/namet.h"
#include "libinfo/ali-internal.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace ALI {

// Initialize empties every table below; Reset_Library_Tables empties most of them, but not
// Interrupt_States, Priority_Specific_Dispatching or Args.
constinit Table::Table<ALIs_Record, Library_Info_Index> ALIs(1, 500, 200, "ALIs");
constinit Table::Table<Unit_Record, Unit_Entry_Index> Unit(1, 100, 200, "Unit");
constinit Table::Table<Interrupt_State_Record, Interrupt_State_Index>
    Interrupt_States(0, 100, 200, "Interrupt_States");
constinit Table::Table<Specific_Dispatching_Record, Dispatching_Range_Index>
    Priority_Specific_Dispatching(0, 100, 200, "Priority_Specific_Dispatching");
constinit Table::Table<With_Record, With_Entry_Index> Withs(1, 5000, 200, "Withs");
constinit Table::Table<Arg_Record, Arg_Index> Args(1, 1000, 100, "Args");
constinit Table::Table<Linker_Option_Record, Linker_Option_Index> Linker_Options(0, 200, 400,
                                                                                 "Linker_Options");
constinit Table::Table<Notes_Record, Note_Index> Notes(0, 200, 400, "Notes");
constinit Table::Table<No_Dep_Record, No_Dep_Index> No_Deps(0, 200, 400, "No_Deps");
constinit Table::Table<Sdep_Record, Dependency_Index> Sdep(1, 5000, 200, "Sdep");
constinit Table::Table<Xref_Section_Record, int32_t> Xref_Section(1, 50, 300, "Xref_Section");
constinit Table::Table<Xref_Entity_Record, int32_t> Xref_Entity(1, 500, 300, "Xref_Entity");
constinit Table::Table<Xref_Record, int32_t> Xref(1, 2000, 300, "Xref");

namespace {

// The version references: chained buckets of owned texts.
constinit std::array<std::vector<std::string>, Version_Reference_Buckets> Version_References{};

// The version texts of the files read, number 0 the empty one. A text is
// looked for among the last few kept only: a program's files share one or
// two, and a kept text that appears again further back costs only its copy.
constinit std::vector<std::unique_ptr<const std::string>> Version_Texts{};
// The size of the window searched, from the newest kept text backwards.
constexpr size_t Version_Texts_Compared = 8;

void Empty_Version_Texts() {
  // Destroying the unique_ptrs frees every kept text, so views returned earlier by Version() must
  // not be used afterwards.
  Version_Texts.clear();
}

void Empty_Version_References() {
  for (auto& Bucket : Version_References) {
    Bucket.clear();
  }
}

// Expects each Chars to be null or allocated with new[], as Owned_Copy does; nulling the record
// afterwards means a second call deletes nothing twice.
void Free_Arg_Texts() {
  for (Arg_Index I = Args.First; I <= Args.Last(); ++I) {
    delete[] Args[I].Chars;
    Args[I] = Arg_Record{nullptr, 0};
  }
}

// The values that a reset restores.
void Restore_Resettable_Values() {
  // Both Initialize and Reset_Library_Tables restore these; the values that only Initialize sets
  // survive a reset.
  Partition_Locking_Policy = ' ';
  Partition_Elaboration_Policy = ' ';
  Partition_Queuing_Policy = ' ';
  Partition_Task_Dispatching_Policy = ' ';
  Any_No_Component_Reordering = false;
  Any_No_Object = false;
  Any_Normalize_Scalars = false;
  Any_Without_Normalize_Scalars = false;
  Any_GP_Flag = false;
  Any_Scalar_Storage_Order = false;
  Any_Unreserve_All_Interrupts = false;
  Any_Front_End_Exceptions = false;
  Any_Zero_Cost_Exceptions = false;
  Any_Dynamic_Elab = false;
}

template <typename E, size_t N>
std::string_view Image_Of(E Value, const std::string_view (&Images)[N]) {
  const auto Pos = static_cast<size_t>(Value);
  VURL_CHECK(Pos < N, "ali");
  return Images[Pos];
}

} // namespace

uint32_t Version_Reference_Bucket(std::string_view Text) {
  // Doubles and adds each byte: for "ab" this gives 97*2+98 = 292, which is then reduced modulo
  // the bucket count; long texts wrap uint32_t, which unsigned arithmetic defines.
  uint32_t H = 0;
  for (char C : Text) {
    H = H * 2 + static_cast<unsigned char>(C);
  }
  return H % Version_Reference_Buckets;
}

bool Version_Reference_Present(std::string_view Text) {
  for (const std::string& Key : Version_References[Version_Reference_Bucket(Text)]) {
    if (Key == Text) {
      return true;
    }
  }
  return false;
}

// Each text is counted once, since Add_Version_Reference refuses duplicates.
int32_t Version_Reference_Count() {
  size_t Count = 0;
  for (const auto& Bucket : Version_References) {
    Count += Bucket.size();
  }
  return static_cast<int32_t>(Count);
}

void Add_Version_Reference(std::string_view Text) {
  // Duplicates are ignored; the stored string owns its own copy of Text.
  if (!Version_Reference_Present(Text)) {
    Version_References[Version_Reference_Bucket(Text)].emplace_back(Text);
  }
}

int32_t Keep_Version_Text(std::string_view Text) {
  // Number 0 is reserved for the empty text, which is never stored.
  if (Text.empty()) {
    return 0;
  }
  const size_t Count = Version_Texts.size();
  // Compares at most the last eight texts, newest first: with 10 kept, J runs from 10 down to 3,
  // testing entries 9 to 2, and a match returns its 1-based position.
  for (size_t J = Count; J > 0 && Count - J < Version_Texts_Compared; --J) {
    if (*Version_Texts[J - 1] == Text) {
      return static_cast<int32_t>(J);
    }
  }
  // An unmatched text is appended even if an older copy exists beyond the window; its number is
  // the new size.
  Version_Texts.push_back(std::make_unique<const std::string>(Text));
  return static_cast<int32_t>(Version_Texts.size());
}

std::string_view ALIs_Record::Version() const {
  // Version_Number is 1-based into Version_Texts, so 0 gives the empty view.
  return Version_Number == 0
             ? std::string_view()
             : std::string_view(*Version_Texts[static_cast<size_t>(Version_Number) - 1]);
}

// The caller owns the result and releases it with delete[]; it is NUL-terminated, and any NUL
// inside Text is copied too, so C-string readers stop there.
char* Owned_Copy(std::string_view Text) {
  char* Copy = new char[Text.size() + 1];
  Text.copy(Copy, Text.size());
  Copy[Text.size()] = '\0';
  return Copy;
}

void Initialize() {
  // Must come before Args.Init, while the records still hold the pointers to free.
  Free_Arg_Texts();
  ALIs.Init();
  Unit.Init();
  Interrupt_States.Init();
  Priority_Specific_Dispatching.Init();
  Withs.Init();
  Args.Init();
  Linker_Options.Init();
  Notes.Init();
  No_Deps.Init();
  Sdep.Init();
  Xref_Section.Init();
  Xref_Entity.Init();
  Xref.Init();
  Empty_Version_References();
  Empty_Version_Texts();
  Initialize_Invocation_Tables();

  Restore_Resettable_Values();
  // These values are reset only here and not by Reset_Library_Tables.
  Cumulative_Restrictions = Restriction_Summary{};
  Any_Init_Scalars = false;
  Any_Stack_Check = false;
  Partition_Graph_Encoding = Graph_Encoding::NO_ENCODING;
  First_Dependency_Of_Scan = 1;
}

void Reset_Library_Tables() {
  // Zeroes the int info of every library file name, which Read_Withed_Libraries tests to skip
  // files already read, so those files can be read again.
  for (const ALIs_Record& A : ALIs) {
    Namet::Set_Name_Int_Info(A.Library_File, 0);
  }
  for (const Unit_Record& U : Unit) {
    // Only unit names within the name table's range are touched.
    if (Namet::Name_Id_In_Range(U.Unit_Name)) {
      Namet::Set_Name_Int_Info(U.Unit_Name, 0);
    }
  }
  // The arg texts are freed, but unlike in Initialize the Args table itself is not emptied.
  Free_Arg_Texts();

  ALIs.Init();
  Reset_Invocation_Tables();
  Linker_Options.Init();
  No_Deps.Init();
  Notes.Init();
  Sdep.Init();
  Unit.Init();
  Empty_Version_References();
  Empty_Version_Texts();
  Withs.Init();
  Xref_Entity.Init();
  Xref.Init();
  Xref_Section.Init();

  // Entry 0 of these two is a dummy, so that real entries start at 1.
  Linker_Options.Append_Slot();
  Linker_Options[0] = Linker_Option_Record{Types::No_Name, No_Unit_Entry, false};
  Notes.Append_Slot();
  Notes[0] = Notes_Record{' ', 0, 0, Types::No_Name, Types::No_Name};

  Restore_Resettable_Values();
}

Library_Info_Index Last_Library_File() {
  return ALIs.Last();
}

Unit_Entry_Index Last_Unit_Entry() {
  return Unit.Last();
}

Linker_Option_Index Last_Linker_Option() {
  return Linker_Options.Last();
}

// Each Image returns a view of a static string, valid for the whole run.
std::string_view Image(Main_Kind K) {
  static constexpr std::string_view Images[] = {"NONE", "PROC", "FUNC"};
  return Image_Of(K, Images);
}

std::string_view Image(Unit_Role R) {
  static constexpr std::string_view Images[] = {"IS_SPEC", "IS_BODY", "IS_SPEC_ONLY",
                                                "IS_BODY_ONLY"};
  return Image_Of(R, Images);
}

std::string_view Image(Graph_Encoding E) {
  static constexpr std::string_view Images[] = {"ENDPOINTS_ENCODING", "FULL_PATH_ENCODING",
                                                "NO_ENCODING"};
  return Image_Of(E, Images);
}

std::string_view Image(Graph_Line_Kind K) {
  static constexpr std::string_view Images[] = {
      "INVOCATION_CONSTRUCT_LINE", "INVOCATION_GRAPH_ATTRIBUTES_LINE", "INVOCATION_RELATION_LINE"};
  return Image_Of(K, Images);
}

std::string_view Image(Construct_Kind K) {
  static constexpr std::string_view Images[] = {"ELABORATE_BODY_PROCEDURE",
                                                "ELABORATE_SPEC_PROCEDURE", "REGULAR_CONSTRUCT"};
  return Image_Of(K, Images);
}

std::string_view Image(Placement_Kind P) {
  static constexpr std::string_view Images[] = {"IN_BODY", "IN_SPEC", "NO_DECLARATION_PLACEMENT"};
  return Image_Of(P, Images);
}

std::string_view Image(Invocation_Category C) {
  static constexpr std::string_view Images[] = {"ACCEPT_ALTERNATIVE",
                                                "ACCESS_TAKEN",
                                                "CALL",
                                                "CONTROLLED_ADJUSTMENT",
                                                "CONTROLLED_FINALIZATION",
                                                "CONTROLLED_INITIALIZATION",
                                                "DEFAULT_INITIAL_CONDITION_VERIFICATION",
                                                "INITIAL_CONDITION_VERIFICATION",
                                                "INSTANTIATION",
                                                "INTERNAL_CONTROLLED_ADJUSTMENT",
                                                "INTERNAL_CONTROLLED_FINALIZATION",
                                                "INTERNAL_CONTROLLED_INITIALIZATION",
                                                "INVARIANT_VERIFICATION",
                                                "POSTCONDITION_VERIFICATION",
                                                "PROTECTED_ENTRY_CALL",
                                                "PROTECTED_SUBPROGRAM_CALL",
                                                "TASK_ACTIVATION",
                                                "TASK_ENTRY_CALL",
                                                "TYPE_INITIALIZATION",
                                                "NO_INVOCATION"};
  // There are twenty images here, so a category whose value is 20 or more fails the check in
  // Image_Of.
  return Image_Of(C, Images);
}

std::string_view Image(Tref_Kind K) {
  static constexpr std::string_view Images[] = {"TREF_NONE", "TREF_ACCESS", "TREF_DERIVED",
                                                "TREF_TYPE"};
  return Image_Of(K, Images);
}

std::string_view Image(Visibility_Kind V) {
  static constexpr std::string_view Images[] = {"GLOBAL", "STATIC", "OTHER"};
  return Image_Of(V, Images);
}

} // namespace ALI

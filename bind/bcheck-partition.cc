// The settings that every unit of a partition must share: tasking policies,
// the exception mechanism, scalar initialisation and storage order,
// component reordering, alignment, elaboration model, restrictions,
// interrupt states and priority-specific dispatching.
#include "bind/bcheck.h"
#include "core/fname.h"
#include "core/namet.h"
#include "core/output.h"
#include "libinfo/ali.h"
#include "libinfo/binderr.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Bcheck {

namespace {

using ALI::ALIs;
using ALI::ALIs_Record;
using ALI::Library_Info_Index;
using Rident::Restriction_Id;
using Types::Name_Id;

// Several checks below leave out the files for which this holds, both when deciding whether there
// is an error and when listing files.
bool Is_Internal(Name_Id Source) {
  return Fname::Is_Internal_File(Source, true);
}

// The first file whose policy letter is not blank (none: 0), and a
// consistency error for the first later file with another letter.
struct Policy_Check {
  // The first file with a non-blank letter. It stays No_Library_Info when the partition letter is
  // blank or when no file gives a letter.
  Library_Info_Index First = ALI::No_Library_Info;
  // True once a conflict has been reported. Check_Elaboration_Policy then skips its
  // sequential-policy error.
  bool Conflict = false;
};

// Policy picks which letter field of each library record is compared. Only the first conflict is
// reported, and then the scan stops. Example: letters ' ', 'F', ' ', 'P' in files 1 to 4 give
// First = 2 and one error naming files 2 and 4.
Policy_Check Check_Policy(char ALIs_Record::*Policy, char Partition_Letter, std::string_view Msg) {
  Policy_Check Result;
  if (Partition_Letter == ' ') {
    return Result;
  }
  for (Library_Info_Index A = 1; A <= ALI::Last_Library_File(); ++A) {
    const char Letter = ALIs[A].*Policy;
    if (Letter == ' ') {
      continue;
    }
    if (Result.First == ALI::No_Library_Info) {
      Result.First = A;
    } else if (Letter != ALIs[Result.First].*Policy) {
      Binderr::Msg_File_1 = ALIs[Result.First].Source_File;
      Binderr::Msg_File_2 = ALIs[A].Source_File;
      Consistency_Error(Msg);
      Result.Conflict = true;
      break;
    }
  }
  return Result;
}

// An empty line, the heading, and two blanks and the source of each file
// that Selected takes.
void List_Files(std::string_view Heading, const std::function<bool(const ALIs_Record&)>& Selected) {
  Output::End_Line();
  Output::Write_Text_Line(Heading);
  for (Library_Info_Index A = 1; A <= ALI::Last_Library_File(); ++A) {
    if (Selected(ALIs[A])) {
      Output::Write_Text("  ");
      Namet::Print_Name(ALIs[A].Source_File);
      Output::End_Line();
    }
  }
}

void Check_Component_Reordering() {
  if (!ALI::Any_No_Component_Reordering) {
    return;
  }
  // This check runs only if some file was compiled with the setting. The first non-internal file
  // without it produces one error and both lists, and then the check ends, so there is at most one
  // report.
  for (Library_Info_Index A = 1; A <= ALI::Last_Library_File(); ++A) {
    if (!ALIs[A].No_Component_Reordering && !Is_Internal(ALIs[A].Source_File)) {
      Consistency_Error("some but not all files compiled with No_Component_Reordering");
      List_Files("files compiled with No_Component_Reordering", [](const ALIs_Record& R) {
        return R.No_Component_Reordering && !Is_Internal(R.Source_File);
      });
      List_Files("files compiled without No_Component_Reordering", [](const ALIs_Record& R) {
        return !R.No_Component_Reordering && !Is_Internal(R.Source_File);
      });
      return;
    }
  }
}

void Check_Elaboration_Policy() {
  const Policy_Check Check =
      Check_Policy(&ALIs_Record::Elaboration_Policy, ALI::Partition_Elaboration_Policy,
                   "{ and { compiled with different partition elaboration policies");
  // Sequential elaboration needs tasks that all belong to the environment
  // task; these two stay errors under -t.
  if (Check.First != ALI::No_Library_Info && !Check.Conflict &&
      ALI::Partition_Elaboration_Policy == 'S' &&
      !ALI::Cumulative_Restrictions.Set[Restriction_Id::NO_TASK_HIERARCHY]) {
    // This is reached only when a file gave a policy, no conflict has already been reported, the
    // policy is 'S' and the partition lacks No_Task_Hierarchy. The two Post_Error calls make the
    // two lines of one message.
    Binderr::Msg_File_1 = ALIs[Check.First].Source_File;
    Binderr::Post_Error("{ has sequential partition elaboration policy, but no");
    Binderr::Post_Error("pragma Restrictions (No_Task_Hierarchy) was specified");
  }
}

void Check_Scalar_Storage_Order() {
  if (!ALI::Any_Scalar_Storage_Order) {
    return;
  }
  // File 1 is the reference even when it is internal. The first non-internal file with another
  // letter triggers the reports. The High and Low lists include internal files, but the list of
  // files with no order leaves them out.
  const char First = ALIs[1].Scalar_Storage_Order;
  for (Library_Info_Index A = 2; A <= ALI::Last_Library_File(); ++A) {
    if (ALIs[A].Scalar_Storage_Order != First && !Is_Internal(ALIs[A].Source_File)) {
      Consistency_Error("files not compiled with same Default_Scalar_Storage_Order");
      List_Files("files compiled with High_Order_First",
                 [](const ALIs_Record& R) { return R.Scalar_Storage_Order == 'H'; });
      List_Files("files compiled with Low_Order_First",
                 [](const ALIs_Record& R) { return R.Scalar_Storage_Order == 'L'; });
      List_Files("files compiled with no Default_Scalar_Storage_Order", [](const ALIs_Record& R) {
        return R.Scalar_Storage_Order == ' ' && !Is_Internal(R.Source_File);
      });
      return;
    }
  }
}

void Check_Exception_Mechanism() {
  // There is nothing to compare unless some file recorded either exception flag and there are at
  // least two files. This check does not stop at the first mismatch: every file that differs from
  // file 1 in either flag gets its own error.
  if (!(ALI::Any_Front_End_Exceptions || ALI::Any_Zero_Cost_Exceptions) ||
      ALI::Last_Library_File() < 2) {
    return;
  }
  const ALIs_Record& First = ALIs[1];
  for (Library_Info_Index A = 2; A <= ALI::Last_Library_File(); ++A) {
    if (ALIs[A].Front_End_Exceptions != First.Front_End_Exceptions ||
        ALIs[A].Zero_Cost_Exceptions != First.Zero_Cost_Exceptions) {
      Binderr::Msg_File_1 = ALIs[A].Source_File;
      Binderr::Msg_File_2 = First.Source_File;
      Consistency_Error("{ and { compiled with different exception handling mechanisms");
    }
  }
}

void Check_Normalize_Scalars() {
  // An error arises only when both kinds were seen. Unlike the reordering lists, these lists
  // include internal files.
  if (!ALI::Any_Normalize_Scalars || !ALI::Any_Without_Normalize_Scalars) {
    return;
  }
  Consistency_Error("some but not all files compiled with Normalize_Scalars");
  List_Files("files compiled with Normalize_Scalars",
             [](const ALIs_Record& R) { return R.Normalize_Scalars; });
  List_Files("files compiled without Normalize_Scalars",
             [](const ALIs_Record& R) { return !R.Normalize_Scalars; });
}

// This check works on unit entries, not files. Units with the letter 'L' are skipped, the first
// other letter becomes the reference, and the first unit that differs ends the check. Example:
// letters 'L', 'T', 'L', 'S' report units 2 and 4.
void Check_Optimize_Alignment() {
  ALI::Unit_Entry_Index First = ALI::No_Unit_Entry;
  for (ALI::Unit_Entry_Index U = 1; U <= ALI::Last_Unit_Entry(); ++U) {
    const char Letter = ALI::Unit[U].Optimize_Alignment;
    if (Letter == 'L') {
      continue;
    }
    if (First == ALI::No_Unit_Entry) {
      First = U;
    } else if (Letter != ALI::Unit[First].Optimize_Alignment) {
      Binderr::Msg_Unit_1 = ALI::Unit[First].Unit_Name;
      Binderr::Msg_Unit_2 = ALI::Unit[U].Unit_Name;
      Consistency_Error("$ and $ compiled with different default Optimize_Alignment settings");
      return;
    }
  }
}

// This check gives warnings, not errors: each message starts with '?', and Warning_Count rises
// once per offending with.
void Check_Dynamic_Elaboration() {
  if (!ALI::Any_Dynamic_Elab) {
    return;
  }
  for (ALI::Unit_Entry_Index U = 1; U <= ALI::Last_Unit_Entry(); ++U) {
    const ALI::Unit_Record& Withing = ALI::Unit[U];
    if (!Withing.Dynamic_Elab) {
      continue;
    }
    for (ALI::With_Entry_Index W = Withing.First_With; W <= Withing.Last_With; ++W) {
      const ALI::Unit_Entry_Index Target = Namet::Name_Int_Info(ALI::Withs[W].Unit_Name);
      // Withs whose unit has no entry in this partition, and withs marked Elaborate_All, are not
      // checked.
      if (Target == ALI::No_Unit_Entry || ALI::Withs[W].Elaborate_All) {
        continue;
      }
      const ALI::Unit_Record& Withed = ALI::Unit[Target];
      if (Withed.Dynamic_Elab || Withed.Preelaborable || Withed.Pure ||
          Is_Internal(Withed.Source_File) || Withed.SAL_Interface) {
        continue;
      }
      Binderr::Msg_File_1 = Withing.Source_File;
      Binderr::Post_Error("?{ has dynamic elaboration checks and with's");
      Binderr::Msg_File_1 = Withed.Source_File;
      Binderr::Post_Error("?  { which has static elaboration checks");
      ++Binderr::Warning_Count;
    }
  }
}

// The last of the restrictions that apply to a partition as a whole.
constexpr int Last_Partition_Wide_Position = 69;

// For every restriction that the partition both sets and violates, the holder is listed once and
// then each non-internal violating file. Uncounted restrictions past position 69 are skipped, and
// so are counted ones whose partition value is at least the total count.
void Check_Restrictions() {
  const ALI::Restriction_Summary& Total = ALI::Cumulative_Restrictions;
  for (int Position = 0; Position < ALI::Summary_Positions; ++Position) {
    const auto R = static_cast<Restriction_Id>(Position);
    if (!Total.Set[R] || !Total.Violated[R]) {
      continue;
    }
    const bool Counted = ALI::Is_Counted(R);
    if (!Counted && Position > Last_Partition_Wide_Position) {
      continue;
    }
    if (Counted && Total.Value[R] >= Total.Count[R]) {
      continue;
    }
    bool Done = false;
    for (Library_Info_Index A = 1; A <= ALI::Last_Library_File(); ++A) {
      const ALI::Restriction_Summary& Own = ALIs[A].Restrictions;
      if (!Own.Violated[R] || Is_Internal(ALIs[A].Source_File)) {
        continue;
      }
      if (!Counted) {
        // Done is shared across the file loop, so the holder lines appear once, just before the
        // first violator.
        Report_Restriction_Holder(R, Done);
        Binderr::Msg_File_1 = ALIs[A].Source_File;
        Consistency_Error("  {");
      } else if (R == Restriction_Id::MAX_TASKS || Total.Value[R] < Own.Count[R]) {
        Report_Restriction_Holder(R, Done);
        Binderr::Msg_File_1 = ALIs[A].Source_File;
        Binderr::Msg_Nat_1 = Own.Count[R];
        // Unknown marks a count that is only a lower bound, hence "at least".
        Consistency_Error(Own.Unknown[R] ? "  { (count = at least #)" : "  { (count = #)");
      }
    }
  }
}

// A with matches when its unit name is the restricted name followed by exactly two characters.
// Example: for restricted foo, a with of foo%s matches on the first three characters with 5 − 2 =
// 3, so it is reported; foo_bar%s fails the length test. Withing units in internal files are
// skipped, and every matching with is reported.
void Check_No_Dependence() {
  for (ALI::No_Dep_Index N = ALI::No_Deps.First; N <= ALI::No_Deps.Last(); ++N) {
    const Name_Id Restricted = ALI::No_Deps[N].Unit_Name;
    const std::string Restricted_Text = Namet::Name_Text(Restricted);
    for (ALI::Unit_Entry_Index U = 1; U <= ALI::Last_Unit_Entry(); ++U) {
      const ALI::Unit_Record& Withing = ALI::Unit[U];
      if (Is_Internal(Withing.Source_File)) {
        continue;
      }
      for (ALI::With_Entry_Index W = Withing.First_With; W <= Withing.Last_With; ++W) {
        const std::string Withed = Namet::Name_Text(ALI::Withs[W].Unit_Name);
        // The size test comes first so that Withed.size() − 2 cannot wrap around for a
        // one-character name.
        if (Withed.size() >= 2 && Withed.compare(0, Withed.size() - 2, Restricted_Text) == 0 &&
            Withed.size() - 2 == Restricted_Text.size()) {
          Binderr::Msg_File_1 = Withing.Source_File;
          Binderr::Msg_Name_1 = Restricted;
          Consistency_Error("file { violates restriction No_Dependence => %");
        }
      }
    }
  }
}

// This runs only when the partition both sets and violates the restriction. For each unit of a
// violating file, each with whose library file is known and sets the restriction gives a pair of
// errors: the withing unit first, then the withed one.
void Check_No_Default_Initialization() {
  constexpr Restriction_Id R = Restriction_Id::NO_DEFAULT_INITIALIZATION;
  if (!ALI::Cumulative_Restrictions.Set[R] || !ALI::Cumulative_Restrictions.Violated[R]) {
    return;
  }
  for (ALI::Unit_Entry_Index U = 1; U <= ALI::Last_Unit_Entry(); ++U) {
    const ALI::Unit_Record& Withing = ALI::Unit[U];
    if (!ALIs[Withing.Library_Info].Restrictions.Violated[R]) {
      continue;
    }
    for (ALI::With_Entry_Index W = Withing.First_With; W <= Withing.Last_With; ++W) {
      const Name_Id Library_File = ALI::Withs[W].Library_File;
      if (Library_File == Types::No_Name) {
        continue;
      }
      const Library_Info_Index Withed = Namet::Name_Int_Info(Library_File);
      if (Withed == ALI::No_Library_Info || !ALIs[Withed].Restrictions.Set[R]) {
        continue;
      }
      Binderr::Msg_Unit_1 = Withing.Unit_Name;
      Consistency_Error("unit $ compiled without restriction No_Default_Initialization");
      Binderr::Msg_Unit_1 = ALI::Withs[W].Unit_Name;
      Consistency_Error("withs unit $, compiled with restriction No_Default_Initialization");
    }
  }
}

// Where a state or a policy was first given: its letter, the file and the
// pragma's line.
struct Setting {
  // In interrupt slots, 'n' means that no state has been given yet.
  char Letter;
  Library_Info_Index File;
  int32_t Line;
};

void Check_Interrupt_States() {
  // Last below First means that no interrupt states were read.
  if (ALI::Interrupt_States.Last() < ALI::Interrupt_States.First) {
    return;
  }
  int32_t Highest = 0;
  for (ALI::Interrupt_State_Index I = ALI::Interrupt_States.First;
       I <= ALI::Interrupt_States.Last(); ++I) {
    Highest = std::max(Highest, ALI::Interrupt_States[I].Interrupt);
  }
  // There is one slot per interrupt number, from 0 to the highest one seen, so entries index the
  // slots directly by number.
  std::vector<Setting> Slots(static_cast<size_t>(Highest) + 1, Setting{'n', 0, 0});
  for (Library_Info_Index A = 1; A <= ALI::Last_Library_File(); ++A) {
    for (ALI::Interrupt_State_Index I = ALIs[A].First_Interrupt_State;
         I <= ALIs[A].Last_Interrupt_State; ++I) {
      const ALI::Interrupt_State_Record& Entry = ALI::Interrupt_States[I];
      Setting& Slot = Slots[static_cast<size_t>(Entry.Interrupt)];
      if (Slot.Letter == 'n') {
        Slot = {Entry.State, A, Entry.Pragma_Line};
      } else if (Slot.Letter != Entry.State) {
        Binderr::Msg_File_1 = ALIs[Slot.File].Source_File;
        Binderr::Msg_Nat_1 = Slot.Line;
        Binderr::Msg_File_2 = ALIs[A].Source_File;
        Binderr::Msg_Nat_2 = Entry.Pragma_Line;
        Consistency_Error("inconsistent interrupt states at {:# and {:#");
      }
    }
  }
}

// Dispatching_File is the first file with a task dispatching policy, taken from the policy check
// that runs just before this one. It is named only when the partition has such a policy.
void Check_Priority_Specific_Dispatching(Library_Info_Index Dispatching_File) {
  if (ALI::Priority_Specific_Dispatching.Last() < ALI::Priority_Specific_Dispatching.First) {
    return;
  }
  int32_t Highest = 0;
  for (ALI::Dispatching_Range_Index P = ALI::Priority_Specific_Dispatching.First;
       P <= ALI::Priority_Specific_Dispatching.Last(); ++P) {
    Highest = std::max(Highest, ALI::Priority_Specific_Dispatching[P].Last_Priority);
  }
  std::vector<Setting> Slots(static_cast<size_t>(Highest) + 1, Setting{' ', 0, 0});
  // Any locking letter other than blank and 'C' counts as restrictive.
  const auto Restrictive_Locking = [](char Letter) { return Letter != ' ' && Letter != 'C'; };

  for (Library_Info_Index A = 1; A <= ALI::Last_Library_File(); ++A) {
    for (ALI::Dispatching_Range_Index P = ALIs[A].First_Dispatching_Range;
         P <= ALIs[A].Last_Dispatching_Range; ++P) {
      const ALI::Specific_Dispatching_Record& Entry = ALI::Priority_Specific_Dispatching[P];

      if (ALI::Partition_Task_Dispatching_Policy != ' ') {
        Binderr::Msg_File_1 = ALIs[A].Source_File;
        Binderr::Msg_Nat_1 = Entry.Pragma_Line;
        Binderr::Msg_File_2 = ALIs[Dispatching_File].Source_File;
        Consistency_Error(
            "Priority_Specific_Dispatching at {:# incompatible with Task_Dispatching_Policy at {");
      }
      if (Restrictive_Locking(ALI::Partition_Locking_Policy)) {
        // With a restrictive partition locking policy, each range entry is reported against every
        // file with a restrictive locking letter. So 2 entries and 3 such files give 6 errors.
        for (Library_Info_Index L = 1; L <= ALI::Last_Library_File(); ++L) {
          if (Restrictive_Locking(ALIs[L].Locking_Policy)) {
            Binderr::Msg_File_1 = ALIs[A].Source_File;
            Binderr::Msg_Nat_1 = Entry.Pragma_Line;
            Binderr::Msg_File_2 = ALIs[L].Source_File;
            Consistency_Error(
                "Priority_Specific_Dispatching at {:# incompatible with Locking_Policy at {");
          }
        }
      }
      for (int32_t Priority = Entry.First_Priority; Priority <= Entry.Last_Priority; ++Priority) {
        Setting& Slot = Slots[static_cast<size_t>(Priority)];
        // A priority stays unclaimed until some range takes it. A later range with the same policy
        // may overlap it; a different policy is reported once and ends that range. Example: file 1
        // gives 10..20 'F' and file 2 gives 15..30 'R'; the clash at 15 is reported, and 21 to 30
        // stay unclaimed.
        if (Slot.File == ALI::No_Library_Info) {
          Slot = {Entry.Policy, A, Entry.Pragma_Line};
        } else if (Slot.Letter != Entry.Policy) {
          Binderr::Msg_File_1 = ALIs[Slot.File].Source_File;
          Binderr::Msg_Nat_1 = Slot.Line;
          Binderr::Msg_File_2 = ALIs[A].Source_File;
          Binderr::Msg_Nat_2 = Entry.Pragma_Line;
          Consistency_Error("overlapping priority ranges at {:# and {:#");
          break;
        }
      }
    }
  }
}

} // namespace

// Done makes this run only once per restriction. The holder is the first file that sets R and, for
// a counted restriction, has the partition's value; its line is followed by the heading for the
// violators. If no file qualifies, nothing is printed, but Done is still set.
void Report_Restriction_Holder(Restriction_Id R, bool& Done) {
  if (Done) {
    return;
  }
  Done = true;
  const ALI::Restriction_Summary& Total = ALI::Cumulative_Restrictions;
  const bool Counted = ALI::Is_Counted(R);
  for (Library_Info_Index A = 1; A <= ALI::Last_Library_File(); ++A) {
    const ALI::Restriction_Summary& Own = ALIs[A].Restrictions;
    if (!Own.Set[R] || (Counted && Own.Value[R] != Total.Value[R])) {
      continue;
    }
    Binderr::Msg_File_1 = ALIs[A].Source_File;
    std::string Msg = "{ has restriction " + Restriction_Name(R);
    if (Counted) {
      Binderr::Msg_Nat_1 = Total.Value[R];
      Msg += " => #";
    }
    Consistency_Error(Msg);
    Consistency_Error("but the following files violate this restriction:");
    return;
  }
}

void Check_Partition_Settings() {
  // The order of these calls is the order of the messages. The results of the queuing and locking
  // checks are dropped. The task dispatching result feeds the priority-specific check, so that
  // check must run after it.
  Check_Policy(&ALIs_Record::Queuing_Policy, ALI::Partition_Queuing_Policy,
               "{ and { compiled with different queuing policies");
  Check_Policy(&ALIs_Record::Locking_Policy, ALI::Partition_Locking_Policy,
               "{ and { compiled with different locking policies");
  Check_Component_Reordering();
  Check_Elaboration_Policy();
  Check_Scalar_Storage_Order();
  Check_Exception_Mechanism();
  Check_Normalize_Scalars();
  Check_Optimize_Alignment();
  Check_Dynamic_Elaboration();
  Check_Restrictions();
  Check_No_Dependence();
  Check_No_Default_Initialization();
  Check_Interrupt_States();
  const Policy_Check Dispatching =
      Check_Policy(&ALIs_Record::Task_Dispatching_Policy, ALI::Partition_Task_Dispatching_Policy,
                   "{ and { compiled with different task dispatching policies");
  Check_Priority_Specific_Dispatching(Dispatching.First);
}

} // namespace Bcheck

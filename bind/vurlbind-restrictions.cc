// The restrictions that a partition could still apply (-r).
#include "bind/bcheck.h"
#include "bind/vurlbind.h"
#include "core/output.h"
#include "core/rident.h"
#include "libinfo/ali.h"

#include <algorithm>
#include <array>

namespace Vurlbind {

namespace {

using Rident::Restriction_Id;

// Never suggested: restrictions that change what a partition means rather
// than state what it already does without.
constexpr std::array Unlistable = {
    Restriction_Id::NO_ANONYMOUS_ALLOCATORS,
    Restriction_Id::NO_EXCEPTION_PROPAGATION,
    Restriction_Id::NO_EXCEPTIONS,
    Restriction_Id::NO_IMPLICIT_CONDITIONALS,
    Restriction_Id::NO_IMPLICIT_DYNAMIC_CODE,
    Restriction_Id::NO_RECURSION,
    Restriction_Id::NO_REENTRANCY,
    Restriction_Id::NO_STANDARD_ALLOCATORS_AFTER_ELABORATION,
    Restriction_Id::NO_IMPLEMENTATION_RESTRICTIONS,
    Restriction_Id::NO_IMPLICIT_LOOPS,
    Restriction_Id::QORDA_05,
    Restriction_Id::NO_SPECIFICATION_OF_ASPECT,
    Restriction_Id::NO_USE_OF_ATTRIBUTE,
    Restriction_Id::NO_USE_OF_PRAGMA,
    Restriction_Id::MAX_ENTRY_QUEUE_LENGTH,
    Restriction_Id::MAX_STORAGE_AT_BLOCKING,
};

// True when R does not appear in Unlistable, found by a linear search of the array.
bool Is_Listable(Restriction_Id R) {
  return std::find(Unlistable.begin(), Unlistable.end(), R) == Unlistable.end();
}

// A restriction without a count could apply when no unit violates it and it is not already set;
// NO_TASKS_UNASSIGNED_TO_CPU also needs the main CPU of ALI 1 to be given, not -1.
bool Could_Apply(Restriction_Id R) {
  const ALI::Restriction_Summary& S = ALI::Cumulative_Restrictions;
  if (!ALI::Is_Counted(R)) {
    if (R == Restriction_Id::NO_TASKS_UNASSIGNED_TO_CPU && ALI::ALIs[1].Main_CPU == -1) {
      return false;
    }
    return !S.Violated[R] && !S.Set[R];
  }
  // A counted restriction whose count in the partition is unknown cannot be given a limit, so it
  // is not offered once violated.
  if (S.Violated[R] && S.Unknown[R]) {
    return false;
  }
  // Unset counted restrictions always qualify; a set one qualifies only if its limit exceeds the
  // count, as with a value of 10 and a count of 3.
  return !S.Set[R] || S.Value[R] > S.Count[R];
}

} // namespace

// Walks every summary position in order. The heading is written once, just before the first
// restriction that qualifies, and not at all when none does. A counted restriction is suggested
// with the partition's cumulative count as its limit.
void List_Applicable_Restrictions() {
  bool Heading_Written = false;
  for (int Position = 0; Position < ALI::Summary_Positions; ++Position) {
    const auto R = static_cast<Restriction_Id>(Position);
    if (!Is_Listable(R) || !Could_Apply(R)) {
      continue;
    }
    if (!Heading_Written) {
      Output::End_Line();
      Output::Write_Text_Line(
          "--  The following additional restrictions may be applied to this partition:");
      Heading_Written = true;
    }
    Output::Write_Text("pragma Restrictions (");
    Output::Write_Text(Bcheck::Restriction_Name(R));
    if (ALI::Is_Counted(R)) {
      Output::Write_Text(" => ");
      Output::Write_Integer(ALI::Cumulative_Restrictions.Count[R]);
    }
    Output::Write_Text_Line(");");
  }
}

} // namespace Vurlbind

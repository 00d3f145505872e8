/*
 * Records which units and which invocation-construct signatures take part in elaboration, in three
 * file-scope tables shared by every function here. Initialize_Units must run first to size the
 * membership vectors, then Collect_Units_To_Elaborate fills them, the queries read them, and
 * Finalize_Units releases their storage.
 */
#include "bind/order/bindo-units.h"

#include "bind/order/bindo-writers.h"

#include <vector>

namespace Bindo::Units {

namespace {

std::vector<ALI::Unit_Entry_Index> Units_To_Elaborate;
std::vector<bool> Unit_Member;      // by unit id
std::vector<bool> Signature_Member; // by signature index

void Collect_Invocation_Construct(ALI::Construct_Index C) {
  const auto S = size_t(ALI::Construct_Signature(C));
  // A signature index past the presized range grows the vector to exactly S + 1 entries. For
  // example, S = 7 with size 5 grows it to 8.
  if (S >= Signature_Member.size()) {
    Signature_Member.resize(S + 1, false);
  }
  Signature_Member[S] = true;
}

void Collect_Unit(ALI::Unit_Entry_Index U) {
  Units_To_Elaborate.push_back(U);
  Unit_Member[size_t(U)] = true;
  const ALI::Unit_Record& R = ALI::Unit[U];
  // A unit whose First_Construct is No_Construct stops at once and marks no signature.
  for (ALI::Construct_Index C = R.First_Construct; C != ALI::No_Construct && C <= R.Last_Construct;
       ++C) {
    Collect_Invocation_Construct(C);
  }
}

} // namespace

void Initialize_Units() {
  Units_To_Elaborate.clear();
  Units_To_Elaborate.reserve(size_t(Number_Of_Units()));
  // The extra slot lets a unit id index the vector directly, and slot 0 stays false.
  Unit_Member.assign(size_t(Number_Of_Units()) + 1, false);
  Signature_Member.assign(size_t(ALI::Invocation_Signatures.Last()) + 1, false);
}

void Collect_Units_To_Elaborate() {
  Writers::Write_Phase_Start(Writers::Bind_Phase::UNIT_COLLECTION);
  for (ALI::Unit_Entry_Index U = 1; U <= Number_Of_Units(); ++U) {
    if (!ALI::Unit[U].SAL_Interface) {
      Collect_Unit(U);
    }
  }
  Writers::Write_Phase_End(Writers::Bind_Phase::UNIT_COLLECTION);
}

void Finalize_Units() {
  Units_To_Elaborate = {};
  Unit_Member = {};
  Signature_Member = {};
}

bool Needs_Elaboration(ALI::Unit_Entry_Index U) {
  // The bounds test makes id 0, negative ids and ids past the table answer false, including before
  // Initialize_Units.
  return U > 0 && size_t(U) < Unit_Member.size() && Unit_Member[size_t(U)];
}

bool Construct_Needs_Elaboration(ALI::Signature_Index S) {
  return S > 0 && size_t(S) < Signature_Member.size() && Signature_Member[size_t(S)];
}

int32_t Number_Of_Units() {
  return ALI::Last_Unit_Entry();
}

int32_t Number_Of_Elaborable_Units() {
  return int32_t(Units_To_Elaborate.size());
}

std::span<const ALI::Unit_Entry_Index> Elaborable_Units() {
  return Units_To_Elaborate;
}

} // namespace Bindo::Units

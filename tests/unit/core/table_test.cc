/*
 * Tests for the growable Table template: initial size scaled by Opt::Table_Size_Factor, growth by
 * a percentage with a floor, locking, trim, reset, save and restore, and freeing. The first
 * constructor argument is the lowest index, so with 1 the value of Last equals the number of items
 * added. While Debug::Debug_Flag_d is set, each new allocation writes a line, which the growth
 * test captures to see the sizes chosen. Every test frees its own storage.
 */
#include "capture.h"
#include "core/debug.h"
#include "core/opt.h"
#include "core/table.h"

#include <gtest/gtest.h>

namespace {

// Sets the debug flag for one scope and clears it when the scope ends, so later code runs without
// the trace.
struct Debug_Flag_D_Scope {
  Debug_Flag_D_Scope() { Debug::Debug_Flag_d = true; }
  ~Debug_Flag_D_Scope() { Debug::Debug_Flag_d = false; }
};

struct Growth_Case {
  int32_t Initial;
  int32_t Increment;
  int32_t Elements;
  const char* Trace;
};

TEST(Table, GrowthFollowsIncrementWithFloorOfTen) {
  // The new size is the old one times (100 + increment) / 100, but at least 10 more: 4 at 100
  // would be 8 and becomes 14, then 14 becomes 28; 1000 at 1000 gives 11000; 2500 at 150 gives
  // 6250; 50000 at 100 gives 100000, then 200000.
  const Growth_Case Cases[] = {
      {4, 100, 5, "--> Allocating new T table, size = 14\n"},
      {4, 100, 15,
       "--> Allocating new T table, size = 14\n--> Allocating new T table, size = 28\n"},
      {1000, 1000, 1001, "--> Allocating new T table, size = 11000\n"},
      {2500, 150, 2501, "--> Allocating new T table, size = 6250\n"},
      {50000, 100, 100001,
       "--> Allocating new T table, size = 100000\n--> Allocating new T table, size = 200000\n"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Initial);
    Test_Support::Output_Capture Capture;
    Debug_Flag_D_Scope Flag;
    Table::Table<int32_t> T(1, C.Initial, C.Increment, "T");
    T.Init();
    for (int32_t I = 1; I <= C.Elements; ++I) {
      T.Add_Item(I);
    }
    EXPECT_EQ(Capture.Text(), C.Trace);
    EXPECT_EQ(T.Last(), C.Elements);
    for (int32_t I = 1; I <= C.Elements; ++I) {
      ASSERT_EQ(T[I], I);
    }
    T.Free_Storage();
  }
}

TEST(Table, NoTraceWithoutDebugFlag) {
  Test_Support::Output_Capture Capture;
  Table::Table<int32_t> T(0, 4, 100, "T");
  T.Init();
  for (int I = 0; I < 20; ++I) {
    T.Add_Item(I);
  }
  EXPECT_EQ(Capture.Text(), "");
  T.Free_Storage();
}

TEST(Table, ResetOfUngrownTableKeepsStorageAndContents) {
  Table::Table<int32_t> T(1, 8, 100, "T");
  T.Init();
  T.Add_Item(41);
  T.Add_Item(42);
  int32_t* Before = &T[1];
  // Reset only sets Last to 0; the storage and the old values stay where they were.
  T.Reset_Table();
  EXPECT_EQ(T.Last(), 0);
  EXPECT_EQ(&T[1], Before);
  EXPECT_EQ(T[2], 42);
  T.Free_Storage();
}

TEST(Table, ResetScalesInitialSizeByFactor) {
  Opt::Table_Size_Factor = 3;
  Table::Table<int32_t> T(1, 8, 100, "T");
  T.Init();
  // The initial 8 is multiplied by the factor 3; the factor is set back to 1 so other tests are
  // unaffected.
  EXPECT_EQ(T.Allocated_Length(), 24);
  Opt::Table_Size_Factor = 1;
  T.Free_Storage();
}

TEST(Table, LockForbidsGrowthButAllowsShrinking) {
  Table::Table<int32_t> T(1, 8, 100, "Locked_T");
  T.Init();
  T.Add_Items({1, 2, 3});
  T.Locked = true;
  T.Set_Last_Index(1);
  EXPECT_EQ(T.Last(), 1);
  // While locked, Last may be lowered and slots within 1..Last may be stored. Raising Last,
  // appending, or storing past Last raises Assertion_Failure and leaves Last unchanged.
  EXPECT_THROW(T.Set_Last_Index(2), Types::Assertion_Failure);
  EXPECT_THROW(T.Append_Slot(), Types::Assertion_Failure);
  EXPECT_THROW(T.Add_Item(9), Types::Assertion_Failure);
  EXPECT_THROW(T.Store_Item(5, 9), Types::Assertion_Failure);
  EXPECT_EQ(T.Last(), 1);
  T.Store_Item(1, 7); // within the contents: allowed
  EXPECT_EQ(T[1], 7);
  T.Free_Storage();
}

TEST(Table, StoreItemBeyondLastExtends) {
  Table::Table<int32_t> T(0, 2, 100, "T");
  T.Init();
  T.Add_Item(1);
  // With lowest index 0, one add leaves Last at 0, so storing at Last + 3 makes Last 3 and grows
  // the storage past its initial 2.
  T.Store_Item(T.Last() + 3, 99);
  EXPECT_EQ(T.Last(), 3);
  EXPECT_EQ(T[3], 99);
  EXPECT_GE(T.Highest_Allocated(), 3);
  T.Free_Storage();
}

TEST(Table, TrimOfEmptyTableKeepsStorage) {
  Table::Table<int32_t> T(1, 8, 100, "T");
  T.Init();
  int32_t* Before = &T[1];
  // Trim of an empty table reports nothing allocated but keeps the same storage address.
  T.Trim();
  EXPECT_EQ(T.Allocated_Length(), 0);
  EXPECT_EQ(T.Highest_Allocated(), 0);
  EXPECT_EQ(&T[1], Before);
  T.Free_Storage();
}

TEST(Table, TakeSavedAndRestoreGiveBackContents) {
  Table::Table<int32_t> T(1, 4, 100, "T");
  T.Init();
  T.Add_Items({10, 20, 30, 40, 50});
  // Take_Saved leaves the table empty with fresh storage of the initial 4 slots.
  auto Saved = T.Take_Saved();
  EXPECT_EQ(T.Last(), 0);
  EXPECT_EQ(T.Allocated_Length(), 4);
  T.Add_Item(7);
  // Restoring discards the 7 added in between and brings back the 5 items with their 14 slots (4
  // grown by at least 10).
  T.Restore_Saved(Saved);
  EXPECT_EQ(T.Last(), 5);
  EXPECT_EQ(T.Allocated_Length(), 14);
  for (int I = 1; I <= 5; ++I) {
    EXPECT_EQ(T[I], I * 10);
  }
  T.Free_Storage();
}

TEST(Table, AddItemFromOwnStorageSurvivesMove) {
  struct Big {
    int64_t Payload[64];
  };
  Table::Table<Big> T(1, 1, 100, "T");
  T.Init();
  Big B{};
  B.Payload[63] = 1234;
  T.Add_Item(B);
  for (int I = 0; I < 50; ++I) {
    // The argument refers into the table's own storage while the table is full, so Add_Item must
    // take the item before the storage moves; otherwise the payload would be lost.
    T.Add_Item(T[T.Last()]); // full table: the add moves the storage
  }
  EXPECT_EQ(T[T.Last()].Payload[63], 1234);
  T.Free_Storage();
}

TEST(Table, FreedTableGrowsBackToInitialSize) {
  Table::Table<int32_t> T(1, 30, 100, "T");
  T.Init();
  T.Free_Storage();
  EXPECT_EQ(T.Allocated_Length(), 0);
  T.Reset_Table();
  T.Add_Item(1);
  // After Free_Storage and a reset, the first add allocates the initial 30 slots again.
  EXPECT_EQ(T.Allocated_Length(), 30);
  T.Free_Storage();
}

} // namespace

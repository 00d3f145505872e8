/*
 * Tests the compile queue in Makeutl::Queue. Add_Source and Enqueue append (file, unit, index)
 * entries, and Take_Next hands them back in the order they were added. Marks keyed on file and
 * index stop a pair from being queued twice. The marks survive Reset_Queue, even a forced one, and
 * only Clear_Queued_Marks forgets them. For that reason TearDown clears the marks, so one test's
 * marks cannot reject another test's files. Other tests check the debug-q trace and growth past
 * the table's starting size.
 */
#include "core/capture.h"
#include "core/debug.h"
#include "core/namet.h"
#include "core/osint_support.h"
#include "make/make_util.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using Makeutl::Queue::Queue_Entry;
using Types::Name_Id;
using Types::No_Name;

class Compile_Queue : public ::testing::Test {
protected:
  // The name table must be set up before N can intern text. This unforced reset is the test's
  // first; a later unforced reset leaves entries in place, as
  // ResetsKeepTheMarksAndClearingForgetsThem shows.
  void SetUp() override {
    Output::Initialize();
    Namet::Initialize();
    Osint::Initialize();
    Makeutl::Initialize();
    Makeutl::Queue::Reset_Queue(false);
  }
  void TearDown() override {
    // Turning the trace flag off keeps the trace out of later tests. The marks are cleared here
    // because the resets in SetUp keep them.
    Debug::Debug_Flag_q = false;
    Makeutl::Queue::Clear_Queued_Marks();
  }
  // Interning the same text twice gives the same Name_Id, so the tests can compare ids instead of
  // text.
  static Name_Id N(const std::string& Text) { return Namet::Find_Or_Add_Name_Of_Text(Text); }

  // Takes every remaining entry, in order.
  static std::vector<Queue_Entry> Take_All() {
    std::vector<Queue_Entry> Taken;
    Queue_Entry Entry;
    // Take_Next returns false once every entry is taken, which ends the loop. Entry is overwritten
    // on each call.
    while (Makeutl::Queue::Take_Next(Entry)) {
      Taken.push_back(Entry);
    }
    return Taken;
  }

  // A command line that holds only the program name vurlmake and lives as long as the test.
  Test_Support::Fake_Command_Line Line{{"vurlmake"}};
};

TEST_F(Compile_Queue, EachFileAndIndexIsQueuedOnce) {
  const Name_Id P = N("p.adb");
  const Name_Id Q = N("q.adb");
  struct Offer {
    Name_Id File;
    Name_Id Unit;
    int32_t Index;
    bool Added;
  };
  // Only file and index decide a duplicate. Both the repeated (p.adb, 0) and the offer carrying
  // unit p%b are rejected, while (p.adb, 2) and (q.adb, 0) are new, which gives three entries.
  const Offer Offers[] = {
      {P, No_Name, 0, true},   {P, No_Name, 0, false}, // the same pair again
      {P, N("p%b"), 0, false},                         // the unit plays no part
      {P, No_Name, 2, true},                           // another unit of the same file
      {Q, N("q%s"), 0, true},  {P, No_Name, 2, false},
  };
  for (const Offer& O : Offers) {
    const int32_t Before = Makeutl::Queue::Length();
    EXPECT_EQ(Makeutl::Queue::Add_Source(O.File, O.Unit, O.Index), O.Added)
        << Namet::Name_Text(O.File) << " " << O.Index;
    // Length grows by one exactly when Add_Source returns true, so a rejected offer leaves no
    // entry behind.
    EXPECT_EQ(Makeutl::Queue::Length(), Before + (O.Added ? 1 : 0));
  }

  // Entries come back in the order they were accepted. The first keeps No_Name as its unit because
  // the accepted offer had none.
  const std::vector<Queue_Entry> Taken = Take_All();
  ASSERT_EQ(Taken.size(), 3u);
  EXPECT_EQ(Taken[0].File, P);
  EXPECT_EQ(Taken[0].Unit, No_Name);
  EXPECT_EQ(Taken[1].File, P);
  EXPECT_EQ(Taken[1].Index, 2);
  EXPECT_EQ(Taken[2].File, Q);
  EXPECT_EQ(Taken[2].Unit, N("q%s"));
  EXPECT_TRUE(Makeutl::Queue::All_Taken());
  EXPECT_EQ(Makeutl::Queue::Taken_Count(), 3);
}

// Many files, some with several units, and files whose ids differ by a
// power of two: each pair is queued once, before and after the marks grow.
TEST_F(Compile_Queue, ManyPairsAreEachQueuedOnce) {
  // Every file gets index 0, and every third file also gets index J % 7 + 1, which lies in 1..7.
  // For example, J = 3 adds (f3.adb, 4). That gives 6000 + 2000 = 8000 pairs.
  std::vector<std::pair<Name_Id, int32_t>> Pairs;
  for (int J = 0; J < 6000; ++J) {
    const Name_Id File = N("f" + std::to_string(J) + ".adb");
    Pairs.emplace_back(File, 0);
    if (J % 3 == 0) {
      Pairs.emplace_back(File, J % 7 + 1);
    }
  }
  for (const auto& [File, Index] : Pairs) {
    ASSERT_TRUE(Makeutl::Queue::Add_Source(File, No_Name, Index))
        << Namet::Name_Text(File) << " " << Index;
  }
  for (const auto& [File, Index] : Pairs) {
    ASSERT_FALSE(Makeutl::Queue::Add_Source(File, No_Name, Index))
        << Namet::Name_Text(File) << " " << Index;
  }
  // Pairs[0] is (f0.adb, 0), and J = 0 also added index 0 % 7 + 1 = 1. So index 2 is new and the
  // length becomes 8001.
  EXPECT_TRUE(Makeutl::Queue::Add_Source(Pairs[0].first, No_Name, 2));
  EXPECT_EQ(Makeutl::Queue::Length(), static_cast<int32_t>(Pairs.size()) + 1);
}

TEST_F(Compile_Queue, ResetsKeepTheMarksAndClearingForgetsThem) {
  const Name_Id P = N("p.adb");
  Makeutl::Queue::Enqueue(P, No_Name, 0);
  Queue_Entry Entry;
  ASSERT_TRUE(Makeutl::Queue::Take_Next(Entry));

  // A second reset without force changes nothing.
  Makeutl::Queue::Reset_Queue(false);
  // Length counts entries queued since the last forced reset, not entries still waiting, so it
  // stays 1 after the take.
  EXPECT_EQ(Makeutl::Queue::Length(), 1);
  EXPECT_EQ(Makeutl::Queue::Taken_Count(), 1);

  // A forced reset empties the queue, yet the mark stays.
  Makeutl::Queue::Reset_Queue(true);
  EXPECT_EQ(Makeutl::Queue::Length(), 0);
  EXPECT_EQ(Makeutl::Queue::Taken_Count(), 0);
  EXPECT_TRUE(Makeutl::Queue::All_Taken());
  EXPECT_FALSE(Makeutl::Queue::Add_Source(P, No_Name, 0));

  // Once the marks are cleared the file can be queued again; entries queued
  // before stay in place.
  Makeutl::Queue::Enqueue(N("q.adb"), No_Name, 0);
  Makeutl::Queue::Clear_Queued_Marks();
  EXPECT_EQ(Makeutl::Queue::Length(), 1);
  EXPECT_TRUE(Makeutl::Queue::Add_Source(N("q.adb"), No_Name, 0));
  EXPECT_TRUE(Makeutl::Queue::Add_Source(P, No_Name, 0));
  // File_At counts from 1, and a position past the last entry gives No_Name.
  EXPECT_EQ(Makeutl::Queue::File_At(1), N("q.adb"));
  EXPECT_EQ(Makeutl::Queue::File_At(2), N("q.adb"));
  EXPECT_EQ(Makeutl::Queue::File_At(3), P);
  EXPECT_EQ(Makeutl::Queue::File_At(4), No_Name);
}

TEST_F(Compile_Queue, TakingFromAnExhaustedQueueFindsNothing) {
  Queue_Entry Entry;
  // Taking from an empty queue fails without counting a take.
  EXPECT_FALSE(Makeutl::Queue::Take_Next(Entry));
  EXPECT_EQ(Makeutl::Queue::Taken_Count(), 0);
  Makeutl::Queue::Enqueue(N("p.adb"), No_Name, 0);
  EXPECT_FALSE(Makeutl::Queue::All_Taken());
  EXPECT_TRUE(Makeutl::Queue::Take_Next(Entry));
  EXPECT_FALSE(Makeutl::Queue::Take_Next(Entry));
  EXPECT_EQ(Makeutl::Queue::Taken_Count(), 1);
}

TEST_F(Compile_Queue, DebugFlagQTracesAdditionsAndRemovals) {
  Test_Support::Output_Capture Capture;
  // Capture starts before the flag is set, so it collects every trace line. An index of 0 prints
  // without ", index". Q_First is the next entry to take, so after both takes it is 3 while Q.Last
  // is 2.
  Debug::Debug_Flag_q = true;
  Makeutl::Queue::Enqueue(N("p.adb"), No_Name, 0);
  Makeutl::Queue::Enqueue(N("p.adb"), No_Name, 3);
  Makeutl::Queue::Enqueue(N("p.adb"), No_Name, 3); // already queued: no trace
  Queue_Entry Entry;
  Makeutl::Queue::Take_Next(Entry);
  Makeutl::Queue::Take_Next(Entry);
  EXPECT_EQ(Capture.Text(), "   Q := Q + [ p.adb ]\n"
                            "   Q_First =1\n"
                            "   Q.Last =1\n"
                            "   Q := Q + [ p.adb, 3 ]\n"
                            "   Q_First =1\n"
                            "   Q.Last =2\n"
                            "   Q := Q - [ p.adb ]\n"
                            "   Q_First =2\n"
                            "   Q.Last =2\n"
                            "   Q := Q - [ p.adb, 3 ]\n"
                            "   Q_First =3\n"
                            "   Q.Last =2\n");
}

TEST_F(Compile_Queue, TheTableGrowsPastItsInitialLength) {
  for (int J = 0; J < 1500; ++J) {
    // 1500 distinct files, each accepted once, so position 1500 holds the last one, u1499.adb.
    ASSERT_TRUE(Makeutl::Queue::Add_Source(N("u" + std::to_string(J) + ".adb"), No_Name, 0));
  }
  EXPECT_EQ(Makeutl::Queue::Length(), 1500);
  EXPECT_EQ(Makeutl::Queue::File_At(1500), N("u1499.adb"));
  EXPECT_EQ(Take_All().size(), 1500u);
}

} // namespace

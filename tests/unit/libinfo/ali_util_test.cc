/*
 * Tests the ALI utility layer: checksums computed from source files, the source table built from
 * the dependency lines of scanned library information files, stale-source detection by time stamp
 * and checksum, and the depth-first walk that reads withed library files. SetUp resets the global
 * name, source and library tables, and TearDown puts back the options the tests change, so one
 * test's settings do not reach the next. Helpers build library information text in memory and pass
 * it to ALI::Scan_ALI. The tests then call Enter_Sources_Of or Enter_All_Sources before
 * Find_Stale_Source, which looks up the entries those calls made. Run captures both output streams
 * so that messages can be compared exactly.
 */
#include "core/capture.h"
#include "core/csets.h"
#include "core/debug.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/osint_support.h"
#include "core/output.h"
#include "core/snames.h"
#include "core/stringt.h"
#include "core/uintp.h"
#include "core/urealp.h"
#include "libinfo/ali-util.h"
#include "libinfo/ali.h"
#include "libinfo/binderr.h"
#include "libinfo/sinput.h"
#include "libinfo/sources_support.h"

#include <ctime>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <utime.h>

namespace {

using ALI::Util::No_Checksum;
using Test_Support::Name;
using Types::Name_Id;
using Types::No_Name;

// A source whose token checksum is 16#90AB_C9A6#.
constexpr const char* Source_Text = "x := 1;\n";
// Lowercase hex of the value noted above, as written in a dependency line; the plain.adb case of
// ChecksumsOfFiles computes the same 0x90ABC9A6 from Source_Text.
constexpr const char* Source_Checksum = "90abc9a6";

class ALI_Util_Test : public ::testing::Test {
protected:
  // Here switches the working directory into the scratch directory; Dir is declared before Here
  // and members are built in declaration order, so the directory exists when Here takes its path.
  ALI_Util_Test() : Here(Dir.Path) {}

  // Starts every test from fresh name, source and library tables, so entries, loaded texts and
  // error counts left by an earlier test cannot change the results.
  void SetUp() override {
    Output::Initialize();
    Namet::Initialize();
    Snames::Initialize();
    Snames::Enter_Preset_Names();
    Osint::Initialize();
    Csets::Initialize();
    Stringt::Initialize();
    Uintp::Initialize();
    Urealp::Initialize();
    Sinput::Initialize();
    Sinput::Reset_Source_Tables();
    ALI::Initialize();
    ALI::Util::Initialize();
    Binderr::Reset_Counts();
    // The lookups in these tests need this to find the files written into the working directory.
    Opt::Search_Primary_Directory = true;
  }

  // Free_All_Sources drops the texts that checksum computation loaded; the options reset below are
  // the ones the tests change.
  void TearDown() override {
    Sinput::Free_All_Sources();
    Opt::Check_Source_Files = true;
    Opt::All_Sources_Required = false;
    Opt::Minimal_Recompilation = false;
    Opt::Verbose_Output = false;
    Opt::Stand_Alone_Interface_Seen = false;
    Opt::Keep_Warnings_Off_Ranges = false;
    Debug::Debug_Flag_t = false;
    Binderr::Reset_Counts();
    Output::Initialize();
  }

  // Writes a source and sets its modification time (seconds since 1970).
  void Write_Source(const std::string& File, const std::string& Text, std::time_t Time) {
    Dir.Write(File, Text);
    Touch(File, Time);
  }
  void Touch(const std::string& File, std::time_t Time) {
    // Access and modification time both become Time; the stale checks compare against the
    // modification time.
    const utimbuf Times{Time, Time};
    // An ASSERT in a void helper returns only from the helper, so after a failed utime the calling
    // test goes on with the wrong time.
    ASSERT_EQ(utime((Dir / File).c_str(), &Times), 0);
  }

  // Gives the stamp field of a dependency line for a time, so a test can record a stamp a known
  // number of seconds away from the file's modification time.
  static std::string Stamp_Text(std::time_t Time) {
    return std::string(Osint::Os_Time_To_Stamp(Time).View());
  }

  // Reads a library information file with the given dependency lines
  // (file, stamp, checksum).
  struct Dep {
    std::string File;
    std::string Stamp;
    std::string Checksum;
  };
  static ALI::Library_Info_Index Read_Deps(const std::string& ALI_File,
                                           std::initializer_list<Dep> Deps) {
    // The unit name is the file name up to its first dot, plus %b: p.ali gives unit p%b. One D
    // line follows for each dependency.
    std::string Text =
        "V \"zek\"\nP\nRN\nU " + ALI_File.substr(0, ALI_File.find('.')) + "%b x.adb\n\n";
    for (const Dep& D : Deps) {
      Text += "D " + D.File + " " + D.Stamp + " " + D.Checksum + "\n";
    }
    // The scanned text ends with EOF_Char.
    Text += Types::EOF_Char;
    // The text is scanned from memory under the given name, and no file is written for it.
    return ALI::Scan_ALI(Name(ALI_File), Text, false, "", false, false);
  }

  static std::string Stale(ALI::Library_Info_Index A, bool Read_Only = false) {
    const Name_Id N = ALI::Util::Find_Stale_Source(A, Read_Only);
    return N == No_Name ? "<none>" : Namet::Name_Text(N);
  }

  // The utilities store each source's index in the Source table as the integer info of its file
  // name; Reset_Source_Table sets that info back to 0.
  static const ALI::Util::Source_Entry& Entry_Of(const std::string& File) {
    return ALI::Util::Source[Namet::Name_Int_Info(Name(File))];
  }

  // What Action writes on standard output and standard error.
  struct Streams {
    std::string Out, Err;
  };
  static Streams Run(const std::function<void()>& Action) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    Action();
    // Text still held in the Output buffer is written out here, while both streams are still being
    // captured.
    Output::Flush_Buffer();
    Streams S;
    S.Err = ::testing::internal::GetCapturedStderr();
    S.Out = ::testing::internal::GetCapturedStdout();
    return S;
  }

  Test_Support::Scratch_Directory Dir;
  Test_Support::Scoped_Directory_Change Here;
  Test_Support::Saved_Search_Options Options;
  // Clears SOURCE_DATE_EPOCH for the test, so no clamp applies unless a test sets one itself.
  Test_Support::Scoped_Env Epoch{"SOURCE_DATE_EPOCH", std::nullopt};
  // Supplies a one-word command line for any code that reads the program's arguments.
  Test_Support::Fake_Command_Line Line{{"vurlbind"}};
  Test_Support::Saved_Scanner_Options Scanner_Options;
};

// Base modification time for the sources; the cases give recorded stamps as offsets in seconds
// from it.
constexpr std::time_t T0 = 1'700'000'000; // 2023-11-14 22:13:20

TEST_F(ALI_Util_Test, ChecksumsMatchWhenEqualAndPresent) {
  EXPECT_TRUE(ALI::Util::Checksums_Match(0x90ABC9A6, 0x90ABC9A6));
  EXPECT_TRUE(ALI::Util::Checksums_Match(0, 0));
  EXPECT_FALSE(ALI::Util::Checksums_Match(0x90ABC9A6, 0x90ABC9A7));
  // No_Checksum never matches, not even itself, while 0 is matched like any other value.
  EXPECT_FALSE(ALI::Util::Checksums_Match(No_Checksum, No_Checksum));
}

TEST_F(ALI_Util_Test, ChecksumsOfFiles) {
  using namespace std::string_literals;
  const struct {
    const char* File;
    std::string Text;
    uint32_t Checksum;
  } Cases[] = {
      {"plain.adb", "x := 1;\n", 0x90ABC9A6},
      {"comments.adb", "-- nothing but comments\n\n", 0xFFFFFFFF},
      // A UTF-8 byte order mark enters nothing.
      {"marked.adb", "\xEF\xBB\xBFx := 1;\n", 0x90ABC9A6},
      // Other marks give no checksum.
      {"utf16.adb", "\xFF\xFEx\0:\0=\0"s, No_Checksum},
      {"utf32.adb", "\0\0\xFE\xFFx"s, No_Checksum},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.File);
    Dir.Write(C.File, C.Text);
    // The count of loaded sources is taken before each computation; it must grow by one, even in
    // the cases that give No_Checksum.
    const Sinput::Source_File_Number Before = Sinput::Last_Source_File();
    EXPECT_EQ(ALI::Util::Compute_File_Checksum(Name(C.File)), C.Checksum);
    // The text stays loaded.
    EXPECT_EQ(Sinput::Last_Source_File(), Before + 1);
  }
  // The mark changed no option of the run.
  EXPECT_FALSE(Opt::Upper_Half_Encoding);
  EXPECT_EQ(Opt::Wide_Encoding_Method, Widechar::Method_Brackets);
  // A file that does not exist gives No_Checksum as well.
  EXPECT_EQ(ALI::Util::Compute_File_Checksum(Name("missing.adb")), No_Checksum);
}

TEST_F(ALI_Util_Test, StaleByTimeStamp) {
  Write_Source("a.adb", Source_Text, T0);
  const struct {
    std::time_t Recorded;
    const char* Stale;
  } Cases[] = {
      {T0, "<none>"},     {T0 + 2, "<none>"},                     // within two seconds
      {T0 - 2, "<none>"}, {T0 + 3, "a.adb"},  {T0 - 60, "a.adb"}, // the source is newer
  };
  // A source entry keeps the later of the stamps entered for it, so the tables are reset for each
  // case. Otherwise an earlier case's stamp could decide this one. Offsets of up to two seconds
  // either way pass, T0+3 is one second past that tolerance, and T0-60 shows that an older
  // recorded stamp also makes the source stale.
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Recorded - T0);
    ALI::Initialize();
    ALI::Util::Reset_Source_Table();
    const auto A = Read_Deps("p.ali", {{"a.adb", Stamp_Text(C.Recorded), Source_Checksum}});
    ALI::Util::Enter_Sources_Of(A);
    EXPECT_EQ(Stale(A), C.Stale);
  }
}

TEST_F(ALI_Util_Test, MissingSourcesAndReadOnlyMode) {
  Write_Source("a.adb", Source_Text, T0);
  const auto A = Read_Deps("p.ali", {{"gone.adb", Stamp_Text(T0), Source_Checksum},
                                     {"a.adb", Stamp_Text(T0 - 60), Source_Checksum}});
  ALI::Util::Enter_Sources_Of(A);
  // With no file to stamp, the entry keeps the recorded stamp and the library file that recorded
  // it.
  EXPECT_FALSE(Entry_Of("gone.adb").Source_Found);
  EXPECT_EQ(Entry_Of("gone.adb").Stamp_File, Name("p.ali"));
  EXPECT_EQ(Entry_Of("gone.adb").Stamp, Osint::Os_Time_To_Stamp(T0));
  // Both sources are stale; gone.adb is reported, and it comes first in the D lines.
  EXPECT_EQ(Stale(A), "gone.adb");
  // Read-only: the missing source is passed over, the changed one found.
  EXPECT_EQ(Stale(A, true), "a.adb");
}

TEST_F(ALI_Util_Test, StaleSourceTraceUnderDebugFlagT) {
  Write_Source("a.adb", Source_Text, T0);
  // The recorded stamp is 80 seconds older than the file, well past the two-second tolerance.
  const auto A = Read_Deps("p.ali", {{"a.adb", Stamp_Text(T0 - 80), Source_Checksum}});
  ALI::Util::Enter_Sources_Of(A);
  // Debug flag t traces each stale source through Output, where Output_Capture reads it back.
  Debug::Debug_Flag_t = true;
  Test_Support::Output_Capture Capture;
  EXPECT_EQ(Stale(A), "a.adb");
  EXPECT_EQ(Capture.Text(), "Source: \"a.adb\"\n"
                            "   time stamp expected: 20231114221200\n"
                            "      time stamp found: 20231114221320\n");
}

TEST_F(ALI_Util_Test, SourceDateEpochClampsTheSourceStamp) {
  // The file's stamp is clamped to T0-100, although its modification time is T0. A recorded T0-100
  // therefore matches, and a recorded T0 is 100 seconds off. The variable is read explicitly once
  // it has been set.
  Test_Support::Scoped_Env Clamp("SOURCE_DATE_EPOCH", std::to_string(T0 - 100));
  Osint::Read_Source_Date_Epoch();
  Write_Source("a.adb", Source_Text, T0);
  const struct {
    std::time_t Recorded;
    const char* Stale;
  } Cases[] = {{T0 - 100, "<none>"}, {T0, "a.adb"}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Recorded - T0);
    ALI::Initialize();
    ALI::Util::Reset_Source_Table();
    const auto A = Read_Deps("p.ali", {{"a.adb", Stamp_Text(C.Recorded), Source_Checksum}});
    ALI::Util::Enter_Sources_Of(A);
    EXPECT_EQ(Stale(A), C.Stale);
  }
}

TEST_F(ALI_Util_Test, MinimalRecompilationComparesChecksums) {
  // Edited in layout and comments only: same token checksum.
  Write_Source("a.adb", "X:=1; -- edited\n", T0);
  Write_Source("c.adb", "-- only comments\n", T0);
  const struct {
    bool Minimal;
    const char* File;
    const char* Checksum;
    const char* Stale;
    const char* Verbose;
  } Cases[] = {
      {true, "a.adb", Source_Checksum, "<none>",
       "   a.adb: up to date, different timestamps but same checksum\n"},
      {false, "a.adb", Source_Checksum, "a.adb", ""},
      {true, "a.adb", "12345678", "a.adb", ""},
      // A source without tokens has no checksum, so it never counts as
      // unchanged.
      {true, "c.adb", "ffffffff", "c.adb", ""},
  };
  // Verbose output lets the up-to-date note be checked; only the first case prints it, on standard
  // output.
  Opt::Verbose_Output = true;
  for (const auto& C : Cases) {
    SCOPED_TRACE(std::string(C.File) + " " + C.Checksum + (C.Minimal ? " -m" : ""));
    Opt::Minimal_Recompilation = C.Minimal;
    ALI::Initialize();
    ALI::Util::Reset_Source_Table();
    // The recorded stamp is 1000 seconds off the file's stamp, so only a matching checksum under
    // minimal recompilation can keep the source from being stale.
    const auto A = Read_Deps("p.ali", {{C.File, Stamp_Text(T0 - 1000), C.Checksum}});
    ALI::Util::Enter_Sources_Of(A);
    std::string Result;
    const Streams S = Run([&] { Result = Stale(A); });
    EXPECT_EQ(Result, C.Stale);
    EXPECT_EQ(S.Out, C.Verbose);
    // An unchanged source takes the stamp of the file in the dependency.
    const bool Unchanged = std::string(C.Stale) == "<none>";
    EXPECT_EQ(ALI::Sdep[ALI::ALIs[A].First_Dependency].Stamp == Osint::Os_Time_To_Stamp(T0),
              Unchanged);
  }
}

TEST_F(ALI_Util_Test, EachSourceIsScannedOncePerStamp) {
  Write_Source("a.adb", "x:=1;\n", T0);
  Opt::Minimal_Recompilation = true;
  // Minimal recompilation needs the source's checksum, so its text gets loaded; counting the
  // loaded sources shows how often that happens.
  auto Check_Two_Files = [&] {
    ALI::Initialize();
    ALI::Util::Reset_Source_Table();
    const auto P = Read_Deps("p.ali", {{"a.adb", Stamp_Text(T0 - 1000), Source_Checksum}});
    const auto Q = Read_Deps("q.ali", {{"a.adb", Stamp_Text(T0 - 1000), Source_Checksum}});
    // One call here, after both P and Q are read, unlike Enter_Sources_Of which takes one file.
    ALI::Util::Enter_All_Sources();
    EXPECT_EQ(Stale(P), "<none>");
    EXPECT_EQ(Stale(Q), "<none>");
  };
  Check_Two_Files();
  // Both files depend on a.adb, yet only one text was loaded, and the second reset did not load it
  // again.
  EXPECT_EQ(Sinput::Last_Source_File(), 1);
  // Also after the table is reset for the next main.
  Check_Two_Files();
  EXPECT_EQ(Sinput::Last_Source_File(), 1);
  // A new stamp means new contents, which are scanned.
  Touch("a.adb", T0 + 500);
  Check_Two_Files();
  // The new modification time loads a second text, because the one already loaded belongs to the
  // old stamp.
  EXPECT_EQ(Sinput::Last_Source_File(), 2);
}

TEST_F(ALI_Util_Test, SourcesNamedByManyFiles) {
  // No m.adb exists, so the entry comes only from the D lines: P, Q and R record different stamps
  // and checksums.
  const auto P = Read_Deps("p.ali", {{"m.adb", Stamp_Text(T0), "11111111"}});
  const auto Q = Read_Deps("q.ali", {{"m.adb", Stamp_Text(T0 + 60), "22222222"}});
  const auto R = Read_Deps("r.ali", {{"m.adb", Stamp_Text(T0 + 30), "22222222"}});
  ALI::Util::Enter_Sources_Of(P);
  // With only one file entered, its stamp and checksum have nothing to disagree with.
  EXPECT_TRUE(Entry_Of("m.adb").All_Timestamps_Match);
  EXPECT_TRUE(Entry_Of("m.adb").All_Checksums_Match);
  ALI::Util::Enter_Sources_Of(Q);
  ALI::Util::Enter_Sources_Of(R);
  const ALI::Util::Source_Entry& E = Entry_Of("m.adb");
  EXPECT_FALSE(E.Source_Found);
  EXPECT_FALSE(E.All_Timestamps_Match);
  EXPECT_FALSE(E.All_Checksums_Match);
  // The later stamp is kept, with the file that gave it.
  EXPECT_EQ(E.Stamp, Osint::Os_Time_To_Stamp(T0 + 60));
  EXPECT_EQ(E.Stamp_File, Name("q.ali"));
  // The checksum kept is 22222222, the value Q and R recorded.
  EXPECT_EQ(E.Checksum, 0x22222222u);
  // All three library files share a single entry for m.adb.
  EXPECT_EQ(ALI::Util::Source.Last(), 1);

  // No checksum matches, not even itself.
  const auto S = Read_Deps("s.ali", {{"n.adb", Stamp_Text(T0), "ffffffff"}});
  // ffffffff stands for no checksum, as the comments-only sources above show. The equal fields
  // match as stamps but not as checksums.
  const auto T = Read_Deps("t.ali", {{"n.adb", Stamp_Text(T0), "ffffffff"}});
  ALI::Util::Enter_Sources_Of(S);
  ALI::Util::Enter_Sources_Of(T);
  EXPECT_TRUE(Entry_Of("n.adb").All_Timestamps_Match);
  EXPECT_FALSE(Entry_Of("n.adb").All_Checksums_Match);

  // Resetting forgets the entries and their names' marks.
  ALI::Util::Reset_Source_Table();
  EXPECT_EQ(ALI::Util::Source.Last(), 0);
  EXPECT_EQ(Namet::Name_Int_Info(Name("m.adb")), 0);
}

TEST_F(ALI_Util_Test, WithoutCheckingSourceFiles) {
  Write_Source("here.adb", Source_Text, T0);
  // With source checking off, one recorded stamp is taken as it is and here.adb is not looked at,
  // although it exists.
  Opt::Check_Source_Files = false;
  const auto P = Read_Deps("p.ali", {{"here.adb", Stamp_Text(T0 - 50), Source_Checksum}});
  ALI::Util::Enter_Sources_Of(P);
  EXPECT_FALSE(Entry_Of("here.adb").Source_Found);
  EXPECT_EQ(Entry_Of("here.adb").Stamp, Osint::Os_Time_To_Stamp(T0 - 50));
  // A second, different stamp makes the file's own stamp count.
  const auto Q = Read_Deps("q.ali", {{"here.adb", Stamp_Text(T0 - 20), Source_Checksum}});
  ALI::Util::Enter_Sources_Of(Q);
  // Once a second, different stamp is recorded, the file itself is consulted, and its stamp T0
  // replaces both recorded ones.
  EXPECT_TRUE(Entry_Of("here.adb").Source_Found);
  EXPECT_EQ(Entry_Of("here.adb").Stamp, Osint::Os_Time_To_Stamp(T0));
  EXPECT_EQ(Entry_Of("here.adb").Stamp_File, Name("here.adb"));
}

TEST_F(ALI_Util_Test, RequiredSourcesThatCannotBeFound) {
  Opt::All_Sources_Required = true;
  const auto P = Read_Deps("p.ali", {{"gone.adb", Stamp_Text(T0), Source_Checksum}});
  // With every source required, a source that cannot be located posts an error through Binderr, on
  // standard error, and it is counted.
  const Streams S = Run([&] { ALI::Util::Enter_Sources_Of(P); });
  EXPECT_EQ(S.Err, "error: cannot locate \"gone.adb\"\n");
  EXPECT_EQ(Binderr::Error_Count, 1);
}

// Library information files for the withed-library walk.
class Withed_Libraries_Test : public ALI_Util_Test {
protected:
  // Writes u.ali for unit u with the given P-line flags, withing the units
  // named.
  void Write_Unit(const std::string& U, std::initializer_list<std::string> Withed,
                  const std::string& Flags = "") {
    // Writes the text to disk as U.ali, where the walk looks for it.
    Dir.Write(U + ".ali", Unit_Text(U, Withed, Flags));
  }
  static std::string Unit_Text(const std::string& U, std::initializer_list<std::string> Withed,
                               const std::string& Flags) {
    // Each unit is a spec, U%s from U.ads. Flags go on the P line, and each W line names the
    // withed spec and its library file W.ali.
    std::string Text = "V \"zek\"\nP" + Flags + "\nRN\nU " + U + "%s " + U + ".ads\n";
    for (const std::string& W : Withed) {
      Text += "W " + W + "%s " + W + ".ads " + W + ".ali\n";
    }
    return Text + "\n";
  }
  static ALI::Library_Info_Index Read_Main(const std::string& U,
                                           std::initializer_list<std::string> Withed) {
    // The main unit is scanned from memory, so main.ali exists only as the first library file
    // read.
    const std::string Text = Unit_Text(U, Withed, "") + Types::EOF_Char;
    return ALI::Scan_ALI(Name(U + ".ali"), Text, false, "", false, false);
  }
  static std::string Files_Read() {
    std::string Files;
    // Library files are listed from index 1 upward, in the order they were read.
    for (ALI::Library_Info_Index A = 1; A <= ALI::Last_Library_File(); ++A) {
      Files += (A > 1 ? " " : "") + Namet::Name_Text(ALI::ALIs[A].Library_File);
    }
    return Files;
  }
};

TEST_F(Withed_Libraries_Test, ReadDepthFirst) {
  // main withs a and c; a withs b and main back, b withs a, and c withs b. The walk reads a, then
  // b through a, before c, and files already read are not read again, which gives four files.
  Write_Unit("a", {"b", "main"});
  Write_Unit("b", {"a"});
  Write_Unit("c", {"b"});
  const auto Main = Read_Main("main", {"a", "c"});
  const Streams S = Run([&] { ALI::Util::Read_Withed_Libraries(Main); });
  EXPECT_EQ(Files_Read(), "main.ali a.ali b.ali c.ali");
  EXPECT_EQ(S.Err, "");
  EXPECT_EQ(Binderr::Error_Count, 0);
}

TEST_F(Withed_Libraries_Test, AMissingFileStopsTheWalk) {
  Write_Unit("a", {"gone", "b"});
  Write_Unit("b", {});
  Write_Unit("c", {});
  const auto Main = Read_Main("main", {"a", "c"});
  const Streams S = Run([&] { ALI::Util::Read_Withed_Libraries(Main); });
  // gone comes before b among a's withs, so the walk stops at it: neither b nor c is read after
  // the error.
  EXPECT_EQ(S.Err, "error: \"gone.ali\" not found, \"gone.ads\" must be compiled\n");
  EXPECT_EQ(Files_Read(), "main.ali a.ali");

  // Unless warnings-off ranges are kept: then it is passed over.
  Opt::Keep_Warnings_Off_Ranges = true;
  // Tables and counts are cleared so that the second walk starts from an empty list.
  ALI::Reset_Library_Tables();
  Binderr::Reset_Counts();
  const auto Again = Read_Main("main", {"a", "c"});
  const Streams T = Run([&] { ALI::Util::Read_Withed_Libraries(Again); });
  EXPECT_EQ(T.Err, "");
  EXPECT_EQ(Files_Read(), "main.ali a.ali b.ali c.ali");
}

TEST_F(Withed_Libraries_Test, FilesWithErrorsOrNoObject) {
  // The CE and NO flags on the P line lead to the two errors expected below.
  Write_Unit("bad", {"x"}, " CE");
  Write_Unit("noobj", {}, " NO");
  Write_Unit("x", {});
  const auto Main = Read_Main("main", {"bad", "noobj"});
  const Streams S = Run([&] { ALI::Util::Read_Withed_Libraries(Main); });
  EXPECT_EQ(S.Err, "error: \"bad.ads\" had errors, must be fixed, and recompiled\n"
                   "error: \"noobj.ads\" must be recompiled\n");
  // x, withed only by bad, is never read.
  EXPECT_EQ(Binderr::Error_Count, 2);
  // Neither is walked further, and both count as not read.
  EXPECT_EQ(Files_Read(), "main.ali bad.ali noobj.ali");
  EXPECT_EQ(Namet::Name_Int_Info(Name("bad.ali")), 0);
  EXPECT_EQ(Namet::Name_Int_Info(Name("noobj.ali")), 0);
}

TEST_F(Withed_Libraries_Test, StandAloneLibraryInterfaces) {
  // The SL flag makes lib a stand-alone interface: its with of inner is scanned but not followed.
  Write_Unit("lib", {"inner"}, " SL");
  Write_Unit("inner", {});
  Write_Unit("user", {"lib"});
  const auto Main = Read_Main("main", {"lib", "user"});
  ALI::Util::Read_Withed_Libraries(Main);
  // The interface's own withs are not followed.
  EXPECT_EQ(Files_Read(), "main.ali lib.ali user.ali");
  EXPECT_TRUE(Opt::Stand_Alone_Interface_Seen);
  EXPECT_TRUE(ALI::Util::Interface_Set_Get(Name("lib.ali")));
  EXPECT_FALSE(ALI::Util::Interface_Set_Get(Name("user.ali")));
  // Both withs of the interface are marked, the second from the set.
  for (ALI::With_Entry_Index W = 1; W <= ALI::Withs.Last(); ++W) {
    SCOPED_TRACE(Namet::Name_Text(ALI::Withs[W].Unit_Name));
    // Only the withs naming lib.ali, from main and from user, are marked; lib's with of inner is
    // not.
    EXPECT_EQ(ALI::Withs[W].SAL_Interface, ALI::Withs[W].Library_File == Name("lib.ali"));
  }
}

TEST_F(Withed_Libraries_Test, ALongChainDoesNotExhaustTheStack) {
  // A chain of 100,000 units, each withing the next; the walk must read all of them, giving Length
  // + 1 files, with u100000.ali last.
  constexpr int Length = 100'000;
  auto Unit_Name = [](int J) { return "u" + std::to_string(J); };
  for (int J = 1; J < Length; ++J) {
    Write_Unit(Unit_Name(J), {Unit_Name(J + 1)});
  }
  Write_Unit(Unit_Name(Length), {});
  const auto Main = Read_Main("main", {Unit_Name(1)});
  ALI::Util::Read_Withed_Libraries(Main);
  EXPECT_EQ(ALI::Last_Library_File(), Length + 1);
  EXPECT_EQ(ALI::ALIs[Length + 1].Library_File, Name(Unit_Name(Length) + ".ali"));
}

TEST_F(ALI_Util_Test, InterfaceSetBuckets) {
  // File_Hash reduces a name modulo 1001, so 1002 falls in bucket 1, and names 1001 apart share a
  // bucket.
  EXPECT_EQ(ALI::Util::File_Hash(1002), 1u);
  EXPECT_EQ(ALI::Util::File_Hash(Types::No_Name), Types::Hash_Mod(Types::No_Name, 1001));
  const Name_Id A = Name("a.ali");
  const Name_Id B = A + 1001; // same bucket
  ALI::Util::Interface_Set_Set(A, true);
  // Two names in one bucket keep separate values, each set and read back on its own.
  ALI::Util::Interface_Set_Set(B, false);
  EXPECT_TRUE(ALI::Util::Interface_Set_Get(A));
  EXPECT_FALSE(ALI::Util::Interface_Set_Get(B));
  ALI::Util::Interface_Set_Set(A, false);
  EXPECT_FALSE(ALI::Util::Interface_Set_Get(A));
  ALI::Util::Interface_Set_Set(B, true);
  // Resetting the source table also clears the interface set.
  ALI::Util::Reset_Source_Table();
  EXPECT_FALSE(ALI::Util::Interface_Set_Get(B));
}

} // namespace

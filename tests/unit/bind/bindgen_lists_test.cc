// The object file and linker option list at the end of the generated body,
// and the listings of -O and -K.
#include "bindgen_support.h"
#include "core/capture.h"

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Test_Support::Has_Lines;
using Test_Support::Lines_Of;

// Each case needs a fresh fixture because the Opt and Targparm flags are globals that TearDown
// resets.
class Bindgen_Lists : public Test_Support::Bindgen_Test {
protected:
  // Two user packages with linker options, a and b (elaborated after a),
  // and a run-time unit of the tasking library with an option of its own.
  void Program_With_Options() {
    // "M P W=b" goes before the P line as the head of main.ali, marking the main procedure.
    Library_File("main.ali", Ali("U main%b main.adb 11111111 NE SU\n", "M P W=b\n"));
    Library_File("a.ali", Ali("U a%s a.ads 22222222 NE PK\nL \"-lfoo\"\nL \"-lbar\"\n"));
    Library_File("b.ali", Ali("U b%s b.ads 33333333 NE PK\nL \"-lbee\"\n"));
    // Reading this file under its run-time name puts -lpthread after the default libraries in the
    // list, although its object comes first.
    Library_File("s-osinte.ali", Ali("U system.os_interface%s s-osinte.ads 44444444 NE PK\n"
                                     "L \"-lpthread\"\n"));
    // Puts a after the run-time unit and b after a, so the expected options show the order rule.
    // User units' options come in reverse elaboration order (b's -lbee before a's), each unit's
    // own options in file order.
    Elaborate({"system.os_interface%s", "a%s", "b%s", "main%b"});
  }

  // The item lines of the body's list, without their prefix.
  static std::vector<std::string> Items(const std::string& Body) {
    std::vector<std::string> Items;
    // Only lines strictly between the markers are items. The END marker must match with its three
    // trailing spaces, or collection would run to the end of the text.
    bool In = false;
    for (const std::string& L : Lines_Of(Body)) {
      if (L == "--  BEGIN Object file/option list") {
        In = true;
      } else if (L == "--  END Object file/option list   ") {
        In = false;
      } else if (In) {
        // Each item has the 8-character prefix "   --   ", which is cut off before comparing.
        EXPECT_EQ(L.substr(0, 8), "   --   ");
        Items.push_back(L.substr(8));
      }
    }
    return Items;
  }
};

TEST_F(Bindgen_Lists, ObjectsThenOptionsInTheirOrder) {
  struct Case {
    const char* Name;
    std::function<void()> Set;
    std::vector<std::string> Items;
  };
  // Objects come in elaboration order, then -Llib/ from the library directory, whatever the flags.
  const std::vector<std::string> Objects = {"./s-osinte.o", "./a.o", "./b.o", "./main.o", "-Llib/"};
  const Case Cases[] = {
      {"static run time",
       [] {},
       {"-static", "-lbee", "-lfoo", "-lbar", "-ldrosk", "-lvurl", "-lpthread"}},
      {"-shared",
       [] { Opt::Shared_Runtime = true; },
       {"-shared", "-lbee", "-lfoo", "-lbar", "-ldrosk-12", "-lvurl-12", "-lpthread"}},
      {"-nostdlib",
       [] { Opt::No_Default_Library_Dirs = true; },
       {"-lbee", "-lfoo", "-lbar", "-lpthread"}},
      {"no run time",
       [] { Opt::No_Run_Time_Mode = true; },
       {"-lbee", "-lfoo", "-lbar", "-lpthread"}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    // TearDown then SetUp clears the flags and tables left by the previous case before the program
    // is loaded again.
    TearDown();
    SetUp();
    Program_With_Options();
    // The flag is set after loading, so it affects only generation. -shared gives the suffixed
    // default libraries. -nostdlib and no-run-time mode drop -static and both defaults but keep
    // every unit option.
    C.Set();
    std::vector<std::string> Expected = Objects;
    Expected.insert(Expected.end(), C.Items.begin(), C.Items.end());
    const auto [Spec, Body] = Generate();
    EXPECT_EQ(Items(Body), Expected);
  }
}

TEST_F(Bindgen_Lists, ObjectOncePerFileAndOnlyWhenPresent) {
  Library_File("main.ali", Ali("U main%b main.adb 11111111 NE SU\n", "M P W=b\n"));
  Library_File("p.ali", Ali("U p%b p.adb 22222222 NE PK\n\nU p%s p.ads 33333333 NE PK\n"));
  // gone.ali is written without an object, so no ./gone.o appears. p's spec and body share p.o,
  // which is listed once.
  Library_File("gone.ali", Ali("U gone%s gone.ads 44444444 NE PK\n"), true);
  Elaborate({"p%s", "gone%s", "p%b", "main%b"});
  const auto [Spec, Body] = Generate();
  EXPECT_EQ(Items(Body),
            (std::vector<std::string>{"./p.o", "./main.o", "-Llib/", "-static", "-lvurl"}));
}

TEST_F(Bindgen_Lists, ListingsOfObjectsAndOptions) {
  struct Case {
    const char* Name;
    std::function<void()> Set;
    std::string Listing;
  };
  // -O prints objects only, without -Llib/. -K prints a header, blank lines and a three-space
  // indent. -Z strips that formatting down to one option per line.
  const Case Cases[] = {
      {"-O", [] { Opt::List_Object_Files = true; }, "./s-osinte.o\n./a.o\n./b.o\n./main.o\n"},
      {"-K", [] { Opt::List_Linker_Options = true; },
       "\n     LINKER OPTION LIST\n\n   -Llib/\n   -lbee\n   -lfoo\n   -lbar\n   -ldrosk\n"
       "   -lvurl\n   -lpthread\n\n"},
      {"-K -Z",
       [] {
         Opt::List_Linker_Options = true;
         Opt::Zero_Formatting = true;
       },
       "-Llib/\n-lbee\n-lfoo\n-lbar\n-ldrosk\n-lvurl\n-lpthread\n"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    TearDown();
    SetUp();
    Program_With_Options();
    C.Set();
    Test_Support::Output_Capture Capture;
    Generate();
    // The listing goes through the output buffer, so it must be flushed before the capture is
    // read.
    Output::Flush_Buffer();
    EXPECT_EQ(Capture.Text(), C.Listing);
  }
}

TEST_F(Bindgen_Lists, ObjectListFile) {
  Program_With_Options();
  Opt::List_Object_Files = true;
  Opt::Object_List_File_Name = "objects.txt";
  const auto [Spec, Body] = Generate();
  Output::Flush_Buffer();
  // The -O listing goes to the named file instead of standard output, and the body still holds the
  // full list.
  EXPECT_EQ(Test_Support::Read_File(Dir / "objects.txt"), "./s-osinte.o\n./a.o\n./b.o\n./main.o\n");
  EXPECT_TRUE(Has_Lines(Body, {"   --   ./main.o", "   --   -Llib/"}));
}

TEST_F(Bindgen_Lists, ObjectListFileThatCannotBeCreated) {
  Program_With_Options();
  Opt::List_Object_Files = true;
  Opt::Object_List_File_Name = "no/such/dir/objects.txt";
  // A list file that cannot be created ends the run with exit code 4 and this message.
  EXPECT_EXIT(Generate(), ::testing::ExitedWithCode(4),
              "cannot create list file: no/such/dir/objects.txt");
}

TEST_F(Bindgen_Lists, EmptyOptionsAreSkipped) {
  Library_File("main.ali", Ali("U main%b main.adb 11111111 NE SU\n", "M P W=b\n"));
  // Empty L lines contribute no item, and the body must hold no NUL byte.
  Library_File("a.ali", Ali("U a%s a.ads 22222222 NE PK\nL \"\"\nL \"-lfoo\"\nL \"\"\n"));
  Elaborate({"a%s", "main%b"});
  const auto [Spec, Body] = Generate();
  EXPECT_EQ(Items(Body), (std::vector<std::string>{"./a.o", "./main.o", "-Llib/", "-static",
                                                   "-lfoo", "-lvurl"}));
  EXPECT_EQ(Body.find('\0'), std::string::npos);
}

TEST_F(Bindgen_Lists, ItemsThatWouldBreakTheTextAreRefused) {
  Library_File("main.ali", Ali("U main%b main.adb 11111111 NE SU\n", "M P W=b\n"));
  Library_File("a.ali",
               Ali("U a%s a.ads 22222222 NE PK\nL \"-la{0A}--  END Object file/option list\"\n"
                   "L \"-lb{0D}\"\nL \"-lgood\"\n"));
  Elaborate({"a%s", "main%b"});
  Test_Support::Output_Capture Capture;
  EXPECT_THROW(Generate(), Types::Unrecoverable_Error);
  Output::Flush_Buffer();
  // Both bracketed options are reported, one error each, and -lgood raises none. Generation stops
  // with Unrecoverable_Error before either file exists.
  EXPECT_EQ(Binderr::Error_Count, 2);
  EXPECT_FALSE(std::ifstream(Dir / "b~main.ads").good());
  EXPECT_FALSE(std::ifstream(Dir / "b~main.adb").good());
}

TEST_F(Bindgen_Lists, AQuotationMarkInTheFileNameIsDoubled) {
  Small_Program();
  Bindgen::Write_Binder_Program("a\"b.adb", Order);
  const std::string Body = Test_Support::Read_File(Dir / "a\"b.adb");
  EXPECT_TRUE(
      Has_Lines(Body, {"pragma Source_File_Name (ada_main, Spec_File_Name => \"a\"\"b.ads\");",
                       "pragma Source_File_Name (ada_main, Body_File_Name => \"a\"\"b.adb\");"}));
  // A tab in the name is refused with exit code 4.
  EXPECT_EXIT(Bindgen::Write_Binder_Program("a\tb.adb", Order), ::testing::ExitedWithCode(4),
              "control character in generated file name");
}

TEST_F(Bindgen_Lists, GeneratedFilesReplaceWhatWasThere) {
  Small_Program();
  // A link planted under the generated name is replaced, not written through.
  Dir.Write("target.txt", "keep");
  // The planted link points at target.txt. The writer must replace the link with a regular file,
  // so target.txt keeps "keep".
  ASSERT_EQ(symlink("target.txt", (Dir / "b~main.adb").c_str()), 0);
  Generate();
  EXPECT_EQ(Test_Support::Read_File(Dir / "target.txt"), "keep");
  struct stat Status;
  // lstat is used, not stat, so the check sees the name itself rather than anything it points to.
  ASSERT_EQ(lstat((Dir / "b~main.adb").c_str(), &Status), 0);
  EXPECT_TRUE(S_ISREG(Status.st_mode));
}

} // namespace

// Make: the main procedure of vurlmake, from the command line to the exit,
// one main file after the other.
#include "make/make.h"

#include "core/command_line.h"
#include "core/debug.h"
#include "core/fname.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint-m.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/switch.h"
#include "core/targparm.h"
#include "core/vurlvsn.h"
#include "libinfo/ali.h"
#include "make/make_usage.h"
#include "make/make_util-platform.h"
#include "make/make_util.h"

#include <cstdlib>

namespace Make {

namespace {

// Dependency lines of "-M" are continued before they pass this width.
constexpr int32_t Listing_Width = 76;

void Write_Name(Name_Id Name) {
  Output::Write_Text(Namet::Name_Text(Name));
}

// Whether the main's library information file declares a main subprogram,
// for a run that binds or links without compiling. Without a readable file
// the main counts as a program: the bind or link step then reports what is
// missing.
bool Main_Library_Info_Declares_Program(Name_Id Main_Source, int32_t Main_Index) {
  // The name of the library information file is derived from the main's simple name and its index,
  // so a directory given with the main plays no part here.
  const Name_Id Library_Name =
      Osint::Library_Info_Name_For(Osint::Without_Directory(Main_Source), Main_Index);
  Name_Id Full_Name = Osint::Locate_Library_File(Library_Name);
  // In place, the file sits beside the source, so when the library path does not have it, it is
  // looked for in the source's directory.
  if (Full_Name == Types::No_Name && Opt::In_Place_Mode) {
    const Name_Id Source = Osint::Locate_Source_File(Osint::Without_Directory(Main_Source));
    if (Source != Types::No_Name) {
      Full_Name = Osint::Locate_Library_File(Makeutl::Enter_Name(
          Namet::Name_Text(Osint::Directory_Part(Source)) + Namet::Name_Text(Library_Name)));
    }
  }
  if (Full_Name == Types::No_Name) {
    return true;
  }

  // Only the main's own declarations are wanted: its object is not checked.
  const bool Saved_Check = Opt::Check_Object_Files;
  Opt::Check_Object_Files = false;
  Osint::File_Attributes Attributes = Osint::Unknown_Attributes;
  const Osint::Library_Text Text = Osint::Load_Library_Info_From_Path(Full_Name, Attributes, false);
  // The setting is restored right after the load, so the rest of the run keeps the user's choice.
  Opt::Check_Object_Files = Saved_Check;
  if (Text.Text == nullptr) {
    return true;
  }
  ALI::Reset_Library_Tables();
  const ALI::Library_Info_Index A = ALI::Scan_ALI(Library_Name, Text, true, "X", false, false);
  std::free(Text.Text);
  // A file that does not scan counts as a program, like a missing one, so the bind or link step
  // reports the problem.
  return A == ALI::No_Library_Info || ALI::ALIs[A].Main_Kind != ALI::Main_Kind::NONE;
}

// The executable of the main: the name after the earliest "-o" among the
// linker switches, else the main's name without its suffix.
Name_Id Executable_Of(Name_Id Main_Source) {
  Name_Id Executable = Types::No_Name;
  // The scan runs from the last switch down and overwrites Executable at each "-o", so the
  // earliest one wins: for [-o, a, -o, b], J = 2 gives b, then J = 0 gives a. An "-o" in the last
  // place has no name after it and is skipped.
  for (int32_t J = Linker_Switches.Last(); J >= Linker_Switches.First; --J) {
    if (std::string_view(Linker_Switches[J]) != "-o" || J == Linker_Switches.Last()) {
      continue;
    }
    if (Osint::Command_Line_File_Count() > 1) {
      Osint::Stop_With_Error("cannot specify a single executable for several mains");
    }
    Executable = Namet::Add_Unhashed_Name_Of_Text(Linker_Switches[J + 1]);
    Makeutl::Report_Verbose(Executable, "final executable", Types::No_Name, "", "  -> ",
                            Opt::Detail_Level::LOW);
  }
  if (Executable == Types::No_Name) {
    // For "hello.adb" the suffix is removed, giving "hello", then the platform's executable
    // suffix, if any, is added.
    Executable = Osint::With_Executable_Suffix(Osint::Without_Suffix(Main_Source), false);
  }
  return Executable;
}

// What the first main needs beyond the start-up.
void Prepare_First_Main() {
  Osint::Establish_Search_Path();
  Targparm::Load_Target_Parameters();
  // The programs are looked up once for the whole run; a program that is not found leaves its path
  // empty, which Start_Compiler turns into a failure.
  Compiler_Path = Makeutl::Platform::Locate_Exec_On_Path(Compiler_Name);
  Binder_Path = Makeutl::Platform::Locate_Exec_On_Path(Binder_Name);
  Linker_Path = Makeutl::Platform::Locate_Exec_On_Path(Linker_Name);
  if (Debug::Debug_Flag_m) {
    Output::Write_Text("Maximum number of simultaneous compilations = ");
    Output::Write_Integer(Opt::Maximum_Processes);
    Output::End_Line();
  }
  // Indexed from 1.
  Temp_Mapping_File_Names.assign(static_cast<size_t>(Opt::Maximum_Processes) + 1, Types::No_Name);
  Free_Mapping_File_Indexes.assign(static_cast<size_t>(Opt::Maximum_Processes) + 1, 0);
  Last_Temp_Mapping_File_Name = 0;
  Last_Free_Mapping_File_Index = 0;
}

// The run without any file: the usage text when there is no argument at
// all, else a hint towards "--help".
[[noreturn]] void End_Without_File() {
  Targparm::Load_Target_Parameters();
  if (Command_Line::Argument_Count() == 0) {
    // Usage_Pending is cleared first, so the usage text is written at most once.
    if (Usage_Pending) {
      Usage_Pending = false;
      Make_Usage();
    }
  } else {
    Output::Select_Standard_Error();
    Output::Write_Text("try \"");
    Output::Write_Text(Osint::Command_Simple_Name());
    Output::Write_Text_Line(" --help\" for more information.");
  }
  Makeutl::Exit_Tool();
}

void Write_Link_Summary(const Table::Table<Name_Id, int32_t>& Links, std::string_view Outcome) {
  for (int32_t J = Links.First; J <= Links.Last(); ++J) {
    Output::Write_Text("Linking of \"");
    Write_Name(Links[J]);
    Output::Write_Text("\" ");
    Output::Write_Text_Line(Outcome);
  }
}

} // namespace

void Write_Dependency_Listing() {
  Output::Select_Standard_Output();
  for (ALI::Library_Info_Index A = 1; A <= ALI::Last_Library_File(); ++A) {
    Name_Id Library_File = ALI::ALIs[A].Library_File;
    if (Opt::In_Place_Mode) {
      const Name_Id Located = Osint::Locate_Library_File(Library_File);
      if (Located != Types::No_Name) {
        Library_File = Located;
      }
    }
    const Name_Id Object = Osint::M::Object_Name_For_Library_Info(Library_File);
    Write_Name(Object);
    Output::Write_Text(" :");
    // Position counts the columns written on the line, starting with the object's name and " :".
    int32_t Position = Namet::Name_Length(Object) + 2;

    for (ALI::Dependency_Index D = ALI::ALIs[A].First_Dependency; D <= ALI::ALIs[A].Last_Dependency;
         ++D) {
      Name_Id Source = ALI::Sdep[D].Source_File;
      if (!Opt::Consider_All_Files && Fname::Is_Internal_File(Source, true)) {
        continue;
      }
      // Under "-q" each source is listed as the library information file records it, without being
      // located.
      if (!Opt::Quiet_Output) {
        // A source that is not found is listed as recorded.
        const Name_Id Located = Osint::Locate_Source_File(Source);
        if (Located != Types::No_Name) {
          Source = Located;
        }
      }
      const int32_t Length = Namet::Name_Length(Source);
      // A name that would pass the width moves to a new line after " \". With Position 7 and a
      // 70-character name, 77 > 76 wraps the line, and Position becomes 70, then 71 for the space
      // written before the name.
      if (Position + Length > Listing_Width) {
        Output::Write_Text(" \\");
        Output::End_Line();
        Position = Length;
      } else {
        Position += Length;
      }
      ++Position;
      Output::Write_Character(' ');
      Write_Name(Source);
    }
    Output::End_Line();
  }
  // The listing needs standard output; standard error becomes current again unless commands go to
  // standard output.
  if (!Opt::Commands_To_Stdout) {
    Output::Select_Standard_Error();
  }
}

bool Bind_Or_Link_Main(Name_Id Main_Source) {
  // Checking objects, listing dependencies, "-u" or both steps turned off end the main after its
  // compile loop.
  if (Opt::Check_Objects_Only || Opt::List_Dependencies || Unique_Compile ||
      (!Do_Bind_Step && !Do_Link_Step)) {
    return false;
  }
  // With no main subprogram, or when building a full project, the main is not examined.
  if (Opt::No_Main_Subprogram || Opt::Build_Full_Project) {
    return true;
  }
  return Do_Compile_Step ? Main_Is_Program
                         : Main_Library_Info_Declares_Program(Main_Source, Opt::Main_Index);
}

void Fail_Build(std::string_view Message) {
  Makeutl::Fail_Tool(Message, true);
}

void Fail_Build_Silently() {
  Fail_Build("");
}

void Build_Programs() {
  Install_Interrupt_Handler();
  // The steps are all switched on before Initialize_Make, because its scan of the command line
  // turns off the ones the step switches exclude.
  Do_Compile_Step = true;
  Do_Bind_Step = true;
  Do_Link_Step = true;
  Reset_Obsoleted();

  Initialize_Make();

  Failed_Links.Init();
  Successful_Links.Init();

  if (Opt::Main_Index != 0 && Osint::Command_Line_File_Count() > 1) {
    Fail_Build("cannot specify several mains with a multi-unit index");
  }
  if (Opt::Verbose_Output) {
    Output::End_Line();
    Switch::Show_Version("VURLMAKE", "1992", Vurlvsn::Version_Text);
  }
  if (Osint::Command_Line_File_Count() == 0) {
    End_Without_File();
  }

  Name_Id Main_Source = Osint::M::Take_Next_Main_File();
  if (Opt::List_Dependencies) {
    Opt::Check_Objects_Only = true;
  }
  // "-I-" is appended and the main's directory is put in front of every compiler switch, so the
  // list starts with the main's directory and ends with "-I-", the pair that
  // Drop_Current_Directory_Pair in make-invoke.cc removes for a source of the current directory.
  Store_Tool_Switch("-I-", COMPILER);
  if (Opt::Search_Primary_Directory) {
    Store_Tool_Switch("-I" + Osint::With_Trailing_Separator(Osint::Main_Source_Directory()),
                      COMPILER, false);
  }
  if (Opt::No_Main_Subprogram) {
    Store_Tool_Switch("-z", BINDER);
  }
  // Must_Compile also lets Start_Compiler compile a predefined unit without "-a".
  if (Opt::Force_Compilations && Unique_Compile && Main_On_Command_Line) {
    Must_Compile = true;
  }
  Bad_Compilation.Init();
  Makeutl::Queue::Reset_Queue(false);

  const int32_t Total_Mains = Osint::Command_Line_File_Count();
  int32_t Total_Compilation_Failures = 0;
  for (int32_t Main_Counter = 1; Main_Counter <= Total_Mains; ++Main_Counter) {
    Check_For_Interrupt();
    if (Osint::Index_Of_Current_File() != 0) {
      Opt::Main_Index = Osint::Index_Of_Current_File();
    }
    if (Main_Counter == 1) {
      Prepare_First_Main();
    }
    Executable_Obsolete = false;
    const Name_Id Executable = Executable_Of(Main_Source);

    bool Main_Done = false;
    // The compile loop's results are cleared for each main, so a later main never sees those of an
    // earlier one.
    First_Compiled_File = Types::No_Name;
    Most_Recent_Obj_File = Types::No_Name;
    Most_Recent_Obj_Stamp = Types::Empty_Time_Stamp;
    Main_Is_Program = false;
    if (Do_Compile_Step) {
      std::vector<std::string> Args;
      for (int32_t J = Zek_Switches.First; J <= Zek_Switches.Last(); ++J) {
        Args.emplace_back(Zek_Switches[J]);
      }
      Compile_Queue_Loop(Main_Source, Opt::Main_Index, Args);
      Check_For_Interrupt();

      if (Opt::Verbose_Output) {
        Output::Write_Text_Line("End of compilation");
      }
      Total_Compilation_Failures += Bad_Compilation.Last();
      // The total only grows, so under "-k" each main after a failure also skips its bind and
      // link; without "-k" the run ends here.
      if (Total_Compilation_Failures != 0) {
        if (!Opt::Keep_Going) {
          if (!Opt::Silent_Exit) {
            Report_Failed_Compilations();
          }
          Fail_Build_Silently();
        }
        Main_Done = true;
      } else if (Opt::List_Dependencies) {
        // The listing needs up-to-date library information, so it is written only when nothing had
        // to be compiled.
        if (First_Compiled_File != Types::No_Name) {
          Makeutl::Report(First_Compiled_File,
                          "must be recompiled. Can't generate dependence list.");
        } else {
          Write_Dependency_Listing();
        }
      } else if (First_Compiled_File != Types::No_Name && Opt::Check_Objects_Only) {
        Write_Name(First_Compiled_File);
        Output::End_Line();
      } else if (First_Compiled_File == Types::No_Name && !Do_Bind_Step && !Opt::Quiet_Output &&
                 Osint::Command_Line_File_Count() == 1) {
        Makeutl::Report(Types::No_Name, "objects up to date.");
        Main_Done = true;
      }
    }

    if (!Main_Done && Bind_Or_Link_Main(Main_Source)) {
      Check_Bind_And_Link(Main_Source, Opt::Main_Index, Executable);
    }

    // The next main examines its closure again.
    Makeutl::Queue::Clear_Queued_Marks();
    // No main is taken after the last one.
    if (Osint::M::Files_Remain()) {
      Main_Source = Osint::M::Take_Next_Main_File();
    }
  }

  if (Failed_Links.Last() > 0) {
    // The successes go to the current output and the failures to standard error; standard output
    // is selected again when commands are written there.
    Write_Link_Summary(Successful_Links, "succeeded.");
    Output::Select_Standard_Error();
    Write_Link_Summary(Failed_Links, "failed.");
    if (Opt::Commands_To_Stdout) {
      Output::Select_Standard_Output();
    }
    if (Total_Compilation_Failures != 0 && !Opt::Silent_Exit) {
      Report_Failed_Compilations();
    }
    Fail_Build_Silently();
  }
  // Failed compilations with no failed link end the run here, after their report unless
  // "--no-exit-message".
  if (Total_Compilation_Failures != 0) {
    if (!Opt::Silent_Exit) {
      Report_Failed_Compilations();
    }
    Fail_Build_Silently();
  }
  Makeutl::Exit_Tool();
}

} // namespace Make

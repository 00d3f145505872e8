// The preprocessor's run: switches, file arguments, symbol definitions,
// the listing, and the choice between one file and a directory tree.
#include "tools/prep/vprep.h"

#include "core/command_line.h"
#include "core/err_vars.h"
#include "core/opt.h"
#include "core/option_scanner.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/switch.h"
#include "core/vurlvsn.h"
#include "libinfo/errutil.h"
#include "libinfo/sinput-c.h"
#include "libinfo/sinput.h"
#include "tools/prep/prep.h"

#include <sys/stat.h>

namespace Vprep {

namespace {

// The Getopt pattern: "D:" takes a text, read by Scan_Switches with Parameter(), and each other
// letter stands alone and is passed to Set_Switch.
constexpr std::string_view Option_Text = "D: a b c C r s T u v";

// Both -v and Print_Usage may ask for the banner; this flag keeps it to one printing per run.
bool Banner_Printed = false;

// A path that cannot be stat'ed, such as one that does not exist yet, counts as not a directory,
// so a new output path is taken as a file.
bool Is_Directory(const std::string& Path) {
  struct stat Info;
  return ::stat(Path.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
}

// -a also sets Undefined_Symbols_False, so it implies -u; any other letter is ignored.
void Set_Switch(char Letter) {
  switch (Letter) {
  case 'a':
    Keep_Inactive_Lines = true;
    Undefined_Symbols_False = true;
    break;
  case 'b':
    Blank_Removed_Lines = true;
    break;
  case 'c':
    Comment_Removed_Lines = true;
    break;
  case 'C':
    Substitute_In_Comments = true;
    break;
  case 'r':
    Emit_Source_Reference = true;
    break;
  case 's':
    List_Symbols = true;
    break;
  case 'T':
    LF_Line_Ends = true;
    break;
  case 'u':
    Undefined_Symbols_False = true;
    break;
  case 'v':
    Verbose = true;
    break;
  default:
    break;
  }
}

// The switches, in order; an unknown switch or a -D without its text ends
// the program with status 1.
void Scan_Switches() {
  Option_Scanner::Initialize_Option_Scan();
  try {
    for (;;) {
      const std::string_view Switch = Option_Scanner::Getopt(Option_Text);
      // An empty result ends the switches, and the remaining words are left to Get_Argument as
      // file arguments.
      if (Switch.empty()) {
        return;
      }
      if (Switch == "D") {
        // Each -D symbol is stored when it is met, before any definition file is read.
        Prep::Store_Symbol(Prep::Parse_Command_Line_Definition(Option_Scanner::Parameter()));
      } else {
        Set_Switch(Switch[0]);
      }
    }
  } catch (const Option_Scanner::Invalid_Switch&) {
  } catch (const Option_Scanner::Invalid_Parameter&) {
  }
  // The loop leaves normally only by returning, so these lines run only after an invalid switch or
  // a missing -D text; Full_Switch names the switch at fault.
  Output::Write_Text("Invalid Switch: -");
  Output::Write_Text_Line(Option_Scanner::Full_Switch());
  Option_Scanner::Try_Help();
  Osint::Stop_Program(Osint::E_NO_COMPILE);
}

// The definition file: its symbols, unless they came from switches. Its
// errors are listed and end the program.
void Read_Definition_File() {
  // Messages posted while the definition file is parsed are counted, and that count decides the
  // check after the parse.
  Errutil::Start_Messages();
  const Sinput::Source_File_Number File = Sinput::C::Load_File(Definition_File_Name);
  if (File == Sinput::No_Source_File) {
    Osint::Stop_With_Error("unable to find definition file " + Quoted(Definition_File_Name));
  }
  Scanner::Begin_Source(File);
  // Comments of a definition file are always comments.
  Opt::Symbols_In_Comments = false;
  // A line too long to scan aborts the parse; the scanner's hook has already posted a message, so
  // the error count below is nonzero.
  try {
    Prep::Parse_Definition_File();
  } catch (const Types::Unrecoverable_Error&) {
    // A line too long to scan; its message has been posted.
  }
  if (Err_Vars::Total_Errors > 0) {
    Errutil::Finish_Messages("definition");
    Osint::Stop_With_Error("errors in definition file " + Quoted(Definition_File_Name));
  }
  // The definition file's source is no longer needed once its symbols are in the table.
  Sinput::Free_All_Sources();
}

} // namespace

void Print_Version_Banner() {
  if (!Banner_Printed) {
    Banner_Printed = true;
    Switch::Show_Version("VURL Preprocessor", "1996", Vurlvsn::Version_Text);
  }
}

void Print_Usage() {
  Print_Version_Banner();
  Output::Write_Text_Line("Usage: vurlprep [-bcrsuv] [-Dsymbol=value] infile outfile [deffile]");
  Output::End_Line();
  Output::Write_Text_Line("  infile     Name of the input file");
  Output::Write_Text_Line("  outfile    Name of the output file");
  Output::Write_Text_Line("  deffile    Name of the definition file");
  Output::End_Line();
  Output::Write_Text_Line("vurlprep switches:");
  Switch::Show_Common_Help();
  Output::Write_Text_Line("   -b  Replace preprocessor lines by blank lines");
  Output::Write_Text_Line("   -c  Keep preprocessor lines as comments");
  Output::Write_Text_Line("   -C  Do symbol replacements within comments");
  Output::Write_Text_Line("   -D  Associate symbol with value");
  Output::Write_Text_Line("   -r  Generate Source_Reference pragma");
  Output::Write_Text_Line("   -s  Print a sorted list of symbol names and values");
  Output::Write_Text_Line("   -T  Use LF as line terminators");
  Output::Write_Text_Line("   -u  Treat undefined symbols as FALSE");
  Output::Write_Text_Line("   -v  Verbose mode");
}

// The engine's callbacks, the scanner settings and the symbol table are set up before
// Scan_Switches, because -D stores symbols straight into the table.
void Run_Preprocessor_Tool() {
  Prep::Initialize_True_False();
  Prep::Set_Callbacks(Errutil::Post_Message, Scanner::Next_Token, Errutil::Ignore_All_Errors,
                      Put_Output_Char, Put_New_Line);
  Prep::Put_Text_Callback = Put_Output_Text;
  Scanner::Configure();
  Prep::Initialize_Symbol_Table();

  Switch::Check_Version_And_Help("VURLPREP", "1996", Print_Usage);
  Scan_Switches();

  // Arguments are taken in order as input, output and an optional definition file; a fourth stops
  // the program.
  int File_Count = 0;
  std::string Input_Argument;
  std::string Output_Argument;
  while (Option_Scanner::Arguments_Remain()) {
    const std::string_view Argument = Option_Scanner::Get_Argument();
    switch (++File_Count) {
    case 1:
      Input_Argument = Argument;
      break;
    case 2:
      Output_Argument = Argument;
      break;
    case 3:
      Definition_File_Name = Argument;
      break;
    default:
      Osint::Stop_With_Error("too many arguments specified");
    }
  }

  if (Verbose) {
    Print_Version_Banner();
  }
  // With no command-line argument at all, the usage is printed and the run succeeds; with too few
  // file arguments otherwise, only the help hint is given and the status is fatal.
  if (File_Count < 2) {
    if (Command_Line::Argument_Count() == 0) {
      Print_Usage();
      Osint::Stop_Program(Osint::E_SUCCESS);
    }
    Option_Scanner::Try_Help();
    Osint::Stop_Program(Osint::E_FATAL);
  }

  // A Source_Reference pragma needs the line numbers kept.
  if (Emit_Source_Reference && !Comment_Removed_Lines) {
    // With -c the removed lines are already kept as comment lines, so -b is turned on only without
    // it.
    Blank_Removed_Lines = true;
  }

  // The definition file is read after the switches, so the -D symbols are already in the table.
  if (File_Count == 3) {
    Read_Definition_File();
  }
  // The listing comes after both sources of symbols and before any input file is processed.
  if (List_Symbols) {
    Prep::List_Symbol_Table("");
  }

  // Set after Read_Definition_File cleared it, so -C applies only to input files.
  Opt::Symbols_In_Comments = Substitute_In_Comments;
  // Both arguments are directories: the tree is walked. Only the output is a directory: one file
  // goes into it. Only the input is a directory: the run stops. Neither is: one file goes to the
  // named output file.
  if (Is_Directory(Output_Argument)) {
    Output_Directory = Output_Argument;
    if (Is_Directory(Input_Argument)) {
      Input_Directory = Input_Argument;
      Process_Directory(Input_Argument, Output_Argument);
    } else {
      // The output lands in the directory under the input's own name.
      const size_t Slash = Input_Argument.rfind('/');
      // For example, input "src/a$Mode.adb" into "out" gives the name "a$Mode.adb"; if symbol mode
      // has the non-string value x, the output is "out/ax.adb". The full input path is then
      // restored so that it can be loaded.
      Input_File_Name =
          Slash == std::string::npos ? Input_Argument : Input_Argument.substr(Slash + 1);
      Substitute_Symbols_In_Name();
      Input_File_Name = Input_Argument;
      Process_One_File();
    }
  } else if (Is_Directory(Input_Argument)) {
    Osint::Stop_With_Error("input file " + Quoted(Input_Argument) + " is a directory");
  } else {
    Input_File_Name = Input_Argument;
    // In file-to-file mode the output name is used as given, with no symbol replacement.
    Output_File_Name = Output_Argument;
    Process_One_File();
  }
  // Reached only when every file succeeded, since Process_One_File stops the program on any file
  // with errors.
  Osint::Stop_Program(Osint::E_SUCCESS);
}

} // namespace Vprep

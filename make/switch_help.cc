/*
 * Writes the usage text for compiler switches on the current output. The text is held in constant
 * tables of Help_Line rows. Switch_Help walks them in order: first a header chosen from the
 * running command's name, then the general switches, a blank line, and every front-end switch with
 * its prefix. The parameter table of the validity, warning and style switches follows the row it
 * belongs to. Write_Switch_Text pads each switch to a fixed column and Write_Parameters indents
 * the parameter rows; nothing is kept between calls.
 */
#include "make/switch_help.h"

#include "core/namet.h"
#include "core/osint.h"
#include "core/output.h"

#include <span>
#include <string>

namespace Switch_Help {

namespace {

// One help row. Both members view string literals, so the tables are constant and need no
// allocation.
struct Help_Line {
  std::string_view Text;        // the switch or parameter
  std::string_view Description; // written after it
};

// Written without a prefix, after two blanks, and padded to General_Width. "-Idir" has 5
// characters and gets 9 blanks, so its description starts in column 17 like the others.
constexpr Help_Line General_Switches[] = {
    {"-g", "Generate debugging information"},
    {"-Idir", "Specify source files search path"},
    {"-I-", "Do not look for sources in current directory"},
    {"-O[0123]", "Control the optimization level"},
};

// The width given to the general switches after their indentation: their
// descriptions start in column 17.
constexpr size_t General_Width = 14;

// The front-end switches, each written with the prefix "vurl". The lines of
// the switches with parameters are followed by their parameter lines; "W?"
// is built from the encoding methods.
constexpr Help_Line Front_End_Switches[] = {
    {"a", "Assertions enabled. Pragma Assert/Debug to be activated"},
    {"A", "Do not read the configuration pragmas file vurl.adc"},
    {"b", "Generate brief messages to stderr even if verbose mode set"},
    {"B", "Assume no invalid (bad) values except for 'Valid attribute"},
    {"c", "Check syntax and semantics only (no code generation)"},
    {"C", "Compile for the static analysis mode"},
    {"d?", "Compiler debug option ? (a-z,A-Z,0-9)"},
    {"D", "Debug expanded generated code (max line length = 72)"},
    {"Dnn", "Debug expanded generated code (max line length = nn)"},
    {"eA", "Check that actuals of calls do not overlap"},
    {"ec=?", "Read configuration pragmas from file ?"},
    {"eC", "Give the messages of the static analysis mode"},
    {"ed", "Disable synchronization of atomic variables"},
    {"eD?", "Define or redefine preprocessing symbol, e.g. -vurleDsym=val"},
    {"eE", "Give more information in exception messages"},
    {"ef", "Full source path in brief error messages"},
    {"eF", "Check overflow on predefined floating-point operations"},
    {"eG", "Write the preprocessed sources"},
    {"einn", "Limit the number of instantiations to nn"},
    {"eInn", "Index of the unit in a multi-unit source file"},
    {"el", "Give information messages on implicit elaboration pragmas"},
    {"eL", "No information messages on implicit elaboration pragmas"},
    {"em=?", "Read unit and file names from mapping file ?"},
    {"ep=?", "Read preprocessing data from file ?"},
    {"eP", "Treat Pure and Preelaborate errors as warnings"},
    {"eS", "Write source coverage obligations"},
    {"et=?", "Write the target parameters to file ?"},
    {"eT=?", "Read the target parameters from file ?"},
    {"eu", "Ignore unknown letters of warning and style switches"},
    {"eV", "Check the validity of subprogram parameters"},
    {"eY", "Ignore the Style_Checks pragmas"},
    {"E", "Dynamic elaboration checking mode enabled"},
    {"f", "Full errors. Verbose details, all undefined references"},
    {"F", "Force all import/export external names to upper case"},
    {"g", "VURL implementation mode (used for compiling VURL units)"},
    {"G", "Output generated expanded code in source form"},
    {"Gnn", "Output expanded code with lines of at most nn characters"},
    {"h", "Output this usage (help) information"},
    {"H", "Legacy elaboration checking mode enabled"},
    {"i?", "Identifier character set (?=1/2/3/4/5/9/p/8/f/n/w)"},
    {"I", "Ignore all representation clauses"},
    {"jnn", "Format error and warning messages to fit nn character lines"},
    {"J", "Relaxed elaboration checking mode enabled"},
    {"k", "Limit file names to the krunched length"},
    {"l", "Output full source listing with embedded error messages"},
    {"l=f", "Output full source listing to the file f"},
    {"L", "List corresponding source text in expanded code"},
    {"mnn", "Limit number of detected errors/warnings to nn (1-999999)"},
    {"n[?]", "Enable pragma Inline across units (?=1/2 for moderate/full)"},
    {"o0", "Disable overflow checking"},
    {"o", "Enable overflow checking in the strict mode (default)"},
    {"o?", "Overflow checking: 1 strict, 2 minimized, 3 eliminated mode "},
    {"o??", "Overflow checking modes for general code and for assertions"},
    {"p", "Suppress all checks"},
    {"q", "Do not quit, try semantic analysis even after syntax errors"},
    {"Q", "Keep going: write library information even after errors"},
    {"r", "Treat pragma Restrictions as Restriction_Warnings"},
    {"R?", "List representation info (?=0/1/2/3/4/e/m for none/types/all/...)"},
    {"R?j", "List representation info in the JSON data interchange format"},
    {"R?s", "List representation info to a file instead of standard output"},
    {"s", "Syntax check only"},
    {"S", "Print listing of package Standard"},
    {"Tnn", "All compiler tables start at nn times usual starting size"},
    {"u", "List units for this compilation"},
    {"U", "Enable unique tag for error messages"},
    {"v", "Verbose mode. Full error output with source lines to stdout"},
    {"Vxx", "Enable selected validity checking mode, xx = list of parameters:"},
    {"wxx", "Enable selected warning modes, xx = list of parameters:"},
    {"W?", ""},
    {"x", "Disable the writing of cross-reference information"},
    {"X", "Language extensions permitted"},
    {"y", "Enable default style checks (same as -vurly3abcefhiklmnprst)"},
    {"yxx", "Enable selected style checks xx = list of parameters:"},
    {"yN", "Cancel all previously set style checks"},
    {"zc", "Distribution stub generation for caller stubs"},
    {"zr", "Distribution stub generation for receiver stubs"},
    {"83", "Ada 83 mode"},
    {"95", "Ada 95 mode"},
    {"2005", "Ada 2005 mode"},
    {"2012", "Ada 2012 mode (default)"},
    {"2022", "Ada 2022 mode"},
    {"-p", "Cancel effect of previous -vurlp switch"},
};

// The rows written under the "Vxx" line, in this order. Each Text is at most 4 characters, so
// Write_Parameters always leaves at least one blank before the description.
constexpr Help_Line Validity_Parameters[] = {
    {"a", "turn on all validity checking options"},
    {"c", "turn on checking for copies"},
    {"C", "turn off checking for copies"},
    {"d", "turn on default (RM) checking"},
    {"D", "turn off default (RM) checking"},
    {"e", "turn on checking for elementary components"},
    {"E", "turn off checking for elementary components"},
    {"f", "turn on checking for floating-point"},
    {"F", "turn off checking for floating-point"},
    {"i", "turn on checking for in params"},
    {"I", "turn off checking for in params"},
    {"m", "turn on checking for in out params"},
    {"M", "turn off checking for in out params"},
    {"n", "turn off all validity checks (including RM)"},
    {"o", "turn on checking for operators/attributes"},
    {"O", "turn off checking for operators/attributes"},
    {"p", "turn on checking for parameters"},
    {"P", "turn off checking for parameters"},
    {"r", "turn on checking for returns"},
    {"R", "turn off checking for returns"},
    {"s", "turn on checking for subscripts"},
    {"S", "turn off checking for subscripts"},
    {"t", "turn on checking for tests"},
    {"T", "turn off checking for tests"},
};

// The rows written under the "wxx" line. The '*' and '+' in a Text are printed as they are; the
// first two rows tell the reader what they mean. The longest Text, such as ".a*+", has 4
// characters and still gets one blank of padding.
constexpr Help_Line Warning_Parameters[] = {
    {"*", "indicates default setting"},
    {"+", "indicates warning flag included in -vurlwa"},
    {"a", "turn on all info/warnings marked below with +"},
    {"A", "turn off all optional info/warnings"},
    {".a*+", "turn on warnings for failing assertions"},
    {".A", "turn off warnings for failing assertions"},
    {"_a*+", "turn on warnings for anonymous allocators"},
    {"_A", "turn off warnings for anonymous allocators"},
    {"b+", "turn on warnings for bad fixed value (not multiple of small)"},
    {"B*", "turn off warnings for bad fixed value (not multiple of small)"},
    {".b*+", "turn on warnings for biased representation"},
    {".B", "turn off warnings for biased representation"},
    {"c+", "turn on warnings for constant conditional"},
    {"C*", "turn off warnings for constant conditional"},
    {".c+", "turn on warnings for unrepped components"},
    {".C*", "turn off warnings for unrepped components"},
    {"_c*", "turn on warnings for unknown Compile_Time_Warning"},
    {"_C", "turn off warnings for unknown Compile_Time_Warning"},
    {"d", "turn on warnings for implicit dereference"},
    {"D*", "turn off warnings for implicit dereference"},
    {".d", "turn on tagging of warnings with the switch that enables them"},
    {".D*", "turn off tagging of warnings with their switch"},
    {"e", "treat all warnings (but not info) as errors"},
    {".e", "turn on every optional info/warning (no exceptions)"},
    {"E", "treat all run-time warnings as errors"},
    {"f+", "turn on warnings for unreferenced formal"},
    {"F*", "turn off warnings for unreferenced formal"},
    {".f", "turn on warnings for suspicious Subp'Access"},
    {".F*", "turn off warnings for suspicious Subp'Access"},
    {"g*+", "turn on warnings for unrecognized pragma"},
    {"G", "turn off warnings for unrecognized pragma"},
    {".g", "turn on VURL warnings"},
    {"h", "turn on warnings for hiding declarations"},
    {"H*", "turn off warnings for hiding declarations"},
    {".h", "turn on warnings for out of order record representation clauses"},
    {".H*", "turn off warnings for out of order record representation clauses"},
    {"i*+", "turn on warnings for implementation unit"},
    {"I", "turn off warnings for implementation unit"},
    {".i*+", "turn on warnings for overlapping actuals"},
    {".I", "turn off warnings for overlapping actuals"},
    {"j+", "turn on warnings for obsolescent (annex J) feature"},
    {"J*", "turn off warnings for obsolescent (annex J) feature"},
    {".j+", "turn on warnings for late dispatching primitives"},
    {".J*", "turn off warnings for late dispatching primitives"},
    {"k+", "turn on warnings on constant variable"},
    {"K*", "turn off warnings on constant variable"},
    {".k", "turn on warnings for standard redefinition"},
    {".K*", "turn off warnings for standard redefinition"},
    {"l", "turn on warnings for elaboration problems"},
    {"L*", "turn off warnings for elaboration problems"},
    {".l", "turn on info messages for inherited aspects"},
    {".L*", "turn off info messages for inherited aspects"},
    {"m+", "turn on warnings for variable assigned but not read"},
    {"M*", "turn off warnings for variable assigned but not read"},
    {".m*+", "turn on warnings for suspicious usage of modular type"},
    {".M", "turn off warnings for suspicious usage of modular type"},
    {"n*", "normal warning mode (cancels -vurlws/-vurlwe)"},
    {".n", "turn on info messages for atomic synchronization"},
    {".N*", "turn off info messages for atomic synchronization"},
    {"o*", "turn on warnings for address clause overlay"},
    {"O", "turn off warnings for address clause overlay"},
    {".o", "turn on warnings for out parameters assigned but not read"},
    {".O*", "turn off warnings for out parameters assigned but not read"},
    {"p+", "turn on warnings for ineffective pragma Inline in frontend"},
    {"P*", "turn off warnings for ineffective pragma Inline in frontend"},
    {".p+", "turn on warnings for suspicious parameter order"},
    {".P*", "turn off warnings for suspicious parameter order"},
    {"_p", "turn on warnings for pedantic checks"},
    {"_P", "turn off warnings for pedantic checks"},
    {"q*+", "turn on warnings for questionable missing parenthesis"},
    {"Q", "turn off warnings for questionable missing parenthesis"},
    {".q+", "turn on warnings for questionable layout of record types"},
    {".Q*", "turn off warnings for questionable layout of record types"},
    {"r+", "turn on warnings for redundant construct"},
    {"R*", "turn off warnings for redundant construct"},
    {".r+", "turn on warnings for object renaming function"},
    {".R*", "turn off warnings for object renaming function"},
    {"_r", "turn on warnings for components out of order"},
    {"_R", "turn off warnings for components out of order"},
    {"s", "suppress all info/warnings"},
    {".s", "turn on warnings for overridden size clause"},
    {".S*", "turn off warnings for overridden size clause"},
    {"t", "turn on warnings for tracking deleted code"},
    {"T*", "turn off warnings for tracking deleted code"},
    {".t*+", "turn on warnings for suspicious contract"},
    {".T", "turn off warnings for suspicious contract"},
    {"u+", "turn on warnings for unused entity"},
    {"U*", "turn off warnings for unused entity"},
    {".u", "turn on warnings for unordered enumeration"},
    {".U*", "turn off warnings for unordered enumeration"},
    {"v*+", "turn on warnings for unassigned variable"},
    {"V", "turn off warnings for unassigned variable"},
    {".v*+", "turn on info messages for reverse bit order"},
    {".V", "turn off info messages for reverse bit order"},
    {"w*+", "turn on warnings for wrong low bound assumption"},
    {"W", "turn off warnings for wrong low bound assumption"},
    {".w", "turn on warnings on pragma Warnings Off"},
    {".W*", "turn off warnings on pragma Warnings Off"},
    {"x*+", "turn on warnings for export/import"},
    {"X", "turn off warnings for export/import"},
    {".x+", "turn on warnings for non-local exception"},
    {".X*", "turn off warnings for non-local exception"},
    {"y*+", "turn on warnings for Ada compatibility issues"},
    {"Y", "turn off warnings for Ada compatibility issues"},
    {".y", "turn on info messages for why package body needed"},
    {".Y*", "turn off info messages for why package body needed"},
    {"z*+", "turn on warnings for suspicious unchecked conversion"},
    {"Z", "turn off warnings for suspicious unchecked conversion"},
    {".z*+", "turn on warnings for record size not a multiple of alignment"},
    {".Z", "turn off warnings for record size not a multiple of alignment"},
};

// The rows written under the "yxx" line, in this order; "1-9" and "Lnn" stand for numbers the user
// supplies.
constexpr Help_Line Style_Parameters[] = {
    {"1-9", "check indentation"},
    {"a", "check attribute casing"},
    {"A", "check array attribute indexes"},
    {"b", "check no blanks at end of lines"},
    {"B", "check no use of AND/OR for boolean expressions"},
    {"c", "check comment format (two spaces)"},
    {"C", "check comment format (one space)"},
    {"d", "check no DOS line terminators"},
    {"e", "check end/exit labels present"},
    {"f", "check no form feeds/vertical tabs in source"},
    {"g", "check standard VURL style rules, same as ydISux"},
    {"h", "check no horizontal tabs in source"},
    {"i", "check if-then layout"},
    {"I", "check mode in"},
    {"k", "check casing rules for keywords"},
    {"l", "check reference manual layout"},
    {"Lnn", "check max nest level < nn"},
    {"m", "check line length <= 79 characters"},
    {"Mnn", "check line length <= nn characters"},
    {"n", "check casing of package Standard identifiers"},
    {"N", "turn off all checks"},
    {"o", "check subprogram bodies in alphabetical order"},
    {"O", "check overriding indicators"},
    {"p", "check pragma casing"},
    {"r", "check casing for identifier references"},
    {"s", "check separate subprogram specs present"},
    {"S", "check separate lines after THEN or ELSE"},
    {"t", "check token separation rules"},
    {"u", "check no unnecessary blank lines"},
    {"x", "check extra parentheses around conditionals"},
    {"y", "turn on default style checks"},
    {"-", "subtract (turn off) subsequent checks"},
    {"+", "add (turn on) subsequent checks"},
};

// The letters of the wide-character encoding methods, in method order.
constexpr std::string_view Encoding_Method_Letters = "huse8b";

// Given to Write_Switch_Text before each front-end row, so row "a" is written as "  -vurla".
constexpr std::string_view Front_End_Prefix = "vurl";

// Each row is 8 blanks, then the text padded to 5 characters, then the description. Row "a" gets 4
// blanks and its description starts in column 14. A text of 5 or more characters gets no padding
// at all.
void Write_Parameters(std::span<const Help_Line> Parameters) {
  for (const Help_Line& Parameter : Parameters) {
    Output::Write_Text("        ");
    Output::Write_Text(Parameter.Text);
    for (size_t J = Parameter.Text.size(); J < 5; ++J) {
      Output::Write_Character(' ');
    }
    Output::Write_Text_Line(Parameter.Description);
  }
}

void Write_Header() {
  Osint::Load_Command_Simple_Name();
  // The simple command name that Load_Command_Simple_Name leaves in the shared name buffer is
  // copied into a string before it is tested.
  const std::string Name(Namet::Shared_Name_Buffer.Text());
  // Only an all-lower-case or all-upper-case ending matches. When it matches, a heading saying the
  // switches are passed on by the make tool replaces the usage line.
  if (Name.size() > 7 && (Name.ends_with("vurlmake") || Name.ends_with("VURLMAKE"))) {
    Output::End_Line();
    Output::Write_Text_Line("Compiler switches (passed to the compiler by vurlmake):");
    Output::End_Line();
    return;
  }
  // For any other command, the usage line names the command and the sfile parameter, which is
  // explained on the line after it.
  Output::Write_Text("Usage: ");
  Osint::Write_Command_Name();
  Output::Write_Text_Line(" switches sfile");
  Output::End_Line();
  Output::Write_Text_Line("  sfile     Source file name");
  Output::End_Line();
}

} // namespace

// Exported so that other help writers can align with this layout. The switch gets two blanks and
// '-' in front, and prefix plus switch are padded to 9 characters, so the description starts in
// column 13. For example, "vurl" with "a" gets 4 blanks and "vurl" with "2005" gets 1. A longer
// pair is not padded.
void Write_Switch_Text(std::string_view Sw, std::string_view Prefix) {
  Output::Write_Text("  -");
  Output::Write_Text(Prefix);
  Output::Write_Text(Sw);
  for (size_t J = Prefix.size() + Sw.size(); J < 9; ++J) {
    Output::Write_Character(' ');
  }
}

// Order of output: header, the general switches, a blank line, then the front-end rows, each
// followed by its parameter table where it has one.
void Switch_Help() {
  Write_Header();

  for (const Help_Line& Line : General_Switches) {
    Output::Write_Text("  ");
    Output::Write_Text(Line.Text);
    // Pads to General_Width after the two-blank indent. A text as long as the width or longer gets
    // no blank before its description.
    for (size_t J = Line.Text.size(); J < General_Width; ++J) {
      Output::Write_Character(' ');
    }
    Output::Write_Text_Line(Line.Description);
  }
  Output::End_Line();

  for (const Help_Line& Line : Front_End_Switches) {
    Write_Switch_Text(Line.Text, Front_End_Prefix);
    // The "W?" row has an empty description. Its text is built here from Encoding_Method_Letters,
    // joined by '/', giving "(?=h/u/s/e/8/b)". The continue skips the empty description and the
    // parameter check.
    if (Line.Text == "W?") {
      Output::Write_Text("Wide character encoding method (?=");
      for (size_t J = 0; J < Encoding_Method_Letters.size(); ++J) {
        if (J > 0) {
          Output::Write_Character('/');
        }
        Output::Write_Character(Encoding_Method_Letters[J]);
      }
      Output::Write_Text_Line(")");
      continue;
    }
    Output::Write_Text_Line(Line.Description);
    // The tables are tied to their rows by exact text, so renaming "Vxx", "wxx" or "yxx" in
    // Front_End_Switches drops that parameter table from the output.
    if (Line.Text == "Vxx") {
      Write_Parameters(Validity_Parameters);
    } else if (Line.Text == "wxx") {
      Write_Parameters(Warning_Parameters);
    } else if (Line.Text == "yxx") {
      Write_Parameters(Style_Parameters);
    }
  }
}

} // namespace Switch_Help

// The command table of the driver, the look-up of command words and the
// command list.
#include "core/osint.h"
#include "core/output.h"
#include "core/switch.h"
#include "core/vurlvsn.h"
#include "driver/vurlcmd.h"

#include <array>
#include <cstring>
#include <unistd.h>

namespace Vurlcmd {

namespace {

// Passed to Osint::Program_Name for SIBLING commands, so their programs are named from this driver
// word.
constexpr std::string_view Driver_Word = "vurl";

// Written after the program of COMPILE in the command list.
constexpr std::array<std::string_view, 3> Compile_Switches = {"-f", "-u", "-c"};

// Command_Of_Word turns a row's position back into a Command_Kind, so the rows must follow the
// order of that enumeration. The assertion below checks only that the count equals UNDEFINED.
constexpr Tool_Command Commands[] = {
    {"BIND", "vurlbind", {}, SIBLING},           {"CHOP", "vurlchop", {}, SIBLING},
    {"CLEAN", "vurlclean", {}, SIBLING},         {"COMPILE", "vurlmake", Compile_Switches, SIBLING},
    {"CHECK", "vurlcheck", {}, BASE_AND_TARGET}, {"ELIM", "vurlelim", {}, SIBLING},
    {"FIND", "vurlfind", {}, SIBLING},           {"KRUNCH", "vurlkr", {}, SIBLING},
    {"LINK", "vurllink", {}, SIBLING},           {"LIST", "vurlls", {}, SIBLING},
    {"MAKE", "vurlmake", {}, SIBLING},           {"METRIC", "vurlmetric", {}, SIBLING},
    {"NAME", "vurlname", {}, SIBLING},           {"PREPROCESS", "vurlprep", {}, SIBLING},
    {"PRETTY", "vurlpp", {}, SIBLING},           {"STACK", "vurlstack", {}, BASE},
    {"STUB", "vurlstub", {}, SIBLING},           {"TEST", "vurltest", {}, BASE_AND_TARGET},
    {"XREF", "vurlxref", {}, SIBLING},
};
static_assert(std::size(Commands) == UNDEFINED);

struct Alias_Entry {
  std::string_view Word;
  Command_Kind Command;
};

// Tried only after every full command word has failed to match.
constexpr Alias_Entry Aliases[] = {
    {"COMP", COMPILE}, {"LS", LIST}, {"KR", KRUNCH}, {"PP", PRETTY}, {"PREP", PREPROCESS},
};

// The column at which the command list writes the programs.
constexpr int Program_Column = 25;

// Only the typed word's lowercase letters are folded, so Upper_Word must be all uppercase. The
// lengths must agree, so a prefix of a word never matches.
bool Same_Word(std::string_view Typed, std::string_view Upper_Word) {
  if (Typed.size() != Upper_Word.size()) {
    return false;
  }
  for (size_t J = 0; J < Typed.size(); ++J) {
    char C = Typed[J];
    if (C >= 'a' && C <= 'z') {
      C = static_cast<char>(C - 'a' + 'A');
    }
    if (C != Upper_Word[J]) {
      return false;
    }
  }
  return true;
}

} // namespace

// Flushing first makes earlier buffered output appear before Text; a failed write stops the
// program.
void Put_Standard_Output(std::string_view Text) {
  Output::Flush_Buffer();
  if (!Output::Write_All(STDOUT_FILENO, Text.data(), Text.size())) {
    Osint::Stop_With_Error("error writing to standard output");
  }
}

constinit Table::Table<char*, int32_t> First_Switches(1, 20, 100, "Vurlcmd.First_Switches");
constinit Table::Table<char*, int32_t> Last_Switches(1, 20, 100, "Vurlcmd.Last_Switches");

// The copy is NUL-terminated and allocated apart from Text, so the table's pointer stays usable
// after Text is gone.
void Add_Switch(Table::Table<char*, int32_t>& Switches, std::string_view Text) {
  char* Copy = new char[Text.size() + 1];
  std::memcpy(Copy, Text.data(), Text.size());
  Copy[Text.size()] = '\0';
  Switches.Add_Item(Copy);
}

// There is no range check, so Command must name a real command and not UNDEFINED.
const Tool_Command& Command_Entry(Command_Kind Command) {
  return Commands[Command];
}

// Only the blanks around the word are trimmed, and an empty or all-blank word gives no command.
// Trace: " ls " becomes "ls", matches no full word, then the alias LS gives LIST.
std::optional<Command_Kind> Command_Of_Word(std::string_view Word) {
  const size_t First = Word.find_first_not_of(' ');
  if (First == std::string_view::npos) {
    return std::nullopt;
  }
  Word = Word.substr(First, Word.find_last_not_of(' ') - First + 1);
  for (size_t J = 0; J < std::size(Commands); ++J) {
    if (Same_Word(Word, Commands[J].Command_Word)) {
      return static_cast<Command_Kind>(J);
    }
  }
  for (const Alias_Entry& Alias : Aliases) {
    if (Same_Word(Word, Alias.Word)) {
      return Alias.Command;
    }
  }
  return std::nullopt;
}

// SIBLING programs are named by Osint::Program_Name from the base and the driver word; the other
// kinds use the base unchanged.
std::string Program_Of(Command_Kind Command) {
  const Tool_Command& Entry = Commands[Command];
  if (Entry.Naming == SIBLING) {
    return Osint::Program_Name(Entry.Program_Base, Driver_Word);
  }
  return std::string(Entry.Program_Base);
}

// Pushing the descriptor before selecting standard output, and popping it at the end, restores the
// caller's output target.
void Print_Command_List() {
  Output::Push_Descriptor();
  Output::Select_Standard_Output();
  Switch::Show_Version("VURL", "1996", Vurlvsn::Version_Text);
  Output::End_Line();
  Output::Write_Text_Line("To list Ada build switches use --help-ada");
  Output::End_Line();
  Output::Write_Text_Line("List of available commands");
  Output::End_Line();

  for (size_t J = 0; J < std::size(Commands); ++J) {
    const Tool_Command& Entry = Commands[J];
    Output::Write_Text("vurl ");
    for (char C : Entry.Command_Word) {
      // Lowercasing by offset relies on every command word being made only of uppercase letters,
      // as in the table.
      Output::Write_Character(static_cast<char>(C - 'A' + 'a'));
    }
    // Pads to the program column, and a prefix already past that column gets no blanks instead of
    // a negative count.
    Output::Write_Blanks(std::max(0, Program_Column - Output::Current_Column()));
    Output::Write_Text(Program_Of(static_cast<Command_Kind>(J)));
    for (std::string_view Switch : Entry.Fixed_Switches) {
      Output::Write_Character(' ');
      Output::Write_Text(Switch);
    }
    Output::End_Line();
  }
  Output::End_Line();
  Output::Pop_Descriptor();
}

} // namespace Vurlcmd

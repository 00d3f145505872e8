/*
 * Reads the target's system.ads text line by line and turns the fixed line forms it recognises
 * into settings. Restrictions and profiles go into Target_Restrictions, policies and a few flags
 * into Opt, and the run-time name, executable extension and Boolean parameters into this module's
 * globals. Load_Target_Parameters loads the file and hands it to Parse_System_Spec, which builds a
 * Parser over the text. Parse walks the lines with the cursor P and passes each one to the matcher
 * for its form. A bad line is reported at once but raises only at the end line, through the shared
 * Fatal flag, so one run lists every error. Parameters_Read makes every call after the first do
 * nothing until Initialize clears it.
 */
#include "core/targparm.h"

#include "core/csets.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"

#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>

namespace Targparm {

using Rident::Restriction_Id;
using Types::No_Name;

namespace {

// The location recorded for a policy set by a system.ads line.
constexpr Source_Ptr System_Spec_Location = -4;

constexpr char CR = '\r';
constexpr char LF = '\n';

// The profile lines, in the order tried, with the policies they set.
struct Profile_Line {
  std::string_view Text;
  Rident::Profile_Kind Profile;
  char Dispatching_Policy; // blank: none
  char Locking_Policy;
};
// Tried in this order, and the first match wins; a profile with a blank dispatching policy, here
// the Restricted line, sets restrictions only and leaves both policies untouched.
constexpr Profile_Line Profile_Lines[] = {
    {"pragma Profile (Ravenscar);", Rident::Profile_Kind::RAVENSCAR, 'F', 'C'},
    {"pragma Profile (Jorvik);", Rident::Profile_Kind::JORVIK, 'F', 'C'},
    {"pragma Profile (VURL_Extended_Ravenscar);", Rident::Profile_Kind::VURL_EXTENDED_RAVENSCAR,
     'F', 'C'},
    {"pragma Profile (VURL_Ravenscar_EDF);", Rident::Profile_Kind::VURL_RAVENSCAR_EDF, 'E', 'C'},
    {"pragma Profile (Restricted);", Rident::Profile_Kind::RESTRICTED, ' ', ' '},
};

// The policy lines: each sets its policy to the first letter of the name.
struct Policy_Line {
  std::string_view Text;
  char* Policy;
  Source_Ptr* Location;
};
const Policy_Line Policy_Lines[] = {
    {"pragma Locking_Policy (", &Opt::Locking_Policy, &Opt::Locking_Policy_Location},
    {"pragma Partition_Elaboration_Policy (", &Opt::Partition_Elaboration_Policy,
     &Opt::Partition_Elaboration_Policy_Location},
    {"pragma Queuing_Policy (", &Opt::Queuing_Policy, &Opt::Queuing_Policy_Location},
    {"pragma Task_Dispatching_Policy (", &Opt::Task_Dispatching_Policy,
     &Opt::Task_Dispatching_Policy_Location},
};

// The restrictions set by name alone: those before the three that name an
// aspect, attribute or pragma.
constexpr int Plain_Restriction_Count =
    static_cast<int>(Restriction_Id::NO_SPECIFICATION_OF_ASPECT);
// Compilation stops here if the number of restrictions ahead of NO_SPECIFICATION_OF_ASPECT
// changes, since Parser::Restriction matches exactly those by name alone.
static_assert(Plain_Restriction_Count == 88);

// One flag per entry of Boolean_Parameters, set when that entry's line is met so that a second
// line for the same parameter is reported; Parse never clears it, only Initialize does.
constinit std::array<bool, Boolean_Parameters.size()> Seen = {};

// One line on standard error, made of Parts.
void Write_Error_Line(std::initializer_list<std::string_view> Parts) {
  Output::Select_Standard_Error();
  for (std::string_view Part : Parts) {
    Output::Write_Text(Part);
  }
  Output::End_Line();
  Output::Select_Standard_Output();
}

// Adds every restriction the profile requires, with its value for those that carry one;
// restrictions already set by earlier lines stay set, since nothing is cleared. The Ravenscar
// line, for example, also sets Task_Dispatching_Policy to 'F' and Locking_Policy to 'C', but
// records no policy locations.
void Apply_Profile(const Profile_Line& Line) {
  const Rident::Profile_Data& Data = Rident::Profile_Requirements(Line.Profile);
  for (int R = 0; R < Rident::Restriction_Count; ++R) {
    const auto Id = static_cast<Restriction_Id>(R);
    if (Data.Requires(Id)) {
      Target_Restrictions.Set[R] = true;
      if (Rident::Is_Parameter_Restriction(Id)) {
        // Value is indexed from the first parameter restriction, so the Id is shifted down by it.
        Target_Restrictions.Value[R - static_cast<int>(Rident::First_Parameter_Restriction)] =
            Data.Value_Of(Id);
      }
    }
  }
  if (Line.Dispatching_Policy != ' ') {
    Opt::Task_Dispatching_Policy = Line.Dispatching_Policy;
    Opt::Locking_Policy = Line.Locking_Policy;
  }
}

// One pass over a system.ads text. P sits at the start of a line whenever a line is tested; Last
// is the index of the end mark, which no matcher reads as content. Fatal collects the errors of
// bad lines so that parsing can go on and report the rest.
class Parser {
public:
  Parser(std::string_view Text, Source_Ptr Lo, const Handlers& With)
      : Text(Text), Lo(Lo), With(With), Last(Text.size() - 1) {}

  void Parse();

private:
  std::string_view Text;
  Source_Ptr Lo;
  const Handlers& With;
  size_t Last; // the end mark
  size_t P = 0;
  bool Fatal = false;

  // True only when Fixed fits inside the text from At; an At beyond the end mark never matches.
  bool Looking_At(size_t At, std::string_view Fixed) const {
    return At <= Last && Text.substr(At).starts_with(Fixed);
  }
  bool Looking_At(std::string_view Fixed) const { return Looking_At(P, Fixed); }

  // The text from At up to, not including, the first of Stops or the end.
  std::string_view Up_To(size_t At, std::string_view Stops) const {
    // The result is clipped at the end mark, so it never includes that mark, even when no stop
    // character occurs.
    size_t End = Text.find_first_of(Stops, At);
    if (End == std::string_view::npos || End > Last) {
      End = Last;
    }
    return Text.substr(At, End - At);
  }

  // Image at At, each character of the text folded to upper case.
  bool Folded_Image_At(size_t At, std::string_view Image) const {
    // The image must end before the end mark, which keeps the character after it, read by callers
    // such as Restriction, inside the text. Only the text is folded; Image is compared as given.
    if (At + Image.size() > Last) {
      return false;
    }
    for (size_t K = 0; K < Image.size(); ++K) {
      if (Csets::Upper_Fold(Text[At + K]) != Image[K]) {
        return false;
      }
    }
    return true;
  }

  bool Restriction(size_t R);
  bool Value_Restriction(size_t R, Restriction_Id Id, size_t Value_At);
  bool Dependence_Restriction(size_t At);
  bool Name_Restriction(size_t At, bool (*Handler)(Name_Id, Source_Ptr));
  void Run_Time_Name_Line(size_t At);
  void Executable_Extension_Line(size_t At);
  void Boolean_Parameter_Line();
  void Next_Line();
};

// Sets the restriction named at R, the first character after
// "pragma Restrictions ("; false when it is not recognised.
bool Parser::Restriction(size_t R) {
  // Names taken alone must be followed directly by ')'; parameter names need ' => ' and a value.
  // The four fixed texts below are matched case-sensitively, and the offsets added to R are their
  // lengths, so changing a text means changing its offset.
  for (int Id = 0; Id < Plain_Restriction_Count; ++Id) {
    const std::string_view Image = Rident::Image(static_cast<Restriction_Id>(Id));
    if (Folded_Image_At(R, Image) && Text[R + Image.size()] == ')') {
      Target_Restrictions.Set[Id] = true;
      return true;
    }
  }
  for (int Id = static_cast<int>(Rident::First_Parameter_Restriction);
       Id <= static_cast<int>(Rident::Last_Parameter_Restriction); ++Id) {
    const std::string_view Image = Rident::Image(static_cast<Restriction_Id>(Id));
    if (Folded_Image_At(R, Image) && Looking_At(R + Image.size(), " => ")) {
      return Value_Restriction(R, static_cast<Restriction_Id>(Id), R + Image.size() + 4);
    }
  }
  if (Looking_At(R, "No_Dependence => ")) {
    return Dependence_Restriction(R + 17);
  }
  if (Looking_At(R, "No_Specification_Of_Aspect => ")) {
    return Name_Restriction(R + 30, With.Set_No_Specification_Of_Aspect);
  }
  if (Looking_At(R, "No_Use_Of_Attribute => ")) {
    return Name_Restriction(R + 23, With.Set_No_Use_Of_Attribute);
  }
  if (Looking_At(R, "No_Use_Of_Pragma => ")) {
    return Name_Restriction(R + 20, With.Set_No_Use_Of_Pragma);
  }
  return false;
}

// A decimal value ('_' allowed anywhere) closed by ')'; a value beyond 32
// bits is not accepted.
bool Parser::Value_Restriction(size_t R, Restriction_Id Id, size_t Value_At) {
  // Example: '1_250)' gives 1, 12, 125, 1250, with the underscore skipped, then sets the
  // restriction with value 1250. The check after each digit keeps the 64-bit sum from overflowing
  // and rejects any value above 2147483647.
  int64_t Value = 0;
  size_t At = Value_At;
  for (; At < Last; ++At) {
    const char C = Text[At];
    if (C == '_') {
      continue;
    }
    if (C < '0' || C > '9') {
      break;
    }
    Value = Value * 10 + (C - '0');
    if (Value > std::numeric_limits<int32_t>::max()) {
      return false;
    }
  }
  if (At >= Last || Text[At] != ')') {
    return false;
  }
  const int Index = static_cast<int>(Id);
  Target_Restrictions.Set[Index] = true;
  Target_Restrictions.Value[Index - static_cast<int>(Rident::First_Parameter_Restriction)] =
      static_cast<int32_t>(Value);
  return true;
}

// A unit name up to ')', handed over as identifiers joined by selected
// components; ignored without the handlers.
bool Parser::Dependence_Restriction(size_t At) {
  // With no identifier handler the restriction is accepted unread, so its text is not checked.
  if (With.Make_Identifier == nullptr) {
    return true;
  }
  const std::string_view Name = Up_To(At, ")\r\n");
  // The name must end at ')' on the same line and before the end mark.
  if (At + Name.size() >= Last || Text[At + Name.size()] != ')') {
    return false;
  }
  // Example: 'Ada.Text_IO)' makes identifiers for Ada and Text_IO and joins them into one selected
  // component; a name without dots is passed on as a single identifier.
  Node_Id Unit = Types::Empty;
  size_t Start = 0;
  for (;;) {
    const size_t Dot = Name.find('.', Start);
    const std::string_view Piece =
        Name.substr(Start, Dot == std::string_view::npos ? std::string_view::npos : Dot - Start);
    const Node_Id Id = With.Make_Identifier(Piece);
    Unit = Start == 0 ? Id : With.Make_Selected_Component(Unit, Id);
    if (Dot == std::string_view::npos) {
      break;
    }
    Start = Dot + 1;
  }
  if (With.Set_No_Dependence != nullptr) {
    With.Set_No_Dependence(Unit);
  }
  return true;
}

// An identifier closed by ')', handed to Handler; ignored without it.
bool Parser::Name_Restriction(size_t At, bool (*Handler)(Name_Id, Source_Ptr)) {
  if (Handler == nullptr) {
    return true;
  }
  // Upper-case letters are folded to lower case, so the name is looked up the same whatever its
  // case in the text; any character other than a letter, digit or '_' ends the name.
  std::string Identifier;
  for (; At < Last; ++At) {
    const char C = Text[At];
    if (C >= 'A' && C <= 'Z') {
      Identifier += static_cast<char>(C - 'A' + 'a');
    } else if ((C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_') {
      Identifier += C;
    } else {
      break;
    }
  }
  if (At >= Last || Text[At] != ')') {
    return false;
  }
  // The handler gets the source position of the closing parenthesis, and a false from it becomes
  // the caller's unrecognised-restriction report.
  return Handler(Namet::Find_Or_Add_Name_Of_Text(Identifier), Lo + static_cast<Source_Ptr>(At));
}

// At: the first character after the opening quote.
void Parser::Run_Time_Name_Line(size_t At) {
  std::string Name;
  for (; At < Last; ++At) {
    const char C = Text[At];
    if ((C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == ' ' ||
        C == '_') {
      Name += C;
    } else {
      break;
    }
  }
  // The name must be closed by the quote and semicolon with a line end directly after them; any
  // other character stops the name and fails the line.
  if (Looking_At(At, "\";") && At + 2 < Last && (Text[At + 2] == LF || Text[At + 2] == CR)) {
    Run_Time_Name = Namet::Add_Unhashed_Name_Of_Text(Name);
    return;
  }
  Write_Error_Line({"incorrectly formatted Run_Time_Name in system.ads"});
  Fatal = true;
}

// At: the first character after the opening quote.
void Parser::Executable_Extension_Line(size_t At) {
  // The extension runs to the closing quote or a line feed; besides being recorded as a name, it
  // is also passed to Osint.
  const std::string_view Extension = Up_To(At, "\"\n");
  if (Looking_At(At + Extension.size(), "\";")) {
    Executable_Extension = Namet::Add_Unhashed_Name_Of_Text(Extension);
    Osint::Set_Target_Executable_Extension(Extension);
    return;
  }
  Write_Error_Line({"incorrectly formatted Executable_Extension in system.ads"});
  Fatal = true;
}

// A parameter line starts with three spaces and the parameter's name; lines that match none of the
// names are passed over silently. The value is true only when its first non-blank character after
// ':=' is 'T', as in 'True'; any other character counts as false.
void Parser::Boolean_Parameter_Line() {
  if (!Looking_At("   ")) {
    return;
  }
  for (size_t J = 0; J < Boolean_Parameters.size(); ++J) {
    const Boolean_Parameter& Parameter = Boolean_Parameters[J];
    if (!Looking_At(P + 3, Parameter.Name)) {
      continue;
    }
    // A duplicate is reported, but its value is still read, so the value of the last such line is
    // the one kept.
    if (Seen[J]) {
      Write_Error_Line({"fatal error: system.ads is incorrectly formatted"});
      Write_Error_Line({"duplicate line for parameter: ", Parameter.Name});
      Fatal = true;
    }
    Seen[J] = true;
    size_t At = Text.find(":=", P);
    if (At == std::string_view::npos || At + 2 > Last) {
      Write_Error_Line({"fatal error: system.ads is incorrectly formatted"});
      Write_Error_Line({"missing value for parameter: ", Parameter.Name});
      Fatal = true;
      return;
    }
    At += 2;
    while (At < Last && Text[At] == ' ') {
      ++At;
    }
    *Parameter.Value = At < Last && Text[At] == 'T';
    return;
  }
}

void Parser::Next_Line() {
  // Skips the rest of the line, then every CR and LF, so blank lines and both line-end conventions
  // are passed over.
  while (P < Last && Text[P] != CR && Text[P] != LF) {
    ++P;
  }
  while (P < Last && (Text[P] == CR || Text[P] == LF)) {
    ++P;
  }
  // Reaching the end mark means the text lacks 'end System;'; this raises at once instead of
  // waiting for the end line.
  if (P >= Last) {
    Write_Error_Line({"fatal error, system.ads not formatted correctly"});
    Write_Error_Line({"unexpected end of file"});
    throw Types::Unrecoverable_Error();
  }
}

void Parser::Parse() {
  constexpr std::string_view Restrictions = "pragma Restrictions (";
  constexpr std::string_view Run_Time_Name_Text = "   Run_Time_Name : constant String := \"";
  constexpr std::string_view Extension_Text = "   Executable_Extension : constant String := \"";

  for (;; Next_Line()) {
    if (Looking_At("end System;")) {
      // Errors found along the way raise only here, after every line has been reported.
      if (Fatal) {
        throw Types::Unrecoverable_Error();
      }
      return;
    }
    // Any line starting with '-', such as a comment, is skipped.
    if (Text[P] == '-') {
      continue;
    }
    if (Looking_At("   type Address is private;")) {
      Opt::Address_Is_Private = true;
      continue;
    }
    const Profile_Line* Profile = nullptr;
    for (const Profile_Line& Line : Profile_Lines) {
      if (Looking_At(Line.Text)) {
        Profile = &Line;
        break;
      }
    }
    if (Profile != nullptr) {
      Apply_Profile(*Profile);
      continue;
    }
    if (Looking_At(Restrictions)) {
      const size_t R = P + Restrictions.size();
      if (!Restriction(R)) {
        Write_Error_Line({"fatal error: system.ads is incorrectly formatted"});
        Write_Error_Line({"unrecognized or incorrect restrictions pragma: ", Up_To(R - 1, ")\n")});
        Fatal = true;
      }
      continue;
    }
    if (Looking_At("pragma Detect_Blocking;")) {
      Opt::Detect_Blocking = true;
      continue;
    }
    if (Looking_At("pragma Discard_Names;")) {
      Opt::Discard_Names = true;
      continue;
    }
    if (Looking_At("pragma Normalize_Scalars;")) {
      Opt::Normalize_Scalars = true;
      Opt::Init_Or_Norm_Scalars = true;
      continue;
    }
    if (Looking_At("pragma Suppress_Exception_Locations;")) {
      Opt::Exception_Locations_Suppressed = true;
      continue;
    }
    const Policy_Line* Policy = nullptr;
    for (const Policy_Line& Line : Policy_Lines) {
      if (Looking_At(Line.Text)) {
        Policy = &Line;
        break;
      }
    }
    if (Policy != nullptr) {
      *Policy->Policy = Text[P + Policy->Text.size()];
      *Policy->Location = System_Spec_Location;
      continue;
    }
    if (Looking_At("pragma ")) {
      if (!Looking_At("pragma Pure (System);")) {
        Write_Error_Line({"unrecognized line in system.ads: ", Up_To(P, ")\r\n")});
        Fatal = true;
      }
      continue;
    }
    if (Looking_At(Run_Time_Name_Text)) {
      Run_Time_Name_Line(P + Run_Time_Name_Text.size());
      continue;
    }
    if (Looking_At(Extension_Text)) {
      Executable_Extension_Line(P + Extension_Text.size());
      continue;
    }
    // Every other line is tried as a Boolean parameter line and otherwise ignored.
    Boolean_Parameter_Line();
  }
}

} // namespace

void Initialize() {
  // Only this module's own values are reset; the Opt settings that parsing writes are left as they
  // are.
  Parameters_Read = false;
  Target_Restrictions = {};
  Run_Time_Name = No_Name;
  Executable_Extension = No_Name;
  for (const Boolean_Parameter& Parameter : Boolean_Parameters) {
    *Parameter.Value = Parameter.Default;
  }
  Seen = {};
}

void Load_Target_Parameters(const Handlers& With) {
  if (Parameters_Read) {
    return;
  }
  const Name_Id File = Namet::Find_Or_Add_Name_Of_Text("system.ads");
  // Loaded from the source search path through Osint; a null text means the file was either not
  // found or not readable.
  const Osint::Source_Text Loaded = Osint::Load_Text_File(File, 0, Osint::SOURCE);
  if (Loaded.Text == nullptr) {
    // These messages go to the current output, not to standard error like the parse errors.
    Output::Write_Text_Line("fatal error, run-time library not installed correctly");
    Output::Write_Text_Line(Loaded.FD_Status == Osint::Not_Found_FD
                                ? "cannot locate file system.ads"
                                : "no read access for file system.ads");
    throw Types::Unrecoverable_Error();
  }
  // Frees the loaded text when this function ends, also when parsing raises.
  const std::unique_ptr<char, decltype(&std::free)> Owner(Loaded.Text, &std::free);
  // The view holds Hi - Lo + 1 characters, the last one being the end mark at which the parser
  // stops.
  Parse_System_Spec(std::string_view(Loaded.Text, static_cast<size_t>(Loaded.Hi - Loaded.Lo) + 1),
                    Loaded.Lo, With);
}

void Parse_System_Spec(std::string_view Text, Source_Ptr Lo, const Handlers& With) {
  if (Parameters_Read) {
    return;
  }
  VURL_CHECK(!Text.empty(), "targparm");
  // Set before parsing, so later calls do not attempt a parse that raised again until Initialize
  // clears the flag.
  Parameters_Read = true;
  // Reset here because only its own line in system.ads sets it.
  Opt::Address_Is_Private = false;
  Parser(Text, Lo, With).Parse();
}

} // namespace Targparm

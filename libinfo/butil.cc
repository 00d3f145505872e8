/*
 * Helpers for unit names and for the forced elaboration order file. The two name tests read
 * Namet::Shared_Name_Buffer, so the name must be stored there first. Start_Forced_Order reads the
 * whole file named by Opt::Elaboration_Order_File and scans its first unit name. Each call to
 * Next_Forced_Unit hands out the scanned name and its line, then scans the next one, so
 * Has_Next_Forced_Unit stays true until Scan_Next_Unit_Name finds no more names.
 */
#include "libinfo/butil.h"

#include "core/namet.h"
#include "core/opt.h"
#include "core/output.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace Butil {

using Types::No_Name;

namespace {

// Prefixes of the language's unit names, kind separator included.
constexpr std::array<std::string_view, 14> Language_Prefixes = {"ada.",
                                                                "ada%",
                                                                "system.",
                                                                "system%",
                                                                "interfaces.",
                                                                "interfaces%",
                                                                "calendar%",
                                                                "direct_io%",
                                                                "io_exceptions%",
                                                                "machine_code%",
                                                                "sequential_io%",
                                                                "text_io%",
                                                                "unchecked_conversion%",
                                                                "unchecked_deallocation%"};

// Matches the runtime unit itself ("vurl%s") and its children ("vurl.x%b").
constexpr std::array<std::string_view, 2> Runtime_Prefixes = {"vurl%", "vurl."};

// Compares only the leading characters, so a text shorter than a prefix never matches. For
// example, "ada%" matches the unit itself, "ada." matches its children, and "calendar%" matches no
// child.
bool Buffer_Starts_With_One_Of(auto Prefixes) {
  const std::string_view Text = Namet::Shared_Name_Buffer.Text();
  for (std::string_view Prefix : Prefixes) {
    if (Text.substr(0, Prefix.size()) == Prefix) {
      return true;
    }
  }
  return false;
}

bool Is_Blank(char C) {
  return C == ' ' || C == '\t' || C == '\v' || C == '\f' || C == '\r';
}

} // namespace

bool Is_Language_Unit_Name() {
  return Buffer_Starts_With_One_Of(Language_Prefixes) ||
         Buffer_Starts_With_One_Of(Runtime_Prefixes);
}

bool Is_Runtime_Unit_Name() {
  return Is_Language_Unit_Name() || Buffer_Starts_With_One_Of(Runtime_Prefixes);
}

// Compares byte by byte, and a name that is a prefix of the other sorts first. For example, "a%s"
// sorts before "a.b%s" because '%' is below '.'.
bool Unit_Name_Sorts_Before(Name_Id Left, Name_Id Right) {
  const std::string A = Namet::Name_Text(Left);
  const std::string B = Namet::Name_Text(Right);
  const size_t Common = A.size() < B.size() ? A.size() : B.size();
  for (size_t I = 0; I < Common; ++I) {
    if (A[I] != B[I]) {
      return static_cast<unsigned char>(A[I]) < static_cast<unsigned char>(B[I]);
    }
  }
  return A.size() < B.size();
}

void Print_Unit_Name_With_Kind(Name_Id U) {
  const std::string Text = Namet::Name_Text(U);
  // A name read from a damaged file may lack its kind suffix: show it as it is.
  if (Text.size() < 2 || Text[Text.size() - 2] != '%') {
    Output::Write_Text(Text);
    return;
  }
  // Any kind letter other than 's' is shown as a body: "pkg%b" gives "pkg (body)".
  Output::Write_Text(std::string_view(Text).substr(0, Text.size() - 2));
  Output::Write_Text(Text.back() == 's' ? " (spec)" : " (body)");
}

// Gives null when no file is named, or when opening fails, fstat fails, the file is empty, the
// read comes up short or closing fails.
Order_Text Read_Order_File() {
  if (!Opt::Elaboration_Order_File) {
    return nullptr;
  }
  const int FD = ::open(Opt::Elaboration_Order_File->c_str(), O_RDONLY | O_CLOEXEC);
  if (FD < 0) {
    return nullptr;
  }
  struct stat Info;
  if (::fstat(FD, &Info) != 0 || Info.st_size <= 0) {
    ::close(FD);
    return nullptr;
  }
  auto Text = std::make_shared<std::string>(static_cast<size_t>(Info.st_size), '\0');
  size_t Done = 0;
  // An interrupted read is retried. An error or an early end of file leaves Done short, and the
  // check after the loop rejects that.
  while (Done < Text->size()) {
    const ssize_t Got = ::read(FD, Text->data() + Done, Text->size() - Done);
    if (Got < 0 && errno == EINTR) {
      continue;
    }
    if (Got <= 0) {
      break;
    }
    Done += static_cast<size_t>(Got);
  }
  if (::close(FD) != 0 || Done != Text->size()) {
    return nullptr;
  }
  return Text;
}

Forced_Unit_Iterator Start_Forced_Order() {
  Forced_Unit_Iterator Iter;
  Iter.Text = Read_Order_File();
  // Scanning ahead makes Has_Next_Forced_Unit correct before the first Next_Forced_Unit.
  Scan_Next_Unit_Name(Iter);
  return Iter;
}

bool Has_Next_Forced_Unit(const Forced_Unit_Iterator& Iter) {
  return Iter.Unit_Name != No_Name;
}

void Next_Forced_Unit(Forced_Unit_Iterator& Iter, Name_Id& Unit_Name, int32_t& Unit_Line) {
  if (!Has_Next_Forced_Unit(Iter)) {
    throw Iterator_Exhausted();
  }
  Unit_Name = Iter.Unit_Name;
  Unit_Line = Iter.Unit_Line;
  Scan_Next_Unit_Name(Iter);
}

void Scan_Next_Unit_Name(Forced_Unit_Iterator& Iter) {
  // Cleared first, so reaching the end of the text, or having no text at all, ends the iteration.
  Iter.Unit_Name = No_Name;
  if (!Iter.Text) {
    return;
  }
  const std::string& T = *Iter.Text;
  const int32_t Last = static_cast<int32_t>(T.size());
  // Character at 1-based position P.
  auto At = [&T](int32_t P) { return T[static_cast<size_t>(P - 1)]; };
  auto Comment_At = [&](int32_t P) { return P < Last && At(P) == '-' && At(P + 1) == '-'; };

  int32_t& P = Iter.Position;
  while (P <= Last) {
    const char C = At(P);
    if (Is_Blank(C)) {
      ++P;
    } else if (C == '\n') {
      ++P;
      ++Iter.Line;
    } else if (Comment_At(P)) {
      // Stops at the newline without consuming it, so the next pass still counts the line.
      while (P <= Last && At(P) != '\n') {
        ++P;
      }
    } else {
      // A name runs to the end of the line or to a comment, and trailing blanks are then trimmed.
      // For example, "pkg (spec)  -- x" gives "pkg (spec)".
      int32_t End = P; // one past the name's text
      while (End <= Last && At(End) != '\n' && !Comment_At(End)) {
        ++End;
      }
      while (End > P && Is_Blank(At(End - 1))) {
        --End;
      }
      std::string Name = T.substr(static_cast<size_t>(P - 1), static_cast<size_t>(End - P));
      auto Ends_With = [&Name](std::string_view Kind) {
        return Name.size() >= Kind.size() &&
               Name.compare(Name.size() - Kind.size(), Kind.size(), Kind.data(), Kind.size()) == 0;
      };
      // The kind words become the unit-name suffix, so the example above gives "pkg%s". A name
      // without them is kept as written.
      if (Ends_With(" (body)")) {
        Name.replace(Name.size() - 7, 7, "%b");
      } else if (Ends_With(" (spec)")) {
        Name.replace(Name.size() - 7, 7, "%s");
      }
      Iter.Unit_Name = Namet::Find_Or_Add_Name_Of_Text(Name);
      Iter.Unit_Line = Iter.Line;
      // Resumes just after the trimmed name. The next call skips any remaining blanks and comment,
      // and counts the newline.
      P = End;
      return;
    }
  }
}

} // namespace Butil

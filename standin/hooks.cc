/*
 * Scans the source text for each occurrence of Marker and reads the rest of that line as a
 * directive. Sleep delays add up over the whole file; the first fail, exit or unknown directive
 * sets the ending and later ones are ignored. The total delay is slept before the message is
 * reported, and the ending is returned.
 */
#include "standin/hooks.h"

#include "standin/messages.h"
#include "standin/signals.h"

#include <string>

namespace Standin::Hooks {

namespace {

// Searched as plain text, so it counts anywhere in the file, not only in comments.
constexpr std::string_view Marker = "--!zek";

struct Place {
  int32_t Line;
  int32_t Column;
};

Place Place_Of(std::string_view Text, size_t Offset) {
  Place Result{1, 1};
  for (size_t J = 0; J < Offset; ++J) {
    if (Text[J] == '\n') {
      ++Result.Line;
      Result.Column = 1;
    } else {
      ++Result.Column;
    }
  }
  return Result;
}

// At most 12 decimal digits with no sign, e.g. "250" gives 250; "" or "2a" gives none.
std::optional<int64_t> Number(std::string_view Digits) {
  if (Digits.empty() || Digits.size() > 12) {
    return std::nullopt;
  }
  int64_t Value = 0;
  for (char C : Digits) {
    if (C < '0' || C > '9') {
      return std::nullopt;
    }
    Value = Value * 10 + (C - '0');
  }
  return Value;
}

} // namespace

std::optional<int> Apply(const Tokens::Source& File) {
  const std::string_view Text = File.Text;
  const std::string Name = Messages::Simple_Name(File.Path);
  std::optional<int> Ending;
  std::optional<std::string> Message; // the error to report with Ending
  Place Message_Place{1, 1};
  int64_t Delay = 0;

  for (size_t At = Text.find(Marker); At != std::string_view::npos;
       At = Text.find(Marker, At + 1)) {
    // A directive ends at CR or LF, and its spaces and tabs at both ends are dropped.
    size_t End = Text.find_first_of("\r\n", At);
    if (End == std::string_view::npos) {
      End = Text.size();
    }
    std::string_view Rest = Text.substr(At + Marker.size(), End - At - Marker.size());
    while (!Rest.empty() && (Rest.front() == ' ' || Rest.front() == '\t')) {
      Rest.remove_prefix(1);
    }
    while (!Rest.empty() && (Rest.back() == ' ' || Rest.back() == '\t')) {
      Rest.remove_suffix(1);
    }
    const Place Where = Place_Of(Text, At);

    // A sleep or exit with a bad number, or an exit above 255, falls through to the unknown
    // directive case.
    if (Rest.substr(0, 6) == "sleep=") {
      if (const auto Ms = Number(Rest.substr(6))) {
        Delay += *Ms;
        continue;
      }
    } else if (Rest == "fail") {
      if (!Ending) {
        Message = "error requested by \"--!zek fail\"";
        Message_Place = Where;
        Ending = 1;
      }
      continue;
    } else if (Rest.substr(0, 5) == "exit ") {
      std::string_view Status = Rest.substr(5);
      while (!Status.empty() && Status.front() == ' ') {
        Status.remove_prefix(1);
      }
      if (const auto N = Number(Status); N && *N <= 255) {
        if (!Ending) {
          Ending = static_cast<int>(*N);
        }
        continue;
      }
    }
    if (!Ending) {
      Message = "unknown stand-in directive \"" + std::string(Rest) + "\"";
      Message_Place = Where;
      Ending = 1;
    }
  }

  // Delays apply even when the call then ends.
  if (Delay > 0) {
    Signals::Sleep(Delay);
  }
  if (Message) {
    Messages::Source_Error(Name, Message_Place.Line, Message_Place.Column, *Message);
  }
  return Ending;
}

} // namespace Standin::Hooks

#include "standin/cgen.h"

#include <set>

namespace Standin::Cgen {

// For example, "a.b.c" gives "a__b__c".
std::string Link_Name(const std::string& Name) {
  std::string Link;
  for (char C : Name) {
    if (C == '.') {
      Link += "__";
    } else {
      Link += C;
    }
  }
  return Link;
}

std::string C_String(const std::string& Text) {
  static constexpr char Octal[] = "01234567";
  std::string S = "\"";
  for (char C : Text) {
    const auto Code = static_cast<unsigned char>(C);
    if (C == '"' || C == '\\') {
      S += '\\';
      S += C;
    } else if (Code >= 32 && Code < 127 && C != '?') {
      S += C;
    } else {
      S += '\\';
      S += Octal[(Code >> 6) & 7];
      S += Octal[(Code >> 3) & 7];
      S += Octal[Code & 7];
    }
  }
  return S + "\"";
}

std::string Prologue(const std::string& Source_Name) {
  return "/* Object code of " + Source_Name +
         ", made by the stand-in compiler driver. */\n"
         "#include <stdio.h>\n"
         "#include <stdlib.h>\n"
         "\n"
         "static void vurl_put_line(const char *text, unsigned long length)\n"
         "{\n"
         "  fwrite(text, 1, length, stdout);\n"
         "  fputc('\\n', stdout);\n"
         "}\n"
         "\n"
         "static void vurl_trace(const char *unit)\n"
         "{\n"
         "  if (getenv(\"ZEK_ELAB_TRACE\") != NULL) {\n"
         "    fputs(\"elaborate \", stdout);\n"
         "    fputs(unit, stdout);\n"
         "    fputc('\\n', stdout);\n"
         "  }\n"
         "}\n";
}

namespace {

std::string Lines_Text(const std::vector<std::string>& Lines) {
  std::string S;
  for (const std::string& Line : Lines) {
    // The length is the byte count of the source text, not of the escaped literal. The generated
    // code uses fwrite with that length, so it writes exactly those bytes, including any zero
    // byte.
    S += "  vurl_put_line(" + C_String(Line) + ", " + std::to_string(Line.size()) + "UL);\n";
  }
  return S;
}

} // namespace

std::string Units_Text(const std::vector<Unit_Code>& Units) {
  std::string S;
  std::set<std::string> Counters;
  for (const Unit_Code& U : Units) {
    const std::string Link = Link_Name(U.Name);
    S += "\n";
    // The insert reports true only the first time a link name is seen. A spec and a body of the
    // same unit therefore share one counter definition instead of defining it twice.
    if (Counters.insert(Link).second) {
      S += "short " + Link + "_E = 0;\n\n";
    }
    const std::string What = U.Name + (U.Is_Body ? " (body)" : " (spec)");
    S += "void " + Link + (U.Is_Body ? "___elabb" : "___elabs") + "(void)\n{\n";
    S += "  vurl_trace(" + C_String(What) + ");\n";
    S += Lines_Text(U.Elaboration_Lines);
    S += "}\n";
    if (U.Main_Entry) {
      S += "\n";
      // A function main returns int and ends with "return 0"; a procedure returns void.
      S += (U.Main_Is_Function ? "int _ada_" : "void _ada_") + Link + "(void)\n{\n";
      S += Lines_Text(U.Main_Lines);
      if (U.Main_Is_Function) {
        S += "  return 0;\n";
      }
      S += "}\n";
    }
  }
  return S;
}

} // namespace Standin::Cgen

// Feeds every file of a directory (or each file named) once to the fuzz
// target linked with it, so that the seed corpora run as ordinary tests.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);

namespace {

int Replay(const std::filesystem::path& File) {
  std::ifstream In(File, std::ios::binary);
  if (!In) {
    std::fprintf(stderr, "cannot read %s\n", File.c_str());
    return 1;
  }
  const std::vector<char> Bytes{std::istreambuf_iterator<char>(In),
                                std::istreambuf_iterator<char>()};
  std::fprintf(stderr, "%s\n", File.c_str());
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size());
  return 0;
}

} // namespace

int main(int Argc, char** Argv) {
  int Failures = 0;
  int Inputs = 0;
  for (int J = 1; J < Argc; ++J) {
    const std::filesystem::path Path(Argv[J]);
    if (!std::filesystem::is_directory(Path)) {
      Failures += Replay(Path);
      ++Inputs;
      continue;
    }
    std::vector<std::filesystem::path> Files;
    for (const auto& Entry : std::filesystem::directory_iterator(Path)) {
      Files.push_back(Entry.path());
    }
    std::sort(Files.begin(), Files.end());
    for (const auto& File : Files) {
      Failures += Replay(File);
      ++Inputs;
    }
  }
  if (Inputs == 0) {
    std::fprintf(stderr, "no inputs\n");
    return 1;
  }
  return Failures == 0 ? 0 : 1;
}

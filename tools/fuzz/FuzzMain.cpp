#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTarget.h"
#include "framework/base/Exception.h"

namespace {

fuzz::Target& TheTarget() {
  static fuzz::Target target = fuzz::MakeTarget();
  return target;
}

// The first folder among the arguments is the corpus; an empty one gets the seeds.
void SeedCorpus(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path folder = argv[i];
    if (argv[i][0] == '-' || !std::filesystem::is_directory(folder)) continue;
    if (!std::filesystem::is_empty(folder)) return;
    int number = 0;
    for (const velmo::Bytes& seed : TheTarget().seeds()) {
      std::ofstream file(folder / ("seed-" + std::to_string(number++)), std::ios::binary);
      file.write(reinterpret_cast<const char*>(seed.begin()), seed.Length());
    }
    std::printf("Seeded %s with %d inputs\n", folder.c_str(), number);
    return;
  }
}

// The fuzzer reads its flags after this, so a limit of the target's own joins them, unless one was given.
void AddLengthLimit(int* argc, char*** argv) {
  const size_t longest = TheTarget().longestInput;
  static std::string flag = "-max_len=" + std::to_string(longest);
  static std::vector<char*> arguments;
  if (longest == 0) return;
  for (int i = 1; i < *argc; ++i) {
    if (std::string_view((*argv)[i]).starts_with("-max_len=")) return;
  }
  arguments.assign(*argv, *argv + *argc);
  arguments.push_back(flag.data());
  arguments.push_back(nullptr);
  *argc = static_cast<int>(arguments.size()) - 1;
  *argv = arguments.data();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  TheTarget().setUp();
  SeedCorpus(*argc, *argv);
  AddLengthLimit(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const velmo::Bytes bytes = velmo::Bytes::From(std::span(data, size));
  try {
    TheTarget().read(bytes);
  } catch (const velmo::Exception&) {
    // A refusal is the sound answer to damaged input.
  }
  return 0;
}

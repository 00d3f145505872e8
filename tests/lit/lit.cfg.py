# Configuration of the program tests: every program is taken from the bin
# directory of the build tree given with --param build=<dir>.
import os

import lit.formats

config.name = "vurl"
config.test_format = lit.formats.ShTest(True)
config.suffixes = [".test"]
config.excludes = ["Inputs"]
config.test_source_root = os.path.dirname(os.path.abspath(__file__))

build = lit_config.params.get("build")
if not build:
    lit_config.fatal("give the build tree with --param build=<dir>")
build = os.path.abspath(build)
config.test_exec_root = os.path.join(build, "tests", "lit")

bin_dir = os.path.join(build, "bin")
llvm_bin = "/usr/lib/llvm-14/bin"

# The programs under test come first on PATH, the LLVM test tools (FileCheck,
# split-file, not) last; a clean environment keeps the caller's search-path and
# relocation variables out of the tests.
config.environment["PATH"] = os.pathsep.join([bin_dir, os.environ.get("PATH", ""), llvm_bin])
for variable in ["ADA_INCLUDE_PATH", "ADA_OBJECTS_PATH", "ADA_PRJ_INCLUDE_FILE",
                 "ADA_PRJ_OBJECTS_FILE", "SOURCE_DATE_EPOCH", "TMPDIR", "ZEK_ROOT"]:
    config.environment.pop(variable, None)

# The sanitizers of a test build must not add their own reports to what
# the tests compare, except real faults.
for variable in ["ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"]:
    if variable in os.environ:
        config.environment[variable] = os.environ[variable]

config.substitutions.append(("%bin", bin_dir))

# Real Ada code to run the tools on lies beside the project, never in it.
config.substitutions.append(
    ("%corpus", os.path.join(os.path.dirname(config.test_source_root), "..", "..", "shared", "corpus")))

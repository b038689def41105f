// Which super file a file is, by its first token.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "models/modflow/mf2kfiles/SuperFileKind.h"

namespace {

// The token is matched without regard to case and after leading blanks, as "  ModSup 1" shows. An
// unknown word and an empty file both give 0.
TEST(SuperFileKindTest, TheFirstTokenTellsTheKind) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "super_kind_test.mfs";
  const struct {
    const char* text;
    int kind;
  } cases[] = {{"MF2KSUP\nGLOBAL x\n", 1}, {"  ModSup 1\n", 2}, {"MODFLOW\n", 0}, {"", 0}};
  for (const auto& c : cases) {
    std::ofstream(file) << c.text;
    EXPECT_EQ(mfGetSuperFileKind(file.string()), c.kind) << c.text;
  }
  std::filesystem::remove(file);
  // A file that does not exist gives 0 as well.
  EXPECT_EQ(mfGetSuperFileKind(file.string()), 0);
}

}  // namespace

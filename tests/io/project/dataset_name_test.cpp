// The name of the dataset a file holds, told without importing it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/text/GuidText.h"
#include "data/BinaryDatasetWriter.h"
#include "io/project/DatasetName.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Writes small dataset files of several kinds into a folder of its own and asks for the dataset
// name of each one. Binary files are made with the program's own dataset writer, so the lookup is
// tested against real output, while text files and damaged or foreign ones are written byte by
// byte. Wherever no name can be told, the expected answer is an empty text.
class DatasetNameTest : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return (folder / name).string(); }
  std::string writeText(const std::string& name, const std::string& text) {
    std::ofstream(path(name), std::ios::binary) << text;
    return path(name);
  }
  std::string writeBinary(const std::string& name, int objectId, const std::string& datasetName) {
    FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, 3, path(name), 4);
    EXPECT_TRUE(file);
    const float values[] = {190.0f, 170.0f};
    // The header, which carries the name, comes before the values. Two values are passed, matching
    // the count of 2 given to both calls; the file is closed when its owner goes out of scope on
    // return.
    fnWriteBinaryScalarHeader(2, 0, objectId, datasetName, 1.0, newGuid(), file.get(), Guid{});
    fnWriteBinaryScalarTimestep(2, 0, static_cast<const unsigned char*>(nullptr), values, 0.0, file.get());
    return path(name);
  }
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("zelt-dsname-" + std::to_string(::getpid()));
  RecordingUserInterface ui;
};

TEST_F(DatasetNameTest, NamesOfEachFileKind) {
  // In text files the keyword matches in any case, quotes are dropped and the first name wins, so
  // "my head" is expected and not "other". A NAME in a TIN file does not count. The older binary
  // gives its length of 8 because its zero bytes would otherwise end the string early.
  struct Case {
    const char* what;
    std::string file;
    const char* name;
  } const cases[] = {
      {"binary", writeBinary("b.dat", 0, "Pressure head"), "Pressure head"},
      // An object id equal to the NAME code must not be taken for the card itself.
      {"binary, object id 190", writeBinary("c.dat", 190, "conc"), "conc"},
      {"binary, no name", writeBinary("d.dat", 0, ""), ""},
      {"text", writeText("t.dat", "DATASET\nOBJTYPE \"tin\"\nBEGSCL\nND 2\nname \"my head\"\nNAME other\n"), "my head"},
      {"text without NAME", writeText("u.dat", "DATASET\nBEGSCL\nND 2\n"), ""},
      {"other kind", writeText("v.tin", "TIN\nNAME \"not a dataset\"\n"), ""},
      {"older binary", writeText("w.dat", std::string("\xe8\x03\x00\x00\x02\x00\x00\x00", 8)), ""},
      {"missing file", path("none.dat"), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(daGetDatasetName(c.file), c.name) << c.what;
}

}  // namespace

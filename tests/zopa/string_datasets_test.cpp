// Single strings and the growable variable-length string datasets: a single string must be one,
// a growable dataset starts empty, grows by appending and by writing past its end, and refuses to
// grow where its layout does not allow it.
#include "ZopaFixture.h"

#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaResult.h"

namespace {

using StringDatasetsTest = ZopaTest;

std::vector<std::string> readAll(hid_t loc, const char* name) {
  std::vector<std::string> texts;
  EXPECT_EQ(zqReadVarStringList(loc, name, &texts), 0);
  return texts;
}

TEST_F(StringDatasetsTest, SingleStringMustBeOneString) {
  const hid_t file = newFile();
  ASSERT_GE(zqWriteString(file, "One", "text"), 0);
  std::string text;
  ASSERT_GE(zqReadString(file, "One", &text), 0);
  EXPECT_EQ(text, "text");
  ASSERT_EQ(zqWriteStringList(file, "Two", {"a", "b"}), 1);
  EXPECT_THROW(zqReadString(file, "Two", &text), ZQFileError);
  EXPECT_THROW(zqReadString(file, "Missing", &text), ZQFileError);
  EXPECT_EQ(text, "text");
}

TEST_F(StringDatasetsTest, GrowsByAppendingAndByWritingPastTheEnd) {
  const hid_t file = newFile();
  ASSERT_EQ(zqCreateVarStringDataset(file, "Names", 4), 0);
  EXPECT_EQ(storedLayout(file, "Names").dims, Dims{0});
  EXPECT_EQ(storedLayout(file, "Names").maxDims, Dims{H5S_UNLIMITED});
  EXPECT_EQ(storedLayout(file, "Names").chunks, Dims{4});

  EXPECT_GE(zqAppendVarStrings(file, "Names", {"first", "", "third one"}), 0);
  EXPECT_EQ(storedLayout(file, "Names").dims, Dims{3});
  EXPECT_EQ(readAll(file, "Names"), (std::vector<std::string>{"first", "", "third one"}));

  // Offsets 3 and 4 stay unwritten and read as empty texts.
  EXPECT_GE(zqWriteVarStringsAt(file, "Names", 5, {"sixth", "seventh"}), 0);
  EXPECT_EQ(storedLayout(file, "Names").dims, Dims{7});
  EXPECT_EQ(readAll(file, "Names"),
            (std::vector<std::string>{"first", "", "third one", "", "", "sixth", "seventh"}));

  // Within the current size the texts are replaced and nothing grows.
  EXPECT_GE(zqWriteVarStringsAt(file, "Names", 1, {"second"}), 0);
  EXPECT_EQ(readAll(file, "Names"),
            (std::vector<std::string>{"first", "second", "third one", "", "", "sixth", "seventh"}));
  std::vector<std::string> viaList;
  EXPECT_EQ(zqReadStringList(file, "Names", &viaList), 0);
  EXPECT_EQ(viaList.size(), 7u);
}

TEST_F(StringDatasetsTest, RefusesToGrowWhatCannot) {
  const hid_t file = newFile();
  ASSERT_EQ(zqWriteVarStringList(file, "Whole", {"a", "b"}), 0);  // its maximum is its size
  ASSERT_EQ(zqWriteStringList(file, "Fixed", {"a", "b"}), 1);
  for (const char* name : {"Whole", "Fixed", "Missing"}) {
    EXPECT_LT(zqAppendVarStrings(file, name, {"c"}), 0) << name;
    EXPECT_EQ(zqWriteVarStringsAt(file, name, 2, {"c"}), -1) << name;
  }
  EXPECT_EQ(zqAppendVarStrings(file, "Whole", {"c"}), XF_BAD_DATASET);
  EXPECT_EQ(readAll(file, "Whole"), (std::vector<std::string>{"a", "b"}));
  // Writing inside the stored size needs no growth.
  EXPECT_GE(zqWriteVarStringsAt(file, "Whole", 1, {"z"}), 0);
  EXPECT_EQ(readAll(file, "Whole"), (std::vector<std::string>{"a", "z"}));
  EXPECT_EQ(zqWriteVarStringList(file, "Empty", {}), -1);
  EXPECT_EQ(zqWriteVarStringList(file, "", {"a"}), -1);
}

}  // namespace

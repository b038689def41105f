// The material group: a merged project asks once whether materials whose ids exist are replaced,
// and a damaged group changes no material.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "io/project/groups/MaterialGroup.h"
#include "platform/RecordingUserInterface.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZopaFile.h"
#include "zopa/ZopaGroups.h"

namespace {

class MaterialGroupTest : public ::testing::Test {
 protected:
  void SetUp() override { mlClearMaterials(); }
  void TearDown() override {
    mlClearMaterials();
    std::filesystem::remove(path);
  }
  // A file whose "Material" group holds the materials id -> name, written by the group writer.
  void writeFile(const std::vector<std::pair<int, std::string>>& materials) {
    mlClearMaterials();
    for (const auto& [id, name] : materials) mlGetMaterialById(id)->name = name;
    hid_t file = -1, group = -1;
    ASSERT_GE(xfCreateFile(path.c_str(), &file, true), 0);
    zqCreateGenericGroup(file, "Material", &group);
    EXPECT_TRUE(daiWriteHdf5Materials(group, -1));
    H5Gclose(group);
    xfCloseFile(file);
    mlClearMaterials();
  }
  bool readFile(bool merge) {
    hid_t file = -1;
    EXPECT_GE(xfOpenFile(path.c_str(), true, &file), 0);
    hid_t group = -1;
    xfOpenGroup(file, "Material", &group);
    const bool read = daiReadHdf5Materials(group, merge);
    H5Gclose(group);
    xfCloseFile(file);
    return read;
  }
  static std::string nameOf(int id) {
    const materialrec* material = mlFindMaterialById(id);
    return material ? material->name : "(none)";
  }

  std::string path = (std::filesystem::temp_directory_path() / ("zelt-materials-" + std::to_string(::getpid()) + ".h5"))
                         .string();
  RecordingUserInterface ui;
};

TEST_F(MaterialGroupTest, ExistingIdsAreReplacedOrKeptAsAnsweredOnce) {
  const struct {
    bool merge;
    int answer;  // 0: no question expected
    std::string one, five, nine;
  } cases[] = {
      {false, 0, "old one", "old five", "nine"},
      {true, IDYES, "one", "five", "nine"},
      {true, IDNO, "old one", "old five", "nine"},
      {true, IDCANCEL, "old one", "old five", "(none)"},
  };
  for (const auto& c : cases) {
    writeFile({{1, "one"}, {5, "five"}, {9, "nine"}});
    mlGetMaterialById(1)->name = "old one";
    mlGetMaterialById(5)->name = "old five";
    ui.messages.clear();
    if (c.answer) ui.queueAnswer(c.answer);
    EXPECT_TRUE(readFile(c.merge));
    EXPECT_EQ(ui.messages.size(), c.answer ? 1u : 0u);
    EXPECT_EQ(nameOf(1), c.one) << c.merge << " " << c.answer;
    EXPECT_EQ(nameOf(5), c.five) << c.merge << " " << c.answer;
    EXPECT_EQ(nameOf(9), c.nine) << c.merge << " " << c.answer;
  }
}

TEST_F(MaterialGroupTest, GroupWithoutNamesChangesNothing) {
  writeFile({{1, "one"}, {2, "two"}});
  hid_t file = -1, group = -1;
  ASSERT_GE(xfOpenFile(path.c_str(), false, &file), 0);
  xfOpenGroup(file, "Material", &group);
  zqRemoveDataset(group, "Name");
  H5Gclose(group);
  xfCloseFile(file);
  EXPECT_FALSE(readFile(false));
  EXPECT_EQ(nameOf(1), "(none)");
  EXPECT_EQ(nameOf(2), "(none)");
}

TEST_F(MaterialGroupTest, NamesThatCannotBeWrittenFailTheWrite) {
  mlGetMaterialById(1)->name = "one";
  hid_t file = -1, group = -1;
  ASSERT_GE(xfCreateFile(path.c_str(), &file, true), 0);
  zqCreateGenericGroup(file, "Material", &group);
  // A member already named "Name" makes the name list's write fail.
  hid_t taken = -1;
  zqCreateGenericGroup(group, "Name", &taken);
  H5Gclose(taken);
  EXPECT_FALSE(daiWriteHdf5Materials(group, -1));
  H5Gclose(group);
  xfCloseFile(file);
}

}  // namespace

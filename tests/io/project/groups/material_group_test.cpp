// The material group: a merged project asks once whether materials whose ids exist are replaced,
// and a damaged group changes no material.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "io/project/groups/MaterialGroup.h"
#include "platform/RecordingUserInterface.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZopaFile.h"
#include "zopa/ZopaGroups.h"

namespace {

// Writes the global material list to a temporary HDF5 file with the group writer and reads it back
// with the group reader, alone or as a merge. The list is both the source of a write and the
// target of a read, so the write helpers empty it afterwards, and a test then sets up whatever
// materials the read should meet. Answers to the merge question are queued in the recording user
// interface before the read.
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
    // Asking for an id that the list lacks makes that material, which is how the emptied list is
    // filled here. nameOf uses the find call instead, which gives null for such an id.
    for (const auto& [id, name] : materials) mlGetMaterialById(id)->name = name;
    writeHeldMaterials();
  }
  // The materials the list holds now written by the group writer; the list is emptied after.
  void writeHeldMaterials() {
    hid_t file = -1, group = -1;
    ASSERT_GE(xfCreateFile(path.c_str(), &file, true), 0);
    zqCreateGenericGroup(file, "Material", &group);
    EXPECT_TRUE(daiWriteHdf5Materials(group, -1));
    // The group is closed before the file that holds it.
    H5Gclose(group);
    xfCloseFile(file);
    // Whatever the list holds after a later read must then come from the file or from the test
    // itself, not from this write.
    mlClearMaterials();
  }
  bool readFile(bool merge) {
    hid_t file = -1;
    // EXPECT is used because an ASSERT returns without a value and so does not compile in a
    // function that returns bool.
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

  // The process id in the name keeps test processes that run at the same time from writing to one
  // another's file.
  std::string path = (std::filesystem::temp_directory_path() / ("zelt-materials-" + std::to_string(::getpid()) + ".h5"))
                         .string();
  RecordingUserInterface ui;
};

TEST_F(MaterialGroupTest, ExistingIdsAreReplacedOrKeptAsAnsweredOnce) {
  // The last three fields are the names expected under ids 1, 5 and 9 after the read. Without a
  // merge, existing materials stay and no question is asked. In a merge, Yes replaces 1 and 5, No
  // keeps them but still adds 9, and Cancel adds nothing.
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
    // writeFile has emptied the list, so only ids 1 and 5 collide with the file, while 9 is new.
    mlGetMaterialById(1)->name = "old one";
    mlGetMaterialById(5)->name = "old five";
    ui.messages.clear();
    if (c.answer) ui.queueAnswer(c.answer);
    // The read also succeeds after Cancel, since a user's refusal is not an error.
    EXPECT_TRUE(readFile(c.merge));
    // Two ids collide, yet only one question may appear.
    EXPECT_EQ(ui.messages.size(), c.answer ? 1u : 0u);
    EXPECT_EQ(nameOf(1), c.one) << c.merge << " " << c.answer;
    EXPECT_EQ(nameOf(5), c.five) << c.merge << " " << c.answer;
    EXPECT_EQ(nameOf(9), c.nine) << c.merge << " " << c.answer;
  }
}

// Each array is paired with its own field: a swapped or mis-packed one shows as another value.
TEST_F(MaterialGroupTest, ColourPatternAndModflowValuesComeBackAsSaved) {
  mlClearMaterials();
  materialrec* clay = mlGetMaterialById(3);
  clay->name = "clay";
  clay->color = {200, 40, 7, 0};
  clay->pattern = 12;
  if (!clay->modflow) mlNewModflowMatRec(clay->modflow);
  modflowmatrec& saved = *clay->modflow;
  saved.horizK = 1.5, saved.vertK = 0.25, saved.horizAnisotropy = 2, saved.vertAnisotropy = 4;
  saved.specificStorage = 1e-5, saved.specificYield = 0.3, saved.longDispersivity = 12, saved.porosity = 0.35;
  // A copy is needed because saved refers into a material of the list, and writeHeldMaterials
  // empties that list.
  const modflowmatrec expected = saved;
  // A failed ASSERT inside the helper would end only the helper, so this check is what stops the
  // test.
  ASSERT_NO_FATAL_FAILURE(writeHeldMaterials());

  EXPECT_TRUE(readFile(false));
  const materialrec* read = mlFindMaterialById(3);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->name, "clay");
  EXPECT_EQ(std::vector<int>({read->color.red, read->color.green, read->color.blue}), std::vector<int>({200, 40, 7}));
  EXPECT_EQ(read->pattern, 12);
  ASSERT_TRUE(read->modflow);
  const struct {
    const char* name;
    double modflowmatrec::*value;
  } fields[] = {{"horizontal K", &modflowmatrec::horizK},
                {"vertical K", &modflowmatrec::vertK},
                {"horizontal anisotropy", &modflowmatrec::horizAnisotropy},
                {"vertical anisotropy", &modflowmatrec::vertAnisotropy},
                {"specific storage", &modflowmatrec::specificStorage},
                {"specific yield", &modflowmatrec::specificYield},
                {"longitudinal dispersivity", &modflowmatrec::longDispersivity},
                {"porosity", &modflowmatrec::porosity}};
  // The comparison is exact, so a value such as 0.3 that was narrowed to float on its way would
  // fail, under the name of its field.
  for (const auto& f : fields) EXPECT_EQ((*read->modflow).*f.value, expected.*f.value) << f.name;
}

// No materials: the group stays empty and reading it leaves the list as it is.
TEST_F(MaterialGroupTest, AnEmptyListWritesNothingAndReadsBackAsNoChange) {
  // The empty file has to be written first, since writeFile clears the list and would remove
  // material 4.
  writeFile({});
  mlGetMaterialById(4)->name = "kept";
  const std::size_t before = mlGetMaterials().size();
  // This is a merge, but the file brings no ids that could collide, so no question is expected.
  EXPECT_TRUE(readFile(true));
  EXPECT_EQ(mlGetMaterials().size(), before);
  EXPECT_EQ(nameOf(4), "kept");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MaterialGroupTest, GroupWithoutNamesChangesNothing) {
  writeFile({{1, "one"}, {2, "two"}});
  hid_t file = -1, group = -1;
  // The file is opened with false here, unlike in readFile, because a dataset is to be removed
  // from it.
  ASSERT_GE(xfOpenFile(path.c_str(), false, &file), 0);
  xfOpenGroup(file, "Material", &group);
  zqRemoveDataset(group, "Name");
  H5Gclose(group);
  xfCloseFile(file);
  EXPECT_FALSE(readFile(false));
  // The list was empty before the read, so "(none)" shows that the arrays still in the group did
  // not produce unnamed materials.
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
  // HDF5 allows a name only once in a group, so a subgroup called "Name" blocks the dataset that
  // the writer wants to create.
  zqCreateGenericGroup(group, "Name", &taken);
  H5Gclose(taken);
  EXPECT_FALSE(daiWriteHdf5Materials(group, -1));
  H5Gclose(group);
  xfCloseFile(file);
}

}  // namespace

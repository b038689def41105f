// A string list the file being written refuses (its name already taken there) fails the save the
// way the writer's other writes fail it: the save answers false and the project saved before stays
// byte for byte, with no file of the failed save beside it; the material names only warn, as the
// materials' other writes do. A name beside the list taken the same way saves as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "edit/drawing/DrawingObjects.h"
#include "io/project/ProjectWriter.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "support/ProjectRoundTrip.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQStrings.h"

namespace {

namespace fs = std::filesystem;

std::string stringListFaultsBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StringListFaultsTest : public ProjectRoundTripTest {
 protected:
  StringListFaultsTest() : ProjectRoundTripTest("string-list-faults") {}
  void dropObjects() override { mwFreeAllDrawingObjects(); }
  void installObjects() override {
    mwInitDrawingDefaults(2);
    daInstallProjectGroups();
  }
  // Before any writer of the project runs, takes the name within the groups (made as the writers
  // make them) in the file being written.
  static void takeName(const std::vector<std::string>& groups, const std::string& name) {
    daSetProjectGroupWriter(ProjectWriteStep::Grid2D, [groups, name](ProjectWriteContext& context) {
      std::vector<H5Handle> opened;
      hid_t at = context.file;
      for (const std::string& group : groups) {
        hid_t id = -1;
        zqCreateGenericGroup(at, group.c_str(), &id);
        opened.emplace_back(id, H5Gclose);
        at = id;
      }
      zqWriteStringListChecked(at, name.c_str(), {"taken"});
      return true;
    });
  }
  std::set<std::string> filesInFolder() const {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
  }
};

TEST_F(StringListFaultsTest, AListNotWrittenFailsItsWritersSaveAndKeepsTheOldFile) {
  DrawingObject& label = mwAddDrawingObject(kDrawingText);
  label.text = "well field";
  mlAddMaterial(3)->name = "sand";
  const struct {
    const char* what;
    std::vector<std::string> groups;
    const char* list;
    const char* warning;  // null: the save fails
  } cases[] = {
      {"drawing text names", {"Drawing Objects", "Text"}, "Names", nullptr},
      {"drawing text fonts", {"Drawing Objects", "Text"}, "Font String", nullptr},
      {"project tree", {"Tree"}, "Tree", nullptr},
      {"material names", {"Material"}, "Name", "Error writing materials to ZOPA."},
  };
  const std::string project = path("model.gpr");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    takeName(c.groups, "Unused");
    ASSERT_TRUE(save(project)) << "a name beside the list stops nothing";
    ui.takeMessageTexts();
    const std::string before = stringListFaultsBytes(project);
    const std::set<std::string> files = filesInFolder();

    takeName(c.groups, c.list);
    const bool saved = save(project);
    if (c.warning) {
      EXPECT_TRUE(saved);
      EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{c.warning});
      continue;
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(stringListFaultsBytes(project) == before) << "the old project file changed";
    EXPECT_EQ(filesInFolder(), files);
  }
}

}  // namespace

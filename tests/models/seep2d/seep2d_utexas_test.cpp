// The UTEXAS export: the profile lines of the zone tops and the mesh bottom, chained from left to right
// with collinear segments merged, a top broken by a vertical step, and the pore pressures at the
// nodes with the mesh's dataset of before shown again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Seep2dProfile.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/items/DataSetItems.h"
#include "models/seep2d/Seep2dUtexas.h"

namespace {

namespace fs = std::filesystem;

// Fixture that builds small meshes, exports them to a temporary file and compares its lines with
// the expected text. The profile export depends on the geometry and the element materials. The
// pore pressure export also goes through the active dataset and the node values, which must be
// back in place afterwards. The dataset services are global, so they are saved before each test
// and restored after it.
class Seep2dUtexasTest : public Seep2dTest {
 protected:
  void SetUp() override {
    Seep2dTest::SetUp();
    saved = fnGetDataSetItemServices();
  }
  void TearDown() override {
    // Puts back the services saved in SetUp, so that a refresh added by a test does not outlive
    // it.
    fnSetDataSetItemServices(saved);
    Seep2dTest::TearDown();
    fs::remove(path);
  }
  // Line ends are dropped, so blank lines appear as empty strings. A file that cannot be opened
  // gives an empty list.
  std::vector<std::string> fileLines() const {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The corners are zero-based indexes into points, and materials runs parallel to corners, so it
  // needs one entry per element.
  std::vector<noderec*> quads(const std::vector<Point3d>& points, const std::vector<std::vector<int>>& corners,
                              const std::vector<int>& materials) {
    const std::vector<noderec*> n = mesh2D.nodes(points);
    for (size_t e = 0; e < corners.size(); ++e) {
      std::vector<noderec*> c;
      for (int i : corners[e]) c.push_back(n[i]);
      mesh2D.element(c, materials[e]);
    }
    return n;
  }

  DataSetItemServices saved;
  const std::string path = (fs::temp_directory_path() / ("zelt-utexas-" + std::to_string(::getpid()))).string();
};

TEST_F(Seep2dUtexasTest, AStraightTopAndBottomComeOutAsOneSegmentEach) {
  mlEnsureMaterial(1);
  // Two quads, each 10 wide and 5 high, side by side. The middle nodes at x = 10 lie on straight
  // lines, so only the ends at x = 0 and x = 20 remain in the file.
  quads({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {0, 5, 0}, {10, 5, 0}, {20, 5, 0}}, {{0, 1, 4, 3}, {1, 2, 5, 4}}, {1, 1});
  ASSERT_TRUE(spExportUTEXASProfileLines(path));
  // A header holds the running number of the profile, the material id and the name; the bottom has
  // the material 0.
  EXPECT_EQ(fileLines(), (std::vector<std::string>{"PRO", "1 1 mat1", "       0.000        5.000",
                                                   "      20.000        5.000", "", "2 0 bottom",
                                                   "       0.000        0.000", "      20.000        0.000", "",
                                                   ""}));
}

TEST_F(Seep2dUtexasTest, ZoneTopsFollowTheMaterialsAndAVerticalStepBreaksATop) {
  mlEnsureMaterial(1);
  mlEnsureMaterial(2);
  // Material 1 below; material 2 on top of its left half only.
  quads({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {0, 5, 0}, {10, 5, 0}, {20, 5, 0}, {0, 9, 0}, {10, 9, 0}},
        {{0, 1, 4, 3}, {1, 2, 5, 4}, {3, 4, 7, 6}}, {1, 1, 2});
  ASSERT_TRUE(spExportUTEXASProfileLines(path));
  const std::vector<std::string> lines = fileLines();
  const std::vector<std::string> headers = {"1 1 mat1", "2 2 mat2", "3 0 bottom"};
  std::vector<std::string> found;
  for (const std::string& l : lines)
    if (l.find("mat") != std::string::npos || l.find("bottom") != std::string::npos) found.push_back(l);
  EXPECT_EQ(found, headers);
  // A zone's top takes its sides under another material too.
  const std::vector<std::string> mat1(lines.begin() + 2, lines.begin() + 4);
  EXPECT_EQ(mat1, (std::vector<std::string>{"       0.000        5.000", "      20.000        5.000"}));
  // All of one material, the top steps down at x = 10 with a vertical side: two profiles.
  for (elementrec* e = me2DMesh().elements.head; e; e = e->next) e->material = 1;
  // The top now lies at y = 9 from x = 0 to 10 and at y = 5 from x = 10 to 20. The number rises
  // from 1 to 2 while the material stays 1.
  ASSERT_TRUE(spExportUTEXASProfileLines(path));
  found.clear();
  for (const std::string& l : fileLines())
    if (l.find("mat") != std::string::npos) found.push_back(l);
  EXPECT_EQ(found, (std::vector<std::string>{"1 1 mat1", "2 1 mat1"}));
}

TEST_F(Seep2dUtexasTest, PorePressuresAreWrittenAtTheNodesAndTheActiveDatasetComesBack) {
  buildProfile();
  // The mesh takes the values of its active dataset as the 2D mesh module does.
  fnAddActiveRefresh([](bool, int) {
    functionrec* active = me2DMesh().nodes.scalarDataSets.GetActive(false);
    std::vector<float> values;
    std::vector<unsigned char> flags;
    if (active) active->GetScalarValues(0, values, flags);
    int i = 0;
    for (noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get(), ++i)
      n->value = i < static_cast<int>(values.size()) ? values[i] : 0.0f;
    return true;
  });
  EDataSetList::ScalarSteps steps;
  steps.name = "pore pressure";
  steps.times = {0.0};
  // One list per time step, holding a different value for each of the nine nodes, so a written
  // value tells which node it came from.
  steps.values = {std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9}};
  steps.minima = {1};
  steps.maxima = {9};
  steps.flags = {{}};
  functionrec* pressures = fnNewFunctionToScalarList(&me2DMesh().nodes.scalarDataSets, 3, steps, nullptr, nullptr, nullptr);
  steps.name = "head";
  steps.values = {std::vector<float>(9, 0.5f)};
  functionrec* head = fnNewFunctionToScalarList(&me2DMesh().nodes.scalarDataSets, 3, steps, nullptr, nullptr, nullptr);
  ASSERT_TRUE(pressures && head);
  // The head is active while the pressures are exported, so the export has to write values other
  // than those shown, and the head must be active again at the end.
  me2DMesh().nodes.scalarDataSets.SetActive(head);
  ASSERT_TRUE(spExportUTEXASPorePressures(path, pressures));
  const std::vector<std::string> lines = fileLines();
  // Two header lines, nine node lines at index 2 to 10 and two closing lines.
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], "INT");
  EXPECT_EQ(lines[1], "P");
  // The first node at (0, 0) has the pressure 1, and the ninth at (20, 20) has 9; the active head
  // would have given 0.5 for both.
  EXPECT_EQ(lines[2], "      0.0000       0.0000       1.0000 0");
  EXPECT_EQ(lines[10], "     20.0000      20.0000       9.0000 0");
  EXPECT_EQ(me2DMesh().nodes.scalarDataSets.GetActive(false), head);
  EXPECT_EQ(me2DMesh().nodes.first->value, 0.5f) << "the nodes show the dataset of before again";
  // A null dataset is no failure: the call returns true and only shows a message.
  ASSERT_TRUE(spExportUTEXASPorePressures(path, nullptr));
  EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{"No dataset was selected for output"});
}

}  // namespace

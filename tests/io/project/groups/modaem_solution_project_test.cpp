// The last MODAEM solve comes back with its project: the background mesh with its size, corners,
// active points and heads, its dry wells, its particle traces and the report the solve left in the
// tree; a stored group whose arrays do not fit its size is passed over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "base/io/TempFolder.h"
#include "data/tree/TextFileItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "io/project/groups/ModaemSolutionGroup.h"
#include "models/modaem/AemBackgroundMesh.h"
#include "models/modaem/AemParticleSets.h"
#include "models/modaem/AemSolution.h"
#include "support/ProjectRoundTrip.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZopaFile.h"

namespace {

namespace fs = std::filesystem;

// The fixture fills in the two hooks for this group: results are dropped with aemClearResults and
// the group is installed through its own function. The tests then work on the shared mesh, wells
// and particle sets, which the aem accessors return by reference.
class ModaemSolutionProjectTest : public ProjectRoundTripTest {
 protected:
  ModaemSolutionProjectTest() : ProjectRoundTripTest("modaem-solution") {}
  void dropObjects() override { aemClearResults(); }
  void installObjects() override { daInstallModaemSolutionGroup(); }
  // A solved 2 x 3 mesh whose middle column is inactive.
  static void solvedMesh() {
    EAemBackgroundMesh& mesh = aemGetBackgroundMesh();
    mesh.SetNumRows(2);
    mesh.SetNumCols(3);
    mesh.SetMinCorner({0.0, 0.0, 0.0});
    mesh.SetMaxCorner({20.0, 10.0, 0.0});
    // Takes no arguments and works from what the mesh already holds, so it comes after the size
    // and both corners.
    mesh.ComputeSpacing();
    // Flags and heads run row by row, the index being row * 3 + column from zero: the false
    // entries 1 and 4 are column 1 of rows 0 and 1.
    mesh.SetActive({true, false, true, true, false, true});
    mesh.SetHeads({1.0, 2.0, 3.0, 4.0, 5.0, 6.5});
  }
  // Reads the bytes unchanged, so the closing newline counts in a comparison; a file that can't be
  // opened gives an empty string.
  static std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(ModaemSolutionProjectTest, TheHeadsOnTheBackgroundMeshAndTheReportComeBack) {
  solvedMesh();
  fs::create_directories(folder / "solve");
  const fs::path report = folder / "solve" / kAemReportName;
  // The unnamed stream closes at the end of this statement, so the report is complete on disk
  // before the tree item and the save use it.
  std::ofstream(report) << "<html>heads solved</html>\n";
  auto item = std::make_unique<ETreeItemTxtFile>(report.string());
  item->SetName(kAemReportName);
  // Where the solve hangs it: under the map's root (here, with no conceptual model, the root itself).
  ASSERT_TRUE(ptInsertItem(ptGetOrCreateRootItem(ptGetRootIndex(MK_MAP)), std::move(item), false, nullptr));
  const std::string project = path("p.kvj");
  ASSERT_TRUE(save(project));
  {
    hid_t file = -1;
    ASSERT_GE(xfOpenFile(project.c_str(), true, &file), 0);
    // H5Lexists answers zero for a missing link and a negative value for a failed lookup, so only
    // a positive result counts as found.
    EXPECT_GT(H5Lexists(file, "MODAEM Solution", H5P_DEFAULT), 0);
    const H5Handle group(H5Gopen2(file, "MODAEM Solution", H5P_DEFAULT), H5Gclose);
    EXPECT_GT(H5Lexists(group.get(), kAemReportName, H5P_DEFAULT), 0) << "the report goes with the heads";
    xfCloseFile(file);
  }
  // With the source gone, the text compared below can't have been read from this folder.
  fs::remove_all(folder / "solve");  // the solve's folder is the program's temporary one

  ASSERT_TRUE(read(project));
  EAemBackgroundMesh& mesh = aemGetBackgroundMesh();
  EXPECT_EQ(mesh.GetNumRows(), 2);
  EXPECT_EQ(mesh.GetNumCols(), 3);
  EXPECT_EQ(mesh.GetMaxCorner().x, 20.0);
  EXPECT_EQ(mesh.GetActive(), (std::vector<bool>{true, false, true, true, false, true}));
  EXPECT_EQ(mesh.GetHeads(), (std::vector<double>{1.0, 2.0, 3.0, 4.0, 5.0, 6.5}));
  EXPECT_EQ(mesh.GetPoint(2, 3).x, 20.0) << "the spacing follows the corners";
  EXPECT_EQ(contents(fs::path(ioGetTempFolder()) / kAemReportName), "<html>heads solved</html>\n");
  // Clears the extracted copy so that a later run can't pass on a report left over from this one.
  fs::remove(fs::path(ioGetTempFolder()) / kAemReportName);
}

TEST_F(ModaemSolutionProjectTest, AMeshWithoutHeadsStoresNothingAndAGroupThatDoesNotFitIsPassedOver) {
  const std::string empty = path("empty.kvj");
  ASSERT_TRUE(save(empty));
  hid_t file = -1;
  ASSERT_GE(xfOpenFile(empty.c_str(), true, &file), 0);
  EXPECT_LE(H5Lexists(file, "MODAEM Solution", H5P_DEFAULT), 0);
  xfCloseFile(file);

  // Each case breaks one rule: 2 x 3 needs 6 heads but has 5; a size of one entry gives no
  // columns; 0 x 3 agrees with its 0 heads but has no points; -2 x -3 multiplies to the 6 heads
  // stored, so only a check of the signs can refuse it.
  const struct {
    std::vector<int> size;
    std::size_t heads;
  } cases[] = {{{2, 3}, 5}, {{2}, 6}, {{0, 3}, 0}, {{-2, -3}, 6}};
  for (const auto& c : cases) {
    const std::string bad = path("bad.kvj");
    ASSERT_GE(xfCreateFile(bad.c_str(), &file, true), 0);
    {
      // The inner block closes the group before xfCloseFile is called on its file.
      const H5Handle group(H5Gcreate2(file, "MODAEM Solution", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT), H5Gclose);
      const double corners[6] = {0, 0, 0, 1, 1, 0};
      const std::vector<double> heads(c.heads, 1.0);
      zqWriteIntArray(group.get(), "Size", static_cast<int>(c.size.size()), c.size.data(), -1);
      zqWriteDoubleArray(group.get(), "Corners", 6, corners, -1);
      if (!heads.empty()) zqWriteDoubleArray(group.get(), "Heads", static_cast<int>(heads.size()), heads.data(), -1);
    }
    ASSERT_GE(xfCloseFile(file), 0);
    // The read as a whole still succeeds; only the solution is left out.
    ASSERT_TRUE(read(bad));
    EXPECT_FALSE(aemGetBackgroundMesh().HasHeads()) << c.size.size() << " " << c.heads;
  }
}

// Each path keeps its points with their times, in its direction's set; a path stored with sizes
// that do not add up to its points is left out, the rest of the solve still read.
TEST_F(ModaemSolutionProjectTest, TheDryWellsAndTheTracesOfBothDirectionsComeBack) {
  // Starts the particle at the first point and then adds every point, the first included, so the
  // list must not be empty.
  const auto trace = [](EParticleSet& set, std::vector<mpPathPoint> points) {
    EParticle& path = set.particles.emplace_back(points[0].x, points[0].y, points[0].z, -1, -1, -1, 0);
    for (const mpPathPoint& p : points) path.AddPathPoint(p.x, p.y, p.z, p.t);
  };
  // Flattens each path to its start x and y followed by x, y, z and t of each point, so one
  // comparison covers the start, the order and the times. The single-point trace at 8, 8 becomes
  // 8, 8, 8, 8, 0, 0.
  const auto points = [](const EParticleSet& set) {
    std::vector<std::vector<double>> paths;
    for (const EParticle& path : set.particles) {
      std::vector<double>& values = paths.emplace_back(std::vector<double>{path.x, path.y});
      for (int i = 0; i < path.numPoints; ++i)
        values.insert(values.end(), {path.Path()[i].x, path.Path()[i].y, path.Path()[i].z, path.Path()[i].t});
    }
    return paths;
  };
  solvedMesh();
  aemDryWells() = {{5.0, 5.0, 0.0}, {15.0, 2.5, 1.0}};
  trace(aemParticleSets().forward, {{1, 1, 0, 0}, {2, 1.5, 0, 10}, {3, 2, 0, 25}});
  trace(aemParticleSets().forward, {{8, 8, 0, 0}});
  trace(aemParticleSets().backward, {{4, 4, 0, 0}, {3, 3, 0, -5}});
  // Plain copies taken before the save, as the sets themselves are filled again by the read.
  const auto forward = points(aemParticleSets().forward), backward = points(aemParticleSets().backward);
  const std::string project = path("traces.kvj");
  ASSERT_TRUE(save(project));

  ASSERT_TRUE(read(project));
  std::vector<double> wells;
  for (const Point3d& well : aemDryWells()) wells.insert(wells.end(), {well.x, well.y, well.z});
  EXPECT_EQ(wells, (std::vector<double>{5.0, 5.0, 0.0, 15.0, 2.5, 1.0}));
  EXPECT_EQ(points(aemParticleSets().forward), forward);
  EXPECT_EQ(points(aemParticleSets().backward), backward);
  EXPECT_EQ(aemParticleSets().forward.dirty, kSetDirtyAll) << "the read traces are drawn anew";

  hid_t file = -1;
  // Passes false where the look at a saved file above passes true, because this block changes the
  // file.
  ASSERT_GE(xfOpenFile(project.c_str(), false, &file), 0);
  {
    const H5Handle group(H5Gopen2(file, "MODAEM Solution", H5P_DEFAULT), H5Gclose);
    H5Ldelete(group.get(), "Forward Traces Sizes", H5P_DEFAULT);
    // The forward traces have 3 and 1 points, 4 in all, while these sizes claim 5; the number of
    // paths stays 2, so only the sum is wrong.
    const int sizes[] = {3, 2};
    zqWriteIntArray(group.get(), "Forward Traces Sizes", 2, sizes, -1);
  }
  ASSERT_GE(xfCloseFile(file), 0);
  ASSERT_TRUE(read(project));
  // The wrong sum empties the whole forward set, even though the first size, 3, is still right.
  EXPECT_TRUE(aemParticleSets().forward.particles.empty());
  EXPECT_EQ(points(aemParticleSets().backward), backward);
  EXPECT_EQ(aemDryWells().size(), 2u);
}

}  // namespace

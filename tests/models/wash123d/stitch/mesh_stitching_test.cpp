// Stitch Meshes: merging coincident nodes, numbering nodes and elements over the files, the id maps,
// and what a bad input or output leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "io/project/groups/StitchMeshGroups.h"
#include "platform/RecordingUserInterface.h"
#include "platform/process/FakeProgram.h"
#include "models/wash123d/stitch/StitchMeshes.h"

namespace {

// Lets a test look up a new id by its old one. Equal old ids would collapse into one entry, so a
// repeated pair does not show here.
std::map<int, int> asMap(const std::vector<std::pair<int, int>>& pairs) { return {pairs.begin(), pairs.end()}; }

// A file that cannot be opened gives an empty text, so the caller's comparison fails without an
// exception.
std::string read(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(MeshStitching, SharedNodesAreJoinedOnceAndIdsRunOnOverTheFiles) {
  // The first mesh spans x 0 to 2 with node ids 10 to 21, the second x 2 to 3 with ids 1 to 8.
  // They touch in the face at x = 2.
  const WsStitchMesh first = hexRow(0, 2, 10), second = hexRow(2, 1, 1);
  WsStitchMesh joined;
  std::vector<WsStitchMaps> maps;
  wsStitchMeshArrays({first, second}, {"a", "b"}, joined, maps);
  EXPECT_EQ(joined.NodeCount(), 12 + 4) << "the shared face's four nodes once";
  EXPECT_EQ(joined.ElementCount(), 3);
  const std::map<int, int> a = asMap(maps[0].nodes), b = asMap(maps[1].nodes);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(a.at(10 + i), i + 1) << "the first file keeps its order";
  // The second file's x = 2 nodes are its places 1, 3, 5, 7; the first file's are 3, 6, 9, 12.
  EXPECT_EQ((std::vector{b.at(1), b.at(3), b.at(5), b.at(7)}), (std::vector{a.at(12), a.at(15), a.at(18), a.at(21)}));
  // The second file's only element follows the two of the first, so its id 1 becomes 3.
  EXPECT_EQ(maps[1].elements, (std::vector<std::pair<int, int>>{{1, 3}}));
  EXPECT_EQ(joined.elementIds, (std::vector<int>{1, 2, 3}));

  // Close in plan but apart in z beyond its tolerance: kept apart.
  WsStitchMesh lifted = hexRow(2, 1);
  // x and y still match the first mesh's end face, so only the z difference of 0.001 can keep the
  // nodes apart: 12 + 8 = 20. The result variables are used again, so the count also shows that
  // nothing of the first call is left in them.
  for (double& z : lifted.z) z += 1e-3;
  wsStitchMeshArrays({first, lifted}, {"a", "c"}, joined, maps);
  EXPECT_EQ(joined.NodeCount(), 20);
}

TEST(MeshStitching, EveryElementKeepsTheLargestStrideAndABadPlaceNamesItsFile) {
  WsStitchMesh tets;
  // One tetrahedron at x 5 to 6, clear of the hexahedron at x 0 to 1, so no nodes merge. Its node
  // and element ids are left empty on purpose of the check on places below.
  tets.x = {5, 6, 5, 5}, tets.y = {0, 0, 1, 0}, tets.z = {0, 0, 0, 1};
  tets.types = {300}, tets.materials = {2}, tets.stride = 4, tets.nodes = {1, 2, 3, 4};
  WsStitchMesh joined;
  std::vector<WsStitchMaps> maps;
  wsStitchMeshArrays({tets, hexRow(0, 1)}, {"t", "h"}, joined, maps);
  EXPECT_EQ(joined.stride, 8);
  // Two elements with 8 places each. The tetrahedron uses four of its eight and the rest are
  // filled with zeros.
  ASSERT_EQ(joined.nodes.size(), 16u);
  EXPECT_EQ((std::vector<int>(joined.nodes.begin(), joined.nodes.begin() + 8)),
            (std::vector<int>{1, 2, 3, 4, 0, 0, 0, 0}));
  EXPECT_EQ(maps[0].nodes.front(), (std::pair{1, 1})) << "places serve without stored ids";

  // Place 9 is past the tetrahedron's own four nodes, yet within the 8 + 4 nodes of both meshes
  // together, so the place has to be checked against its own file.
  tets.nodes[3] = 9;
  EXPECT_THROW(
      {
        try {
          wsStitchMeshArrays({hexRow(0, 1), tets}, {"h", "broken.h5"}, joined, maps);
        } catch (const WsStitchError& e) {
          EXPECT_NE(std::string(e.what()).find("broken.h5"), std::string::npos);
          // Thrown again so that the outer check still sees the exception and its type after the
          // message has been looked at.
          throw;
        }
      },
      WsStitchError);
}

// Gives each test two input files that share the face at x = 2, and a recorder for the messages
// shown to the user.
class MeshStitchingFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    daInstallStitchMeshFiles();
    writeMeshFile(in("a.h5"), hexRow(0, 2));
    writeMeshFile(in("b.h5"), hexRow(2, 1));
  }
  // The file functions are set outside the fixture's own members, so they are replaced by an empty
  // set after each test.
  void TearDown() override { wsSetStitchMeshFiles({}); }
  std::string in(const std::string& name) const { return (std::filesystem::path(dir.folder()) / name).string(); }
  FakeProgramFolder dir;
  RecordingUserInterface ui;
};

TEST_F(MeshStitchingFiles, TheOutputAndTheIdMapsAreWritten) {
  const std::string output = in("joined.h5");
  // The inputs are named relative to the folder, the output by its full path.
  ASSERT_TRUE(wsStitchMeshFiles(dir.folder(), {"a.h5", "b.h5"}, output));
  hid_t file = -1;
  ASSERT_GE(zqOpenFile(output, &file, true), 0);
  const hid_t group = daiFindHdf53DMeshGroup(file);
  ASSERT_GE(group, 0);
  MeshGroupNodes nodes;
  MeshGroupElements elements;
  EXPECT_TRUE(daiReadHdf5MeshNodes(group, nodes));
  EXPECT_TRUE(daiReadHdf5MeshElements(group, elements));
  H5Gclose(group);
  zqCloseFile(file);
  EXPECT_EQ(nodes.count(), 16);
  EXPECT_EQ(elements.count(), 3);
  EXPECT_EQ(elements.ids, (std::vector<int>{1, 2, 3}));
  const std::filesystem::path maps = std::filesystem::path(dir.folder()) / "joined_output";
  const std::string nodeMap = read(maps / "b.nodes");
  // Finding the text at position 0 makes this a check of how the file starts. Node 1 of b.h5 lies
  // at (2, 0, 0), which is the third node of a.h5, hence the pair 1, 3.
  EXPECT_EQ(nodeMap.rfind("# Orig File: " + in("b.h5") + "\n# New File: " + output +
                              "\n # Old Node Id, New Node Id\n# NumNodes 8\n1, 3\n",
                          0),
            0u)
      << nodeMap;
  EXPECT_NE(read(maps / "b.elements").find("# NumElems 1\n1, 3\n"), std::string::npos);
  EXPECT_TRUE(ui.messageTexts().empty());
}

TEST_F(MeshStitchingFiles, AnInputThatFailsIsNamedAndNothingIsWritten) {
  { std::ofstream(in("junk.h5")) << "not a mesh"; }
  const std::string output = in("joined.h5");
  // The good file comes first, so the call has to leave no output even though one of its inputs
  // could be read.
  EXPECT_FALSE(wsStitchMeshFiles(dir.folder(), {"a.h5", "junk.h5"}, output));
  ASSERT_EQ(ui.messageTexts().size(), 1u);
  EXPECT_NE(ui.messageTexts()[0].find(in("junk.h5")), std::string::npos) << ui.messageTexts()[0];
  EXPECT_FALSE(std::filesystem::exists(output));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.folder()) / "joined_output"));
}

}  // namespace

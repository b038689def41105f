// The FEMWATER geometry file: its element and node cards in id order, the titles, the name it takes
// from the super file, and its reading back through the 3D mesh reader.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <tuple>
#include <vector>

#include "FemwaterFixture.h"
#include "models/femwater/FemwaterGeometryFile.h"

namespace {

class FemwaterGeometryFileTest : public FemwaterFixture {
 protected:
  // Writes the current mesh to g.3dm and returns its lines without their line ends, so the tests
  // can compare cards by position. The file stays in the folder, where the round-trip test opens
  // it again.
  std::vector<std::string> written() {
    const std::filesystem::path path = folder / "g.3dm";
    fwWriteGeometryFile(path.string());
    std::vector<std::string> out;
    std::istringstream in(text(path));
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  // Adds one node and then overrides its id, which lets a test create nodes in an order other than
  // that of their ids.
  static noderec* node(GlobalMesh& mesh, int id, Point3d at) {
    noderec* n = mesh.nodes({at})[0];
    n->id = id;
    return n;
  }
};

TEST_F(FemwaterGeometryFileTest, ElementCardsFollowTheNodeCountInIdOrder) {
  GlobalMesh mesh(me3DMesh());
  // Made out of id order: nodes 3, 1, 2, 4, then 5 to 8; elements 9, then 7.
  noderec* n3 = node(mesh, 3, {0, 10, 0});
  noderec* n1 = node(mesh, 1, {0, 0, 0});
  noderec* n2 = node(mesh, 2, {10.5, 0, 0});
  noderec* n4 = node(mesh, 4, {0, 0, 10});
  std::vector<noderec*> more;
  // The y value of one third has no finite decimal form, so it shows where the written digits
  // stop: 0.3333333333333, with thirteen threes.
  for (int id = 5; id <= 8; ++id) more.push_back(node(mesh, id, {double(id), 1.0 / 3.0, -2}));
  // Seven nodes fit no card exactly, so this element goes out as a GE8 with 0 in the eighth node
  // field, ahead of the material 3.
  mesh.element({n1, n2, n3, n4, more[0], more[1], more[2]}, 3)->id = 9;
  mesh.element({n1, n2, n3, n4}, 2)->id = 7;
  const std::vector<std::string> lines = written();
  // One header, three titles, two elements, eight nodes and the END line, fifteen in all.
  ASSERT_EQ(lines.size(), 1u + 3u + 2u + 8u + 1u);
  EXPECT_EQ(lines[0], "3DFEMGEO");
  EXPECT_EQ(lines[1], "T1  ");
  EXPECT_EQ(lines[2], "T2  ");
  EXPECT_EQ(lines[3], "T3  ");
  EXPECT_EQ(lines[4], "GE4     7     1     2     3     4     2");
  // The fields are the element id, its nodes and last the material. Element 7 comes first although
  // it was made after element 9.
  EXPECT_EQ(lines[5], "GE8     9     1     2     3     4     5     6     7     0     3");
  EXPECT_EQ(lines[6], "GN     1 0.0 0.0 0.0");
  EXPECT_EQ(lines[7], "GN     2 10.5 0.0 0.0");
  EXPECT_EQ(lines[8], "GN     3 0.0 10.0 0.0");
  EXPECT_EQ(lines[10], "GN     5 5.0 0.3333333333333 -2.0");
  EXPECT_EQ(lines.back(), "END");
}

TEST_F(FemwaterGeometryFileTest, TitlesAndEveryShapeReadBackThroughTheMeshReader) {
  GlobalMesh mesh(me3DMesh());
  // The cube fills z from 0 to 1, so n[4] to n[7] are its upper corners, which the pyramid and the
  // prism reuse. The solids overlap in space, which does not matter here: ids, coordinates,
  // materials and node order are what is compared.
  std::vector<noderec*> n = mesh.nodes(unitCubeCorners(0));
  std::vector<noderec*> top = mesh.nodes({{0, 0, 2}, {1, 0, 2}, {1, 1, 2}, {0, 1, 2}, {0.5, 0.5, 3}});
  mesh.element(n, 1);                                                 // hexahedron
  mesh.element({n[4], n[5], n[6], n[7], top[4]}, 2);                   // pyramid over the cube
  mesh.element({top[0], top[1], top[2], n[4], n[5], n[6]}, 3);         // prism
  mesh.element({top[0], top[2], top[3], top[4]}, 4);                   // tetrahedron
  // Ids have to be settled before the maps are filled, because the maps use them as keys and the
  // file carries them.
  mesh->UpdateIds();
  // The empty middle title checks that a blank line keeps its place and the third title does not
  // move up.
  fwRecord().geometryTitles = {"site", "", "third title"};
  std::map<int, std::tuple<double, double, double>> nodes;
  for (const noderec* p = mesh->nodes.first.get(); p; p = p->next.get()) nodes[p->id] = {p->x, p->y, p->z};
  // Keyed by id, so the comparison does not depend on the list order after reading. The node ids
  // of an element stay in their local order, since a changed order would be a different element.
  std::map<int, std::pair<int, std::vector<int>>> elements;
  for (const elementrec* e = mesh->elements.head; e; e = e->next) {
    std::vector<int> ids;
    for (const noderec* c : e->nodes) ids.push_back(c->id);
    elements[e->id] = {e->material, ids};
  }
  const std::vector<std::string> lines = written();
  EXPECT_EQ(lines[1], "T1  site");
  EXPECT_EQ(lines[2], "T2  ");
  EXPECT_EQ(lines[3], "T3  third title");

  // Mesh and titles are emptied before reading, so whatever is found afterwards can only come from
  // the file.
  daDelete3DMeshData();
  fwRecord().geometryTitles = {};
  std::FILE* file = std::fopen((folder / "g.3dm").c_str(), "rb");
  ASSERT_TRUE(file);
  // The file kind is read first, and the mesh reader then goes on with the same open handle.
  ASSERT_EQ(fwReadFileType(file), FW_KIND_GEOMETRY);
  // The reader returns false for a good read, as the full comparison below confirms.
  EXPECT_FALSE(daRead3DMeshData(file, "g.3dm"));
  std::fclose(file);
  std::map<int, std::tuple<double, double, double>> readNodes;
  for (const noderec* p = me3DMesh().nodes.first.get(); p; p = p->next.get()) readNodes[p->id] = {p->x, p->y, p->z};
  std::map<int, std::pair<int, std::vector<int>>> readElements;
  for (const elementrec* e = me3DMesh().elements.head; e; e = e->next) {
    std::vector<int> ids;
    for (const noderec* c : e->nodes) ids.push_back(c->id);
    readElements[e->id] = {e->material, ids};
  }
  EXPECT_EQ(readNodes, nodes);
  EXPECT_EQ(readElements, elements);
  EXPECT_EQ(fwRecord().geometryTitles, (std::array<std::string, 3>{"site", "", "third title"}));
}

TEST_F(FemwaterGeometryFileTest, ThePathThatTakesNoFileIsReported) {
  GlobalMesh mesh(me3DMesh());
  buildTetrahedron(mesh);
  // The folder "no" was never created, so opening the file for writing fails, which must give
  // exactly one message.
  fwWriteGeometryFile((folder / "no" / "such.3dm").string());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error: Could not open the file, " + (folder / "no" / "such.3dm").string() +
                                     ", for writing.  Check permission.");
}

TEST_F(FemwaterGeometryFileTest, TheSuperFileWriteNamesTheGeometryAfterItsBaseName) {
  GlobalMesh mesh(me3DMesh());
  buildTetrahedron(mesh);
  femwaterrec& r = fwRecord();
  r.exists = true;
  r.modelFolder = modelFolder();
  // Only the last extension is cut off: "site.old.fws" gives "site.old" and so "site.old.3dm". The
  // name set on the next line differs, which shows that writing the super file replaces it.
  r.superFileName = "site.old.fws";
  r.geometryFileName = "site.3dm";  // as the Geometry File command leaves it
  ASSERT_TRUE(fwWriteSuperFile());
  EXPECT_EQ(r.geometryFileName, "site.old.3dm");
  EXPECT_EQ(r.geometryFolder, modelFolder());
  EXPECT_TRUE(std::filesystem::exists(folder / "site.old.3dm"));
  EXPECT_NE(text(folder / "site.old.fws").find("GEOM\t\"site.old.3dm\"\n"), std::string::npos);
}

}  // namespace

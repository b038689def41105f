// Meshes made of subdomains: building one from pieces, showing and hiding the pieces, and the
// subdomain table in a project file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "data/tools/items/DataSetItems.h"
#include "data/materials/MaterialZones.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshCards.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/SubdomainManager.h"
#include "geom/mesh/record/SubdomainMeshBuilder.h"
#include "support/SubdomainMeshFiles.h"
#include "support/SubdomainMeshes.h"

namespace {

noderec* nodeAt(meshrec& mesh, double x, double y) {
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    if (n->x == x && n->y == y) return n;
  return nullptr;
}

}  // namespace

TEST(MeshSubdomains, PiecesShareTheirCommonBorderAndLoadOnlyWhileShown) {
  meshrec mesh(3);
  buildTwoSquares(mesh, "", "");
  std::vector<std::string> names;
  mesh.GetSubdomainNames(names);
  EXPECT_EQ(names, (std::vector<std::string>{"Domain1", "Domain1 (2)"}));
  std::vector<bool> shown;
  mesh.GetSubdomainVisibility(shown);
  EXPECT_EQ(shown, (std::vector<bool>{true, false}));

  // Adopting loads nothing; showing loads a piece's elements and the nodes they use.
  mesh.subdomains->Show(0, &mesh);
  EXPECT_EQ(mesh.elements.count, 2);
  EXPECT_EQ(mesh.nodes.numNodes, 4);
  mesh.ShowSubdomainByName("Domain1 (2)");
  EXPECT_EQ(mesh.elements.count, 4);
  EXPECT_EQ(mesh.nodes.numNodes, 6) << "the border nodes are loaded once";
  const noderec* border = nodeAt(mesh, 1, 0);
  ASSERT_NE(border, nullptr);
  EXPECT_EQ(border->shareCount, 2);
  EXPECT_EQ(nodeAt(mesh, 0, 0)->shareCount, 1);
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    EXPECT_EQ(e->material, e->subdomain + 1) << "element " << e->id;

  // Hiding one keeps the border nodes that the other still uses.
  mesh.HideSubdomainByName("Domain1");
  EXPECT_EQ(mesh.elements.count, 2);
  EXPECT_EQ(mesh.nodes.numNodes, 4);
  EXPECT_NE(nodeAt(mesh, 1, 1), nullptr);
  EXPECT_EQ(nodeAt(mesh, 0, 0), nullptr);
  mesh.GetSubdomainVisibility(shown);
  EXPECT_EQ(shown, (std::vector<bool>{false, true}));

  // A name no subdomain has changes nothing.
  mesh.HideSubdomainByName("none");
  EXPECT_EQ(mesh.elements.count, 2);
}

// The point search remembers the element its last scan found; hiding that element's piece frees it,
// and the next search starts afresh.
TEST(MeshSubdomains, HidingThePieceOfTheRememberedElementKeepsThePointSearchSound) {
  meshrec mesh(3);
  ESubDomainMeshBuilder builder(true);
  for (int piece = 0; piece < 2; ++piece) {
    meshrec part(3);
    addSquare(part, 5.0 * piece, piece + 1);  // apart: no walk leads from one square to the other
    ASSERT_TRUE(builder.AddMesh(&part, ""));
  }
  mesh.AdoptSubdomainBuilder(&builder, false);
  mesh.subdomains->Show(0, &mesh);
  mesh.ShowSubdomain(1);
  ASSERT_EQ(mesh.elements.count, 4);
  const elementrec* head = mesh.elements.head;
  const Point3d inHeadSquare = head->centroid;
  const double otherX = head->centroid.x < 3 ? 5.7 : 0.7;
  meForgetRememberedHandle();
  mehandle found;
  bool notFound = true;
  // The walk from the first element stops at its square's border; the scan finds and remembers.
  meFindElementAtPoint(mesh.elements, &found, otherX, 0.2, &notFound);
  ASSERT_FALSE(notFound);
  mesh.HideSubdomain(found.element->subdomain);
  ASSERT_EQ(mesh.elements.count, 2);
  meFindElementAtPoint(mesh.elements, &found, inHeadSquare.x, inHeadSquare.y, &notFound);
  EXPECT_FALSE(notFound);
  EXPECT_EQ(found.element, head);
}

TEST(MeshSubdomains, EditsOfAHiddenPieceComeBackWhenItIsShownAgain) {
  meshrec mesh(3);
  buildTwoSquares(mesh, "left", "right");
  mesh.subdomains->Show(0, &mesh);
  nodeAt(mesh, 0, 1)->z = 42.0;
  std::set<int> materials;
  mesh.HideSubdomain(0);
  EXPECT_EQ(mesh.elements.count, 0);
  EXPECT_EQ(mesh.nodes.numNodes, 0);
  mesh.ShowSubdomain(0);
  ASSERT_EQ(mesh.elements.count, 2);
  EXPECT_EQ(nodeAt(mesh, 0, 1)->z, 42.0);
  std::set<int> ids;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) ids.insert(e->id);
  EXPECT_EQ(ids, (std::set<int>{1, 2}));
}

// A card file holds every piece, the hidden ones too, with the loaded nodes where they are now.
TEST(MeshSubdomains, CardFileHoldsHiddenPiecesAndTheLoadedEdits) {
  meshrec mesh(3);
  buildTwoSquares(mesh, "left", "right");
  mesh.subdomains->Show(0, &mesh);
  nodeAt(mesh, 0, 1)->z = 42.0;
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(mesh.WriteCards(file, meMesh2DCardNames(), false));
  std::rewind(file);
  int elementLines = 0, nodeLines = 0;
  bool movedNodeWritten = false;
  char line[256];
  while (std::fgets(line, sizeof line, file)) {
    const std::string text(line);
    elementLines += text.rfind("E3T ", 0) == 0;
    if (text.rfind("ND ", 0) != 0) continue;
    ++nodeLines;
    movedNodeWritten = movedNodeWritten || text.find(" 42") != std::string::npos;
  }
  std::fclose(file);
  EXPECT_EQ(elementLines, 4) << "both squares";
  EXPECT_EQ(nodeLines, 6);
  EXPECT_TRUE(movedNodeWritten);
  EXPECT_EQ(mesh.elements.count, 2) << "writing loads nothing";
}

// The nodes and elements a piece brings take the values of the mesh's active datasets at once.
TEST(MeshSubdomains, ShowingAPieceRefreshesTheActiveDatasets) {
  meshrec mesh(3);
  buildTwoSquares(mesh, "", "");
  std::vector<int> refreshed;
  const DataSetItemServices installed = fnGetDataSetItemServices();
  DataSetItemServices services = installed;
  services.refreshActive = [&](bool vector, int moduleKind) { refreshed.push_back(vector ? -moduleKind : moduleKind); };
  fnSetDataSetItemServices(services);
  mesh.ShowSubdomain(1);
  fnSetDataSetItemServices(installed);
  EXPECT_EQ(refreshed, (std::vector<int>{3, -3}));
}

// Hiding frees the piece's nodes, which the selection may hold (a node string does): the selection
// is cleared before. Either change leaves one material zone for each material still loaded, at the
// centre of its elements.
TEST(MeshSubdomains, ShowingAndHidingRebuildTheMaterialZonesAndHidingClearsTheSelectionFirst) {
  meshrec mesh(3);
  buildTwoSquares(mesh, "left", "right");
  int clearedAt = -1;
  meSetSubdomainHideSelectionClearer([&] { clearedAt = mesh.elements.count; });
  const auto zones = [&mesh] {
    std::map<int, double> centreX;
    for (const materialzone* z = mesh.materialZones.get(); z; z = z->next.get()) centreX[z->id] = z->centreX;
    return centreX;
  };
  mesh.subdomains->Show(0, &mesh);
  mesh.ShowSubdomain(1);
  EXPECT_EQ(zones(), (std::map<int, double>{{1, 0.5}, {2, 1.5}}));
  EXPECT_EQ(mesh.numMaterialZones, 2);

  mesh.HideSubdomain(0);
  EXPECT_EQ(clearedAt, 4) << "cleared while both pieces were loaded";
  EXPECT_EQ(zones(), (std::map<int, double>{{2, 1.5}}));
  EXPECT_EQ(mesh.numMaterialZones, 1);
  meSetSubdomainHideSelectionClearer(nullptr);
}

// The boundary faces of the 3D mesh name its loaded elements: hiding a piece frees some of them and
// showing one brings new ones, so both build the lists anew.
TEST(MeshSubdomains, ShowingAndHidingA3DPieceBuildsTheBoundaryListsAnew) {
  meshrec& mesh = me3DMesh();
  mesh.Reset();
  ESubDomainMeshBuilder builder(false);
  // Every corner of a lone cube is on its boundary, which the builder reads from the boundary link.
  bdnoderec onBoundary;
  for (int piece = 0; piece < 2; ++piece) {
    meshrec part(6);
    elementrec* cube = nullptr;
    elNewElement(&part.elements, &cube, piece + 1, 8, -1);
    const double corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                  {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    for (int k = 0; k < 8; ++k) {
      noderec* n = noNewNode(&part.nodes, true, false);
      n->x = piece + corners[k][0], n->y = corners[k][1], n->z = corners[k][2];
      n->boundaryLink = &onBoundary;
      cube->nodes[static_cast<std::size_t>(k)] = n;
    }
    noAddElementToNodes(cube);
    ASSERT_TRUE(builder.AddMesh(&part, ""));
    for (noderec* n = part.nodes.first.get(); n; n = n->next.get()) n->boundaryLink = nullptr;
  }
  mesh.AdoptSubdomainBuilder(&builder, false);
  mesh.subdomains->Show(0, &mesh);  // adopted as shown, but not loaded yet
  mesh.ShowSubdomain(1);
  ASSERT_EQ(mesh.elements.count, 2);
  bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, true);
  auto facesOnLoadedElements = [&mesh] {
    std::set<const elementrec*> loaded;
    for (const elementrec* e = mesh.elements.head; e; e = e->next) loaded.insert(e);
    int faces = 0;
    for (const bdfacerec* f = mesh.boundaryFaces; f; f = f->next, ++faces)
      EXPECT_TRUE(loaded.count(f->element)) << "face " << faces << " names an element that went";
    return faces;
  };
  EXPECT_EQ(facesOnLoadedElements(), 10) << "two cubes sharing one face";
  mesh.HideSubdomain(0);
  EXPECT_EQ(facesOnLoadedElements(), 6);
  mesh.ShowSubdomain(0);
  EXPECT_EQ(facesOnLoadedElements(), 10);
  bdFreeBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, true);
  mesh.Reset();
  mesh.DeleteTreeItem();
}

TEST(MeshSubdomains, ProjectFileKeepsTheTableAndIsNeverWrittenByTheMeshReadFromIt) {
  std::string path;
  {
    meshrec mesh(3);
    buildTwoSquares(mesh, "A", "A");
    mesh.subdomains->Show(0, &mesh);
    path = writeSubdomainMeshFile(mesh);
  }
  struct stat before {};
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  std::string scratch;
  {
    meshrec mesh(3);
    ASSERT_TRUE(readSubdomainMeshFile(mesh, path));
    std::vector<std::string> names;
    mesh.GetSubdomainNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "A (2)"}));
    EXPECT_EQ(mesh.elements.count, 2) << "the piece saved shown is loaded";
    EXPECT_EQ(mesh.nodes.maxNodeId, 6);
    EXPECT_EQ(mesh.elements.lastId, 4);
    EXPECT_EQ(mesh.subdomains->FileName(), path);
    EXPECT_FALSE(mesh.subdomains->HasOwnCopy());

    // The first change goes to a scratch copy.
    nodeAt(mesh, 0, 0)->z = 7.0;
    mesh.HideSubdomain(0);
    ASSERT_TRUE(mesh.subdomains->HasOwnCopy());
    scratch = mesh.subdomains->FileName();
    EXPECT_NE(scratch, path);
    EXPECT_EQ(std::filesystem::path(scratch).extension(), ".h5");
    mesh.ShowSubdomain(1);
    EXPECT_EQ(mesh.elements.count, 2);
    mesh.ShowSubdomain(0);
    EXPECT_EQ(nodeAt(mesh, 0, 0)->z, 7.0);
    EXPECT_EQ(mesh.nodes.numNodes, 6);
  }
  EXPECT_FALSE(std::filesystem::exists(scratch)) << "the scratch copy goes with the manager";
  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_mtime, before.st_mtime);
  EXPECT_EQ(after.st_size, before.st_size);
  std::filesystem::remove(path);
}

TEST(MeshSubdomains, NodesMadeAndDeletedReachTheStore) {
  meshrec mesh(3);
  buildTwoSquares(mesh, "left", "right");
  mesh.subdomains->Show(0, &mesh);
  noderec* extra = noNewNode(&mesh.nodes, true, false);
  EXPECT_EQ(extra->id, 7);
  EXPECT_EQ(extra->subdomainRow, 7);
  EXPECT_EQ(mesh.GetSubdomainLastNodeId(), 7);
  noDeleteNode(&mesh.nodes, &extra);
  std::set<int> deleted;
  mesh.subdomains->GetDeletedNodeIds(deleted);
  EXPECT_EQ(deleted, (std::set<int>{7}));
  EXPECT_EQ(mesh.subdomains->PendingDeletionCount(), 0) << "flushed into the store";

  // A renumbering leaves deleted rows out.
  mesh.RenumberWithSubdomains();
  EXPECT_EQ(mesh.nodes.maxNodeId, 6);
  mesh.OpenNodeBlocks(true);
  ASSERT_EQ(mesh.GetNodeBlockCount(), 1);
  std::vector<int> ids;
  for (const MeshNodeRow& row : mesh.ReadNodeBlock(0)) ids.push_back(row.id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

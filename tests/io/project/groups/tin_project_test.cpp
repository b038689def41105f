// TINs, their datasets and the materials through a project file: saved, cleared, read back and
// compared; damaged TIN groups are refused before anything is built from them; a dataset that
// loads from the project file keeps its values when the file is saved over.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "data/DataSet.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeServices.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinModule.h"
#include "geom/tin/VertexDataSets.h"
#include "geom/tin/items/TinTreeItem.h"
#include "io/project/GroupItems.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "support/ProjectRoundTrip.h"
#include "wingui/draw/Colors.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQGuids.h"
#include "zopa/ZQCheckedMeshes.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZopaFile.h"
#include "zopa/ZopaGroups.h"

namespace {

class TinProjectTest : public ProjectRoundTripTest {
 protected:
  TinProjectTest() : ProjectRoundTripTest("tin") {}
  void dropObjects() override { tnResetTinModule(); }
  void installObjects() override {
    tnInstallTinTreeItems();
    daInstallProjectGroups();
  }
  // A TIN of a square split in two triangles, its elevation dataset and, when asked, three more
  // datasets asked to be named head.
  static tinrec* makeTin(const std::string& name, double offset, bool heads) {
    tinrec* tin = tnNewTin(true, nullptr, name);
    const double corners[4][3] = {{0, 0, 1}, {10, 0, 2}, {10, 10, 3}, {0, 10, 4}};
    std::vector<vertexrec*> v;
    for (const auto& c : corners) {
      vertexrec* vertex = nullptr;
      vrAddVertex(tin->vertices, vertex, true);
      vertex->x = c[0] + offset, vertex->y = c[1], vertex->z = c[2];
      v.push_back(vertex);
    }
    for (const auto& t : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
      tintrianglerec* triangle = nullptr;
      trNewTriangle(tin->triangles, triangle);
      for (int k = 0; k < 3; ++k) triangle->corner[k] = v[static_cast<std::size_t>(t[k])];
      trLinkTriangleToVertices(triangle);
    }
    vrBuildVertexElevationFunction(tin->vertices, tin->treeItem);
    if (heads) {
      for (int round = 1; round <= 3; ++round) {
        for (vertexrec* vertex : v) vertex->scalarValue = static_cast<float>(vertex->z * 10 * round);
        vrBuildFuncFromScalars(tin->vertices, "head", 0, tin->treeItem);
      }
    }
    return tin;
  }
  static std::vector<float> values(functionrec* dataset) {
    std::vector<float> result;
    std::vector<unsigned char> active;
    EXPECT_TRUE(dataset->GetScalarValues(0, result, active)) << dataset->GetName();
    return result;
  }
  static std::vector<functionrec*> datasets(tinrec* tin) {
    std::vector<functionrec*> list;
    for (functionrec* d = tin->vertices.scalars.head(); d; d = d->next.get()) list.push_back(d);
    return list;
  }
  static std::vector<std::array<double, 3>> points(const tinrec* tin) {
    std::vector<std::array<double, 3>> result;
    for (const vertexrec* v = tin->vertices.head; v; v = v->next) result.push_back({v->x, v->y, v->z});
    return result;
  }
  static std::vector<std::array<int, 3>> triangles(const tinrec* tin) {
    std::vector<std::array<int, 3>> result;
    for (const tintrianglerec* t = tin->triangles.head; t; t = t->next)
      result.push_back({t->corner[0]->id, t->corner[1]->id, t->corner[2]->id});
    return result;
  }
};

TEST_F(TinProjectTest, TinsDatasetsAndMaterialsRoundTrip) {
  materialrec* clay = mlGetMaterialById(7);
  clay->name = "clay";
  drSetColorValue(&clay->color, 0x00336699u);
  clay->pattern = 3;
  mlNewModflowMatRec(clay->modflow);
  clay->modflow->horizK = 12.5;
  clay->modflow->porosity = 0.21;
  tinrec* hidden = makeTin("hidden", 0, false);
  tnSetTinVisible(hidden, false, true);
  hidden->materialId = 7;
  hidden->horizonId = 4;
  // With the explorer letting names repeat (as while it reads its tree), all three are named head.
  ptSetDuplicateNameOverride(1);
  tinrec* second = makeTin("second", 100, true);
  ptSetDuplicateNameOverride(-1);
  tnSetActiveTin(second);
  const Guid hiddenGuid = hidden->guid;
  const auto hiddenPoints = points(hidden), secondPoints = points(second);
  const auto hiddenTriangles = triangles(hidden);
  std::vector<std::vector<float>> secondValues;
  std::vector<std::string> secondNames;
  for (functionrec* d : datasets(second)) {
    secondValues.push_back(values(d));
    secondNames.push_back(d->GetName());
  }

  const std::string project = path("p.kvj");
  ASSERT_TRUE(daiWriteHdf5Project(project, 1, PW_PROJECT));
  {
    // Datasets of one name are stored in groups named unique among the TIN's datasets.
    hid_t file = -1;
    ASSERT_GE(xfOpenFile(project.c_str(), true, &file), 0);
    const H5Handle owner(file, H5Fclose);
    for (const char* group : {"head", "head1", "head2"}) {
      const H5Handle stored = h5OpenGroup(file, ("TINModule/TIN1/Datasets/" + std::string(group)).c_str());
      ASSERT_TRUE(stored.valid()) << group;
      std::string name;
      zqReadString(stored.get(), "Name", &name);
      EXPECT_EQ(name, "head") << group;
    }
  }
  ASSERT_TRUE(read(project));

  // The list keeps its order (newest first).
  ASSERT_EQ(tnGetTinCount(), 2);
  tinrec* other = tnGetTinByIndex(0);
  tinrec* first = tnGetTinByIndex(1);
  EXPECT_EQ(first->name, "hidden");
  EXPECT_EQ(first->guid, hiddenGuid);
  EXPECT_FALSE(first->flags & TIN_VISIBLE);
  EXPECT_EQ(first->materialId, 7);
  EXPECT_EQ(first->horizonId, 4);
  EXPECT_EQ(points(first), hiddenPoints);
  EXPECT_EQ(triangles(first), hiddenTriangles);
  EXPECT_EQ(other->name, "second");
  EXPECT_TRUE(other->flags & TIN_VISIBLE);
  EXPECT_EQ(tnGetActiveTin(), other);
  EXPECT_EQ(points(other), secondPoints);

  const std::vector<functionrec*> read = datasets(other);
  ASSERT_EQ(read.size(), 4u);
  std::vector<std::string> names;
  for (functionrec* d : read) names.push_back(d->GetName());
  // Each is read as head, which the explorer then makes unique among the TIN's datasets.
  EXPECT_EQ(secondNames, (std::vector<std::string>{"default", "head", "head", "head"}));
  EXPECT_EQ(names, (std::vector<std::string>{"default", "head", "head (2)", "head (3)"}));
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i]->loadMode, LOAD_ZOPA_BACKED);
    EXPECT_EQ(values(read[i]), secondValues[i]);
  }

  // Both TINs, the active one and the other, hold datasets of their present vertices, and the
  // stored elevations stand: the elevation update rebuilds none from the vertices.
  for (const tinrec* tin : {first, other}) {
    EXPECT_TRUE(tin->vertices.dataSetsCurrent) << tin->name;
    EXPECT_FALSE(tin->vertices.changed) << tin->name;
  }
  functionrec* mapped = other->vertices.scalars.secondActive();
  ASSERT_NE(mapped, nullptr);
  tnUpdateElevationDataSets();
  EXPECT_EQ(other->vertices.scalars.secondActive(), mapped);
  EXPECT_EQ(mapped->loadMode, LOAD_ZOPA_BACKED);
  EXPECT_EQ(datasets(other).size(), 4u);

  const materialrec* material = mlGetMaterialById(7);
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->name, "clay");
  EXPECT_EQ(drColorToRGB(material->color) & 0xFFFFFFu, 0x336699u);
  EXPECT_EQ(material->pattern, 3);
  ASSERT_TRUE(material->modflow);
  EXPECT_EQ(material->modflow->horizK, 12.5);
  EXPECT_EQ(material->modflow->porosity, 0.21);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
}

// The groups that hold "Active" decide the active TIN, the later one winning; with none, the first
// TIN read is made active (its tree node the active one) rather than left for later to pick. The
// stored tree, which would restore the active nodes itself, is taken out.
TEST_F(TinProjectTest, TheActiveTinIsTheLastMarkedOrElseTheFirstRead) {
  const struct {
    const char* what;
    std::vector<const char*> marked;
    const char* active;
  } cases[] = {
      {"none marked", {}, "one"},
      {"the second marked", {"TIN2"}, "two"},
      {"both marked", {"TIN1", "TIN2"}, "two"},
  };
  for (const auto& c : cases) {
    clearProject();
    makeTin("two", 100, false);
    makeTin("one", 0, false);  // newest first: stored as TIN1
    const std::string project = path("active.kvj");
    ASSERT_TRUE(save(project)) << c.what;
    {
      hid_t file = -1;
      ASSERT_GE(xfOpenFile(project.c_str(), false, &file), 0);
      const H5Handle owner(file, H5Fclose);
      ASSERT_GE(H5Ldelete(file, "Tree", H5P_DEFAULT), 0);
      for (const char* group : {"TIN1", "TIN2"}) {
        const H5Handle properties = h5OpenGroup(file, ("TINModule/" + std::string(group) + "/PROPERTIES").c_str());
        ASSERT_TRUE(properties.valid()) << group;
        if (H5Lexists(properties.get(), "Active", H5P_DEFAULT) > 0) H5Ldelete(properties.get(), "Active", H5P_DEFAULT);
      }
      for (const char* group : c.marked) {
        const H5Handle properties = h5OpenGroup(file, ("TINModule/" + std::string(group) + "/PROPERTIES").c_str());
        daiWriteIntItem(properties.get(), "Active", 1);
      }
    }
    ASSERT_TRUE(read(project)) << c.what;
    ASSERT_EQ(tnGetTinCount(), 2) << c.what;
    for (int k = 0; k < 2; ++k) {
      const tinrec* tin = tnGetTinByIndex(k);
      EXPECT_EQ(ptIsActiveItem(tin->treeItem), tin->name == c.active) << c.what << ": " << tin->name;
    }
    EXPECT_EQ(tnGetActiveTin()->name, c.active) << c.what;
  }
}

// Datasets read on demand from the project file keep their values when that file is replaced by
// a new save, whether they were written again (tree node) or not (no node).
TEST_F(TinProjectTest, DatasetsBackedByTheProjectSurviveSavingOverIt) {
  makeTin("one", 0, true);
  const std::string project = path("p.kvj");
  ASSERT_TRUE(daiWriteHdf5Project(project, -1, PW_PROJECT));
  ASSERT_TRUE(read(project));
  tinrec* tin = tnGetFirstTin();
  std::vector<functionrec*> list = datasets(tin);
  ASSERT_EQ(list.size(), 4u);
  std::vector<std::vector<float>> before;
  for (functionrec* d : list) before.push_back(values(d));
  list[2]->DeleteTreeItem();  // no longer saved with the project

  ASSERT_TRUE(daiWriteHdf5Project(project, -1, PW_PROJECT));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(values(list[i]), before[i]) << i;
  EXPECT_EQ(list[0]->GetFilePath(), project);
  EXPECT_NE(list[2]->GetFilePath(), project);
}

// A dataset group that holds a "GUID" gives the dataset that GUID; the groups without one (as this
// writer stores them) give datasets that keep the GUIDs made with their records.
TEST_F(TinProjectTest, ADatasetGroupsGuidIsTakenWhenItHasOne) {
  ptSetDuplicateNameOverride(1);
  makeTin("one", 0, true);
  ptSetDuplicateNameOverride(-1);
  const std::string project = path("p.kvj");
  ASSERT_TRUE(save(project));
  Guid stored = newGuid();
  {
    hid_t file = -1;
    ASSERT_GE(xfOpenFile(project.c_str(), false, &file), 0);
    const H5Handle owner(file, H5Fclose);
    const H5Handle group = h5OpenGroup(file, "TINModule/TIN1/Datasets/head1");
    ASSERT_TRUE(group.valid());
    EXPECT_FALSE(H5Lexists(group.get(), "GUID", H5P_DEFAULT) > 0);
    zqWriteGuid(group.get(), stored);
  }
  ASSERT_TRUE(read(project));
  const std::vector<functionrec*> list = datasets(tnGetFirstTin());
  ASSERT_EQ(list.size(), 4u);
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i]->guid == stored, i == 2) << i;
    EXPECT_FALSE(list[i]->guid == Guid{}) << i;
  }
  EXPECT_EQ(values(list[2]).size(), 4u);
}

// A TIN stores only the parts it has: an empty one its properties and a node count of 0, one
// without triangles no element ids. Both read back with their properties.
TEST_F(TinProjectTest, TinsWithoutVerticesOrTrianglesStoreOnlyWhatTheyHave) {
  const struct {
    const char* what;
    int vertices;
    bool nodeLocs, numElems, types, datasets;
  } cases[] = {
      {"empty", 0, false, false, false, false},
      {"vertices only", 3, true, true, true, true},
  };
  for (const auto& c : cases) {
    clearProject();
    tinrec* tin = tnNewTin(true, nullptr, c.what);
    for (int k = 0; k < c.vertices; ++k) {
      vertexrec* vertex = nullptr;
      vrAddVertex(tin->vertices, vertex, true);
      vertex->x = k, vertex->y = 2.0 * k, vertex->z = 1.0;
    }
    tin->materialId = 5;
    mlGetMaterialById(5);
    tnSetTinVisible(tin, false, true);
    const Guid guid = tin->guid;
    const std::string project = path("parts.kvj");
    ASSERT_TRUE(daiWriteHdf5Project(project, 1, PW_PROJECT)) << c.what;
    {
      hid_t file = -1;
      ASSERT_GE(xfOpenFile(project.c_str(), true, &file), 0);
      const H5Handle owner(file, H5Fclose);
      const H5Handle mesh = h5OpenGroup(file, "TINModule/TIN1");
      ASSERT_TRUE(mesh.valid()) << c.what;
      int stored = -1;
      EXPECT_GE(zqGetNodeCount(mesh.get(), &stored), 0) << c.what;
      EXPECT_EQ(stored, c.vertices) << c.what;
      EXPECT_EQ(H5Lexists(mesh.get(), "Nodes/NodeLocs", H5P_DEFAULT) > 0, c.nodeLocs) << c.what;
      EXPECT_EQ(H5Aexists_by_name(mesh.get(), "Elements", "NumElems", H5P_DEFAULT) > 0, c.numElems) << c.what;
      EXPECT_EQ(H5Lexists(mesh.get(), "Elements/Types", H5P_DEFAULT) > 0, c.types) << c.what;
      EXPECT_FALSE(H5Lexists(mesh.get(), "Elements/Nodeids", H5P_DEFAULT) > 0) << c.what;
      EXPECT_EQ(H5Lexists(mesh.get(), "Datasets", H5P_DEFAULT) > 0, c.datasets) << c.what;
    }
    ASSERT_TRUE(read(project)) << c.what;
    ASSERT_EQ(tnGetTinCount(), 1) << c.what;
    const tinrec* back = tnGetFirstTin();
    EXPECT_EQ(back->name, c.what);
    EXPECT_EQ(back->vertices.count, c.vertices) << c.what;
    EXPECT_EQ(back->triangles.count, 0) << c.what;
    EXPECT_EQ(back->materialId, 5) << c.what;
    EXPECT_EQ(back->guid, guid) << c.what;
    EXPECT_FALSE(back->flags & TIN_VISIBLE) << c.what;
  }
}

// Damaged TIN groups: counts that disagree with the arrays, and corners outside the vertices.
TEST_F(TinProjectTest, DamagedTinGroupsAreRefused) {
  const struct {
    const char* fault;
    int numNodes;
    std::vector<int> corners;
    int tinsRead;
    int trianglesRead;
  } cases[] = {
      {"ok", 3, {1, 2, 3}, 1, 1},
      {"missing corner drops the triangle", 3, {1, 2, 3, 1, 0, 2}, 1, 1},
      {"corner beyond the vertices", 3, {1, 2, 4}, 0, 0},
      {"negative corner", 3, {1, -2, 3}, 0, 0},
      {"more nodes than locations", 1000000000, {1, 2, 3}, 0, 0},
  };
  for (const auto& c : cases) {
    clearProject();
    ui.messages.clear();
    const std::string project = path("bad.kvj");
    hid_t file = -1;
    ASSERT_GE(xfCreateFile(project.c_str(), &file, true), 0);
    hid_t module = -1, mesh = -1;
    zqCreateGenericGroup(file, "TINModule", &module);
    zqCreateMeshGroup(module, "TIN1", &mesh);
    hid_t properties = -1;
    zqOpenPropertyGroup(mesh, &properties);
    zqWriteString(properties, "ReadAs", "TIN");
    H5Gclose(properties);
    const double xyz[3] = {0, 10, 0};
    zqSetNodeCount(mesh, 3);
    zqWriteNodeX(mesh, 3, xyz, -1);
    zqWriteNodeY(mesh, 3, xyz);
    zqWriteNodeZ(mesh, 3, xyz);
    const int elements = static_cast<int>(c.corners.size() / 3);
    zqSetElementCount(mesh, elements);
    zqWriteElementTypeSingle(mesh, 200);
    zqWriteElementNodeIds(mesh, elements, 3, c.corners.data(), -1);
    zqSetNodeCount(mesh, c.numNodes);
    H5Gclose(mesh);
    H5Gclose(module);
    xfCloseFile(file);

    EXPECT_TRUE(daiReadHdf5Project(project, false)) << c.fault;
    EXPECT_EQ(tnGetTinCount(), c.tinsRead) << c.fault;
    if (c.tinsRead) {
      // A group whose properties hold only "ReadAs" takes the defaults.
      const tinrec* tin = tnGetFirstTin();
      EXPECT_EQ(tin->name, "TIN1");
      EXPECT_EQ(tin->triangles.count, c.trianglesRead) << c.fault;
      EXPECT_EQ(tin->horizonId, 0) << c.fault;
      EXPECT_EQ(tin->materialId, mlGetDefaultMaterialId()) << c.fault;
      EXPECT_NE(tin->guid, Guid{}) << c.fault;
      EXPECT_TRUE(tin->flags & TIN_VISIBLE) << c.fault;
    } else {
      ASSERT_EQ(ui.messages.size(), 1u) << c.fault;
      EXPECT_EQ(ui.messages[0].text, "The TIN: TIN1 cannot be opened and will be deleted.");
    }
  }
}

// Ten or more TINs come back in the order they were saved: "TIN10" is read after "TIN9", not after
// "TIN1", so the TIN lists of the dialogs and the next save keep the user's order.
TEST_F(TinProjectTest, TenOrMoreTinsComeBackInTheirSavedOrder) {
  for (int k = 1; k <= 12; ++k) makeTin("t" + std::to_string(k), 20.0 * k, false);
  std::vector<std::string> saved, reopened;
  for (int k = 0; k < tnGetTinCount(); ++k) saved.push_back(tnGetTinByIndex(k)->name);
  ASSERT_TRUE(save(path("many.kvj")));
  ASSERT_TRUE(read(path("many.kvj")));
  for (int k = 0; k < tnGetTinCount(); ++k) reopened.push_back(tnGetTinByIndex(k)->name);
  EXPECT_EQ(reopened, saved);
}

}  // namespace

// The 1D mesh through a project file: the river model's junctions and structures are stored as the
// reader expects them and come back whole, so do its vector datasets, its first scalar dataset gives
// its elevations again, a dataset that cannot be written is warned about once, a mesh stored without
// its GUID gets a new one, Cancel keeps the mesh the project has, and stored counts that disagree with
// the arrays read nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/Messages.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "io/project/ProjectWriter.h"
#include "io/project/groups/OneDMeshGroup.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "platform/UserInterface.h"
#include "support/ProjectRoundTrip.h"
#include "support/SilentProgressBar.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedMeshes.h"
#include "zopa/ZopaFile.h"

namespace {

class OneDMeshProjectTest : public ProjectRoundTripTest {
 protected:
  OneDMeshProjectTest() : ProjectRoundTripTest("1dmesh") {}
  void dropObjects() override { meSet1DMesh(nullptr); }
  void installObjects() override {
    daInstallProjectGroups();
    daInstall1DMeshProjectGroup();
  }

  // A chain of four points with materials 3, 3, 5; junctions with storage of 3 and 4 points, three
  // river junctions and two structures.
  static void buildRiverMesh() {
    auto mesh = std::make_unique<E1DMeshWASH>();
    for (int i = 0; i < 4; ++i) mesh->AddPoint(10.0 * i, 1, 2 + i);
    for (int i = 0; i < 3; ++i) mesh->AddSegment(i, i + 1);
    mesh->elementMaterials = {3, 3, 5};
    mesh->storageJunctions = {{{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, {{5, 5, 1}, {6, 5, 1}, {6, 6, 1}, {5, 5, 1}}};
    mesh->riverJunctions = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    E1DMeshStruct gate(1), weir(0);
    gate.SetHeadwater(11, 1, 1, 1, 2);
    gate.SetTailwater(12, 2, 2, 2, 3);
    weir.SetHeadwater(21, 3, 3, 3, 4);
    weir.SetTailwater(22, 4, 4, 4, 5);
    mesh->AddStructure(gate);
    mesh->AddStructure(weir);
    meSet1DMesh(std::move(mesh));
  }

  // Opens the saved file's 1D mesh group for changes.
  struct OpenMesh {
    explicit OpenMesh(const std::string& file) {
      hid_t id = -1;
      if (xfOpenFile(file.c_str(), false, &id) >= 0) owner = H5Handle(id, H5Fclose);
      group = h5OpenGroup(owner.get(), "1DMeshModule/1DMesh");
    }
    H5Handle owner, group;
  };
  static std::vector<int> ints(hid_t location, const char* name) {
    int n = 0;
    zqGetDatasetSize(location, name, &n);
    std::vector<int> values(static_cast<std::size_t>(n));
    zqReadIntArray(location, name, n, values.data());
    return values;
  }
  static void replaceInts(hid_t location, const char* name, const std::vector<int>& values) {
    zqRemoveDataset(location, name);
    zqWriteIntArray(location, name, static_cast<int>(values.size()), values.data(), -1);
  }
};

bool samePoints(const std::vector<Point3d>& a, const std::vector<Point3d>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z) return false;
  return true;
}

TEST_F(OneDMeshProjectTest, TheRiverMeshComesBackWithItsJunctionsAndStructures) {
  buildRiverMesh();
  struct {
    std::vector<Point3d> points, riverJunctions;
    std::vector<std::vector<Point3d>> storageJunctions;
    Guid guid;
  } saved;
  const E1DMeshWASH& m = *ptGetWash1DMesh();
  saved.points = m.points, saved.storageJunctions = m.storageJunctions, saved.riverJunctions = m.riverJunctions;
  saved.guid = m.guid;
  ptGet1DMesh()->SetVisible(false, false);
  ASSERT_TRUE(save(path("r.h5")));
  {
    OpenMesh stored(path("r.h5"));
    ASSERT_TRUE(stored.group.valid());
    const H5Handle storage = h5OpenGroup(stored.group.get(), "StorageJuncs");
    EXPECT_EQ(ints(storage.get(), "Size"), (std::vector<int>{3, 4}));
    int locations = 0;
    zqGetDatasetSize(storage.get(), "X Locations", &locations);
    EXPECT_EQ(locations, 7);
    std::vector<int> places(6), types(3);
    zqReadElementNodeIds(stored.group.get(), 3, 2, places.data());
    EXPECT_EQ(places, (std::vector<int>{1, 2, 2, 3, 3, 4}));
    zqReadElementTypes(stored.group.get(), 3, types.data());
    EXPECT_EQ(types, (std::vector<int>{100, 100, 100}));
  }

  ASSERT_TRUE(read(path("r.h5")));
  const E1DMeshWASH* back = ptGetWash1DMesh();
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(samePoints(back->points, saved.points));
  ASSERT_EQ(back->segments.size(), 3u);
  EXPECT_EQ(back->segments[2].first, 2);
  EXPECT_EQ(back->segments[2].second, 3);
  EXPECT_EQ(back->elementMaterials, (std::vector<int>{3, 3, 5}));
  EXPECT_EQ(back->pointFlags.size(), 4u);
  ASSERT_EQ(back->storageJunctions.size(), 2u);
  EXPECT_TRUE(samePoints(back->storageJunctions[0], saved.storageJunctions[0]));
  EXPECT_TRUE(samePoints(back->storageJunctions[1], saved.storageJunctions[1]));
  EXPECT_TRUE(samePoints(back->riverJunctions, saved.riverJunctions));
  ASSERT_EQ(back->structures.size(), 2u);
  EXPECT_EQ(back->structures[0].kind, 1);
  EXPECT_EQ(back->structures[1].kind, 0);
  EXPECT_EQ(back->structures[1].headwater.attribute, 21);
  EXPECT_EQ(back->structures[1].tailwater.junctionType, 5);
  EXPECT_EQ(back->structures[0].tailwater.at.z, 2.0);
  EXPECT_EQ(back->guid, saved.guid);
  EXPECT_FALSE(back->visible);
  EXPECT_EQ(back->treeItem, ptGetRootItem(15));
}

// Reading shows the progress of each part of the river network, in the order the parts are read.
TEST_F(OneDMeshProjectTest, ReadingShowsTheProgressOfEachPart) {
  SilentProgressBar bar;
  utSetProgressWindow(&bar);
  buildRiverMesh();
  ASSERT_TRUE(save(path("p.h5")));
  ui.statusTexts.clear();
  ASSERT_TRUE(read(path("p.h5")));
  utSetProgressWindow(nullptr);
  std::vector<std::string> begun;
  for (const auto& status : ui.statusTexts)
    if (status.text.find("1D mesh") != std::string::npos && status.text.ends_with(" (0%)"))
      begun.push_back(status.text.substr(0, status.text.size() - 5));
  EXPECT_EQ(begun, (std::vector<std::string>{"Reading 1D mesh river junctions",
                                             "Reading 1D mesh junctions with storage", "Reading 1D mesh structures",
                                             "Reading 1D mesh nodes", "Reading 1D mesh elements"}));
}

TEST_F(OneDMeshProjectTest, AGroupWithoutGuidGetsANewOneAndCancelKeepsTheProjectsMesh) {
  buildRiverMesh();
  const Guid saved = ptGet1DMesh()->guid;
  ASSERT_TRUE(save(path("g.h5")));
  {
    OpenMesh stored(path("g.h5"));
    const H5Handle properties = h5OpenGroup(stored.group.get(), "PROPERTIES");
    ASSERT_GE(zqRemoveDataset(properties.get(), "GUID"), 0);
  }
  ASSERT_TRUE(read(path("g.h5")));
  ASSERT_NE(ptGet1DMesh(), nullptr);
  EXPECT_NE(ptGet1DMesh()->guid, saved);
  EXPECT_NE(ptGet1DMesh()->guid, Guid{});

  // Reading again over the mesh just read: Cancel keeps it, OK replaces it.
  E1DMesh* present = ptGet1DMesh();
  ui.queueAnswer(IDCANCEL);
  EXPECT_TRUE(daiReadHdf5Project(path("g.h5"), false));
  EXPECT_EQ(ptGet1DMesh(), present);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Only one 1D mesh can be displayed.  Delete existing mesh?");
  ui.queueAnswer(IDOK);
  daiReadHdf5Project(path("g.h5"), false);
  EXPECT_NE(ptGet1DMesh(), present);
}

// A flow dataset of one vector per point of the river mesh.
functionrec* addFlow(E1DMesh& mesh) {
  VectorSteps flow;
  flow.name = "flow";
  flow.values = {std::vector<EVector3f>(mesh.points.size(), EVector3f{1, 2, 0})};
  flow.values[0][3] = EVector3f{4, 0, 0};
  flow.times = {0.0};
  flow.minima = {1.0f};
  flow.maxima = {4.0f};
  return fnNewFunctionToVectorList(&mesh.vectorDataSets, 11, flow, mesh.treeItem, nullptr, nullptr);
}

TEST_F(OneDMeshProjectTest, VectorDatasetsAreSavedAndComeBack) {
  buildRiverMesh();
  ASSERT_NE(addFlow(*ptGet1DMesh()), nullptr);
  ASSERT_TRUE(save(path("v.h5")));
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_TRUE(read(path("v.h5")));
  E1DMesh* back = ptGet1DMesh();
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->vectorDataSets.count(), 1);
  functionrec* flow = back->vectorDataSets.head();
  EXPECT_EQ(flow->GetName(), "flow");
  std::vector<EVector3f> values;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(flow->GetVectorValues(0, values, flags));
  ASSERT_EQ(values.size(), 4u);
  EXPECT_EQ(values[0].y, 2.0f);
  EXPECT_EQ(values[3].x, 4.0f);
}

// The first scalar dataset gives the mesh's elevations again after a read, whichever dataset was
// active when the project was saved and whichever name comes first; the active one stays active.
TEST_F(OneDMeshProjectTest, TheFirstScalarDatasetGivesTheElevationsAfterARead) {
  buildRiverMesh();
  E1DMesh& mesh = *ptGet1DMesh();
  EDataSetNodePool nodes;
  for (const char* name : {"elevation", "depth"}) {
    EDataSetList::ScalarSteps steps;
    steps.name = name;
    steps.values = {std::vector<float>(mesh.points.size(), name[0] == 'e' ? 2.0f : 7.0f)};
    steps.minima = {steps.values[0][0]};
    steps.maxima = {steps.values[0][0]};
    ASSERT_NE(fnNewFunctionToScalarList(&mesh.nodeDataSets, 11, steps, mesh.treeItem, nodes.Make(false), nullptr),
              nullptr);
  }
  ASSERT_EQ(mesh.nodeDataSets.GetActive(false)->GetName(), "depth");
  ASSERT_TRUE(save(path("e.h5")));
  ASSERT_TRUE(read(path("e.h5")));
  E1DMesh* back = ptGet1DMesh();
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->nodeDataSets.count(), 2);
  EXPECT_EQ(back->nodeDataSets.head()->GetName(), "elevation") << "the saved order, not the file's by name";
  ASSERT_NE(back->nodeDataSets.secondActive(), nullptr);
  EXPECT_EQ(back->nodeDataSets.secondActive()->GetName(), "elevation");
  EXPECT_EQ(back->nodeDataSets.GetActive(false)->GetName(), "depth");
}

// A dataset whose values cannot be had is warned about once, and the rest of the project is saved.
TEST_F(OneDMeshProjectTest, ADatasetThatCannotBeWrittenIsWarnedAboutOnce) {
  buildRiverMesh();
  functionrec* flow = addFlow(*ptGet1DMesh());
  ASSERT_NE(flow, nullptr);
  std::filesystem::remove(flow->GetFilePath());
  ui.messages.clear();
  ASSERT_TRUE(save(path("w.h5")));
  std::vector<std::string> texts;
  for (const auto& m : ui.messages) texts.push_back(m.text);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Error writing 1D Mesh data to ZOPA."), 1);
}

TEST_F(OneDMeshProjectTest, StoredCountsThatDisagreeWithTheArraysReadNothing) {
  // An item without values is removed from the file.
  struct Case {
    const char* what;
    const char* group;
    const char* item;
    std::vector<int> values;
  } cases[] = {
      {"junction sizes missing", "StorageJuncs", "Size", {}},
      {"junction sizes beyond the stored points", "StorageJuncs", "Size", {3, 400000}},
      {"junction sizes short of them", "StorageJuncs", "Size", {3, 3}},
      {"a junction of no points", "StorageJuncs", "Size", {0, 7}},
      {"a negative junction size", "StorageJuncs", "Size", {-3, 10}},
      {"more structures than stored", "Structures", "NumStructs", {2000000}},
      {"fewer structures than stored", "Structures", "NumStructs", {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    buildRiverMesh();
    ASSERT_TRUE(save(path("d.h5")));
    {
      OpenMesh stored(path("d.h5"));
      const H5Handle group = h5OpenGroup(stored.group.get(), c.group);
      if (c.values.empty())
        zqRemoveDataset(group.get(), c.item);
      else
        replaceInts(group.get(), c.item, c.values);
    }
    ui.messages.clear();
    read(path("d.h5"));
    EXPECT_EQ(ptGet1DMesh(), nullptr) << "no partly read mesh stays in the project";
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_NE(ui.messages.back().text.find("1D mesh cannot be read"), std::string::npos);
  }
}

// River junctions whose three location arrays are all gone are as damaged as any count that
// disagrees with them.
TEST_F(OneDMeshProjectTest, RiverJunctionsWithoutLocationsReadNothing) {
  buildRiverMesh();
  ASSERT_TRUE(save(path("e.h5")));
  {
    OpenMesh stored(path("e.h5"));
    const H5Handle river = h5OpenGroup(stored.group.get(), "RiverJuncs");
    for (const char* name : {"X Locations", "Y Locations", "Z Locations"}) zqRemoveDataset(river.get(), name);
  }
  ui.messages.clear();
  read(path("e.h5"));
  EXPECT_EQ(ptGet1DMesh(), nullptr);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(ui.messages.back().text.find("1D mesh cannot be read"), std::string::npos);
}

}  // namespace

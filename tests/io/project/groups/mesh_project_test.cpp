// The 2D and 3D meshes through a project file: the stored layout (nodes in id order, elements naming
// node places), a save and read that gives the same mesh back, and damaged groups that leave the
// project's mesh as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/MeshNodeElevation.h"
#include "data/tree/FolderItems.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "io/project/MeshGroupReaders.h"
#include "io/project/ProjectWriter.h"
#include "io/project/groups/MeshGroups.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "support/ProjectRoundTrip.h"
#include "support/SilentProgressBar.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedMeshes.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZopaFile.h"
#include "zopa/ZopaGroups.h"

namespace {

class MeshProjectTest : public ProjectRoundTripTest {
 protected:
  MeshProjectTest() : ProjectRoundTripTest("mesh") {}
  void dropObjects() override {
    daDelete2DMeshData();
    daDelete3DMeshData();
  }
  void installObjects() override {
    daInstallProjectGroups();
    daInstallMeshProjectGroups();
  }

  static noderec* node(meshrec& mesh, int id, double x, double y, double z) {
    noderec* n = noNewNode(&mesh.nodes, true, false);
    n->id = id, n->x = x, n->y = y, n->z = z;
    return n;
  }
  static elementrec* element(meshrec& mesh, int id, int material, const std::vector<noderec*>& corners) {
    elementrec* e = nullptr;
    elNewElement(&mesh.elements, &e, material, static_cast<int>(corners.size()), -1);
    e->id = id;
    for (size_t i = 0; i < corners.size(); ++i) e->nodes[i] = corners[i];
    elComputeCentroid(e);
    noAddElementToNodes(e);
    return e;
  }
  // Nodes 7, 3, 5 in that list order; a triangle on 5, 7, 3 and a quadrilateral on 3, 5, 7, 1.
  static void build2DMesh() {
    meshrec& mesh = me2DMesh();
    noderec* n7 = node(mesh, 7, 1, 1, 7);
    noderec* n3 = node(mesh, 3, 0, 0, 3);
    noderec* n5 = node(mesh, 5, 1, 0, 5);
    noderec* n1 = node(mesh, 1, 0, 1, 1);
    element(mesh, 2, 4, {n5, n7, n3});
    element(mesh, 1, 9, {n3, n5, n7, n1});
    mesh.UpdateIds();
    mesh.GetTreeItem();
    noBuildNodeElevationFunction(&mesh);
  }

  static std::vector<int> intArray(hid_t location, const char* name) {
    int n = 0;
    zqGetDatasetSize(location, name, &n);
    std::vector<int> values(static_cast<size_t>(n));
    zqReadIntArray(location, name, n, values.data());
    return values;
  }
};

TEST_F(MeshProjectTest, NodesAreStoredInIdOrderAndElementsNameTheirPlaces) {
  build2DMesh();
  ASSERT_TRUE(save(path("m.h5")));

  hid_t file = -1;
  ASSERT_GE(xfOpenFile(path("m.h5").c_str(), true, &file), 0);
  const H5Handle owner(file, H5Fclose);
  const H5Handle mesh = h5OpenGroup(file, "2DMeshModule/2DMesh");
  ASSERT_TRUE(mesh.valid());
  const H5Handle nodeProperties = h5OpenGroup(mesh.get(), "Nodes/PROPERTIES");
  EXPECT_EQ(intArray(nodeProperties.get(), "Id"), (std::vector<int>{1, 3, 5, 7}));
  std::vector<double> z(4);
  zqReadNodeZ(mesh.get(), 4, z.data());
  EXPECT_EQ(z, (std::vector<double>{1, 3, 5, 7}));
  int maxNodes = 0;
  zqGetMaxNodesPerElement(mesh.get(), &maxNodes);
  ASSERT_EQ(maxNodes, 4);
  std::vector<int> places(8);
  zqReadElementNodeIds(mesh.get(), 2, 4, places.data());
  // Element 1 (the quadrilateral) comes first by id; the triangle's fourth place is empty.
  EXPECT_EQ(places, (std::vector<int>{2, 3, 4, 1, 3, 4, 2, 0}));
  std::vector<int> types(2);
  zqReadElementTypes(mesh.get(), 2, types.data());
  EXPECT_EQ(types, (std::vector<int>{210, 200}));
  const H5Handle elementProperties = h5OpenGroup(mesh.get(), "Elements/PROPERTIES");
  EXPECT_EQ(intArray(elementProperties.get(), "Material"), (std::vector<int>{9, 4}));
  EXPECT_EQ(intArray(elementProperties.get(), "Id"), (std::vector<int>{1, 2}));
  const H5Handle properties = h5OpenGroup(mesh.get(), "PROPERTIES");
  std::vector<std::string> readAs;
  zqReadStringList(properties.get(), "ReadAs", &readAs);
  EXPECT_EQ(readAs, (std::vector<std::string>{"Mesh2D"}));
}

// Reading a mesh shows the progress of its nodes, then of its elements.
TEST_F(MeshProjectTest, ReadingShowsTheProgressOfTheNodesThenTheElements) {
  build2DMesh();
  ASSERT_TRUE(save(path("m.h5")));
  SilentProgressBar bar;
  utSetProgressWindow(&bar);
  ui.statusTexts.clear();
  ASSERT_TRUE(read(path("m.h5")));
  utSetProgressWindow(nullptr);
  std::vector<std::string> begun;
  for (const auto& status : ui.statusTexts)
    if (status.text.find("2D mesh") != std::string::npos && status.text.ends_with(" (0%)"))
      begun.push_back(status.text.substr(0, status.text.size() - 5));
  EXPECT_EQ(begun, (std::vector<std::string>{"Reading 2D mesh nodes", "Reading 2D mesh elements"}));
}

TEST_F(MeshProjectTest, A2DMeshAnd3DMeshComeBackAsTheyWereSaved) {
  build2DMesh();
  me2DMesh().SetVisible(false, true);
  const Guid guid2D = me2DMesh().guid;
  const int datasets2D = me2DMesh().nodes.scalarDataSets.count();
  meshrec& solid = me3DMesh();
  std::vector<noderec*> n;
  const double corners[6][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}};
  for (int i = 0; i < 6; ++i) n.push_back(node(solid, i + 1, corners[i][0], corners[i][1], corners[i][2]));
  noderec* apex = node(solid, 7, 0, 0, -1);
  element(solid, 1, 2, {n[0], n[1], n[2], n[3], n[4], n[5]});
  element(solid, 2, 3, {n[0], n[2], n[1], apex});
  solid.UpdateIds();
  solid.GetTreeItem();
  ASSERT_TRUE(save(path("m.h5")));

  {
    hid_t file = -1;
    ASSERT_GE(xfOpenFile(path("m.h5").c_str(), true, &file), 0);
    const H5Handle owner(file, H5Fclose);
    const H5Handle mesh = h5OpenGroup(file, "3DMeshModule/3DMesh");
    std::vector<int> types(2);
    zqReadElementTypes(mesh.get(), 2, types.data());
    EXPECT_EQ(types, (std::vector<int>{310, 300}));
    int maxNodes = 0;
    zqGetMaxNodesPerElement(mesh.get(), &maxNodes);
    EXPECT_EQ(maxNodes, 6);
  }

  ASSERT_TRUE(read(path("m.h5")));
  const meshrec& plane = me2DMesh();
  ASSERT_EQ(plane.nodes.numNodes, 4);
  ASSERT_EQ(plane.elements.count, 2);
  EXPECT_EQ(plane.guid, guid2D);
  EXPECT_FALSE(plane.visible);
  EXPECT_NE(plane.treeItem, nullptr);
  EXPECT_EQ(plane.nodes.scalarDataSets.count(), datasets2D);
  // The datasets read belong to these nodes and the stored elevations stand.
  EXPECT_TRUE(plane.nodes.datasetsCurrent);
  EXPECT_FALSE(plane.nodes.elevationPending);
  std::vector<int> nodeIds;
  for (const noderec* p = plane.nodes.first.get(); p; p = p->next.get()) nodeIds.push_back(p->id);
  EXPECT_EQ(nodeIds, (std::vector<int>{1, 3, 5, 7}));
  const elementrec* quad = plane.elements.head;
  ASSERT_EQ(quad->id, 1);
  ASSERT_EQ(quad->numNodes, 4);
  EXPECT_EQ(quad->material, 9);
  EXPECT_EQ(quad->nodes[3]->id, 1);
  EXPECT_EQ(quad->nodes[1]->z, 5.0);
  const elementrec* triangle = quad->next;
  EXPECT_EQ(triangle->numNodes, 3);
  EXPECT_EQ(triangle->material, 4);
  EXPECT_EQ(triangle->nodes[0]->id, 5);
  int maxNodes = 0, maxElements = 0;
  plane.GetConnectivityMaxima(&maxNodes, &maxElements);
  EXPECT_EQ(maxElements, 2);  // the elements were linked into their nodes again

  const meshrec& back3D = me3DMesh();
  ASSERT_EQ(back3D.nodes.numNodes, 7);
  ASSERT_EQ(back3D.elements.count, 2);
  EXPECT_EQ(back3D.elements.head->numNodes, 6);
  EXPECT_EQ(back3D.elements.head->next->nodes[3]->z, -1.0);
}

// A ZOPA export leaves the project alone: its datasets keep their own files, so deleting the export
// loses none of their values, and the next save of the project still has them.
TEST_F(MeshProjectTest, AZopaExportLeavesTheDatasetsInTheirOwnFiles) {
  build2DMesh();
  meshrec& mesh = me2DMesh();
  EDataSetNodePool nodes;
  EDataSetList::ScalarSteps steps;
  steps.name = "concentration";
  steps.values = {{0.5f, 1.5f, 2.5f, 3.5f}};
  steps.minima = {0.5f};
  steps.maxima = {3.5f};
  functionrec* concentration =
      fnNewFunctionToScalarList(&mesh.nodes.scalarDataSets, 3, steps, mesh.GetTreeItem(), nodes.Make(false), nullptr);
  ASSERT_NE(concentration, nullptr);
  const std::vector<double> expected = {0.5, 1.5, 2.5, 3.5};
  const std::string backing = concentration->GetFilePath();
  const std::string exported = path("export.h5");
  ASSERT_TRUE(daiWriteHdf5Project(exported, -1, PW_ZOPA));
  EXPECT_EQ(concentration->GetFilePath(), backing);
  zqCloseAllFiles();
  ASSERT_TRUE(std::filesystem::remove(exported));

  std::vector<double> values;
  std::vector<unsigned char> active;
  EXPECT_TRUE(concentration->GetScalarValuesDouble(0, values, active));
  EXPECT_EQ(values, expected);
  ASSERT_TRUE(save(path("m.h5")));
  ASSERT_TRUE(read(path("m.h5")));
  const functionrec* back = nullptr;
  for (functionrec* d = me2DMesh().nodes.scalarDataSets.head(); d; d = d->next.get())
    if (d->GetName() == "concentration") back = d;
  ASSERT_NE(back, nullptr);
  values.clear();
  EXPECT_TRUE(const_cast<functionrec*>(back)->GetScalarValuesDouble(0, values, active));
  EXPECT_EQ(values, expected);
}

// A save moves the datasets into the project file, which they then read their steps from again: a
// transient dataset still has all its steps, and stays at the step the user was looking at.
TEST_F(MeshProjectTest, ASavedTransientDatasetKeepsItsStepsAndItsCurrentStep) {
  build2DMesh();
  meshrec& mesh = me2DMesh();
  EDataSetNodePool nodes;
  EDataSetList::ScalarSteps steps;
  steps.name = "head";
  steps.values = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
  steps.times = {0.0, 10.0, 20.0};
  steps.minima = {1, 5, 9};
  steps.maxima = {4, 8, 12};
  functionrec* head =
      fnNewFunctionToScalarList(&mesh.nodes.scalarDataSets, 3, steps, mesh.GetTreeItem(), nodes.Make(false), nullptr);
  ASSERT_NE(head, nullptr);
  head->SetCurrentTimestep(2);
  ASSERT_TRUE(save(path("m.h5")));
  ASSERT_EQ(head->GetFilePath(), path("m.h5"));

  EXPECT_EQ(head->GetNumTimesteps(), 3);
  EXPECT_EQ(head->GetCurrentTimestep(), 2);
  EXPECT_EQ(head->GetTime(2), 20.0);
  std::vector<float> values;
  std::vector<unsigned char> active;
  ASSERT_TRUE(head->GetScalarValues(head->GetCurrentTimestep(), values, active));
  EXPECT_EQ(values, (std::vector<float>{9, 10, 11, 12}));
}

// The scalar and the vector datasets of a mesh share its "Datasets" group, beside the owner's
// "Guid": a vector named as a scalar of another folder, and a scalar named "Guid", each take a group
// name of their own, so that all of them come back with their values.
TEST_F(MeshProjectTest, DatasetsWhoseNamesMeetInTheDatasetsGroupAllComeBack) {
  build2DMesh();
  meshrec& mesh = me2DMesh();
  EDataSetNodePool nodes;
  EDataSetList::ScalarSteps steps;
  steps.minima = {1};
  steps.maxima = {8};
  struct Scalar {
    const char* name;
    bool inFolder;
    std::vector<float> values;
  };
  const std::vector<Scalar> scalars = {{"flow", true, {1, 2, 3, 4}}, {"Guid", false, {5, 6, 7, 8}}};
  ETreeItem* folder = ptNewFolder(mesh.GetTreeItem(), false);
  ASSERT_NE(folder, nullptr);
  for (const Scalar& scalar : scalars) {
    steps.name = scalar.name;
    steps.values = {scalar.values};
    ASSERT_NE(fnNewFunctionToScalarList(&mesh.nodes.scalarDataSets, 3, steps,
                                        scalar.inFolder ? folder : mesh.GetTreeItem(), nodes.Make(false), nullptr),
              nullptr);
  }
  VectorSteps flow;
  flow.name = "flow";
  flow.nc = 4;
  const std::vector<EVector3f> arrows = {{1, 0, 0}, {0, 2, 0}, {0, 0, 3}, {1, 1, 1}};
  flow.values = {arrows};
  flow.times = {0.0};
  flow.minima = {1};
  flow.maxima = {3};
  ASSERT_NE(fnNewFunctionToVectorList(&mesh.nodes.vectorDataSets, 3, flow, mesh.GetTreeItem(), nodes.Make(true),
                                      nullptr),
            nullptr);
  ASSERT_TRUE(save(path("m.h5")));
  EXPECT_TRUE(ui.messageTexts().empty());
  {
    // The vector's group took a name of its own and keeps the dataset's name beside it.
    hid_t file = -1;
    ASSERT_GE(xfOpenFile(path("m.h5").c_str(), true, &file), 0);
    const H5Handle owner(file, H5Fclose);
    const H5Handle group = h5OpenGroup(file, "2DMeshModule/2DMesh/Datasets/flow1");
    ASSERT_TRUE(group.valid());
    std::string name;
    zqReadString(group.get(), "Name", &name);
    EXPECT_EQ(name, "flow");
  }

  ASSERT_TRUE(read(path("m.h5")));
  std::vector<unsigned char> active;
  for (const Scalar& scalar : scalars) {
    functionrec* back = nullptr;
    for (functionrec* d = me2DMesh().nodes.scalarDataSets.head(); d; d = d->next.get())
      if (d->GetName() == scalar.name) back = d;
    ASSERT_NE(back, nullptr) << scalar.name;
    std::vector<float> values;
    EXPECT_TRUE(back->GetScalarValues(0, values, active));
    EXPECT_EQ(values, scalar.values) << scalar.name;
  }
  functionrec* vector = me2DMesh().nodes.vectorDataSets.head();
  ASSERT_NE(vector, nullptr);
  std::vector<EVector3f> values;
  EXPECT_TRUE(vector->GetVectorValues(0, values, active));
  ASSERT_EQ(values.size(), arrows.size());
  for (std::size_t i = 0; i < arrows.size(); ++i)
    EXPECT_TRUE(values[i].x == arrows[i].x && values[i].y == arrows[i].y && values[i].z == arrows[i].z) << i;
}

// A stored mesh group written by hand; each row damages it in one way.
struct DamagedGroup {
  const char* name;
  int numNodes;     // stored count, the locations always hold 3 nodes
  int numElements;  // stored count, Nodeids always holds 1 row
  int type;         // of the one element
  int places[3];
  const char* message;  // a fragment of the warning, "" for none
};

class DamagedMeshGroupTest : public MeshProjectTest {
 protected:
  // The group of three nodes and one element of the case in a new file, read as the 2D mesh.
  bool readDamaged(const DamagedGroup& c, const int* nodeIds = nullptr) {
    const std::string file = path("damaged.h5");
    std::filesystem::remove(file);
    hid_t id = -1;
    EXPECT_GE(xfCreateFile(file.c_str(), &id, true), 0);
    const H5Handle owner(id, H5Fclose);
    hid_t opened = -1;
    zqCreateMeshGroup(id, "2DMesh", &opened);
    const H5Handle mesh(opened, H5Gclose);
    const double xyz[3] = {0, 1, 2};
    zqSetNodeCount(mesh.get(), 3);
    zqWriteNodeX(mesh.get(), 3, xyz, -1);
    zqWriteNodeY(mesh.get(), 3, xyz);
    zqWriteNodeZ(mesh.get(), 3, xyz);
    if (nodeIds) {
      hid_t properties = -1;
      xfOpenNodePropertyGroup(mesh.get(), &properties);
      const H5Handle propertiesOwner(properties, H5Gclose);
      zqWriteIntArray(properties, "Id", 3, nodeIds, -1);
    }
    zqSetElementCount(mesh.get(), 1);
    zqWriteElementTypes(mesh.get(), 1, &c.type, -1);
    zqWriteElementNodeIds(mesh.get(), 1, 3, c.places, -1);
    zqSetNodeCount(mesh.get(), c.numNodes);
    zqSetElementCount(mesh.get(), c.numElements);
    ProjectReadContext context;
    context.path = file;
    return daiReadHdf5Mesh(mesh.get(), true, context);
  }
};

TEST_F(DamagedMeshGroupTest, DamagedGroupsLeaveTheMeshAsItWas) {
  const DamagedGroup cases[] = {
      {"node count beyond the locations", 1000000, 1, 200, {1, 2, 3}, "counts do not match"},
      {"element count beyond the rows", 3, 50000, 200, {1, 2, 3}, "counts do not match"},
  };
  build2DMesh();
  for (const DamagedGroup& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    EXPECT_FALSE(readDamaged(c));
    EXPECT_EQ(me2DMesh().nodes.numNodes, 4);
    EXPECT_EQ(me2DMesh().elements.count, 2);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(c.message), std::string::npos) << ui.messages[0].text;
  }
}

// One element that cannot be built costs that element only: the nodes are read, and the warning
// names what is wrong with it.
TEST_F(DamagedMeshGroupTest, AnElementThatCannotBeBuiltIsLeftOutWithAWarning) {
  const DamagedGroup cases[] = {
      {"element on an undefined node", 3, 1, 200, {1, 2, 9}, "element 1 names the node 9, which"},
      {"element on node place 0", 3, 1, 200, {1, 0, 2}, "names the node 0"},
      {"element on one node twice", 3, 1, 200, {1, 2, 2}, "element 1 names the node 2 twice"},
      {"unknown type code", 3, 1, 999, {1, 2, 3}, "has the type 999"},
      {"more nodes than columns", 3, 1, 210, {1, 2, 3}, "has the type 210"},
  };
  for (const DamagedGroup& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    EXPECT_TRUE(readDamaged(c));
    EXPECT_EQ(me2DMesh().nodes.numNodes, 3);
    EXPECT_EQ(me2DMesh().elements.count, 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("held 1 element(s) that cannot be built"), std::string::npos)
        << ui.messages[0].text;
    EXPECT_NE(ui.messages[0].text.find(c.message), std::string::npos) << ui.messages[0].text;
  }
}

TEST_F(DamagedMeshGroupTest, NodesWhoseIdsAreTakenOrNotPositiveGetNewIds) {
  const struct Case {
    const char* name;
    int ids[3];
    std::vector<int> read;
  } cases[] = {{"a repeated id", {1, 1, 2}, {1, 3, 2}}, {"id 0", {0, 4, 2}, {5, 4, 2}}};
  const DamagedGroup sound{"", 3, 1, 200, {1, 2, 3}, ""};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    ASSERT_TRUE(readDamaged(sound, c.ids));
    std::vector<int> ids;
    for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get()) ids.push_back(n->id);
    EXPECT_EQ(ids, c.read);
    ASSERT_EQ(me2DMesh().elements.count, 1);
    EXPECT_EQ(me2DMesh().elements.head->nodes[2]->x, 2.0) << "the element keeps its nodes";
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("1 node(s) whose id was taken or not positive"), std::string::npos)
        << ui.messages[0].text;
  }
}

// Two nodes under one id still keep their own elements when saved: the elements name node places.
TEST_F(MeshProjectTest, TwoNodesUnderOneIdSaveAndReopenWithTheirElements) {
  meshrec& mesh = me2DMesh();
  noderec* a = node(mesh, 1, 0, 0, 0);
  noderec* b = node(mesh, 1, 1, 0, 0);
  noderec* c = node(mesh, 2, 1, 1, 0);
  noderec* d = node(mesh, 3, 0, 1, 0);
  element(mesh, 1, 1, {a, b, c});
  element(mesh, 2, 1, {a, c, d});
  mesh.UpdateIds();
  mesh.GetTreeItem();
  ASSERT_TRUE(save(path("m.h5")));
  ASSERT_TRUE(read(path("m.h5")));
  ASSERT_EQ(me2DMesh().nodes.numNodes, 4);
  ASSERT_EQ(me2DMesh().elements.count, 2);
  std::vector<std::pair<double, double>> corners;
  for (const elementrec* e = me2DMesh().elements.head; e; e = e->next)
    for (int k = 0; k < 3; ++k) corners.emplace_back(e->nodes[k]->x, e->nodes[k]->y);
  const std::vector<std::pair<double, double>> expected{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
  EXPECT_EQ(corners, expected);
}

// A library failure inside the mesh writer fails that mesh only, so the project writer can warn and
// go on with its next group; here the file was opened read-only.
TEST_F(MeshProjectTest, ALibraryFailureFailsTheMeshWriterWithoutThrowing) {
  build2DMesh();
  const std::string file = path("read-only.h5");
  {
    hid_t id = -1;
    ASSERT_GE(xfCreateFile(file.c_str(), &id, true), 0);
    const H5Handle owner(id, H5Fclose);
    hid_t opened = -1;
    zqCreateGenericGroup(id, "2DMeshModule", &opened);
    H5Gclose(opened);
  }
  hid_t id = -1;
  ASSERT_GE(xfOpenFile(file.c_str(), true, &id), 0);
  const H5Handle owner(id, H5Fclose);
  const H5Handle module = h5OpenGroup(id, "2DMeshModule");
  ASSERT_TRUE(module.valid());
  ProjectWriteContext context;
  context.file = id;
  bool written = true;
  EXPECT_NO_THROW(written = daiWriteHdf5Mesh(module.get(), MESH_KIND_2D, context));
  EXPECT_FALSE(written);
}

TEST_F(MeshProjectTest, ShortColumnsFallBackAndCancelKeepsTheMesh) {
  const std::string file = path("plain.h5");
  {
    hid_t id = -1;
    ASSERT_GE(xfCreateFile(file.c_str(), &id, true), 0);
    const H5Handle owner(id, H5Fclose);
    hid_t opened = -1;
    zqCreateMeshGroup(id, "2DMesh", &opened);
    const H5Handle mesh(opened, H5Gclose);
    const double x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 1, 1};
    zqSetNodeCount(mesh.get(), 4);
    zqWriteNodeX(mesh.get(), 4, x, -1);
    zqWriteNodeY(mesh.get(), 4, y);
    zqWriteNodeZ(mesh.get(), 4, x);
    const int places[6] = {1, 2, 3, 1, 3, 4};
    zqSetElementCount(mesh.get(), 2);
    zqWriteElementTypeSingle(mesh.get(), 200);
    zqWriteElementNodeIds(mesh.get(), 2, 3, places, -1);
    hid_t properties = -1;
    xfOpenElementPropertyGroup(mesh.get(), &properties);
    const H5Handle propertiesOwner(properties, H5Gclose);
    const int oneMaterial = 5;
    zqWriteIntArray(properties, "Material", 1, &oneMaterial, -1);
  }
  hid_t id = -1;
  ASSERT_GE(xfOpenFile(file.c_str(), true, &id), 0);
  const H5Handle owner(id, H5Fclose);
  const H5Handle mesh = h5OpenGroup(id, "2DMesh");
  ProjectReadContext context;
  context.path = file;

  // Without stored ids the nodes and elements count from 1 in file order; one material for two
  // elements is not used.
  ASSERT_TRUE(daReplaceMeshFromGroup(true, mesh.get(), context));
  ASSERT_EQ(me2DMesh().elements.count, 2);
  EXPECT_EQ(me2DMesh().elements.head->id, 1);
  EXPECT_EQ(me2DMesh().elements.head->nodes[2]->id, 3);
  EXPECT_EQ(me2DMesh().elements.head->next->material, mlGetDefaultMaterialId());
  EXPECT_EQ(me2DMesh().nodes.last->id, 4);
  EXPECT_TRUE(ui.messages.empty());

  // Reading it again asks first; Cancel (the unqueued answer) reads nothing and keeps the mesh.
  me2DMesh().elements.head->material = 77;
  EXPECT_TRUE(daReplaceMeshFromGroup(true, mesh.get(), context));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Only one 2D mesh can be displayed; delete existing mesh?");
  EXPECT_EQ(me2DMesh().elements.head->material, 77);
}

// A stored dataset that cannot be read leaves the mesh read but the read failed, with the warning.
TEST_F(MeshProjectTest, ADatasetThatCannotBeReadFailsTheMeshReadWithAWarning) {
  build2DMesh();
  ASSERT_TRUE(save(path("m.h5")));
  clearProject();
  hid_t id = -1;
  ASSERT_GE(xfOpenFile(path("m.h5").c_str(), false, &id), 0);
  const H5Handle owner(id, H5Fclose);
  const H5Handle mesh = h5OpenGroup(id, "2DMeshModule/2DMesh");
  ASSERT_TRUE(mesh.valid());
  std::vector<std::string> valuePaths;
  H5Lvisit(mesh.get(), H5_INDEX_NAME, H5_ITER_NATIVE,
           [](hid_t, const char* name, const H5L_info_t*, void* found) -> herr_t {
             const std::string text = name;
             if (text.ends_with("/Values")) static_cast<std::vector<std::string>*>(found)->push_back(text);
             return 0;
           },
           &valuePaths);
  ASSERT_FALSE(valuePaths.empty());
  ASSERT_GE(H5Ldelete(mesh.get(), valuePaths.front().c_str(), H5P_DEFAULT), 0);
  ProjectReadContext context;
  context.path = path("m.h5");
  ui.messages.clear();
  EXPECT_FALSE(daiReadHdf5Mesh(mesh.get(), true, context));
  EXPECT_EQ(me2DMesh().nodes.numNodes, 4);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Error reading mesh data sets.");
}

}  // namespace

// Mesh groups that tell no kind (no "ReadAs", no module group, no element types): the first is read as
// the 2D mesh while there is none, the next is skipped without a question.
TEST_F(MeshProjectTest, AGroupOfNoKindIsTheFirst2DMeshOnly) {
  const std::string file = path("loose.h5");
  {
    hid_t id = -1;
    ASSERT_GE(xfCreateFile(file.c_str(), &id, true), 0);
    const H5Handle owner(id, H5Fclose);
    for (const auto& [name, count] : {std::pair{"Loose1", 3}, std::pair{"Loose2", 2}}) {
      hid_t opened = -1;
      zqCreateMeshGroup(id, name, &opened);
      const H5Handle mesh(opened, H5Gclose);
      const double xyz[3] = {0, 1, 2};
      zqSetNodeCount(mesh.get(), count);
      zqWriteNodeX(mesh.get(), count, xyz, -1);
      zqWriteNodeY(mesh.get(), count, xyz);
      zqWriteNodeZ(mesh.get(), count, xyz);
      zqSetElementCount(mesh.get(), 0);
    }
  }
  ProjectReadContext context;
  context.path = file;
  ASSERT_GE(xfOpenFile(file.c_str(), true, &context.file), 0);
  const H5Handle owner(context.file, H5Fclose);
  daiReadHdf5MeshGroups(context);
  EXPECT_EQ(me2DMesh().nodes.numNodes, 3);
  EXPECT_TRUE(ui.messages.empty());
}

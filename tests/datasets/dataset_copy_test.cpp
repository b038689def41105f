/*
 * Checks copying a list of datasets from one mesh, grid or point object to another, and stripping
 * a mesh's datasets down to the nodes that are kept. The tests build sources whose steps live in
 * files, run the copy or strip, then read values and activity flags back through the result's own
 * file. What happens to flags depends on both object types and on the counts given, so many cases
 * differ only in those. Object shapes come from owners registered with fnSetDataSetOwner before
 * the copy. Lists are released with fnDeleteFunctionList, which also removes the files behind
 * their datasets.
 */
#include <filesystem>
#include <memory>

#include "DataSetFixtures.h"
#include "data/DataSetCopy.h"
#include "data/DataSetLifecycle.h"
#include "data/FileBackedDataSets.h"
#include "data/NodeList.h"

namespace {

using Flags = std::vector<unsigned char>;

// The argument nc is the number of activity flags per step and may differ from the number of
// values, as for a mesh with flags on elements and values on nodes. An empty flags list gives
// steps without activity.
EDataSetList::ScalarSteps scalarSteps(const std::string& name, std::vector<std::vector<float>> values,
                                      std::vector<Flags> flags, int nc) {
  EDataSetList::ScalarSteps steps;
  steps.name = name;
  steps.refTime = 40000.5;
  steps.values = std::move(values);
  steps.flags = std::move(flags);
  // Steps lie 10 apart from 0, so two steps get the times 0 and 10.
  for (std::size_t i = 0; i < steps.values.size(); ++i) steps.times.push_back(10.0 * static_cast<double>(i));
  steps.nc = nc;
  return steps;
}

// A failed read is recorded as a test failure but does not stop the caller, which then compares
// whatever was read.
std::vector<float> scalarsOf(functionrec* d, int step, Flags* flags = nullptr) {
  std::vector<float> values;
  Flags read;
  EXPECT_TRUE(d->GetScalarValues(step, values, read));
  if (flags) *flags = read;
  return values;
}

// Nodes owned by the test, as the project tree would own them.
struct Nodes {
  std::vector<std::unique_ptr<FakeNode>> made;
  // The returned function keeps a pointer to this object, so Nodes must outlive the copy or strip
  // that uses it. Each node is allocated on its own, so pointers handed out earlier stay valid
  // while the vector grows, and made[i] is the node of the i-th request.
  DataSetNodeMaker maker(int moduleKind) {
    return [this, moduleKind](bool vector) {
      made.push_back(std::make_unique<FakeNode>(vector ? TREE_KIND_VECTOR_DATASET : TREE_KIND_SCALAR_DATASET,
                                                moduleKind));
      return made.back().get();
    };
  }
};

}  // namespace

TEST_F(DataSetTest, ScalarCopyKeepsStepsNamesActiveAndCurrentStep) {
  FakeOwner tin;
  tin.guid = newGuid();
  fnSetDataSetOwner(OBJECT_TIN, &tin);
  functionlisttype source, target;
  FakeNode first(TREE_KIND_SCALAR_DATASET, 3), second(TREE_KIND_SCALAR_DATASET, 3);
  source.NewScalarDataSet(3, scalarSteps("Head", {{1, 2, 3}}, {}, 2), fakeParent(), &first);
  // Element flags of the mesh do not fit the TIN's vertex flags and are left out.
  functionrec* active = source.NewScalarDataSet(3, scalarSteps("Conc", {{4, 5, 6}, {7, 8, 9}}, {{1, 0}, {0, 1}}, 2),
                                                fakeParent(), &second);
  // Step 1 is chosen explicitly so that the copy has a current step to carry over.
  active->SetCurrentTimestep(1);
  Nodes nodes;
  ASSERT_TRUE(fnCopyScalarFunctionList(target, source, 3, 3, OBJECT_MESH2D, OBJECT_TIN, fakeParent(), nodes.maker(0)));

  ASSERT_EQ(target.count(), 2);
  functionrec* copy = fnGetDataSetAt(&target, 1);
  EXPECT_EQ(target.GetActive(false), copy);
  EXPECT_EQ(target.secondActive(), copy);  // a TIN keeps its last active dataset as elevation
  EXPECT_EQ(copy->GetName(), "Conc");
  EXPECT_EQ(copy->GetRefTime(), 40000.5);
  EXPECT_EQ(copy->GetCurrentTimestep(), 1);
  EXPECT_EQ(copy->GetTime(1), 10.0);
  EXPECT_EQ(copy->GetTimestepMax(1), 9.0);
  // The dataset's minimum spans both steps: 4 comes from step 0, while the maximum of 9 checked
  // above belongs to step 1.
  EXPECT_EQ(copy->minimum, 4.0);
  // The copy needs a file of its own, because deleting a dataset deletes its file and the source
  // list is deleted first below.
  EXPECT_NE(copy->GetFilePath(), active->GetFilePath());
  Flags flags;
  EXPECT_EQ(scalarsOf(copy, 1, &flags), (std::vector<float>{7, 8, 9}));
  EXPECT_TRUE(flags.empty());
  EXPECT_EQ(nodes.made[1]->parentItem, fakeParent());
  EXPECT_EQ(int32At(readBytes(copy->GetFilePath()), 8), OBJECT_TIN);  // the file names the target
  fnDeleteFunctionList(source);
  fnDeleteFunctionList(target);
}

// A node counts as active when at least one cell touching it is active. Nodes 0 and 3 touch only
// cell 0 and get 0; nodes 1 and 4 touch both cells, and nodes 2 and 5 only cell 1, so all four get
// 1. With a cell-centred grid the two cell flags pass through unchanged.
TEST_F(DataSetTest, GridNodesBecomingScatterPointsTakeFlagsFromTheirCells) {
  FakeOwner grid;
  grid.shape.isGrid = true;
  grid.shape.ni = 2, grid.shape.nj = 1;  // 3 x 2 nodes around cells 0 (inactive) and 1 (active)
  fnSetDataSetOwner(OBJECT_GRID2D, &grid);
  functionlisttype source;
  source.NewScalarDataSet(4, scalarSteps("Head", {{1, 2, 3, 4, 5, 6}}, {{0, 1}}, 2), nullptr, nullptr);
  struct Case {
    bool cellCentred;
    int nd, nc;
    Flags expected;
  } cases[] = {{false, 6, 6, {0, 1, 1, 0, 1, 1}}, {true, 6, 2, {0, 1}}};
  for (const Case& c : cases) {
    // The shape is read during the copy, so it has to be set before the call; the source list
    // itself serves both cases.
    grid.shape.cellCentred = c.cellCentred;
    functionlisttype scatter;
    ASSERT_TRUE(fnCopyScalarFunctionList(scatter, source, c.nd, c.nc, OBJECT_GRID2D, OBJECT_SCAT2D, nullptr));
    Flags flags;
    scalarsOf(scatter.head(), 0, &flags);
    EXPECT_EQ(flags, c.expected) << c.cellCentred;
    fnDeleteFunctionList(scatter);
  }
  fnDeleteFunctionList(source);
}

// A failed copy takes back only the copies it made; the target's own datasets stay.
TEST_F(DataSetTest, FailedCopyRemovesOnlyItsOwnCopies) {
  functionlisttype source, target;
  source.NewScalarDataSet(3, scalarSteps("Head", {{1, 2, 3}}, {}, 3), nullptr, nullptr);
  // It stands second in the list, so the copy of "Head" has already been made when the failure
  // occurs and there is something to take back.
  fnNewFunction(source, nullptr, nullptr);  // no steps: nothing to read
  functionrec* kept = target.NewScalarDataSet(3, scalarSteps("Mine", {{1, 2, 3}}, {}, 3), nullptr, nullptr);
  EXPECT_FALSE(fnCopyScalarFunctionList(target, source, 3, 3, OBJECT_MESH2D, OBJECT_MESH2D, nullptr));
  EXPECT_EQ(target.count(), 1);
  EXPECT_EQ(target.head(), kept);

  // Here the very first dataset fails, which must leave an empty target empty.
  functionlisttype emptyFirst, empty;
  fnNewFunction(emptyFirst, nullptr, nullptr);
  EXPECT_FALSE(fnCopyScalarFunctionList(empty, emptyFirst, 3, 3, OBJECT_MESH2D, OBJECT_MESH2D, nullptr));
  EXPECT_EQ(empty.count(), 0);

  // Values that do not match the target's count are not written past their end.
  EXPECT_FALSE(fnCopyScalarFunctionList(empty, target, 4, 4, OBJECT_MESH2D, OBJECT_MESH2D, nullptr));
  EXPECT_EQ(empty.count(), 0);
  fnDeleteFunctionList(source);
  fnDeleteFunctionList(target);
}

TEST_F(DataSetTest, VectorCopyGoesUnderTheParentOfItsSource) {
  functionlisttype source, target;
  FakeNode item(TREE_KIND_VECTOR_DATASET, 4);
  VectorSteps steps;
  steps.name = "Velocity";
  // One step holds two vectors but a single flag, so the value count is 2 and the flag count 1,
  // the same pair that is passed to the copy below.
  steps.values = {{{1, 2, 3}, {4, 5, 6}}};
  steps.flags = {{1}};
  steps.times = {5.0};
  steps.minima = {0.0f};
  steps.maxima = {8.8f};
  steps.nc = 1;
  fnNewFunctionToVectorList(&source, 4, steps, fakeParent(), &item, nullptr);
  Nodes nodes;
  ASSERT_TRUE(fnCopyVectorFunctionList(target, source, 2, 1, OBJECT_GRID2D, OBJECT_MESH2D, nodes.maker(3)));
  functionrec* copy = target.head();
  std::vector<EVector3f> values;
  Flags flags;
  ASSERT_TRUE(copy->GetVectorValues(0, values, flags));
  EXPECT_EQ(values, steps.values[0]);
  EXPECT_EQ(flags, Flags{1});
  EXPECT_EQ(copy->valueKind, VALUE_KIND_VECTOR);
  EXPECT_EQ(copy->GetTime(0), 5.0);
  EXPECT_EQ(nodes.made[0]->GetTreeKind(), TREE_KIND_VECTOR_DATASET);
  // The node maker only creates the node; its parent is taken from the node of the source dataset.
  EXPECT_EQ(nodes.made[0]->parentItem, fakeParent());
  fnDeleteFunctionList(source);
  fnDeleteFunctionList(target);
}

// Boreholes and 1D meshes are inactive here even with a flag of 1, and 2D and 3D meshes active
// even with a flag of 0. Scatter points and TINs look up the flag at the value's own index, and a
// scatter set without flags is active. For the 3D grid, node 7 is the last corner of the only cell
// and follows that cell's flag, while index 8 lies past the eight nodes and is inactive.
TEST_F(DataSetTest, ValueActivityByObjectType) {
  FakeOwner grid;
  grid.shape.isGrid = true;
  grid.shape.ni = grid.shape.nj = grid.shape.nk = 1;  // one cell, eight nodes
  fnSetDataSetOwner(OBJECT_GRID3D, &grid);
  struct Case {
    int objectType;
    int index;
    Flags flags;
    bool active;
  } cases[] = {
      {OBJECT_BOREHOLES, 0, {1}, false}, {OBJECT_MESH2D, 0, {0}, true}, {OBJECT_MESH3D, 0, {0}, true},
      {OBJECT_SCAT2D, 1, {1, 0}, false}, {OBJECT_SCAT2D, 1, {}, true},   {OBJECT_TIN, 0, {1}, true},
      {OBJECT_GRID2D, 0, {0}, false},    {OBJECT_GRID3D, 7, {1}, true},  {OBJECT_GRID3D, 7, {0}, false},
      {OBJECT_GRID3D, 8, {1}, false},    {OBJECT_MESH1D, 0, {1}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utIsValueActive(c.index, c.flags, c.objectType), c.active) << c.objectType << " " << c.index;
  }
  // With values at cell centres the index picks the cell's flag directly, with no neighbouring
  // cells to consult.
  grid.shape.cellCentred = true;
  EXPECT_TRUE(utIsValueActive(0, {1}, OBJECT_GRID3D));
  EXPECT_FALSE(utIsValueActive(0, {0}, OBJECT_GRID3D));
}

TEST_F(DataSetTest, StrippedDataSetsHoldTheKeptNodesOnly) {
  nodelistrec mesh;
  for (int i = 0; i < 5; ++i) noNewNode(&mesh, true, false);
  // Marking is enough: the strip leaves out the value of the marked node. Node 3 is the third of
  // five, so value index 2 drops out of each step.
  noFindNodeById(&mesh, 3)->flags |= NODE_MARKED_FOR_REMOVAL;
  FakeNode item(TREE_KIND_SCALAR_DATASET, 3);
  mesh.scalarDataSets.NewScalarDataSet(3, scalarSteps("Node flags", {{1, 2, 3, 4, 5}}, {{1, 0, 1, 0, 1}}, 5),
                                       fakeParent(), &item);
  functionrec* elements = mesh.scalarDataSets.NewScalarDataSet(
      3, scalarSteps("Element flags", {{10, 20, 30, 40, 50}, {1, 2, 3, 4, 5}}, {{1, 0}, {0, 1}}, 2), nullptr, nullptr);
  elements->SetCurrentTimestep(1);
  VectorSteps vectors;
  vectors.name = "Flow";
  vectors.values = {{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}};
  vectors.times = {0.0};
  vectors.minima = {1.0f};
  vectors.maxima = {5.0f};
  fnNewFunctionToVectorList(&mesh.vectorDataSets, 3, vectors, nullptr, nullptr, nullptr);
  // The elevation must be built once before the strip is done. The callback only counts its calls,
  // so the cleared flag checked below is not its doing.
  mesh.elevationPending = true;
  int elevationBuilds = 0;
  // Only the address matters: it is compared as a parent and not read through here.
  static char root;
  DataSetStripServices services;
  services.moduleRoot = reinterpret_cast<ETreeItem*>(&root);
  Nodes nodes;
  services.makeNode = nodes.maker(3);
  services.buildNodeElevation = [&](nodelistrec&) { ++elevationBuilds; };

  functionlisttype scalars, vectorList;
  fnStripFunctionList(mesh, 3, scalars, vectorList, services);
  EXPECT_EQ(elevationBuilds, 1);
  EXPECT_FALSE(mesh.elevationPending);
  ASSERT_EQ(scalars.count(), 2);
  Flags flags;
  EXPECT_EQ(scalarsOf(scalars.head(), 0, &flags), (std::vector<float>{1, 2, 4, 5}));
  // The five flags 1 0 1 0 1 match the nodes one to one, so they lose the third entry together
  // with the values.
  EXPECT_EQ(flags, (Flags{1, 0, 0, 1}));
  EXPECT_EQ(nodes.made[0]->parentItem, fakeParent());
  // The source had no tree node to take a parent from, so the new node goes under the module root.
  EXPECT_EQ(nodes.made[1]->parentItem, services.moduleRoot);
  functionrec* reduced = scalars.head()->next.get();
  EXPECT_EQ(scalarsOf(reduced, 0, &flags), (std::vector<float>{10, 20, 40, 50}));
  EXPECT_TRUE(flags.empty());  // element flags do not follow the nodes
  EXPECT_EQ(reduced->GetCurrentTimestep(), 1);
  EXPECT_EQ(scalars.GetActive(false), reduced);  // the mesh's active dataset was the last one made
  // The range covers both steps. Node 3 held 30 and 3, neither of them an extreme, so 1 and 50
  // remain.
  EXPECT_EQ(reduced->maximum, 50.0);
  EXPECT_EQ(reduced->minimum, 1.0);
  std::vector<EVector3f> flow;
  ASSERT_TRUE(vectorList.head()->GetVectorValues(0, flow, flags));
  EXPECT_EQ(flow.size(), 4u);
  // Index 2 now belongs to node 4, since the entries after the removed node move up by one.
  EXPECT_EQ(flow[2].x, 4.0f);
  EXPECT_EQ(mesh.scalarDataSets.head()->GetNumValues(), 5);  // the mesh keeps its own datasets
  fnDeleteFunctionList(scalars);
  fnDeleteFunctionList(vectorList);
}

TEST_F(DataSetTest, StripReportsAStepThatCannotBeReadAndKeepsTheStepsBefore) {
  nodelistrec mesh;
  for (int i = 0; i < 3; ++i) noNewNode(&mesh, true, false);
  functionrec* d =
      mesh.scalarDataSets.NewScalarDataSet(6, scalarSteps("Head", {{1, 2, 3}, {4, 5, 6}}, {}, 3), nullptr, nullptr);
  // Cutting the file exactly where step 1 begins leaves step 0 whole and step 1 without any bytes.
  std::filesystem::resize_file(d->GetFilePath(), static_cast<std::uintmax_t>(d->GetTimestepFilePos(1)));
  functionlisttype scalars, vectors;
  fnStripFunctionList(mesh, 6, scalars, vectors);
  EXPECT_EQ(ui.messages.back().text, "Error:  scalar data not stripped for function Head.");
  ASSERT_EQ(scalars.count(), 1);
  EXPECT_EQ(scalars.head()->NumTimestepRecords(), 1);
  EXPECT_EQ(scalarsOf(scalars.head(), 0), (std::vector<float>{1, 2, 3}));
  // The module kind 6 given to the strip decides the object type written to the new file.
  EXPECT_EQ(int32At(readBytes(scalars.head()->GetFilePath()), 8), OBJECT_MESH3D);
  fnDeleteFunctionList(scalars);
}

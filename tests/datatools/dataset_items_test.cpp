/*
 * Checks what a dataset's tree node does to the dataset behind it: copying, renaming, deleting,
 * activating, splitting a vector and running commands. Node and dataset are changed together, so
 * the tests look at both the tree and the object's lists. Activation can spread from one node to
 * others, such as the vector dataset or material set that belongs to a solution. Dialogs and
 * redraws are reached through a set of service hooks, which a test installs before the action in
 * order to count calls or answer for the user.
 */
#include "DataSetItemsFixture.h"

namespace {

using DataSetItemsTest = DataSetItemsFixture;

TEST_F(DataSetItemsTest, DuplicatingHeadGivesCopyOfHeadInTheSameFolder) {
  ETreeItem* folder = ptNewFolder(root, false);
  functionrec* head = scalar("head", folder, {{1, 2, 3}, {4, 5, 6}});
  ASSERT_NE(head, nullptr);
  // The copy is a dataset in its own right, with its own entry in the grid's list. Reading its
  // second step shows that the whole series was copied and not just the step in view.
  ETreeItem* copyNode = node(head)->Duplicate(folder);
  ASSERT_NE(copyNode, nullptr);
  EXPECT_EQ(copyNode->GetName(), "Copy of head");
  EXPECT_EQ(childNames(folder), (std::vector<std::string>{"head", "Copy of head"}));
  auto* copy = static_cast<functionrec*>(static_cast<ETreeItemFunc*>(copyNode)->GetObject());
  EXPECT_EQ(copy->GetName(), "Copy of head");
  EXPECT_EQ(copy->GetNumTimesteps(), 2);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(copy->GetScalarValues(1, values, flags));
  EXPECT_EQ(values, (std::vector<float>{4, 5, 6}));
  EXPECT_EQ(grid.scalars.count(), 2);
}

TEST_F(DataSetItemsTest, DuplicatingATransientVectorKeepsStepsCurrentStepAndRanges) {
  functionrec* v = vector("velocity", root, 3);
  ASSERT_NE(v, nullptr);
  // The last step is made current first, since a copy that fell back to step 0 could not be told
  // apart otherwise.
  v->SetCurrentTimestep(2);
  auto* copyNode = dynamic_cast<ETreeItemFunc*>(node(v)->Duplicate(root));
  ASSERT_NE(copyNode, nullptr);
  EXPECT_EQ(copyNode->GetKind(), TI_VFUNC);
  functionrec* copy = copyNode->GetDataSet();
  EXPECT_EQ(copy->GetNumTimesteps(), 3);
  EXPECT_EQ(copy->GetCurrentTimestep(), 2);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(copy->GetTimestepMin(s), v->GetTimestepMin(s));
    EXPECT_EQ(copy->GetTimestepMax(s), v->GetTimestepMax(s));
    EXPECT_EQ(copy->GetTime(s), v->GetTime(s));
  }
  std::vector<EVector3f> values;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(copy->GetVectorValues(2, values, flags));
  EXPECT_EQ(values[1], (EVector3f{0, 6, 9}));
  EXPECT_TRUE(fnIsVectorFunction(copy));
}

TEST_F(DataSetItemsTest, DuplicatingInsideASolutionFolderPutsTheCopyAtTheObject) {
  ETreeItemSolution* folder = fnNewSolution(root, MK_GRID3D, "/runs/site.mfs", SOLUTION_MODFLOW);
  ASSERT_NE(folder, nullptr);
  functionrec* head = scalar("head", folder);
  // The solution folder is passed as the parent, yet the copy lands under the root: the folder
  // keeps just its own head.
  ETreeItem* copy = node(head)->Duplicate(folder);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(ptGetParentItem(copy), root);
  EXPECT_EQ(childNames(folder), std::vector<std::string>{"head"});
}

TEST_F(DataSetItemsTest, ACopyThatCannotReadItsSourceLeavesNothing) {
  functionrec* head = scalar("head", root);
  // The source now points to a file that cannot be read. The failed copy must leave neither a list
  // entry nor a node behind; a null source gives null as well.
  head->SetFilePath("/nonexistent/folder/head.dat");
  EXPECT_EQ(fnCopyFunction(head, root), nullptr);
  EXPECT_EQ(grid.scalars.count(), 1);
  EXPECT_EQ(childNames(root), std::vector<std::string>{"head"});
  EXPECT_EQ(fnCopyFunction(nullptr, root), nullptr);
}

TEST_F(DataSetItemsTest, RenameAndDeleteRulesFollowTheObject) {
  struct Case {
    int moduleKind;
    int datasets;
    bool elevation;  // the dataset asked about is the list's second active one
    bool canRename, canDelete;
  };
  // The last dataset of a 2D mesh or TIN cannot be deleted; with a second one present the mesh
  // allows it. The second active dataset is protected from deletion on the 3D grid and the 1D
  // mesh, but from renaming on the grid alone. Scatter points have neither limit, even for a
  // single dataset in that role.
  const Case cases[] = {
      {MK_MESH2D, 1, false, true, false}, {MK_MESH2D, 2, false, true, true}, {MK_TIN, 1, false, true, false},
      {MK_GRID3D, 2, true, false, false}, {MK_GRID3D, 2, false, true, true}, {MK_MESH1D, 2, true, true, false},
      {MK_SCAT2D, 1, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moduleKind);
    ptResetTree();
    functionlisttype list;
    ETreeItem* moduleRoot = ptGetOrCreateRootItem(ptGetRootIndex(c.moduleKind));
    functionrec* first = nullptr;
    for (int i = 0; i < c.datasets; ++i) {
      functionrec* d = scalar("d" + std::to_string(i), moduleRoot, {{1, 2}}, &list);
      if (!first) first = d;
    }
    // Null clears the role, so that a row without an elevation does not depend on what creating
    // the datasets may have set.
    list.setSecondActive(c.elevation ? first : nullptr);
    EXPECT_EQ(node(first)->CanRename(), c.canRename);
    EXPECT_EQ(node(first)->CanDelete(), c.canDelete);
    // The nodes refer to the datasets, so the tree is emptied before the list, and both before the
    // local list goes out of scope at the end of the round.
    ptResetTree();
    fnDeleteFunctionList(list);
  }
  // A node without a dataset must still answer: it refuses both commands and gives a fixed text as
  // its name.
  ETreeItemFunc orphan(nullptr, nullptr);
  EXPECT_FALSE(orphan.CanRename());
  EXPECT_FALSE(orphan.CanDelete());
  EXPECT_EQ(orphan.GetName(), "I pity the fool...");
}

TEST_F(DataSetItemsTest, HiddenCommandsByFolderDataCodeAndKind) {
  ETreeItemSolution* folder = fnNewSolution(root, MK_GRID3D, "/runs/site.mfs", SOLUTION_MODFLOW);
  struct Case {
    bool inFolder;
    bool vector;
    int dataCode;
    std::vector<int> hidden;
  };
  // The lists are compared whole, so order counts. Lying in a solution folder puts three more
  // commands in front of the usual three. Data code 4 brings 38636 back, codes 12 and 20 bring
  // back 38700, and a vector dataset brings back 38683.
  const std::vector<Case> cases = {
      {false, false, 0, {38636, 38683, 38700}},
      {true, false, 0, {38308, 37355, 38306, 38636, 38683, 38700}},
      {false, false, 4, {38683, 38700}},
      {false, false, 12, {38636, 38683}},
      {false, false, 20, {38636, 38683}},
      {false, true, 0, {38636, 38700}},
  };
  for (const Case& c : cases) {
    functionrec* d = c.vector ? vector("v", c.inFolder ? folder : root) : scalar("s", c.inFolder ? folder : root);
    d->dataCode = c.dataCode;
    std::vector<int> hidden;
    node(d)->GetMainMenuCommands(hidden, 1);
    EXPECT_EQ(hidden, c.hidden) << c.dataCode << (c.vector ? " vector" : " scalar");
  }
}

TEST_F(DataSetItemsTest, DeletingTheNodeDeletesTheDataSet) {
  functionrec* a = scalar("a", root);
  scalar("b", root);
  ETreeItem* item = node(a);
  // This deletes the dataset along with the node, so neither a nor item may be used afterwards.
  ptDeleteItemAndObject(item, false);
  EXPECT_EQ(grid.scalars.count(), 1);
  EXPECT_EQ(childNames(root), std::vector<std::string>{"b"});
}

TEST_F(DataSetItemsTest, RenamingTheNodeRenamesTheDataSetUniquely) {
  functionrec* a = scalar("a", root);
  functionrec* b = scalar("b", root);
  // Renaming to a name already taken succeeds, but b gets a different name from the one typed. The
  // node and its dataset must agree on that final name, and a keeps its own.
  ASSERT_TRUE(ptRenameItem(node(b), "a"));
  EXPECT_NE(b->GetName(), "a");
  EXPECT_EQ(b->GetName(), node(b)->GetName());
  EXPECT_EQ(a->GetName(), "a");
  EXPECT_EQ(node(a)->GetTypeTag(), "TIFUNC");
  int normal = 0, active = 0;
  node(a)->GetIcons(normal, active);
  EXPECT_EQ(std::vector<int>({normal, active}), std::vector<int>({7, 18}));
}

TEST_F(DataSetItemsTest, ActivatingInASolutionFolderBringsItsVectorAlongAndLeavingItReleasesIt) {
  ETreeItemSolution* folder = fnNewSolution(root, MK_GRID3D, "/runs/site.mfs", SOLUTION_MODFLOW);
  functionrec* outside = scalar("elevation", root);
  functionrec* head = scalar("head", folder);
  functionrec* velocity = vector("velocity", folder);
  int refreshes = 0;
  DataSetItemServices hooks;
  // The hook counts refreshes instead of carrying them out, and has to be installed before the
  // first activation.
  hooks.refreshActive = [&](bool, int) { ++refreshes; };
  fnSetDataSetItemServices(hooks);

  node(outside)->MakeActive();
  // One activation changes two lists: head becomes the active scalar, and velocity, from the same
  // solution folder, the active vector.
  node(head)->MakeActive();
  EXPECT_TRUE(ptIsActiveItem(node(head)));
  EXPECT_TRUE(ptIsActiveItem(node(velocity)));
  EXPECT_EQ(grid.vectors.GetActive(false), velocity);
  // The guard reads true once the nested activation is over.
  EXPECT_TRUE(fnCrossActivationGuard());

  node(outside)->MakeActive();
  EXPECT_TRUE(ptIsActiveItem(node(outside)));
  EXPECT_FALSE(ptIsActiveItem(node(velocity)));
  // Leaving the folder clears the active vector. The list still holds velocity, but asking with
  // false reports that nothing is active instead of choosing one.
  EXPECT_EQ(grid.vectors.GetActive(false), nullptr);
  EXPECT_GT(refreshes, 0);
}

// The folder remembers the scalar dataset last shown from it: the vector companion that came along
// with it takes no part in that, so coming back through the vector or the folder shows it again.
TEST_F(DataSetItemsTest, ASolutionFolderComesBackWithTheScalarDataSetLastShownFromIt) {
  ETreeItemSolution* folder = fnNewSolution(root, MK_GRID3D, "/runs/site.mfs", SOLUTION_MODFLOW);
  functionrec* outside = scalar("elevation", root);
  // This dataset comes first in the folder and is never activated here, so falling back to the
  // folder's first scalar would fail the checks below.
  scalar("head", folder);
  functionrec* drawdown = scalar("drawdown", folder);
  functionrec* velocity = vector("velocity", folder);
  fnSetDataSetItemServices({});
  // The two ways back are tried in turn. Each round shows drawdown, leaves the folder through
  // outside and then returns, so the second round does not rest on what the first left active.
  for (ETreeItem* way : std::vector<ETreeItem*>{node(velocity), folder}) {
    node(drawdown)->MakeActive();
    ASSERT_TRUE(ptIsActiveItem(node(velocity)));
    // velocity was activated as a companion after drawdown was chosen, and must not replace it as
    // the folder's remembered child.
    EXPECT_EQ(folder->GetActiveChild(), node(drawdown));
    node(outside)->MakeActive();
    way->MakeActive();
    EXPECT_TRUE(ptIsActiveItem(node(drawdown))) << way->GetName();
    EXPECT_EQ(grid.scalars.GetActive(false), drawdown) << way->GetName();
    EXPECT_EQ(grid.vectors.GetActive(false), velocity) << way->GetName();
  }
}

namespace {

// A material set of the 3D grid's material-set folder; one of them is bold at a time.
class MaterialSetItem : public ETreeItemKVX {
 public:
  explicit MaterialSetItem(const std::string& name) : ETreeItemKVX(TI_3DGRIDMATSET) { SetItemName(name); }
  // The kind passed in is ignored: the handle is one static pointer shared by the sets, so making
  // one active displaces the other.
  ETreeItem* GetActiveHandle(int) const override { return active; }
  void SetActiveHandle(int, ETreeItem* entry) override { active = entry; }
  void MakeActive() override { ptSetActiveItem(this); }
  // Being static, it outlives a test and could point to a deleted node; the test therefore clears
  // it at its start and its end.
  static inline ETreeItem* active = nullptr;
};

}  // namespace

TEST_F(DataSetItemsTest, AModflowSolutionBringsBackTheMaterialSetItWasReadWith) {
  MaterialSetItem::active = nullptr;
  auto folder = std::make_unique<ETreeItemKVX>(TI_3DGRIDMATFOLDER);
  folder->SetItemName("Material Sets");
  ETreeItem* sets = ptInsertItem(root, std::move(folder), false, nullptr);
  ETreeItem* first = ptInsertItem(sets, std::make_unique<MaterialSetItem>("first"), false, nullptr);
  ETreeItem* second = ptInsertItem(sets, std::make_unique<MaterialSetItem>("second"), false, nullptr);
  ETreeItemSolution* modflow = fnNewSolution(root, MK_GRID3D, "/runs/site.mfs", SOLUTION_MODFLOW);
  ETreeItemSolution* transport = fnNewSolution(root, MK_GRID3D, "/runs/site.mts", SOLUTION_MT3DMS);
  // Both solutions name the same set, so the difference seen below can come from the solution's
  // type alone.
  modflow->materialPath = ptGetItemNamePath(first);
  transport->materialPath = ptGetItemNamePath(first);
  functionrec* head = scalar("head", modflow);
  functionrec* concentration = scalar("concentration", transport);

  // Starting from the set that neither solution names makes a switch visible: the transport
  // solution leaves second active, and the MODFLOW one changes it to first.
  ptSetActiveItem(second);
  node(concentration)->MakeActive();
  EXPECT_TRUE(ptIsActiveItem(second)) << "only MODFLOW solutions carry their materials";
  node(head)->MakeActive();
  EXPECT_TRUE(ptIsActiveItem(first));
  EXPECT_FALSE(ptIsActiveItem(second));
  MaterialSetItem::active = nullptr;
}

// Whether or not a module refreshes its objects, the new active dataset is drawn and the coordinate
// bar shows its values.
TEST_F(DataSetItemsTest, EveryActiveDataSetRefreshAsksForARedrawAndTheCoordinateBar) {
  int redraws = 0, bars = 0;
  DataSetItemServices hooks;
  // The module refresh does nothing here, so the redraw and the coordinate bar update counted
  // below cannot have come from it.
  hooks.refreshActive = [](bool, int) {};
  hooks.requestRedraw = [&] { ++redraws; };
  hooks.refreshCoordinateBar = [&] { ++bars; };
  fnSetDataSetItemServices(hooks);
  for (const int moduleKind : {MK_MESH1D, MK_TIN, MK_GRID3D}) {
    for (const bool vector : {false, true}) {
      // Counters start again for each of the six combinations, and exactly one call is expected: a
      // doubled refresh fails as well as a missing one.
      redraws = bars = 0;
      fnRefreshActiveFunction(vector, moduleKind);
      EXPECT_EQ(redraws, 1) << moduleKind << " vector " << vector;
      EXPECT_EQ(bars, 1) << moduleKind << " vector " << vector;
    }
  }
}

TEST_F(DataSetItemsTest, SplittingAFolderVectorPutsXYZAtTheObject) {
  ETreeItemSolution* folder = fnNewSolution(root, MK_GRID3D, "/runs/site.mfs", SOLUTION_MODFLOW);
  functionrec* v = vector("v", folder, 2);
  // The three components become scalar datasets beside the solution folder, not inside it, and
  // carry both timesteps of the vector.
  ASSERT_TRUE(node(v)->CreateXYZScalars());
  EXPECT_EQ(childNames(root), (std::vector<std::string>{"site (MODFLOW)", "v X", "v Y", "v Z"}));
  functionrec* z = fnFindDataSetByName(&grid.scalars, "v Z");
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->GetNumTimesteps(), 2);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(z->GetScalarValues(1, values, flags));
  // Step 1 holds the vectors (2, 0, 0) and (0, 4, 6), whose Z parts are 0 and 6. The range is that
  // of the component, 0 to 6, and not that of the vector magnitudes.
  EXPECT_EQ(values, (std::vector<float>{0, 6}));
  EXPECT_EQ(z->GetTimestepMin(1), 0);
  EXPECT_EQ(z->GetTimestepMax(1), 6);
}

// Two TINs, each with its own dataset lists; the registered TIN owner is the active one.
class FakeTinNode : public ETreeItemKVX {
 public:
  // The node keeps a reference to the lists and does not own them, so it must be gone before they
  // are.
  explicit FakeTinNode(ListOwner& lists) : ETreeItemKVX(TI_TIN), owner(lists) {}
  bool IsRoot() const override { return true; }
  void MakeActive() override { fnSetDataSetOwner(OBJECT_TIN, &owner); }
  // Two values and two cells match the two vectors per step that the test stores.
  void GetCounts(int& values, int& cells) const override { values = cells = 2; }
  // Static so that it can be registered as the test for the current TIN. A node of another class
  // gives a null cast and counts as not active; otherwise the registered owner is compared by
  // address.
  static bool IsActive(ETreeItem* node) {
    auto* tin = dynamic_cast<FakeTinNode*>(node);
    return tin && fnGetDataSetOwner(OBJECT_TIN) == &tin->owner;
  }
  ListOwner& owner;
};

// Splitting a vector dataset of a TIN that is not the active one: the three scalar datasets belong
// to that TIN, beside the vector dataset, and not to the active TIN. Exporting one of them writes
// the file as that TIN's, whose GUID the file names; its Properties (and the value and activity
// editors they open) and View Values work on that TIN's vertices.
TEST_F(DataSetItemsTest, SplittingExportingOrShowingADataSetOfAnInactiveTinWorksOnThatTin) {
  ptSetCurrentObjectTest(TI_TIN, FakeTinNode::IsActive);
  ListOwner first, second;
  // The tree's nodes and both TINs' datasets go before the TINs, whatever the test's outcome.
  struct Cleanup {
    ListOwner* tins[2];
    // The cleanup object is declared after both TINs and is therefore destroyed before them, also
    // when a failed ASSERT leaves the test early. Inside it the tree goes first, since its nodes
    // refer to the datasets and to the TINs' lists.
    ~Cleanup() {
      ptResetTree();
      for (ListOwner* o : tins) {
        fnDeleteFunctionList(o->scalars);
        fnDeleteFunctionList(o->vectors);
      }
    }
  } cleanup{{&first, &second}};
  ETreeItem* tins = ptGetOrCreateRootItem(ptGetRootIndex(MK_TIN));
  ETreeItem* firstNode = ptInsertItem(tins, std::make_unique<FakeTinNode>(first), false, nullptr);
  ETreeItem* secondNode = ptInsertItem(tins, std::make_unique<FakeTinNode>(second), false, nullptr);
  // The second TIN is active while its vector dataset is made; the first becomes active just
  // before the split, so the dataset's TIN and the active one differ.
  secondNode->MakeActive();
  VectorSteps s;
  s.name = "v";
  s.nc = 2;
  s.values.push_back({{1, 0, 0}, {0, 2, 3}});
  s.times.push_back(0.0);
  s.minima.push_back(1);
  s.maxima.push_back(4);
  functionrec* v = fnNewFunctionToVectorList(&second.vectors, MK_TIN, s, secondNode, pool.Make(true), nullptr);
  ASSERT_NE(v, nullptr);
  firstNode->MakeActive();

  ASSERT_TRUE(node(v)->CreateXYZScalars());
  // The active TIN must stay empty. The three scalars go to the list of the TIN that holds the
  // vector, with their nodes under that TIN.
  EXPECT_EQ(first.scalars.count(), 0);
  ASSERT_EQ(second.scalars.count(), 3);
  functionrec* y = fnFindDataSetByName(&second.scalars, "v Y");
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(ptGetParentItem(node(y)), secondNode);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(y->GetScalarValues(0, values, flags));
  EXPECT_EQ(values, (std::vector<float>{0, 2}));

  // Each command the node offers on the dataset finds the dataset's TIN current when it runs.
  const EDataSetOwner* currentWhenRun = nullptr;
  // Records which TIN is registered at the moment a hook runs; looking after the command has
  // returned would not show what the command worked on.
  const auto current = [&currentWhenRun] { currentWhenRun = fnGetDataSetOwner(OBJECT_TIN); };
  DataSetItemServices hooks;
  hooks.exportDataSets = [&](const std::vector<functionrec*>&, int) { current(); };
  // The answers stand for a cancelled dialog and for an edit that made no new dataset, so a
  // command ends after its hook.
  hooks.showInformation = [&](functionrec&, int, int, int) {
    current();
    return false;
  };
  hooks.editValues = [&](functionrec&, int, int, int, bool) -> functionrec* {
    current();
    return nullptr;
  };
  fnSetDataSetItemServices(hooks);
  const struct {
    const char* command;
    std::function<void(ETreeItemFunc&)> run;
  } commands[] = {
      {"Export", [](ETreeItemFunc& n) { n.Export(); }},
      {"Properties", [](ETreeItemFunc& n) { n.ShowProperties(); }},
      {"View Values", [](ETreeItemFunc& n) { n.ViewValues(); }},
  };
  for (const auto& c : commands) {
    // Before each command the first TIN is made active again and the record cleared. A command
    // that relied on the one before it, or never reached its hook, would then fail the comparison.
    firstNode->MakeActive();
    currentWhenRun = nullptr;
    c.run(*node(y));
    EXPECT_EQ(currentWhenRun, &second) << c.command;
  }
}

// What the user changes in a dataset's Properties (its name, its reference time) is project data:
// OK leaves the project to be saved, Cancel does not.
TEST_F(DataSetItemsTest, PropertiesMarkTheProjectModifiedOnlyOnOk) {
  for (const bool ok : {true, false}) {
    for (const bool isVector : {false, true}) {
      // The counters belong to one round, so each of the four combinations of answer and dataset
      // kind is judged by itself.
      int modified = 0, shownKind = 0;
      DataSetItemServices hooks;
      hooks.setProjectModified = [&] { ++modified; };
      hooks.showInformation = [&](functionrec&, int valueKind, int, int) {
        shownKind = valueKind;
        return ok;
      };
      fnSetDataSetItemServices(hooks);
      functionrec* d = isVector ? vector("v", root) : scalar("s", root);
      // ShowProperties passes on the dialog's answer, and that same answer decides whether the
      // project is marked, once for OK and not at all for Cancel. The value kind handed to the
      // dialog is 2000 for a vector dataset and 1000 for a scalar one.
      EXPECT_EQ(node(d)->ShowProperties(), ok) << "ok " << ok << " vector " << isVector;
      EXPECT_EQ(shownKind, isVector ? 2000 : 1000);
      EXPECT_EQ(modified, ok ? 1 : 0) << "ok " << ok << " vector " << isVector;
    }
  }
}

}  // namespace

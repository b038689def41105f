// The TIN's explorer node, its Properties rows and Duplicate.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/files/FileFilters.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "data/tree/RootItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/TinSelections.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDataSetOwner.h"
#include "geom/tin/TinLinks.h"
#include "geom/tin/VertexDataSets.h"
#include "geom/tin/cards/TinMaterials.h"
#include "geom/tin/items/TinObjectCommands.h"
#include "geom/tin/items/TinProperties.h"
#include "geom/tin/items/TinStatistics.h"
#include "geom/tin/items/TinTreeItem.h"
#include "geom/tin/records/TinFixture.h"
#include "wingui/dialogs/FileNames.h"
#include "wingui/dialogs/Questions.h"

namespace {

// Works TINs through their explorer nodes, property rows and commands, then checks the records,
// vertices and data sets behind them. Dialogs are replaced by stub askers that note what was asked
// and give a canned answer, so OK and Cancel can both be driven without a window. The fixture
// installs the selection and tree links before a test makes its first TIN, because the tests reach
// a TIN's commands through its treeItem. Askers, links and callbacks are held outside the fixture,
// so whatever a test installs has to be withdrawn before the objects it points to go away.
class OffsetAnswer : public QuestionAsker {
 public:
  bool askText(const std::string&, const std::string&, std::string&) override { return false; }
  bool askInt(const std::string&, const std::string&, int&, int, int) override { return false; }
  bool askReal(const std::string& title, const std::string& prompt, double& value, int, double, double, int) override {
    // Recorded before the answer is applied, so the text holds the value the caller proposed, even
    // on Cancel. std::to_string prints six decimals: 10 becomes "10.000000".
    asked = title + "|" + prompt + "|" + std::to_string(value);
    // Cancel leaves the caller's value untouched.
    if (!confirm) return false;
    value = offset;
    return true;
  }
  bool confirm = true;
  double offset = 10.0;
  std::string asked;
};

class TinItemsTest : public TinTest {
 protected:
  void SetUp() override {
    TinTest::SetUp();
    seInstallTinSelections();
    tnInstallTinTreeItems();
    // The asker is a member of this fixture, so the pointer is good no longer than the test
    // object; TearDown withdraws it.
    setQuestionAsker(&answers);
  }
  void TearDown() override {
    setQuestionAsker(nullptr);
    TinTest::TearDown();
    tnSetTreeItemLink({});
    tnSetSelectionLink(nullptr);
    tnSetMaterialAccess({});
  }

  // One triangle over x 1000..2000 and z 0..10.
  static tinrec* makeTin(const std::string& name) {
    tinrec* tin = tnNewTin(true, nullptr, name);
    // The order matters to the tests: the list's head is the corner at z 0 and the next one is at
    // z 10.
    const auto corners = addVertices(*tin, {{1000, 0, 0}, {2000, 0, 10}, {2000, 500, 5}});
    addTriangle(tin->triangles, corners[0], corners[1], corners[2]);
    return tin;
  }

  // Returns a reference into the caller's rows, so the vector must outlive its use. A missing
  // label throws, which fails the test at once instead of reading a wrong row.
  static const PropertyItem& row(const std::vector<PropertyItem>& rows, const std::string& label) {
    for (const PropertyItem& item : rows)
      if (item.label == label) return item;
    throw std::runtime_error("no row " + label);
  }

  OffsetAnswer answers;
};

TEST_F(TinItemsTest, EveryTinHasANodeUnderTheTinRootInCreationOrder) {
  tinrec* first = makeTin("tin (1)");
  // The same name is asked for twice on purpose: the second TIN must come out as "tin (2)".
  tinrec* second = makeTin("tin (1)");
  ETreeItem* root = ptGetRootItem(1);
  ASSERT_NE(root, nullptr);
  ETreeItem* a = ptGetFirstChildItem(root);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(tnGetItemTin(a), first);
  EXPECT_EQ(tnGetItemTin(ptGetNextSiblingItem(a)), second);
  EXPECT_EQ(ptGetItemText(ptGetNextSiblingItem(a)), "tin (2)");

  ptRenameItem(a, "surface");
  EXPECT_EQ(first->name, "surface");
  EXPECT_EQ(ptGetItemText(a), "surface");

  ETreeItem* node = second->treeItem;
  // Deleting the record takes its node out of the tree as well, so the first node is left without
  // a sibling. Both second and node dangle from here on.
  tnDeleteTin(second);
  EXPECT_EQ(ptGetNextSiblingItem(a), nullptr);
  (void)node;
}

TEST_F(TinItemsTest, PropertiesShowExtentsFromTheFirstVertexAndTakeEditsBack) {
  // The list puts ID 1 at index 0 and ID 2 at index 1, so an index mistaken for an ID shows up in
  // the checks below.
  tnSetMaterialAccess({[](int id) { return id; },
                       [] { return std::vector<TinMaterial>{{1, "clay"}, {2, "sand"}}; }});
  tinrec* tin = makeTin("tin (1)");
  tin->materialId = 1;
  std::vector<PropertyItem> rows = tnGetTinPropertyRows(*tin);
  EXPECT_EQ(row(rows, "Min x:").realValue, 1000);
  EXPECT_EQ(row(rows, "Max x:").realValue, 2000);
  EXPECT_EQ(row(rows, "Min z:").realValue, 0);
  EXPECT_EQ(row(rows, "Number triangles:").intValue, 1);
  // This is the area in plan, 250000. Measured along the slope the same triangle would have about
  // 250025, which this comparison would reject.
  EXPECT_DOUBLE_EQ(row(rows, "TIN area:").realValue, 1000 * 500 / 2.0);
  // The row holds the position in the material list, not the ID: material 1 is entry 0.
  EXPECT_EQ(row(rows, "TIN material:").intValue, 0);
  EXPECT_EQ(rows[0].label, "TIN name:");

  // Edits are made by position: row 0 is the name, row 1 the material and row 2 the horizon ID.
  // Reordering the rows breaks this test.
  rows[0].text = "renamed";
  rows[1].intValue = 1;
  rows[2].intValue = -4;
  // Cleared so that the flags compared below come from applying the rows and not from building the
  // TIN.
  tin->rebuildFlags = 0;
  tnApplyTinPropertyRows(*tin, rows);
  EXPECT_EQ(tin->name, "renamed");
  EXPECT_EQ(ptGetItemText(tin->treeItem), "renamed");
  EXPECT_EQ(tin->materialId, 2);
  EXPECT_EQ(tin->rebuildFlags, unsigned(TIN_REBUILD_TRIANGLES | TIN_REBUILD_FACES));
  EXPECT_EQ(tin->horizonId, -4);

  // A TIN whose material is not in the list keeps it whatever is chosen.
  tin->materialId = 9;
  tnApplyTinPropertyRows(*tin, rows);
  EXPECT_EQ(tin->materialId, 9);
}

TEST_F(TinItemsTest, DuplicateAsksTheOffsetAndCancelMakesNoCopy) {
  tinrec* tin = makeTin("tin (1)");
  // Set by hand to values far from the triangle's real centre, whose x is above 1000, so a copied
  // centroid can be told from a recomputed one.
  tin->centroid = {1, 2, 3};
  answers.confirm = false;
  EXPECT_EQ(tin->treeItem->Duplicate(ptGetParentItem(tin->treeItem)), nullptr);
  EXPECT_EQ(tnGetTinCount(), 1);
  EXPECT_EQ(answers.asked, "Duplicate TIN|Z offset:|10.000000");

  answers.confirm = true;
  ETreeItem* copyNode = tin->treeItem->Duplicate(ptGetParentItem(tin->treeItem));
  ASSERT_NE(copyNode, nullptr);
  tinrec* copy = tnGetItemTin(copyNode);
  EXPECT_EQ(copy->name, "tin (2)");
  // The offset of 10 is added to each z: 0 becomes 10 and 10 becomes 20, while the source's
  // vertices stay put, so the two TINs share none.
  EXPECT_EQ(copy->vertices.head->z, 10.0);
  EXPECT_EQ(copy->vertices.head->next->z, 20.0);
  EXPECT_EQ(tin->vertices.head->z, 0.0);
  // Its Properties show the centroid the copy has, before any redraw computes it again.
  EXPECT_EQ(copy->centroid.x, 1.0);
  // The source's 3 plus the offset of 10; x is carried over unchanged.
  EXPECT_EQ(copy->centroid.z, 13.0);
  EXPECT_EQ(tin->centroid.z, 3.0);
}

// The copy's elevations are where its vertices stand: contours, the TIN summary and an edit of a
// value in Data Set Info all go by them.
TEST_F(TinItemsTest, DuplicatedTinsElevationDataSetFollowsTheOffset) {
  tinrec* tin = makeTin("tin (1)");
  tnSetActiveTin(tin);
  // The data set must exist before the copy is made, since the test is about what Duplicate does
  // with one already there.
  vrBuildVertexElevationFunction(tin->vertices, tin->treeItem);
  answers.offset = 10.0;
  tinrec* copy = tnGetItemTin(tin->treeItem->Duplicate(ptGetParentItem(tin->treeItem)));
  ASSERT_NE(copy, nullptr);
  functionrec* elevations = copy->vertices.scalars.secondActive();
  ASSERT_NE(elevations, nullptr);
  EXPECT_EQ(copy->vertices.scalars.GetActive(false), elevations);
  std::vector<float> values;
  std::vector<unsigned char> active;
  ASSERT_TRUE(elevations->GetScalarValues(0, values, active));
  ASSERT_EQ(values.size(), 3u);
  for (const vertexrec* v = copy->vertices.head; v; v = v->next) {
    // Vertex IDs start at 1 and values at 0, so vertex 1 reads values[0]. The expected values are
    // 10, 20 and 15.
    EXPECT_FLOAT_EQ(values[static_cast<std::size_t>(v->id - 1)], v->z) << "vertex " << v->id;
    // The value held on the vertex itself must move along with the data set.
    EXPECT_FLOAT_EQ(v->scalarValue, v->z) << "vertex " << v->id;
  }
  // The stored range has to shift too, from 0..10 to 10..20.
  EXPECT_DOUBLE_EQ(elevations->maximum, 20.0);
  EXPECT_DOUBLE_EQ(elevations->minimum, 10.0);

  // The source keeps its own.
  ASSERT_TRUE(tin->vertices.scalars.secondActive()->GetScalarValues(0, values, active));
  EXPECT_FLOAT_EQ(*std::max_element(values.begin(), values.end()), 10.0f);
}

TEST_F(TinItemsTest, HidingThroughTheCheckBoxDropsTheCachesOnce) {
  tinrec* tin = makeTin("tin (1)");
  tin->rebuildFlags = 0;
  // The TIN is visible already, so showing it again changes nothing and must not cost a rebuild.
  tin->treeItem->SetVisible(1, false);
  EXPECT_EQ(tin->rebuildFlags, 0u);
  tin->treeItem->SetVisible(0, false);
  EXPECT_FALSE(tin->flags & TIN_VISIBLE);
  EXPECT_EQ(tin->rebuildFlags, unsigned(TIN_REBUILD_ALL));
}

TEST_F(TinItemsTest, MakeActiveClearsTheSelectionsFirst) {
  tinrec* first = makeTin("a");
  tinrec* second = makeTin("b");
  tnSetActiveTin(first);
  seInsertTriangleIntoSelectedTriangles(first->triangles.head, SE_NO_DRAW);
  second->treeItem->MakeActive();
  EXPECT_EQ(tnGetActiveTin(), second);
  EXPECT_TRUE(seSelectedTriangles().empty());
  // Selection is kept in two places, the list and a flag on the triangle; both have to be cleared
  // or the triangle would still count as selected.
  EXPECT_FALSE(first->triangles.head->flags & TRIANGLE_SELECTED);
}

class SaveAnswer : public FileNameAsker {
 public:
  bool askFileNames(const FileNameRequest& request, std::string& folder, std::vector<std::string>& names) override {
    // Folder and name are filled in even when the answer is Cancel, so the return value alone must
    // stop the export.
    asked = request;
    folder = std::filesystem::temp_directory_path().string();
    names = {"zelt-export-" + std::to_string(::getpid()) + ".tin"};
    return confirm;
  }
  bool confirm = true;
  FileNameRequest asked;
};

TEST_F(TinItemsTest, ExportWritesTheTinsGivenOrNothingWhenCancelled) {
  tinrec* a = makeTin("a");
  tinrec* b = makeTin("b");
  SaveAnswer save;
  setFileNameAsker(&save);
  const auto file = std::filesystem::temp_directory_path() / ("zelt-export-" + std::to_string(::getpid()) + ".tin");
  // A file left by an earlier run would spoil the check that Cancel writes nothing.
  std::filesystem::remove(file);
  save.confirm = false;
  // Given in reverse order of creation, so the file shows whether the caller's order is kept.
  tnExportTins("a", {b, a});
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(save.asked.title, "Export TINs");
  EXPECT_EQ(save.asked.initialName, "a");
  EXPECT_EQ(save.asked.filter, fiGetFilterBuffer(FI_TIN_FILE));

  save.confirm = true;
  tnExportTins("a", {b, a});
  setFileNameAsker(nullptr);
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t first = text.find("TNAM \"b\""), second = text.find("TNAM \"a\"");
  // rfind from position 0 matches at the very start or not at all, so this tests the file's
  // opening lines.
  EXPECT_EQ(text.rfind("TIN\nBEGT\n", 0), 0u);
  EXPECT_LT(first, second);
  // A name not found gives npos, the largest size_t, which would let the comparison above pass
  // with "a" missing; this check rules that out.
  EXPECT_NE(second, std::string::npos);
  std::filesystem::remove(file);
}

class OpenAnswer : public FileNameAsker {
 public:
  explicit OpenAnswer(std::string file) : file_(std::move(file)) {}
  bool askFileNames(const FileNameRequest& request, std::string& folder, std::vector<std::string>& names) override {
    asked = request.title;
    // parent_path drops the final separator, so it is put back.
    folder = std::filesystem::path(file_).parent_path().string() + "/";
    names = {std::filesystem::path(file_).filename().string()};
    return true;
  }
  std::string asked;

 private:
  std::string file_;
};

// "Import Data Set..." on a TIN's node reads the file into that TIN, even while another one is active.
TEST_F(TinItemsTest, ImportDataSetReadsTheFileIntoTheNodesTin) {
  tnInstallTinDataSetOwner();
  tinrec* active = makeTin("active");
  tinrec* clicked = makeTin("clicked");
  tnSetActiveTin(active);
  const auto file = std::filesystem::temp_directory_path() / ("zelt-tin-heads-" + std::to_string(::getpid()) + ".dat");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // import reads it. It holds three values, one for each corner of the triangle.
  std::ofstream(file) << "DATASET\nOBJTYPE \"tin\"\nBEGSCL\nND 3\nNC 3\nNAME \"heads\"\nTS 0 0\n1\n2\n3\nENDDS\n";
  OpenAnswer open(file.string());
  setFileNameAsker(&open);
  const int before = active->vertices.scalars.count();
  clicked->treeItem->ImportDataset();
  setFileNameAsker(nullptr);
  fnResetDataSetOwners();
  std::filesystem::remove(file);
  EXPECT_EQ(open.asked, "Data Set Filename");
  // Importing through a node also makes its TIN the active one.
  EXPECT_EQ(tnGetActiveTin(), clicked);
  EXPECT_EQ(active->vertices.scalars.count(), before) << "nothing went into the TIN that was active";
  bool found = false;
  for (functionrec* d = clicked->vertices.scalars.head(); d; d = d->next.get()) found = found || d->GetName() == "heads";
  EXPECT_TRUE(found);
}

}  // namespace

namespace {

// A new TIN shown in its sheet stays on OK and goes on Cancel; without one the selection's first serves.
TEST_F(TinItemsTest, ANewTinIsKeptOnOkAndDeletedOnCancel) {
  bool confirm = true;
  std::string shownName;
  // The runner captures locals by reference, so it is reset at the end of the test.
  seSetPropertySheetRunner([&](std::vector<PropertyItem>& rows, const std::string&) {
    shownName = rows.front().text;
    return confirm;
  });
  tinrec* tin = makeTin("kept");
  // The result tells whether the TIN was deleted: false means it was kept.
  EXPECT_FALSE(tnEditNewTin(&tin));
  EXPECT_EQ(tin, tnGetFirstTin());

  confirm = false;
  tinrec* dropped = makeTin("dropped");
  // The TIN is passed by address so that the caller's pointer can be set to null once the record
  // is gone.
  EXPECT_TRUE(tnEditNewTin(&dropped));
  EXPECT_EQ(dropped, nullptr);
  EXPECT_EQ(tnGetTinCount(), 1);

  tinrec* none = nullptr;
  seClearSelectedTins(true);
  EXPECT_FALSE(tnEditNewTin(&none)) << "nothing selected";
  seInsertTinIntoSelectedTins(tin, false, false);
  confirm = true;
  EXPECT_FALSE(tnEditNewTin(&none));
  // The sheet before this one showed "dropped", so "kept" proves that it opened again, for the
  // selected TIN.
  EXPECT_EQ(shownName, "kept");
  seSetPropertySheetRunner({});
}

TEST_F(TinItemsTest, TheTinSummaryCountsTinsAndTakesTheNewestTinsRange) {
  EXPECT_FALSE(tnGetTinStatisticsRows().has_value());
  tinrec* empty = tnNewTin(true, nullptr, "empty");
  EXPECT_FALSE(tnGetTinStatisticsRows().has_value()) << "the newest TIN has no vertices";
  tnDeleteTin(empty);

  makeTin("older");
  tinrec* newest = makeTin("newest");
  // The head goes from 0 to -4 while the other corners stay at 10 and 5, giving the range -4..10.
  newest->vertices.head->z = -4;  // no dataset yet: the vertices' z range
  auto rows = tnGetTinStatisticsRows();
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ(row(*rows, "Number TINs:").intValue, 2);
  EXPECT_EQ(row(*rows, "Max z:").realValue, 10.0);
  EXPECT_EQ(row(*rows, "Min z:").realValue, -4.0);

  newest->vertices.head->z = 3;
  // The data set takes the elevations as they are now, 3, 10 and 5; the -100 put on the vertex
  // afterwards does not reach it.
  vrBuildVertexElevationFunction(newest->vertices, newest->treeItem);
  newest->vertices.head->z = -100;  // the active dataset decides once there is one
  rows = tnGetTinStatisticsRows();
  EXPECT_EQ(row(*rows, "Min z:").realValue, 3.0);
  EXPECT_EQ(row(*rows, "Max z:").realValue, 10.0);

  // A transient dataset: the range over all its steps, whichever step is on show.
  functionrec* active = newest->vertices.scalars.GetActive(true);
  ASSERT_NE(active, nullptr);
  // Only the stored range is changed, not the values, so the rows can show -7 and 25 only if they
  // read that range.
  active->minimum = -7.0;
  active->maximum = 25.0;
  rows = tnGetTinStatisticsRows();
  EXPECT_EQ(row(*rows, "Min z:").realValue, -7.0);
  EXPECT_EQ(row(*rows, "Max z:").realValue, 25.0);
}

TEST_F(TinItemsTest, TheTinRootShowsTheSummaryThatTheModuleInstalled) {
  int shown = 0;
  ptSetModuleStatistics(MK_TIN, [&shown] { ++shown; });
  makeTin("one");
  ETreeItem* root = ptGetRootItem(1);
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->ShowProperties());
  EXPECT_EQ(shown, 1);
  // An empty function removes the summary, which also drops the reference to the local counter;
  // the root then reports that it had nothing to show.
  ptSetModuleStatistics(MK_TIN, {});
  EXPECT_FALSE(root->ShowProperties());
}

}  // namespace

// Cross-section records: naming, the list, the explorer nodes and the selection.
#include "XSectFixture.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/xsect/records/XSectSelection.h"

namespace {

using XSectRecords = XSectTest;

// Each new section takes the first name that is free in the list, so the test depends on the order
// in which sections are made and deleted.
TEST_F(XSectRecords, NamesRunThroughTheAlphabetThenDoubleUpAndReuseFreedNames) {
  xsectrec* first = xsNewXSection(0, XSECT_SOLID);
  EXPECT_EQ(first->name, "A-A'");
  xsectrec* second = xsNewXSection(0, XSECT_SOLID);
  EXPECT_EQ(second->name, "B-B'");
  // With A and B taken, these 24 sections use up C to Z, which forces the next name to double its
  // letter.
  for (int i = 2; i < 26; ++i) xsNewXSection(0, XSECT_SOLID);
  EXPECT_EQ(xsGetFirstXSection()->name, "Z-Z'");
  EXPECT_EQ(xsNewXSection(0, XSECT_SOLID)->name, "AA-AA'");
  // The delete call also clears the caller's pointer. It leaves a hole at B while AA-AA' still
  // exists, and 27 sections made less one gives the 26 counted below.
  xsDeleteXSection(second);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(xsMakeUniqueXSectionName(xsGetFirstXSection()), "B-B'");
  EXPECT_EQ(xsGetXSectionCount(), 26);
}

TEST_F(XSectRecords, ANewSectionIsVisibleWithEveryListStaleAndSitsUnderItsModuleFolder) {
  xsectrec* section = xsNewXSection(1, XSECT_SOLID);
  EXPECT_EQ(section->visible, 1);
  EXPECT_EQ(section->displayFlags, -1);
  ASSERT_NE(section->treeItem, nullptr);
  EXPECT_EQ(section->treeItem->GetName(), "A-A'");
  ETreeItem* folder = ptGetParentItem(section->treeItem);
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(folder->GetKind(), TI_REGXSECTFOLDER);
  EXPECT_EQ(ptGetParentItem(folder), ptGetModuleRoot(MK_SOLID));

  // The name is stored without the bar, so the node is compared with the stored name and not with
  // the text passed in.
  xsSetXSectionName(section, "North|South");
  EXPECT_EQ(section->treeItem->GetName(), section->name) << "the node follows a rename";
  EXPECT_EQ(section->name.find('|'), std::string::npos);

  xsDeleteXSection(section);
  EXPECT_EQ(ptFindDescendantOfKind(ptGetModuleRoot(MK_SOLID), TI_REGXSECTFOLDER, false), nullptr)
      << "the emptied folder goes with the last section";
}

TEST_F(XSectRecords, DeletingASelectedSectionTakesItOutOfTheSelection) {
  xsectrec* kept = xsNewXSection(0, XSECT_GRID);
  xsectrec* gone = xsNewXSection(0, XSECT_GRID);
  seInsertXSectIntoSelectedXSects(kept, false);
  seInsertXSectIntoSelectedXSects(gone, false);
  xsDeleteXSection(gone);
  ASSERT_EQ(seSelectedXSects().size(), 1u);
  EXPECT_EQ(seSelectedXSects().front(), kept);

  xsectrec* stranger = xsNewXSection(0, XSECT_MESH);
  // Only the kept grid section is still selected here, so the mesh section must survive although
  // it is now the head of the list.
  xsDeleteSelectedXSections();
  EXPECT_EQ(xsGetFirstXSection(), stranger);
  EXPECT_TRUE(seSelectedXSects().empty());
  EXPECT_FALSE(xsHaveGridXSections());
  EXPECT_TRUE(xsHaveMeshXSections());
}

TEST_F(XSectRecords, AChangedGridTakesAwayOnlyItsOwnSections) {
  // New sections go to the head, so the list runs grid, solid, grid and the deletion has to unlink
  // both the head and the tail.
  xsNewXSection(1, XSECT_GRID);
  xsectrec* solid = xsNewXSection(0, XSECT_SOLID);
  xsNewXSection(0, XSECT_GRID);
  xsDeleteGridCrossSections();
  EXPECT_EQ(xsGetFirstXSection(), solid);
  EXPECT_EQ(solid->next, nullptr);
  EXPECT_FALSE(xsHaveGridXSections());
}

TEST_F(XSectRecords, DeletingTheNodeDeletesTheSection) {
  xsectrec* section = xsNewXSection(1, XSECT_GRID);
  ETreeItem* item = section->treeItem;
  // Here the deletion starts from the tree and has to reach the record. The section pointer
  // dangles afterwards, so the checks ask the module instead.
  ptDeleteItemAndObject(item, true);
  EXPECT_EQ(xsGetXSectionCount(), 0);
  EXPECT_FALSE(xsHaveGridXSections());
}

}  // namespace

// What the 3D refinement options dialog offers for a mesh and a selection, and what its choices set.
#include <vector>

#include "geom/meshrefine/BlockMeshes.h"
#include "geom/meshrefine/RefineFixture.h"
#include "geom/meshrefine/RefineOptionChoices.h"
#include "geom/meshrefine/VerticalColumns.h"

namespace {

using Choices = ERefineOptionChoices;

// Tests that accept the dialog leave elements in the column list, which lives outside the fixture,
// so teardown empties it before the base class finishes its own cleanup.
class RefineOptionChoicesTest : public RefineTest {
 protected:
  void TearDown() override {
    mriColumnElementList().clear();
    RefineTest::TearDown();
  }
  // Builds the block and selects the elements over plan cell (1, 1) below height `top`.
  std::vector<elementrec*> selectCentre(BlockKind kind, double top = 3) {
    mesh->Reset();
    buildBlockMesh(mesh, kind);
    // Centroids are compared strictly, so `top` works by layers: with unit hexahedra they lie at z
    // 0.5, 1.5 and 2.5, and a top of 3 takes all three, 2 takes two, 0 takes none.
    std::vector<elementrec*> chosen;
    for (elementrec* e = mesh->elements.head; e; e = e->next)
      if (e->centroid.x > 1 && e->centroid.x < 2 && e->centroid.y > 1 && e->centroid.y < 2 && e->centroid.z < top) {
        e->flags |= ELEMENT_SELECTED;
        chosen.push_back(e);
      }
    return chosen;
  }
  std::vector<elementrec*> selected() const {
    // Walks the list in the same order as `selectCentre`, so the two vectors can be compared
    // directly, pointer by pointer.
    std::vector<elementrec*> found;
    for (elementrec* e = me3DMesh().elements.head; e; e = e->next)
      if (e->flags & ELEMENT_SELECTED) found.push_back(e);
    return found;
  }
};

TEST_F(RefineOptionChoicesTest, NothingSelectedOpensOnRefiningAllElements) {
  mesh->Reset();
  buildBlockMesh(mesh, BlockKind::Hexahedra);
  // Starts on "selected" so that the fall back to 0 in `Open` shows; with 0 beforehand the check
  // would pass without it.
  mrElementsToRefine = 1;
  Choices choices;
  choices.Open();
  EXPECT_EQ(mrElementsToRefine, 0);
  EXPECT_EQ(mrRefinementType, 0);
  EXPECT_TRUE(choices.IsEnabled(Choices::kVerticalColumn)) << "a block of hexahedra stands in columns";
  EXPECT_TRUE(selected().empty());

  // Type 1 with an empty selection still applies to the whole mesh, which is why coarse stays on
  // offer while refining the selection does not.
  mrRefinementType = 1;
  choices.Open();
  EXPECT_FALSE(choices.IsEnabled(Choices::kRefineSelected));
  EXPECT_TRUE(choices.IsEnabled(Choices::kCoarse));
  EXPECT_TRUE(choices.IsEnabled(Choices::kFine));
}

TEST_F(RefineOptionChoicesTest, TetrahedraWithASelectionForceFineRefinement) {
  const std::vector<elementrec*> chosen = selectCentre(BlockKind::Hexahedra);
  // Type 2 and method 0 are the opposite of what `AllToTets` must leave behind, so both later
  // checks depend on it changing them.
  mrRefinementType = 2;
  mrRefinementMethod = 0;
  Choices choices;
  choices.Open();
  EXPECT_EQ(mrElementsToRefine, 1);
  EXPECT_EQ(selected(), chosen) << "the column checks leave the selection as it was";
  choices.AllToTets();
  EXPECT_EQ(mrRefinementType, 1);
  EXPECT_EQ(mrRefinementMethod, 1);
  EXPECT_FALSE(choices.IsEnabled(Choices::kCoarse));
  EXPECT_TRUE(choices.IsEnabled(Choices::kFine));

  // Coarse availability follows the scope: the whole mesh brings it back, and returning to the
  // selection takes it away again.
  choices.RefineAll();
  EXPECT_TRUE(choices.IsEnabled(Choices::kCoarse));
  choices.RefineSelected();
  EXPECT_FALSE(choices.IsEnabled(Choices::kCoarse));
}

TEST_F(RefineOptionChoicesTest, ColumnRefinementIsOfferedOnlyForWholeUprightColumns) {
  struct Case {
    const char* name;
    BlockKind kind;
    double top;  // of the selection; 0 for none
    bool offered;
    int type;  // the refinement type the dialog opens on
  } cases[] = {
      {"a whole column of hexahedra", BlockKind::Hexahedra, 3, true, 0},
      {"two thirds of a column", BlockKind::Hexahedra, 2, false, 1},
      {"tetrahedra, nothing selected", BlockKind::Tetrahedra, 0, false, 2},
      {"tetrahedra, some selected", BlockKind::Tetrahedra, 3, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    selectCentre(c.kind, c.top);
    // Resets type to 0 before `Open`, so a different type afterwards is the dialog's doing. Type 0
    // survives only in the row where columns are offered; a partial column and selected tetrahedra
    // move to 1, unselected tetrahedra to 2.
    mrResetRefinementOptions();
    Choices choices;
    choices.Open();
    EXPECT_EQ(choices.IsEnabled(Choices::kVerticalColumn), c.offered);
    EXPECT_EQ(mrRefinementType, c.type);
  }
}

TEST_F(RefineOptionChoicesTest, OkHandsTheSelectedColumnsToThePassAndCancelSelectsNothing) {
  selectCentre(BlockKind::Hexahedra);
  Choices choices;
  choices.Open();
  ASSERT_EQ(mrRefinementType, 0);
  ASSERT_EQ(mrElementsToRefine, 1);
  ASSERT_TRUE(choices.Accept());
  // The centre column holds one hexahedron per layer, hence 3. The other 8 of the 3 x 3 columns
  // touch it at a side or an edge, which gives 8 * 3 = 24 transition elements.
  EXPECT_EQ(mriColumnElementList().size(), 3u);
  EXPECT_EQ(mriTransitionArray().size(), 24u) << "the neighbouring columns wait for their transitions";

  // Accepting again with another type must drop the lists filled by the first accept, or a later
  // pass would find columns that no longer belong to the choice.
  choices.RetainTypes();
  ASSERT_TRUE(choices.Accept());
  EXPECT_TRUE(mriColumnElementList().empty());
  EXPECT_TRUE(mriTransitionArray().empty());

  choices.Open();
  choices.Cancel();
  EXPECT_TRUE(selected().empty());
}

}  // namespace

/*
 * Runs the fine, type-retaining and coarse passes over a 3 x 3 x 3 block of different element
 * shapes and checks that the result still fills the block without faults. For a combination, the
 * block is built, elements are flagged by `select`, and `refine` sets the global options and calls
 * the matching pass. The order matters: the mesh and options are reset first, flags need existing
 * elements, and the element count is taken before refining. Faults are reported one by one with
 * the combination's name in the trace.
 */
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "geom/meshrefine/BlockMeshes.h"
#include "geom/meshrefine/CoarseRefinement.h"
#include "geom/meshrefine/FineRefinement.h"
#include "geom/meshrefine/MeshConformity.h"
#include "geom/meshrefine/RefineFixture.h"

namespace {

enum class Selection { One, Third, All };
enum class Pass { Fine, FineRetaining, Coarse };

std::string nameOf(BlockKind kind, Selection selection, Pass pass) {
  // The three tables are indexed by enumerator value, so their order must follow the enums; a new
  // enumerator needs an entry here or the index runs past the end.
  const char* kinds[] = {"hexahedra", "wedges", "tetrahedra", "mixed"};
  const char* selections[] = {"one element", "a third", "all elements"};
  const char* passes[] = {"fine", "fine retaining types", "coarse"};
  return std::string(kinds[int(kind)]) + ", " + selections[int(selection)] + ", " + passes[int(pass)];
}

void select(Selection selection) {
  std::vector<elementrec*> elements;
  for (elementrec* e = me3DMesh().elements.head; e; e = e->next) elements.push_back(e);
  // The fixed seed restarts the sequence on each call, so a failing combination selects the same
  // elements when run again.
  std::mt19937 random(55);
  std::shuffle(elements.begin(), elements.end(), random);
  // Integer division rounds the third down: 27 elements give 9, and fewer than 3 would give none.
  const std::size_t count = selection == Selection::One     ? 1
                            : selection == Selection::Third ? elements.size() / 3
                                                            : elements.size();
  for (std::size_t i = 0; i < count; ++i) elements[i]->flags |= ELEMENT_SELECTED;
}

// Runs the pass the refine command would choose for the selection.
int refine(Selection selection, Pass pass) {
  if (pass == Pass::Coarse) {
    mrRefinementType = 1;
    // The last argument is true for a partial selection. The test below skips those combinations,
    // so here it arrives as false.
    return mriRefineAll3DElementsToTetsCoarse(7, selection != Selection::All);
  }
  mrRefinementType = pass == Pass::Fine ? 1 : 2;
  // With everything selected the whole-mesh passes are called, one per result type, instead of the
  // pass for selections.
  if (selection == Selection::All)
    return pass == Pass::Fine ? mriRefineAll3DElementsFine() : mriRefineAll3DElementsFineAndRetainTypes();
  // Both fine variants share this one pass; the type set above, 1 or 2, is what tells them apart.
  mrElementsToRefine = 1;
  return mriRefineSelected3DElementsFineAndRetainTypes();
}

class RefinementPassesTest : public RefineTest {};

TEST_F(RefinementPassesTest, EveryPassLeavesTheBlockConformingWithItsVolume) {
  for (BlockKind kind : {BlockKind::Hexahedra, BlockKind::Wedges, BlockKind::Tetrahedra, BlockKind::Mixed})
    for (Selection selection : {Selection::One, Selection::Third, Selection::All})
      for (Pass pass : {Pass::Fine, Pass::FineRetaining, Pass::Coarse}) {
        // Coarse refinement is offered for the whole mesh only: alone, a converted element would
        // meet an unconverted neighbour with two triangles on a quadrilateral.
        if (pass == Pass::Coarse && selection != Selection::All) continue;
        SCOPED_TRACE(nameOf(kind, selection, pass));
        mesh->Reset();
        mrResetRefinementOptions();
        buildBlockMesh(mesh, kind);
        select(selection);
        const int before = elementCount();
        ASSERT_EQ(refine(selection, pass), 0) << (ui.messages.empty() ? "" : ui.messages.back().text);
        // Tetrahedra are already what the coarse pass converts to, so that one combination need
        // not raise the count.
        if (!(pass == Pass::Coarse && kind == BlockKind::Tetrahedra)) {
          EXPECT_GT(elementCount(), before);
        }
        // The tolerance is one part in 1e9 of the volume 27, since rounding adds up over many
        // small elements.
        EXPECT_NEAR(meshVolume(*mesh), 27.0, 27e-9);
        for (const std::string& fault : conformityFaults(*mesh, boxHull({0, 0, 0}, {3, 3, 3}))) ADD_FAILURE() << fault;
        for (const std::string& fault : linkFaults(*mesh)) ADD_FAILURE() << fault;
        // Only with all elements selected must the result be purely tetrahedral; after a partial
        // fine pass, elements away from the selection may keep their shape.
        if ((pass == Pass::Fine || pass == Pass::Coarse) && selection == Selection::All) {
          for (const elementrec* e = mesh->elements.head; e; e = e->next) ASSERT_EQ(e->numNodes, 4);
        }
      }
}

}  // namespace

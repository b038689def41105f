// The creation tools that refuse a click: each says why and makes nothing.
#include <gtest/gtest.h>

#include <functional>

#include "core/view/ViewRecord.h"
#include "edit/tools/MeshEditTools.h"
#include "edit/tools/ScatterPointTool.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "platform/RecordingUserInterface.h"
#include "support/PlanView.h"

namespace {

constexpr int kCreate2DMeshNodes = 0x8403;

// Sums over every set of the kind, so a stray point counts whichever set it landed in.
int pointCount(int kind) {
  int count = 0;
  for (const scatterrec* s : scGetScatterSets(scGetScatterList(kind))) count += s->points.count;
  return count;
}

TEST(CreationRefusals, SayWhyAndMakeNothing) {
  const struct {
    const char* name;
    std::function<void()> setUp, click;
    // Must return 0 after a refusal, so a row discounts what its own setUp made: the hidden-set
    // row counts points rather than sets, and the mesh row subtracts its one existing node.
    std::function<int()> made;
    const char* message;
  } cases[] = {
      {"2D scatter point in front view", [] { maGetView().mode = kViewFront; },
       [] { edCreateScatterPointTool(SCATTER_KIND_2D, 10, 10); },
       [] { return static_cast<int>(scGetScatterSets(scGet2DScatterList()).size()); },
       "You must be in plan view to create scatter points."},
      {"3D scatter point in side view", [] { maGetView().mode = kViewSide; },
       [] { edCreateScatterPointTool(SCATTER_KIND_3D, 10, 10); },
       [] { return static_cast<int>(scGetScatterSets(scGet3DScatterList()).size()); },
       "You must be in plan view to create scatter points."},
      {"into a hidden active set",
       [] {
         scatterrec* set = scCreateScatterSet(scGet2DScatterList(), false);
         set->visible = false;
         scSetActiveScatterSet(scGet2DScatterList(), set);
       },
       [] { edCreateScatterPointTool(SCATTER_KIND_2D, 10, 10); }, [] { return pointCount(SCATTER_KIND_2D); },
       "The active scatter point set must be visible to create new points."},
      {"a 2D mesh node on a node", [] { meCreateNode2D(me2DMesh(), 10, -10); },
       [] { edMeshEditClick(kCreate2DMeshNodes, 10, 10); }, [] { return me2DMesh().nodes.numNodes - 1; },
       "Node already exists at that location."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs before setUp, which may then change the view mode. The mesh row also relies on this
    // scale: pixel (10, 10) falls on the node at world (10, -10), as screen y runs downwards.
    usePlanViewOnePixelPerUnit();
    c.setUp();
    // Made afresh for each row, after setUp, so it holds only messages from this click.
    RecordingUserInterface ui;
    c.click();
    // Comparing the whole list also fails on a second message.
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(c.made(), 0);
    // The scatter lists and the 2D mesh outlive a pass, and leftovers would upset later rows'
    // counts.
    scDeleteAllScatterSets(scGet2DScatterList());
    scDeleteAllScatterSets(scGet3DScatterList());
    me2DMesh().Reset();
  }
  maResetViewRecord();
}

}  // namespace

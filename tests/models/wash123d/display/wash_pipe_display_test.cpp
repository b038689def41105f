// The highlighted conveyance pipes: a toggled pipe's sites in the pipe colours, then back in the
// mesh's node colours, nothing for the outside, and rows beyond the highlight flags of the last map.
#include <gtest/gtest.h>

#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "models/wash123d/WashConveyancePipes.h"
#include "models/wash123d/WashPipeDisplay.h"
#include "models/wash123d/display/WashDrawnLists.h"
#include "wingui/draw/Attributes.h"

namespace {

// Builds the line that the recording table writes for a colour, so that expected and recorded
// calls can be compared as text.
std::string colorOf(const EDispAtt& att) {
  const drColor c = att.GetColor();
  return "color " + std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}

// The pipes and highlight flags belong to the whole process, so both are emptied before and after
// each test.
class WashPipeDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pipes = EWsConveyancePipes();
    wsPipeHighlightFlags().clear();
    mesh2.nodes({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    pipes.AddSite("Pump1", WS_SITE_2D, {1, 3});
    pipes.AddSite("Pump2", WS_SITE_2D, {2});
    pipes.AddSite("TANKOUT", WS_SITE_2D, {3});
    // Linking comes after all sites are added, since it pairs them by name. It gives linkage 0 for
    // the pumps and linkage 1 for TANKOUT.
    pipes.LinkSitesByName();  // Pump1 -> Pump2, TANKOUT -> outside
    // The pipe colour and the mesh's node colour set below must differ, or a highlight could not
    // be told from its removal.
    pipes.display2D.SetAll(1, drGetStandardColorPacked(15), 12);
    mdGet2DMeshDispOpts().node.SetAll(1, drGetStandardColorPacked(1), 3);
    dpSetDrawingCallbacks(&washRecordingCallbacks());
    recordedCalls().clear();
  }
  void TearDown() override {
    dpSetDrawingCallbacks(nullptr);
    pipes = EWsConveyancePipes();
    wsPipeHighlightFlags().clear();
  }
  // Returns the calls recorded so far and empties the record, so each check sees just the step
  // before it.
  static std::vector<std::string> drawn() {
    std::vector<std::string> calls = recordedCalls();
    recordedCalls().clear();
    return calls;
  }

  EWsConveyancePipes& pipes = wsConveyancePipes();
  GlobalMesh mesh2{me2DMesh()};
};

TEST_F(WashPipeDisplayTest, TogglingTwicePaintsInThePipeColourThenInTheMeshColour) {
  ASSERT_TRUE(wsPipeHighlightFlags().empty()) << "no map since the start";
  wsToggleHighlightedPipe(0);
  // Pump1's nodes 1 and 3 lie at x = 0 and 2, and Pump2's node 2 at x = 1. The colour is set anew
  // for each site.
  const std::vector<std::string> pipeColour{colorOf(pipes.display2D), "point 0 0 0 0", "point 2 0 0 0",
                                            colorOf(pipes.display2D), "point 1 0 0 0"};
  EXPECT_EQ(drawn(), pipeColour);
  EXPECT_TRUE(pipes.highlightActive);
  ASSERT_GE(wsPipeHighlightFlags().size(), pipes.linkages.size()) << "the flags grow to the linkages";

  // The second toggle does not erase anything: it paints the same points again in the mesh's node
  // colour.
  wsToggleHighlightedPipe(0);
  const std::string mesh = colorOf(mdGet2DMeshDispOpts().node);
  EXPECT_EQ(drawn(), (std::vector<std::string>{mesh, "point 0 0 0 0", "point 2 0 0 0", mesh, "point 1 0 0 0"}));
  EXPECT_FALSE(wsPipeHighlightFlags()[0]);
}

TEST_F(WashPipeDisplayTest, OnlyHighlightedPipesAreDrawnAndTheOutsideDrawsNothing) {
  wsToggleHighlightedPipe(1);
  EXPECT_EQ(drawn(), (std::vector<std::string>{colorOf(pipes.display2D), "point 2 0 0 0"}))
      << "TANKOUT alone";
  // Pump1 to Pump2 is not highlighted and stays out, so the same single point is drawn as after
  // the toggle.
  wsDrawHighlightedPipes(WS_SITE_2D, WS_SITE_3D);
  EXPECT_EQ(drawn(), (std::vector<std::string>{colorOf(pipes.display2D), "point 2 0 0 0"}));
  // Drawing the highlights clears the mark on the attribute.
  EXPECT_FALSE(pipes.display2D.IsDirty());

  // A row beyond the linkages only flips its flag; the list grows and nothing is read past it.
  wsToggleHighlightedPipe(5);
  EXPECT_TRUE(drawn().empty());
  // Index 5 needs six flags, although there are only two linkages.
  EXPECT_EQ(wsPipeHighlightFlags().size(), 6u);
  wsClearPipeHighlights();
  // With the flags cleared, the linkages are still there but none is drawn.
  wsDrawHighlightedPipes(WS_SITE_2D, WS_SITE_2D);
  EXPECT_TRUE(drawn().empty());
}

}  // namespace

// The refinement cards of older map files: grid refinement points and mesh refinement at points and
// nodes by the coverage's model, the source/sink types they name, the values kept when the coverage
// is saved as a map file, and the grid frame card.
#include <gtest/gtest.h>

#include "MapFileFixture.h"
#include "geom/grid/GridFrameItem.h"
#include "data/tree/TreeLookups.h"
#include "wingui/draw/Colors.h"

namespace {

// Point 3 and node 1 of a coverage of the type; node 1 ends arc 1, so its values reach the arc table.
std::string Features(const std::string& type, const std::string& pointCards, const std::string& nodeCards) {
  return "MAP\nBEGCOV\nCOVATTS " + type + "\nPOINT\nXY 0 0 0\nID 3\n" + pointCards + "END\nNODE\nXY 1 0 0\nID 1\n" +
         nodeCards + "END\nNODE\nXY 9 0 0\nID 2\nEND\nARC\nID 1\nNODES 1 2\nEND\nENDCOV\n";
}

std::set<std::string> Bcs() { return fcGetCoverageAtts(feCoverageList.head)->GetBcTypes(); }

TEST_F(MapFileTest, RefinePointCardsMarkThePointOrNode) {
  struct Case {
    std::string pointCards, nodeCards, point, node;
  } cases[] = {
      {"CCX 10 1.2 50\n", "", "1 10 1.2 50", "0 0 0 0"},
      {"CCX 10 1.2 50\ncby 4 1 8\n", "", "1 4 1 8", "0 0 0 0"},  // the last card wins
      {"CCX 10\n", "", "0 10 1.1 20", "0 0 0 0"},                 // short of its numbers: passed over
      {"", "CBX 2 1.5 9\nCCY 3 1.5 9\n", "0 10 1.1 20", "1 3 1.5 9"},  // the node's one row, overwritten
  };
  for (const Case& c : cases) {
    ResetProject();
    ASSERT_TRUE(ReadText(Features("mflocal", c.pointCards, c.nodeCards))) << c.pointCards << c.nodeCards;
    auto values = [](int kind, int id, const std::string& prefix) {
      std::string text;
      for (const char* column : {"Refine", "Base size", "Bias", "Max size"})
        text += (text.empty() ? "" : " ") + Cell(kind, id, prefix + column);
      return text;
    };
    EXPECT_EQ(values(FK_POINT, 3, ""), c.point) << c.pointCards << c.nodeCards;
    EXPECT_EQ(values(FK_ARC, 1, "Node1 "), c.node) << c.pointCards << c.nodeCards;
    EXPECT_TRUE(Bcs().contains("Refine points"));
  }
}

TEST_F(MapFileTest, MeshRefinementFollowsTheModel) {
  struct Case {
    std::string type, point;
  } cases[] = {
      {"seep2d", "1 5"},
      {"femwater", "1 5"},
      {"mflocal", "- -"},  // MODFLOW only names the type
  };
  for (const Case& c : cases) {
    ResetProject();
    ASSERT_TRUE(ReadText(Features(c.type, "REFINE 5\n", "REFINE 6\n"))) << c.type;
    EXPECT_EQ(Cell(FK_POINT, 3, "Refine") + " " + Cell(FK_POINT, 3, "Elem. size"), c.point) << c.type;
    // The nodes of these models carry no refinement columns: a node's card finds nothing to write.
    EXPECT_EQ(Cell(FK_ARC, 1, "Node1 Elem. size"), "-") << c.type;
    EXPECT_TRUE(Bcs().contains("Refinement")) << c.type;
  }
}

TEST_F(MapFileTest, RefinementSurvivesSavingAsAMapFile) {
  ASSERT_TRUE(ReadText(Features("seep2d", "REFINE 5\n", "REFINE 6\n")));
  const std::string read = AttributesText();
  ASSERT_NE(read.find("[Elem. size=5]"), std::string::npos) << read;
  ASSERT_TRUE(RoundTrip());
  EXPECT_EQ(AttributesText(), read);
}

TEST_F(MapFileTest, GridFrameCardSetsTheFrameOrIsIgnoredWhenShort) {
  ASSERT_TRUE(ReadText("MAP\nGRIDFRAME 0 0 0 100 200 10 30\n"));
  const auto* item = dynamic_cast<const ETreeItemGridFrame*>(ptGetGridFrameItem());
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetName(), "Grid Frame");
  const gridframerec& frame = *item->Frame();
  EXPECT_EQ(frame.dimensions.x, 100.0);
  EXPECT_EQ(frame.dimensions.y, 200.0);
  EXPECT_EQ(frame.dimensions.z, 10.0);
  EXPECT_EQ(frame.angle, 30.0);
  drColor ten;
  drGetStandardColor(10, &ten);
  const drColor color = frame.line.GetColor();
  EXPECT_TRUE(color.red == ten.red && color.green == ten.green && color.blue == ten.blue);
  EXPECT_EQ(frame.line.width, 1);
  EXPECT_EQ(frame.line.style, 0);
  EXPECT_TRUE(Messages().empty());

  // A short card changes nothing and, like every drawing card, says nothing.
  ASSERT_TRUE(ReadText("MAP\nGRIDFRAME 1 2 3 4 5 6\n"));
  EXPECT_EQ(item->Frame()->dimensions.x, 100.0);
  EXPECT_TRUE(Messages().empty());
}

}  // namespace

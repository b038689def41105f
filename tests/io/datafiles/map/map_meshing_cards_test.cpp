// The meshing-option cards of older map files: the current polygon's meshing option and bias, the
// AREAL set they name, and the options kept when the coverage is saved as a map file.
#include <gtest/gtest.h>

#include "MapFileFixture.h"

namespace {

std::string Polygon(const std::string& cards) {
  return "MAP\nBEGCOV\nCOVATTS seep2d\nNODE\nXY 0 0 0\nID 1\nEND\nARC\nID 1\nNODES 1 1\nARCVERTICES 2\n5 0 0\n5 5 0\n"
         "END\nPOLYGON\nEND\nPOLYGON\nARCS 1\n1\nID 2\n" + cards + "END\nENDCOV\n";
}

TEST_F(MapFileTest, MeshingCardsSetThePolygonsOption) {
  struct Case {
    std::string cards, option, bias;
  } cases[] = {
      {"adaptess 1.2\n", "2", "1.2"},       {"spave 7\n", "2", "1"},    {"adaptdens\n", "2", "1"},
      {"nomesh\n", "0", "0"},               {"patch\n", "1", "0"},      {"pave\n", "3", "0"},
      {"adaptess 1.2\npave\n", "3", "1.2"},  // the bias of the first card stays
      {"adaptess\n", "3", "0"},             // no bias: no effect
      {"distnode 1\nnodetype 2\narcbias 3\n", "-", "-"},  // accepted and skipped: no meshing columns
  };
  for (const Case& c : cases) {
    ResetProject();
    ASSERT_TRUE(ReadText(Polygon(c.cards))) << c.cards;
    EXPECT_EQ(Cell(FK_POLYGON, 2, "Mesh opts."), c.option) << c.cards;
    EXPECT_EQ(Cell(FK_POLYGON, 2, "Bias"), c.bias) << c.cards;
  }
}

// The name joins the AREAL list, never the BCS list; a card without a polygon still names it.
TEST_F(MapFileTest, MeshingCardsNameTheirAreaProperty) {
  ASSERT_TRUE(ReadText("MAP\nBEGCOV\nCOVATTS seep2d\npatch\nENDCOV\n"));
  const ECovAtts* atts = fcGetCoverageAtts(feCoverageList.head);
  EXPECT_EQ(atts->GetArealTypes(), std::set<std::string>{"Meshing options"});
  EXPECT_TRUE(atts->GetBcTypes().empty());
}

TEST_F(MapFileTest, MeshingOptionsSurviveSavingAsAMapFile) {
  ASSERT_TRUE(ReadText(Polygon("adaptess 1.2\n")));
  const std::string read = AttributesText();
  ASSERT_TRUE(RoundTrip());
  EXPECT_EQ(AttributesText(), read);
}

}  // namespace

// The FEMWATER boundary-condition cards of older map files: transport and flow types and values by
// feature kind, the zone card's value line, the model gate, and the values kept when the coverage is
// saved as a map file.
#include <gtest/gtest.h>

#include "MapFileFixture.h"

namespace {

// A block with a point 1, nodes 2 and 3, arcs 1 and 2 between them and a polygon 2 inside them.
std::string Block(const std::string& model, const std::string& point, const std::string& node, const std::string& arc,
                  const std::string& polygon) {
  return "MAP\nBEGCOV\nCOVATTS " + model + "\nPOINT\nXY 1 1 0\nID 1\n" + point + "END\nNODE\nXY 0 0 0\nID 2\n" + node +
         "END\nNODE\nXY 5 0 0\nID 3\nEND\nARC\nID 1\nNODES 2 3\nARCVERTICES 1\n3 4 0\n" + arc +
         "END\nARC\nID 2\nNODES 3 2\nARCVERTICES 1\n3 -4 0\nEND\nPOLYGON\nEND\nPOLYGON\nARCS 2\n1\n2\nID 2\n" + polygon +
         "END\nENDCOV\n";
}

TEST_F(MapFileTest, FemwaterCardsWriteTheFlowAndTransportColumns) {
  struct Case {
    std::string point, node, arc, polygon;
    int kind, id;
    std::string column, value;
  } cases[] = {
      {"", "", "conc 1 1 2.5\n", "", FK_ARC, 1, "Transport bc", "spec. mass flux"},
      {"", "", "conc 1 1 2.5\n", "", FK_ARC, 1, "Mass flux", "2.5"},
      {"", "", "conc 0 1 1.5\n", "", FK_ARC, 1, "Conc.", "1.5"},
      {"", "", "conc 2 1 1.5\n", "", FK_ARC, 1, "Transport bc", "variable conc."},
      {"", "", "conc 3 1 2.5\n", "", FK_ARC, 1, "Transport bc", "NONE"},  // no such type: nothing written
      {"", "", "conc 3 1 2.5\n", "", FK_ARC, 1, "Mass flux", "0"},
      {"", "", "", "conc 0 1 0.7\n", FK_POLYGON, 2, "Transport bc", "variable conc."},
      {"", "", "", "conc 0 1 0.7\n", FK_POLYGON, 2, "Conc.", "0.7"},
      {"wellflux 1 1\nconc 1 4.0\n", "", "", "", FK_POINT, 1, "Conc.", "4"},
      {"", "", "flux 7 1 3.0\n", "", FK_ARC, 1, "Flow bc", "NONE"},  // an unknown type leaves the type
      {"", "", "flux 7 1 3.0\n", "", FK_ARC, 1, "Flux rate", "3"},
      {"", "", "flux 1 1 3.0\n", "", FK_ARC, 1, "Flow bc", "variable flux"},
      {"", "", "", "flux 0 1 2.0\n", FK_POLYGON, 2, "Flow bc", "spec. flux"},
      {"", "", "head 1 12.5\n", "", FK_ARC, 1, "Flow bc", "spec. head"},
      {"", "", "conc 1 1\n", "", FK_ARC, 1, "Mass flux", "0"},  // a value missing: no value written
      // "zones" names no kind: a flow card keeps the coverage's zone column.
      {"", "", "flux 0 1 1\nzones 0\n", "", FK_ARC, 1, "Zones", "0"},
      {"", "", "flux 0 1 1\nzones 1\n4\n", "", FK_ARC, 1, "Zones", "4"},
      // No integer on the value line: nothing stored, and the line is still no card.
      {"", "", "flux 0 1 1\nzones 1\nbarrier\n", "", FK_ARC, 1, "Zones", "-1"},
  };
  for (const Case& c : cases) {
    ResetProject();
    ui.messages.clear();
    ASSERT_TRUE(ReadText(Block("femwater", c.point, c.node, c.arc, c.polygon))) << c.arc << c.polygon;
    EXPECT_EQ(Cell(c.kind, c.id, c.column), c.value) << c.point << c.arc << c.polygon << c.column;
    // The value line of "zones" is part of the card: no card of its own, so nothing else changes.
    EXPECT_TRUE(ui.messages.empty()) << c.arc;
  }
}

TEST_F(MapFileTest, TheValueLineOfZonesIsNoCard) {
  ASSERT_TRUE(ReadText(Block("femwater", "", "", "flux 0 1 1\nzones 1\nbarrier\n", "")));
  EXPECT_EQ(fcGetCoverageAtts(feCoverageList.head)->GetBcTypes(), std::set<std::string>{"Flow BC"});
}

TEST_F(MapFileTest, FemwaterHeadOnANodeReachesTheArc) {
  ASSERT_TRUE(ReadText(Block("femwater", "", "head 1 12.5\n", "flux 0 1 1\nhead\n", "")));
  EXPECT_EQ(Cell(FK_ARC, 1, "Node1 Head"), "12.5");
  EXPECT_EQ(fcGetCoverageAtts(feCoverageList.head)->GetBcTypes(), std::set<std::string>{"Flow BC"});
}

// In any other model the four cards are lines without effect, and name no kind: a zone count takes
// no value line there, so the card after it still counts.
TEST_F(MapFileTest, FemwaterCardsChangeNothingInAModflowCoverage) {
  ASSERT_TRUE(ReadText(Block("mflocal", "conc 1 4\n", "head 1 3\n", "conc 1 1 2.5\nflux 0 1 3\nzones 1\nriver\n", "")));
  EXPECT_EQ(fcGetCoverageAtts(feCoverageList.head)->GetBcTypes(), std::set<std::string>{"River"});
  EXPECT_EQ(Cell(FK_ARC, 1, "Type"), "river");
}

TEST_F(MapFileTest, FemwaterValuesSurviveSavingAsAMapFile) {
  ASSERT_TRUE(ReadText(Block("femwater", "", "", "conc 1 1 2.5\nflux 0 1 3\nzones 1\n6\n", "conc 0 1 0.7\n")));
  const std::string read = AttributesText();
  EXPECT_NE(read.find("[Zones=6]"), std::string::npos) << read;
  ASSERT_TRUE(RoundTrip());
  EXPECT_EQ(AttributesText(), read);
}

}  // namespace

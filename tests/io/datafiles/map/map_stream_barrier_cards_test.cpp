// The stream and flow-barrier cards of older map files: reach values on arcs, stage and streambed on
// nodes reaching the arcs, the barrier's characteristic, and the values kept when the coverage is saved
// as a map file.
#include <gtest/gtest.h>

#include "MapFileFixture.h"

namespace {

std::string Reach(const std::string& node, const std::string& arc) {
  return "MAP\ntranmod 0\nmt3dspecies 1 1\nspc P 1 1\nBEGCOV\nCOVATTS mflocal\nNODE\nXY 0 0 0\nID 1\n" + node +
         "END\nNODE\nXY 5 0 0\nID 2\nEND\nARC\nID 1\nNODES 1 2\nstream\n" + arc + "END\nENDCOV\n";
}

TEST_F(MapFileTest, StreamCardsDescribeReachesAndTheirNodes) {
  struct Case {
    std::string node, arc, column, value;
  } cases[] = {
      {"", "strflow 1 12.5\n", "Inc. flow", "12.5"},     {"", "strcond 3\n", "Cond.", "3"},
      {"", "strwidth 4\n", "Width", "4"},                {"", "strsin 1.5\n", "Sinuosity", "1.5"},
      {"", "strrough 0.03\n", "Roughness", "0.03"},     {"", "strdiv 2.7\n", "Diversion", "2"},
      {"", "strflow 0 9\n", "Inc. flow TS", "-1"},
      {"strstage 1 10\nstrtop 9\nstrbot 8\n", "", "Node1 Head-Stage", "10"},
      {"strstage 1 10\nstrtop 9\nstrbot 8\n", "", "Node1 Top elev.", "9"},
      {"strstage 1 10\nstrtop 9\nstrbot 8\n", "", "Node1 Bot. elev.", "8"},
      {"strcond 3\n", "", "Cond.", "0"},        // a reach card on a node sets nothing
      {"", "strstage 1 10\n", "Node1 Head-Stage", "0"},  // a node card on an arc sets nothing
      {"", "hfb 0.01\n", "Hyd. char.", "0.01"},  // the arc's type comes from the barrier card alone
  };
  for (const Case& c : cases) {
    ResetProject();
    ASSERT_TRUE(ReadText(Reach(c.node, c.arc))) << c.node << c.arc;
    EXPECT_EQ(Cell(FK_ARC, 1, c.column), c.value) << c.node << c.arc;
  }
}

TEST_F(MapFileTest, StreamConcentrationNamingNoSpeciesStopsTheRead) {
  EXPECT_FALSE(ReadText(Reach("", "strconc 1 0.5 2\n")));
  EXPECT_EQ(Messages().front(), "feReadMapFile: species id is larger than the number of species");
}

TEST_F(MapFileTest, BarrierCardsOnArcsOnly) {
  ASSERT_TRUE(ReadText("MAP\nBEGCOV\nCOVATTS mflocal\nNODE\nXY 0 0 0\nID 1\nhfb 5\nEND\nNODE\nXY 5 0 0\nID 2\nEND\n"
                       "ARC\nID 1\nNODES 1 2\nbarrier\nhfb 0.01\nEND\nARC\nID 2\nNODES 2 1\nARCVERTICES 1\n2 2 0\nEND\n"
                       "hfb 7\nENDCOV\n"));
  EXPECT_EQ(Cell(FK_ARC, 1, "Type"), "barrier");
  EXPECT_EQ(Cell(FK_ARC, 1, "Hyd. char."), "0.01");
  EXPECT_EQ(Cell(FK_ARC, 2, "Hyd. char."), "0");
  EXPECT_EQ(fcGetCoverageAtts(feCoverageList.head)->GetBcTypes(), std::set<std::string>{"Barrier"});
}

TEST_F(MapFileTest, StreamsSurviveSavingAsAMapFile) {
  ASSERT_TRUE(ReadText(Reach("strstage 1 10\nstrtop 9\nstrbot 8\n", "strflow 1 12.5\nstrcond 3\nstrwidth 4\nstrdiv 1\n")));
  const std::string read = AttributesText();
  ASSERT_TRUE(RoundTrip());
  EXPECT_EQ(AttributesText(), read);
}

}  // namespace

// The layer-range and flux-option cards of older map files, and the BCS and AREAL sets of a block
// that become the coverage's lists at ENDCOV.
#include <gtest/gtest.h>

#include <algorithm>

#include "MapFileFixture.h"

namespace {

const std::string kFeatures =
    "MAP\nBEGCOV\nCOVATTS mflocal\nPOINT\nXY 1 1 0\nID 1\n%P\nEND\nNODE\nXY 0 0 0\nID 2\n%N\nEND\nNODE\nXY 5 0 0\nID 3\n"
    "END\nARC\nID 1\nNODES 2 3\nARCVERTICES 1\n2 2 0\n%A\nEND\nARC\nID 2\nNODES 3 2\nARCVERTICES 1\n2 -2 0\nEND\n"
    "POLYGON\nEND\nPOLYGON\nARCS 2\n1\n2\nID 5\n%G\nEND\n%E\nENDCOV\n";

std::string Fill(std::string text, const std::string& point, const std::string& node, const std::string& arc,
                 const std::string& polygon, const std::string& after) {
  for (const auto& [mark, cards] : {std::pair{"%P", point}, {"%N", node}, {"%A", arc}, {"%G", polygon}, {"%E", after}})
    text.replace(text.find(mark), 2, cards);
  return text;
}

TEST_F(MapFileTest, LayerRangesByFeature) {
  ASSERT_TRUE(ReadText(Fill(kFeatures, "BELAYERS 2 4", "BELAYERS 7 8", "BELAYERS 3 5", "BELAYERS 1 6", "BELAYERS 2 9")));
  const ECovAtts* atts = fcGetCoverageAtts(feCoverageList.head);
  EXPECT_EQ(atts->GetBcTypes(), std::set<std::string>{"Layer range"});
  EXPECT_EQ(atts->GetArealTypes(), std::set<std::string>{"Layer range"});
  EXPECT_EQ(Cell(FK_POINT, 1, "From layer") + Cell(FK_POINT, 1, "To layer"), "24");
  EXPECT_EQ(Cell(FK_ARC, 1, "From layer") + Cell(FK_ARC, 1, "To layer"), "35");
  EXPECT_EQ(Cell(FK_POLYGON, 5, "From layer") + Cell(FK_POLYGON, 5, "To layer"), "16");
  // After END the coverage's default range; a node has no row of its own.
  EXPECT_EQ(atts->m_fromLayer, 2);
  EXPECT_EQ(atts->m_toLayer, 9);
  const std::string text = AttributesText();
  ASSERT_TRUE(RoundTrip());
  EXPECT_EQ(AttributesText(), text);
}

TEST_F(MapFileTest, LayerRangeWithOneNumberHasNoEffect) {
  ASSERT_TRUE(ReadText(Fill(kFeatures, "BELAYERS 2", "", "", "", "BELAYERS 4")));
  const ECovAtts* atts = fcGetCoverageAtts(feCoverageList.head);
  EXPECT_TRUE(atts->GetBcTypes().empty());
  EXPECT_EQ(atts->m_fromLayer, 1);
}

TEST_F(MapFileTest, FluxOptionsChooseTheObservedFlowKind) {
  const std::string warning =
      "MODFLOW 2000 only supports observed flux rates, thus accumulated volume for transient fluxes is no longer "
      "supported in KVX. You will need to adjust your observed fluxes accordingly.";
  struct Case {
    std::string card;
    bool steady, transient;
    int warnings;
  } cases[] = {
      {"FLUXOPTS 0 1", true, false, 0},  // steady: the second field is not read
      {"FLUXOPTS 1 0", false, true, 0},
      {"FLUXOPTS 1 1", false, true, 1},
      {"FLUXOPTS", true, true, 0},  // no field: the lists stay
  };
  for (const Case& c : cases) {
    ResetProject();
    ui.messages.clear();
    // No ENDCOV: the block's own set would take the place of the list.
    ASSERT_TRUE(ReadText("MAP\nBEGCOV\nCOVATTS mfareal\n" + c.card + "\n"));
    const std::set<std::string>& bcs = fcGetCoverageAtts(feCoverageList.head)->GetBcTypes();
    if (c.card != "FLUXOPTS") {
      EXPECT_EQ(bcs.contains("Observed Flow"), c.steady) << c.card;
      EXPECT_EQ(bcs.contains("Trans. Observed Flow"), c.transient) << c.card;
    }
    const std::vector<std::string> messages = Messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), warning), c.warnings) << c.card;
  }
}

// A version-5 file keeps its lists in the attribute file: its blocks pass over these cards.
TEST_F(MapFileTest, VersionFiveFilesPassOverTheOlderCoverageCards) {
  ASSERT_TRUE(ReadText("MAP\nVERSION 5\nBEGCOV\nBELAYERS 3 4\nFLUXOPTS 1 1\nriver\nENDCOV\n"));
  const ECovAtts* atts = fcGetCoverageAtts(feCoverageList.head);
  EXPECT_EQ(atts->m_fromLayer, 1);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(atts->GetBcTypes().empty());
}

}  // namespace

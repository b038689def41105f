// The well cards of older map files: rate, concentration and screen of the well at the current point
// by the coverage's model, and the well kept when the coverage is saved as a map file.
#include <gtest/gtest.h>

#include "MapFileFixture.h"

namespace {

std::string Well(const std::string& model, const std::string& cards) {
  return "MAP\ntranmod 0\nmt3dspecies 1 1\nspc P 1 1\nBEGCOV\nCOVATTS " + model + "\nPOINT\nXY 1 1 0\nID 1\n" + cards +
         "END\nENDCOV\n";
}

std::string Wells() {
  std::string out;
  for (const char* column : {"Type", "Flow rate", "Use screen", "Top scr.", "Bot. scr.", "P conc.", "Conc."})
    out += std::string(column) + "=" + Cell(FK_POINT, 1, column) + " ";
  return out;
}

TEST_F(MapFileTest, WellCardsByModel) {
  struct Case {
    std::string model, cards, wells;
  } cases[] = {
      {"mflocal", "wellflux 1 -500.0\n",
       "Type=well Flow rate=-500 Use screen=0 Top scr.=-10 Bot. scr.=-20 P conc.=0 Conc.=- "},
      {"mflocal", "wellelevs 1 10 2\n", "Type=NONE Flow rate=0 Use screen=1 Top scr.=10 Bot. scr.=2 P conc.=0 Conc.=- "},
      {"mflocal", "wellflux 1 5\nwellconc 1 3.5 1\n",
       "Type=well Flow rate=5 Use screen=0 Top scr.=-10 Bot. scr.=-20 P conc.=3.5 Conc.=- "},
      {"mflocal", "wellflux 1 5\nwellelevs 1 10\n",  // fewer than two screen numbers: no effect
       "Type=well Flow rate=5 Use screen=0 Top scr.=-10 Bot. scr.=-20 P conc.=0 Conc.=- "},
      {"femwater", "flux\nconc\nwellflux 1 -500\nwellelevs 99 10 2\n",
       "Type=well Flow rate=-500 Use screen=- Top scr.=10 Bot. scr.=2 P conc.=- Conc.=0 "},
      {"femwater", "flux\nconc\nwellelevs 10 2\nwellconc 1 0.25\n",
       "Type=well Flow rate=0 Use screen=- Top scr.=10 Bot. scr.=2 P conc.=- Conc.=0.25 "},
  };
  for (const Case& c : cases) {
    ResetProject();
    ASSERT_TRUE(ReadText(Well(c.model, c.cards))) << c.cards;
    EXPECT_EQ(Wells(), c.wells) << c.model << ": " << c.cards;
  }
}

// In a SEEP2D coverage, or without a current point, the cards only name "Wells".
TEST_F(MapFileTest, WellCardsElsewhereOnlyNameWells) {
  ASSERT_TRUE(ReadText(Well("seep2d", "wellflux 1 -500\n")));
  EXPECT_EQ(fcGetCoverageAtts(feCoverageList.head)->GetBcTypes(), std::set<std::string>{"Wells"});
  ResetProject();
  ASSERT_TRUE(ReadText(Well("mflocal", "END\nwellflux 1 -500\nNODE\nXY 0 0 0\nID 2\nwellflux 1 -7\n")));
  EXPECT_EQ(Cell(FK_POINT, 1, "Flow rate"), "0");
  EXPECT_EQ(fcGetCoverageAtts(feCoverageList.head)->GetBcTypes(), std::set<std::string>{"Wells"});
}

TEST_F(MapFileTest, MissingSpeciesOfAWellStopsTheRead) {
  EXPECT_FALSE(ReadText(Well("mflocal", "wellconc 1 3.5 2\n")));
  // The message, then the file and line where the read stopped.
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages().front(), "feReadMapFile: species id is larger than the number of species");
  EXPECT_NE(Messages().back().find("in.map"), std::string::npos) << Messages().back();
}

TEST_F(MapFileTest, WellsSurviveSavingAsAMapFile) {
  ASSERT_TRUE(ReadText(Well("mflocal", "wellflux 1 -250\nwellelevs 1 80 60\nwellconc 1 2 1\n")));
  const std::string read = AttributesText();
  ASSERT_TRUE(RoundTrip());
  EXPECT_EQ(AttributesText(), read);
}

}  // namespace

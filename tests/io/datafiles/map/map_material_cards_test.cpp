// The material, recharge and evapotranspiration cards of older map files: the current polygon's areal
// values, the per-species runs across polygons, the AREAL set they name, and the values kept when the
// coverage is saved as a map file.
#include <gtest/gtest.h>

#include "MapFileFixture.h"
#include "plots/series/XYSeries.h"

namespace {

// A MODFLOW coverage with the file's species and two square polygons, ids 1 and 2; the cards of each
// follow its ARCS card.
std::string Polygons(const std::string& first, const std::string& second, const std::string& head = "") {
  std::string text = "MAP\n" + head + "BEGCOV\nCOVATTS mflocal\n";
  for (int id = 1; id <= 2; ++id)
    text += "NODE\nXY " + std::to_string(id * 10) + " 0 0\nID " + std::to_string(id) + "\nEND\nARC\nID " +
            std::to_string(id) + "\nNODES " + std::to_string(id) + " " + std::to_string(id) + "\nARCVERTICES 2\n" +
            std::to_string(id * 10) + " 5 0\n" + std::to_string(id * 10 + 5) + " 5 0\nEND\n";
  return text + "POLYGON\nEND\nPOLYGON\nARCS 1\n1\nID 1\n" + first + "END\nPOLYGON\nARCS 1\n2\nID 2\n" + second +
         "END\nENDCOV\n";
}

const std::string kTwoSpecies = "tranmod 0\nmt3dspecies 2 2\nspc Benzene 1 1\nspc Toluene 2 1\n";

std::set<std::string> Areal() { return fcGetCoverageAtts(feCoverageList.head)->GetArealTypes(); }

TEST_F(MapFileTest, ScalarMaterialCardsWriteThePolygonAndNameTheirProperty) {
  struct Case {
    std::string card, column, value, property;
  } cases[] = {
      {"MTE 12.5\n", "Grid Top elev.", "12.5", "Top elev."},
      {"mss 0.001\n", "Spec. storage", "0.001", "Specific storage"},
      {"MHK 3\nmhk 4\n", "Horizontal K", "4", "Horizontal K"},  // one card in any case
      {"MWDF 2.9\n", "Wet/dry flag", "2", "Wet/dry flags"},     // integers truncate toward zero
      {"MATERIALID 7\n", "Material", "7", "Material"},
      {"RCHRATE 1 0.0005\n", "Recharge rate", "0.0005", "Recharge rate"},
      {"ETEXTINCT 1 3.0\n", "ET ext. depth", "3", "ET Extinction depth"},
      {"ETRATE 1 0.2\n", "Max ET rate", "0.2", "Max ET rate"},
      {"ETELEV 1 9\n", "ET elev.", "9", "ET elev."},
  };
  for (const Case& c : cases) {
    ResetProject();
    ASSERT_TRUE(ReadText(Polygons("", c.card))) << c.card;
    EXPECT_EQ(Cell(FK_POLYGON, 2, c.column), c.value) << c.card;
    EXPECT_EQ(Areal(), std::set<std::string>{c.property}) << c.card;
  }
}

// MATID alone names nothing and needs a polygon; scalar cards without one still name their property.
TEST_F(MapFileTest, MaterialCardsWithoutAPolygonOnlyNameTheirProperty) {
  ASSERT_TRUE(ReadText(Polygons("MATID 7\n", "", "") + "BEGCOV\nCOVATTS mflocal\nMATID 4\nmhk 2\nETRATE 1 5\nENDCOV\n"));
  EXPECT_EQ(Cell(FK_POLYGON, 1, "Material"), "-");  // no Material property in the first coverage
  EXPECT_EQ(Areal(), std::set<std::string>{});
  EXPECT_EQ(fcGetCoverageAtts(feCoverageList.head->next)->GetArealTypes(),
            (std::set<std::string>{"Horizontal K", "Max ET rate"}));
}

TEST_F(MapFileTest, SpeciesMaterialCardsRunOverTheSpecies) {
  ASSERT_TRUE(ReadText(Polygons("MSC 1.0\nMSC 2.0\n", "MSC 3.0\n", kTwoSpecies)));
  EXPECT_EQ(Cell(FK_POLYGON, 1, "Starting conc. Benzene"), "1");
  EXPECT_EQ(Cell(FK_POLYGON, 1, "Starting conc. Toluene"), "2");
  EXPECT_EQ(Cell(FK_POLYGON, 2, "Starting conc. Benzene"), "3");  // the index wrapped
  EXPECT_EQ(Areal(), std::set<std::string>{"Starting concentration"});
  // The six cards share the index, and it runs on across polygons.
  ResetProject();
  ASSERT_TRUE(ReadText(Polygons("MSC 1.0\n", "MIC 5\nMSC 3.0\n", kTwoSpecies)));
  EXPECT_EQ(Cell(FK_POLYGON, 2, "Starting conc. Benzene"), "3");
  EXPECT_EQ(Areal(), (std::set<std::string>{"IC sorbed phase", "Starting concentration"}));
  EXPECT_TRUE(Messages().empty());
}

// Three declared species but two named: the index sticks past the names, and the read says so once.
TEST_F(MapFileTest, SpeciesCardsPastTheModelsNamesWarnOnce) {
  const std::string head = "tranmod 0\nmt3dspecies 3 3\nspc Benzene 1 1\nspc Toluene 2 1\n";
  ASSERT_TRUE(ReadText(Polygons("MSC 1\nMSC 2\nMSC 3\n", "MSC 4\nMRS 5\n", head)));
  EXPECT_EQ(Cell(FK_POLYGON, 1, "Starting conc. Toluene"), "2");
  EXPECT_EQ(Cell(FK_POLYGON, 2, "Starting conc. Benzene"), "0");
  const std::vector<std::string> messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("in.map"), std::string::npos) << messages[0];
}

TEST_F(MapFileTest, RechargeCardsTakeSeriesAndSpecies) {
  const std::string series = "BEGTS\nXY1 4 2 0 0 0 0.0 s\n0 1\n5 2\n";
  ASSERT_TRUE(ReadText(Polygons("RCHRATE 0 4\nRCHCONC 1 0.25 2\n", "RCHRATE 0 4\n", series + kTwoSpecies)));
  const int first = std::stoi(Cell(FK_POLYGON, 1, "Recharge rate TS"));
  const int second = std::stoi(Cell(FK_POLYGON, 2, "Recharge rate TS"));
  EXPECT_NE(first, second);  // a copy for each polygon
  EXPECT_EQ(xyGetNumPoints(first), 2);
  EXPECT_DOUBLE_EQ(xyGetYValue(second, 1), 2.0);
  EXPECT_EQ(Cell(FK_POLYGON, 1, "Toluene Recharge conc."), "0.25");
}

// A species outside the file's stops the read, with a polygon or without one.
TEST_F(MapFileTest, RechargeConcentrationOfAMissingSpeciesStopsTheRead) {
  for (const std::string& cards : {Polygons("RCHCONC 1 0.25 3\n", "", kTwoSpecies),
                                   "MAP\n" + kTwoSpecies + "BEGCOV\nCOVATTS mflocal\nRCHCONC 1 0.25 0\nENDCOV\n"}) {
    ResetProject();
    ui.messages.clear();
    EXPECT_FALSE(ReadText(cards));
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().front(), "feReadMapFile: species id is larger than the number of species");
  }
}

TEST_F(MapFileTest, MaterialValuesSurviveSavingAsAMapFile) {
  ASSERT_TRUE(ReadText(Polygons("MTE 12.5\nMSC 1.0\nMSC 2.0\nRCHRATE 1 0.0005\n", "MWDF 2\nETEXTINCT 1 3.0\n", kTwoSpecies)));
  const std::string read = AttributesText();
  ASSERT_NE(read.find("[Starting conc. Toluene=2]"), std::string::npos) << read;
  ASSERT_TRUE(RoundTrip());
  EXPECT_EQ(AttributesText(), read);
}

}  // namespace

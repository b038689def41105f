// The observation cards of older map files: the measurement types and the model they choose, the
// observed values of observation points, flow observations on arcs, and the values kept when the
// coverage is saved as a map file.
#include <gtest/gtest.h>

#include <cmath>

#include "MapFileFixture.h"
#include "map/conmod/ConceptModel.h"
#include "plots/series/XYSeries.h"

namespace {

double Number(int kind, int id, const std::string& column) {
  double value = NAN;
  fcGetCoverageAtts(feCoverageList.head)->GetDoubleValue(kind, id, column, value);
  return value;
}

// A MODFLOW coverage observing steady heads by layer, with point 3.
std::string HeadPoint(const std::string& cards) {
  return "MAP\nBEGCOV\nCOVATTS mflocal\nMTYPE 1\n1 Head 0\nPOINT\nXY 0 0 0\nID 3\n" + cards + "END\nENDCOV\n";
}

TEST_F(MapFileTest, MeasurementTypesChooseTheModelAndTheObservationTypes) {
  ASSERT_TRUE(ReadText("MAP\ntranmod 0\nmt3dspecies 1 1\nspc Tracer 1 1\nBEGCOV\nMEASTYPE 2\n1 MODFLOW \"Total Head\" 1 2\n"
                       "2 MT3DMS Tracer 0\nPOINT\nXY 0 0 0\nID 1\nOBSPT well 255 0 300\n1 4 1.0 95 0.5\n1 5.5 2.0 90 1.0\n"
                       "END\nENDCOV\n"));
  const ECovAtts* atts = fcGetCoverageAtts(feCoverageList.head);
  const EConModKVX* model = atts->GetConMod();
  EXPECT_EQ(model->GetModel(), "MODFLOW");
  EXPECT_EQ(model->GetTransportModel(), "MT3DMS");
  std::vector<std::string> species;
  model->GetSpeciesNames(species);
  EXPECT_EQ(species, std::vector<std::string>{"Tracer"});
  EXPECT_EQ(atts->GetObsTypes(), (std::set<std::string>{"Trans. Head", "Tracer"}));
  EXPECT_EQ(atts->m_obsOption, 2);
  // Measurement 1 is transient: its value is a series id the file lacks, so -1 and the read's warning.
  EXPECT_EQ(Cell(FK_POINT, 1, "Obs. Trans. Head"), "-1");
  EXPECT_EQ(Messages().back().rfind("Could not find one or more timeseries", 0), 0u);
  // Measurement 2 is steady into a series column: a series of one point.
  const int series = std::stoi(Cell(FK_POINT, 1, "Obs. Tracer"));
  EXPECT_EQ(xyGetNumPoints(series), 1);
  EXPECT_DOUBLE_EQ(xyGetYValue(series, 0), 5.5);
  EXPECT_EQ(Cell(FK_POINT, 1, "Obs. Tracer conf(%)"), "90");
  EXPECT_EQ(Cell(FK_POINT, 1, "Name"), "well");
}

TEST_F(MapFileTest, ModelCardsFollowTheirWords) {
  struct Case {
    std::string cards, model, obsTypes;
  } cases[] = {
      {"OBJECT 3DGRID\n", "MODFLOW", "Cluster Name,Color,Head,"},
      {"OBJECT 1\n", "NONE", ""},
      // Case counts: the model stays, the types are still rebuilt from its offer.
      {"OBJECT 2\nOBJECT 3DMesh\n", "FEMWATER", "Cluster Name,Color,Concentration,Head,"},
      {"MEASTYPE 3\n1 FEMWATER Head 0\n2 MT3DMS Tracer 0\n3 FEMWATER \"Total Head\" 1\n", "FEMWATER", "Head,"},
      {"MTYPE 0\nOBJECT 0\n", "SEEP2D", "Cluster Name,Color,Head,"},  // count 0 reads no line
      {"MEASTYPE 5\n1 SEEP2D Head 0\n", "SEEP2D", "Head,"},           // the count stops at the end of the file
  };
  for (const Case& c : cases) {
    ResetProject();
    ASSERT_TRUE(ReadText("MAP\nBEGCOV\n" + c.cards)) << c.cards;
    const ECovAtts* atts = fcGetCoverageAtts(feCoverageList.head);
    std::string types;
    for (const std::string& type : atts->GetObsTypes()) types += type + ",";
    EXPECT_EQ(atts->GetConMod()->GetModel(), c.model) << c.cards;
    EXPECT_EQ(types, c.obsTypes) << c.cards;
  }
}

TEST_F(MapFileTest, ObservationCardsWriteTheTargetOfAPoint) {
  struct Case {
    std::string card;
    double value, interval, stdDev;
    std::string confidence;
  } cases[] = {
      {"OBS 1 1 7.5 0 2.0 95\n", 7.5, 2.0, 2.0 / 1.959964, "95"},
      {"OBS 1 1 7.5 1 1.0 95\n", 7.5, 1.959964, 1.0, "95"},
      {"OBS 1 1 7.5 0 2.0 0.5\n", 7.5, 2.0, 2.0 / 0.674490, "50"},
      {"OBS 1 1 7.5 0 2.0 50\n", 7.5, 2.0, 2.0 / 0.674490, "50"},
      {"OBS 1 1 7.5 0 2.0 1.0\n", 7.5, 2.0, 2.0 / 0.012533, "1"},
      // Outside 1..99 the derived deviation is not written: the column keeps its initial value.
      {"OBS 1 1 7.5 0 2.0 0\n", 7.5, 2.0, 0.51021, "0"},
      {"OBS 1 1 7.5 0 2.0 150\n", 7.5, 2.0, 0.51021, "150"},
      {"OBS 7 1 7.5 0 2.0 95\n", 7.5, 2.0, 2.0 / 1.959964, "95"},  // an index with no flag is steady
      {"OBS -2147483648 1 7.5 0 2.0 95\n", 7.5, 2.0, 2.0 / 1.959964, "95"},
  };
  for (const Case& c : cases) {
    ResetProject();
    ASSERT_TRUE(ReadText(HeadPoint(c.card))) << c.card;
    EXPECT_DOUBLE_EQ(Number(FK_POINT, 3, "Obs. Head"), c.value) << c.card;
    EXPECT_NEAR(Number(FK_POINT, 3, "Obs. Head interval"), c.interval, 1e-4) << c.card;
    EXPECT_NEAR(Number(FK_POINT, 3, "Obs. Head std. dev"), c.stdDev, 1e-3 * c.stdDev) << c.card;
    EXPECT_EQ(Cell(FK_POINT, 3, "Obs. Head conf(%)"), c.confidence) << c.card;
    EXPECT_EQ(Cell(FK_POINT, 3, "Type"), "obs. pt") << c.card;
  }
}

TEST_F(MapFileTest, ObservationPointLinesFillTheLayerOrTheScreen) {
  struct Case {
    std::string option, line, layer, top, bottom;
  } cases[] = {
      {"2", "1 4.5 1.0 95 0.51\n", "-", "0", "-10"},  // the line ends after the deviation
      {"2", "1 4.5 1.0 95 0.51 3 -4\n", "-", "3", "-4"},
      {"1", "1 4.5 1.0 95 0.51\n", "1", "-", "-"},
      {"1", "1 4.5 1.0 95 0.51 6\n", "6", "-", "-"},
  };
  for (const Case& c : cases) {
    ResetProject();
    ASSERT_TRUE(ReadText("MAP\nBEGCOV\nMEASTYPE 1\n1 MODFLOW Head 0 " + c.option + "\nPOINT\nXY 0 0 0\nID 1\n"
                         "OBSPT p 0 0 0\n" + c.line + "OBSLAYER\nEND\nENDCOV\n")) << c.line;
    EXPECT_EQ(Cell(FK_POINT, 1, "Obs. Head"), "4.5") << c.line;
    EXPECT_EQ(Cell(FK_POINT, 1, "Obs. Head conf(%)"), "95") << c.line;
    EXPECT_EQ(Cell(FK_POINT, 1, "Layer"), c.layer) << c.line;
    EXPECT_EQ(Cell(FK_POINT, 1, "Top scr."), c.top) << c.line;
    EXPECT_EQ(Cell(FK_POINT, 1, "Bot. scr."), c.bottom) << c.line;
  }
}

// Without a point the block's lines reach the card loop and are passed over; NAME on a node is dropped.
TEST_F(MapFileTest, ObservationCardsWithoutAPointWriteNothing) {
  ASSERT_TRUE(ReadText("MAP\nBEGCOV\nOBJECT 3\nMEASTYPE 1\n1 MODFLOW Head 0 1\nOBSPT lost 1 2 3\n1 9 1 95 0.5\nNODE\nXY 0 0 0\n"
                       "ID 1\nNAME n\nOBS\nEND\nPOINT\nXY 1 1 0\nID 2\nNAME \"a b\"\nOBSCOLOR 255 0 300\nEND\nENDCOV\n"));
  EXPECT_EQ(Cell(FK_POINT, 2, "Name"), "a b");
  EXPECT_EQ(Cell(FK_POINT, 2, "Color"), std::to_string(255 + 44 * 65536));  // blue 300 keeps its lowest 8 bits
  EXPECT_EQ(Cell(FK_POINT, 1, "Name"), "-");
}

std::string FluxArc(const std::string& options, const std::string& card) {
  return "MAP\nBEGCOV\nCOVATTS mflocal\n" + options + "NODE\nXY 0 0 0\nID 1\nEND\nNODE\nXY 9 0 0\nID 2\nEND\nARC\nID 1\n"
         "NODES 1 2\nstream\n" + card + "END\nENDCOV\n";
}

TEST_F(MapFileTest, FlowObservationsWriteTheArcAndNameTheirType) {
  struct Case {
    std::string options, card, rate, interval, confidence;
    double stdDev;
    std::string type;
  } cases[] = {
      {"FLUXOPTS 0\n", "OBSFLUX 1 12.5 0 1.0 95\n", "12.5", "1", "95", 1.0 / 1.959964, "Observed Flow"},
      {"FLUXOPTS 0\n", "OBSFLUX 1 12.5 1 1.0 0.95\n", "12.5", "1.95996", "95", 1.0, "Observed Flow"},
      // Transient: the rate is a series file id; the file has none, so -1.
      {"FLUXOPTS 1\n", "OBSFLUX 1 4 0 1.0 95\n", "-1", "1", "95", 1.0 / 1.959964, "Trans. Observed Flow"},
  };
  for (const Case& c : cases) {
    ResetProject();
    ASSERT_TRUE(ReadText(FluxArc(c.options, c.card))) << c.card;
    EXPECT_EQ(Cell(FK_ARC, 1, "Obs. flow"), "1") << c.card;
    EXPECT_EQ(Cell(FK_ARC, 1, "Obs. flow rate"), c.rate) << c.card;
    EXPECT_EQ(Cell(FK_ARC, 1, "Obs. flow interval"), c.interval) << c.card;
    EXPECT_EQ(Cell(FK_ARC, 1, "Obs. flow conf(%)"), c.confidence) << c.card;
    EXPECT_NEAR(Number(FK_ARC, 1, "Obs. flow std. dev."), c.stdDev, 1e-4) << c.card;
    EXPECT_TRUE(fcGetCoverageAtts(feCoverageList.head)->GetBcTypes().contains(c.type)) << c.card;
  }
}

// FLUXBEGT takes the line after it, keyword or not; OBSFLUX after END writes the feature of the last.
TEST_F(MapFileTest, FlowObservationCompanionsDropTheirLine) {
  ASSERT_TRUE(ReadText(FluxArc("FLUXOPTS 0\n", "OBSFLUX 1 2 0 1 95\nFLUXBEGT\nEND\nFLUXENDT\nignored\nOBSFLUX 0 3 0 1 95\n")));
  EXPECT_EQ(Cell(FK_ARC, 1, "Obs. flow"), "0");
  EXPECT_EQ(Cell(FK_ARC, 1, "Obs. flow rate"), "3");
}

TEST_F(MapFileTest, ObservationValuesSurviveSavingAsAMapFile) {
  ASSERT_TRUE(ReadText("MAP\nBEGCOV\nCOVATTS mflocal\nFLUXOPTS 0\nMEASTYPE 1\n1 MODFLOW Head 0 1\nPOINT\nXY 0 0 0\nID 3\n"
                       "OBSPT w 1 2 3\n1 7.5 2.0 95 1.02\nEND\nNODE\nXY 0 0 0\nID 1\nEND\nNODE\nXY 9 0 0\nID 2\nEND\n"
                       "ARC\nID 1\nNODES 1 2\nstream\nOBSFLUX 1 12.5 0 1.0 95\nEND\nENDCOV\n"));
  const std::string read = AttributesText();
  ASSERT_NE(read.find("[Obs. Head=7.5]"), std::string::npos) << read;
  ASSERT_TRUE(RoundTrip());
  EXPECT_EQ(AttributesText(), read);
}

}  // namespace

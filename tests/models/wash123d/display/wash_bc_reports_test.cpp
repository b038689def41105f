// The WASH123D boundary-condition reports: constants beside their labels, series as their points,
// one group per chemical, node pairs and face labels, and nothing for a kind without entries.
#include <gtest/gtest.h>

#include "models/wash123d/WashBcReports.h"
#include "models/wash123d/WashSimulation.h"
#include "plots/series/XYSeries.h"

namespace {

// The fixture prepares the 3D and 2D records that the reports read. Series live outside the
// simulation, so TearDown deletes them separately.
class WashBcReportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wsSimulation = std::make_unique<EWsSimulation>();
    wsSimulation->bc3DFlow.Reset(kWs3DFlowKinds);
    wsSimulation->bc3DTransport.Reset(kWs3DTransportKinds);
    wsSimulation->bc2D.Reset(kWs2DKinds);
  }
  void TearDown() override {
    wsSimulation.reset();
    xyDeleteAllSeries();
  }
  // Adds a curve to the boundary-condition list and returns the number that an entry stores as its
  // curve id. Both vectors need the same length, since only the size of x is passed on.
  static int series(std::vector<double> x, std::vector<double> y) {
    return xyNewSeries(kWsBcCurveList, x.data(), y.data(), static_cast<int>(x.size()), "s");
  }
  static std::string report3D(bool flow) {
    std::string text;
    wsReport3DBcs(text, flow);
    return text;
  }
};

TEST_F(WashBcReportsTest, ThreeDTablesGiveConstantsSeriesAndChemicalGroups) {
  EXPECT_EQ(report3D(true), "WASH 3D Flow BCs\r\n") << "kinds without entries write nothing";
  EWs3DFlowBcEntry head, flux;
  head.id = 7, head.value = 12.5;
  // Element 15 and face 2 are labelled 15.2. A series leaves the value column empty and takes one
  // line per point, with the label on the first line only.
  flux.id2 = 15, flux.faceNumber = 2, flux.curveId = series({1, 2}, {10, 20});
  wsSimulation->bc3DFlow.Entries(WS3D_SPECIFIED_HEAD) = {head};
  wsSimulation->bc3DFlow.Entries(WS3D_VARIABLE_FLUX) = {flux};
  EXPECT_EQ(report3D(true),
            "WASH 3D Flow BCs\r\n"
            "WASH 3D specified head\r\nNode\tValue\tCrvX\tCrvY\r\n7\t12.5\r\n"
            "WASH 3D variable flux\r\nEl.Fc\tValue\tCrvX\tCrvY\r\n15.2\t\t1.0\t10.0\r\n\t\t2.0\t20.0\r\n");

  EWs3DTransportBcEntry well;
  // One place in each vector per chemical. The first has curve -1 and so prints its constant 0.5;
  // the second has a curve, which takes precedence, so its 3.0 never appears. The node number is
  // repeated for each chemical.
  well.nodeId = 4, well.values = {0.5, 3.0}, well.curveIds = {-1, series({0}, {1})};
  wsSimulation->bc3DTransport.Entries(WS3T_WELL_CONCENTRATION) = {well};
  EXPECT_EQ(report3D(false),
            "WASH 3D Transport BCs\r\nWASH 3D wells\r\nNode\tValue\tCrvX\tCrvY\r\n4\t0.5\r\n4\t\t0.0\t1.0\r\n");
}

TEST_F(WashBcReportsTest, TwoDTablesLabelElementsNodePairsAndSectionNodes) {
  EWs2DBcEntry rain, flux, section, river;
  rain.id2 = 3, rain.value = 0.001;
  flux.id = 1, flux.secondNodeId = 2, flux.value = -4;
  // A section has no value, so its nodes stand alone, one to a line.
  section.idList = {8, 9};
  // This kind does have an entry, so its absence from the text is not just the rule for empty
  // kinds.
  river.id = 5;
  wsSimulation->bc2D.Entries(WS2D_RAINFALL) = {rain};
  wsSimulation->bc2D.Entries(WS2D_UPSTREAM_FLUX) = {flux};
  wsSimulation->bc2D.Entries(WS2D_DISCHARGE_SECTION) = {section};
  wsSimulation->bc2D.Entries(WS2D_RIVER_FLUX) = {river};
  // The text is not empty at the start, to show that the report adds to it and does not replace
  // it.
  std::string text = "before\r\n";
  wsReport2DBcs(text);
  EXPECT_EQ(text,
            "before\r\nWASH 2D Flow BCs\r\n"
            "WASH 2D rainfall\r\nElem\tValue\tCrvX\tCrvY\r\n3\t0.001\r\n"
            "WASH 2D upstream flux boundary\r\nN1.N2\tValue\tCrvX\tCrvY\r\n1.2\t-4.0\r\n"
            "WASH 2D discharge cross section\r\nNode\tValue\tCrvX\tCrvY\r\n8\r\n9\r\n")
      << "appended; river flux is not reported";

  // Without a simulation even the title lines are left out.
  wsSimulation.reset();
  std::string none;
  wsReport2DBcs(none);
  wsReport3DBcs(none, true);
  EXPECT_TRUE(none.empty()) << "no simulation, no report";
}

}  // namespace

// The EVT parameter definitions built from the ET parameters and the rate arrays.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/mf2kfiles/EtParams.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowFixture.h"

namespace {

// Checks which EVT definition lines and which count come out of cells whose ET rate is a
// parameter's key. model() has to run before build(), because build() works on the fixture's
// current simulation and its parameter list. The definitions are then compared for steady and
// transient models. The last test needs no simulation: it passes hand-made cluster and name maps
// to the routine that lists one period's parameters.
class EtParamsTest : public ModflowFixture {
 protected:
  // Three active cells in one row and one layer, ET on, parameters ET_5 (key -5, value 2) and ET_7.
  void model(int periods, bool transient) {
    newSimulation(3, 1, 1);
    mfSimulation()->steadyState = transient ? 0 : 1;
    mfSetNumStressPeriods(periods);
    // The package is created only when the simulation lacks it. A failed ASSERT here leaves
    // model() alone, and the test that called it goes on.
    if (!mfPackages().evapotranspiration) { ASSERT_TRUE(mfInitializeET()); }
    ASSERT_TRUE(mfModelData()->InitEtBc(1, 3, periods));
    EMf2kParam::Append(mfSimulation()->parameters, EMf2kParam("ET_5", kParamET, -5, 2.0));
    EMf2kParam::Append(mfSimulation()->parameters, EMf2kParam("ET_7", kParamET, -7, 3.0));
  }
  // The count starts at -1, so a call that never sets it cannot pass for one that found no
  // parameters. The rates are kept because the call may change them in place.
  struct Built {
    std::vector<std::string> lines;
    int npevt = -1;
    std::vector<std::vector<double>> rates;
  };
  static Built build(std::vector<std::vector<double>> rates) {
    Built b;
    b.rates = std::move(rates);
    std::map<int, std::set<int>> clusters;
    std::map<int, std::pair<std::string, double>> names;
    mfSimulation()->BuildEtParams(clusters, names, b.lines, b.npevt, b.rates);
    return b;
  }
  // Searching backwards from position 0 can match only at the start of the text, so this counts
  // the messages that begin with these words.
  int warnings() const {
    int n = 0;
    for (const MessageBoxRequest& m : ui.messages) n += m.text.rfind("KVX does not support transient ET", 0) == 0;
    return n;
  }
};

// Definitions are expected by ascending key, -999 before -7 before -5. Each takes two lines, so
// four lines mean a count of 2.
TEST_F(EtParamsTest, SteadyStateDefinitionsByKeyWithTheCatchAllOnlyBesideUsedKeys) {
  struct Case {
    const char* what;
    std::vector<double> rates;
    std::vector<std::string> lines;
  } cases[] = {
      {"all cells keyed", {-5, -5, -7},
       {"ET_7 EVT 3.0 1\n", "EVTLAY1 EVTLAY1 -7\n", "ET_5 EVT 2.0 1\n", "EVTLAY1 EVTLAY1 -5\n"}},
      {"keys nowhere", {0.1, 0.2, 0.3}, {}},
      {"keys beside rates", {-5, 0.1, 0.1},
       {"ET_999 EVT 1.0 1\n", "EVTLAY1 EVTLAY1 -999\n", "ET_5 EVT 2.0 1\n", "EVTLAY1 EVTLAY1 -5\n"}},
  };
  for (const Case& c : cases) {
    model(1, false);
    const Built b = build({c.rates});
    EXPECT_EQ(b.lines, c.lines) << c.what;
    EXPECT_EQ(b.npevt, static_cast<int>(c.lines.size() / 2)) << c.what;
    // Each case needs a fresh fixture. Ending with SetUp leaves one standing for the TearDown that
    // GoogleTest runs after the body.
    TearDown();
    SetUp();
  }
}

TEST_F(EtParamsTest, AnInactiveCellsKeyAndAReusedPeriodAddNoCluster) {
  model(2, false);
  // This is the only cell with key -7, so once it is inactive ET_7 must not be defined.
  mfCellRecord(geGet3DCell(1, 3, 1))->ibound = 0;
  mfModelData()->SetArealUseLast(1, 2, true);
  const Built b = build({{-5, -5, -7}, {-5, -5, -7}});
  EXPECT_EQ(b.lines, (std::vector<std::string>{"ET_5 EVT 2.0 1\n", "EVTLAY1 EVTLAY1 -5\n"}));
  EXPECT_EQ(b.npevt, 1);
}

TEST_F(EtParamsTest, ATransientModelWarnsOnceAndWritesTheValuesKeepingTheKeys) {
  model(2, true);
  const Built b = build({{-5, 0.1, -7}, {-7, -7, 0.2}});
  EXPECT_TRUE(b.lines.empty());
  EXPECT_EQ(b.npevt, 0);
  // Each key gives way to its parameter's value, -5 to 2.0 and -7 to 3.0, while plain rates such
  // as 0.1 stay.
  EXPECT_EQ(b.rates, (std::vector<std::vector<double>>{{2.0, 0.1, 3.0}, {3.0, 3.0, 0.2}}));
  EXPECT_EQ(warnings(), 1);
  EXPECT_TRUE(asked("KVX does not support transient ET parameters. No ET parameters will be saved to the EVT "
                    "file. All ET parameter starting values will be directly saved to the starting value arrays."));
  EXPECT_EQ(EMf2kParam::FindByName(mfSimulation()->parameters, "ET_5")->key, -5);
}

}  // namespace

namespace {

TEST(EtPeriodLines, TheCatchAllCarriesIetspfTwentyAndOnlyKeysOfThePeriodAreListed) {
  const std::map<int, std::set<int>> clusters = {{-999, {1, 2}}, {-7, {2}}, {-5, {1}}};
  const std::map<int, std::pair<std::string, double>> names = {
      {-999, {"ET_999", 1.0}}, {-7, {"ET_7", 3.0}}, {-5, {"ET_5", 2.0}}};
  std::vector<std::string> lines;
  int count = -1;
  mfCollectEvtPeriodParameterLines(clusters, names, lines, count, 2);
  EXPECT_EQ(lines, (std::vector<std::string>{"ET_999 20\n", "ET_7 0\n"}));
  EXPECT_EQ(count, 2);
  // The lines and count still hold the previous result, so this also proves that the call resets
  // both.
  mfCollectEvtPeriodParameterLines(clusters, {}, lines, count, 1);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(count, 0);
}

}  // namespace

// The transport model check: the basic transport, advection, dispersion, GCG and cometabolism
// checks, the run over the packages that are on, and the report lines the build makes of it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CheckerFixture.h"
#include "models/modflow/checker/OtherModelCheckers.h"
#include "models/modflow/checker/TransportCheckRun.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"

namespace {

// The first field suppresses warnings along with the -1 record that reports none. The second
// displays all messages, so the maximum of 0 in the third cuts nothing.
constexpr mcCheckOptions kAll{0, 1, 0}, kSuppressed{1, 1, 0};

class TransportCheckRunTest : public CheckerFixture {
 protected:
  // Two rows, five columns, two layers of sound transport cells with one species.
  void SetUp() override {
    CheckerFixture::SetUp();
    simulation(2, 5, 2);
    mtSpeciesList() = {EMtSpecies{"a"}};
    for (gridcellrec* c : ge3DGrid().cells) {
      auto t = std::make_unique<mtcellrec>();
      t->htop = t->dz = t->al = 1.0;
      t->prsity = 0.3;
      // One starting concentration for the one species; the two lists have to agree in length.
      t->sconc() = {0.0};
      mtSetCellRecord(c, std::move(t));
    }
    mtsimulationrec& sim = mtSimulation();
    sim.basic = std::make_unique<mtbasicrec>();
    sim.outputControl = std::make_unique<mtoutputrec>();
  }
  // The simulation record is global, so a package left on or a record left behind would change
  // what the next test's run reports.
  void TearDown() override {
    mtsimulationrec& sim = mtSimulation();
    sim.basic.reset(), sim.outputControl.reset(), sim.advection.reset(), sim.gcg.reset(), sim.cometabolism.reset();
    sim.mt3dmsReaction.reset(), sim.dispersion.reset();
    for (bool& on : sim.packages) on = false;
    mtSpeciesList().clear();
    CheckerFixture::TearDown();
  }
  static mtcellrec& transport(int i, int j, int k) { return *mtCellRecord(geGet3DCell(i, j, k)); }
  static void forEachTransportCell(const std::function<void(mtcellrec&, int k)>& set) {
    for (gridcellrec* c : ge3DGrid().cells) set(*mtCellRecord(c), c->k());
  }
  // Gives the check a fresh list and returns its records. The GCG and cometabolism checks take the
  // list alone and are passed directly; those that need options are wrapped in a lambda.
  template <class Check>
  static Records records(Check check) {
    mcErrorList list;
    check(list);
    return list.records;
  }
};

// The layer rule: a value that fails in every active cell of a layer gives one record with the
// layer number, under its own code; otherwise each failing cell gets a record with its id.
// Porosity uses 4 for a cell and 5 for a layer, HTOP 0 and 1.
TEST_F(TransportCheckRunTest, BasicTransportFollowsTheLayerRule) {
  forEachTransportCell([](mtcellrec& t, int k) {
    if (k == 2) t.prsity = 0.0;  // every active cell of layer 2
    if (k == 2) t.htop = 0.0;    // HTOP counts in the top layer only
  });
  const auto basic = [](mcCheckOptions o) { return records([o](mcErrorList& l) { mtCheckBasicTransport(l, o); }); };
  EXPECT_EQ(basic(kAll), (Records{{-3, -1, -1}, {5, 2, -1}, {-2, -1, -1}}));
  transport(1, 2, 1).htop = 0.0;
  EXPECT_EQ(basic(kAll), (Records{{-3, -1, -1}, {0, id(1, 2, 1), -1}, {5, 2, -1}, {-2, -1, -1}}))
      << "the HTOP cell code is 0";
  // Now the whole top layer fails, so a single layer record replaces the cell record of the step
  // before.
  forEachTransportCell([](mtcellrec& t, int k) { t.htop = k == 1 ? 0.0 : t.htop; });
  EXPECT_EQ(basic(kAll), (Records{{-3, -1, -1}, {1, 1, -1}, {5, 2, -1}, {-2, -1, -1}}));
  forEachTransportCell([](mtcellrec& t, int) { t.htop = 1.0; });

  transport(1, 1, 2).icbund = 0;
  // This cell is inactive and has a sound porosity, while the other nine of layer 2 are still
  // zero. The layer record 5 is kept only if the inactive cell is not counted; otherwise nine cell
  // records would appear.
  transport(1, 1, 2).prsity = 0.3;
  transport(2, 5, 1).prsity = 0.0;
  forEachTransportCell([](mtcellrec& t, int k) {
    if (k == 1) t.sconc()[0] = -1.0;
  });
  mtSimulation().outputControl->saveConcentration = false;
  EXPECT_EQ(basic(kAll), (Records{{-3, -1, -1}, {4, id(2, 5, 1), -1}, {5, 2, -1}, {6, -1, -1}, {41, 1, -1}}))
      << "an inactive cell takes no part; the unsaved concentrations take the place of -1";

  // The negative concentrations are still in the cells. A layer without active cells must not pass
  // as one whose active cells all fail, or an error would be listed here.
  forEachTransportCell([](mtcellrec& t, int) { t.icbund = 0; });
  EXPECT_EQ(basic(kSuppressed), (Records{{-3, -1, -1}, {-2, -1, -1}})) << "no active cells, nothing found";

  // The fixed head is set on the flow cell and is found although each transport cell is inactive.
  cell(1, 2, 1).ibound = -1;
  EXPECT_EQ(basic(kSuppressed), (Records{{-3, -1, -1}, {39, -1, -1}})) << "a fixed head without the SSM package";
  mtSimulation().packages[mtpkg::ssm] = true;
  EXPECT_EQ(basic(kSuppressed), (Records{{-3, -1, -1}, {-2, -1, -1}}));
}

TEST_F(TransportCheckRunTest, AdvectionDispersionGcgAndCometabolismSections) {
  mtSimulation().advection = std::make_unique<advectionrec>();
  advectionrec& adv = *mtSimulation().advection;
  adv.particles.numCellsMovePerStep = 1.5;
  // The 1.5 cells per step stays the same throughout, so the scheme decides whether it is
  // reported: 1 gives code 11, while 0 and 4 accept it.
  const struct {
    int scheme;
    mcCheckOptions options;
    Records expected;
  } advection[] = {
      {1, kSuppressed, {{-4, -1, -1}, {11, -1, -1}}},
      {0, kSuppressed, {{-4, -1, -1}, {-2, -1, -1}}},
      {4, kAll, {{-4, -1, -1}, {-1, -1, -1}, {-2, -1, -1}}},
  };
  for (const auto& c : advection) {
    adv.scheme = c.scheme;
    EXPECT_EQ(records([&](mcErrorList& l) { mtCheckAdvection(l, c.options); }), c.expected) << c.scheme;
  }

  // A zero gives 12 and a negative value 14, each once, so the negative one is not reported as
  // zero too. With both a warning and an error found, neither -1 nor -2 closes the section.
  transport(1, 3, 1).al = 0.0;
  transport(2, 3, 2).al = -2.0;
  EXPECT_EQ(records([](mcErrorList& l) { mtCheckDispersion(l, kAll); }),
            (Records{{-5, -1, -1}, {12, id(1, 3, 1), -1}, {14, id(2, 3, 2), -1}}));

  // No GCG record exists yet, so the check has to work without one.
  EXPECT_EQ(records(mtCheckGcg), (Records{{-8, -1, -1}, {-2, -1, -1}})) << "the defaults";
  mtSimulation().gcg = std::make_unique<gcgrec>();
  mtSimulation().mt3dmsReaction = std::make_unique<chemicalrec>();
  mtSimulation().mt3dmsReaction->sorptionType = 2;
  mtSimulation().gcg->relaxationFactor = -0.5;
  mtSimulation().gcg->printInterval = -1;
  EXPECT_EQ(records(mtCheckGcg), (Records{{-8, -1, -1}, {53, -1, -1}, {55, -1, -1}, {57, -1, -1}}))
      << "a negative print interval ends the section";

  EXPECT_EQ(records(mtCheckCometabolism), (Records{{-11, -1, -1}, {-2, -1, -1}, {-1, -1, -1}}));
  mtSimulation().cometabolism = std::make_unique<cometrec>();
  // Zeros are accepted here; just the three values made negative below are reported. Two of them
  // lie within blocks and their records carry a number, while the single value has -1. The errors
  // displace -2, but the closing -1 stays.
  mtSimulation().cometabolism->fill(0.0);
  (*mtSimulation().cometabolism)[cometvalue::akhalfr + 2] = -1.0;
  (*mtSimulation().cometabolism)[cometvalue::armin + 1] = -1.0;
  (*mtSimulation().cometabolism)[cometvalue::fractionActive] = -1.0;
  EXPECT_EQ(records(mtCheckCometabolism), (Records{{-11, -1, -1}, {85, 1, -1}, {86, 2, -1}, {92, -1, -1}, {-1, -1, -1}}));
}

TEST_F(TransportCheckRunTest, TheRunListsThePackagesThatAreOnAndTheLimitCutsLongRuns) {
  mcErrorList list;
  forEachTransportCell([](mtcellrec& t, int) { t.prsity = 0.0; });
  transport(1, 1, 1).prsity = transport(1, 1, 2).prsity = 0.3;
  // Together with the line above, this makes row 1 sound in both layers and leaves row 2 at zero.
  for (int j = 1; j <= 4; ++j) transport(1, j + 1, 1).prsity = transport(1, j + 1, 2).prsity = 0.3;
  // Ten cells of zero porosity, five a layer, none making its layer whole.
  mtSimulation().packages[mtpkg::gcg] = true;
  mtSimulation().packages[mtpkg::ssm] = true;
  const int count = mtRunMt3dCheck(list, kAll);
  ASSERT_EQ(count, list.count());
  // The local variable count hides the fixture's function of that name, hence the this->.
  EXPECT_EQ(this->count(list.records, 4), 10);

  mcReportLines lines;
  const int n = mtBuildMt3dCheck(list.records.data(), count, lines, {0, 0, 3});
  std::vector<std::string> texts;
  for (int k = 0; k < n; ++k) texts.push_back(lines.text[static_cast<std::size_t>(k)].data());
  ASSERT_GE(texts.size(), 5u);
  EXPECT_EQ(texts[0], "BASIC TRANSPORT PACKAGE:");
  EXPECT_EQ(texts[1], " Warning:  Porosity value is zero in cell i=2, j=1, k=1.");
  EXPECT_EQ(texts[4], "Maximum messages of same type exeeded...");
  EXPECT_EQ(lines.links[4], nullptr);
  EXPECT_EQ(texts[5], " No errors detected in this package.");
  // GCG was switched on before SSM, yet SSM is listed first: the order is the run's own. The basic
  // transport section appears without its package being switched on here.
  EXPECT_EQ(texts[6], "SOURCE/SINK MIXING PACKAGE:");
  EXPECT_EQ(texts.back(), " No errors detected in this package.");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "GCG PACKAGE:"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "ADVECTION PACKAGE:"), texts.end()) << "the package is off";

  // Two packages are still on, but without the basic record the run returns 0.
  mtSimulation().basic.reset();
  EXPECT_EQ(mtRunMt3dCheck(list, kAll), 0) << "no transport simulation";
  mcInstallOtherModelCheckers();
  EXPECT_EQ(mcGetCheckCallbacks(4).run, &mtRunMt3dCheck);
}

}  // namespace

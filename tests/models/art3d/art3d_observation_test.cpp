// The observation section of the simulation file, from an ART3D coverage with one measurement and
// a simulation of three species.
#include <gtest/gtest.h>

#include "Art3dFixture.h"
#include "base/text/GuidText.h"
#include "data/tree/TreeLookups.h"
#include "map/conmod/ConModFixture.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAttsRegistry.h"
#include "models/art3d/Art3dNewSimulation.h"
#include "models/art3d/Art3dObservationCoverages.h"
#include "models/art3d/Art3dTemplates.h"

namespace {

// Saves an ART3D simulation tied to a measurement coverage and compares the text of its
// observation section and the messages the save raises. The coverages, points and attributes are
// built first, then the grid, then the simulation, because making the simulation picks the
// coverage it observes. The tree, the coverage attributes and the series are shared program state,
// so set-up empties the tree and the attributes, and tear-down releases the grid, coverages and
// series again.
class Art3dObservationTest : public Art3dFixture {
 protected:
  void SetUp() override {
    Art3dFixture::SetUp();
    ptResetTree();
    fcDeleteAllCoverageAtts();
    fcInstallAttributeLayer();
  }
  void TearDown() override {
    daDelete3DGridData(0);  // before the tree that holds its item goes
    CoverageBuilder::FreeCoverageList();
    xyDeleteAllSeries();
    ptResetTree();
    fcDeleteAllCoverageAtts();
    feSetAttributeHooks(nullptr);
    Art3dFixture::TearDown();
  }
  // An ART3D coverage measuring the species named.
  coveragerec* observationCoverage(const std::set<std::string>& measured) {
    ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
    model->GetModel()->m_model = "ART3D";
    std::vector<art3dspeciesrec> species;
    for (const char* name : {"PCE", "TCE", "DCE", "VC"}) species.push_back({name});
    model->GetModel()->SetArt3dSpecies(species);
    coveragerec* c = nullptr;
    feNewFeatureCoverage(&c, &feCoverageList, true, model);
    // The measured names go in before the tables are rebuilt, so that attributes such as "Obs.
    // PCE" exist by the time a test sets them by name.
    fcGetCoverageAtts(c)->SetObsTypes(measured);
    fcGetCoverageAtts(c)->RebuildTables();
    return c;
  }
  static int point(coveragerec* c, double x, double y) {
    fpointrec* p = nullptr;
    const Point3d at{x, y, 5.0};
    feNewFeaturePoint(c, &p, 'p', &at);
    return p->info->id;
  }
};

TEST_F(Art3dObservationTest, OneMeasurementOfThreeSpeciesWeighsTheOthersZero) {
  coveragerec* c = observationCoverage({"PCE"});
  coveragerec* unmeasured = observationCoverage({"Color"});
  ECovAtts& atts = *fcGetCoverageAtts(c);
  const int first = point(c, 1.0, 2.0), second = point(c, 3.0, 4.0);
  ASSERT_TRUE(atts.SetDoubleValue(FK_POINT, first, "Obs. PCE std. dev", 2.0));
  // ART3D measurements are series: times and observed values.
  ASSERT_TRUE(atts.SetIntValue(FK_POINT, first, "Obs. PCE", xyNewSeries("obs", {500.0, 100.0, 500.0}, {1.0, 2.0, 3.0}, "a")));
  ASSERT_TRUE(atts.SetDoubleValue(FK_POINT, second, "Obs. PCE std. dev", 2.0));
  // The attribute is an integer because it holds the id of the series. Time 2000 lies past the
  // simulated time, which brings the late-time message.
  ASSERT_TRUE(atts.SetIntValue(FK_POINT, second, "Obs. PCE", xyNewSeries("obs", {2000.0}, {7.0}, "b")));
  point(unmeasured, 0.0, 0.0);
  buildMeshCentred(10, 10, 4);
  ASSERT_TRUE(artNewSimulationFromTemplate(ART_ETHENES));
  EXPECT_EQ(artSimulation().runOpts->obsCoverage, utGuidToText(c->guid)) << "the first coverage measuring ART3D";
  // The three species left still carry yields for four, so the rows are fitted before the save.
  artSimulation().species.pop_back();
  artFitYieldRows();
  artSetSimulationPath(path("obs.art"));
  ui.messages.clear();
  ASSERT_TRUE(artSaveSimulationFile());
  const std::string text = contents(path("obs.art"));
  // A weight is one over the squared deviation, 1 / (2.0 * 2.0) = 0.25. TCE and DCE are not
  // measured and weigh 0.0.
  EXPECT_NE(text.find("NOBS 2 \nWEIGHT\n0.250000 0.0 0.0 \n0.250000 0.0 0.0 \n"), std::string::npos) << text;
  // Of the two values at time 500 the later entry, 3, survives the merge, so three entries become
  // 2 times. The unmeasured species are written as -999.
  EXPECT_NE(text.find("\" 1.000000 2.000000 5.000000 2 \n100.000000 2.000000 -999.000000 -999.000000 \n"
                      "500.000000 3.000000 -999.000000 -999.000000 \n"),
            std::string::npos)
      << "times sorted, equal times merged: " << text;
  ASSERT_EQ(ui.messages.size(), 3u) << "the warning once per point, and the late time";
  EXPECT_EQ(ui.messages[0].text.rfind("ART3D requires that all Datasets", 0), 0u);
  EXPECT_EQ(ui.messages[2].text, "One of your observation points has a timestep outside of the defined simulation time.");

  // A coverage whose measurements are not ART3D species: every OBS line ends in "0 \n".
  artSimulation().runOpts->obsCoverage = utGuidToText(unmeasured->guid);
  EXPECT_EQ(artCountObservationCoverages(), 1) << "colour alone is no measurement";
  artSimulation().runOpts->obsCoverage = utGuidToText(c->guid);
  // The coverage still measures PCE, which now matches none of other, TCE and DCE, so the point's
  // line ends in 0 times where it had 2.
  artSimulation().species[0].name = "other";
  ASSERT_TRUE(artSaveSimulationFile());
  const std::string renamed = contents(path("obs.art"));
  EXPECT_NE(renamed.find(" 1.000000 2.000000 5.000000 0 \n"), std::string::npos) << renamed;

  // With no coverage chosen the whole section is left out, heading included.
  artSimulation().runOpts->obsCoverage.clear();
  ASSERT_TRUE(artSaveSimulationFile());
  EXPECT_EQ(contents(path("obs.art")).find("NOBS"), std::string::npos);
}

}  // namespace

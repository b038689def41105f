/*
 * Checks the risk analysis over a folder of model runs: which models and result types the folder
 * offers, which datasets a condition applies to, and the probability dataset that results. A
 * choice names a folder, a model and either solutions or loose realisations; each of these is one
 * run, and a cell's probability is the share of runs that meet the conditions. The run function
 * reports to the user interface and writes to the grid's scalar list, so the tests look there for
 * its outcome.
 */
#include <memory>

#include "RiskFolderFixture.h"
#include "base/io/TempFolder.h"
#include "data/tools/RiskAnalysis.h"
#include "data/tools/RiskFolders.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/StochasticFolders.h"

namespace {

class RiskAnalysisTest : public RiskFolderFixture {
 protected:
  static std::vector<float> values(functionrec* d, int step = 0) {
    std::vector<float> v;
    std::vector<unsigned char> f;
    d->GetScalarValues(step, v, f);
    return v;
  }
};

TEST_F(RiskAnalysisTest, FolderOffersItsModelsAndTheirCandidates) {
  ETreeItem* sub = ptInsertItem(folder, std::make_unique<ETreeItemFolder>(0), false, nullptr);
  ETreeItem* mf1 = solution(folder, SOLUTION_MODFLOW, {{"Head", {1, 2, 3}}});
  ETreeItem* mt = solution(folder, SOLUTION_MT3DMS, {{"Toluene", {1, 1, 1}}, {"Benzene", {2, 2, 2}}}, 11);
  ETreeItem* mf2 = solution(sub, SOLUTION_MODFLOW, {{"Head", {3, 2, 1}}});
  EXPECT_EQ(ptGetSolutionModelNames(folder), (std::vector<std::string>{"MODFLOW", "MT3DMS"}));
  // A scalar dataset outside any solution is what brings in "OTHER"; before it exists, only the
  // two models are offered.
  functionrec* loose = scalar("realisation 1", sub);
  scalar("elsewhere", root);  // outside the folder
  EXPECT_EQ(ptGetSolutionModelNames(folder), (std::vector<std::string>{"MODFLOW", "MT3DMS", "OTHER"}));

  std::vector<std::string> names;
  std::vector<ETreeItem*> solutions;
  ptGetSolutionTypeNames(folder, "MODFLOW", names, solutions);
  EXPECT_EQ(names, std::vector<std::string>{"Head"});
  EXPECT_EQ(solutions, (std::vector<ETreeItem*>{mf2, mf1})) << "tree order: the subfolder comes first";
  ptGetSolutionTypeNames(folder, "MT3DMS", names, solutions);
  // Type names come back sorted, not in the order stored, where Toluene is first. The vectors
  // still hold the previous answer when passed in, so the call has to replace their contents.
  EXPECT_EQ(names, (std::vector<std::string>{"Benzene", "Toluene"}));
  EXPECT_EQ(solutions, std::vector<ETreeItem*>{mt});

  std::vector<functionrec*> realisations;
  ptGetFolderDatasets(folder, names, realisations);
  EXPECT_EQ(names, std::vector<std::string>{"data set"});
  EXPECT_EQ(realisations, std::vector<functionrec*>{loose});
}

// The datasets a model offers below a folder: the scalar datasets of its solutions in tree order, or for
// "OTHER" the loose ones; the type names are those the model's solutions offer.
TEST_F(RiskAnalysisTest, FolderOffersTheScalarDatasetsOfAModelsSolutions) {
  ETreeItem* sub = ptInsertItem(folder, std::make_unique<ETreeItemFolder>(0), false, nullptr);
  ETreeItem* mf = solution(folder, SOLUTION_MODFLOW, {{"Head", {1, 2, 3}}});
  ETreeItem* mt = solution(sub, SOLUTION_MT3DMS, {{"Toluene", {1, 1, 1}}, {"Benzene", {2, 2, 2}}}, 11);
  vector("velocity", mt);
  functionrec* loose = scalar("realisation 1", sub);
  const auto datasetsOf = [](const ETreeItem* s) {
    std::vector<functionrec*> found;
    for (ETreeItemFunc* n : fnGetSolutionFunctions(s))
      if (n->GetKind() == TI_FUNC) found.push_back(n->GetDataSet());
    return found;
  };
  struct Case {
    const char* model;
    std::vector<std::string> names;
    std::vector<functionrec*> datasets;
  } cases[] = {
      {"MODFLOW", {"Head"}, datasetsOf(mf)},
      {"MT3DMS", {"Benzene", "Toluene"}, datasetsOf(mt)},
      {"OTHER", {"data set"}, {loose}},
      {"RT3D", {}, {}},
  };
  ASSERT_EQ(fnGetSolutionFunctions(mt).size(), 3u);
  ASSERT_EQ(datasetsOf(mt).size(), 2u) << "the vector dataset is no candidate";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    // Starting with stale entries shows that the call clears both lists, also for a model such as
    // RT3D that has nothing in the folder.
    std::vector<std::string> names{"stale"};
    std::vector<functionrec*> datasets{nullptr};
    ptGetSolutionDatasetTypes(folder, c.model, names, datasets);
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(datasets, c.datasets);
  }
}

TEST_F(RiskAnalysisTest, FolderWithoutSolutionRecordIsPassedOver) {
  // A solution item without a record has no model. It must neither be read as one nor turn up
  // under "OTHER".
  ETreeItem* bare = ptInsertItem(folder, std::make_unique<ETreeItemSolution>(nullptr), false, nullptr);
  ASSERT_NE(bare, nullptr);
  solution(folder, SOLUTION_MODFLOW, {{"Head", {1, 2, 3}}});
  EXPECT_EQ(ptGetSolutionModelNames(folder), std::vector<std::string>{"MODFLOW"});
  std::vector<std::string> names;
  std::vector<ETreeItem*> solutions;
  ptGetSolutionTypeNames(folder, "OTHER", names, solutions);
  EXPECT_TRUE(solutions.empty());
  EXPECT_TRUE(names.empty());
}

TEST_F(RiskAnalysisTest, ResultRulesMatchByModelCodeAndName) {
  struct Case {
    const char* what;
    int model;
    const char* dataset;
    int dataCode;
    const char* condition;
    const char* ruleModel;
    bool matches;
  } cases[] = {
      {"MODFLOW heads by data code, any name", SOLUTION_MODFLOW, "Heads of run 1", 8, "Head", "MODFLOW", true},
      {"MODFLOW other data codes", SOLUTION_MODFLOW, "Head", 9, "Head", "MODFLOW", false},
      {"MODFLOW rule on an MT3DMS solution", SOLUTION_MT3DMS, "Head", 8, "Head", "MODFLOW", false},
      {"MT3DMS species by name", SOLUTION_MT3DMS, "Benzene", 11, "Benzene", "MT3DMS", true},
      {"MT3DMS another species", SOLUTION_MT3DMS, "Toluene", 11, "Benzene", "MT3DMS", false},
      {"RT3D species of an MT3DMS run, by name", SOLUTION_MT3DMS, "Benzene", 11, "Benzene", "RT3D", true},
      {"species rule on a MODFLOW solution", SOLUTION_MODFLOW, "Benzene", 11, "Benzene", "MT3DMS", false},
      {"FEMWATER head", SOLUTION_FEMWATER, "any", 17, "Head", "FEMWATER", true},
      {"FEMWATER head code, concentration asked", SOLUTION_FEMWATER, "any", 17, "Concentration", "FEMWATER", false},
      {"SEEP2D pore pressure", SOLUTION_SEEP2D, "any", 4, "Pore Pressure", "SEEP2D", true},
      {"unknown model", SOLUTION_MODFLOW, "Head", 8, "Head", "NOSUCH", false},
  };
  // MODFLOW, FEMWATER and SEEP2D rules go by data code, so the dataset's name does not matter;
  // species rules go by name, and an RT3D rule also accepts an MT3DMS run. Each case adds a
  // solution of its own and tests its only dataset.
  for (const Case& c : cases) {
    ETreeItem* s = solution(folder, c.model, {{c.dataset, {1, 2, 3}}}, c.dataCode);
    functionrec* d = fnGetSolutionFunctions(s).front()->GetDataSet();
    EXPECT_EQ(obDatasetMatchesName(c.condition, c.ruleModel, *d), c.matches) << c.what;
  }
  // A dataset outside any solution folder matches no rule.
  functionrec* loose = scalar("Head", folder);
  // Name and data code both fit the rule, so only the lack of a solution above the dataset can
  // make it fail.
  loose->dataCode = 8;
  EXPECT_FALSE(obDatasetMatchesName("Head", "MODFLOW", *loose));
}

TEST_F(RiskAnalysisTest, ThresholdChoiceTestsOnlyTheResultsTheModelRuleGives) {
  bool modified = false;
  DataSetItemServices services;
  services.setProjectModified = [&] { modified = true; };
  fnSetDataSetItemServices(services);
  RiskAnalysisChoice choice;
  choice.folder = folder;
  choice.model = "MODFLOW";
  // Each run also holds a drawdown (another data code) that the head condition must not test.
  for (std::vector<float> heads : {std::vector<float>{11, 9, 20}, {12, 11, 5}}) {
    ETreeItem* s = solution(folder, SOLUTION_MODFLOW, {{"Head", heads}});
    // The zeros could never exceed 10, so testing the drawdown as well would pull the
    // probabilities down.
    scalar("Drawdown", s, {{0, 0, 0}})->dataCode = 30;
    choice.solutions.push_back(s);
  }
  choice.conditions = {{"Head", true, 10.0}};
  choice.title = "P head above 10";
  grid.activity = {1, 0, 1};
  fnRunRiskAnalysis(choice);
  functionrec* p = fnFindDataSetByName(&grid.scalars, "P head above 10");
  ASSERT_NE(p, nullptr);
  // Heads above 10: the first cell in both runs (11 and 12), the second only in the second run
  // (11), the third only in the first run (20).
  EXPECT_EQ(values(p), (std::vector<float>{1.0f, 0.5f, 0.5f}));
  // The grid's inactive cell keeps its probability and is written inactive.
  std::vector<float> v;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(p->GetScalarValues(0, v, flags));
  EXPECT_EQ(flags, grid.activity);
  EXPECT_TRUE(modified);
  EXPECT_TRUE(ui.messages.empty());

  // A model without solutions in the folder: nothing to count, and the user is told.
  choice.model = "MT3DMS";
  // The solutions belong to the earlier model and are cleared, as the new model has none in this
  // folder.
  choice.solutions.clear();
  fnRunRiskAnalysis(choice);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, RISK_NOTHING_TEXT);
}

TEST_F(RiskAnalysisTest, LooseRealisationsAreRunsOfTheirOwn) {
  // Two steps each; step t of the result counts step t of every realisation.
  functionrec* a = scalar("a", folder, {{5, 15, 25}, {30, 30, 30}});
  functionrec* b = scalar("b", folder, {{15, 15, 5}, {0, 30, 30}});
  functionrec* p = fnThresholdProbabilityOther({{"data set", true, 10.0}, {"data set", false, 20.0}}, {a, b},
                                               "between", folder, true, {});
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetNumTimesteps(), 2);
  // Above 10 and below 20 in step 0: the first cell holds 5 and 15, so one run of two; the second
  // 15 and 15, so both; the third 25 and 5, so none.
  EXPECT_EQ(values(p, 0), (std::vector<float>{0.5f, 1.0f, 0.0f}));
  EXPECT_EQ(values(p, 1), (std::vector<float>{0.0f, 0.0f, 0.0f}));
  functionrec* either = fnThresholdProbabilityOther({{"data set", true, 20.0}, {"data set", false, 10.0}}, {a, b},
                                                    "outside", folder, false, {});
  ASSERT_NE(either, nullptr);
  // With the flag false, one condition is enough. Above 20 or below 10 holds for the 5 in the
  // first cell, for neither 15 in the second, and for both 25 and 5 in the third.
  EXPECT_EQ(values(either, 0), (std::vector<float>{0.5f, 0.0f, 1.0f}));
  // Without realisations there is no run to divide by, so no dataset is made.
  EXPECT_EQ(fnThresholdProbabilityOther({{"data set", true, 1.0}}, {}, "none", folder, true, {}), nullptr);
}

// A probability that cannot be written is told by the writers: the folder's results are there, so
// the user is not also told they are missing.
TEST_F(RiskAnalysisTest, AResultThatCannotBeWrittenIsNotToldAsMissingResults) {
  RiskAnalysisChoice choice;
  choice.folder = folder;
  choice.model = RISK_OTHER_MODEL;
  choice.realisations = {scalar("a", folder, {{5, 15, 25}})};
  choice.conditions = {{"data set", true, 10.0}};
  choice.title = "P above 10";
  // Broken only now, because the realisation above needs a file of its own first.
  ioSetTempFolderSource([] { return std::string("/nonexistent-zelt-folder/"); });
  fnRunRiskAnalysis(choice);
  // Restored before the checks, since a failing ASSERT leaves the test at once.
  ioSetTempFolderSource({});
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Error in fnInitializeBinaryFile called from fnNewFunctionToScalarList.");
  for (const auto& message : ui.messages) EXPECT_NE(message.text, RISK_NOTHING_TEXT);
}

TEST_F(RiskAnalysisTest, CaptureChoiceGoesToTheInstalledAnalysis) {
  RiskAnalysisChoice choice;
  // With threshold false the run goes to the capture zone analysis and only the capture part of
  // the choice is passed on.
  choice.threshold = false;
  choice.capture.folder = folder;
  choice.capture.duration = 25.0;
  fnRunRiskAnalysis(choice);  // nothing installed: nothing happens
  std::vector<CaptureZoneRequest> requests;
  fnSetCaptureZoneAnalysis([&](const CaptureZoneRequest& r) { requests.push_back(r); });
  fnRunRiskAnalysis(choice);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].folder, folder);
  EXPECT_EQ(requests[0].duration, 25.0);
  // The capture branch hands over the request and adds no dataset itself.
  EXPECT_EQ(grid.scalars.count(), 0);
}

}  // namespace

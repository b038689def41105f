// Optimal values read from PEST ".par" and MODFLOW-2000 "_pa" files: parameters by name in any
// case, pilot-point values by "sc%dv%d" within their table, catch-all names left out, and a file
// that cannot be read whole changes nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "models/modflow/simulation/OptimalValues.h"
#include "models/modflow/simulation/Parameters.h"
#include "support/PilotPointSet.h"

namespace {

// A small parameter list and one pilot-point table are filled from text files, and the tests check
// which names take a value, which are passed over and that a failed read leaves both untouched.
// The file's extension chooses how it is read. The tests further down take the next step and store
// such tables as data sets on a scatter set, which the parameter's pilot points must then refer
// to.
class OptimalValuesTest : public ::testing::Test {
 protected:
  // The path is remembered so that TearDown can delete the file, and the temporary stream is
  // closed before the caller reads it.
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path) << text;
    written.push_back(path);
    return path;
  }
  void TearDown() override {
    for (const std::string& p : written) std::remove(p.c_str());
  }
  // The found pointer is used unchecked, so the name must be in the list.
  double start(const std::string& name) { return EMf2kParam::FindByName(list, name)->startValue; }

  mfparameterlist list = {{"HK_1", kParamHK, -1, 1.0}, {"RCH_1", kParamRecharge, -2, 1.0}, {"HK_999", kParamHK, -999, 1.0}};
  // The key is the first number in a pilot-point name and the second counts the points from one:
  // sc2v3 is element 2 of table 2.
  mfpilotpointtables tables = {{2, std::vector<float>(3, 0.0f)}};
  std::vector<std::string> written;
  std::string error;
};

TEST_F(OptimalValuesTest, ParFileSetsNamedParametersAndPilotPointsWithinTheirTable) {
  // Table 2 has points 1 to 3, so sc2v0 and sc2v4 fall outside it, sc5v1 has no table and nobody
  // is no parameter. All four are passed over without failing the read.
  const std::string path = write("opt.par", "single point\nhk_1 12.5 1.0 0.0\nsc2v3 0.7 1.0 0.0\nsc2v0 9.0 1 0\n"
                                            "sc2v4 9.0 1 0\nsc5v1 9.0 1 0\nHK_999 3.0 1 0\nnobody 4.0 1 0\n");
  ASSERT_TRUE(mfReadOptimalValues(path, list, tables, error));
  EXPECT_EQ(start("HK_1"), 12.5);
  EXPECT_EQ(EMf2kParam::FindByName(list, "HK_1")->currentValue, 12.5);
  EXPECT_EQ(start("HK_999"), 1.0);
  EXPECT_EQ(tables[2], (std::vector<float>{0.0f, 0.0f, 0.7f}));
  // The value for sc5v1 must not create a table 5 on the way.
  EXPECT_EQ(tables.size(), 1u);
}

TEST_F(OptimalValuesTest, AnUnreadableParLineChangesNothing) {
  // The second line is valid and comes before the bad one, so HK_1 keeps its 1.0 just if nothing
  // is stored until the whole file has been read. The reported line number counts the header.
  const std::string path = write("bad.par", "single point\nhk_1 12.5 1.0 0.0\nrch_1 abc\nsc2v1 5 1 0\n");
  EXPECT_FALSE(mfReadOptimalValues(path, list, tables, error));
  EXPECT_EQ(error, "line 3");
  EXPECT_EQ(start("HK_1"), 1.0);
  EXPECT_EQ(tables[2], std::vector<float>(3, 0.0f));
  EXPECT_FALSE(mfReadOptimalValues(::testing::TempDir() + "missing.par", list, tables, error));
  EXPECT_EQ(error, "Could not open PAR file.");
}

TEST_F(OptimalValuesTest, PaBlocksTakeTheLineBeforeTheNextBlockAndTheLastLine) {
  // In a block the last line wins: HK_1 takes 4.5 from its second line and not 3.5. RCH_1 has no
  // block after it, so its value is settled by the end of the file.
  const std::string path = write("run1._pa", "PARAMETER: HK_1\n  ITER VALUE\n  1 3.5\n  2 4.5\nPARAMETER: sc2v2\n"
                                             "  1 0.25\nPARAMETER: HK_999\n  1 7.5\nPARAMETER: RCH_1\n  1 0.001\n"
                                             "  2 0.002\n");
  ASSERT_TRUE(mfReadOptimalValues(path, list, tables, error));
  EXPECT_EQ(start("HK_1"), 4.5);
  EXPECT_EQ(start("RCH_1"), 0.002);
  EXPECT_EQ(start("HK_999"), 7.5) << "only a PEST file passes over names holding 999";
  EXPECT_EQ(tables[2][1], 0.25f);
}

// Only names of the pilot-point form are pilot points: a parameter whose own name begins with "sc"
// still takes its value, from either file.
TEST_F(OptimalValuesTest, ParametersWhoseNamesBeginWithScAreTaken) {
  // Sc2 matches the pilot-point form up to its first number and then stops, which makes it the
  // closest name that must still count as a parameter.
  list.push_back({"SCOND_1", kParamHK, -3, 1.0});
  list.push_back({"Sc2", kParamHK, -4, 1.0});
  const struct {
    const char* name;
    const char* text;
  } cases[] = {{"sc.par", "single point\nscond_1 0.5 1 0\nsc2 0.25 1 0\nsc2v1 0.75 1 0\n"},
               {"sc._pa", "PARAMETER: SCOND_1\n  1 0.5\nPARAMETER: Sc2\n  1 0.25\nPARAMETER: sc2v1\n  1 0.75\n"}};
  for (const auto& c : cases) {
    // The values are put back before each file, so what the first one stored cannot make the
    // second one pass.
    for (const char* name : {"SCOND_1", "Sc2"}) EMf2kParam::FindByName(list, name)->startValue = 1.0;
    tables[2].assign(3, 0.0f);
    ASSERT_TRUE(mfReadOptimalValues(write(c.name, c.text), list, tables, error)) << c.name;
    EXPECT_EQ(start("SCOND_1"), 0.5) << c.name;
    EXPECT_EQ(start("Sc2"), 0.25) << c.name;
    EXPECT_EQ(tables[2][0], 0.75f) << c.name;
  }
}

TEST_F(OptimalValuesTest, AnotherExtensionReadsNothing) {
  const std::string path = write("opt.txt", "header\nhk_1 12.5\n");
  // Reading nothing still counts as success; the unchanged 1.0 is what shows that the file was
  // ignored.
  EXPECT_TRUE(mfReadOptimalValues(path, list, tables, error));
  EXPECT_EQ(start("HK_1"), 1.0);
}

}  // namespace

namespace {

class PilotPointStoreTest : public ::testing::Test {
 protected:
  // The scatter sets live in a shared list, and both tests make one called "pilots", so none may
  // be left behind.
  void TearDown() override { scDeleteAllScatterSets(scGet2DScatterList()); }
};

// One HK parameter whose pilot points are the set "pilots", at the scatter index.
mfparameterlist pilotPointParameter(int scatterIndex) {
  mfparameterlist list = {{"HK_1", kParamHK, -1, 1.0}};
  EMf2kParam& p = list.front();
  p.usesPilotPoints = true;
  // This must equal the key of the value table meant for the parameter, which is 2 in the first
  // test and 1 in the second.
  p.scatterIndex = scatterIndex;
  p.PilotPoints().is2D = true;
  p.PilotPoints().SetScatterSetName("pilots");
  return list;
}

TEST_F(PilotPointStoreTest, ImportingTwiceLeavesOneDataSetThatThePilotPointsUse) {
  scatterrec* set = makePilotPointSet("pilots", 3);
  mfparameterlist list = pilotPointParameter(2);
  EMf2kParam& p = list.front();
  const mfpilotpointtables tables = {{2, {1.0f, 2.0f, 3.0f}}};
  mfStorePilotPointValues(list, tables, "run1");
  // The second import has the same run name and so makes the same data set name. It must replace
  // the first data set, not add another beside it.
  mfStorePilotPointValues(list, tables, "run1");
  int named = 0;
  // The comparison adds 1 for each data set with that name and 0 for the others.
  for (functionrec* d = set->points.scalars.head(); d; d = d->next.get()) named += d->GetName() == "HK_1 (run1)";
  EXPECT_EQ(named, 1);
  EXPECT_EQ(p.PilotPoints().dataSetName, "HK_1 (run1)");

  mfInstallPilotPointCounter();
  EXPECT_EQ(mfCountPilotPoints(p), 3);
  // No scatter set has this name, and the count must then be 0, not the 3 found before.
  p.PilotPoints().SetScatterSetName("other");
  EXPECT_EQ(mfCountPilotPoints(p), 0);
  // The counter is a shared hook, so it is taken out again before other tests run.
  mfSetPilotPointCounter(nullptr);
}

// The set-up takes the new data set's one step even when it last used a later step of a transient
// data set, so the package writers still find the imported values.
TEST_F(PilotPointStoreTest, TheNewDataSetsStepIsTheOneThePilotPointsUse) {
  scatterrec* set = makePilotPointSet("pilots", 2);
  mfparameterlist list = pilotPointParameter(1);
  EMf2kParam& p = list.front();
  // The pilot points start at time 5.0, as if a later step had been in use. The import has to
  // replace that time for the index at the end to be 0.
  p.PilotPoints().SetTime(5.0);
  mfStorePilotPointValues(list, {{1, {4.0f, 6.0f}}}, "run1");
  functionrec* made = p.PilotPoints().FindDataSet(set);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->GetName(), "HK_1 (run1)");
  EXPECT_EQ(p.PilotPoints().GetTimeStepIndex(made), 0);
}

}  // namespace

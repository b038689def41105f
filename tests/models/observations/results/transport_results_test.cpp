// Transport observation results: the MT3DMS ".pst" records and the ART3D time-series file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "base/text/GuidText.h"
#include "data/DataSetExport.h"
#include "models/art3d/Art3dSimulation.h"
#include "models/mt3d/TransportObservationData.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/observations/ObservationFixture.h"
#include "models/observations/results/ComputedValues.h"
#include "models/observations/results/TransportObservationResults.h"

namespace {

constexpr double kTransportResultsNone = -9999999.0;

class TransportResults : public ObservationFixture {
 protected:
  void SetUp() override {
    ObservationFixture::SetUp();
    folder = std::filesystem::temp_directory_path() / ("transportresults_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    artResetSimulation();
    mtSetSuperFileName("");
    mtSpecies().clear();
    mtSimulation().exists = mtSimulation().packages[mtpkg::tob] = false;
    std::filesystem::remove_all(folder);
    ObservationFixture::TearDown();
  }
  std::string path(const std::string& name) const { return (folder / name).string(); }
  // The 15-byte header and the records (12-character name, time, value).
  void writePst(const std::vector<std::tuple<std::string, float, float>>& records, std::size_t cut = 0) const {
    std::string bytes = "MT3DMS_TOB_5.00";
    for (const auto& [name, time, value] : records) {
      std::string field(12, ' ');
      field.replace(0, name.size(), name);
      bytes += field;
      bytes.append(reinterpret_cast<const char*>(&time), 4);
      bytes.append(reinterpret_cast<const char*>(&value), 4);
    }
    bytes.resize(bytes.size() - cut);
    std::ofstream(path("run.pst"), std::ios::binary) << bytes;
  }

  std::filesystem::path folder;
  const std::map<std::string, std::string> names{
      {"c1", "abc POINT 3 1.0 2.0"}, {"c2", "abc POINT 4 1.0 2.0"}, {"c3", "abc POINT 5 1.0 2.0"}};
  // c3 names a species past the two.
  const std::map<std::string, int> species{{"c1", 2}, {"c2", 1}, {"c3", 3}, {"other", 1}};
};

TEST_F(TransportResults, PstRecordsFillTheirSpeciesAtTheOutputTimes) {
  EObsResultTable table;
  writePst({});
  EXPECT_TRUE(obReadPstFile(path("run.pst"), names, species, {"1.0"}, 2, kTransportResultsNone, table));
  EXPECT_TRUE(table.empty());
  writePst({{"c1", 1.0f, 0.5f}, {"c2", 1.5f, 9.0f}, {"c3", 1.0f, 9.0f}, {"other", 1.0f, 9.0f}, {"c2", 2.0f, 0.25f}});
  ASSERT_TRUE(obReadPstFile(path("run.pst"), names, species, {"1.0", "2.0"}, 2, kTransportResultsNone, table));
  EXPECT_EQ(table, (EObsResultTable{{"abc POINT 3 1.0 2.0", {{"1.0", {0.0, 0.5}}}},
                                    {"abc POINT 4 1.0 2.0", {{"2.0", {0.25, 0.0}}}}}));
  // A file cut inside a record loses every value.
  writePst({{"c1", 1.0f, 0.5f}, {"c1", 2.0f, 0.5f}}, 3);
  EXPECT_FALSE(obReadPstFile(path("run.pst"), names, species, {"1.0", "2.0"}, 2, kTransportResultsNone, table));
  EXPECT_TRUE(table.empty());
  std::ofstream(path("run.pst"), std::ios::binary) << "short";
  EXPECT_FALSE(obReadPstFile(path("run.pst"), names, species, {"1.0"}, 2, kTransportResultsNone, table));
}

// The species of each observation comes from its line of the input: a screened point's pair line and
// a flux group's cells are passed over.
TEST_F(TransportResults, TheTobInputGivesEachObservationItsSpecies) {
  std::ofstream(path("run.tob")) << "# TOBS package input file (KVX - 6.0)\n#KVXCOMMENT abc POINT 3 1.0 2.0 conc0\n"
                                    "20 20 2\nrun 33 35 36\n2 1.0 1 0 0\n"
                                    "conc0 -2 1 1 2 -1 0.0 0.0 -1 0\n1 0.5 2 0.5\n"
                                    "conc1 1 1 1 1 -1 0.0 0.0 -1 0\n"
                                    "2 1 0\n1 2 1\nno_chdf0 1 -1 -1 0\n1 1 1 1\n1 1 2 1\n1 1 1\nno_chdf1 2 -1 -1 0\n1 1 1 1\n";
  std::unique_ptr<FILE, int (*)(FILE*)> tob(std::fopen(path("run.tob").c_str(), "r"), &std::fclose);
  ASSERT_TRUE(tob);
  std::map<std::string, int> found;
  obReadTobSpecies(tob.get(), found);
  EXPECT_EQ(found, (std::map<std::string, int>{{"conc0", 2}, {"conc1", 1}, {"no_chdf0", 1}, {"no_chdf1", 2}}));
}

TEST_F(TransportResults, TheArt3dFileGivesTheDatasetsColumnAtExactTimesForItsPoints) {
  coveragerec* coverage = observingCoverage({"Head"});
  const std::string guid = utGuidToText(coverage->guid);
  const std::string longName(51, 'n');
  std::ofstream(path("run.ats")) << "Coverage: " << guid << "\n"
                                 << "Point Time Benzene Toluene\n"
                                 << "w1 1.0 0.5 0.75\n"
                                 << "w1 1.0 9.0 9.0\n"  // the first line of a time wins
                                 << "w1 2.0 0.25\n"     // fewer values than species: nothing
                                 << "w2 1.0 0.1 0.2\n"
                                 << "w1 2.0 9.0 9.0\n"  // a second group of a point is dropped
                                 << longName << " 1.0 3.0 3.0\n";
  const std::vector<std::string> points{"w1", "w2", longName, "w3"};
  obvaluematrix values(3, std::vector<double>(4, kTransportResultsNone));
  const double offByOneBit = std::nextafter(1.0, 2.0);
  obReadArt3dTimeSeries(path("run.ats"), "TOLUENE", *coverage, 2, points, values, {1.0, 2.0, offByOneBit});
  EXPECT_EQ(values, (obvaluematrix{{0.75, 0.2, kTransportResultsNone, kTransportResultsNone}, {kTransportResultsNone, kTransportResultsNone, kTransportResultsNone, kTransportResultsNone}, {kTransportResultsNone, kTransportResultsNone, kTransportResultsNone, kTransportResultsNone}}));
  EXPECT_TRUE(ui.messages.empty());

  std::ofstream(path("bad.ats")) << "Coverages: " << guid << "\nPoint Time Toluene\nw1 1.0 0.5\n";
  obReadArt3dTimeSeries(path("bad.ats"), "Toluene", *coverage, 1, points, values, {1.0});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, path("bad.ats") + " is not a valid timestep file.  Read aborted.");
  EXPECT_EQ(values[0][0], 0.75);
}

// ART3D writes one value per species of its simulation; the conceptual model may name only the
// species its measurements observe.
TEST_F(TransportResults, TheArt3dFileOfASolutionHoldsAValuePerSpeciesOfTheSimulation) {
  for (const char* name : {"Benzene", "Toluene", "Xylene"}) artAppendSpecies(name);
  coveragerec* coverage = observingCoverage({}, "ART3D");
  atts(coverage).GetConMod()->SetArt3dSpecies({{"Toluene"}});
  std::ofstream(path("run.ats")) << "Coverage: " << utGuidToText(coverage->guid) << "\n"
                                 << "Point Time Benzene Toluene Xylene\n"
                                 << "w1 1.0 0.5 0.75 0.125\n";
  functionrec* toluene = dataset(solution(path("run.dss"), SOLUTION_ART3D), "Toluene", 0, {{0}}, {1.0});
  ASSERT_TRUE(toluene);
  obvaluematrix values(1, std::vector<double>(1, kTransportResultsNone));
  obReadArt3dTimeSeriesFile(toluene, coverage, {"w1"}, values, {1.0});
  EXPECT_EQ(values, (obvaluematrix{{0.75}}));
}

// A dataset saved into the project loads its steps from the file only when first used; its results
// are read at its own output times all the same.
TEST_F(TransportResults, AnMt3dSolutionSavedIntoTheProjectReadsItsResultsAtItsOutputTimes) {
  mtSimulation().exists = mtSimulation().packages[mtpkg::tob] = true;
  mtSpecies() = {{"a"}, {"b"}};
  mtSetSuperFileName(path("run.mts"));
  std::ofstream(path("run.tob")) << "# TOBS package input file (KVX - 6.0)\n#KVXCOMMENT abc POINT 3 1.0 2.0 conc0\n"
                                    "20 20 0\nrun 33 0 0\n1 1.0 1 0 0\nconc0 1 1 1 2 10.0 0.0 0.0 -1 0\n";
  writePst({{"conc0", 10.0f, 0.5f}});
  functionrec* conc = dataset(solution(path("run.ucn"), SOLUTION_MT3DMS), "a", 0, {{1, 2, 3}, {4, 5, 6}}, {0.0, 10.0});
  ASSERT_TRUE(conc);
  const EObsResultTable expected{{"abc POINT 3 1.0 2.0", {{"10.0", {0.0, 0.5}}}}};
  EObsResultTable table;
  EXPECT_TRUE(obReadTransportObservations(conc, table));
  EXPECT_EQ(table, expected);

  // What a save leaves: the dataset reads from its group in the saved file, its steps not loaded yet.
  ASSERT_TRUE(fnWriteZopaDatasetFile(path("saved.h5"), conc, MK_GRID3D, VALUE_KIND_SCALAR));
  conc->DeleteTimesteps();
  conc->loadMode = LOAD_ZOPA_BACKED;
  conc->floatValues = true;
  conc->SetFilePath(path("saved.h5"));
  conc->groupPath = "/Datasets/a";
  EXPECT_TRUE(obReadTransportObservations(conc, table));
  EXPECT_EQ(table, expected);
}

}  // namespace

// Pilot-point parameters in the LPF definitions, their multiplier arrays and their SEN lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Mf2kBcFixture.h"
#include "PilotPointSet.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/mf2kfiles/EstimationFiles.h"
#include "models/modflow/mf2kfiles/LpfParameterDefinitions.h"
#include "models/modflow/mf2kfiles/ParameterArrays.h"
#include "models/modflow/mf2kfiles/ZoneMultFiles.h"
#include "models/modflow/simulation/Mf2kParam.h"

namespace {

class PilotPointsTest : public Mf2kBcFixture {
 protected:
  void TearDown() override {
    pilots.reset();
    Mf2kBcFixture::TearDown();
  }
  // A 2 x 2 x 3 model whose HK is key -1 in the keyed layers (from the top), 5.0 below.
  void model(int keyedLayers = 2) {
    simulation(2, 2, 3, 1);
    for (int k = 1; k <= 3; ++k)
      for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
          geGet3DCell(i, j, k)->data->modflow->horizontalConductivity = k <= keyedLayers ? -1.0 : 5.0;
  }
  // One point over each cell centre (the grid spans 20 x 20), valued 2, 4, 6, 8 unless given.
  void fourPoints(const std::vector<float>& values = {2, 4, 6, 8}) {
    pilots = std::make_unique<TestPilotPoints>(
        std::vector<std::pair<double, double>>{{5.0, 5.0}, {15.0, 5.0}, {5.0, 15.0}, {15.0, 15.0}}, values);
    ASSERT_NE(pilots->set, nullptr);
  }
  static EMf2kParam pilotParameter() { return TestPilotPoints::Parameter(3); }
  struct Written {
    std::string text;
    int count = 0;
  };
  Written writeLpf(const mfparameterlist& list) {
    std::vector<mfRealLayer> hk(3, mfRealLayer(2, std::vector<double>(2, 5.0)));
    for (int k = 0; k < 2; ++k) hk[k] = mfRealLayer(2, std::vector<double>(2, -1.0));
    const mflpfkeyarrays keys{&hk, nullptr, nullptr, nullptr, nullptr, nullptr};
    mflpfcatchallflags flags(3, std::array<int, kLpfNumFlags>{});
    mfparameterarrays arrays;
    EXPECT_TRUE(mfOpenZoneAndMultiplierFiles(arrays, base()));
    std::FILE* f = std::fopen(path("model.lpf").c_str(), "w");
    Written w;
    w.count = mfWriteLpfParameterDefinitions(list, f, flags, keys, 2, 2, 3, &arrays);
    std::fclose(f);
    CloseArrayFiles(arrays);
    w.text = read("model.lpf");
    return w;
  }
  // The MULT file's arrays by name: the values that follow each name line.
  std::vector<std::pair<std::string, std::vector<double>>> multArrays() const {
    std::istringstream in(read("model.mlt"));
    std::vector<std::pair<std::string, std::vector<double>>> arrays;
    std::string line;
    std::getline(in, line);  // the count
    while (std::getline(in, line)) {
      if (line.rfind("sc", 0) == 0) {
        arrays.push_back({line, {}});
        continue;
      }
      std::istringstream values(line);
      double v = 0.0;
      if (line.find("INTERNAL") == std::string::npos && !arrays.empty())
        while (values >> v) arrays.back().second.push_back(v);
    }
    return arrays;
  }
  std::unique_ptr<TestPilotPoints> pilots;
};

TEST_F(PilotPointsTest, FourPointsOfSetThreeInLayersOneAndTwoGiveFourParametersWithTheirWeights) {
  model();
  ASSERT_NO_FATAL_FAILURE(fourPoints());
  const Written w = writeLpf({pilotParameter()});
  EXPECT_EQ(w.count, 4);
  std::string expected;
  for (int n = 1; n <= 4; ++n) {
    const std::string name = "sc3v" + std::to_string(n);
    expected += name + " HK " + std::to_string(2 * n) + ".0 2\n1 " + name + " KHLAY1 -1\n2 " + name + " KHLAY2 -1\n";
  }
  EXPECT_EQ(w.text, expected);
  mfRealLayer weights(2, std::vector<double>(2, 0.0));
  EXPECT_FALSE(inGetPointWeights(1, weights));  // freed once the arrays are written

  // Each point sits on one cell centre: its weight is 1 there and 0 elsewhere (within the engine's
  // rounding), and the four arrays cover the four cells once.
  const auto arrays = multArrays();
  ASSERT_EQ(arrays.size(), 4u) << read("model.mlt");
  EXPECT_EQ(read("model.mlt").substr(0, 10), "4        \n");
  std::vector<double> sum(4, 0.0);
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(arrays[n].first, "sc3v" + std::to_string(n + 1));
    ASSERT_EQ(arrays[n].second.size(), 4u) << read("model.mlt");
    int ones = 0;
    for (int c = 0; c < 4; ++c) {
      const double w = arrays[n].second[c];
      EXPECT_NEAR(w, w > 0.5 ? 1.0 : 0.0, 1e-9) << arrays[n].first;
      ones += w > 0.5;
      sum[c] += w;
    }
    EXPECT_EQ(ones, 1) << arrays[n].first;
  }
  for (double total : sum) EXPECT_NEAR(total, 1.0, 1e-9);
}

TEST_F(PilotPointsTest, PointsWithoutValuesEndTheWritingWithTheMessage) {
  model();
  ASSERT_NO_FATAL_FAILURE(fourPoints({}));
  const Written w = writeLpf({pilotParameter(), EMf2kParam("HK_9", kParamHK, -1, 1.0)});
  EXPECT_EQ(w.count, -1);
  EXPECT_EQ(w.text, "");  // nor the later record
  EXPECT_TRUE(asked("Error in pilot point options. Aborting."));
}

TEST_F(PilotPointsTest, TheSenFileListsEveryPointAndNumbersTheSet) {
  model(3);
  ASSERT_NO_FATAL_FAILURE(fourPoints());
  EMfSimulation& s = *mfSimulation();
  s.runMethod = kRunSensitivity;
  s.runFlags[0] = true;  // the SEN process
  EMf2kParam hk = pilotParameter();
  hk.scatterIndex = -1;  // numbered by the writer
  hk.analyze = hk.logTransform = true;
  s.parameters.push_back(hk);
  pilots->set->points.head->next->flags &= ~VERTEX_ACTIVE;  // point 2 takes no part
  std::string failed;
  ASSERT_TRUE(mfExportEstimationFiles(s, base(), failed)) << failed;
  EXPECT_EQ(s.parameters.front().scatterIndex, 1);
  const std::string sen = read("model.snn");
  EXPECT_EQ(sen.substr(0, 20), "4 0 150 4          \n") << sen;  // head sensitivities to scratch by default
  EXPECT_NE(sen.find("\nsc1v1 1 1 2.0 1.0e-010 100.0 1.0\nsc1v2 0 1 4.0 1.0e-010 100.0 1.0\n"
                     "sc1v3 1 1 6.0 1.0e-010 100.0 1.0\nsc1v4 1 1 8.0 1.0e-010 100.0 1.0\n"),
            std::string::npos)
      << sen;
}

}  // namespace

// Pilot-point parameters in the LPF, HUF and RCH definitions, their multiplier arrays, the recharge
// period names and the SEN lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Mf2kBcFixture.h"
#include "PilotPointSet.h"
#include "geom/grid/GridQueries.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialPropertyKeys.h"
#include "models/modflow/mf2kfiles/EstimationFiles.h"
#include "models/modflow/mf2kfiles/HufParameterDefinitions.h"
#include "models/modflow/mf2kfiles/LpfParameterDefinitions.h"
#include "models/modflow/mf2kfiles/ParameterArrays.h"
#include "models/modflow/mf2kfiles/RchParameterDefinitions.h"
#include "models/modflow/mf2kfiles/ZoneMultFiles.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/ModflowCellStore.h"

namespace {

enum pilotpackage { kLpf, kHuf, kRch };

class PilotPointsTest : public Mf2kBcFixture {
 protected:
  void TearDown() override {
    pilots.reset();
    Mf2kBcFixture::TearDown();
  }
  // A 2 x 2 x 3 model of three stress periods whose HK is key -1 in the keyed layers (from the top),
  // 5.0 below; materials 7 and 3 have VK -1 and 12.
  void model(int keyedLayers = 2) {
    simulation(2, 2, 3, 3);
    for (int k = 1; k <= 3; ++k)
      for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
          mfSetCellHorizontalConductivity(*mfCellRecord(geGet3DCell(i, j, k)), k <= keyedLayers ? -1.0 : 5.0);
    mlSetModflowProperty(mlGetMaterialById(7), "VK", -1.0);
    mlSetModflowProperty(mlGetMaterialById(3), "VK", 12.0);
  }
  // One point over each cell centre (the grid spans 20 x 20), valued 2, 4, 6, 8 unless given.
  void fourPoints(const std::vector<float>& values = {2, 4, 6, 8}) {
    pilots = std::make_unique<TestPilotPoints>(
        std::vector<std::pair<double, double>>{{5.0, 5.0}, {15.0, 5.0}, {5.0, 15.0}, {15.0, 15.0}}, values);
    ASSERT_NE(pilots->set, nullptr);
  }
  // Key -1 on the set "pilots" of scatter index 3, of the package's type.
  static EMf2kParam pilotParameter(pilotpackage package) {
    EMf2kParam p = TestPilotPoints::Parameter(3);
    p.type = package == kLpf ? kParamHK : package == kHuf ? kParamVK : kParamRecharge;
    return p;
  }
  struct Written {
    std::string text;
    int count = 0;
    std::string state;  // what the writer leaves to its caller: the HUF map's entries, the RCH period counts
  };
  // The package's definitions of the list into model.def, the multiplier arrays into model.mlt.
  Written writeDefinitions(pilotpackage package, const mfparameterlist& list) {
    mfparameterarrays arrays;
    EXPECT_TRUE(mfOpenZoneAndMultiplierFiles(arrays, base()));
    std::FILE* f = std::fopen(path("model.def").c_str(), "w");
    Written w;
    if (package == kLpf) {
      std::vector<mfRealLayer> hk(3, mfRealLayer(2, std::vector<double>(2, 5.0)));
      for (int k = 0; k < 2; ++k) hk[k] = mfRealLayer(2, std::vector<double>(2, -1.0));
      const mflpfkeyarrays keys{&hk, nullptr, nullptr, nullptr, nullptr, nullptr};
      mflpfcatchallflags flags(3, std::array<int, kLpfNumFlags>{});
      w.count = mfWriteLpfParameterDefinitions(list, f, flags, keys, 2, 2, 3, &arrays);
    } else if (package == kHuf) {
      std::vector<mfhufunitrec> units(3);
      units[0].name = "top", units[0].materialId = 7;
      units[1].name = "low", units[1].materialId = 3;
      units[2].name = "mid", units[2].materialId = 7;
      mfhufmaterialmap materials = {{"VK_7", {"top", "mid"}}, {"VK_3", {"low"}}};
      w.count = mfWriteHufParameterDefinitions(list, f, units, materials, &arrays);
      for (const auto& entry : materials) w.state += entry.first + " ";
    } else {
      // Period 1 ordinary, periods 2 and 3 keyed.
      std::vector<mfRealLayer> keys(3, mfRealLayer(2, std::vector<double>(2, -1.0)));
      keys[0] = mfRealLayer(2, std::vector<double>(2, 0.1));
      std::vector<int> catchAll(3, 0), counts(3, 0);
      w.count = mfWriteRchParameterDefinitions(list, f, catchAll, counts, keys, 2, 2, 3, &arrays);
      for (int n : counts) w.state += std::to_string(n) + " ";
    }
    std::fclose(f);
    CloseArrayFiles(arrays);
    w.text = read("model.def");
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

// Per package, the definition of point n's parameter (valued 2n) and what the writer leaves.
struct pilotcase {
  pilotpackage package;
  std::string (*definition)(const std::string& name, int value);
  const char* state;
};
const pilotcase kPilotCases[] = {
    {kLpf,
     [](const std::string& name, int value) {
       return name + " HK " + std::to_string(value) + ".0 2\n1 " + name + " KHLAY1 -1\n2 " + name + " KHLAY2 -1\n";
     },
     ""},
    {kHuf,
     [](const std::string& name, int value) {
       return name + " VK " + std::to_string(value) + ".0 2\ntop " + name + " ALL\nmid " + name + " ALL\n";
     },
     "VK_3 "},  // the entry of the points' material is taken
    {kRch,
     [](const std::string& name, int value) {
       return name + " RCH " + std::to_string(value) + ".0 1\n" + name + " RCHLAY2 -1\n";
     },
     "0 4 0 "},  // the first period of the key counts every point
};

TEST_F(PilotPointsTest, FourPointsOfSetThreeGiveFourParametersWithTheirWeightsInEachPackage) {
  for (const pilotcase& c : kPilotCases) {
    SCOPED_TRACE(c.package);
    dropSimulation();
    model();
    ASSERT_NO_FATAL_FAILURE(fourPoints());
    const Written w = writeDefinitions(c.package, {pilotParameter(c.package)});
    EXPECT_EQ(w.count, 4);
    std::string expected;
    for (int n = 1; n <= 4; ++n) expected += c.definition("sc3v" + std::to_string(n), 2 * n);
    EXPECT_EQ(w.text, expected);
    EXPECT_EQ(w.state, c.state);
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
      for (int cell = 0; cell < 4; ++cell) {
        const double weight = arrays[n].second[cell];
        EXPECT_NEAR(weight, weight > 0.5 ? 1.0 : 0.0, 1e-9) << arrays[n].first;
        ones += weight > 0.5;
        sum[cell] += weight;
      }
      EXPECT_EQ(ones, 1) << arrays[n].first;
    }
    for (double total : sum) EXPECT_NEAR(total, 1.0, 1e-9);
    pilots.reset();
  }
}

// A set without values, or one the options do not find, ends the writing: neither the record nor a
// later one is written, and the file must not be used.
TEST_F(PilotPointsTest, PilotPointOptionsThatFailEndTheWritingWithTheMessage) {
  for (const pilotcase& c : kPilotCases)
    for (const bool setFound : {true, false}) {
      SCOPED_TRACE(std::to_string(c.package) + (setFound ? " without values" : " without the set"));
      dropSimulation();
      model();
      ASSERT_NO_FATAL_FAILURE(fourPoints({}));
      EMf2kParam pilot = pilotParameter(c.package);
      if (!setFound) pilot.PilotPoints().scatterSetName = "elsewhere";
      EMf2kParam later = pilotParameter(c.package);
      later.name = "later";
      later.usesPilotPoints = false;
      const Written w = writeDefinitions(c.package, {pilot, later});
      EXPECT_EQ(w.count, -1);
      EXPECT_EQ(w.text, "");
      EXPECT_TRUE(asked("Error in pilot point options. Aborting."));
      pilots.reset();
    }
}

// Every period in which the key occurs names all the points; the period of the cluster alone counts them.
TEST_F(PilotPointsTest, RechargePointsAreNamedInEveryPeriodOfTheirKey) {
  model();
  ASSERT_NO_FATAL_FAILURE(fourPoints());
  ASSERT_TRUE(mfModelData()->InitRechargeBc(2, 2, 3));
  const double rates[] = {0.1, -1.0, -1.0};
  for (int t = 0; t < 3; ++t)
    ASSERT_TRUE(mfModelData()->SetArealPeriodArray(t, 4, mfRealLayer(2, std::vector<double>(2, rates[t])), 1.0));
  EMf2kParam plain("RCH_2", kParamRecharge, -2, 1.0);
  const mfparameterlist list{pilotParameter(kRch), plain};
  const std::string points = "sc3v1 0\nsc3v2 0\nsc3v3 0\nsc3v4 0\n";
  const std::string expected[] = {"", points, points};
  for (int t = 0; t < 3; ++t) {
    std::FILE* f = std::fopen(path("names").c_str(), "w");
    mfWriteRchPeriodParameterNames(list, f, t);
    std::fclose(f);
    EXPECT_EQ(read("names"), expected[t]) << t;
  }
}

TEST_F(PilotPointsTest, TheSenFileListsEveryPointOnlyFreePointsSensitiveAndNumbersTheSet) {
  model(3);
  ASSERT_NO_FATAL_FAILURE(fourPoints());
  EMfSimulation& s = *mfSimulation();
  s.runMethod = kRunSensitivity;
  s.runFlags[0] = true;  // the SEN process
  EMf2kParam hk = pilotParameter(kLpf);
  hk.scatterIndex = -1;  // numbered by the writer
  hk.analyze = hk.logTransform = true;
  s.parameters.push_back(hk);
  pilots->set->points.head->next->flags &= ~VERTEX_ACTIVE;        // point 2 takes no part
  pilots->set->points.head->next->next->flags |= VERTEX_FIXED;   // point 3 keeps its value
  std::string failed;
  ASSERT_TRUE(mfExportEstimationFiles(s, base(), failed)) << failed;
  EXPECT_EQ(s.parameters.front().scatterIndex, 1);
  const std::string sen = read("model.snn");
  EXPECT_EQ(sen.substr(0, 20), "4 0 150 4          \n") << sen;  // head sensitivities to scratch by default
  EXPECT_NE(sen.find("\nsc1v1 1 1 2.0 1.0e-010 100.0 1.0\nsc1v2 0 1 4.0 1.0e-010 100.0 1.0\n"
                     "sc1v3 0 1 6.0 1.0e-010 100.0 1.0\nsc1v4 1 1 8.0 1.0e-010 100.0 1.0\n"),
            std::string::npos)
      << sen;
}

// Points of a parameter whose key no active cell holds have no definition in the LPF file, nor in
// the recharge file when no period holds the key: the SEN file names none of them.
TEST_F(PilotPointsTest, PointsOfAParameterNoPackageDefinesGetNoSensitivityLines) {
  for (pilotpackage package : {kLpf, kRch}) {
    if (mfSimulation()) dropSimulation();
    model(0);
    ASSERT_NO_FATAL_FAILURE(fourPoints());
    EMfSimulation& s = *mfSimulation();
    s.runMethod = kRunSensitivity;
    s.parameters = {pilotParameter(package)};
    s.parameters.front().analyze = true;
    ASSERT_TRUE(s.WriteSenFile(path("model.snn"), false));
    const std::string sen = read("model.snn");
    EXPECT_EQ(sen.substr(0, 20), "0 0 150 0          \n") << package << "\n" << sen;
    EXPECT_EQ(sen.find("\nsc"), std::string::npos) << package << "\n" << sen;
  }
}

}  // namespace

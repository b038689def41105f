// The SEAM3D package files: their layouts line by line as the simulator takes them (SEAM3D has no
// public source to run them with, so the tests check the layouts and read back what was written),
// the values the options write, the counts and cells the readers refuse, and the four files
// travelling with the super file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TransportFilesFixture.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/files/BiodegradationFile.h"
#include "models/mt3d/files/CometabolismFile.h"
#include "models/mt3d/files/NaplFile.h"
#include "models/mt3d/files/ReductFile.h"
#include "models/mt3d/files/TransportSuperFile.h"
#include "models/mt3d/simulation/BiodegradationPackage.h"
#include "models/mt3d/simulation/CometNaplPackages.h"
#include "models/mt3d/simulation/ReductPackage.h"

namespace {

class Seam3dFilesTest : public TransportFilesFixture {
 protected:
  // A SEAM3D simulation on the grid with the definition, its species and the package records.
  EMtSeam3DDefineSpecies& seam3d(int columns, int rows, int layers, const EMtSeam3DDefineSpecies& definition) {
    transportSimulation(columns, rows, layers);
    mtsimulationrec& sim = mtSimulation();
    sim.flavour = kSeam3d;
    for (int p : {mtpkg::bio, mtpkg::cmt, mtpkg::rdp, mtpkg::npl}) sim.packages[p] = true;
    mtSeam3DDefineSpecies() = definition;
    mtSetSeam3DDefaultSpecies(definition, mtSpecies());
    EXPECT_TRUE(mtInitializeSeam3DBiodegradationPackage());
    EXPECT_TRUE(mtInitializeSeam3DCometPackage());
    EXPECT_TRUE(mtInitializeSeam3DReductPackage());
    EXPECT_TRUE(mtInitializeSeam3DNAPLDissolutionPackage());
    return *mtSeam3DDefineSpecies();
  }
  static EMtSeam3DDefineSpecies definition(int tracers, int substrates, int nutrients, int daughters) {
    EMtSeam3DDefineSpecies d;
    d.numTracers = tracers, d.numSubstrates = substrates, d.numNutrients = nutrients, d.numDaughters = daughters;
    return d;
  }
  biodegradationrec& bio() { return *mtSimulation().biodegradation; }
  // Every value of the list numbered from first, so a value out of place shows.
  static void number(seamlist& list, double first) {
    for (std::size_t n = 0; n < list.values.size(); ++n) list.values[n] = first + static_cast<double>(n);
  }
  // The values of the lines after the title up to the next line that is no number.
  static std::vector<double> valuesAfter(const std::vector<std::string>& all, const std::string& title,
                                         std::size_t occurrence = 0) {
    std::vector<double> values;
    auto at = all.begin();
    for (std::size_t n = 0; n <= occurrence; ++n) {
      at = std::find(at == all.begin() ? at : at + 1, all.end(), title);
      if (at == all.end()) return values;
    }
    for (++at; at != all.end(); ++at) {
      char* end = nullptr;
      const double v = std::strtod(at->c_str(), &end);
      if (end == at->c_str() || *end != '\0') break;
      values.push_back(v);
    }
    return values;
  }
  static std::size_t count(const std::vector<std::string>& all, const std::string& line) {
    return static_cast<std::size_t>(std::count(all.begin(), all.end(), line));
  }
};

TEST_F(Seam3dFilesTest, OneHydrocarbonAerobicOnlyWritesItsLayoutLineByLine) {
  seam3d(2, 2, 1, definition(0, 1, 0, 0));
  biodegradationrec& r = bio();
  mtFitSeam3DBiodegradationPackage(r);
  r.minConc.values = {0.1, 0.2};
  r.xmmin = 0.3;
  r.agam.values = {0.5};
  r.deathOption = 2;
  r.xkd.values = {0.01};
  r.hydroHalfSat.values = {1.5};
  r.acceptorHalfSat.values = {2.5};
  r.vspmax.values = {3.5};
  r.yield.values = {4.5};
  r.kscr = 1, r.iscr = 1, r.jscr = 2;
  transport(2, 1, 1).populations()[0] = 7.5;  // the aerobes' starting concentration of one cell
  ASSERT_EQ(mtExportSeam3dBiodegradation(path("a.bio")), 1);
  const std::vector<std::string> expected = {
      "         0         1         0         0", "F", "T F F F F F F", "F F F F",
      "Hydrocarbon Minimum Concentrations", "0.10000000", "Electron Acceptor Starting Concentrations", "0.20000000",
      "Nutrient Minimum Concentrations", "Microcolony Starting Concentrations",
      // The aerobes' array, a constant 1.0 over the cells' values.
      "       100 1.0000000            (2G15.6)        -1", "       0.000000       0.000000",
      "       7.500000       0.000000", "0.30000000", "         1", "         1         1         2",
      "Electron Acceptor Inhibition Terms", "Elec. Acc. Product Generation Coeffs", "Methane Generation Coeffs",
      "Daughter Generation Coeffs", "Electron Acceptor Use Coeffs", "oxygen", "0.50000000", "Nutrient Use Coeffs",
      "*** O2 ***", "Death Rate", "0.01000000", "Half Saturation Constants", "1.50000000", "2.50000000",
      "Max. Spec. Util. Rates", "3.50000000", "Yield Coefficients", "4.50000000"};
  EXPECT_EQ(lines(path("a.bio")), expected);

  bio() = biodegradationrec{};
  ASSERT_EQ(mtImportSeam3dBiodegradation(path("a.bio")), 1) << ::testing::PrintToString(texts());
  EXPECT_TRUE(texts().empty()) << ::testing::PrintToString(texts());
  EXPECT_EQ(bio().minConc.values, (std::vector<double>{0.1, 0.2}));
  EXPECT_EQ(bio().yield.values, std::vector<double>{4.5});
  EXPECT_EQ(bio().deathOption, 2);
  EXPECT_EQ(bio().jscr, 2);
  EXPECT_EQ(transport(2, 1, 1).populations()[0], 7.5);
  EXPECT_EQ(*mtSeam3DDefineSpecies(), definition(0, 1, 0, 0));
}

TEST_F(Seam3dFilesTest, NitrateReducersOwnTwoBlocksAndAerobicDegradationIsAlwaysOn) {
  EMtSeam3DDefineSpecies d = definition(0, 1, 0, 0);
  d.no3Reduction = 1;
  seam3d(2, 2, 1, d);
  ASSERT_EQ(mtExportSeam3dBiodegradation(path("a.bio")), 1);
  const std::vector<std::string> all = lines(path("a.bio"));
  EXPECT_EQ(valuesAfter(all, "Inhibition of NO3").size(), 1u);
  // The aerobes' block, then the nitrate reducers' with two substrate and two acceptor constants.
  EXPECT_EQ(valuesAfter(all, "Half Saturation Constants", 0).size(), 2u);
  EXPECT_EQ(valuesAfter(all, "Half Saturation Constants", 1).size(), 4u);
  EXPECT_EQ(valuesAfter(all, "Yield Coefficients", 1).size(), 2u);
  EXPECT_EQ(valuesAfter(all, "Electron Acceptor Starting Concentrations").size(), 2u) << "oxygen and nitrate";

  // Aerobic degradation off beside nitrate reduction is laid out, and read back, as on.
  mtSeam3DDefineSpecies()->aerobicDegradation = 0;
  biodegradationrec& r = bio();
  for (seamlist* list : {&r.minConc, &r.akini, &r.hydroHalfSat, &r.acceptorHalfSat, &r.yield, &r.xkd}) number(*list, 1.0);
  ASSERT_EQ(mtExportSeam3dBiodegradation(path("b.bio")), 1);
  EXPECT_EQ(lines(path("b.bio"))[2], "T T F F F F F");
  const biodegradationrec written = bio();
  bio() = biodegradationrec{};
  ASSERT_EQ(mtImportSeam3dBiodegradation(path("b.bio")), 1) << ::testing::PrintToString(texts());
  EXPECT_EQ(mtSeam3DDefineSpecies()->aerobicDegradation, 1);
  EXPECT_EQ(bio().minConc.values, written.minConc.values);
  EXPECT_EQ(bio().akini.values, written.akini.values);
  EXPECT_EQ(bio().acceptorHalfSat.values, written.acceptorHalfSat.values);
}

TEST_F(Seam3dFilesTest, EveryProcessAndSpatialRatesReadBackValueForValue) {
  EMtSeam3DDefineSpecies d = definition(1, 2, 1, 1);
  d.no3Reduction = d.mnIVReduction = d.feIIIReduction = d.so4Reduction = d.methanogenesis = d.methanotrophs = 1;
  d.trackNOX = d.trackMnII = d.trackFeII = d.trackH2S = 1;
  seam3d(3, 2, 2, d);
  biodegradationrec& r = bio();
  mtFitSeam3DBiodegradationPackage(r);
  r.stochopt = true;
  r.deathOption = 2;
  r.nutrientLimit = 1;
  r.niter = 4;
  r.xmmin = 0.125;
  double first = 1.0;
  for (seamlist* list : {&r.minConc, &r.akini, &r.ende, &r.endh, &r.endd, &r.agam, &r.apsi, &r.hydroHalfSat,
                         &r.acceptorHalfSat, &r.nutrientHalfSat, &r.xkd, &r.vspmax, &r.yield}) {
    number(*list, first);
    first += 100.0;
  }
  r.xkd.values.resize(r.xkd.values.size() + 1, 0.0);
  r.xkd.values.back() = 0.75;  // the methanotrophs'
  r.akhalfm = 0.5, r.akhalfe = 0.25, r.akhalfn = {0.0625}, r.yieldm = 3.0, r.ahminm = 0.375;
  // Cell values that vary, so every array is written with its values.
  double v = 0.0;
  for (gridcellrec* cell : ge3DGrid().cells) {
    for (double& x : cell->data->transport->populations()) x = (v += 0.5);
    for (double& x : cell->data->transport->acceptors()) x = (v += 0.25);
  }
  ASSERT_EQ(mtExportSeam3dBiodegradation(path("a.bio")), 1);
  const std::vector<std::string> all = lines(path("a.bio"));
  // With stochopt each block holds one array per substrate and layer: 2 x 2 array-control lines.
  const auto arraysOfBlock = [&](std::size_t occurrence) {
    auto at = all.begin();
    for (std::size_t n = 0; n <= occurrence; ++n) at = std::find(n == 0 ? at : at + 1, all.end(), "Max. Spec. Util. Rates");
    const auto end = std::find(at, all.end(), "Yield Coefficients");
    return std::count_if(at, end, [](const std::string& l) { return l.rfind("       100", 0) == 0; });
  };
  EXPECT_EQ(arraysOfBlock(0), 4) << "aerobes";
  EXPECT_EQ(arraysOfBlock(1), 8) << "nitrate reducers, two blocks";
  EXPECT_EQ(valuesAfter(all, "Nutrient Use Coeffs"), std::vector<double>{2.0}) << "the option written 1-based";

  const biodegradationrec written = bio();
  std::vector<std::vector<double>> cells;
  for (gridcellrec* cell : ge3DGrid().cells) {
    cells.push_back(cell->data->transport->populations());
    cells.push_back(cell->data->transport->acceptors());
    std::fill(cell->data->transport->populations().begin(), cell->data->transport->populations().end(), 0.0);
  }
  bio() = biodegradationrec{};
  mtDeleteSeam3DDefineSpecies();
  ASSERT_EQ(mtImportSeam3dBiodegradation(path("a.bio")), 1) << ::testing::PrintToString(texts());
  EXPECT_TRUE(texts().empty()) << ::testing::PrintToString(texts());
  EXPECT_EQ(*mtSeam3DDefineSpecies(), d);
  const biodegradationrec& read = bio();
  for (auto list : {&biodegradationrec::minConc, &biodegradationrec::akini, &biodegradationrec::ende,
                    &biodegradationrec::endh, &biodegradationrec::endd, &biodegradationrec::agam,
                    &biodegradationrec::apsi, &biodegradationrec::hydroHalfSat, &biodegradationrec::acceptorHalfSat,
                    &biodegradationrec::nutrientHalfSat, &biodegradationrec::xkd, &biodegradationrec::yield})
    EXPECT_EQ((read.*list).values, (written.*list).values);
  EXPECT_TRUE(read.stochopt);
  EXPECT_EQ(read.deathOption, 2);
  EXPECT_EQ(read.nutrientLimit, 1);
  EXPECT_EQ(read.niter, 4);
  EXPECT_EQ(read.xmmin, 0.125);
  EXPECT_EQ(read.akhalfn, written.akhalfn);
  EXPECT_EQ(std::vector<double>({read.akhalfm, read.akhalfe, read.yieldm, read.ahminm}),
            std::vector<double>({0.5, 0.25, 3.0, 0.375}));
  std::size_t n = 0;
  for (gridcellrec* cell : ge3DGrid().cells) {
    EXPECT_EQ(cell->data->transport->populations(), cells[n++]);
    EXPECT_EQ(cell->data->transport->acceptors(), cells[n++]);
  }
}

TEST_F(Seam3dFilesTest, DeathRateNutrientAndScreenOptionsAsWrittenAndRead) {
  EMtSeam3DDefineSpecies d = definition(0, 1, 1, 0);
  d.so4Reduction = 1;
  seam3d(2, 2, 1, d);
  struct Case {
    int option;
    double rate;
    const char* line;
  } cases[] = {{0, 0.05, " -1.0"}, {1, 0.05, " 0.0"}, {2, 0.05, "0.05000000"}};
  for (const Case& c : cases) {
    bio().deathOption = c.option;
    mtFitSeam3DBiodegradationPackage(bio());
    std::fill(bio().xkd.values.begin(), bio().xkd.values.end(), c.rate);
    bio().nutrientLimit = 2;
    ASSERT_EQ(mtExportSeam3dBiodegradation(path("a.bio")), 1);
    const std::vector<std::string> all = lines(path("a.bio"));
    EXPECT_EQ(count(all, c.line), 2u) << "one a population: " << c.option;
    EXPECT_EQ(valuesAfter(all, "Nutrient Use Coeffs").front(), 3.0);
    ASSERT_EQ(mtImportSeam3dBiodegradation(path("a.bio")), 1) << ::testing::PrintToString(texts());
    EXPECT_EQ(bio().deathOption, c.option);
    EXPECT_EQ(bio().nutrientLimit, 2);
  }

  std::vector<std::string> all = lines(path("a.bio"));
  *std::find(all.begin(), all.end(), "         1         1         1") = "         0         0         0";
  std::string text;
  for (const std::string& l : all) text += l + "\n";
  write("screen.bio", text);
  ui.messages.clear();
  ASSERT_EQ(mtImportSeam3dBiodegradation(path("screen.bio")), 1);
  EXPECT_EQ(texts(), (std::vector<std::string>{
                         "The K index for the screen output cell cannot be 0.  The K index has been switched to 1.",
                         "The I index for the screen output cell cannot be 0.  The I index has been switched to 1.",
                         "The J index for the screen output cell cannot be 0.  The J index has been switched to 1."}));
  EXPECT_EQ(std::vector<int>({bio().kscr, bio().iscr, bio().jscr}), std::vector<int>({1, 1, 1}));
}

TEST_F(Seam3dFilesTest, BiodegradationReaderRefusesBadCountsAndShortFilesLeavingDefaults) {
  seam3d(2, 2, 1, definition(0, 1, 0, 0));
  ASSERT_EQ(mtExportSeam3dBiodegradation(path("a.bio")), 1);
  std::string head;
  const std::vector<std::string> all = lines(path("a.bio"));
  for (std::size_t n = 0; n < 12; ++n) head += all[n] + "\n";  // up to xmmin
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"        -1         1         0         0\n", "Error reading a.bio at line 1. Failed reading ntrac."},
      {"         0         1        -2         0\n", "Error reading a.bio at line 1. Failed reading nnutr."},
      {"         0         1         0        -1\n", "Error reading a.bio at line 1. Failed reading ndaut."},
      {"         0         1         0         0\n\n", "Error reading a.bio at line 2. Failed reading stochopt."},
      {"         0         1         0         0\nF\nT F\n", "Error reading a.bio at line 3. Failed reading clnopt."},
      {"", "Error reading a.bio. Premature end of file. Cannot read line containing ntrac, nhcar, nnutr, and ndaut."},
      {head.c_str(), "Error reading a.bio. Premature end of file. Cannot read line containing niter."},
  };
  for (const Case& c : cases) {
    write("a.bio", c.text);
    bio().xmmin = 5.0;
    ui.messages.clear();
    EXPECT_EQ(mtImportSeam3dBiodegradation(path("a.bio")), 0) << c.message;
    EXPECT_EQ(texts(), std::vector<std::string>{c.message});
    ASSERT_TRUE(mtSimulation().biodegradation);
    EXPECT_EQ(bio().xmmin, 0.0) << "the record back at its defaults";
  }

  // Without a definition the file is empty; without species there is none.
  mtDeleteSeam3DDefineSpecies();
  ASSERT_EQ(mtExportSeam3dBiodegradation(path("empty.bio")), 1);
  EXPECT_TRUE(lines(path("empty.bio")).empty());
  mtSpecies().clear();
  EXPECT_EQ(mtExportSeam3dBiodegradation(path("none.bio")), 0);
  EXPECT_FALSE(std::filesystem::exists(path("none.bio")));
}

}  // namespace

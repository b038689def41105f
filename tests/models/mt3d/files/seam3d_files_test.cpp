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

}  // namespace

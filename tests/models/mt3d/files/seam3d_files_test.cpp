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
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/files/BiodegradationFile.h"
#include "models/mt3d/files/CometabolismFile.h"
#include "models/mt3d/files/NaplFile.h"
#include "models/mt3d/files/ReductFile.h"
#include "models/mt3d/files/TransportSuperFile.h"
#include "models/mt3d/simulation/BiodegradationPackage.h"
#include "models/mt3d/simulation/CometNaplPackages.h"
#include "models/mt3d/simulation/ReductPackage.h"

namespace {

// Checks four package files by exporting a record, comparing the text, wiping the record and
// importing the file again. The species definition steers everything: it decides which blocks a
// file holds and how long the lists are, so seam3d() stores it and derives the species before it
// creates the package records. Simulation, definition, species and the two imported counts are
// global state shared by writers and readers. The cometabolism import leaves a count that an older
// NAPL file needs, which makes the reading order matter. Failing imports are checked for one exact
// message and for a record back at its defaults.
class Seam3dFilesTest : public TransportFilesFixture {
 protected:
  // The imported counts are globals outside the simulation, so a value left by another test would
  // change how a NAPL file is read here. They are zeroed once the base fixture is up.
  void SetUp() override {
    TransportFilesFixture::SetUp();
    mtImportedNcdis() = mtImportedNrdis() = 0;
  }
  // Undoes the set-up in reverse: the counts first, then the base fixture.
  void TearDown() override {
    mtImportedNcdis() = mtImportedNrdis() = 0;
    TransportFilesFixture::TearDown();
  }
  // A SEAM3D simulation on the grid with the definition, its species and the package records.
  EMtSeam3DDefineSpecies& seam3d(int columns, int rows, int layers, const EMtSeam3DDefineSpecies& definition) {
    transportSimulation(columns, rows, layers);
    mtsimulationrec& sim = mtSimulation();
    sim.flavour = kSeam3d;
    for (int p : {mtpkg::bio, mtpkg::cmt, mtpkg::rdp, mtpkg::npl}) sim.packages[p] = true;
    // The definition has to stand before the package records are created, since list lengths such
    // as those of the reductive dechlorination record follow from it.
    mtSeam3DDefineSpecies() = definition;
    mtSetSeam3DDefaultSpecies(definition, mtSpecies());
    // EXPECT is used because ASSERT returns without a value, which a function returning a
    // reference cannot do.
    EXPECT_TRUE(mtInitializeSeam3DBiodegradationPackage());
    EXPECT_TRUE(mtInitializeSeam3DCometPackage());
    EXPECT_TRUE(mtInitializeSeam3DReductPackage());
    EXPECT_TRUE(mtInitializeSeam3DNAPLDissolutionPackage());
    return *mtSeam3DDefineSpecies();
  }
  // Sets the four counts and leaves the process switches at their defaults. Aerobic degradation is
  // on by default: the first test writes its switch line as T F F F F F F from such a definition.
  static EMtSeam3DDefineSpecies definition(int tracers, int substrates, int nutrients, int daughters) {
    EMtSeam3DDefineSpecies d;
    d.numTracers = tracers, d.numSubstrates = substrates, d.numNutrients = nutrients, d.numDaughters = daughters;
    return d;
  }
  // Dereferences without a check, so the record must exist; a test that could have lost it asserts
  // that first.
  biodegradationrec& bio() { return *mtSimulation().biodegradation; }
  // Every value of the list numbered from first, so a value out of place shows.
  static void number(seamlist& list, double first) {
    for (std::size_t n = 0; n < list.values.size(); ++n) list.values[n] = first + static_cast<double>(n);
  }
  // The values of the lines after the title up to the next line that is no number.
  static std::vector<double> valuesAfter(const std::vector<std::string>& all, const std::string& title,
                                         std::size_t occurrence = 0) {
    // A title that is not found gives an empty list, so a test expecting a number of values fails
    // instead of reading past the end.
    std::vector<double> values;
    auto at = all.begin();
    for (std::size_t n = 0; n <= occurrence; ++n) {
      // The first pass may match the very first line. Later passes start one past the last hit, or
      // they would find the same title again; occurrence 1 thus gives the second block under that
      // title.
      at = std::find(at == all.begin() ? at : at + 1, all.end(), title);
      if (at == all.end()) return values;
    }
    for (++at; at != all.end(); ++at) {
      char* end = nullptr;
      const double v = std::strtod(at->c_str(), &end);
      // The whole line has to be one number. "oxygen" stops the list because nothing converts, an
      // array-control line because text follows its first number. Leading blanks are accepted, so
      // " -1.0" counts as a value.
      if (end == at->c_str() || *end != '\0') break;
      values.push_back(v);
    }
    return values;
  }
  // Compares whole lines, leading blanks included, so " 0.0" and "0.00000000" are different lines
  // here although both are zero.
  static std::size_t count(const std::vector<std::string>& all, const std::string& line) {
    return static_cast<std::size_t>(std::count(all.begin(), all.end(), line));
  }
};

TEST_F(Seam3dFilesTest, OneHydrocarbonAerobicOnlyWritesItsLayoutLineByLine) {
  seam3d(2, 2, 1, definition(0, 1, 0, 0));
  biodegradationrec& r = bio();
  // Fitted to the definition before the values go in, so the lists assigned below have the lengths
  // the writer goes by.
  mtFitSeam3DBiodegradationPackage(r);
  // One list feeds two titles: the first entry, 0.1, belongs to the hydrocarbon and the second,
  // 0.2, to oxygen, which the file puts under the electron acceptors.
  r.minConc.values = {0.1, 0.2};
  r.xmmin = 0.3;
  r.agam.values = {0.5};
  // Option 2 makes the writer put the rate itself, 0.01, into the file; options 0 and 1 write a
  // fixed marker in its place.
  r.deathOption = 2;
  r.xkd.values = {0.01};
  r.hydroHalfSat.values = {1.5};
  r.acceptorHalfSat.values = {2.5};
  r.vspmax.values = {3.5};
  r.yield.values = {4.5};
  r.kscr = 1, r.iscr = 1, r.jscr = 2;
  // Row 2, column 1. Rows are written one to a line, so 7.5 opens the second data line of the
  // array; a swap of rows and columns would put it at the end of the first.
  transport(2, 1, 1).populations()[0] = 7.5;  // the aerobes' starting concentration of one cell
  ASSERT_EQ(mtExportSeam3dBiodegradation(path("a.bio")), 1);
  // Titles are written even when no values belong to them. With no nutrients, "Nutrient Minimum
  // Concentrations" is followed at once by the next title, and the reader has to step over it
  // without expecting a number.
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

  // Clears the lists and scalars of the record, so the record values compared below come from the
  // file.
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
  // The values do not matter yet; the checks that follow count how many lines each title gets.
  ASSERT_EQ(mtExportSeam3dBiodegradation(path("a.bio")), 1);
  const std::vector<std::string> all = lines(path("a.bio"));
  EXPECT_EQ(valuesAfter(all, "Inhibition of NO3").size(), 1u);
  // The aerobes' block, then the nitrate reducers' with two substrate and two acceptor constants.
  EXPECT_EQ(valuesAfter(all, "Half Saturation Constants", 0).size(), 2u);
  EXPECT_EQ(valuesAfter(all, "Half Saturation Constants", 1).size(), 4u);
  // Each of the two blocks brings one yield for the single hydrocarbon, which makes two values
  // under the second title.
  EXPECT_EQ(valuesAfter(all, "Yield Coefficients", 1).size(), 2u);
  EXPECT_EQ(valuesAfter(all, "Electron Acceptor Starting Concentrations").size(), 2u) << "oxygen and nitrate";

  // Aerobic degradation off beside nitrate reduction is laid out, and read back, as on.
  mtSeam3DDefineSpecies()->aerobicDegradation = 0;
  biodegradationrec& r = bio();
  // Consecutive numbers make a value that lands in the wrong place of its list show up in the
  // comparison.
  for (seamlist* list : {&r.minConc, &r.akini, &r.hydroHalfSat, &r.acceptorHalfSat, &r.yield, &r.xkd}) number(*list, 1.0);
  ASSERT_EQ(mtExportSeam3dBiodegradation(path("b.bio")), 1);
  // The third line holds the process switches. Its first letter is T although the definition has
  // just been set to 0; the second stands for nitrate reduction.
  EXPECT_EQ(lines(path("b.bio"))[2], "T T F F F F F");
  // A copy, because the next line overwrites the record that bio() refers to.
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
  // Switches on the six processes beside aerobic degradation, which is on by default, so each
  // population has its block in the file.
  d.no3Reduction = d.mnIVReduction = d.feIIIReduction = d.so4Reduction = d.methanogenesis = d.methanotrophs = 1;
  d.trackNOX = d.trackMnII = d.trackFeII = d.trackH2S = 1;
  seam3d(3, 2, 2, d);
  biodegradationrec& r = bio();
  mtFitSeam3DBiodegradationPackage(r);
  // With this switch the maximum rates go out as cell arrays instead of one constant per
  // substrate.
  r.stochopt = true;
  r.deathOption = 2;
  r.nutrientLimit = 1;
  r.niter = 4;
  r.xmmin = 0.125;
  double first = 1.0;
  for (seamlist* list : {&r.minConc, &r.akini, &r.ende, &r.endh, &r.endd, &r.agam, &r.apsi, &r.hydroHalfSat,
                         &r.acceptorHalfSat, &r.nutrientHalfSat, &r.xkd, &r.vspmax, &r.yield}) {
    // Each list starts 100 above the one before: minConc at 1, akini at 101, ende at 201. As long
    // as no list is longer than 100, no number occurs twice, so a swap between lists shows as
    // well.
    number(*list, first);
    first += 100.0;
  }
  // Done after the numbering, so the extra last entry keeps its own value of 0.75 and stands apart
  // from the series.
  r.xkd.values.resize(r.xkd.values.size() + 1, 0.0);
  r.xkd.values.back() = 0.75;  // the methanotrophs'
  // Values with few decimals fit whole into the file's text fields, so the exact comparisons after
  // reading hold.
  r.akhalfm = 0.5, r.akhalfe = 0.25, r.akhalfn = {0.0625}, r.yieldm = 3.0, r.ahminm = 0.375;
  // Cell values that vary, so every array is written with its values.
  double v = 0.0;
  for (gridcellrec* cell : ge3DGrid().cells) {
    // Taken by reference, so that the running value is stored in the cell. It rises with each
    // entry, and no two cells share a value.
    for (double& x : mtCellRecord(cell)->populations()) x = (v += 0.5);
    for (double& x : mtCellRecord(cell)->acceptors()) x = (v += 0.25);
  }
  ASSERT_EQ(mtExportSeam3dBiodegradation(path("a.bio")), 1);
  const std::vector<std::string> all = lines(path("a.bio"));
  // With stochopt each block holds one array per substrate and layer: 2 x 2 array-control lines.
  const auto arraysOfBlock = [&](std::size_t occurrence) {
    // Counts the array-control lines between the chosen rate title and the next yield title. The
    // file must hold at least occurrence + 1 rate titles, since the search moves one past each
    // hit.
    auto at = all.begin();
    for (std::size_t n = 0; n <= occurrence; ++n) at = std::find(n == 0 ? at : at + 1, all.end(), "Max. Spec. Util. Rates");
    const auto end = std::find(at, all.end(), "Yield Coefficients");
    return std::count_if(at, end, [](const std::string& l) { return l.rfind("       100", 0) == 0; });
  };
  EXPECT_EQ(arraysOfBlock(0), 4) << "aerobes";
  EXPECT_EQ(arraysOfBlock(1), 8) << "nitrate reducers, two blocks";
  // nutrientLimit is 1 in the record and goes out as 2.0; the reader has to take the one off
  // again, as the check after the import shows.
  EXPECT_EQ(valuesAfter(all, "Nutrient Use Coeffs"), std::vector<double>{2.0}) << "the option written 1-based";

  const biodegradationrec written = bio();
  std::vector<std::vector<double>> cells;
  for (gridcellrec* cell : ge3DGrid().cells) {
    // Two entries a cell, populations first and acceptors second. The closing loop walks the cells
    // in the same order and takes them back with the running index n.
    cells.push_back(mtCellRecord(cell)->populations());
    cells.push_back(mtCellRecord(cell)->acceptors());
    std::fill(mtCellRecord(cell)->populations().begin(), mtCellRecord(cell)->populations().end(), 0.0);
  }
  bio() = biodegradationrec{};
  // With the definition gone, the import has to rebuild counts and switches from the file's first
  // lines before it can know how many values follow each title.
  mtDeleteSeam3DDefineSpecies();
  ASSERT_EQ(mtImportSeam3dBiodegradation(path("a.bio")), 1) << ::testing::PrintToString(texts());
  EXPECT_TRUE(texts().empty()) << ::testing::PrintToString(texts());
  EXPECT_EQ(*mtSeam3DDefineSpecies(), d);
  const biodegradationrec& read = bio();
  // Pointers to members let one loop compare the same list in both records. vspmax is left out:
  // with stochopt its title is followed by arrays, not by the list's constants.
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
    EXPECT_EQ(mtCellRecord(cell)->populations(), cells[n++]);
    EXPECT_EQ(mtCellRecord(cell)->acceptors(), cells[n++]);
  }
}

// The same rate of 0.05 is set for each option, so the line written depends on the option alone: 0
// gives the marker -1.0, 1 gives 0.0 and 2 gives the rate. The reader has to work back from that
// number to the option.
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
    // The fit comes before the rates are filled in, so that both populations, aerobes and sulfate
    // reducers, have an entry to fill.
    mtFitSeam3DBiodegradationPackage(bio());
    std::fill(bio().xkd.values.begin(), bio().xkd.values.end(), c.rate);
    bio().nutrientLimit = 2;
    ASSERT_EQ(mtExportSeam3dBiodegradation(path("a.bio")), 1);
    const std::vector<std::string> all = lines(path("a.bio"));
    EXPECT_EQ(count(all, c.line), 2u) << "one a population: " << c.option;
    // The option is stored from 0 and written from 1, so 2 becomes 3.0.
    EXPECT_EQ(valuesAfter(all, "Nutrient Use Coeffs").front(), 3.0);
    ASSERT_EQ(mtImportSeam3dBiodegradation(path("a.bio")), 1) << ::testing::PrintToString(texts());
    EXPECT_EQ(bio().deathOption, c.option);
    EXPECT_EQ(bio().nutrientLimit, 2);
  }

  // Takes the file of the last case and swaps its screen cell line for zeros; all other lines stay
  // valid, so any message comes from that change.
  std::vector<std::string> all = lines(path("a.bio"));
  *std::find(all.begin(), all.end(), "         1         1         1") = "         0         0         0";
  std::string text;
  for (const std::string& l : all) text += l + "\n";
  write("screen.bio", text);
  ui.messages.clear();
  // Zero indices do not fail the import: each one is raised to 1 with its own message, in the
  // order K, I, J, and the call still returns 1.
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
  // Twelve lines reach xmmin because the aerobes' array is uniform here and takes a single control
  // line. With varying cells, as in the layout test above, two data lines follow it and xmmin is
  // the fourteenth line.
  for (std::size_t n = 0; n < 12; ++n) head += all[n] + "\n";  // up to xmmin
  struct Case {
    // The last case points into head, so head must stay unchanged while the cases are in use.
    const char* text;
    const char* message;
  } cases[] = {
      {"        -1         1         0         0\n", "Error reading a.bio at line 1. Failed reading ntrac."},
      {"         0         1        -2         0\n", "Error reading a.bio at line 1. Failed reading nnutr."},
      {"         0         1         0        -1\n", "Error reading a.bio at line 1. Failed reading ndaut."},
      // A count no file holds would only exhaust memory.
      {"         0 999999999         0         0\n", "Error reading a.bio at line 1. Failed reading nhcar."},
      {"         0         1         0         0\n\n", "Error reading a.bio at line 2. Failed reading stochopt."},
      {"         0         1         0         0\nF\nT F\n", "Error reading a.bio at line 3. Failed reading clnopt."},
      {"", "Error reading a.bio. Premature end of file. Cannot read line containing ntrac, nhcar, nnutr, and ndaut."},
      {head.c_str(), "Error reading a.bio. Premature end of file. Cannot read line containing niter."},
  };
  for (const Case& c : cases) {
    // The bad text replaces the good file under the same name, which is why each message names
    // a.bio.
    write("a.bio", c.text);
    // A value that is not the default, so the 0.0 expected below proves that the failed import
    // reset the record.
    bio().xmmin = 5.0;
    ui.messages.clear();
    EXPECT_EQ(mtImportSeam3dBiodegradation(path("a.bio")), 0) << c.message;
    EXPECT_EQ(texts(), std::vector<std::string>{c.message});
    // A failed import must leave a record in place; without this check the next line could
    // dereference null.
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

TEST_F(Seam3dFilesTest, CometabolismLayoutCountsAndVersions) {
  EMtSeam3DDefineSpecies d = definition(0, 1, 0, 0);
  d.cometabolizeTCE = 1;
  seam3d(2, 2, 1, d);
  cometrec& rec = *mtSimulation().cometabolism;
  // Slot n holds n + 0.5, so a number in the file tells its slot: 3.5 comes from slot 3. The file
  // does not follow slot order, as 13.5 is written before 12.5.
  for (std::size_t n = 0; n < rec.size(); ++n) rec[n] = 0.5 + static_cast<double>(n);
  ASSERT_EQ(mtExportSeam3dComet(path("a.cmt")), 1);
  const std::vector<std::string> expected = {"T F F", "         1         0         0",
                                             "Recalcitrant Compound Minimum Concs.", "0.50000000",
                                             "Enzyme Half Saturation Constants for Recalcitrant Compounds", "3.50000000",
                                             "Maximum specific rate of cometabolism", "6.50000000",
                                             "Enzyme half saturation constants for growth substrate", "13.5000000",
                                             "Haldine constant for growth substrate", "12.5000000", "Death Rate",
                                             "14.5000000", "Fraction of aerobic population active towards cometabolism",
                                             "15.5000000", "Transformation capacity for growth", "9.50000000"};
  EXPECT_EQ(lines(path("a.cmt")), expected);

  // One recalcitrant compound beside TCE, one of them dissolving from the NAPL.
  mtSeam3DDefineSpecies()->numRecalcitrant = 1;
  mtSimulation().napl->numRecalcitrantsInNapl = 1;
  ASSERT_EQ(mtExportSeam3dComet(path("b.cmt")), 1);
  std::vector<std::string> all = lines(path("b.cmt"));
  // Two compounds in all, TCE and the recalcitrant one; then one that is recalcitrant; then one
  // that dissolves from the NAPL.
  EXPECT_EQ(all[1], "         2         1         1");
  // Two compounds fill two of the three slots of each group; the third is not in the file.
  cometrec written = rec;
  for (int group : {cometvalue::armin, cometvalue::akhalfr, cometvalue::vspmaxr, cometvalue::trcap})
    written[static_cast<std::size_t>(group + 2)] = 0.0;
  // Version 2 holds the counts on line 1 after the switches.
  std::string older = all[0] + all[1] + "\n";
  // From the third line on both versions are the same, so the version number passed to the import
  // decides how the start of the file is taken apart.
  for (std::size_t n = 2; n < all.size(); ++n) older += all[n] + "\n";
  write("old.cmt", older);
  for (const auto& [file, version] : {std::pair{"b.cmt", 3}, {"old.cmt", 2}}) {
    // Record and counts are cleared for each version, so the second pass cannot succeed on what
    // the first one read.
    rec.fill(0.0);
    mtSeam3DDefineSpecies()->numRecalcitrant = 0;
    mtImportedNrdis() = 0;
    ASSERT_EQ(mtImportSeam3dComet(path(file), version), 1) << file << ::testing::PrintToString(texts());
    EXPECT_EQ(*mtSimulation().cometabolism, written) << file;
    EXPECT_EQ(mtSeam3DDefineSpecies()->numRecalcitrant, 1) << file;
    EXPECT_EQ(mtImportedNrdis(), 1) << file;
  }
  EXPECT_TRUE(texts().empty()) << ::testing::PrintToString(texts());
}

TEST_F(Seam3dFilesTest, CometabolismRefusesMoreThanThreeCompoundsAndShortFiles) {
  EMtSeam3DDefineSpecies d = definition(0, 1, 0, 0);
  d.cometabolizeTCE = d.cometabolizeDCE = d.cometabolizeVC = 1;
  // Three switched-on ethenes and one recalcitrant compound make four, one more than a group of
  // the record has slots for.
  d.numRecalcitrant = 1;
  seam3d(2, 2, 1, d);
  EXPECT_EQ(mtExportSeam3dComet(path("four.cmt")), 0);
  // The count is refused without leaving a file behind, not even an empty one.
  EXPECT_FALSE(std::filesystem::exists(path("four.cmt")));
  EXPECT_EQ(texts(), std::vector<std::string>{
                         "The cometabolism package takes at most 3 cometabolized and recalcitrant compounds; the "
                         "simulation defines 4.  The cometabolism package file was not written."});

  mtSeam3DDefineSpecies()->numRecalcitrant = 0;
  ASSERT_EQ(mtExportSeam3dComet(path("a.cmt")), 1);
  const std::vector<std::string> all = lines(path("a.cmt"));
  std::string short_;
  // Drops the last two lines. Three compounds have three capacities at the end of the file, so the
  // title and the first capacity remain and the second is missed. Writing n + 2 on the left avoids
  // an unsigned wrap on a short list.
  for (std::size_t n = 0; n + 2 < all.size(); ++n) short_ += all[n] + "\n";  // up to the capacities
  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
      {"T T T\n         4         1         0\n", "Error reading a.cmt at line 2. Cannot read line containing "
                                               "rdpopt, nrcom, nrcomnc, and nrdis."},
      {"\n", "Error reading a.cmt. Premature end of file. Cannot read line containing rdpopt."},
      {short_, "Error reading a.cmt. Premature end of file. Cannot read line containing trcap."},
  };
  for (const Case& c : cases) {
    write("a.cmt", c.text);
    // Fills the record with something other than its defaults, so equality with cometrec{} shows
    // that the failure reset it.
    mtSimulation().cometabolism->fill(2.0);
    ui.messages.clear();
    EXPECT_EQ(mtImportSeam3dComet(path("a.cmt"), 3), 0) << c.message;
    EXPECT_EQ(texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(*mtSimulation().cometabolism, cometrec{}) << c.message;
  }
  EXPECT_EQ(mtSeam3DDefineSpecies()->cometabolizeVC, 1) << "the switches read stay";
}

// Without PCE the file holds shorter groups than with it: 5 minimum concentrations instead of 6, 3
// yields instead of 4 and 7 stoichiometric factors instead of 9. The record keeps room for the
// full groups either way.
TEST_F(Seam3dFilesTest, ReductiveDechlorinationLayoutWithoutPceAndDeathRates) {
  EMtSeam3DDefineSpecies d = definition(0, 1, 0, 0);
  d.no3Reduction = 1;
  seam3d(2, 2, 1, d);
  reductrec& rec = *mtSimulation().reductiveDechlorination;
  rec.deathRateOption[0] = 0, rec.deathRateOption[1] = 1;
  ASSERT_EQ(mtExportSeam3dReduct(path("a.rdp")), 1);
  std::vector<std::string> all = lines(path("a.rdp"));
  EXPECT_EQ(all[0], "F          0");
  EXPECT_EQ(valuesAfter(all, "Chlorinated Compound Minimum Concs.").size(), 5u);
  EXPECT_EQ(valuesAfter(all, "Yield Coefficients").size(), 3u);
  EXPECT_EQ(count(all, "Inhibition of PCE"), 0u);
  EXPECT_EQ(valuesAfter(all, "Inhibition of TCE").size(), 2u) << "oxygen and nitrate";
  // Each ethene has one constant more than the one before it: with two acceptors TCE has 2, DCE 3
  // and VC 4. Reader and writer must agree on this growth, or all later values shift.
  EXPECT_EQ(valuesAfter(all, "Inhibition of DCE").size(), 3u);
  EXPECT_EQ(valuesAfter(all, "Inhibition of VC").size(), 4u);
  EXPECT_EQ(valuesAfter(all, "Chlorinated Ethene Stoichiometric Factors").size(), 7u);
  EXPECT_EQ(valuesAfter(all, "Half saturation constants for reductive dechlorination").size(), 3u);
  EXPECT_EQ(valuesAfter(all, "Maximum specific rate of reductive dechlorination").size(), 3u);
  EXPECT_EQ(valuesAfter(all, "Use of O2").size(), 2u);
  EXPECT_EQ(valuesAfter(all, "Use of NO3").size(), 2u);
  EXPECT_EQ(valuesAfter(all, "Death Rate"), (std::vector<double>{-1.0, 0.0}));
  EXPECT_EQ(count(all, " -1.0"), 1u);

  struct Case {
    double rate;
    int option;
  } cases[] = {{-1.0, 0}, {0.0, 1}, {0.05, 2}};
  // Option 2 writes the rate as it stands, so the cases put -1.0, 0.0 and 0.05 into the file. The
  // reader takes the option from the number: -1.0 reads as 0, zero as 1 and a positive rate as 2.
  for (const Case& c : cases) {
    // rec is used again after an import in the previous pass, so a successful import has to fill
    // the existing record, not put another object in its place.
    rec.deathRateOption[0] = rec.deathRateOption[1] = 2;
    rec.deathRate[0] = rec.deathRate[1] = c.rate;
    ASSERT_EQ(mtExportSeam3dReduct(path("b.rdp")), 1);
    ASSERT_EQ(mtImportSeam3dReduct(path("b.rdp")), 1) << ::testing::PrintToString(texts());
    const reductrec& read = *mtSimulation().reductiveDechlorination;
    EXPECT_EQ(read.deathRateOption[0], c.option) << c.rate;
    EXPECT_EQ(read.deathRateOption[1], c.option) << c.rate;
  }
  EXPECT_EQ(mtSimulation().reductiveDechlorination->deathRate[0], 0.05);
}

TEST_F(Seam3dFilesTest, ReductiveDechlorinationWithPceReadsBackValueForValue) {
  EMtSeam3DDefineSpecies d = definition(0, 1, 0, 0);
  d.includePCE = d.so4Reduction = d.methanogenesis = 1;
  seam3d(3, 2, 2, d);
  reductrec& rec = *mtSimulation().reductiveDechlorination;
  double v = 0.0;
  // One running value serves all arrays and cells, going up by 0.25 a time, so each number is
  // unique and a misplaced one is found wherever it lands. The count passed in must not exceed the
  // array's length.
  const auto fill = [&v](double* values, int n) {
    for (int k = 0; k < n; ++k) values[k] = (v += 0.25);
  };
  fill(rec.minChlorinatedConc, 6), fill(rec.halfSatReductive, 4), fill(rec.maxRateReductive, 4);
  fill(rec.yieldCoeff, 4), fill(rec.methaneGenCoeff, 2), fill(rec.stoichFactor, 9), fill(rec.deathRate, 2);
  // Both options must be 2, or the writer would put markers in place of the rates filled in above.
  rec.deathRateOption[0] = rec.deathRateOption[1] = 2;
  rec.minMicrobeConc = 8.0;
  for (std::vector<double>* list : {&rec.halfSatDirectOx, &rec.maxRateDirectOx, &rec.useCoeff, &rec.inhibition})
    fill(list->data(), static_cast<int>(list->size()));
  // PCE has 2 constants, TCE 3, DCE 4 and VC 5, which makes 14: four ethenes times two acceptors,
  // plus the 0 + 1 + 2 + 3 extra ones.
  EXPECT_EQ(rec.inhibition.size(), 4u * 2 + 6) << "oxygen and sulfate";
  for (gridcellrec* cell : ge3DGrid().cells) fill(mtCellRecord(cell)->dechlorinators, 2);
  ASSERT_EQ(mtExportSeam3dReduct(path("a.rdp")), 1);
  const std::vector<std::string> all = lines(path("a.rdp"));
  EXPECT_EQ(valuesAfter(all, "Inhibition of PCE").size(), 2u);
  EXPECT_EQ(valuesAfter(all, "Inhibition of VC").size(), 5u);
  EXPECT_EQ(valuesAfter(all, "Methane generation coefficients").size(), 2u);
  EXPECT_EQ(valuesAfter(all, "Chlorinated Ethene Stoichiometric Factors").size(), 9u);

  // Copied before the record is deleted below; rec refers to nothing valid after that.
  const reductrec written = rec;
  std::vector<std::array<double, 2>> reducers;
  for (gridcellrec* cell : ge3DGrid().cells) {
    reducers.push_back({mtCellRecord(cell)->dechlorinators[0], mtCellRecord(cell)->dechlorinators[1]});
    mtCellRecord(cell)->dechlorinators[0] = mtCellRecord(cell)->dechlorinators[1] = 0.0;
  }
  mtDeleteSeam3DReductPackage(mtSimulation().reductiveDechlorination);
  // Switched off so that the import has to take PCE from the T on the file's first line. If it
  // kept the 0, it would expect the shorter groups and read the rest wrongly.
  mtSeam3DDefineSpecies()->includePCE = 0;
  ASSERT_EQ(mtImportSeam3dReduct(path("a.rdp")), 1) << ::testing::PrintToString(texts());
  EXPECT_TRUE(texts().empty()) << ::testing::PrintToString(texts());
  EXPECT_EQ(mtSeam3DDefineSpecies()->includePCE, 1);
  const reductrec& read = *mtSimulation().reductiveDechlorination;
  // The fixed-size arrays are compared element by element, since == on plain arrays would compare
  // addresses.
  EXPECT_TRUE(std::equal(read.minChlorinatedConc, read.minChlorinatedConc + 6, written.minChlorinatedConc));
  EXPECT_TRUE(std::equal(read.stoichFactor, read.stoichFactor + 9, written.stoichFactor));
  EXPECT_TRUE(std::equal(read.yieldCoeff, read.yieldCoeff + 4, written.yieldCoeff));
  EXPECT_TRUE(std::equal(read.deathRate, read.deathRate + 2, written.deathRate));
  EXPECT_TRUE(std::equal(read.methaneGenCoeff, read.methaneGenCoeff + 2, written.methaneGenCoeff));
  EXPECT_EQ(read.minMicrobeConc, 8.0);
  EXPECT_EQ(read.inhibition, written.inhibition);
  EXPECT_EQ(read.useCoeff, written.useCoeff);
  EXPECT_EQ(read.halfSatDirectOx, written.halfSatDirectOx);
  EXPECT_EQ(read.maxRateDirectOx, written.maxRateDirectOx);
  std::size_t n = 0;
  for (gridcellrec* cell : ge3DGrid().cells) {
    const std::array<double, 2>& r = reducers[n++];
    EXPECT_EQ(mtCellRecord(cell)->dechlorinators[0], r[0]);
    EXPECT_EQ(mtCellRecord(cell)->dechlorinators[1], r[1]);
  }

  // PCE is on, so six minimum concentrations belong under the title; the file ends after one of
  // them.
  write("cut.rdp", "T          0\nChlorinated Compound Minimum Concs.\n0.5\n");
  mtSimulation().reductiveDechlorination->minMicrobeConc = 3.0;
  ui.messages.clear();
  EXPECT_EQ(mtImportSeam3dReduct(path("cut.rdp")), 0);
  EXPECT_EQ(texts(), std::vector<std::string>{
                         "Error reading cut.rdp. Premature end of file. Cannot read line containing ymmin."});
  EXPECT_EQ(mtSimulation().reductiveDechlorination->minMicrobeConc, 0.0);
  // A default that is not zero: the failed import must set the record up as a new one, and
  // clearing it to zeros would not do.
  EXPECT_EQ(mtSimulation().reductiveDechlorination->stoichFactor[0], 0.7923);
}

TEST_F(Seam3dFilesTest, NaplCompositionCellsAndTheirReading) {
  // Columns, rows and layers all differ, so a cell line with its indices in the wrong order cannot
  // pass.
  seam3d(7, 5, 3, definition(1, 2, 0, 0));
  naplrec& rec = *mtSimulation().napl;
  rec.numTracersInNapl = 1, rec.numHydrocarbonsInNapl = 2;
  // The file has another order than the record: hydrocarbons come first and tracers last, so {0.1,
  // 0.2, 0.3} is written as 0.2, 0.3, 0.1, and likewise for the other two lists.
  rec.initialMassFraction = {0.1, 0.2, 0.3};  // the tracer, then the two hydrocarbons
  rec.solubility = {1.0, 2.0, 3.0};
  rec.molecularWeight = {10.0, 20.0, 30.0};
  rec.inertMolecularWeight = 99.0;
  ASSERT_EQ(mtExportSeam3dNapl(path("a.npl")), 1);
  const std::vector<std::string> expected = {
      "         0         0         2         1", "Initial Mass Fractions in NAPL", "0.20000000", "0.30000000",
      "0.10000000", "Solubility", "2.00000000", "3.00000000", "1.00000000", "Molecular Weight", "20.0000000",
      "30.0000000", "10.0000000", "99.0000000", "NAPL Parameters"};
  EXPECT_EQ(lines(path("a.npl")), expected);

  EMfModelData& data = *mfModelData();
  data.SetNumStressPeriods(2);
  data.SetPeriodLength(0, 10.0);
  data.SetPeriodLength(1, 20.0);
  // A cell's NAPL block is optional, and having one is what puts the cell into the file. This is
  // the last cell of the grid, row 5, column 7, layer 3.
  transport(5, 7, 3).napl = std::array<double, 2>{0.25, 0.5};
  ASSERT_EQ(mtExportSeam3dNapl(path("b.npl")), 1);
  const std::vector<std::string> all = lines(path("b.npl"));
  // The first count has gone from 0 to 1 with the single cell that now holds a block.
  EXPECT_EQ(all[0], "         1         0         2         1");
  // Layer, row and column come first, then fields of ten characters that touch without a blank, as
  // in 0 followed by 0.25000000. The reader has to split them by width, not by spaces.
  EXPECT_EQ(all.back(), "         3         5         7         00.250000000.50000000901.000000");
  transport(5, 7, 3).napl.reset();
  rec = naplrec{};
  ASSERT_EQ(mtImportSeam3dNapl(path("b.npl"), 3), 1) << ::testing::PrintToString(texts());
  EXPECT_EQ(transport(5, 7, 3).napl, (std::array<double, 2>{0.25, 0.5}));
  int blocks = 0;
  // Counts the blocks over the whole grid, so a block put into a second cell by mistake would
  // show.
  for (gridcellrec* cell : ge3DGrid().cells) blocks += mtCellRecord(cell)->napl ? 1 : 0;
  EXPECT_EQ(blocks, 1);
  // The reference stays in use after the second import below, so that import too must fill the
  // record in place.
  const naplrec& read = *mtSimulation().napl;
  EXPECT_EQ(read.initialMassFraction, (std::vector<double>{0.1, 0.2, 0.3}));
  EXPECT_EQ(read.molecularWeight, (std::vector<double>{10.0, 20.0, 30.0}));
  EXPECT_EQ(read.inertMolecularWeight, 99.0);

  // An older file holds a title before the tracers and no recalcitrant entries; the count comes
  // from the cometabolism file read before.
  write("old.npl", "         0         0         1         1\nInitial Mass Fractions in NAPL\n0.6\nTracers\n0.4\n"
                   "Solubility\n6.0\nTracers\n4.0\nMolecular Weight\n60\nTracers\n40\nInert\n77\nNAPL Parameters\n");
  mtImportedNrdis() = 1;
  mtImportedNcdis() = 0;
  ASSERT_EQ(mtImportSeam3dNapl(path("old.npl"), 2), 1) << ::testing::PrintToString(texts());
  EXPECT_EQ(read.numRecalcitrantsInNapl, 1);
  // Tracer, hydrocarbon, then the recalcitrant compound. The third entry exists because of the
  // imported count, and stays 0.0 because the file holds no value for it.
  EXPECT_EQ(read.initialMassFraction, (std::vector<double>{0.4, 0.6, 0.0}));
  EXPECT_EQ(read.inertMolecularWeight, 77.0);
}

TEST_F(Seam3dFilesTest, NaplReaderRefusesCountsAndCellsOutsideTheGrid) {
  seam3d(3, 2, 2, definition(0, 1, 0, 0));
  const std::string composition = "Initial Mass Fractions in NAPL\nSolubility\nMolecular Weight\n1.0\nNAPL Parameters\n";
  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
      {"        13         0         0         0\n", "Error reading a.npl at line 1. Failed reading mxdis."},
      {"        -1         0         0         0\n", "Error reading a.npl at line 1. Failed reading mxdis."},
      {"         0         0        -1         0\n", "Error reading a.npl at line 1. Failed reading nhdis."},
      {"         0         0         0        -3\n", "Error reading a.npl at line 1. Failed reading ntdis."},
      {"         1         0         0         0\n" + composition + "         3         1         1         0\n",
       "Error reading a.npl at line 7. Failed reading kk."},
      {"         1         0         0         0\n" + composition + "         1         3         1         0\n",
       "Error reading a.npl at line 7. Failed reading ii."},
      {"         1         0         0         0\n" + composition + "         1         1         0         0\n",
       "Error reading a.npl at line 7. Failed reading jj."},
      {"         1         0         0         0\n" + composition,
       "Error reading a.npl. Premature end of file. Module data may not be complete."},
  };
  for (const Case& c : cases) {
    write("a.npl", c.text);
    // Set to a value other than the default, so the 0.0 below shows that the record was reset
    // after each failure.
    mtSimulation().napl->inertMolecularWeight = 5.0;
    ui.messages.clear();
    EXPECT_EQ(mtImportSeam3dNapl(path("a.npl"), 3), 0) << c.message;
    EXPECT_EQ(texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(mtSimulation().napl->inertMolecularWeight, 0.0) << c.message;
  }
  // None of the refused files may leave a block behind in a cell.
  for (gridcellrec* cell : ge3DGrid().cells) EXPECT_FALSE(mtCellRecord(cell)->napl);
}

TEST_F(Seam3dFilesTest, TheFourFilesTravelWithTheSuperFile) {
  EMtSeam3DDefineSpecies d = definition(0, 1, 0, 0);
  d.no3Reduction = d.includePCE = d.cometabolizeTCE = 1;
  seam3d(3, 2, 2, d);
  mtFitSeam3DBiodegradationPackage(bio());
  // Each package gets a value of its own to look for after the reading, here 1, 2, 3 for the
  // hydrocarbon, oxygen and nitrate.
  number(bio().minConc, 1.0);
  (*mtSimulation().cometabolism)[cometvalue::trcap] = 0.5;
  mtSimulation().reductiveDechlorination->minMicrobeConc = 0.25;
  naplrec& napl = *mtSimulation().napl;
  napl.numHydrocarbonsInNapl = 1, napl.numChlorinatedInNapl = 1;
  // Two entries a list, the hydrocarbon before the chlorinated compound, as the two counts above
  // require.
  napl.initialMassFraction = {0.75, 0.125}, napl.solubility = {1.0, 2.0}, napl.molecularWeight = {3.0, 4.0};
  const std::size_t species = mtSpecies().size();
  const std::string base = path("model");
  ASSERT_TRUE(mtWriteModel(4, -1, 0, base.c_str()));
  std::vector<std::string> all = lines(base + ".viz");
  // Gives the line's position, or the number of lines if it is not there.
  const auto at = [&all](const std::string& line) { return std::find(all.begin(), all.end(), line) - all.begin(); };
  EXPECT_LT(at("BIO \"model.bio\""), at("CMT \"model.cmt\""));
  EXPECT_LT(at("CMT \"model.cmt\""), at("RDP \"model.rdp\""));
  EXPECT_LT(at("RDP \"model.rdp\""), at("NPL \"model.npl\""));
  // Completes the chain: with the order checks above, NPL lying inside the file proves that all
  // four cards are there.
  EXPECT_LT(at("NPL \"model.npl\""), static_cast<long>(all.size()));

  // Removes simulation, definition and species, so that all of them must come back from the files.
  // The imported counts are deliberately left alone here, because the second reading checks that
  // they have no effect.
  const auto reread = [&](const std::string& file) {
    mtDeleteSimulation();
    mtDeleteSeam3DDefineSpecies();
    mtSpecies().clear();
    ui.messages.clear();
    return mtReadSuperFile(file);
  };
  ASSERT_EQ(reread(base + ".viz"), 1) << ::testing::PrintToString(texts());
  EXPECT_TRUE(texts().empty()) << ::testing::PrintToString(texts());
  // Kept across the second reading, so this relies on mtSimulation() giving the same object after
  // the simulation has been deleted and read again.
  const mtsimulationrec& sim = mtSimulation();
  ASSERT_TRUE(sim.biodegradation && sim.cometabolism && sim.reductiveDechlorination && sim.napl);
  ASSERT_TRUE(mtSeam3DDefineSpecies());
  EXPECT_EQ(*mtSeam3DDefineSpecies(), d);
  EXPECT_EQ(mtSpecies().size(), species);
  EXPECT_EQ(sim.biodegradation->minConc.values, (std::vector<double>{1.0, 2.0, 3.0}));
  EXPECT_EQ((*sim.cometabolism)[cometvalue::trcap], 0.5);
  EXPECT_EQ(sim.reductiveDechlorination->minMicrobeConc, 0.25);
  EXPECT_EQ(sim.napl->numChlorinatedInNapl, 1);
  EXPECT_EQ(sim.napl->initialMassFraction, (std::vector<double>{0.75, 0.125}));

  // An NPL card without CMT and RDP cards takes no counts from an earlier import.
  all.erase(std::remove_if(all.begin(), all.end(),
                           [](const std::string& l) { return l.rfind("CMT ", 0) == 0 || l.rfind("RDP ", 0) == 0; }),
            all.end());
  std::string text;
  for (const std::string& l : all) text += l + "\n";
  write("model.viz", text);
  // One hydrocarbon and nothing else. A chlorinated count surviving from the first reading would
  // add a second entry to the mass fractions, which the last two checks would catch.
  write("model.npl", "         0         0         1         0\nInitial Mass Fractions in NAPL\n0.75\nSolubility\n1.0\n"
                     "Molecular Weight\n3.0\n0.0\nNAPL Parameters\n");
  ASSERT_EQ(reread(base + ".viz"), 1) << ::testing::PrintToString(texts());
  EXPECT_EQ(sim.napl->numChlorinatedInNapl, 0);
  EXPECT_EQ(sim.napl->initialMassFraction, std::vector<double>{0.75});
}

}  // namespace

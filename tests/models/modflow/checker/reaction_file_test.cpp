// The MT3DMS/SEAM3D reaction package file: its first line, which arrays each sorption and reaction
// type writes, their order over species and layers, and the cell-by-cell values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CheckerFixture.h"
#include "models/modflow/checker/TransportFiles.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"

namespace {

// The expected line of a constant array: the integer 0 in a field of ten, a blank, the value and
// 30 blanks. The value starts at offset 11, where arrays() begins to read.
std::string constantLine(const char* value) { return std::string("         0 ") + value + std::string(30, ' '); }

class ReactionFileTest : public CheckerFixture {
 protected:
  void SetUp() override {
    CheckerFixture::SetUp();
    simulation(2, 2, 3);
    // The process id in the name keeps test processes that run side by side from writing to one
    // file.
    path = (std::filesystem::temp_directory_path() / ("rct_" + std::to_string(::getpid()) + ".rct")).string();
    mtSpeciesList().resize(2);
    mtReactionRecord() = std::make_unique<mtrctrec>();
    // Layer k's values: bulk density k, immobile porosity 2k, and for species s (from 1) each
    // quantity's hundred + 10s + k.
    mtrctrec& r = rct();
    for (int k = 1; k <= 3; ++k) {
      r.bulkDensity.push_back(1.0 * k);
      r.immobilePorosity.push_back(2.0 * k);
      const std::pair<mtlayerspecies*, double> quantities[] = {{&r.initialPhaseConc, 100},
                                                               {&r.sorptionConst1, 200},
                                                               {&r.sorptionConst2, 300},
                                                               {&r.rateConstDissolved, 400},
                                                               {&r.rateConstSorbed, 500}};
      // Each list is indexed by layer, then species: sorptionConst1 of layer 3 holds {213, 223}.
      // The file nests them the other way round, with the layers inside the species.
      for (const auto& [q, base] : quantities) q->push_back({base + 10 + k, base + 20 + k});
    }
  }
  // These records are global and outlive the fixture object, so they are emptied here. The loop
  // needs the grid's cells and therefore precedes the base teardown.
  void TearDown() override {
    std::filesystem::remove(path);
    mtReactionRecord().reset();
    mtSpeciesList().clear();
    for (gridcellrec* c : ge3DGrid().cells) mtSetCellRecord(c, nullptr);
    CheckerFixture::TearDown();
  }
  static mtrctrec& rct() { return *mtReactionRecord(); }
  // A file that cannot be opened gives an empty vector, so the tests check the size before they
  // index.
  std::vector<std::string> written() const {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The array lines that follow line 1, each constant's value.
  std::vector<double> arrays() const {
    std::vector<double> values;
    const std::vector<std::string> lines = written();
    // Skips the header line. This suits constant lines only: in a row of cell values, offset 11
    // falls inside the first number.
    for (size_t n = 1; n < lines.size(); ++n) values.push_back(std::stod(lines[n].substr(11)));
    return values;
  }
  std::string path;
};

TEST_F(ReactionFileTest, FirstLineAndTheArraysOfEachSorptionType) {
  using S = std::vector<double>;
  const S bulk = {1, 2, 3}, immobile = {2, 4, 6};
  // In file order: species(200) is 211, 212, 213, 221, 222, 223.
  const auto species = [](int base) {
    S v;
    for (int s = 1; s <= 2; ++s)
      for (int k = 1; k <= 3; ++k) v.push_back(base + 10 * s + k);
    return v;
  };
  const auto join = [](std::initializer_list<S> parts) {
    S all;
    for (const S& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  // The source lists are filled in each case, so an array that is absent was left out because of
  // the settings. Type 5 puts the immobile porosity where type 1 has the bulk density, and type 6
  // writes both. The sorbed flag is set for types 0 and 1 too, yet the fourth number stays 0 and
  // no initial concentrations follow.
  const struct {
    int sorptionType, kineticReaction;
    unsigned char sorbedFlag;
    std::string first;
    S arrays;
  } cases[] = {
      {0, 0, 1, "         0         0         2         0", {}},
      {1, 0, 1, "         1         0         2         0", join({bulk, species(200), species(300)})},
      {5, 0, 0, "         5         0         2         0", join({immobile, species(200), species(300)})},
      {6, 1, 1, "         6         1         2         1",
       join({bulk, immobile, species(100), species(200), species(300), species(400), species(500)})},
  };
  for (const auto& c : cases) {
    rct().sorptionType = c.sorptionType, rct().kineticReaction = c.kineticReaction;
    rct().specifyInitialPhase = c.sorbedFlag;
    ASSERT_EQ(mtExportMt3dmsChemical(path), 1);
    ASSERT_FALSE(written().empty());
    EXPECT_EQ(written()[0], c.first) << "ISOTHM " << c.sorptionType;
    EXPECT_EQ(arrays(), c.arrays) << "ISOTHM " << c.sorptionType;
  }
  // The file of the last case, type 6, is still on disk, and its first array is layer 1's bulk
  // density of 1.0. This compares the exact text, where arrays() compares just the number.
  EXPECT_EQ(written()[1], constantLine("1.0000000"));
  EXPECT_FALSE(rct().bulkDensityArrays[0].hasValues()) << "the values are freed after the write";
}

TEST_F(ReactionFileTest, CellByCellArraysComeFromTheCells) {
  rct().sorptionType = 1;
  rct().cellByCell = 1;
  for (gridcellrec* c : ge3DGrid().cells) mtSetCellRecord(c, std::make_unique<mtcellrec>());
  // The bulk density list still holds 1, 2, 3 from SetUp, so the 7.5 and the zeros expected below
  // can come only from the cells.
  mtCellRecord(geGet3DCell(1, 2, 1))->rhob = 7.5;
  ASSERT_EQ(mtExportMt3dmsChemical(path), 1);
  const std::vector<std::string> lines = written();
  ASSERT_GE(lines.size(), 4u);
  // The format takes two values of width 15 per line, one for each column of the grid. Two rows
  // follow, and column 2 of row 1 has the 7.5.
  EXPECT_EQ(lines[1], "       100 1.0000000            (2G15.6)        -1");
  EXPECT_EQ(lines[2], "       0.000000       7.500000");
  EXPECT_EQ(lines[3], "       0.000000       0.000000");
}

TEST_F(ReactionFileTest, NoSpeciesWritesNoFile) {
  // The reaction record stays filled, so the empty species list alone has to stop the export.
  mtSpeciesList().clear();
  EXPECT_EQ(mtExportMt3dmsChemical(path), 0);
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace

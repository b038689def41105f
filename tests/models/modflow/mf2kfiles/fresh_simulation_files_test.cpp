// Every package file a fresh simulation writes holds what its dialog shows: the records and layer
// arrays the dialogs load, compared value by value with the numbers the file gives MODFLOW-2000.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ModflowFixture.h"

namespace {

constexpr int kFreshSimulationFilesLayers = 2;

// The numbers of the file's data lines (comments and words left out), line by line.
std::vector<std::vector<double>> dataLines(const std::string& text) {
  std::vector<std::vector<double>> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::vector<double> numbers;
    for (std::string word; words >> word;) {
      std::size_t used = 0;
      try {
        const double value = std::stod(word, &used);
        if (used == word.size()) numbers.push_back(value);
      } catch (const std::exception&) {
      }
    }
    if (!numbers.empty()) lines.push_back(numbers);
  }
  return lines;
}

// The first value of each of the lines from the first, to the end with count -1.
std::vector<double> firstValues(const std::vector<std::vector<double>>& lines, std::size_t first, int count = -1) {
  std::vector<double> values;
  for (std::size_t n = first; n < lines.size() && (count < 0 || values.size() < static_cast<std::size_t>(count)); ++n)
    values.push_back(lines[n].front());
  return values;
}

std::vector<double> concat(std::vector<double> a, const std::vector<double>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// What an array editor shows of each layer of the kind: the first cell's value times the multiplier.
std::vector<double> shownLayers(int kind) {
  mfrealarray3d values;
  std::vector<double> multipliers;
  mfGetPackageArray3D(kind, values, multipliers, 0, 0);
  std::vector<double> layers;
  for (int k = 0; k < kFreshSimulationFilesLayers; ++k) layers.push_back(values[k][0][0] * multipliers[k]);
  return layers;
}

std::vector<double> perLayer(double (*value)(const mfbcflayerrec&)) {
  std::vector<double> values;
  for (const mfbcflayerrec& layer : mfBcfRecord()->layers) values.push_back(value(layer));
  return values;
}

using FreshSimulationFiles = ModflowFixture;

TEST_F(FreshSimulationFiles, EveryPackageHoldsWhatItsDialogShows) {
  newSimulation(4, 3, kFreshSimulationFilesLayers);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("fresh_files_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  mfSimulation()->name = (folder / "model").string();
  ASSERT_TRUE(mfExportCurrentSimulation());
  using Lines = std::vector<std::vector<double>>;
  const struct Row {
    const char* file;
    std::function<std::vector<double>()> shown;        // by the package's dialog
    std::function<std::vector<double>(const Lines&)> written;
  } rows[] = {
      // Global Options: the top and bottom elevation arrays (its "Steady state" writes one period of
      // one step, whatever the stress periods hold).
      {"model.dis", [] { return concat({shownLayers(kArrayTop)[0]}, shownLayers(kArrayBottom)); },
       [](const Lines& l) { return firstValues(l, l.size() - 1 - 1 - kFreshSimulationFilesLayers, 1 + kFreshSimulationFilesLayers); }},
      // Global Options: IBOUND, the no-flow head and the starting heads.
      {"model.ba6",
       [] {
         mfintarray3d ibound = mfNewIntArray3D(0);
         mfFillIntArray3DFromCells(kArrayIbound, ibound, false);
         std::vector<double> shown{static_cast<double>(ibound[0][0][0]), static_cast<double>(ibound[1][0][0]),
                                   mfPackages().basic->noFlowHead};
         return concat(shown, shownLayers(kArrayStartingHeads));
       },
       [](const Lines& l) { return firstValues(l, 0); }},
      // LPF: the dry-cell head, each layer's type, averaging and vertical choice, and the HK,
      // horizontal anisotropy and vertical arrays of each layer.
      {"model.lpf",
       [] {
         std::vector<double> shown{mfBcfRecord()->dryCellHead};
         shown = concat(shown, perLayer([](const mfbcflayerrec& r) { return double(r.laytyp); }));
         shown = concat(shown, perLayer([](const mfbcflayerrec& r) { return double(r.averaging); }));
         shown = concat(shown, perLayer([](const mfbcflayerrec& r) { return double(r.layvka); }));
         const std::vector<double> hk = shownLayers(kArrayHorizontalK), hani = shownLayers(kArrayHorizontalAnisotropy),
                                   vka = shownLayers(kArrayVerticalAnisotropy);
         for (int k = 0; k < kFreshSimulationFilesLayers; ++k) shown = concat(shown, {hk[k], hani[k], vka[k]});
         return shown;
       },
       [](const Lines& l) {
         std::vector<double> written{l[0][1]};
         for (std::size_t line : {1u, 2u, 4u}) written = concat(written, l[line]);
         return concat(written, firstValues(l, 6));
       }},
      // PCG2: every option of the dialog.
      {"model.pcg",
       [] {
         const mfpcg2rec& p = *mfPackages().pcg2;
         return std::vector<double>{double(p.mxiter), double(p.iter1), double(p.npcond), p.hclose, p.rclose,
                                    p.relax,          double(p.nbpol), double(p.iprpcg), double(p.mutpcg)};
       },
       [](const Lines& l) {
         std::vector<double> written = concat(l[0], l[1]);
         written.resize(9);
         return written;
       }},
      // Output Control: the head file's unit.
      {"model.oc", [] { return std::vector<double>{double(mfPackages().output->headUnit)}; },
       [](const Lines& l) { return l[0]; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    std::ifstream in(folder / row.file);
    ASSERT_TRUE(in) << "not written";
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(row.written(dataLines(text)), row.shown()) << text;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

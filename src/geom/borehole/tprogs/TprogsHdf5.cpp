/*
 * Saves the simulation record as a group of HDF5 datasets and rebuilds it from them. Both
 * directions work on the one record from tpGetTprogs and walk the chains through fileOrder, so
 * layer k means the same chain on either side. Matrices are kept in memory at a fixed size but
 * stored packed to the number of materials, which is why the reader needs the material list before
 * the matrices. Reading first resets the record, then fills in the datasets it finds, and marks
 * the simulation as existing last.
 */
#include "geom/borehole/tprogs/TprogsHdf5.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <vector>

#include "data/materials/MaterialList.h"
#include "geom/borehole/tprogs/TprogsRecord.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQWholeArrays.h"

namespace {

constexpr const char* kGroup = "TPROGS";

// The chains in the order of the file's layers.
std::array<markovchainrec*, 3> fileOrder(tprogsrec& tp) { return {&tp.strike, &tp.dip, &tp.vertical}; }

using MatrixField = tpMatrix markovchainrec::*;
using VectorField = tpVector markovchainrec::*;

// Ties a dataset name to the chain member it holds. The writer and the reader loop over the same
// table, so a new matrix needs just one more row.
struct MatrixDataset {
  const char* name;
  MatrixField field;
};
// The names are lookup keys and HDF5 compares them by case, so the spelling "EmBedded" has to stay
// for stored files to be found.
constexpr MatrixDataset kMatrices[] = {
    {"Transition Rates", &markovchainrec::transitionRates},   {"Embedded Tps Calculated", &markovchainrec::embeddedTPs},
    {"Max Entropy Factors", &markovchainrec::entropyFactors}, {"EmBedded Tps Measured", &markovchainrec::embeddedFreqs},
    {"Option Transition Rates", &markovchainrec::ratioRates},
};

bool exists(hid_t loc, const char* name) {
  // Starts as false, so a query that leaves the flag alone counts as absent.
  bool there = false;
  zqDatasetExists(loc, name, &there);
  return there;
}

// Single values are stored as arrays of length 1, the form readFirst expects.
void writeInt(hid_t group, const char* name, int value, int compression) {
  zqWriteIntArray(group, name, 1, &value, compression);
}

void writeDouble(hid_t group, const char* name, double value, int compression) {
  zqWriteDoubleArray(group, name, 1, &value, compression);
}

template <class Get>
void writeTriple(hid_t group, const char* name, tprogsrec& tp, int compression, Get get) {
  using Value = decltype(get(tp.vertical));
  // The getter's return type picks the dataset type: an int member goes out as integers, anything
  // else as doubles. A chain member that changes type therefore changes the file too.
  std::array<Value, 3> values{};
  int k = 0;
  for (markovchainrec* chain : fileOrder(tp)) values[k++] = get(*chain);
  if constexpr (std::is_same_v<Value, int>)
    zqWriteIntArray(group, name, 3, values.data(), compression);
  else
    zqWriteDoubleArray(group, name, 3, values.data(), compression);
}

// A negative or zero size gives an empty vector and no read call, so callers test for emptiness
// before taking an element.
std::vector<int> readInts(hid_t group, const char* name) {
  int n = 0;
  zqGetDatasetSize(group, name, &n);
  std::vector<int> values(static_cast<std::size_t>(std::max(n, 0)));
  if (n > 0) zqReadIntArray(group, name, n, values.data());
  return values;
}

std::vector<double> readDoubles(hid_t group, const char* name) {
  int n = 0;
  zqGetDatasetSize(group, name, &n);
  std::vector<double> values(static_cast<std::size_t>(std::max(n, 0)));
  if (n > 0) zqReadDoubleArray(group, name, n, values.data());
  return values;
}

template <class T>
void readFirst(hid_t group, const char* name, T& target) {
  // A missing or empty dataset leaves the target as it was, which during a read is the default set
  // by tpDeleteSimulation.
  if (!exists(group, name)) return;
  if constexpr (std::is_same_v<T, double>) {
    const std::vector<double> v = readDoubles(group, name);
    if (!v.empty()) target = v[0];
  } else {
    const std::vector<int> v = readInts(group, name);
    if (!v.empty()) target = static_cast<T>(v[0]);
  }
}

}  // namespace

void tpWriteHdf5Data(hid_t parent, int compression) {
  tprogsrec& tp = tpGetTprogs();
  if (!tp.exists) return;
  hid_t id = -1;
  zqCreateGenericGroup(parent, kGroup, &id);
  // Closes the group on every way out, including an exception from one of the array writers.
  const H5Handle group(id, H5Gclose);
  const int n = tp.MaterialCount();
  const std::vector<int> ids(tp.materials.begin(), tp.materials.end());
  if (n > 0) zqWriteIntArray(id, "Material", n, ids.data(), compression);
  writeDouble(id, "Azimuth", tp.azimuth, compression);
  writeInt(id, "Background Mat", tp.background, compression);
  writeInt(id, "Use All Boreholes", tp.useAllBoreholes, compression);
  writeInt(id, "Tsim Options", tp.tsimOption, compression);
  // Written at full capacity rather than n entries, because the reader accepts this dataset only
  // at exactly that length.
  zqWriteDoubleArray(id, "Material Percentages", kTpMaxMaterials, tp.vertical.proportions.data(), compression);
  const std::vector<double>& lags = tp.vertical.measuredLags;
  if (!lags.empty())
    zqWriteDoubleArray(id, "Transition Prob.", static_cast<int>(lags.size()), lags.data(), compression);
  const int m = static_cast<int>(tp.vertical.measuredTPs.size());
  if (m > 0 && n > 0) {
    std::vector<double> measured;
    // Copies just the used n by n corner of each matrix, row by row: 4 lags and 3 materials give
    // 36 values.
    for (const tpMatrix& matrix : tp.vertical.measuredTPs)
      for (int i = 0; i < n; ++i) measured.insert(measured.end(), matrix[i].begin(), matrix[i].begin() + n);
    zqWriteArray3D(id, "Measured Transition Prob.", measured.data(), m, n, n);
  }
  writeTriple(id, "Lag Spacing", tp, compression, [](const markovchainrec& c) { return c.lagSpacing; });
  writeTriple(id, "Max Lag Distance", tp, compression, [](const markovchainrec& c) { return c.maxLag; });
  writeTriple(id, "MCMOD Options", tp, compression, [](const markovchainrec& c) { return c.mcmodOption; });
  if (n > 0) {
    // One block per dataset, with chain k, row i, column j at (k * n + i) * n + j. For 3
    // materials, row 2, column 0 of the dip chain (k = 1) is value 15.
    for (const MatrixDataset& dataset : kMatrices) {
      std::vector<double> layers;
      for (markovchainrec* chain : fileOrder(tp))
        for (int i = 0; i < n; ++i)
          layers.insert(layers.end(), (chain->*dataset.field)[i].begin(), (chain->*dataset.field)[i].begin() + n);
      zqWriteArray3D(id, dataset.name, layers.data(), 3, n, n);
    }
    for (auto [name, field] : {std::pair{"Lens Width", &markovchainrec::lensLengths},
                               std::pair{"Vertical Ratio", &markovchainrec::lensRatios}}) {
      std::vector<double> rows;
      for (markovchainrec* chain : fileOrder(tp))
        rows.insert(rows.end(), (chain->*field).begin(), (chain->*field).begin() + n);
      zqWriteDoubleArray2D(id, name, rows.data(), 3, n, compression);
    }
  }
  writeInt(id, "Lag Number", tp.vertical.discreteLag, compression);
}

void tpReadHdf5Data(hid_t parent) {
  // A negative result is an error and zero means no such link. Both return before the reset below,
  // so the current simulation survives.
  if (H5Lexists(parent, kGroup, H5P_DEFAULT) <= 0) return;
  const H5Handle group(H5Gopen2(parent, kGroup, H5P_DEFAULT), H5Gclose);
  if (!group.valid()) return;
  const hid_t id = group.get();
  // The reset also empties the measured lags and matrices; the loop further down appends to the
  // latter and would otherwise add to the old ones. Settings without a dataset, such as the
  // realizations, keep the defaults set here.
  tpDeleteSimulation();
  tpMakeTempFolder();
  tprogsrec& tp = tpGetTprogs();
  if (exists(id, "Material")) {
    for (int m : readInts(id, "Material")) {
      // The matrices have room for kTpMaxMaterials rows. Once the list is full a new id is
      // dropped, while a repeated one passes because it does not lengthen the list.
      if (tp.MaterialCount() >= kTpMaxMaterials && !tp.materials.contains(m)) continue;
      tp.materials.insert(m);
      mlEnsureMaterial(m);
    }
  }
  // Taken after the materials are in; the size checks and copy loops for the chain matrices and
  // lens rows rely on it.
  const int n = tp.MaterialCount();
  readFirst(id, "Azimuth", tp.azimuth);
  readFirst(id, "Background Mat", tp.background);
  readFirst(id, "Use All Boreholes", tp.useAllBoreholes);
  readFirst(id, "Tsim Options", tp.tsimOption);
  if (exists(id, "Material Percentages")) {
    // Stored once, from the vertical chain, and handed to all three chains.
    const std::vector<double> p = readDoubles(id, "Material Percentages");
    if (p.size() == kTpMaxMaterials)
      for (markovchainrec* chain : fileOrder(tp)) std::copy(p.begin(), p.end(), chain->proportions.begin());
  }
  if (exists(id, "Transition Prob.")) tp.vertical.measuredLags = readDoubles(id, "Transition Prob.");
  std::vector<double> values;
  std::array<int, 3> dims{};
  // The sizes come from the file, so they are checked against the fixed matrix before anything is
  // copied. They are looked at only after a successful read.
  if (zqReadArray3D(id, "Measured Transition Prob.", &values, &dims) && dims[1] <= kTpMaxMaterials &&
      dims[2] <= kTpMaxMaterials) {
    for (int k = 0; k < dims[0]; ++k) {
      tpMatrix matrix{};
      for (int i = 0; i < dims[1]; ++i)
        for (int j = 0; j < dims[2]; ++j) matrix[i][j] = values[(k * dims[1] + i) * dims[2] + j];
      tp.vertical.measuredTPs.push_back(matrix);
    }
  }
  auto readTriple = [&](const char* name, auto set) {
    if (!exists(id, name)) return;
    const std::vector<double> v = readDoubles(id, name);
    int k = 0;
    // A dataset with fewer than three values fills the first chains and leaves the rest at their
    // defaults.
    for (markovchainrec* chain : fileOrder(tp))
      if (k < static_cast<int>(v.size())) set(*chain, v[k++]);
  };
  readTriple("Lag Spacing", [](markovchainrec& c, double v) { c.lagSpacing = v; });
  readTriple("Max Lag Distance", [](markovchainrec& c, double v) { c.maxLag = v; });
  if (exists(id, "MCMOD Options")) {
    const std::vector<int> v = readInts(id, "MCMOD Options");
    int k = 0;
    for (markovchainrec* chain : fileOrder(tp))
      if (k < static_cast<int>(v.size())) chain->mcmodOption = v[k++];
  }
  for (const MatrixDataset& dataset : kMatrices) {
    // The stored block may be larger than n but not smaller. Indexing uses the file's own sizes:
    // in a 3 x 4 x 4 block, row 2, column 0 of chain 1 is value (1 * 4 + 2) * 4 = 24, even if n is
    // 3.
    if (!zqReadArray3D(id, dataset.name, &values, &dims) || dims[0] < 3 || dims[1] < n || dims[2] < n) continue;
    int k = 0;
    for (markovchainrec* chain : fileOrder(tp)) {
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) (chain->*dataset.field)[i][j] = values[(k * dims[1] + i) * dims[2] + j];
      ++k;
    }
  }
  for (auto [name, field] : {std::pair{"Lens Width", &markovchainrec::lensLengths},
                             std::pair{"Vertical Ratio", &markovchainrec::lensRatios}}) {
    if (!exists(id, name)) continue;
    std::array<int, 2> size{};
    zqReadDoubleArray2D(id, name, &values, &size);
    // The stored row length size[1] is the stride and may exceed n; the surplus entries are
    // ignored.
    if (size[0] < 3 || size[1] < n) continue;
    int k = 0;
    for (markovchainrec* chain : fileOrder(tp)) {
      for (int i = 0; i < n; ++i) (chain->*field)[i] = values[k * size[1] + i];
      ++k;
    }
  }
  readFirst(id, "Lag Number", tp.vertical.discreteLag);
  // Set last, so a read that throws midway leaves the flag at the 0 from the reset and no
  // simulation counts as defined.
  tp.exists = 1;
  tp.vertical.initialised = tp.strike.initialised = tp.dip.initialised = 1;
}

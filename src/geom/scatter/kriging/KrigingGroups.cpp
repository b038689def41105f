/*
 * Stores the kriging records of a dataset's time steps in HDF5 and loads them back. Under the
 * dataset's group, one options group holds a numbered group per step that has data, and each of
 * these holds the search ellipsoid plus numbered subgroups for variograms and structures. Writers
 * and readers are paired by dataset name, so a name has to change on both sides together. A
 * dataset absent from the file leaves the field at its default, which lets files with fewer
 * entries load. Group numbers start at 1, while step indices start at 0.
 */
#include "geom/scatter/kriging/KrigingGroups.h"

#include <memory>
#include <string>
#include <vector>

#include "data/DataSet.h"
#include "geom/scatter/kriging/KrigingData.h"
#include "geom/scatter/kriging/StepKrigingData.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"

namespace {

constexpr const char* kGroup = "Kriging options";

// H5Lexists gives a negative value on failure, so an error counts as absent.
bool exists(hid_t loc, const char* name) { return H5Lexists(loc, name, H5P_DEFAULT) > 0; }

H5Handle createGroup(hid_t loc, const std::string& name) {
  hid_t group = -1;
  zqCreateGenericGroup(loc, name.c_str(), &group);
  return {group, H5Gclose};
}

// Checks for the link first, so a missing group gives an invalid handle instead of a failed HDF5
// open. The read loops use that handle as their end or skip signal.
H5Handle openGroup(hid_t loc, const std::string& name) {
  if (!exists(loc, name.c_str())) return {-1, H5Gclose};
  return h5OpenGroup(loc, name.c_str());
}

void writeDouble(hid_t loc, const char* name, double value, int compression) {
  zqWriteDoubleArray(loc, name, 1, &value, compression);
}
void writeInt(hid_t loc, const char* name, int value, int compression) {
  zqWriteIntArray(loc, name, 1, &value, compression);
}
// The length includes the terminating null: "semivariogram_3" is written with size 16, and an
// empty name still has size 1.
void writeText(hid_t loc, const char* name, const std::string& text) {
  zqWriteStringArray(loc, name, 1, static_cast<int>(text.size()) + 1, text.c_str());
}

// A missing dataset leaves the value untouched, so the caller's default survives. The other read
// helpers follow the same rule.
void readDouble(hid_t loc, const char* name, double& value) {
  if (exists(loc, name)) zqReadDoubleArray(loc, name, 1, &value);
}
void readInt(hid_t loc, const char* name, int& value) {
  if (exists(loc, name)) zqReadIntArray(loc, name, 1, &value);
}
void readText(hid_t loc, const char* name, std::string& text) {
  if (!exists(loc, name)) return;
  int count = 0, size = 0;
  zqGetStringArrayInfo(loc, name, &count, &size);
  if (count < 1 || size < 1) return;
  // The extra byte keeps the buffer terminated even when the stored text fills its whole size. The
  // assignment below stops at the first null, so of several strings only the first is taken.
  std::vector<char> buffer(static_cast<std::size_t>(count) * size + 1, '\0');
  zqReadStringArray(loc, name, count, size, buffer.data());
  text.assign(buffer.data());
}
void readDoubles(hid_t loc, const char* name, std::vector<double>& values) {
  if (!exists(loc, name)) return;
  int n = 0;
  zqGetDatasetSize(loc, name, &n);
  // A dataset that exists but is empty clears the vector, unlike a missing one, which leaves it
  // alone.
  values.assign(n > 0 ? n : 0, 0.0);
  if (n > 0) zqReadDoubleArray(loc, name, n, values.data());
}

}  // namespace

// The symbol and line attributes are not stored; a loaded variogram keeps those it was constructed
// with.
int daiWriteHdf5SampleVariogram(const EExpVariogram& v, int compression, hid_t g) {
  const int n = static_cast<int>(v.gammaValues.size());
  // A variogram that was not computed writes no value array, and on loading its point count
  // therefore stays 0.
  if (n > 0) zqWriteDoubleArray(g, "Variogram", n, v.gammaValues.data(), compression);
  if (!v.distances.empty())
    zqWriteDoubleArray(g, "Distance", static_cast<int>(v.distances.size()), v.distances.data(), compression);
  // Same number as "Max variogram" below; the reader takes only that one.
  writeDouble(g, "Max value", v.maxGamma, compression);
  writeDouble(g, "Min variogram", v.minGamma, compression);
  writeDouble(g, "Max variogram", v.maxGamma, compression);
  writeDouble(g, "Min distance", v.minDistance, compression);
  writeDouble(g, "Max distance", v.maxDistance, compression);
  writeInt(g, "Var. type", v.variogramType, compression);
  writeInt(g, "Number of lags", v.numLags, compression);
  writeText(g, "Name", v.name);
  writeInt(g, "Visible", v.visible, compression);
  writeDouble(g, "Azimuth angle", v.azimuth, compression);
  writeDouble(g, "Azimuth tolerance", v.azimuthTolerance, compression);
  // This spelling is the key in the file and the reader looks it up letter for letter. Changing it
  // would make the bandwidth of existing files fall back to the default without any message.
  writeDouble(g, "Azmith bandwidth", v.azimuthBandwidth, compression);
  writeDouble(g, "Dip angle", v.dip, compression);
  writeDouble(g, "Dip tolerance", v.dipTolerance, compression);
  writeDouble(g, "Dip bandwidth", v.dipBandwidth, compression);
  writeDouble(g, "Lag separation distance", v.lagDistance, compression);
  writeDouble(g, "Lag tolerance", v.lagTolerance, compression);
  return 1;
}

int daiWriteHdf5NestedStructure(const EVariogramStructure& s, int compression, hid_t g) {
  // Stored as the 0-based KR_ code; the estimator adds 1 when it loads the model.
  writeInt(g, "Variogram model function", s.modelType, compression);
  writeDouble(g, "Azimuth angle", s.azimuth, compression);
  writeDouble(g, "Dip angle", s.dip, compression);
  writeDouble(g, "Plunge angle", s.plunge, compression);
  writeDouble(g, "Nugget", s.nugget, compression);
  writeDouble(g, "Contribution", s.contribution, compression);
  writeDouble(g, "Range", s.range, compression);
  writeDouble(g, "Anis1", s.anis1, compression);
  writeDouble(g, "Anis2", s.anis2, compression);
  writeText(g, "Name", s.name);
  return 1;
}

int daiWriteHdf5KrigingOptions(hid_t g, const EKrigingData* data, int compression) {
  if (!data) return 0;
  writeDouble(g, "Search radius", data->searchRadius, compression);
  writeDouble(g, "Azimuth", data->searchAzimuth, compression);
  writeDouble(g, "Dip", data->searchDip, compression);
  writeDouble(g, "Plunge", data->searchPlunge, compression);
  writeDouble(g, "Anis1", data->searchAnis1, compression);
  writeDouble(g, "Anis2", data->searchAnis2, compression);
  for (std::size_t j = 0; j < data->expVariograms.size(); ++j) {
    const H5Handle group = createGroup(g, "SampleVariogram" + std::to_string(j + 1));
    daiWriteHdf5SampleVariogram(*data->expVariograms[j], compression, group.get());
  }
  // The numbers preserve creation order, which matters because the estimator takes the nugget from
  // the first structure only.
  for (std::size_t j = 0; j < data->structures.size(); ++j) {
    const H5Handle group = createGroup(g, "NestedStructure" + std::to_string(j + 1));
    daiWriteHdf5NestedStructure(*data->structures[j], compression, group.get());
  }
  return 1;
}

int daiReadHdf5SampleVariogram(EExpVariogram& v, hid_t g) {
  readDoubles(g, "Variogram", v.gammaValues);
  readDoubles(g, "Distance", v.distances);
  // The count has no dataset of its own; it follows from the values read, and 0 means not
  // computed.
  v.pointCount = static_cast<int>(v.gammaValues.size());
  readDouble(g, "Min variogram", v.minGamma);
  readDouble(g, "Max variogram", v.maxGamma);
  readDouble(g, "Min distance", v.minDistance);
  readDouble(g, "Max distance", v.maxDistance);
  readInt(g, "Var. type", v.variogramType);
  readInt(g, "Number of lags", v.numLags);
  readText(g, "Name", v.name);
  readInt(g, "Visible", v.visible);
  readDouble(g, "Azimuth angle", v.azimuth);
  readDouble(g, "Azimuth tolerance", v.azimuthTolerance);
  readDouble(g, "Azmith bandwidth", v.azimuthBandwidth);
  readDouble(g, "Dip angle", v.dip);
  readDouble(g, "Dip tolerance", v.dipTolerance);
  readDouble(g, "Dip bandwidth", v.dipBandwidth);
  readDouble(g, "Lag separation distance", v.lagDistance);
  readDouble(g, "Lag tolerance", v.lagTolerance);
  return 1;
}

int daiReadHdf5NestedStructure(EVariogramStructure& s, hid_t g) {
  readInt(g, "Variogram model function", s.modelType);
  readDouble(g, "Azimuth angle", s.azimuth);
  readDouble(g, "Dip angle", s.dip);
  readDouble(g, "Plunge angle", s.plunge);
  readDouble(g, "Nugget", s.nugget);
  readDouble(g, "Contribution", s.contribution);
  readDouble(g, "Range", s.range);
  readDouble(g, "Anis1", s.anis1);
  readDouble(g, "Anis2", s.anis2);
  readText(g, "Name", s.name);
  return 1;
}

// Variograms and structures are appended, so the record passed in should be a new one; a filled
// record would end up with both sets. Without a stored search radius it stays at -1, the mark for
// never set.
int daiReadHdf5KrigingOptions(hid_t g, EKrigingData& data) {
  readDouble(g, "Search radius", data.searchRadius);
  readDouble(g, "Azimuth", data.searchAzimuth);
  readDouble(g, "Dip", data.searchDip);
  readDouble(g, "Plunge", data.searchPlunge);
  readDouble(g, "Anis1", data.searchAnis1);
  readDouble(g, "Anis2", data.searchAnis2);
  // No count is stored, so reading ends at the first missing number: with groups 1, 2 and 4
  // present, only 1 and 2 load.
  for (int j = 1;; ++j) {
    const H5Handle group = openGroup(g, "SampleVariogram" + std::to_string(j));
    if (!group.valid()) break;
    auto variogram = std::make_unique<EExpVariogram>();
    daiReadHdf5SampleVariogram(*variogram, group.get());
    data.expVariograms.push_back(std::move(variogram));
  }
  for (int j = 1;; ++j) {
    const H5Handle group = openGroup(g, "NestedStructure" + std::to_string(j));
    if (!group.valid()) break;
    auto structure = std::make_unique<EVariogramStructure>();
    daiReadHdf5NestedStructure(*structure, group.get());
    data.structures.push_back(std::move(structure));
  }
  return 1;
}

void daiWriteHdf5DatasetKrigingOptions(hid_t datasetGroup, const functionrec& dataset, int compression) {
  H5Handle options{-1, H5Gclose};
  const int steps = const_cast<functionrec&>(dataset).GetNumTimesteps();
  for (int i = 0; i < steps; ++i) {
    const EKrigingData* data = krGetKrigingData(&dataset, i);
    if (!data) continue;
    // Created at the first step that has data, so a dataset without kriging data gets no options
    // group at all.
    if (!options.valid()) options = createGroup(datasetGroup, kGroup);
    const H5Handle step = createGroup(options.get(), "Kriging" + std::to_string(i + 1));
    daiWriteHdf5KrigingOptions(step.get(), data, compression);
  }
}

// The loop bound is the dataset's own step count, so its time steps have to be loaded before this
// call; groups numbered beyond that count are not read.
void daiReadHdf5DatasetKrigingOptions(hid_t datasetGroup, const functionrec& dataset) {
  const H5Handle options = openGroup(datasetGroup, kGroup);
  if (!options.valid()) return;
  const int steps = const_cast<functionrec&>(dataset).GetNumTimesteps();
  for (int i = 1; i <= steps; ++i) {
    const H5Handle step = openGroup(options.get(), "Kriging" + std::to_string(i));
    // Gaps are normal here, unlike in the variogram and structure loops, because steps without
    // data are not written. With data only at index 1 of three steps, the file holds just
    // "Kriging2", and it returns to index 1.
    if (!step.valid()) continue;
    auto data = std::make_unique<EKrigingData>();
    daiReadHdf5KrigingOptions(step.get(), *data);
    krSetKrigingData(&dataset, i - 1, std::move(data));
  }
}

#include "models/mt3d/files/UcnDatasets.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/numerics/FloatRange.h"
#include "base/text/PathParts.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSet.h"
#include "data/DataSetChecks.h"
#include "data/WrittenSolutionFiles.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/files/UcnFile.h"

namespace {

struct GridCells {
  int rows = 0, columns = 0, layers = 0, count = 0;
  std::vector<int> index;  // value index of (layer, row, column), -1 for none
  // Per layer: the value index of its first cell when its cells' indices follow one another, else -1.
  std::vector<int> layerStart;

  bool Build() {
    count = geGet3DGridDimensions(&rows, &columns, &layers);
    if (count <= 0) return false;
    const std::size_t perLayer = static_cast<std::size_t>(rows) * columns;
    const GridCellArray& cells = ge3DGrid().cells;
    index.resize(perLayer * static_cast<std::size_t>(layers));
    layerStart.assign(static_cast<std::size_t>(layers), -1);
    for (int k = 1; k <= layers; ++k) {
      // The layer's cell ids by row and column; the cell each names gives its value index.
      int* layer = index.data() + at(1, 1, k);
      geGet3DLayerCellIds(k, layer);
      for (std::size_t n = 0; n < perLayer; ++n) {
        const gridcellrec* cell = layer[n] >= 1 ? cells[static_cast<std::size_t>(layer[n] - 1)] : nullptr;
        layer[n] = cell && cell->id() >= 1 && cell->id() <= static_cast<unsigned>(count)
                       ? static_cast<int>(cell->id()) - 1
                       : -1;
      }
      bool run = layer[0] >= 0;
      for (std::size_t n = 1; run && n < perLayer; ++n) run = layer[n] == layer[0] + static_cast<int>(n);
      if (run) layerStart[static_cast<std::size_t>(k - 1)] = layer[0];
    }
    return true;
  }
  std::size_t at(int i, int j, int k) const {
    return (static_cast<std::size_t>(k - 1) * rows + (i - 1)) * columns + (j - 1);
  }
};

// The species name as a file name: characters a folder could not hold become '_'.
std::string fileSafe(std::string name) {
  for (char& c : name)
    if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|' ||
        c == ' ')
      c = '_';
  return name;
}

bool fits(const std::vector<mtucnrecord>& records, const GridCells& grid, const std::string& path) {
  for (const mtucnrecord& r : records) {
    if (r.columns == grid.columns && r.rows == grid.rows && r.layer >= 1 && r.layer <= grid.layers) continue;
    utMessage(MSG_ERROR, ouGetFileName(path) + " holds " + std::to_string(r.columns) + " columns, " +
                             std::to_string(r.rows) + " rows and layer " + std::to_string(r.layer) +
                             "; the 3D grid has " + std::to_string(grid.columns) + " columns, " +
                             std::to_string(grid.rows) + " rows and layers 1 to " + std::to_string(grid.layers) + ".");
    return false;
  }
  return true;
}

// One dataset file of the species: the layers saved at one time make one step. The values are
// taken from the UCN file a record at a time, straight into the step where the layer's cells
// follow one another. The steps' ranges are noted with the file, so that the solution reading it
// takes it as it stands.
bool writeDataset(const std::vector<mtucnrecord>& records, const GridCells& grid, const std::string& name,
                  const std::string& ucnPath, const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> ucn(std::fopen(ucnPath.c_str(), "rb"), std::fclose);
  if (!ucn) {
    utMessage(MSG_ERROR, "Error opening file: " + ucnPath);
    return false;
  }
  // An earlier run's file is removed, not truncated: the file system sends a file rewritten over its
  // truncated self to the disk as it closes, which took longer than the whole conversion.
  std::error_code ignored;
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ignored)))
    std::filesystem::remove(path, ignored);
  FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, fnGetBinaryObjectType(kGridModule3D), path, 4);
  if (!file ||
      fnWriteBinaryScalarHeader(grid.count, grid.count, 0, name, DATASET_NONE, Guid{}, file.get(), Guid{}) == 0)
    return false;
  std::vector<float> values(static_cast<std::size_t>(grid.count), 0.0f);
  std::vector<float> layer;
  WrittenSolutionFile written;
  written.allFinite = true;
  for (std::size_t n = 0; n < records.size(); ++n) {
    const mtucnrecord& r = records[n];
    const int start = grid.layerStart[static_cast<std::size_t>(r.layer - 1)];
    if (start >= 0) {
      if (!mtReadUcnValues(ucn.get(), ucnPath, r, values.data() + start)) return false;
    } else {
      layer.resize(static_cast<std::size_t>(r.rows) * r.columns);
      if (!mtReadUcnValues(ucn.get(), ucnPath, r, layer.data())) return false;
      for (int i = 1; i <= r.rows; ++i)
        for (int j = 1; j <= r.columns; ++j) {
          const int index = grid.index[grid.at(i, j, r.layer)];
          if (index >= 0)
            values[static_cast<std::size_t>(index)] = layer[static_cast<std::size_t>(i - 1) * r.columns + j - 1];
        }
    }
    if (n + 1 < records.size() && records[n + 1].time == r.time) continue;
    const std::int64_t position =
        fnWriteBinaryScalarTimestep(grid.count, grid.count, nullptr, values.data(), r.time, file.get());
    if (position == 0) return false;
    const GnFloatRange range = gnFloatRange(values.data(), values.size());
    written.steps.push_back({position, range.low, range.high});
    written.allFinite = written.allFinite && fniAllFinite(values.data(), values.size());
  }
  if (!fnWriteBinaryDatasetEnd(file.get()) || std::fclose(file.release()) != 0) return false;
  fnNoteWrittenSolutionFile(path, std::move(written));
  return true;
}

// Drops the records of a last saved time that holds fewer layers than the first; true when some
// complete time is left.
bool keepCompleteTimes(std::vector<mtucnrecord>& records) {
  std::size_t layers = 0;
  while (layers < records.size() && records[layers].time == records.front().time) ++layers;
  std::size_t last = records.size();
  while (last > 0 && records[last - 1].time == records.back().time) --last;
  if (records.size() - last < layers) records.resize(last);
  return !records.empty();
}

std::string ucnName(std::size_t species) {
  char name[32];
  std::snprintf(name, sizeof name, "MT3D%03d.UCN", static_cast<int>(species + 1));
  return name;
}

}  // namespace

void mtClearUcnResults(const std::string& basePath) {
  std::error_code ignored;
  std::filesystem::remove(basePath + ".dss", ignored);
  const std::string folder = ouGetFilePath(basePath);
  for (std::size_t s = 0; s < mtSpecies().size(); ++s) std::filesystem::remove(folder + ucnName(s), ignored);
}

bool mtConvertUcnFiles(const std::string& basePath) {
  const std::string dss = basePath + ".dss";
  if (std::filesystem::exists(dss)) return true;
  GridCells grid;
  if (!grid.Build()) return false;
  const std::string folder = ouGetFilePath(basePath);
  const std::string prefix = ouGetFileName(basePath);
  std::string lines;
  bool allConverted = true;
  const std::vector<EMtSpecies>& species = mtSpecies();
  for (std::size_t s = 0; s < species.size(); ++s) {
    const std::string ucn = folder + ucnName(s);
    if (!std::filesystem::exists(ucn)) {
      utMessage(MSG_WARNING, "The MT3DMS file " + ucn + " is missing: the run saved no concentrations of " +
                                 species[s].name + ".");
      allConverted = false;
      continue;
    }
    std::vector<mtucnrecord> records;
    bool truncated = false;
    if (!mtReadUcnHeaders(ucn, records, &truncated) || !fits(records, grid, ucn)) {
      allConverted = false;
      continue;
    }
    if (truncated) {
      const bool kept = keepCompleteTimes(records);
      const char* what = kept ? "only its complete saved times were read." : "it holds no complete saved time.";
      utMessage(MSG_WARNING, "The MT3DMS file " + ucn + " is truncated: " + what);
      if (!kept) {
        allConverted = false;
        continue;
      }
    }
    const std::string datasetFile = prefix + "_" + fileSafe(species[s].name) + ".dat";
    if (!writeDataset(records, grid, species[s].name, ucn, folder + datasetFile)) {
      allConverted = false;
      continue;
    }
    lines += "DATA \"" + datasetFile + "\"\n";
  }
  if (lines.empty()) return allConverted;
  std::FILE* file = std::fopen(dss.c_str(), "w");
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + dss);
    return false;
  }
  const bool written = std::fputs(lines.c_str(), file) >= 0;
  return std::fclose(file) == 0 && written && allConverted;
}

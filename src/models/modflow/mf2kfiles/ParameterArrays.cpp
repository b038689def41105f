/*
 * Turns one layer of parameter keys into a zone record or a multiplier record while the ZONE and
 * MULT files of a simulation are open. Both writers work on the same mfparameterarrays, which
 * carries the files, the running array counts and the index of scratch copies. Multipliers go into
 * the MULT file itself or into a text file beside the prefix; in the second case the raw key layer
 * stays on disk, to be loaded and written again with other values. That later write is suppressed:
 * it replaces the text file and leaves the MULT file and its count alone.
 */
#include "models/modflow/mf2kfiles/ParameterArrays.h"

#include <bit>
#include <filesystem>
#include <memory>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/io/RewrittenFile.h"
#include "base/io/UniqueFileName.h"
#include "models/modflow/mf2kfiles/RealFields.h"

// SaveKeyArrayFile and LoadKeyArrayFile move doubles as raw memory with no byte swapping, so the
// kept format is little-endian only on such a machine.
static_assert(std::endian::native == std::endian::little, "scratch files are little-endian");

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr int kCatchAllZone = -999;
constexpr int kSeveralArrays = 2;

const std::string& suffixOr(const std::string& suffix, const std::string& name) { return suffix.empty() ? name : suffix; }

// Writes free-format text, one grid row per line. The name comes without a folder, so the folder
// is taken from the prefix. A file that can't be created gives a warning, and the caller is not
// told.
void writeExternal(const mfparameterarrays& arrays, const mfRealLayer& layer, const std::string& fileName) {
  std::string folder;
  ioExtractFilePath(arrays.target.filePrefix, folder);
  const std::string path = folder + fileName;
  FilePtr out(ioOpenRewrittenFile(path, "w"), &std::fclose);
  if (!out) {
    utMessage(MSG_WARNING, "Could not create the multiplier array file " + path + ".");
    return;
  }
  std::string line;
  for (const auto& row : layer) {
    line.clear();
    for (double v : row) {
      mfAppendReal(line, v);
      line += ' ';
    }
    line += '\n';
    std::fputs(line.c_str(), out.get());
  }
}

}  // namespace

void WriteZoneArray(mfparameterarrays& arrays, const mfRealLayer& layer, const std::string& name,
                    const mfparamkeymap& keys, const std::string& suffix) {
  ++arrays.zoneCount;
  if (layer.empty()) return;
  mfIntLayer zones(layer.size());
  for (std::size_t i = 0; i < layer.size(); ++i)
    for (double v : layer[i]) {
      // The cast drops the fraction: a key stored as -30.0 finds the entry -30, while a plain
      // value of 0.5 becomes 0 and is looked up as such.
      const int key = static_cast<int>(v);
      zones[i].push_back(keys.count(key) ? key : kCatchAllZone);
    }
  if (!arrays.zoneFile) return;
  std::fprintf(arrays.zoneFile, "%s\n", name.c_str());
  // A layer's multiplier array goes out under the same name and suffix: the zones' binary side file
  // takes a name of its own, or it would overwrite the multipliers' one.
  mfWrite2DIntArray(arrays.zoneFile, zones, 1, arrays.binaryArrays, suffixOr(suffix, name) + "_zon", true, -1,
                    arrays.target);
}

void WriteMultArray(mfparameterarrays& arrays, const mfRealLayer& layer, const std::string& name,
                    const mfparamkeymap& keys, const std::string& suffix, const mfparamkeyvalues* values,
                    bool suppress) {
  // The keys are saved before they become multipliers, because the multipliers no longer tell
  // which cell belongs to which key.
  if (values && !suppress) SaveKeyArrayFile(arrays, layer, name);
  if (!suppress) {
    if (arrays.multFile) std::fprintf(arrays.multFile, "%s\n", name.c_str());
    ++arrays.multCount;
  }
  mfRealLayer multipliers(layer.size());
  bool external = false;
  // Counts cells row by row across the whole layer, the order of the per-cell vectors: with 10
  // columns, row 2 and column 3 (both from 0) use entry 23.
  std::size_t cell = 0;
  for (std::size_t i = 0; i < layer.size(); ++i)
    for (double v : layer[i]) {
      const int key = static_cast<int>(v);
      const auto type = keys.find(key);
      double multiplier = v;
      if (type != keys.end()) {
        multiplier = 1.0;
        if (values) {
          const auto perCell = values->find(key);
          // Cells past the end of a short vector keep the multiplier 1.
          if (perCell != values->end() && cell < perCell->second.size()) {
            multiplier = perCell->second[cell];
            // One such cell is enough to send the whole layer to its own file.
            if (type->second == kSeveralArrays) external = true;
          }
        }
      }
      multipliers[i].push_back(multiplier);
      ++cell;
    }
  // A suppressed write rewrites a kept array, whose OPEN/CLOSE line is already in the file: its own
  // file takes the new multipliers even when no key has values this time.
  if (!external && !suppress) {
    // The layer goes into the MULT file and has no side file to rewrite, so the scratch entry that
    // SaveKeyArrayFile may just have made is dropped.
    arrays.scratchFiles.Remove(name);
    mfWrite2DRealArray(arrays.multFile, multipliers, 1.0, arrays.binaryArrays, suffixOr(suffix, name), true, -1,
                       arrays.target);
    return;
  }
  const std::string fileName = mfExternalMultArrayName(arrays.target.filePrefix, name);
  if (!suppress && arrays.multFile)
    std::fprintf(arrays.multFile, "OPEN/CLOSE %s %s (free) %d\n", fileName.c_str(), mfFormatReal(1.0).c_str(),
                 arrays.arrayPrintCode);
  writeExternal(arrays, multipliers, fileName);
}

std::string mfExternalMultArrayName(const std::string& filePrefix, const std::string& name) {
  std::string base = filePrefix;
  ioStripFilePath(base);
  return base + "_" + name + ".arr";
}

void SaveKeyArrayFile(mfparameterarrays& arrays, const mfRealLayer& layer, const std::string& name) {
  const std::string folder = ioUniqueFileName();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::string path = folder + "/" + name + ".arr";
  FilePtr out(error ? nullptr : ioOpenRewrittenFile(path, "wb"), &std::fclose);
  if (!out) {
    utMessage(MSG_WARNING, "Couldn't write binary array file.");
    return;
  }
  for (const auto& row : layer) std::fwrite(row.data(), sizeof(double), row.size(), out.get());
  // The earlier entry is replaced only once the new file could be opened, so a failure above
  // leaves the older copy listed.
  arrays.scratchFiles.Remove(name);
  arrays.scratchFiles[name] = path;
}

bool LoadKeyArrayFile(const mfparameterarrays& arrays, mfRealLayer& layer, const std::string& name, int rows,
                      int columns) {
  const auto it = arrays.scratchFiles.find(name);
  if (it == arrays.scratchFiles.end()) return false;
  FilePtr in(std::fopen(it->second.c_str(), "rb"), &std::fclose);
  // Reading into a local grid keeps the caller's layer unchanged when the file is missing or
  // short. Negative dimensions count as 0.
  mfRealLayer read(static_cast<std::size_t>(std::max(rows, 0)), std::vector<double>(std::max(columns, 0)));
  for (auto& row : read)
    if (!in || std::fread(row.data(), sizeof(double), row.size(), in.get()) != row.size()) {
      utMessage(MSG_WARNING, "Couldn't read binary array file.");
      return false;
    }
  layer = std::move(read);
  return true;
}

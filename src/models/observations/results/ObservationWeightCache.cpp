/*
 * Keeps the interpolation weights of a coverage's observation points in memory and moves them to
 * and from its binary weight file. The file holds a count followed by three blocks: all point ids,
 * then eight node numbers per point, then eight weights per point. Read and Write must agree on
 * this layout and on -1 as the mark of an unused slot.
 */
#include "models/observations/results/ObservationWeightCache.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/text/GuidText.h"
#include "data/OpenFile.h"
#include "map/features/FeatureRecords.h"
#include "models/observations/FlowObservationFiles.h"

namespace {

// One point takes 4 + 32 + 64 = 100 bytes, so a file with two points must be exactly 204 bytes
// long.
constexpr long kRecordBytes = 4 + 4 * OB_WEIGHT_SLOTS + 8 * OB_WEIGHT_SLOTS;

template <typename T>
bool readAll(std::FILE* file, std::vector<T>& values) {
  return std::fread(values.data(), sizeof(T), values.size(), file) == values.size();
}

template <typename T>
void writeAll(std::FILE* file, const std::vector<T>& values) {
  std::fwrite(values.data(), sizeof(T), values.size(), file);
}

long fileSize(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  const long size = std::ftell(file);
  std::rewind(file);
  return size;
}

}  // namespace

std::string EObsWeightCache::Key(const coveragerec& coverage, int pointId) {
  return Key(utGuidToText(coverage.guid), pointId);
}

const EObsWeightCache::NodeWeights* EObsWeightCache::Find(const std::string& key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : &found->second;
}

void EObsWeightCache::Read(const coveragerec& coverage, int nodeCount) {
  entries_.clear();
  FilePtr file = openFile(obWeightFilePath(coverage), "rb");
  if (!file) return;
  const long size = fileSize(file.get());
  std::int32_t count = 0;
  // Checking the size against the count comes before the vectors are sized, so a damaged count
  // cannot cause a huge allocation.
  if (size < 4 || std::fread(&count, 4, 1, file.get()) != 1 || count < 0 || size != 4 + kRecordBytes * count) return;
  const std::size_t n = static_cast<std::size_t>(count);
  std::vector<std::int32_t> ids(n), nodes(n * OB_WEIGHT_SLOTS);
  std::vector<double> weights(n * OB_WEIGHT_SLOTS);
  if (!readAll(file.get(), ids) || !readAll(file.get(), nodes) || !readAll(file.get(), weights)) return;
  const std::string guid = utGuidToText(coverage.guid);
  // Filled apart from entries_, so that a bad node number found halfway leaves the cache empty
  // instead of partly filled.
  std::map<std::string, NodeWeights> read;
  for (std::size_t r = 0; r < n; ++r) {
    NodeWeights& entry = read[Key(guid, ids[r])];
    for (std::size_t s = r * OB_WEIGHT_SLOTS; s < (r + 1) * OB_WEIGHT_SLOTS; ++s) {
      if (nodes[s] == -1) continue;
      if (nodes[s] < 1 || nodes[s] > nodeCount) return;
      entry[nodes[s]] = weights[s];
    }
  }
  entries_ = std::move(read);
}

void EObsWeightCache::Write(const coveragerec& coverage) const {
  std::vector<std::int32_t> ids, nodes;
  std::vector<double> weights;
  for (const auto& [key, entry] : entries_) {
    const std::size_t separator = key.find('_');
    // Only the point id is stored: a key ending in "_17" gives 17. Read rebuilds the GUID part
    // from the coverage it is given.
    ids.push_back(separator == std::string::npos ? 0 : std::atoi(key.c_str() + separator + 1));
    int used = 0;
    // Nodes go out in ascending order and those beyond the eighth are dropped; an entry with fewer
    // is padded below to keep the records equal in length.
    for (auto slot = entry.begin(); slot != entry.end() && used < OB_WEIGHT_SLOTS; ++slot, ++used) {
      nodes.push_back(slot->first);
      weights.push_back(slot->second);
    }
    for (; used < OB_WEIGHT_SLOTS; ++used) nodes.push_back(-1), weights.push_back(0.0);
  }
  FilePtr file = openFile(obWeightFilePath(coverage), "wb");
  if (!file) return;
  const std::int32_t count = static_cast<std::int32_t>(ids.size());
  std::fwrite(&count, 4, 1, file.get());
  writeAll(file.get(), ids);
  writeAll(file.get(), nodes);
  writeAll(file.get(), weights);
}

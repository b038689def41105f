#pragma once
// The interpolation weights of a coverage's observation points in the 3D mesh: per point, under the
// key "<coverage GUID text>_<point id>", the mesh nodes (1-based) of the element holding it and their
// weights. A point outside the mesh has the single entry node 1 with weight -9999999. The cache
// persists between interpolations only through the coverage's weight file, which edits of the mesh
// or the coverages delete.
#include <cstdint>
#include <map>
#include <string>

class coveragerec;

inline constexpr double OB_OUTSIDE_WEIGHT = -9999999.0;
inline constexpr int OB_WEIGHT_SLOTS = 8;

class EObsWeightCache {
 public:
  using NodeWeights = std::map<std::int32_t, double>;

  static std::string Key(const coveragerec& coverage, int pointId);
  static std::string Key(const std::string& guidText, int pointId) { return guidText + "_" + std::to_string(pointId); }

  // Replaces the content by the coverage's weight file. A file that is not 4 + 100 N bytes long,
  // whose N is negative or whose node ids lie outside 1..nodeCount leaves the cache empty, so that
  // the weights are found anew.
  void Read(const coveragerec& coverage, int nodeCount);
  // Writes the cache to the coverage's weight file; a file that cannot be created is passed over.
  void Write(const coveragerec& coverage) const;

  const NodeWeights* Find(const std::string& key) const;
  void Set(const std::string& key, NodeWeights weights) { entries_[key] = std::move(weights); }
  void SetOutside(const std::string& key) { Set(key, {{1, OB_OUTSIDE_WEIGHT}}); }
  std::size_t Size() const { return entries_.size(); }

 private:
  std::map<std::string, NodeWeights> entries_;
};

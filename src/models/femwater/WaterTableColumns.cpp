#include "models/femwater/WaterTableColumns.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "base/geom/Tolerance.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/edit/ElementUtilities.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

bool sameXY(const noderec* a, double x, double y) {
  return std::fabs(a->x - x) <= gmTolerance && std::fabs(a->y - y) <= gmTolerance;
}

// The node below the current one: of each element not yet visited, the first edge neighbour at the
// same x, y and lower by more than the z tolerance; the last element offering one wins.
noderec* nodeBelow(const noderec* current, const std::vector<const elementrec*>& visited) {
  noderec* below = nullptr;
  for (const elementlinkrec* use = current->elementUses; use; use = use->next) {
    if (std::find(visited.begin(), visited.end(), use->element) != visited.end()) continue;
    noderec* adjacent[4] = {};
    int count = 0;
    if (!elGetNodesAdjacentToNode(use->element, current, &adjacent[0], &adjacent[1], &adjacent[2], &adjacent[3],
                                  &count))
      continue;
    for (int k = 0; k < count; ++k) {
      noderec* n = adjacent[k];
      if (n && sameXY(n, current->x, current->y) && current->z - n->z > gmToleranceZ) {
        below = n;
        break;
      }
    }
  }
  return below;
}

// The elements met so far; a column meets a few per node, so a plain list beats a tree.
void extendDown(fwwatercolumn& column, noderec* top, std::vector<const elementrec*>& visited) {
  visited.clear();
  for (noderec* current = top;;) {
    noderec* below = nodeBelow(current, visited);
    if (!below) return;
    column.ids.push_back(below->id);
    column.z.push_back(below->z);
    for (const elementlinkrec* use = current->elementUses; use; use = use->next) visited.push_back(use->element);
    current = below;
  }
}

// The candidates by square cells of the xy tolerance (at least a tiny share of their extent), so that
// a 2D node looks at the nine cells around it rather than at every candidate.
class CandidateCells {
 public:
  explicit CandidateCells(const std::vector<noderec*>& candidates) {
    double extent = 0.0;
    for (const noderec* n : candidates) extent = std::max({extent, std::fabs(n->x), std::fabs(n->y)});
    size_ = std::max(gmTolerance, 1e-9 * (1.0 + extent));
    for (std::size_t c = 0; c < candidates.size(); ++c) cells_[key(cell(candidates[c]->x), cell(candidates[c]->y))].push_back(c);
  }
  // The first candidate in order that is unused and within the tolerance; the count for none.
  std::size_t FirstUnused(const std::vector<noderec*>& candidates, const std::vector<bool>& used, double x,
                          double y) const {
    std::size_t best = candidates.size();
    const std::int64_t i = cell(x), j = cell(y);
    for (std::int64_t di = -1; di <= 1; ++di)
      for (std::int64_t dj = -1; dj <= 1; ++dj) {
        const auto found = cells_.find(key(i + di, j + dj));
        if (found == cells_.end()) continue;
        for (std::size_t c : found->second)
          if (c < best && !used[c] && sameXY(candidates[c], x, y)) best = c;
      }
    return best;
  }

 private:
  std::int64_t cell(double v) const { return static_cast<std::int64_t>(std::floor(v / size_)); }
  using Key = std::pair<std::int64_t, std::int64_t>;
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<std::int64_t>()(k.first * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(k.second));
    }
  };
  static Key key(std::int64_t i, std::int64_t j) { return {i, j}; }

  double size_ = 1.0;
  std::unordered_map<Key, std::vector<std::size_t>, KeyHash> cells_;
};

}  // namespace

void fwFindWaterTableColumns(const meshrec& mesh2d, const meshrec& mesh3d, std::vector<fwwatercolumn>& columns,
                             const std::function<bool()>& stop,
                             const std::function<void(fwColumnPhase phase, double fraction)>& progress) {
  columns.clear();
  std::vector<bdfacerec*> faces;
  elGetUpwardBoundaryFaces(mesh3d, faces);
  std::vector<bdnoderec*> boundary;
  elGetBoundaryNodesOfFaces(faces, boundary);
  std::vector<noderec*> candidates;
  for (bdnoderec* b : boundary)
    if (b->node) candidates.push_back(b->node);
  const CandidateCells cells(candidates);
  std::vector<bool> used(candidates.size(), false);
  std::vector<noderec*> tops;
  const double count = mesh2d.nodes.numNodes > 0 ? mesh2d.nodes.numNodes : 1;
  int position = 0;
  for (const noderec* n = mesh2d.nodes.first.get(); n; n = n->next.get(), ++position) {
    if (progress) progress(fwColumnPhase::TopNodes, position / count);
    const std::size_t c = cells.FirstUnused(candidates, used, n->x, n->y);
    if (c == candidates.size()) continue;
    used[c] = true;
    columns.push_back({n->id, {candidates[c]->id}, {candidates[c]->z}});
    tops.push_back(candidates[c]);
  }
  std::vector<const elementrec*> visited;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (progress) progress(fwColumnPhase::Columns, c / count);
    extendDown(columns[c], tops[c], visited);
    if (stop && stop()) return;
  }
}

double fwWaterTableInColumn(const std::vector<double>& z, const std::vector<float>& head) {
  const std::size_t n = std::min(z.size(), head.size());
  if (n == 0) return kFwNoWaterTable;
  const double top = head[0];
  if (!(top < 0.0)) return z[0] + top;
  const std::size_t q = n - 1;
  if (head[q] <= 0.0f) return z[q] + head[q];
  for (std::size_t k = 1; k <= q; ++k) {
    const double above = head[k - 1], below = head[k];
    if (above <= 0.0 && below >= 0.0) {
      const double r = above / (below - above);
      return z[k - 1] + (z[k - 1] - z[k]) * r;
    }
  }
  return kFwNoWaterTable;
}

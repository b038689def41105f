/*
 * Gathers source and sink conditions by the coordinates of their nodes, then writes them out as
 * entries for each node. The four Add methods all end in AddSeriesAtNode, where conditions merge.
 * Flush reads the gathered points without clearing them, so a second call appends the same entries
 * again.
 */
#include "models/wash123d/maptowash/WashSourceSinkCollector.h"

#include <algorithm>

#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "models/wash123d/maptowash/WashRainfallColumns.h"

EWsSourceSinkCollector::EWsSourceSinkCollector() {
  if (const E1DMeshWASH* mesh = ptGetWash1DMesh()) nodes_ = mesh->points;
}

void EWsSourceSinkCollector::AddSeriesAtNode(std::int32_t node, std::int32_t series) {
  // Ids start at 1; an id of 0 wraps to a huge index, so at() throws for it too.
  const Point3d& at = nodes_.at(static_cast<std::size_t>(node - 1));
  // Coordinates must be exactly equal; nodes a hair apart stay separate points.
  const auto same = std::find_if(points_.begin(), points_.end(), [&](const SourcePoint& p) {
    return p.at.x == at.x && p.at.y == at.y && p.at.z == at.z;
  });
  // The place keeps the series it was first given.
  if (same != points_.end())
    same->nodes.push_back(node);
  else
    points_.push_back({at, {node}, series});
}

void EWsSourceSinkCollector::AddRateAtNode(std::int32_t node, double rate) {
  AddSeriesAtNode(node, fmiRateCurve(rate));
}

void EWsSourceSinkCollector::AddSeriesAlongNodes(const std::vector<std::int32_t>& nodes, std::int32_t series) {
  const int share = fmWashSplitCurve(series, static_cast<double>(nodes.size()));
  for (std::int32_t node : nodes) AddSeriesAtNode(node, share);
}

void EWsSourceSinkCollector::AddRateAlongNodes(const std::vector<std::int32_t>& nodes, double rate) {
  AddSeriesAlongNodes(nodes, fmiRateCurve(rate));
}

void EWsSourceSinkCollector::Flush(EWsBcKinds<EWs1DBcEntry>& lists) const {
  for (const SourcePoint& point : points_) {
    const std::size_t count = point.nodes.size();
    // With three node entries at one place, each refers to the series split by 3.
    const int series = count >= 2 ? fmWashSplitCurve(point.series, static_cast<double>(count)) : point.series;
    for (std::int32_t node : point.nodes) {
      EWs1DBcEntry entry;
      entry.id = node;
      entry.curveId = series;
      lists.Append(WS1D_SOURCE_SINK, entry);
    }
  }
}

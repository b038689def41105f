#pragma once
// Gathers the river network's point sources and sinks by place: conditions that fall on one place
// (two reaches meeting at a node, say) become one source point whose series is shared out over its
// node entries when they are written.
#include <cstdint>
#include <vector>

#include "base/geom/Point3d.h"
#include "models/wash123d/WashBcStore.h"

class EWsSourceSinkCollector {
 public:
  // Copies the places of the 1D mesh's nodes (ids from 1); none without a 1D mesh.
  EWsSourceSinkCollector();
  // A node id outside the 1D mesh throws std::out_of_range.
  void AddSeriesAtNode(std::int32_t node, std::int32_t series);
  void AddRateAtNode(std::int32_t node, double rate);
  // The series shared equally by the nodes.
  void AddSeriesAlongNodes(const std::vector<std::int32_t>& nodes, std::int32_t series);
  void AddRateAlongNodes(const std::vector<std::int32_t>& nodes, double rate);
  // One point source/sink entry per node of every source point, in order of creation.
  void Flush(EWsBcKinds<EWs1DBcEntry>& lists) const;

 private:
  struct SourcePoint {
    Point3d at;
    std::vector<std::int32_t> nodes;
    std::int32_t series = -1;
  };
  std::vector<Point3d> nodes_;
  std::vector<SourcePoint> points_;
};

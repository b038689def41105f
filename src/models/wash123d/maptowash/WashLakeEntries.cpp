// The lakes and lake points of the river network as entries of the 1D lists: each lake with its
// storage curve, rainfall, evapotranspiration and source curves, area, bottom and centre; each lake
// point at its first 1D node; and for both the 1D nodes they join with each node's neighbour.
#include <map>
#include <vector>

#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "map/conmod/CovAtts.h"
#include "map/features/ArcPolygonMeasures.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointInPolygon.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"
#include "models/wash123d/maptowash/WashIdWarning.h"
#include "models/wash123d/maptowash/WashKindMappers.h"
#include "models/wash123d/maptowash/WashLakeRainET.h"
#include "models/wash123d/maptowash/WashMeshNodes.h"
#include "models/wash123d/maptowash/WashNetworkHelpers.h"
#include "plots/series/XYSeries.h"

namespace {

// Builds the node entry shared by polygon lakes and lake points. idList2 runs parallel to idList:
// position k holds the neighbour of the node at position k, and int6 is their common length, 0
// when the lake joins no node.
EWs1DBcEntry nodeEntry(int number, const std::vector<int>& nodes) {
  EWs1DBcEntry entry;
  entry.int1 = number;
  entry.idList = nodes;
  entry.int6 = static_cast<int>(nodes.size());
  for (int node : nodes) entry.idList2.push_back(fmWash1DNodeNeighbour(node));
  return entry;
}

}  // namespace

void fmiWashMapLakes(const coveragerec* coverage, const ECovAtts& atts, const std::vector<const coveragerec*>& rainfall,
                     EWsBcKinds<EWs1DBcEntry>& lists) {
  const E1DMesh* mesh = ptGet1DMesh();
  if (!mesh) return;
  // Both maps are keyed by lake number, so the loops below visit the lakes in ascending number,
  // polygons before points.
  std::map<int, const fpolyrec*> lakes;
  std::map<int, std::vector<int>> pointNodes;
  fmWashCollectLakes(coverage, lakes, pointNodes);
  std::vector<int> withoutStorage;
  std::map<int, Point3d> centres;
  for (const auto& [number, polygon] : lakes) {
    // The centroid is kept with the polygon, as the map's other users of it expect.
    feComputePolygonCentroid(const_cast<fpolyrec*>(polygon));
    // Read only after the centroid call above has refreshed labelPoint. The copy in centres serves
    // the node entries of the second loop.
    const Point3d centre = centres[number] = polygon->labelPoint;
    const int storage = fmiIntValue(atts, FK_POLYGON, polygon->id, "Depth v. Volume");
    int sources = fmiIntValue(atts, FK_POLYGON, polygon->id, "Time v. SS Rate");
    // A lake may lack a source curve: -1 becomes 0 and raises no warning. A missing storage curve
    // is collected instead, for the one message at the end.
    if (sources == -1) sources = 0;
    if (storage == -1) withoutStorage.push_back(polygon->id);
    int rain = -1, evapotranspiration = -1;
    EWsLakeRainET(polygon, rainfall).MakeRainETCurves(rain, evapotranspiration);
    EWs1DBcEntry entry;
    entry.int1 = number;
    // int5 tells the two sorts of lake apart: 1 for a polygon, 0 for a lake point.
    entry.int5 = 1;
    // The position gives the curve its meaning: storage, rainfall, evapotranspiration, sources.
    entry.curveIdList = {xyCopySeries(storage), rain, evapotranspiration, xyCopySeries(sources)};
    entry.value2 = feGetPolygonNetArea(polygon);
    entry.value3 = fmiDoubleValue(atts, FK_POLYGON, polygon->id, "Bottom");
    entry.x = centre.x, entry.y = centre.y, entry.z = centre.z;
    lists.Append(WS1D_LAKES, entry);
  }
  // Runs over the same map as the loop before, so the polygon lakes enter both lists in the same
  // order; the lake points follow them in each list.
  for (const auto& [number, polygon] : lakes) {
    std::vector<int> nodes;
    fmGetMeshNodesInPolygon(nullptr, FM_MESH_1D, polygon, nodes, 0);
    EWs1DBcEntry entry = nodeEntry(number, nodes);
    const Point3d& centre = centres[number];
    entry.x = centre.x, entry.y = centre.y, entry.z = centre.z;
    lists.Append(WS1D_LAKE_NODES, entry);
  }
  for (const auto& [number, nodes] : pointNodes) {
    EWs1DBcEntry entry;
    entry.int1 = number;
    entry.int5 = 0;
    entry.curveIdList.assign(5, 0);
    entry.value3 = 0.0;
    // Node ids count from 1, so id 5 reads points[4]. An empty list yields points.size(), which
    // fails the range test below and leaves the elevation at 0.
    const std::size_t first = nodes.empty() ? mesh->points.size() : static_cast<std::size_t>(nodes.front() - 1);
    if (first < mesh->points.size()) {
      const Point3d& p = mesh->points[first];
      entry.value3 = p.z;
      entry.x = p.x, entry.y = p.y, entry.z = p.z;
    }
    lists.Append(WS1D_LAKES, entry);
  }
  for (const auto& [number, nodes] : pointNodes) lists.Append(WS1D_LAKE_NODES, nodeEntry(number, nodes));
  fmiWarnIds("The following lakes do not have all necessary curves defined:", withoutStorage);
}

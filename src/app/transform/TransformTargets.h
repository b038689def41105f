#pragma once
// The objects a Transform command moves between coordinate systems: gathered from explorer nodes or
// from the graphics selection, measured for the coordinate dialogs, and converted kind by kind.
#include <vector>

class ECoordinateSystem;
class ETreeItem;
class coveragerec;
struct boreholerec;
struct gridframerec;
struct scatterrec;
struct solidrec;
struct tinrec;

struct TransformTargets {
  std::vector<tinrec*> tins;
  std::vector<boreholerec*> boreholes;
  std::vector<solidrec*> solids;
  std::vector<scatterrec*> scatterSets;  // 2D and 3D
  std::vector<coveragerec*> coverages;
  std::vector<gridframerec*> gridFrames;
  std::vector<int> images;  // image ids
  // The project's one mesh or grid of each kind, by its explorer root.
  bool mesh2D = false, grid2D = false, mesh3D = false, grid3D = false;
  bool empty() const {
    return tins.empty() && boreholes.empty() && solids.empty() && scatterSets.empty() && coverages.empty() &&
           gridFrames.empty() && images.empty() && !mesh2D && !grid2D && !mesh3D && !grid3D;
  }
};

// The objects of the nodes and of the object nodes below them (a folder or a root stands for its
// contents), each once, in node order.
TransformTargets ptCollectTransformTargets(const std::vector<ETreeItem*>& items);

struct PlanExtents {
  double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
};
// The plan extents of every point of the objects; false (extents all 0) when they have no point.
bool ptGetTargetsExtents(const TransformTargets& targets, PlanExtents& extents);

// Converts the objects, TINs first, then boreholes, solids, the meshes and grids, scatter sets,
// coverages, grid frames and images, each with its own progress display and by its kind's rule (KindConversions.h); a kind
// that fails ends the run (false).
// Marks the project modified and asks for a redraw once anything was tried.
bool ptConvertTargets(const TransformTargets& targets, const ECoordinateSystem& from, const ECoordinateSystem& to);

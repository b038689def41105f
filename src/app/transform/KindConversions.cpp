/*
 * Applies the per-object converters to whole kinds and brings dependent data up to date. Lists go
 * through one of two helpers, which differ in what a failure does to the objects after it. Both
 * meshes are converted with all their subdomains shown, because the converters walk only the node
 * list. The 2D mesh and 2D grid get their active dataset refreshed here, while the 3D converters
 * do that themselves.
 */
#include "app/transform/KindConversions.h"

#include <vector>

#include "app/transform/ObjectCoordConversion.h"
#include "data/tools/MeshNodeElevation.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"

namespace {

// Objects converted before the failure stay converted, and those after it are not touched. An
// empty list gives true.
template <class Object, class Convert>
bool stopAtFirstFailure(const std::vector<Object*>& objects, Convert convert) {
  for (Object* object : objects)
    if (!convert(*object)) return false;
  return true;
}

// A hidden subdomain's nodes wait in its store, out of the node list the conversion walks: every
// subdomain is shown for it and the hidden ones hidden again, their converted nodes written back.
template <class Convert>
bool withEverySubdomainShown(meshrec& mesh, Convert convert) {
  // The visibility is recorded before anything is shown, since the second loop needs it to know
  // which subdomains to hide again.
  std::vector<bool> shown;
  mesh.GetSubdomainVisibility(shown);
  for (int i = 0; i < static_cast<int>(shown.size()); ++i)
    if (!shown[static_cast<size_t>(i)]) mesh.ShowSubdomain(i);
  // The result is held back rather than returned at once, so that the hiding below also runs after
  // a failed conversion.
  const bool converted = convert();
  for (int i = 0; i < static_cast<int>(shown.size()); ++i)
    if (!shown[static_cast<size_t>(i)]) mesh.HideSubdomain(i);
  return converted;
}

// Each result overwrites the one before: false followed by true gives true. An empty list gives
// true.
template <class Object, class Convert>
bool lastResultCounts(const std::vector<Object*>& objects, Convert convert) {
  bool converted = true;
  for (Object* object : objects) converted = convert(*object);
  return converted;
}

// The nodes' heights in list order.
std::vector<double> nodeHeights(const meshrec& mesh) {
  // Two such lists can be compared entry by entry only while the mesh has the same nodes in the
  // same order.
  std::vector<double> heights;
  for (const noderec* node = mesh.nodes.first.get(); node; node = node->next.get()) heights.push_back(node->z);
  return heights;
}

}  // namespace

bool gnConvertTins(const std::vector<tinrec*>& tins, const ECoordinateSystem& from, const ECoordinateSystem& to,
                   bool progress) {
  return stopAtFirstFailure(tins, [&](tinrec& tin) { return gnConvertTinCoordinates(tin, from, to, progress); });
}

bool gnConvertBoreholes(const std::vector<boreholerec*>& boreholes, const ECoordinateSystem& from,
                        const ECoordinateSystem& to) {
  return lastResultCounts(boreholes,
                          [&](boreholerec& borehole) { return gnConvertBoreholeCoordinates(borehole, from, to); });
}

bool gnConvertSolids(const std::vector<solidrec*>& solids, const ECoordinateSystem& from, const ECoordinateSystem& to,
                     bool progress) {
  return lastResultCounts(solids,
                          [&](solidrec& solid) { return gnConvertSolidCoordinates(solid, from, to, progress); });
}

bool gnConvertScatterSets(const std::vector<scatterrec*>& sets, const ECoordinateSystem& from,
                          const ECoordinateSystem& to, bool progress) {
  return stopAtFirstFailure(sets, [&](scatterrec& set) {
    return set.kind == SCATTER_KIND_2D ? gnConvert2DScatterCoordinates(set, from, to, progress)
                                       : gnConvert3DScatterCoordinates(set, from, to, progress);
  });
}

bool gnConvert2DMesh(const ECoordinateSystem& from, const ECoordinateSystem& to, bool progress) {
  return withEverySubdomainShown(me2DMesh(), [&] {
    if (!me2DMesh().nodes.first) return true;
    // Taken with every subdomain already shown, so both lists cover the hidden nodes too and
    // differ only where a height has changed.
    const std::vector<double> heightsBefore = nodeHeights(me2DMesh());
    const bool converted = gnConvert2DMeshCoordinates(from, to, progress);
    // The elevation dataset is the one last shown, whatever it holds: a move that leaves every
    // height as it was has nothing to write there, and writing would cut a transient dataset shown
    // on the mesh down to its current step.
    if (nodeHeights(me2DMesh()) != heightsBefore) noBuildNodeElevationFunction(&me2DMesh());
    // Runs after a failure as well, because the nodes ahead of the refused one have already moved.
    fnRefreshActiveFunction(false, MK_MESH2D);
    return converted;
  });
}

bool gnConvert2DGrid(const ECoordinateSystem& from, const ECoordinateSystem& to) {
  // Without a grid the refresh is skipped too, not just the conversion.
  if (!ge2DGrid().exists()) return true;
  const bool converted = gnConvert2DGridCoordinates(from, to);
  fnRefreshActiveFunction(false, MK_GRID2D);
  return converted;
}

bool gnConvert3DMesh(const ECoordinateSystem& from, const ECoordinateSystem& to, bool progress) {
  // The converter runs only if there is a node; an empty mesh counts as converted and keeps its
  // datasets and flow-observation files untouched.
  return withEverySubdomainShown(
      me3DMesh(), [&] { return !me3DMesh().nodes.first || gnConvert3DMeshCoordinates(from, to, progress); });
}

bool gnConvert3DGrid(const ECoordinateSystem& from, const ECoordinateSystem& to) {
  // The test comes first because the converter marks the project modified and requests a redraw
  // even without a grid.
  return !ge3DGrid().exists() || gnConvert3DGridCoordinates(from, to);
}

bool gnConvertCoverages(const std::vector<coveragerec*>& coverages, const ECoordinateSystem& from,
                        const ECoordinateSystem& to, bool progress) {
  return lastResultCounts(coverages, [&](coveragerec& coverage) {
    return gnConvertCoverageCoordinates(coverage, from, to, progress);
  });
}

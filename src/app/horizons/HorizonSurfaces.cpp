/*
 * Samples the horizon surfaces at a list of points and stores them as rows of surfaces, lowest
 * first. Both entry functions size the rows, fill the bottom, take the datasets of
 * horizonScatterSet in order and fill the top last. For each dataset, BuildSurfacePoints gathers
 * known points into a temporary scatter set, which is interpolated and then deleted. The steps
 * share currentHorizonId, which must be set before the points are gathered, and runningTop, which
 * starts as the bottom row. The last function is a separate check of the 2D mesh.
 */
#include <algorithm>
#include <set>
#include <sstream>

#include "app/horizons/HorizonDataSets.h"
#include "app/horizons/Horizons.h"
#include "base/Messages.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/Borehole.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpDriver.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/tin/Tin.h"
#include "geom/tin/VertexList.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectArcs.h"

namespace {

// Keeps the order of the vertex list, so point i supplies column i of a surface row. Code that
// finds a column as vertex id minus one relies on the ids following the same order.
std::vector<Point3d> tinPoints(const tinrec& tin) {
  std::vector<Point3d> points;
  points.reserve(static_cast<size_t>(tin.vertices.count));
  for (const vertexrec* v = tin.vertices.head; v; v = v->next) points.push_back({v->x, v->y, v->z});
  return points;
}

EInterpOptions interpolationOptions(EHorizonsOptions& horizonOptions) {
  // The fallback to inverse distance weighting is written into the caller's options, so it
  // outlasts this call.
  if (horizonOptions.interpolationMethod > HOR_NATURAL_NEIGHBOR) horizonOptions.interpolationMethod = HOR_IDW;
  EInterpOptions options(true, false);
  options.SetMethod(horizonOptions.interpolationMethod == HOR_NATURAL_NEIGHBOR ? IN_NATURAL_NEIGHBOR : IN_IDW);
  options.SetNodalFunction(horizonOptions.nodalFunction);
  return options;
}

// The set's active dataset interpolated to the points; false on a failure or a user abort. The set is
// the scatter list's active set for the run (it has no unique name to be found by).
bool interpolate(scatterrec& set, const std::vector<Point3d>& points, EInterpOptions options,
                 const std::string& message, std::vector<float>& values) {
  scatterlisttype& list = scGet2DScatterList();
  scatterrec* formerActive = list.active;
  list.active = &set;
  std::vector<double> targets;
  targets.reserve(3 * points.size());
  for (const Point3d& p : points) targets.insert(targets.end(), {p.x, p.y, p.z});
  sciInterpRequest request;
  request.targets = &targets;
  // No object of the project is interpolated to: the natural-neighbour window is the data's and the
  // points' own, whichever TIN happens to be active.
  request.targetKind = MK_SCAT2D;
  request.message = message;
  sciInterpResults results;
  bool abort = false;
  const bool ran = sciInterpolateToPoints(request, options, results, abort) && !abort && !results.values.empty();
  // Restored before the failure return too, because the callers delete the temporary set next and
  // the list must not keep pointing at it.
  list.active = formerActive;
  if (!ran) return false;
  values = std::move(results.values.front());
  sciFreeInterpScalarArrays(results);
  // A result of another length counts as a failure, since callers match values to points by index.
  return values.size() == points.size();
}

// The id a horizon dataset stands for: the bottom or top marker, else the number after its first word.
int horizonIdOfDataSet(const std::string& name) {
  if (name.find("Bottom") != std::string::npos) return kHorizonBottomId;
  if (name.find("Top") != std::string::npos) return kHorizonTopId;
  // "Horizon 12" gives 12. A name with no number after its first word gives 0, which is not a
  // horizon id.
  std::istringstream words(name);
  std::string first;
  long id = 0;
  words >> first >> id;
  return static_cast<int>(id);
}

// The datasets of the horizon scatter set; n becomes the number of surfaces: one per dataset, and
// one each for a bottom and a top that do not come from the boreholes.
std::vector<functionrec*> horizonDataSets(const EHorizons& h, int& n) {
  std::vector<functionrec*> datasets;
  for (functionrec* d = h.horizonScatterSet ? h.horizonScatterSet->points.scalars.head() : nullptr; d;
       d = d->next.get())
    datasets.push_back(d);
  // With three horizons, a bottom from the boreholes and a constant top there are four datasets
  // and n is 5: row 0 the bottom, rows 1 to 3 the horizons, row 4 the top.
  n = static_cast<int>(datasets.size()) + (h.options.bottomMode != HOR_FROM_BOREHOLES ? 1 : 0) +
      (h.options.topMode != HOR_FROM_BOREHOLES ? 1 : 0);
  return datasets;
}

}  // namespace

bool bhiInterpolateToPrimaryTin(EHorizons& h, int& n) {
  EHorizonsOptions& options = h.options;
  if (options.useConceptualModel) {
    const ETreeItem* mapRoot = ptGetModuleRoot(MK_MAP);
    // A path that no longer resolves switches the conceptual model off in the shared options, so
    // BuildSurfacePoints skips the coverage points as well.
    if (!mapRoot || !ptFindItemByPath(mapRoot, options.conceptualModelPath)) options.useConceptualModel = false;
  }
  const bool bottomElsewhere = options.bottomMode != HOR_FROM_BOREHOLES;
  const std::vector<functionrec*> datasets = horizonDataSets(h, n);
  if (!h.primaryTin || h.primaryTin->vertices.count == 0) throw HorException("Error generating primary TIN.");
  const size_t count = static_cast<size_t>(h.primaryTin->vertices.count);
  h.surfaces.assign(static_cast<size_t>(n), std::vector<float>(count, 0.0f));
  const std::vector<Point3d> points = tinPoints(*h.primaryTin);
  // Must come before the dataset loop, which copies runningTop into the working TIN. When the
  // bottom comes from the boreholes, the row is still zero here and the first dataset is stored
  // into it below.
  if (!h.FillBoundaryRow(points, "Horizon Bottom", 0, static_cast<int>(count)))
    throw HorException(HorException::kAbort);
  int row = bottomElsewhere ? 1 : 0;
  const EInterpOptions interp = interpolationOptions(options);
  // The running top is written into the z values of this copy, so the primary TIN keeps its own
  // elevations.
  h.workTin = tnCopyTin(h.primaryTin, nullptr);
  if (!h.workTin) throw HorException(HorException::kAbort);
  for (functionrec* dataset : datasets) {
    h.currentHorizonId = horizonIdOfDataSet(dataset->GetName());
    int k = 0;
    // Values are matched to vertices by list order, and the size test guards against a running top
    // shorter than the vertex list.
    for (vertexrec* v = h.workTin->vertices.head; v && k < static_cast<int>(h.runningTop.size()); v = v->next)
      v->z = h.runningTop[k++];
    scatterrec* temporary = nullptr;
    if (!h.BuildSurfacePoints(*dataset, temporary)) throw HorException("Error when adding points to interpolation");
    // A surface that gathers no point has nothing to interpolate: stop rather than extrude undefined values.
    if (!temporary) throw HorException("No points define " + dataset->GetName() + ". Aborting.");
    std::vector<float> values;
    const bool ok = interpolate(*temporary, points, interp, "Interpolating to Primary TIN...", values);
    // Deleted before the result is tested, so that a failed interpolation does not leave the set
    // in the scatter list.
    scDeleteScatterSet(scGet2DScatterList(), temporary);
    if (!ok) throw HorException("Error interpolating: " + dataset->GetName() + ".");
    h.StoreSurfaceRow(points, values, row, 0);
    ++row;
  }
  tnDeleteTin(h.workTin);
  // When the top comes from the boreholes this changes nothing, and row n - 1 keeps what the last
  // dataset stored.
  if (!h.FillBoundaryRow(points, "Horizon Top", n - 1, static_cast<int>(count)))
    throw HorException(HorException::kAbort);
  return true;
}

bool bhiInterpolateToPoints(EHorizons& h, const std::vector<Point3d>& points, int& n) {
  EHorizonsOptions& options = h.options;
  const bool bottomElsewhere = options.bottomMode != HOR_FROM_BOREHOLES;
  const std::vector<functionrec*> datasets = horizonDataSets(h, n);
  const int count = static_cast<int>(points.size());
  h.surfaces.assign(static_cast<std::size_t>(n), std::vector<float>(points.size(), 0.0f));
  if (!h.FillBoundaryRow(points, "Horizon Bottom", 0, count)) throw HorException(HorException::kAbort);
  int row = bottomElsewhere ? 1 : 0;
  const EInterpOptions interp = interpolationOptions(options);
  for (functionrec* dataset : datasets) {
    h.currentHorizonId = horizonIdOfDataSet(dataset->GetName());
    scatterrec* temporary = nullptr;
    if (!h.BuildSurfacePoints(*dataset, temporary) || !temporary) throw HorException(HorException::kAbort);
    std::vector<float> values;
    const bool ok = interpolate(*temporary, points, interp, "Horizons -> HUF", values);
    scDeleteScatterSet(scGet2DScatterList(), temporary);
    if (!ok) throw HorException(HorException::kAbort);
    // Where the row below holds 10 and the interpolation gives 8, the column stores 10. Row 0 has
    // nothing below it and takes the values as they are.
    std::vector<float>& surface = h.surfaces[static_cast<std::size_t>(row)];
    // The rows never cross downwards.
    for (std::size_t c = 0; c < surface.size() && c < values.size(); ++c)
      surface[c] = row > 0 ? std::max(values[c], h.surfaces[static_cast<std::size_t>(row - 1)][c]) : values[c];
    ++row;
  }
  if (!h.FillBoundaryRow(points, "Horizon Top", n - 1, count)) throw HorException(HorException::kAbort);
  // Lowering has to wait until the top row is filled. Rows of 10 and 14 under a top of 12 become
  // 10 and 12. Cutting a column at one common value keeps its rows in ascending order, and the
  // bottom row is cut as well.
  const std::vector<float>& top = h.surfaces[static_cast<std::size_t>(n - 1)];
  for (int r = 0; r < n - 1; ++r)
    for (std::size_t c = 0; c < top.size(); ++c) {
      float& v = h.surfaces[static_cast<std::size_t>(r)][c];
      v = std::min(v, top[c]);
    }
  return true;
}

bool EHorizons::BuildSurfacePoints(functionrec& horizonDataSet, scatterrec*& temporarySet) {
  temporarySet = nullptr;
  const int h = currentHorizonId;
  // Inserting a point that coincides in x and y with one already present leaves the first in
  // place. The order of the sources is therefore their priority: scatter set values, TIN vertices,
  // cross sections, coverage edges, borehole bottoms.
  HorizonPointSet points;
  if (horizonScatterSet) {
    std::vector<float> values;
    std::vector<unsigned char> active;
    horizonDataSet.GetScalarValues(0, values, active);
    // Value i belongs to the i-th vertex of the list, so i advances for inactive points too. An
    // empty active array means that no point is excluded.
    size_t i = 0;
    for (const vertexrec* v = horizonScatterSet->points.head; v && i < values.size(); v = v->next, ++i)
      if (active.empty() || active[i]) points.insert({v->x, v->y, values[i]});
  }
  for (const tinrec* tin : horizonTins)
    if (tin->horizonId == h)
      for (const vertexrec* v = tin->vertices.head; v; v = v->next) points.insert({v->x, v->y, v->z});
  // Success with a null set means that nothing defines the surface, and both callers stop on it.
  // The sources below only add to a surface that already has a point from the scatter set or a
  // TIN.
  if (points.empty()) return true;
  const bool withSections = options.useBoreholes && options.useBoreholeCrossSections;
  std::set<const boreholerec*> sectionBoreholes;
  if (withSections) {
    const std::set<const boreholerec*> used(usedBoreholes.begin(), usedBoreholes.end());
    for (const bhxsectrec& r : bxGetXSectList()) {
      // A section counts only if the boreholes at both of its ends are in use. Those boreholes are
      // remembered so that the loop further down passes over them.
      if (!used.contains(r.leftHole) || !used.contains(r.rightHole)) continue;
      std::vector<Point3d> line;
      bxAddHorizonPoints(r, h, line);
      points.insert(line.begin(), line.end());
      sectionBoreholes.insert(r.leftHole), sectionBoreholes.insert(r.rightHole);
    }
  }
  if (options.useConceptualModel && h != kHorizonBottomId) AddCoverageEdgePoints(points);
  if (withSections && h != kHorizonBottomId && h != kHorizonTopId) {
    // Boreholes that end above this horizon press it down to their bottom.
    for (const boreholerec* b : usedBoreholes) {
      if (sectionBoreholes.contains(b)) continue;
      bool carries = false;
      int smallest = 0;
      for (const contactrec* c = b->contacts; c; c = c->below) {
        carries = carries || c->horizonId == h;
        // A smallest of 0 means none found yet, which works because contacts with id 0 are
        // skipped.
        if (c->horizonId != 0 && (smallest == 0 || c->horizonId < smallest)) smallest = c->horizonId;
      }
      if (!carries && smallest != 0 && smallest < h) points.insert(b->bottom);
    }
  }
  // The set passes to the caller, which has to delete it from the scatter list after
  // interpolating.
  temporarySet = scCreateScatterSet(scGet2DScatterList(), false);
  if (!temporarySet) throw HorException(HorException::kAbort);
  std::vector<float> values;
  for (const Point3d& p : points) {
    vertexrec* v = nullptr;
    if (!vrAddVertex(temporarySet->points, v, true)) throw HorException(HorException::kAbort);
    v->x = p.x, v->y = p.y, v->z = p.z;
    // Pushed in step with the vertices, so that value i belongs to vertex i of the new set.
    values.push_back(static_cast<float>(p.z));
  }
  if (!bhiAddHorizonDataSet(*temporarySet, horizonDataSet.GetName(), values, {}))
    throw HorException(HorException::kAbort);
  return true;
}

bool EHorizons::FillBoundaryRow(const std::vector<Point3d>& points, const std::string& surfaceName, int row,
                                int count) {
  const bool bottom = surfaceName == "Horizon Bottom";
  if (!bottom && surfaceName != "Horizon Top") return true;
  const int mode = bottom ? options.bottomMode : options.topMode;
  tinrec* tin = bottom ? bottomTin : topTin;
  std::vector<float>& values = surfaces[static_cast<size_t>(row)];
  // Points that are the primary TIN's own vertices already carry the wanted elevation, so z is
  // copied without interpolation. This test must precede the general TIN branch, which would
  // otherwise take the case.
  if (mode == HOR_FROM_TIN && tin == primaryTin) {
    for (size_t i = 0; i < points.size() && i < values.size(); ++i) values[i] = static_cast<float>(points[i].z);
  } else if (mode == HOR_FROM_CONSTANT) {
    std::fill(values.begin(), values.end(), static_cast<float>(bottom ? options.bottomConstant : options.topConstant));
  } else if (mode == HOR_FROM_TIN) {
    if (!InterpolateTinToPoints(tin, points, row, surfaceName, count)) return false;
  }
  // The running top starts as the finished bottom row, so this has to follow the branches that
  // fill it.
  if (bottom && row == 0) runningTop = surfaces[0];
  return true;
}

// Treats the TIN's vertices as scatter points and interpolates them with the same options as the
// horizons, rather than reading elevations off its triangles. It reports failure by throwing
// HorException, so a return means the row is filled. The row must already have at least count
// columns, and count must not exceed the number of points.
bool EHorizons::InterpolateTinToPoints(tinrec* tin, const std::vector<Point3d>& points, int row,
                                       const std::string& name, int count) {
  if (!tin) throw HorException(HorException::kAbort);
  scatterrec* set = scCreateScatterSet(scGet2DScatterList(), false);
  if (!set) throw HorException(HorException::kAbort);
  scSetScatterSetName(set, "Horizons");
  std::vector<float> elevations;
  bool ok = true;
  for (const vertexrec* t = tin->vertices.head; t && ok; t = t->next) {
    vertexrec* v = nullptr;
    ok = vrAddVertex(set->points, v, true);
    if (ok) v->x = t->x, v->y = t->y, v->z = t->z, elevations.push_back(static_cast<float>(t->z));
  }
  std::vector<float> values;
  // The chain stops at the first failure, so nothing is interpolated from a partly built set. The
  // set is deleted in either case before the exception is thrown.
  ok = ok && bhiAddHorizonDataSet(*set, name, elevations, {}) &&
       interpolate(*set, std::vector<Point3d>(points.begin(), points.begin() + count), interpolationOptions(options),
                   "", values);
  scDeleteScatterSet(scGet2DScatterList(), set);
  if (!ok) throw HorException(HorException::kAbort);
  std::copy(values.begin(), values.end(), surfaces[static_cast<size_t>(row)].begin());
  return true;
}

void bhiCheck2DMeshForHorizons() {
  // Unconnected nodes are looked for first, so a mesh that also has larger elements reports the
  // nodes. A mesh without nodes and elements passes.
  const meshrec& mesh = me2DMesh();
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    if (!n->elementUses)
      throw HorException(
          "The current 2D mesh contains nodes that are not connected to "
          "any elements. All nodes must be connected to an element to "
          "use this command.");
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    if (e->numNodes > 3)
      throw HorException(
          "Error. The 2D mesh contains 4 (or 6 or 8) node "
          "elements. This command only works on 3 node elements."
          " Aborting.");
}

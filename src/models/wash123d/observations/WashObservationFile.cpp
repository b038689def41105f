/*
 * Locates observation points in the 1D, 2D and 3D meshes and writes them with their measured
 * values to one text file. A single loop over subdomain passes, coverages and points feeds two
 * files: OBS blocks go straight to the result, MST blocks to a temporary file. Once both are
 * closed, the second is appended to the first, so all locations come before all measurements. A
 * running number ties each MST block to its OBS block. Names are collected on the way, so that the
 * warnings about points can wait until every pass is done.
 */
#include "models/wash123d/observations/WashObservationFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include "base/Messages.h"
#include "base/io/AppendFile.h"
#include "base/io/FinishWriting.h"
#include "base/io/UniqueFileName.h"
#include "base/progress/Progress.h"
#include "base/text/FormatReal.h"
#include "base/text/QuoteIfBlank.h"
#include "data/NodeList.h"
#include "edit/selection/ElementsAtPoint.h"
#include "geom/mesh/ElementInterpolation.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/wash123d/WashFileSet.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/maptowash/SubdomainPasses.h"
#include "models/wash123d/observations/WashObservationCoverages.h"
#include "plots/series/XYSeries.h"

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr int kPointKind = 0;
constexpr int kPickTolerance = 5;

void locate1D(const Point3d& at, EWsObservationLocation& location) {
  const E1DMesh* mesh = ptGet1DMesh();
  if (!mesh) return;
  const int segment = sePick1DElementAtScreenPoint(*mesh, at, kPickTolerance);
  if (segment < 0) return;
  const E1DMesh::Segment& s = mesh->segments[static_cast<std::size_t>(segment)];
  const Point3d& first = mesh->points[static_cast<std::size_t>(s.first)];
  const Point3d& second = mesh->points[static_cast<std::size_t>(s.second)];
  // Position is a node id counted from 1 and also ends the search, since 0 means not found yet. A
  // match at index 0 gives 1. Where several mesh points share the place, the earliest one counts.
  int position = 0;
  for (std::size_t i = 0; i < mesh->points.size() && !position; ++i)
    if (mesh->points[i].x == first.x && mesh->points[i].y == first.y && mesh->points[i].z == first.z)
      position = static_cast<int>(i) + 1;
  const double d1 = std::hypot(at.x - first.x, at.y - first.y), d2 = std::hypot(at.x - second.x, at.y - second.y);
  // Both distances are 0 when the point and both segment ends coincide in plan; dividing by 1 then
  // avoids 0 / 0.
  const double sum = d1 + d2 > 0.0 ? d1 + d2 : 1.0;
  location.nodes = {position, position + 1};
  location.weights = {d1 / sum, d2 / sum};
}

// Leaves the location without nodes when no element lies at the point or no full set of weights
// comes back; the caller takes an empty node list as not found.
void locate2D(const Point3d& at, EWsObservationLocation& location) {
  const elementrec* element = seFind2DElementAtPoint(me2DMesh(), at.x, at.y);
  if (!element) return;
  int maxId = 0;
  for (int k = 0; k < element->numNodes; ++k) maxId = std::max(maxId, element->nodes[k]->id);
  // The interpolation takes a value array, but only its weights are wanted here, so zeros will do.
  // The array reaches up to the element's largest node id: nodes 4, 9 and 7 give 9 zeros.
  const std::vector<float> none(static_cast<std::size_t>(maxId), 0.0f);
  std::vector<double> weights;
  meInterpolateIn2DElement(at.x, at.y, at.z, element, none.data(), weights);
  // Nodes and weights are written in pairs, so a count that differs from the element's nodes is
  // dropped before anything is stored.
  if (weights.size() != static_cast<std::size_t>(element->numNodes)) return;
  for (int k = 0; k < element->numNodes; ++k) location.nodes.push_back(element->nodes[k]->id);
  location.weights = weights;
}

// Starts from the mesh node closest to the point and tries the elements that use it in turn. The
// first one that yields weights supplies the nodes, and the rest are not looked at.
void locate3D(const Point3d& at, EWsObservationLocation& location) {
  meshrec& mesh = me3DMesh();
  noderec* closest = nullptr;
  noFindClosestNode(&mesh.nodes, at.x, at.y, at.z, &closest);
  if (!closest) return;
  for (const elementlinkrec* use = closest->elementUses; use; use = use->next) {
    std::map<int, double> weights;
    if (!elGetInterpolationWeights3D(use->element, at.x, at.y, at.z, weights)) continue;
    // The map is ordered by node id, so the nodes are listed in ascending id, not in the element's
    // own order.
    for (const auto& [id, weight] : weights) {
      location.nodes.push_back(id);
      location.weights.push_back(weight);
    }
    return;
  }
}

// The names, each followed by ", ", the last comma a full stop.
std::string nameList(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += name + ", ";
  // The text ends in a comma and a blank, so the comma is the last but one character: "A, B, "
  // becomes "A, B. ". The test for empty text keeps the index from wrapping below 0.
  if (!text.empty()) text[text.size() - 2] = '.';
  return text;
}

// Formats the weights, times and values of the MST blocks; the interpolation weights of the OBS
// blocks are printed with %f instead.
std::string real(double value) { return ouFormatReal(value, -1, 15, 0); }

int subdomainCount(const meshrec& mesh) {
  std::vector<std::string> names;
  mesh.GetSubdomainNames(names);
  return static_cast<int>(names.size());
}

}  // namespace

EWsObservationLocation wsiLocateObservationPoint(const fpointrec& point, const ECovAtts& atts, int dimension) {
  EWsObservationLocation location;
  location.domain = dimension;
  // A point without an info record is looked up under id 0.
  const int id = point.info ? point.info->id : 0;
  atts.GetStringValue(kPointKind, id, "Name", location.name);
  const Point3d at{point.x, point.y, point.z};
  // Domain and name are filled in whatever happens here, so a point that is not found can still be
  // named in the warning. A dimension of 0 matches none of the three.
  if (dimension == 1) locate1D(at, location);
  if (dimension == 2) locate2D(at, location);
  if (dimension == 3) locate3D(at, location);
  return location;
}

bool wsiWriteObservationFile(const EWsSimulation& sim, const std::string& prefix) {
  const std::string path = prefix + ".obs";
  FilePtr file(std::fopen(path.c_str(), "w"), std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "Error: Could not open the file, " + path + ", for writing.");
    return false;
  }
  const std::string measuresPath = ioUniqueFileName(".tmp");
  FilePtr measures(std::fopen(measuresPath.c_str(), "w"), std::fclose);
  // Without the temporary file the points are still written; the measurements cannot follow them.
  if (!measures) utMessage(MSG_ERROR, "Error: Could not open the file, " + measuresPath + ", for writing.");
  EWaitCursor busy;
  busy.Begin();
  EProgress progress;
  const std::vector<EWsObservationCoverage> coverages = wsObservationCoverages();
  meshrec& mesh2D = me2DMesh();
  meshrec& mesh3D = me3DMesh();
  // A mesh counts as one domain unless its flow model is on and it has subdomains. With both
  // models on, an undivided 2D mesh (1) beside a 3D mesh in 3 subdomains therefore does not pass
  // the comparison below.
  const int a = sim.model2DFlow && mesh2D.subdomains ? subdomainCount(mesh2D) : 1;
  const int b = sim.model3DFlow && mesh3D.subdomains ? subdomainCount(mesh3D) : 1;
  if (sim.model2DFlow && sim.model3DFlow && a != b) {
    utMessage(MSG_WARNING, std::string("The number of domains is different in the 2D and 3D ") +
                               "meshes. WASH observation information will not be saved.");
    return true;
  }
  std::vector<std::string> met, missingSeries;
  std::set<std::string> found;
  int number = 1;
  {
    // A null passes object means that mesh is searched as it stands in every pass. The block ends
    // the lifetime of both objects before the files are closed.
    std::unique_ptr<FmSubdomainPasses> passes2D, passes3D;
    if (sim.model2DFlow && mesh2D.subdomains) passes2D = std::make_unique<FmSubdomainPasses>(mesh2D);
    if (sim.model3DFlow && mesh3D.subdomains) passes3D = std::make_unique<FmSubdomainPasses>(mesh3D);
    // When both models run the counts are equal; when only 3D runs in 4 subdomains, a is 1 and b
    // is 4, which gives 4 passes. Either way the pass index stays within the count of each passes
    // object that exists.
    const int n = std::max(a, b);
    for (int pass = 0; pass < n; ++pass) {
      if (passes2D) passes2D->Activate(pass);
      if (passes3D) passes3D->Activate(pass);
      for (const EWsObservationCoverage& c : coverages) {
        // A coverage whose "Use" is off stays out of the run.
        if (!c.atts->m_includeCoverage) continue;
        for (const fpointrec* p = c.coverage->points.head; p; p = p->next) {
          const int id = p->info ? p->info->id : 0;
          std::string type;
          // Points of other types are passed over one by one. The break below may leave the whole
          // coverage, because all its points share one dimension.
          if (!c.atts->GetStringValue(kPointKind, id, "Type", type) || type != "obs. pt") continue;
          // 1D points are written in the first pass only.
          if (c.dimension == 1 && pass > 0) break;
          progress.SetMessage(("Writing Observation Point (" + std::to_string(number) + ")").c_str());
          const EWsObservationLocation location = wsiLocateObservationPoint(*p, *c.atts, c.dimension);
          // A point can be met in several passes and located in just one, so being missing is
          // decided by name after the loop. Points that share a name count as found as soon as one
          // of them is.
          if (std::find(met.begin(), met.end(), location.name) == met.end()) met.push_back(location.name);
          // Leaving before the number is raised keeps the numbers in the file consecutive.
          if (location.nodes.empty()) continue;
          found.insert(location.name);
          std::fprintf(file.get(), "OBS %d %s %d %d\n", number, utQuoteIfBlank(location.name).c_str(), location.domain,
                       static_cast<int>(location.nodes.size()));
          for (std::size_t k = 0; k < location.nodes.size(); ++k)
            std::fprintf(file.get(), "%d %f\n", location.nodes[k], location.weights[k]);
          std::vector<double> times, values;
          double weight = 0.0;
          for (int m = 0; m < c.atts->GetNumObservationTypes(); ++m) {
            std::string measure;
            c.atts->GetObsMeasureName(m, measure);
            // Starts at 0 so that a lookup that stores nothing ends in a weight of 0. A deviation
            // of 0.5 gives 1 / 0.25 = 4.
            double deviation = 0.0;
            c.atts->GetDoubleValue(kPointKind, id, "Obs. " + measure + " std. dev", deviation);
            // A deviation of 0 would give an infinite weight, which the file cannot carry.
            weight = deviation != 0.0 ? 1.0 / (deviation * deviation) : 0.0;
            bool series = false;
            c.atts->IsObsMeasureSeries(m, series);
            if (series) {
              int curve = -1;
              c.atts->GetIntValue(kPointKind, id, "Obs. " + measure, curve);
              if (curve != -1) {
                xyGetXValues(curve, times);
                xyGetYValues(curve, values);
              } else {
                // Without a curve, a single pair of 0 and 0 stands in for the series, and the
                // point's name is noted once for the warning at the end.
                times.push_back(0.0);
                values.push_back(0.0);
                if (std::find(missingSeries.begin(), missingSeries.end(), location.name) == missingSeries.end())
                  missingSeries.push_back(location.name);
              }
            } else {
              double value = 0.0;
              c.atts->GetDoubleValue(kPointKind, id, "Obs. " + measure, value);
              // A single measured value is stored as a series of one pair at time 0.
              times.push_back(0.0);
              values.push_back(value);
            }
          }
          if (measures) {
            std::fprintf(measures.get(), "MST %d %s %s %d\n", number, type.c_str(), real(weight).c_str(),
                         static_cast<int>(times.size()));
            for (std::size_t k = 0; k < times.size() && k < values.size(); ++k)
              std::fprintf(measures.get(), "%s %s\n", real(times[k]).c_str(), real(values[k]).c_str());
          }
          ++number;
        }
      }
      if (passes2D) passes2D->Deactivate(pass);
      if (passes3D) passes3D->Deactivate(pass);
    }
  }
  // Release gives up ownership, so the smart pointer does not close the file a second time. Both
  // files must be closed before the append, which works on their paths and needs the buffered text
  // on disk.
  bool written = ioCloseWrittenFile(file.release());
  if (measures) {
    // The close stands first in the condition so that it runs even when closing the main file
    // failed.
    written = ioCloseWrittenFile(measures.release()) && written;
    written = written && ioAppendFileContents(path, measuresPath);
    // The temporary file goes whether or not the append succeeded.
    std::remove(measuresPath.c_str());
  }
  // Goes through the names in the order they were met, so the warning follows the order of the
  // coverages and their points. The warnings leave the result unchanged.
  std::vector<std::string> notFound;
  for (const std::string& name : met)
    if (!found.count(name)) notFound.push_back(name);
  if (!notFound.empty())
    utMessage(MSG_WARNING, "The following observation points were not found within the Mesh:\n" + nameList(notFound));
  if (!missingSeries.empty())
    utMessage(MSG_WARNING,
              "The following observation points did not have a time series defined:\n" + nameList(missingSeries));
  return written;
}

void wsInstallObservationFile() { wsSetObservationFileWriter(wsiWriteObservationFile); }

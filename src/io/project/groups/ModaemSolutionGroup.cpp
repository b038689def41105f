/*
 * Stores the last solve as plain arrays and rebuilds it from them, through the shared background
 * mesh, dry-well list and particle sets. Writing starts from the heads: without them no group is
 * created, so wells, traces and report are not stored either. Reading checks size, corners, heads
 * and active flags against each other before it touches the mesh, then replaces the mesh, the
 * wells, the traces and last the report. Optional arrays are left out when empty, and the reader
 * takes their absence as none.
 */
#include "io/project/groups/ModaemSolutionGroup.h"

#include <filesystem>
#include <vector>

#include "base/io/TempFolder.h"
#include "data/tree/TextFileItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "io/project/GroupItems.h"
#include "io/project/ProjectReader.h"
#include "io/project/ProjectWriter.h"
#include "models/modaem/AemBackgroundMesh.h"
#include "models/modaem/AemDisplayItems.h"
#include "models/modaem/AemParticleSets.h"
#include "models/modaem/AemSolution.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQNumberLists.h"
#include "zopa/ZQOpaqueData.h"
#include "zopa/ZQexception.h"

namespace {

constexpr const char* kGroup = "MODAEM Solution";

// The file of the report entry the last solve left in the tree; empty without one.
std::string reportPath() {
  std::vector<ETreeItem*> texts;
  if (ETreeItem* root = ptGetModuleRoot(MK_MAP)) ptFindItemsOfKind(root, TI_TXTFILE, texts);
  // An entry of the right name but another class is passed over and the search goes on. Without a
  // module root the list stays empty and so does the result.
  for (ETreeItem* item : texts)
    if (item->GetName() == kAemReportName)
      if (const auto* text = dynamic_cast<const ETreeItemTxtFile*>(item)) return text->GetPath();
  return {};
}

// One set's traces: "<name> Sizes" the points of each path, "<name>" their x, y, z and time.
void writeTraces(hid_t group, const std::string& name, const EParticleSet& set) {
  std::vector<int> sizes;
  std::vector<double> points;
  for (const EParticle& path : set.particles) {
    // A path without points gets no size entry, because the reader rejects a whole set in which a
    // size is below 1.
    if (path.numPoints < 1) continue;
    sizes.push_back(path.numPoints);
    for (int i = 0; i < path.numPoints; ++i) {
      const mpPathPoint& p = path.Path()[i];
      // Four numbers per point, paths end to end: paths of 2 and 3 points give sizes {2, 3} and 20
      // numbers.
      points.insert(points.end(), {p.x, p.y, p.z, p.t});
    }
  }
  if (sizes.empty()) return;
  if (zqWriteIntArray(group, (name + " Sizes").c_str(), static_cast<int>(sizes.size()), sizes.data(), -1) < 0 ||
      zqWriteDoubleArray(group, name.c_str(), static_cast<int>(points.size()), points.data(), -1) < 0)
    throw ZQFileError();
}

// Paths whose sizes do not add up to the points stored are left out whole.
void readTraces(hid_t group, const std::string& name, EParticleSet& set) {
  const std::string sizesName = name + " Sizes";
  if (!daiHasItem(group, sizesName.c_str()) || !daiHasItem(group, name.c_str())) return;
  std::vector<int> sizes;
  std::vector<double> points;
  zqReadIntVector(group, sizesName.c_str(), &sizes);
  zqReadDoubleVector(group, name.c_str(), &points);
  std::size_t total = 0;
  for (int size : sizes) {
    if (size < 1) return;
    total += static_cast<std::size_t>(size);
  }
  // Checked before the first path is added, so a mismatch leaves the set as it was. Sizes {2, 3}
  // need exactly 20 numbers; 19 or 24 are refused.
  if (total * 4 != points.size()) return;
  const double* p = points.data();
  for (int size : sizes) {
    EParticle& path = set.particles.emplace_back(p[0], p[1], p[2], -1, -1, -1, 0);
    path.ReservePath(size);
    // The pointer runs on from path to path: with sizes {2, 3} the second path starts at number 8.
    // The path's first point also served as its start position above.
    for (int i = 0; i < size; ++i, p += 4) path.AddPathPoint(p[0], p[1], p[2], p[3]);
  }
  set.dirty = kSetDirtyAll;
}

void readDryWells(hid_t group) {
  // Cleared before the checks, so a group without wells, or with an incomplete triple, leaves none
  // from an earlier solve.
  aemDryWells().clear();
  if (!daiHasItem(group, "Dry Wells")) return;
  std::vector<double> xyz;
  zqReadDoubleVector(group, "Dry Wells", &xyz);
  if (xyz.size() % 3 != 0) return;
  for (std::size_t i = 0; i < xyz.size(); i += 3) aemDryWells().push_back({xyz[i], xyz[i + 1], xyz[i + 2]});
  aemDryWellAtt().SetDirty(1);
}

}  // namespace

void daiWriteHdf5ModaemSolution(hid_t file) {
  EAemBackgroundMesh& mesh = aemGetBackgroundMesh();
  if (!mesh.HasHeads()) return;
  hid_t opened = -1;
  zqCreateGenericGroup(file, kGroup, &opened);
  // The handle closes the group on every way out, also when a failed write throws.
  const H5Handle group(opened, H5Gclose);
  const int size[2] = {mesh.GetNumRows(), mesh.GetNumCols()};
  const Point3d min = mesh.GetMinCorner(), max = mesh.GetMaxCorner();
  const double corners[6] = {min.x, min.y, min.z, max.x, max.y, max.z};
  std::vector<int> active;
  // The flags become ints, 1 or 0, as the integer writer needs a plain int array.
  for (bool on : mesh.GetActive()) active.push_back(on ? 1 : 0);
  const std::vector<double>& heads = mesh.GetHeads();
  if (zqWriteIntArray(group.get(), "Size", 2, size, -1) < 0 || zqWriteDoubleArray(group.get(), "Corners", 6, corners, -1) < 0 ||
      zqWriteDoubleArray(group.get(), "Heads", static_cast<int>(heads.size()), heads.data(), -1) < 0 ||
      (!active.empty() && zqWriteIntArray(group.get(), "Active", static_cast<int>(active.size()), active.data(), -1) < 0))
    throw ZQFileError();
  std::vector<double> dryWells;
  for (const Point3d& well : aemDryWells()) dryWells.insert(dryWells.end(), {well.x, well.y, well.z});
  if (!dryWells.empty() &&
      zqWriteDoubleArray(group.get(), "Dry Wells", static_cast<int>(dryWells.size()), dryWells.data(), -1) < 0)
    throw ZQFileError();
  writeTraces(group.get(), "Forward Traces", aemParticleSets().forward);
  writeTraces(group.get(), "Backward Traces", aemParticleSets().backward);
  const std::string report = reportPath();
  std::error_code error;
  // The error code keeps a failed file check from throwing; a report that is gone is just not
  // stored.
  if (!report.empty() && std::filesystem::is_regular_file(report, error))
    zqImportOpaqueData(report.c_str(), group.get(), kAemReportName);
}

void daiReadHdf5ModaemSolution(hid_t file, const std::string& reportFolder) {
  if (!daiHasItem(file, kGroup)) return;
  const H5Handle group = h5OpenGroup(file, kGroup);
  if (!group.valid()) return;
  std::vector<int> size, active;
  std::vector<double> corners, heads;
  for (const char* name : {"Size", "Corners", "Heads"})
    if (!daiHasItem(group.get(), name)) return;
  zqReadIntVector(group.get(), "Size", &size);
  zqReadDoubleVector(group.get(), "Corners", &corners);
  zqReadDoubleVector(group.get(), "Heads", &heads);
  if (daiHasItem(group.get(), "Active")) zqReadIntVector(group.get(), "Active", &active);
  if (size.size() != 2 || size[0] < 1 || size[1] < 1 || corners.size() != 6) return;
  // Widened before multiplying: 50000 rows by 50000 columns is 2.5 billion points, too many for a
  // 32-bit int.
  const auto points = static_cast<std::size_t>(size[0]) * static_cast<std::size_t>(size[1]);
  if (heads.size() != points || (!active.empty() && active.size() != points)) return;
  EAemBackgroundMesh& mesh = aemGetBackgroundMesh();
  // The old mesh is given up only here, after the last check that can refuse the group.
  mesh.Clear();
  mesh.SetNumRows(size[0]);
  mesh.SetNumCols(size[1]);
  mesh.SetMinCorner({corners[0], corners[1], corners[2]});
  mesh.SetMaxCorner({corners[3], corners[4], corners[5]});
  mesh.ComputeSpacing();
  // Points start active, so a group without "Active" gives a fully active mesh; otherwise 0
  // switches a point off and other values keep it on.
  std::vector<bool> on(points, true);
  for (std::size_t i = 0; i < active.size(); ++i) on[i] = active[i] != 0;
  mesh.SetActive(on);
  mesh.SetHeads(std::move(heads));
  readDryWells(group.get());
  // Needed because readTraces only appends; traces of an earlier solve would otherwise stay beside
  // the stored ones.
  aemParticleSets().Clear();
  readTraces(group.get(), "Forward Traces", aemParticleSets().forward);
  readTraces(group.get(), "Backward Traces", aemParticleSets().backward);
  // The tree entry is made only once the report has been written out to the folder.
  if (daiHasItem(group.get(), kAemReportName) &&
      zqExportOpaqueData((reportFolder + kAemReportName).c_str(), group.get(), kAemReportName) >= 0)
    aemShowReport(reportFolder);
}

void daInstallModaemSolutionGroup() {
  daSetProjectGroupWriter(ProjectWriteStep::ModaemSolution, [](ProjectWriteContext& context) {
    daiWriteHdf5ModaemSolution(context.file);
    return true;
  });
  // Reports success even when the group is absent or refused, so an unusable solution does not
  // count as a failed step.
  daSetProjectGroupReader(ProjectReadStep::ModaemSolution, [](ProjectReadContext& context) {
    daiReadHdf5ModaemSolution(context.file, ioGetTempFolder());
    return true;
  });
}

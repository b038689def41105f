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
  for (ETreeItem* item : texts)
    if (item->GetName() == kAemReportName)
      if (const auto* text = dynamic_cast<const ETreeItemTxtFile*>(item)) return text->GetPath();
  return {};
}

}  // namespace

void daiWriteHdf5ModaemSolution(hid_t file) {
  EAemBackgroundMesh& mesh = aemGetBackgroundMesh();
  if (!mesh.HasHeads()) return;
  hid_t opened = -1;
  zqCreateGenericGroup(file, kGroup, &opened);
  const H5Handle group(opened, H5Gclose);
  const int size[2] = {mesh.GetNumRows(), mesh.GetNumCols()};
  const Point3d min = mesh.GetMinCorner(), max = mesh.GetMaxCorner();
  const double corners[6] = {min.x, min.y, min.z, max.x, max.y, max.z};
  std::vector<int> active;
  for (bool on : mesh.GetActive()) active.push_back(on ? 1 : 0);
  const std::vector<double>& heads = mesh.GetHeads();
  if (zqWriteIntArray(group.get(), "Size", 2, size, -1) < 0 || zqWriteDoubleArray(group.get(), "Corners", 6, corners, -1) < 0 ||
      zqWriteDoubleArray(group.get(), "Heads", static_cast<int>(heads.size()), heads.data(), -1) < 0 ||
      (!active.empty() && zqWriteIntArray(group.get(), "Active", static_cast<int>(active.size()), active.data(), -1) < 0))
    throw ZQFileError();
  const std::string report = reportPath();
  std::error_code error;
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
  const auto points = static_cast<std::size_t>(size[0]) * static_cast<std::size_t>(size[1]);
  if (heads.size() != points || (!active.empty() && active.size() != points)) return;
  EAemBackgroundMesh& mesh = aemGetBackgroundMesh();
  mesh.Clear();
  mesh.SetNumRows(size[0]);
  mesh.SetNumCols(size[1]);
  mesh.SetMinCorner({corners[0], corners[1], corners[2]});
  mesh.SetMaxCorner({corners[3], corners[4], corners[5]});
  mesh.ComputeSpacing();
  std::vector<bool> on(points, true);
  for (std::size_t i = 0; i < active.size(); ++i) on[i] = active[i] != 0;
  mesh.SetActive(on);
  mesh.SetHeads(std::move(heads));
  if (daiHasItem(group.get(), kAemReportName) &&
      zqExportOpaqueData((reportFolder + kAemReportName).c_str(), group.get(), kAemReportName) >= 0)
    aemShowReport(reportFolder);
}

void daInstallModaemSolutionGroup() {
  daSetProjectGroupWriter(ProjectWriteStep::ModaemSolution, [](ProjectWriteContext& context) {
    daiWriteHdf5ModaemSolution(context.file);
    return true;
  });
  daSetProjectGroupReader(ProjectReadStep::ModaemSolution, [](ProjectReadContext& context) {
    daiReadHdf5ModaemSolution(context.file, ioGetTempFolder());
    return true;
  });
}

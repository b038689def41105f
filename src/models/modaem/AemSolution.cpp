/*
 * Brings the output files of a finished MODAEM run into the program: heads go to the background
 * mesh, flows to the arc attribute tables, dry wells and particle traces to their lists, and the
 * report to the project tree. aemReadSolution drives the small readers in a fixed order: the mesh
 * heads come first, because a short heads file ends the read, and the working files are removed
 * last. The numbers in the result files are turned back into arcs and wells through the
 * AemElementMaps and the well locations recorded before the run.
 */
#include "models/modaem/AemSolution.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

#include "base/Messages.h"
#include "data/tree/TextFileItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "models/modaem/AemBackgroundMesh.h"
#include "models/modaem/AemDisplayItems.h"
#include "models/modaem/AemModelCoverages.h"
#include "models/modaem/AemParticleSets.h"
#include "models/modaem/AemPointFiles.h"
#include "models/modaem/AemResultFiles.h"
#include "models/modaem/AemScript.h"
#include "models/modaem/AemWorkFiles.h"

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Serves as both the file name and the tree item's name. aemShowReport recognises earlier entries
// by this name alone.
constexpr const char* kReport = "modaem.out.html";

// A file that cannot be opened gives an empty File, for which unique_ptr never calls fclose, so
// callers need only test the result.
File open(const std::string& path, const char* mode) { return File(std::fopen(path.c_str(), mode), &std::fclose); }

// False when "mypoints.out" opened but held fewer heads than the mesh has points.
bool readMeshHeads(const std::string& folder) {
  EAemBackgroundMesh& mesh = aemGetBackgroundMesh();
  File file = open(folder + "mypoints.out", "rb");
  if (!file) {
    // Without the file the mesh is left with no heads, and this still counts as success.
    mesh.SetHeads({});
    return true;
  }
  std::vector<double> heads;
  if (!aemReadDoubles(file.get(), static_cast<std::size_t>(mesh.GetNumPoints()), heads)) return false;
  mesh.SetHeads(std::move(heads));
  return true;
}

// Looks up the ids in the locations that aemWriteDryWellInquiry stored and skips unknown ids. The
// locations are cleared afterwards because well numbers start again at 1 in the next script.
void readDryWells(const std::string& folder) {
  aemDryWells().clear();
  if (File file = open(folder + "inquiry.wl0", "r"))
    for (long id : aemReadDryWellIds(file.get()))
      if (const auto well = aemWellLocations().find(static_cast<int>(id)); well != aemWellLocations().end())
        aemDryWells().push_back(well->second);
  aemDryWellAtt().SetDirty(1);
  aemWellLocations().clear();
}

// Steps through the three flow inquiries; a token error in one leaves the later ones unread.
void readFlows(const std::string& folder, std::map<long, double>& lineSinks, std::map<long, double>& boundary) {
  for (const bool ls2 : {false, true}) {
    File file = open(folder + (ls2 ? "inquiry.ls2" : "inquiry.ls1"), "r");
    // A missing inquiry file is passed over like one without flows.
    if (file && !aemReadLineSinkFlows(file.get(), ls2, lineSinks)) return;
  }
  if (File file = open(folder + "inquiry.aqu", "r")) aemReadBoundaryFlows(file.get(), boundary);
}

void storeFlow(const farcrec* arc, double flow) {
  ECovAtts* atts = arc && arc->owner ? fcGetCoverageAtts(arc->owner) : nullptr;
  EAttTable* table = atts ? atts->GetTable(FK_ARC) : nullptr;
  if (!table) return;
  const int row = table->FindRowById(arc->id);
  double observed = 0.0;
  table->SetDoubleValueByName(row, "Computed flow", flow);
  table->GetDoubleValueByName(row, "Obs. flow rate", observed);
  // The residual is a magnitude: a computed flow of -120 against an observed -100 gives 20.
  table->SetDoubleValueByName(row, "Residual flow", std::fabs(flow - observed));
}

void storeFlows(const AemElementMaps& maps, const std::map<long, double>& lineSinks,
                const std::map<long, double>& boundary) {
  // One arc can be split into several boundary elements, so their flows are summed first: elements
  // with 10 and -3 on the same arc store 7.
  std::map<farcrec*, double> boundaryArcs;
  for (const auto& [element, flow] : boundary)
    if (const auto arc = maps.boundaryArcs.find(static_cast<int>(element)); arc != maps.boundaryArcs.end())
      boundaryArcs[arc->second] += flow;
  for (const auto& [arc, flow] : boundaryArcs) storeFlow(arc, flow);
  for (const auto& [id, arc] : maps.lineSinkArcs) {
    const auto flow = lineSinks.find(id);
    // A line-sink arc missing from the inquiry gets 0, which overwrites the value of an earlier
    // run.
    storeFlow(arc, flow == lineSinks.end() ? 0.0 : flow->second);
  }
}

void readTraces(const std::string& folder) {
  AemParticleSetPair& sets = aemParticleSets();
  // Cleared before the file is tried, so a run without traces leaves no old particles.
  sets.Clear();
  if (File file = open(folder + "modaem.tr0", "r")) sets.ReadTraces(file.get());
  aemPathlineAtt().SetDirty(1);
}

}  // namespace

// The extern declaration in the header gives this constant external linkage; a namespace-scope
// const is otherwise local to its file.
const char* const kAemReportName = kReport;

// Only the report items of earlier runs go; other text files the user attached stay.
void aemShowReport(const std::string& folder) {
  // The items are collected first and deleted afterwards, so the tree does not change during the
  // search. This happens before the checks below: old entries go even when no new one is added.
  std::vector<ETreeItem*> texts;
  if (ETreeItem* root = ptGetModuleRoot(MK_MAP)) ptFindItemsOfKind(root, TI_TXTFILE, texts);
  for (ETreeItem* item : texts)
    if (item->GetName() == kReport) ptDeleteItem(item, false);
  const coveragerec* active = feGetActiveCoverage();
  ETreeItem* model = active && active->treeItem ? ptFindAncestorOfKind(active->treeItem, TI_CONMOD) : nullptr;
  std::error_code error;
  if (!model || !std::filesystem::exists(folder + kReport, error)) return;
  auto item = std::make_unique<ETreeItemTxtFile>(folder + kReport);
  item->SetName(kReport);
  ptInsertItem(model, std::move(item), false, nullptr);
}

std::vector<Point3d>& aemDryWells() {
  static std::vector<Point3d> wells;
  return wells;
}

void aemReadSolution(const std::string& folder, const AemElementMaps& maps) {
  if (!readMeshHeads(folder)) {
    utMessage(MSG_WARNING, "Could not read points output file for MODAEM.");
    return;
  }
  std::vector<ETreeItem*> items;
  aemGetModelCoverages(items);
  if (items.empty()) return;
  // The stream is opened for reading, so despite its name this call cannot write to the file.
  if (File observations = open(folder + "myobs.out", "rb")) aemWriteObservationPoints(observations.get(), items, false);
  readDryWells(folder);
  std::map<long, double> lineSinks, boundary;
  readFlows(folder, lineSinks, boundary);
  storeFlows(maps, lineSinks, boundary);
  readTraces(folder);
  aemShowReport(folder);
  // Turns the contours on after a completed read, whatever the user had set before.
  aemDisplayFlag(kAemContours) = 1;
  aemRemoveWorkFiles(folder);
}

void aemClearResults() {
  aemGetBackgroundMesh().Clear();
  aemParticleSets().Clear();
  aemDryWells().clear();
}

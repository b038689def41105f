// EWsSimulation's mapping: check the subdomains, clear, choose the conceptual model, sort its
// coverages, run the three passes, link the meshes and the conveyance pipes, mark what is drawn.
#include "models/wash123d/maptowash/WashMapConceptualModel.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/Messages.h"
#include "base/io/IoExceptions.h"
#include "base/io/UniqueFileName.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureRecords.h"
#include "models/wash123d/WashBcDisplayOptions.h"
#include "models/wash123d/WashConveyancePipes.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/maptowash/SubdomainPasses.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"
#include "models/wash123d/maptowash/WashMapCoverages.h"
#include "models/wash123d/maptowash/WashMapDrivers.h"
#include "models/wash123d/maptowash/WashMeshLinks.h"
#include "models/wash123d/maptowash/WashPumpSites.h"
#include "plots/series/XYSeries.h"

namespace {

// The function-local static is built on first use, so a dialog may install its routine at any
// time. Until then it holds an empty function, which SelectConceptualModel tests before calling.
// The reference lets the setter replace the stored routine in place.
std::function<int(const std::vector<std::string>&)>& chooser() {
  static std::function<int(const std::vector<std::string>&)> routine;
  return routine;
}

// The temporary link file named last: removed when the next is named and when the program ends.
class LinkFile {
 public:
  ~LinkFile() { Remove(); }
  // The old file goes before the new name is stored, since path_ holds a single name and the
  // earlier one could no longer be found afterwards.
  std::string Renew() {
    Remove();
    path_ = ioUniqueFileName("h5");
    return path_;
  }

 private:
  // Also called from the destructor, so the error_code overload is used: a file that is absent or
  // cannot be deleted must not throw there. An empty path means no name has been given out yet.
  void Remove() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove(path_, ignored);
  }
  std::string path_;
};

// One object for the whole program; its destruction at program end removes the last file.
LinkFile& linkFile() {
  static LinkFile file;
  return file;
}

std::vector<ETreeItem*> coverageItems(const ETreeItem* model) {
  std::vector<ETreeItem*> items;
  ptFindItemsOfKind(model, TI_COVER, items);
  return items;
}

// Pairs the two lists by position, so both the counts and the names at each index must agree
// before a decay constant is taken over. With A, B against A, C, the constant of A is copied, then
// the warning is given and the loop stops. Nothing is returned, so the mapping goes on after
// either warning.
void checkChemicals(std::vector<EWsChemical>& simulation, const std::vector<wschemicalrec>& model) {
  if (simulation.size() != model.size()) {
    utMessage(MSG_WARNING,
              "The number of chemicals defined in the WASH123D conceptual model does not match the 3D mesh WASH123D "
              "input.  Boundary condition data won't be saved.");
    return;
  }
  for (std::size_t i = 0; i < model.size(); ++i) {
    if (simulation[i].name != model[i].name) {
      utMessage(MSG_WARNING,
                "The chemicals defined in the WASH123D conceptual model must have the same names and be in the same "
                "order as the 3D mesh WASH123D input.  Boundary condition data won't be saved.");
      return;
    }
    simulation[i].decayConst = model[i].decayConstant;
  }
}

// Acts as a filter: null for a null item, an item of another class, one without a model, or a
// model of another kind. Callers need to test only the result.
ETreeItemConMod* washModel(ETreeItem* item) {
  auto* model = dynamic_cast<ETreeItemConMod*>(item);
  return model && model->GetModel() && model->GetModel()->GetModel() == "WASH123D" ? model : nullptr;
}

}  // namespace

std::string wsiRenewLinkFileName() { return linkFile().Renew(); }

void wsSetConceptualModelChooser(std::function<int(const std::vector<std::string>&)> routine) {
  chooser() = std::move(routine);
}

bool wsMapToWASH123D() { return wsSimulation && wsSimulation->MapConceptualModel(); }

// The model above the active coverage wins if it is a WASH123D model holding at least one
// coverage. Otherwise every conceptual model in the map module is searched. Null is returned only
// when that search finds no WASH123D model.
ETreeItemConMod* EWsSimulation::SelectConceptualModel() {
  ETreeItemConMod* chosen = nullptr;
  const coveragerec* active = feGetActiveCoverage();
  if (active && active->treeItem) {
    ETreeItemConMod* model = washModel(ptFindAncestorOfKind(active->treeItem, TI_CONMOD));
    if (model && !coverageItems(model).empty()) chosen = model;
  }
  if (!chosen) {
    std::vector<ETreeItem*> found;
    ptFindItemsOfKind(ptGetModuleRoot(MK_MAP), TI_CONMOD, found);
    // The two vectors grow together, so the index the chooser returns for a name also picks the
    // matching model.
    std::vector<ETreeItemConMod*> models;
    std::vector<std::string> names;
    for (ETreeItem* item : found)
      if (ETreeItemConMod* model = washModel(item)) {
        models.push_back(model);
        names.push_back(model->GetModel()->GetName());
      }
    if (models.empty()) return nullptr;
    // The user's routine is asked only when there are at least two models and a routine is
    // installed. With two models, an answer of -1 or 2 is turned into 0 by the next line.
    int index = models.size() > 1 && chooser() ? chooser()(names) : 0;
    if (index < 0 || index >= static_cast<int>(models.size())) index = 0;
    chosen = models[static_cast<std::size_t>(index)];
  }
  checkChemicals(chemicals, chosen->GetModel()->GetChemicals());
  return chosen;
}

// The subdomain check comes before anything is cleared, so a mismatch leaves the present
// conditions as they were. The model is looked up only after the clearing, so a false result from
// there leaves the stores empty.
bool EWsSimulation::MapConceptualModel() {
  if (!fmiWashSubdomainsMatch()) {
    utMessage(MSG_WARNING, "The current 2D and 3D meshes must have matching subdomains. Aborting.");
    return false;
  }
  EWaitCursor busy;
  busy.Begin();
  xyDeleteSeriesInList(kWsBcCurveList);
  bc1D.Clear();
  bc2D.Clear();
  bc3DFlow.Clear();
  bc3DTransport.Clear();
  // From here on the simulation's conditions are the map's, saved with the project.
  setProjectModifiedFlags(PM_DATA, 1);
  ETreeItemConMod* model = SelectConceptualModel();
  if (!model) return false;

  std::vector<ETreeItem*> list1D, list2D, list3D;
  // A flag is needed because list1D also receives rainfall and ET coverages, so its being
  // non-empty does not show that a "1D" coverage was found.
  bool have1D = false;
  for (ETreeItem* item : coverageItems(model)) {
    const auto* entry = dynamic_cast<const ETreeItemCover*>(item);
    // Coverages without an attribute set are dropped here, as their type cannot be read.
    if (!entry || !entry->Coverage() || !fcGetCoverageAtts(entry->Coverage())) continue;
    const std::string type = fmiWashCoverageType(entry->Coverage());
    if (type == "3D") {
      list3D.push_back(item);
    } else if (type == "2D") {
      list2D.push_back(item);
    } else if (type == "1D") {
      if (!have1D)
        list1D.push_back(item);
      else
        utMessage(MSG_WARNING,
                  "Only one 1D Wash coverage can be used with each conceptual model. The first 1D coverage that was "
                  "found will be used.");
      have1D = true;
    } else if (type == "Rainfall" || type == "ET") {
      // Rainfall and ET act on both the river and the overland mesh, so the coverage goes to both
      // passes.
      list1D.push_back(item);
      list2D.push_back(item);
    }
  }

  // The results of the passes are not looked at: one that returns false, for instance for lack of
  // a mesh, does not stop the next. An ioError does skip the passes after it, but linking and
  // pipes below still run.
  try {
    fmMapWash1DBoundaryConditions(list1D, bc1D);
    fmMapWash2DBoundaryConditions(list2D, bc2D);
    fmMapWash3DBoundaryConditions(list3D, bc3DFlow, bc3DTransport);
  } catch (const ioError& error) {
    if (*error.what()) utMessage(MSG_WARNING, error.what());
  }

  // A mesh is linked only when its flow is modelled and the mesh is there.
  const bool link1D = model1DFlow && ptGet1DMesh();
  const bool link2D = model2DFlow && me2DMesh().nodes.numNodes > 0;
  const bool link3D = model3DFlow && me3DMesh().nodes.numNodes > 0;
  // Asking for the name also deletes the link file of the previous mapping. When linking fails the
  // path is emptied, so the simulation does not refer to a file that was not completed.
  linkageDataPath = wsiRenewLinkFileName();
  if (!fmWashLinkMeshes(linkageDataPath, model, link1D, link2D, link3D)) linkageDataPath.clear();

  EWsConveyancePipes& pipes = wsConveyancePipes();
  // The sites must be mapped before they can be linked by name.
  fmMapPumpSites(coverageItems(model), pipes);
  pipes.LinkSitesByName();
  wsPipeHighlightFlags().resize(wsPipeHighlightFlags().size() + pipes.linkages.size(), false);
  pipes.display1D.SetDirty(1);
  pipes.display2D.SetDirty(1);
  pipes.display3D.SetDirty(1);
  wsSetAllDisplayAttsDirty(1);

  out1D.hasCrossSections = 0;
  // A pass that returned early has not set up its kinds through Reset, so the kind is tested
  // before its entries are read.
  out2D.hasCrossSections = bc2D.HasKind(WS2D_DISCHARGE_SECTION) && !bc2D.Entries(WS2D_DISCHARGE_SECTION).empty();
  out3D.hasCrossSections =
      bc3DFlow.HasKind(WS3D_DISCHARGE_SECTION) && !bc3DFlow.Entries(WS3D_DISCHARGE_SECTION).empty();
  return true;
}

// Counts the river arcs among the links of the node. One river arc gives 1 and true; two river
// arcs joined at the node give 2 and false. A node whose arcs are all of other kinds gives 0,
// which also counts as an end.
bool wsIsRiverEndNode(const coveragerec* coverage, int nodeId, const std::string& flowBc) {
  if (!coverage) return false;
  const fpointrec* node = coverage->nodes.head;
  while (node && !(node->info && node->info->id == nodeId)) node = node->next;
  if (!node || !node->info->arcLinks || flowBc != "river") return false;
  const ECovAtts* atts = fcGetCoverageAtts(coverage);
  if (!atts) return false;
  int rivers = 0;
  for (const farcnodelink* link = node->info->arcLinks; link; link = link->next)
    if (link->arc && fmiTextValue(*atts, FK_ARC, link->arc->id, "Flow bc") == "river") ++rivers;
  return rivers <= 1;
}

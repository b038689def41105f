#include "app/mesh/MeshModule.h"

#include <string>

#include "app/mesh/ConvertGridToMesh.h"
#include "app/mesh/ConvertScatterToMeshNodes.h"
#include "app/mesh/ConvertTinTo2DMesh.h"
#include "app/mesh/FillBetweenTins.h"
#include "app/mesh/MeshConversionCommands.h"
#include "app/mesh/MeshEditCommands.h"
#include "app/mesh/MeshExtents.h"
#include "app/mesh/MeshFileReaders.h"
#include "app/mesh/MeshTimeSeries.h"
#include "app/mesh/RefineCommands.h"
#include "app/mesh/RelaxElements.h"
#include "app/mesh/Triangulate2DMesh.h"
#include "app/tin/TinCommands.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/ModuleMenuState.h"
#include "core/commands/UpdateRules.h"
#include "core/prefs/SettingsLoader.h"
#include "core/project/DataPresence.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectState.h"
#include "data/materials/MaterialClients.h"
#include "data/tools/ElevationUpdates.h"
#include "data/tools/MeshNodeElevation.h"
#include "data/tools/items/DataSetItems.h"
#include "core/drawing/DispAtt.h"
#include "data/tree/RootItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/ScatterSetSelection.h"
#include "edit/selection/WellSelections.h"
#include "edit/tools/ElementCreationTools.h"
#include "edit/tools/MeshContourLabels.h"
#include "edit/tools/TypedValues.h"
#include "geom/grid/GridRecord.h"
#include "geom/iso/IsoSurfaceRecords.h"
#include "geom/mesh/display/MeshContours.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/MeshModuleSettings.h"
#include "geom/mesh/edit/BreaklineInsertion.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/edit/NodeRelaxation.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshDataSetOwners.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/NodeActiveValues.h"
#include "geom/mesh/record/OneDMeshElevation.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "geom/mesh/record/OneDMeshValueTable.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/xsect/XSectDataMapping.h"
#include "geom/xsect/records/XSection.h"
#include "io/datafiles/mesh/MeshCardFile.h"
#include "io/project/groups/MeshGroups.h"
#include "io/project/groups/StitchMeshGroups.h"
#include "io/project/groups/OneDMeshGroup.h"
#include "io/project/kinds/FileDialogRequest.h"
#include "models/femwater/FemwaterBcLists.h"
#include "models/femwater/FemwaterBcSymbols.h"
#include "models/femwater/FemwaterDisplayOptions.h"
#include "models/observations/FlowObservationFiles.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kTriangulate2DMesh = 37886;
constexpr int kTinTo2DMesh = 37932;
constexpr int kFillBetweenTinsTo3DMesh = 37935;
constexpr int kGridTo2DMesh = 37144;
constexpr int kGridTo3DMesh = 37205;
constexpr int kScatterToMeshNodes = 37184;
constexpr int kLockAll2DMeshNodes = 37880;
constexpr int kLockAll3DMeshNodes = 37468;
constexpr int kExport2DMeshKind = 57;
constexpr int kExport3DMeshKind = 58;
constexpr int kMainGraphicsWindow = 0;

bool hasData(const meshrec& mesh) {
  return mesh.nodes.numNodes > 0 && (mesh.nodes.scalarDataSets.count() > 0 || mesh.nodes.vectorDataSets.count() > 0);
}

bool meshUsesMaterial(const meshrec& mesh, int id) {
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    if (e->material == id) return true;
  return false;
}

void lockAllNodes(bool is2D) {
  mdToggleMeshNodesLocked(is2D);
  if (is2D)
    mdSet2DMeshDispAttsChanged(true);
  else
    mdSet3DMeshDispAttsChanged(true);
  drRequestRedraw(kMainGraphicsWindow);
}

// Export... of a mesh root: the card file of its mesh, named after the root by default.
void exportMesh(ETreeItem* root) {
  const bool is2D = root->GetModuleKind() == MESH_KIND_2D;
  EFileDialogRequest request;
  request.openMode = false;
  request.title = is2D ? "Export 2D Mesh" : "Export 3D Mesh";
  request.dialogKind = is2D ? kExport2DMeshKind : kExport3DMeshKind;
  request.files = {ptGetItemText(root) + (is2D ? ".2dm" : ".3dm")};
  if (!request.DoModal() || request.files.empty() || request.files.front().empty()) return;
  const std::string path = request.folder + request.files.front();
  if (is2D)
    daWrite2DMeshFile(path);
  else
    daWrite3DMeshFile(path);
}

// The mesh root's check box is the mesh's Visible flag, which the project file keeps.
void setMeshVisible(int moduleKind, bool visible) {
  if (moduleKind == MK_MESH1D) {
    E1DMesh* mesh = ptGet1DMesh();
    if (!mesh || (mesh->visible != 0) == visible) return;
    mesh->SetVisible(visible, false);
    mdSet1DMeshDispAttsChanged(true);
    setProjectModifiedFlags(PM_ALL, 1);
    drRequestRedraw(0);
    return;
  }
  const bool is2D = moduleKind == MESH_KIND_2D;
  meshrec& mesh = is2D ? me2DMesh() : me3DMesh();
  if (mesh.visible == visible) return;
  mesh.SetVisible(visible, false);
  if (is2D)
    mdSet2DMeshDispAttsChanged(true);
  else
    mdSet3DMeshDispAttsChanged(true);
  setProjectModifiedFlags(PM_ALL, 1);
  drRequestRedraw(0);
}

// "Delete" on a mesh root: the mesh goes, and the root's node with it, which the tree removes itself.
void deleteMeshOfRoot(bool is2D) {
  (is2D ? me2DMesh() : me3DMesh()).SetTreeItem(nullptr);
  if (is2D)
    daDelete2DMeshData();
  else
    daDelete3DMeshData();
  drRequestRedraw(0);
}

// Before elevations are read program-wide: a mesh with nodes but no elevation dataset gets one, and
// the 3D mesh's is rebuilt after edits. The 2D mesh's nodes may stand at another dataset's values:
// its edits are left to the rebuild its display makes.
void updateMeshElevation(meshrec& mesh, bool rebuildWhenEdited) {
  if (!mesh.nodes.first) return;
  if (!mesh.nodes.scalarDataSets.secondActive() || (rebuildWhenEdited && mesh.nodes.elevationPending))
    noBuildNodeElevationFunction(&mesh);
}

// The 1D mesh's lists read its active datasets as they are built: they are built again, a scalar
// dataset chosen first when none is active.
void refresh1DMesh(bool vector) {
  E1DMesh* mesh = ptGet1DMesh();
  if (!mesh || mesh->points.size() < 2) return;
  if (!vector) mesh->nodeDataSets.GetActive(true);
  mdSet1DMeshDispAttsChanged(true);
  drRequestRedraw(0);
}

}  // namespace

void meFillModuleMenuFacts(ModuleMenuFacts& facts) {
  facts.mesh2dHasData = hasData(me2DMesh());
  facts.mesh3dHasData = hasData(me3DMesh());
}

void meInstallMeshModule() {
  fnRegisterElevationUpdate(ElevationUpdateStep::Mesh2D, [] { updateMeshElevation(me2DMesh(), false); });
  fnRegisterElevationUpdate(ElevationUpdateStep::Mesh3D, [] { updateMeshElevation(me3DMesh(), true); });
  fnRegisterElevationUpdate(ElevationUpdateStep::Mesh1D, me1DMeshUpdateElevation);
  static const bool registered = [] {
    daRegisterDeletion(DeletionStep::Meshes, [](int) {
      daDelete2DMeshData();
      daDelete3DMeshData();
      // The FEMWATER lists name nodes of the 3D mesh.
      fwResetBcLists();
    });
    meRegisterMeshExtents();
    daRegisterDataPresence([] { return me2DMesh().nodes.numNodes > 0 || me3DMesh().nodes.numNodes > 0; });
    // A newly chosen scalar dataset of a mesh becomes its nodes' values and redraws its lists; the 3D
    // mesh's cross sections take the new values. A newly chosen vector dataset is drawn from the dataset
    // itself into the mesh's arrows, built again; only the 3D mesh's cross sections keep copies of its
    // vectors, mapped anew.
    fnAddActiveRefresh([](bool vector, int moduleKind) {
      if (moduleKind == MK_MESH1D) {
        refresh1DMesh(vector);
        return true;
      }
      if (vector && moduleKind == MESH_KIND_2D) mdGet2DMeshDispOpts().vectors.SetDirty(1);
      if (vector && moduleKind == MESH_KIND_3D) {
        mdGet3DMeshDispOpts().vectors.SetDirty(1);
        xsMapDataSetsToXSections(XSECT_MESH);
        drRequestRedraw(0);
        return true;
      }
      if (vector || (moduleKind != MESH_KIND_2D && moduleKind != MESH_KIND_3D)) return false;
      const bool is2D = moduleKind == MESH_KIND_2D;
      noSetNodeScalarsFromActiveFunction(is2D ? &me2DMesh() : &me3DMesh());
      if (is2D) {
        noApplyMeshElevations(&me2DMesh(), me2DMesh().nodes.scalarDataSets.GetActive(false));
        // Labels placed on the old values would read wrong.
        md2DMeshContours().FreePlaced();
        mdSet2DMeshDispAttsChanged(true);
      } else {
        mdSet3DMeshDispAttsChanged(true);
        xsMapDataSetsToXSections(XSECT_MESH);
        // Iso-surfaces built from the mesh follow its new values.
        if (isIsoState.source == kIsoFromMesh) isUpdateIsoSurfaces(1);
      }
      drRequestRedraw(0);
      return true;
    });
    return true;
  }();
  (void)registered;
  mdInstallMeshDisplay();
  mdInstallFemwaterDrawing();
  seSetWellHighlightSymbol([]() -> const EDispAttSymbol& { return fwDispAtts().wells; });
  meInstallMeshDataSetOwners();
  meInstall1DMeshValueTable();
  daInstallMeshFileReaders();
  daInstallMeshProjectGroups();
  daInstallStitchMeshFiles();
  meInstallMeshTimeSeriesSources();
  daInstall1DMeshProjectGroup();
  ptSetMeshExportRoutine(exportMesh);
  ptSetMeshVisibilityRoutine(setMeshVisible);
  mlRegisterMaterialUser(ML_MESH2D, [](int id) { return meshUsesMaterial(me2DMesh(), id); });
  mlRegisterMaterialUser(ML_MESH3D, [](int id) { return meshUsesMaterial(me3DMesh(), id); });
  ptSetRootObjectDeleter(MESH_KIND_2D, [] { deleteMeshOfRoot(true); });
  ptSetRootObjectDeleter(MESH_KIND_3D, [] { deleteMeshOfRoot(false); });
  ptSetRootObjectDeleter(MK_MESH1D, [] {
    meDelete1DMesh();
    dpSetRebuildAll(1);
    drRequestRedraw(0);
  });
  SetSettingsGroupExchange(SettingsGroup::MeshOptions, [](int mode) {
    mdExchange2DMeshSettings(mode);
    mdExchange3DMeshSettings(mode);
    meExchangeRelaxSettings(mode);
  });
  meInstallMeshEditCommands();
  meInstallMeshConversionCommands();
  mrInstallRefineCommands();
  meSetInsertBreaklinesRoutine([](const std::vector<MeshNodeString>& strings, elementlisttype& elements, meshrec& mesh) {
    return fpInsertNodeStrings(strings, false, true, elements, mesh);
  });
  meSetRelaxNodesRoutine([](bool interpolateZ, int relaxType, elementlisttype& elements, meshrec& mesh) {
    const MeshRelaxSettings& settings = meGetRelaxSettings();
    paRelaxElements(interpolateZ, relaxType, elements, mesh, settings.iterations, settings.preserveMaterials != 0);
  });
  cmSetCommandHandler(kTriangulate2DMesh, meTriangulate2DMesh);
  cmSetEnableRule(kTriangulate2DMesh, [] { return me2DMesh().nodes.numNodes > 0; });
  cmSetCommandHandler(kTinTo2DMesh, meConvertTinTo2DMesh);
  cmSetEnableRule(kTinTo2DMesh, [] { return tnGetTinMenuState().tinTo2DMesh; });
  // The observation points' cached weights in the old elements no longer hold.
  bmInstallElementCreationTools(obDeleteFlowObsFiles);
  // So do the computed flows once a typed location or value changed the 3D mesh's nodes.
  ewSet3DMeshNodeEditFollower(obDeleteFlowObsFiles);
  // And those of a 3D mesh that is deleted or replaced.
  daSetFlowObsFilesDeletion(obDeleteFlowObsFiles);
  // Iso-surfaces cut from a 3D mesh go with it.
  daSet3DMeshIsoSurfaceClearing([] { isClearIsoSurfacesFrom(kIsoFromMesh); });
  edInstallMeshContourLabelTool();
  // The 3D mesh's element buttons are always usable.
  for (int tool : {34568, 34569, 34570, 34571}) cmSetEnableRule(tool, [] { return true; });
  cmSetCommandHandler(kFillBetweenTinsTo3DMesh, bmFillBetweenTinsTo3DMesh);
  cmSetEnableRule(kFillBetweenTinsTo3DMesh, [] { return tnGetTinMenuState().fillBetweenTinsTo3DMesh; });
  cmSetCommandHandler(kGridTo2DMesh, meGridTo2DMesh);
  cmSetEnableRule(kGridTo2DMesh, [] { return ge2DGrid().exists(); });
  cmSetCommandHandler(kGridTo3DMesh, meGridTo3DMesh);
  cmSetEnableRule(kGridTo3DMesh, [] { return ge3DGrid().exists(); });
  cmSetCommandHandler(kScatterToMeshNodes, meScatterPointsToMeshNodes);
  cmSetEnableRule(kScatterToMeshNodes, [] {
    scatterlisttype& sets = scGet2DScatterList();
    return scGetActiveScatterSet(sets) || seCountSelectedScatterSets(sets) > 0;
  });
  for (const bool is2D : {true, false}) {
    const int lock = is2D ? kLockAll2DMeshNodes : kLockAll3DMeshNodes;
    cmSetCommandHandler(lock, [is2D] { lockAllNodes(is2D); });
    cmSetEnableRule(lock, [is2D] { return (is2D ? me2DMesh() : me3DMesh()).nodes.numNodes > 0; });
    cmSetCheckRule(lock, [is2D] { return mdGetMeshNodesLocked(is2D); });
  }
}

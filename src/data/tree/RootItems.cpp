/*
 * Builds the explorer's root nodes from a table indexed by slot and forwards their commands to
 * routines that the modules install. ptNewRootItem picks the class, whose constructor passes its
 * slot to ETreeItemRoot to read name, kind, icon and menu from kRoots. Mesh and grid roots then
 * act through function pointers or, for deletion and statistics, through maps keyed by module
 * kind. A routine that is not installed makes its command do nothing, so modules may install
 * theirs at any time before use.
 */
#include "data/tree/RootItems.h"

#include <map>
#include <utility>

#include "data/tree/LayerItems.h"
#include "data/tree/ObjectExport.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"

namespace {
// One row per slot, in slot order: the slot number is the array index, so a row cannot be left out
// or moved without shifting the roots behind it.
struct RootRow {
  const char* name;
  int kind;
  const char* tag;
  int moduleKind;
  int icon;
  int menu;
};

// By root slot; slot 14 never holds a root.
constexpr RootRow kRoots[TREE_ROOT_SLOTS] = {
    {"Display Themes", TI_DISPLAY_TEMPLATES_FOLDER, "Root", MK_NONE, 70, 727},
    {"TIN Data", TI_ROOT, "Root", MK_TIN, 46, 597},
    {"Borehole Data", TI_ROOT, "Root", MK_BOREHOLE, 47, 687},
    {"Solid Data", TI_ROOT, "Root", MK_SOLID, 48, 687},
    {"2D Mesh Data", TI_MESH2D, "TIMESH2D", MK_MESH2D, 49, 690},
    {"2D Grid Data", TI_GRID2D, "TIGRID2D", MK_GRID2D, 50, 691},
    {"2D Scatter Data", TI_ROOT, "Root", MK_SCAT2D, 51, 687},
    {"3D Mesh Data", TI_MESH3D, "TIMESH3D", MK_MESH3D, 52, 692},
    {"3D Grid Data", TI_GRID3D, "TIGRID3D", MK_GRID3D, 53, 664},
    {"3D Scatter Data", TI_ROOT, "Root", MK_SCAT3D, 54, 687},
    {"Map Data", TI_MAP, "TIMAP", MK_MAP, 55, 693},
    {"GIS Layers", TI_GIS, "TIGIS", MK_GIS, 56, 717},
    {"Images", TI_ROOT, "TIIMAGEFOLDER", MK_NONE, 57, 718},
    {"CAD", TI_ROOT, "TICADFOLDER", MK_NONE, 58, 721},
    {"", TI_ROOT, "Root", MK_NONE, 23, -1},
    {"1D Mesh Data", TI_MESH1D, "TIMESH1D", MK_MESH1D, 73, 687},
};

bool g_mapCheckFlag = false;
DataSetImportRoutine dataSetImport = nullptr;
MeshExportRoutine meshExport = nullptr;
MeshExportRoutine gridExport = nullptr;
MeshVisibilityRoutine meshVisibility = nullptr;
MeshVisibilityRoutine gridVisibility = nullptr;
ObjectShownQuery gridShown = nullptr;
bool (*utexasExportAvailable)() = nullptr;

}  // namespace

ETreeItemRoot::ETreeItemRoot(int slot)
    : ETreeItemKVX(TI_ROOT),
      m_slot(slot),
      m_moduleKind(kRoots[slot].moduleKind),
      m_icon(kRoots[slot].icon),
      m_menu(kRoots[slot].menu),
      m_tag(kRoots[slot].tag) {
  // The slot indexes kRoots unchecked and must lie in 0..15. The base starts as TI_ROOT and takes
  // the row's kind here, so slot 4 ends up as TI_MESH2D.
  SetItemName(kRoots[slot].name);
  SetKind(kRoots[slot].kind);
}

namespace {

std::map<int, std::function<void()>>& rootObjectDeleters() {
  // Created on first use, so a module may install its routine even during static initialisation.
  static std::map<int, std::function<void()>> byKind;
  return byKind;
}

void deleteRootObject(int moduleKind) {
  const auto found = rootObjectDeleters().find(moduleKind);
  if (found != rootObjectDeleters().end() && found->second) found->second();
}

std::map<int, std::function<void()>>& moduleStatistics() {
  static std::map<int, std::function<void()>> byKind;
  return byKind;
}

}  // namespace

void ptSetModuleStatistics(int moduleKind, std::function<void()> show) {
  moduleStatistics()[moduleKind] = std::move(show);
}

bool ptHasModuleProperties(int moduleKind) {
  const auto found = moduleStatistics().find(moduleKind);
  // Looks up with find so that asking adds no entry; an empty function counts as none installed.
  return found != moduleStatistics().end() && found->second;
}

bool gnShowModuleProperties(int moduleKind) {
  // This test must come first: the subscript below would add an empty function for an unknown
  // kind, and calling that throws.
  if (!ptHasModuleProperties(moduleKind)) return false;
  moduleStatistics()[moduleKind]();
  return true;
}

bool ETreeItemRoot::ShowProperties() { return gnShowModuleProperties(m_moduleKind); }

// A partly checked root, state 2, counts as not visible.
int ETreeItemRoot::IsVisible() const { return ptGetItemCheck(this) == 1 ? 1 : 0; }

bool ETreeItemRoot::CanAccept(const ETreeItem* dragged) const { return ptGetOwnerItem(dragged) == this; }

void ETreeItemRoot::Export() { ptExportObjectsOf({this}); }

void ptSetMapCheckFlag(bool on) { g_mapCheckFlag = on; }
// The tree asks this on insertion and in ShowCheck, so raising the flag does not by itself change
// the state already stored for the node.
int ETreeItemMapRoot::GetCheckState() const { return g_mapCheckFlag ? 0 : -1; }
int ETreeItemMapRoot::IsVisible() const { return g_mapCheckFlag ? ETreeItemRoot::IsVisible() : -1; }

// "Add Shapefile Data..." stays: the root's menu is the only way to the command.
void ETreeItemGISRoot::GetMainMenuCommands(std::vector<int>& commands, int) const {
  // The list names commands to leave out of the menu, not to add.
  commands.push_back(38312);  // Export...
}

std::unique_ptr<ETreeItem> ptNewRootItem(int slot) {
  switch (slot) {
    case 0: return std::make_unique<ETreeItemDisplayTemplatesRoot>();
    case 1: return std::make_unique<ETreeItemTinRoot>();
    case 2: return std::make_unique<ETreeItemBhRoot>();
    case 3: return std::make_unique<ETreeItemSolidRoot>();
    case 4: return std::make_unique<ETreeItem2dMeshRoot>();
    case 5: return std::make_unique<ETreeItem2dGridRoot>();
    case 6: return std::make_unique<ETreeItem2DScatRoot>();
    case 7: return std::make_unique<ETreeItem3dMeshRoot>();
    case 8: return std::make_unique<ETreeItem3dGridRoot>();
    case 9: return std::make_unique<ETreeItem3DScatRoot>();
    case 10: return std::make_unique<ETreeItemMapRoot>();
    case 11: return std::make_unique<ETreeItemGISRoot>();
    case 12: return std::make_unique<ETreeItemImageRoot>();
    case 13: return std::make_unique<ETreeItemCADRoot>();
    case 15: return std::make_unique<ETreeItem1DMeshRoot>();
    // Slot 14 and numbers out of range end here, and GetOrCreateRoot passes the null on.
    default: return nullptr;
  }
}

void ETreeItemCADRoot::DeleteObject() { ptDeleteCadData(); }

void ptSetDataSetImportRoutine(DataSetImportRoutine routine) { dataSetImport = routine; }

void ETreeItemMeshRoot::ImportDataset() {
  if (dataSetImport) dataSetImport(this);
}

void ptSetMeshExportRoutine(MeshExportRoutine routine) { meshExport = routine; }

void ptSetMeshVisibilityRoutine(MeshVisibilityRoutine routine) { meshVisibility = routine; }

void ETreeItemMeshRoot::SetVisible(int checkState, bool) {
  // Only state 1 shows the mesh; any other state hides it. The tree calls this from ShowCheck
  // after the new state is stored.
  if (meshVisibility) meshVisibility(GetModuleKind(), checkState == 1);
}

void ETreeItem1DMeshRoot::SetVisible(int checkState, bool) {
  // Shares the routine of the 2D and 3D meshes, which tells them apart by the module kind.
  if (meshVisibility) meshVisibility(GetModuleKind(), checkState == 1);
}

void ETreeItemMeshRoot::Export() {
  if (meshExport) meshExport(this);
}

void ETreeItemGridRoot::ImportDataset() {
  if (dataSetImport) dataSetImport(this);
}

void ptSetGridExportRoutine(MeshExportRoutine routine) { gridExport = routine; }

void ptSetGridVisibilityRoutines(MeshVisibilityRoutine set, ObjectShownQuery shown) {
  gridVisibility = set;
  gridShown = shown;
}

// The box follows the grid itself. Without an installed query it reads 0, never -1, so a grid root
// keeps its box.
int ETreeItemGridRoot::GetCheckState() const { return gridShown && gridShown(GetModuleKind()) ? 1 : 0; }

void ETreeItemGridRoot::SetVisible(int checkState, bool) {
  if (gridVisibility) gridVisibility(GetModuleKind(), checkState == 1);
}

void ETreeItemGridRoot::Export() {
  if (gridExport) gridExport(this);
}

void ptSetRootObjectDeleter(int moduleKind, std::function<void()> deleteObject) {
  // A later call for the same kind replaces the earlier routine, and an empty function switches
  // deletion off.
  rootObjectDeleters()[moduleKind] = std::move(deleteObject);
}

void ETreeItemMeshRoot::DeleteObject() { deleteRootObject(GetModuleKind()); }
void ETreeItemGridRoot::DeleteObject() { deleteRootObject(GetModuleKind()); }
void ETreeItem1DMeshRoot::DeleteObject() { deleteRootObject(GetModuleKind()); }

void ptSetUtexasExportAvailable(bool (*available)()) { utexasExportAvailable = available; }

void ETreeItem2dMeshRoot::GetMainMenuCommands(std::vector<int>& commands, int) const {
  // Pushing the command removes it from the menu, so it is listed when the question is not
  // installed or answers false. The question is put again on each call, so the answer is never out
  // of date.
  if (!utexasExportAvailable || !utexasExportAvailable()) commands.push_back(38636);  // Export UTEXAS...
}

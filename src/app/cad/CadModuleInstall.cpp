/*
 * Connects the CAD drawing to the explorer, the scene, the view extents, the settings and the two
 * CAD commands. The drawing itself is held behind the dx functions, so the service class keeps no
 * state and only translates calls. Both commands test for a drawing themselves as well as through
 * their enable rules.
 */
#include "app/cad/CadModuleInstall.h"

#include <vector>

#include "app/images/ImageModule.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/files/FileDialogs.h"
#include "core/prefs/SettingsLoader.h"
#include "core/project/DeleteAllData.h"
#include "core/view/DataExtents.h"
#include "data/tree/LayerItems.h"
#include "data/tree/TreeServices.h"
#include "display/CadData.h"
#include "display/CadDrawing.h"
#include "display/CadLayers.h"
#include "display/SceneSteps.h"
#include "io/datafiles/cad/CadFiles.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kExport = 38621, kZoomToExtents = 38589;
// The dialog kind of the DWG and DXF file types.
constexpr int kDrawingFileDialog = 69;
constexpr int kDxfFilter = 1;
constexpr int kCadExtentsRank = 15;

// The explorer's way to the CAD layers and to the order of the images, so that the tree code need
// not know the drawing code.
class CadTreeServices : public TreeDrawingServices {
 public:
  void ImageOrderChanged() override { imFollowExplorerOrder(); }
  void RenameCadLayer(int index, const std::string& name) override {
    // A refused rename changes nothing on the screen, so it asks for no redraw.
    if (dxRenameCADLayer(index, name)) drRequestRedraw(0);
  }
  bool GetCadLayerFlags(std::vector<bool>& flags) override {
    std::vector<unsigned char> visible;
    dxGetCADLayerVisibility(visible);
    // The drawing code uses bytes and the tree uses bools: any non-zero byte becomes true. The
    // result tells whether there is a drawing, so an empty list can be told from no data.
    flags.assign(visible.begin(), visible.end());
    return dxHaveCADData();
  }
  void SetCadLayerFlags(const std::vector<bool>& flags) override {
    dxSetCADLayerVisibility(std::vector<unsigned char>(flags.begin(), flags.end()));
  }
  bool HasCadData() override { return dxHaveCADData(); }
  std::vector<std::string> GetCadLayerNames() override {
    std::vector<std::string> names;
    dxGetCADLayerNames(names);
    return names;
  }
  void DeleteCadData() override { dxDeleteCADData(); }
  bool GetCadDisplay() override { return dxGetCADDisplay(); }
  void SetCadDisplay(bool display) override { dxSetCADDisplay(display); }
};

void addCadExtents(maExtentsScan& scan) {
  // A hidden drawing adds nothing to the extents, so it does not widen the view.
  if (!dxGetCADDisplay()) return;
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0, z0 = 0, z1 = 0;
  if (!dxGetCADExtents(&x0, &x1, &y0, &y1, &z0, &z1)) return;
  scan.addBox({x0, y0, z0}, {x1, y1, z1});
}

// Counts selected explorer items of every kind; it does not check that the one item belongs to the
// CAD drawing.
bool oneItemSelected() {
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  return selected.size() == 1;
}

}  // namespace

void dxExportCad() {
  if (!dxHaveCADData() || !oneItemSelected()) return;
  std::string folder, name;
  int filter = kDxfFilter;
  if (!fiGetSaveFileName("DWG/DXF Filename", folder, name, kDrawingFileDialog, &filter)) return;
  // Folder and name are joined as they are, so the folder must already end with a separator. A
  // name such as "plan" that is not taken for a drawing file becomes "plan.dxf".
  std::string path = folder + name;
  // A name of another kind would be refused without a word: it is saved as DXF under that name.
  if (!dxIsDrawingFileName(name)) path += ".dxf";
  dxSaveCADFile(path);
}

void dxZoomToCadExtents() {
  if (!dxHaveCADData()) return;
  // The flag limits the scan to providers that serve CAD-only requests, as the one registered
  // below does.
  FrameAllData(0, kExtentsCadOnly);
  drRequestRedraw(0);
}

void dxInstallCadModule() {
  // Static because the tree is given its address and goes on using it after this function returns.
  static CadTreeServices services;
  ptSetDrawingServices(&services);
  dpAddSceneStep(dpSceneStep::CadData, [](unsigned char) { dxDrawCADData(); });
  maRegisterExtentsProvider("CAD drawing", kCadExtentsRank, addCadExtents, kServesAllParts | kServesCadOnly);
  daRegisterDeletion(DeletionStep::CadData, [](int) { dxDeleteCADData(); });
  SetSettingsGroupExchange(SettingsGroup::CadDisplay, dxExchangeCADSettings);
  cmSetCommandHandler(kExport, dxExportCad);
  cmSetEnableRule(kExport, [] { return dxHaveCADData() && oneItemSelected(); });
  cmSetCommandHandler(kZoomToExtents, dxZoomToCadExtents);
  cmSetEnableRule(kZoomToExtents, dxHaveCADData);
}

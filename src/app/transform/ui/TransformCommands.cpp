/*
 * Binds the transform commands to their handlers. Most handlers gather targets, first from the
 * explorer selection and then from a fallback such as the graphics selection, and pass them to
 * transformTargets, which measures them, runs the wizard and converts. The project-wide conversion
 * only lends its wizard from here, and the single point command works through a dialog of its own.
 */
#include "app/transform/ui/TransformCommands.h"

#include "app/images/ImageModule.h"
#include "app/transform/AllCoordConversion.h"
#include "app/transform/ObjectCoordConversion.h"
#include "app/transform/TransformTargets.h"
#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "data/tree/LayerItems.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/TinSelections.h"
#include "geom/borehole/Borehole.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidSelection.h"
#include "geom/tin/Tin.h"
#include "gis/coords/CoordState.h"
#include "gis/coords/ui/CoordTransformWizard.h"
#include "gis/coords/ui/DlgCoordSystem.h"
#include "gis/coords/ui/DlgSingleCoordConvOpts.h"
#include "gis/images/ImageList.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The ids are the menu's command numbers and have to match the resources that send them.
enum {
  CMD_COORDINATE_TRANSFORMATION = 37351, CMD_COORDINATE_SYSTEM = 37354, CMD_TRANSFORM_TINS = 38195,
  CMD_TRANSFORM_BOREHOLES = 38197, CMD_TRANSFORM_SOLIDS = 38199, CMD_TRANSFORM_3D_SCATTER = 38201,
  CMD_TRANSFORM_OBJECTS = 38332, CMD_TRANSFORM_2D_SCATTER = 38531, CMD_SINGLE_POINT_TRANSFORMATION = 37803,
  CMD_TRANSFORM_IMAGES = 38579,
};

// Before the wizard: both systems are the project's own, taken as local so that a translation,
// rotation or scaling (which only sets the local matrix) moves the points whatever the project's
// kind. A system transformation replaces both records.
ECoordinateSystem localSystemOfProject() {
  ECoordinateSystem local;
  local.copy(csProjectCoordSys);
  // Only the copy becomes local; the project's own system is not changed.
  local.horizDatum = CS_LOCAL;
  return local;
}

// Runs the wizard over the objects' extents and converts them when it finishes.
bool transformTargets(const TransformTargets& targets, bool convertProject, const std::string& name) {
  // Checked before the wizard, so a command with nothing selected opens no dialog.
  if (targets.empty()) return false;
  PlanExtents extents;
  // The result is not needed: for objects without points the wizard simply gets extents of 0.
  ptGetTargetsExtents(targets, extents);
  // Both systems start equal, so from and to differ only by what the wizard sets.
  ECoordinateSystem from = localSystemOfProject(), to = localSystemOfProject();
  // Cancelling leaves here, before any object has been touched.
  if (!csCoordTransformWizard(extents.xmin, extents.xmax, extents.ymin, extents.ymax, from, to, convertProject, name))
    return false;
  EWaitCursor busy;
  busy.Begin();
  const bool converted = ptConvertTargets(targets, from, to);
  FrameAllData(0, 0);
  drRequestRedraw(0);
  return converted;
}

std::vector<ETreeItem*> selectedItems(int kind) {
  std::vector<ETreeItem*> items;
  ptGetSelectedItemsOfKind(items, kind);
  return items;
}

// Three sources in order, each tried only if the one before gave nothing: TIN nodes selected in
// the explorer, TINs selected in the graphics window, and the active TIN.
void transformTins() {
  TransformTargets targets = ptCollectTransformTargets(selectedItems(TI_TIN));
  if (targets.empty()) targets.tins = seSelectedTins();
  if (targets.empty() && tnGetActiveTin()) targets.tins.push_back(tnGetActiveTin());
  transformTargets(targets, false, "TINs");
}

// Falls back to the boreholes flagged as selected. There is no active borehole to fall back on, so
// without a selection nothing happens.
void transformBoreholes() {
  TransformTargets targets = ptCollectTransformTargets(selectedItems(TI_BRHOLE));
  if (targets.empty())
    for (boreholerec* borehole = bhGetBoreholeList(); borehole; borehole = borehole->next)
      if (borehole->flags & BH_SELECTED) targets.boreholes.push_back(borehole);
  transformTargets(targets, false, "Boreholes");
}

void transformSolids() {
  TransformTargets targets = ptCollectTransformTargets(selectedItems(TI_SOLID));
  if (targets.empty()) targets.solids = seSelectedSolids();
  transformTargets(targets, false, "Solids");
}

// One handler for both kinds: the kind picks the explorer node type, the list searched for
// selected sets and the name shown in the wizard.
void transformScatterSets(int kind) {
  const bool twoD = kind == SCATTER_KIND_2D;
  TransformTargets targets = ptCollectTransformTargets(selectedItems(twoD ? TI_SCAT2D : TI_SCAT3D));
  if (targets.empty())
    for (scatterrec* set : scGetScatterSets(scGetScatterList(kind)))
      if (set->selected) targets.scatterSets.push_back(set);
  transformTargets(targets, false, twoD ? "2D Scatter Sets" : "3D Scatter Sets");
}

// The selection may mix kinds, so no fixed name fits; the special label makes the first item's
// name appear instead.
void transformExplorerSelection() {
  std::vector<ETreeItem*> items;
  ptGetSelectedItems(items);
  ptConvertItemCoordinates(items, "Yo Sucka!!!");
}

void editCoordinateSystem() {
  bool empty = false;
  // The extents have to be computed before GetDataExtents reads them. The null pointers leave out
  // z, as the dialog works in plan.
  ComputeDataExtents(&empty, kExtentsEveryObject, kExtentsAllParts);
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  GetDataExtents(&minX, &minY, nullptr, &maxX, &maxY, nullptr);
  csEditProjectCoordSys(minX, maxX, minY, maxY);
}

// The wizard of Edit > Coordinate Transformation...: the project's system is the one converted from.
bool runProjectWizard(double xmin, double xmax, double ymin, double ymax, ECoordinateSystem& from,
                      ECoordinateSystem& to) {
  // Whatever the caller passed in from and to is overwritten.
  from = localSystemOfProject();
  to = localSystemOfProject();
  // The true tells the wizard that the project itself is converted; the object commands pass
  // false.
  return csCoordTransformWizard(xmin, xmax, ymin, ymax, from, to, true, "");
}

// The images of the selected image items; all images when none is selected.
std::vector<int> imagesToTransform() {
  std::vector<int> ids;
  for (ETreeItem* item : selectedItems(TI_IMAGE))
    if (auto* node = dynamic_cast<ETreeItemImage*>(item))
      if (const int id = imImageIdOf(node->GetImage())) ids.push_back(id);
  // Also taken when items are selected but none of them yields an image id.
  if (ids.empty())
    for (const EImage& image : imageList()) ids.push_back(image.id);
  return ids;
}

// Image > Transform...: the images' registration points through the wizard.
void transformImages() {
  TransformTargets targets;
  // The ids are put straight into the targets; going through the explorer nodes would lose the
  // fallback to all images.
  targets.images = imagesToTransform();
  transformTargets(targets, false, "Images");
}

// Edit > Single Point Transformation...: converts a typed point; "Create Feature Point" places a free
// point there in the active coverage, made as "default coverage" when there is none.
void singlePointTransformation() {
  constexpr unsigned char kFreePoint = 'p';
  const Point3d typed{0, 0, 0};
  Point3d converted;
  bool createPoint = false;
  // Without the create option the dialog only shows its result, and the project stays unchanged.
  if (!csSinglePointDialog(&typed, converted, createPoint, kFreePoint) || !createPoint) return;
  coveragerec* coverage = feEnsureActiveCoverage();
  if (!coverage) return;
  // Stays null if no point gets created; the project is then not marked as modified.
  fpointrec* point = nullptr;
  feNewFeaturePoint(coverage, &point, kFreePoint, &converted);
  if (point) {
    // The new point is project data: the map is drawn again with it and a quit asks to save it.
    feSetMapDisplayDirty();
    setProjectModifiedFlags(PM_DATA, 1);
  }
  drRequestRedraw(0);
}

}  // namespace

bool ptConvertItemCoordinates(const std::vector<ETreeItem*>& items, const std::string& label) {
  if (items.empty()) return false;
  // front() needs an item, which the empty check above guarantees.
  const std::string name = label == "Yo Sucka!!!" ? items.front()->GetName() : label;
  return transformTargets(ptCollectTransformTargets(items), false, name);
}

void ptInstallTransformCommands() {
  cmSetCommandHandler(CMD_TRANSFORM_TINS, transformTins);
  cmSetCommandHandler(CMD_TRANSFORM_BOREHOLES, transformBoreholes);
  cmSetCommandHandler(CMD_TRANSFORM_SOLIDS, transformSolids);
  cmSetCommandHandler(CMD_TRANSFORM_2D_SCATTER, [] { transformScatterSets(SCATTER_KIND_2D); });
  cmSetCommandHandler(CMD_TRANSFORM_3D_SCATTER, [] { transformScatterSets(SCATTER_KIND_3D); });
  cmSetCommandHandler(CMD_TRANSFORM_OBJECTS, transformExplorerSelection);
  cmSetCommandHandler(CMD_COORDINATE_SYSTEM, editCoordinateSystem);
  // gnConvertAllCoordinates, bound next, belongs to another module and gets its dialog through
  // this hook.
  gnSetCoordConversionWizard(runProjectWizard);
  cmSetCommandHandler(CMD_COORDINATE_TRANSFORMATION, gnConvertAllCoordinates);
  cmSetCommandHandler(CMD_TRANSFORM_IMAGES, transformImages);
  cmSetCommandHandler(CMD_SINGLE_POINT_TRANSFORMATION, singlePointTransformation);
  const auto always = [] { return true; };
  // These commands are enabled at all times, so their handlers have to cope with an empty
  // selection or project. The borehole, solid and scatter commands get no rule here.
  for (int id : {CMD_TRANSFORM_TINS, CMD_TRANSFORM_OBJECTS, CMD_COORDINATE_SYSTEM, CMD_COORDINATE_TRANSFORMATION,
                 CMD_SINGLE_POINT_TRANSFORMATION})
    cmSetEnableRule(id, always);
  // Evaluated on each query, so the command follows images being added and removed.
  cmSetEnableRule(CMD_TRANSFORM_IMAGES, [] { return imGetImageCount() > 0; });
}

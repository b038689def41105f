#include "geom/mesh/display/MeshDisplayLists.h"

#include <algorithm>
#include <map>
#include <vector>

#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "display/DisplayListBuild.h"
#include "display/DisplaySettingsExchange.h"
#include "display/DrawCallbacks.h"
#include "display/ElementDrawing.h"
#include "display/SceneSteps.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourOptions.h"
#include "geom/mesh/display/Mesh1DDisplayLists.h"
#include "geom/mesh/display/MeshContours.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/MeshEdgeHash.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int k2DMeshContourSlot = 1;
constexpr double kDarkMaterial = 70.0 / 255.0;

drColor standardColor(int number) {
  drColor c;
  drGetStandardColor(number, &c);
  return c;
}

drColor materialColor(int id) {
  const materialrec* m = mlFindMaterialById(id);
  return m ? m->color : standardColor(1);
}

double brightness(const drColor& c) { return std::max({c.red, c.green, c.blue}) / 255.0; }

bool hasNodes(const meshrec& m) { return m.nodes.first != nullptr; }
bool hasElements(const meshrec& m) { return m.elements.head != nullptr; }

void refreshElevation(meshrec& mesh) {
  if (!mesh.nodes.elevationPending || !hasNodes(mesh)) return;
  noBuildNodeElevationFunction(&mesh);
}

void buildMeshList(const char* name, EDispAtt& att, const meshrec& mesh, unsigned char force,
                   std::function<bool()> body) {
  dpListBuild b;
  b.name = name;
  b.needsRebuild = att.IsDirty() != 0;
  b.optionOn = att.IsOn() != 0;
  b.objectShown = mesh.visible;
  b.body = std::move(body);
  b.markBuilt = [&att] { att.SetDirty(0); };
  dpBuildList(b, force);
}

void drawNodes(const meshrec& mesh, const EDispAttPoint& att) {
  dpSetDispAtt(att);
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) dpDrawPoint(n->x, n->y, n->z, 0);
}

bool draw2DCells(const meshrec& mesh, const EMesh2DDispOpts& o) {
  std::map<int, std::vector<const elementrec*>> groups;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) groups[e->material].push_back(e);
  const bool filled = o.contours.IsOn() && cnGetContourOptions(k2DMeshContourSlot).method == kContourColorFill;
  dpSetDispAtt(o.meshElement);
  for (const auto& [material, elements] : groups) {
    dpSetColor(mdElementEdgeColor(materialColor(material), o, filled));
    for (const elementrec* e : elements) dpDrawElementEdges(*e, true);
  }
  return false;
}

// The 2D mesh's contour lines, kept while the contour list is not rebuilt.
ContourListPtr& mesh2DContourLines() {
  static ContourListPtr lines;
  return lines;
}

bool draw2DContours(const meshrec& mesh) {
  const int method = cnGetContourOptions(k2DMeshContourSlot).method;
  if (method != kContourLinear && mdFillMeshContours(mesh.elements)) return true;
  if (method == kContourColorFill) return false;
  bool aborted = false;
  mesh2DContourLines().reset();
  mdDrawMeshContours(mesh.elements, mesh2DContourLines(), nullptr, &aborted);
  return aborted;
}

}  // namespace

drColor mdElementEdgeColor(const drColor& material, const EMesh2DDispOpts& o, bool colorFilledContours) {
  switch (o.elementColorMethod) {
    case 1: return o.meshElement.GetColor();
    case 2: return material;
    default:
      if (o.elementMaterials.IsOn()) return standardColor(brightness(material) < kDarkMaterial ? 0 : 1);
      return colorFilledContours ? o.meshElement.GetColor() : material;
  }
}

void dpDisplay2DMeshLists(unsigned char force) {
  meshrec& mesh = me2DMesh();
  EMesh2DDispOpts& o = mdGet2DMeshDispOpts();
  refreshElevation(mesh);
  buildMeshList("2dMesh_Cells", o.meshElement, mesh, force, [&] { return hasElements(mesh) && draw2DCells(mesh, o); });
  buildMeshList("2dMesh_Boundary", o.meshBoundary, mesh, force, [&] {
    dpSetDispAtt(o.meshBoundary);
    for (const elementrec* e = mesh.elements.head; e; e = e->next) dpDrawElementEdges(*e, false);
    return false;
  });
  buildMeshList("2dMesh_Nodes", o.node, mesh, force, [&] {
    if (hasNodes(mesh)) drawNodes(mesh, o.node);
    return false;
  });
  dpCheckEscape();
}

void dpDisplay2DMeshTranslucentLists(unsigned char force) {
  meshrec& mesh = me2DMesh();
  EMesh2DDispOpts& o = mdGet2DMeshDispOpts();
  dpListBuild b;
  b.name = "2dMesh_Contours";
  b.needsRebuild = o.contours.IsDirty() != 0;
  b.optionOn = o.contours.IsOn() != 0;
  b.objectShown = mesh.visible;
  b.body = [&mesh] {
    cnSelectContourOptions(k2DMeshContourSlot);
    return hasElements(mesh) && draw2DContours(mesh);
  };
  b.markBuilt = [&o] { o.contours.SetDirty(0); };
  b.onShown = [] { dpSetContourLegendFlag(1); };
  dpBuildList(b, force);
}

void dpDisplay3DMeshLists(unsigned char force) {
  meshrec& mesh = me3DMesh();
  EMesh3DDispOpts& o = mdGet3DMeshDispOpts();
  refreshElevation(mesh);
  buildMeshList("3dMesh_Elements", o.meshElement, mesh, force, [&] {
    dpSetDispAtt(o.meshElement);
    mdDraw3DMeshElementEdges(mesh.elements);
    return false;
  });
  buildMeshList("3dMesh_Nodes", o.node, mesh, force, [&] {
    if (hasNodes(mesh)) drawNodes(mesh, o.node);
    return false;
  });
  dpCheckEscape();
}

void mdInstallMeshDisplay() {
  static const bool installed = [] {
    mdExchange1DMeshDispOpts(2);
    mdExchange2DMeshDispOpts(2);
    mdExchange3DMeshDispOpts(2);
    dpSetDisplaySettingsExchange(DisplayCategory::Mesh1D, mdExchange1DMeshDispOpts);
    dpSetDisplaySettingsExchange(DisplayCategory::Mesh2D, mdExchange2DMeshDispOpts);
    dpSetDisplaySettingsExchange(DisplayCategory::Mesh3D, mdExchange3DMeshDispOpts);
    dpAddSceneStep(dpSceneStep::Mesh1D, dpDisplay1DMeshLists);
    dpAddSceneStep(dpSceneStep::Mesh2D, dpDisplay2DMeshLists);
    dpAddSceneStep(dpSceneStep::Mesh2DTranslucent, dpDisplay2DMeshTranslucentLists);
    dpAddSceneStep(dpSceneStep::Mesh3D, dpDisplay3DMeshLists);
    meSetSubdomainChangeNotice([](meshrec& mesh) {
      if (mesh.moduleKind == 3)
        mdSet2DMeshDispAttsChanged(true);
      else
        mdSet3DMeshDispAttsChanged(true);
      drRequestRedraw(0);
    });
    return true;
  }();
  (void)installed;
}

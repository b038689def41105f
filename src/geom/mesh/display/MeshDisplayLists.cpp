/*
 * Compiles the named display lists of the 2D and 3D meshes and hooks them into the scene. Each
 * list goes to dpBuildList as a record of conditions and callbacks: the dirty flag of its display
 * attribute asks for a rebuild, the body draws and returns true when it was stopped, and markBuilt
 * clears the flag. Contour lines and their labels live outside the lists, in one cache per mesh
 * that the contour bodies refill, the label steps draw from and the contour option actions empty.
 * mdInstallMeshDisplay sets the default options and registers the steps and actions, so nothing
 * here is part of the scene until it has run.
 */
#include "geom/mesh/display/MeshDisplayLists.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "base/progress/Progress.h"
#include "core/drawing/DrawCallbacks.h"
#include "data/DataSetList.h"
#include "display/ArrowListBuild.h"
#include "display/ContourLabels.h"
#include "display/DisplayListBuild.h"
#include "display/DisplaySettingsExchange.h"
#include "display/SceneSteps.h"
#include "display/TriListEdges.h"
#include "display/VectorLegend.h"
#include "display/contour/ContourListOwners.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourOptions.h"
#include "display/contour/DataSetContourSource.h"
#include "geom/mesh/display/ElementDrawing.h"
#include "geom/mesh/display/Mesh1DDisplayLists.h"
#include "geom/mesh/display/MeshArrows.h"
#include "geom/mesh/display/MeshBoundaryContours.h"
#include "geom/mesh/display/MeshContours.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/MeshDrawing.h"
#include "geom/mesh/display/MeshEdgeHash.h"
#include "geom/mesh/display/MeshShell.h"
#include "geom/mesh/display/MeshTextureMaps.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Text.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int k3DMeshContourSlot = 3;
constexpr int kMeshDisplayListsFlowLineSlot = 6, kMeshDisplayListsPhreaticSlot = 7;
// The limit is on the scale of brightness(), 0 to 1, and the test against it is strict: a largest
// component of 69 is dark, one of exactly 70 is not.
constexpr double kDarkMaterial = 70.0 / 255.0;
// From this size on a mesh's lists take a noticeable time to compile.
constexpr int kListProgressElements = 100000;

drColor standardColor(int number) {
  drColor c;
  drGetStandardColor(number, &c);
  return c;
}

// The HSV value: the largest component alone counts, so a pure blue of 0, 0, 255 has brightness 1
// although it looks dark.
double brightness(const drColor& c) { return std::max({c.red, c.green, c.blue}) / 255.0; }

bool hasNodes(const meshrec& m) { return m.nodes.first != nullptr; }
bool hasElements(const meshrec& m) { return m.elements.head != nullptr; }

// advance is told the fraction of the elements drawn.
bool draw2DCells(const meshrec& mesh, const EMesh2DDispOpts& o, const std::function<void(double)>& advance) {
  // Grouped by material so that the edge colour is worked out and set once a group rather than
  // once an element. The map also fixes the drawing order: ascending material number, and list
  // order within a material.
  std::map<int, std::vector<const elementrec*>> groups;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) groups[e->material].push_back(e);
  dpSetDispAtt(o.meshElement);
  // Counts across the groups, not within one, so the fraction passed to advance climbs steadily to
  // 1 over the whole mesh.
  int done = 0;
  for (const auto& [material, elements] : groups) {
    // Comes after the display attribute is set, so that the material's colour is the one in force
    // for the group.
    dpSetColor(md2DElementEdgeColor(material));
    for (const elementrec* e : elements) {
      dpDrawElementEdges(*e, true);
      advance(double(++done) / mesh.elements.count);
    }
  }
  return false;
}

// The method picks up to two passes: linear draws lines only, colour fill draws the fill only, and
// any other method draws the fill and then the lines over it. True means that Escape stopped a
// pass; a stopped fill skips the lines.
bool draw2DContours(meshrec& mesh) {
  const int method = cnGetContourOptions(k2DMeshContourSlot).method;
  if (method != kContourLinear && mdFillMeshContours(mesh.elements)) return true;
  if (method == kContourColorFill) return false;
  bool aborted = false;
  // The drawing call below contours only when the cache holds no record, so without this the lines
  // of the old dataset or options would be drawn again. Labels placed by hand are not touched.
  md2DMeshContours().Free();
  mdDrawMeshContoursShifted(mesh, md2DMeshContours(), &aborted);
  return aborted;
}

// The arrow body returns false whatever happens, so an arrow list counts as complete after one
// run, also for a mesh without elements, whose list is simply empty. The lambdas refer to this
// function's parameters and must not be called after it returns.
void buildArrowList(const char* name, meshrec& mesh, EDispAtt& vectors, void (*build)(), unsigned char force) {
  dpListBuild b;
  b.name = name;
  b.needsRebuild = vectors.IsDirty() != 0;
  b.optionOn = vectors.IsOn() != 0;
  b.objectShown = mesh.visible;
  b.body = [&] {
    if (hasElements(mesh)) arBuildAndDrawArrows(mesh.nodes.vectorDataSets, mesh.arrows, vectors.GetColor(), build);
    return false;
  };
  b.markBuilt = [&vectors] { vectors.SetDirty(0); };
  // Set here and not in the body, because the body does not run when an up-to-date list is shown
  // again and the legend is wanted then too.
  b.onShown = [] { dpSetVectorLegendFlag(1); };
  dpBuildList(b, force);
}

// Contours a surface instead of the solid elements, with the same choice of passes by method as
// draw2DContours. The lines and automatic labels go to the 3D cache and outlast the surface they
// were made on.
bool draw3DContours(meshrec& mesh) {
  const int method = cnGetContourOptions(k3DMeshContourSlot).method;
  // A scratch mesh of the same module kind that receives the boundary faces as its elements. It is
  // gone when the function returns, so nothing kept in the cache may point into it.
  meshrec surface(mesh.moduleKind);
  bdBuild3DMeshContourLists(surface.elements, surface);
  if (method != kContourLinear && mdFillMeshContours(surface.elements)) return true;
  if (method == kContourColorFill) return false;
  dpSetContourLegendFlag(1);
  // Frees the old record first for the same reason as in 2D: a record still present would be drawn
  // as it is.
  md3DMeshContours().Free();
  bool aborted = false;
  mdDrawMeshContours(surface.elements, md3DMeshContours().lines, &md3DMeshContours().sink, &aborted);
  return aborted;
}

// A mesh's contour list of the translucent pass, in the contour options of its slot.
void buildContourList(const char* name, meshrec& mesh, EDispAtt& contours, int slot, bool (*draw)(meshrec&),
                      unsigned char force) {
  dpListBuild b;
  b.name = name;
  b.needsRebuild = contours.IsDirty() != 0;
  b.optionOn = contours.IsOn() != 0;
  b.objectShown = mesh.visible;
  b.body = [&mesh, slot, draw] {
    // Has to come before draw, since the contouring works with whichever options are current and
    // another slot may have been selected last. An empty mesh then returns false, which counts as
    // a finished, empty list.
    cnSelectContourOptions(slot);
    return hasElements(mesh) && draw(mesh);
  };
  b.markBuilt = [&contours] { contours.SetDirty(0); };
  b.onShown = [] { dpSetContourLegendFlag(1); };
  dpBuildList(b, force);
}

// The shell comes from the boundary selection lists; made here only for it, they go again at once
// so that no later edit of the elements leaves them pointing at deleted elements.
void buildShell(meshrec& mesh) {
  // Noted before the lists are made, because afterwards boundaryFaces no longer tells who made
  // them. Lists that were already there belong to the boundary selection and are left in place.
  const bool transient = !mesh.boundaryFaces;
  if (transient) bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, false);
  bdBuildMeshshellTrilist();
  if (transient) bdFreeBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, false);
}

// Draws straight into the scene and not into a display list, so a label placed or removed shows at
// the next drawing without a rebuild. Labels need their own option, the contour option and the
// mesh all to be on.
void drawContourLabels(MeshContourCache& cache, const EDispAtt& contours, const meshrec& mesh) {
  const EDispAttFontKVX& font = cnGetLabelOptions().attributes;
  if (!font.IsOn() || !contours.IsOn() || !mesh.visible || (!cache.labels && !cache.placed)) return;
  drSetFont(font.font);
  bool stop = false;
  if (cache.labels) cnDrawContourLabels(cache.labels, stop);
  // When the automatic labels were stopped, the placed ones are skipped as well.
  if (cache.placed && !stop) cnDrawContourLabels(cache.placed, stop);
}

// Accepted contour or label options drop every label; the next drawing spaces new ones.
void freeContourLabels(MeshContourCache& cache, EDispAtt& contours) {
  // Free takes the lines along with the automatic labels, which is why the contour list has to be
  // marked dirty below: only a rebuild brings the lines back.
  cache.Free();
  cache.FreePlaced();
  contours.SetDirty(1);
}

// Accepted contour options drop the lines and their automatic labels; labels placed by hand stay
// until the labels themselves are dropped.
void freeMeshContourLines(MeshContourCache& cache, EDispAtt& contours) {
  cache.Free();
  contours.SetDirty(1);
}

}  // namespace

// Made at the first call and shared by the contour body, the label step and the option actions,
// which all have to work on the same cache.
MeshContourCache& md2DMeshContours() {
  static MeshContourCache cache;
  return cache;
}

MeshContourCache& md3DMeshContours() {
  static MeshContourCache cache;
  return cache;
}

// The body returns true when it was stopped. The dirty flag then stays set and the next call tries
// again, while a body that finds nothing to draw should return false, or its list would be rebuilt
// at every drawing.
void mdBuildMeshList(const char* name, EDispAtt& att, const meshrec& mesh, unsigned char force,
                     std::function<bool()> body) {
  dpListBuild b;
  b.name = name;
  b.needsRebuild = att.IsDirty() != 0;
  b.optionOn = att.IsOn() != 0;
  b.objectShown = mesh.visible;
  b.font = dpTextFont(att);
  b.body = std::move(body);
  // Holds the attribute by reference, so att must be the stored option itself and not a copy,
  // whose flag would be cleared to no effect.
  b.markBuilt = [&att] { att.SetDirty(0); };
  dpBuildList(b, force);
}

drColor mdElementEdgeColor(const drColor& material, const EMesh2DDispOpts& o, bool colorFilledContours) {
  switch (o.elementColorMethod) {
    case 1:
      return o.meshElement.GetColor();
    case 2:
      return material;
    default:
      // Over colour-filled contours the faces show the contour colours, not the materials.
      if (colorFilledContours) return o.meshElement.GetColor();
      // For example, a material of 60, 40, 20 has brightness 60/255, about 0.24, below the limit
      // of about 0.27, and gets standard colour 0; one of 80, 0, 0 has about 0.31 and gets
      // standard colour 1. The edges so stand out from faces painted in the material colour.
      if (o.elementMaterials.IsOn()) return standardColor(brightness(material) < kDarkMaterial ? 0 : 1);
      return material;
  }
}

drColor md2DElementEdgeColor(int material) {
  const EMesh2DDispOpts& o = mdGet2DMeshDispOpts();
  const bool filled = o.contours.IsOn() && cnGetContourOptions(k2DMeshContourSlot).method == kContourColorFill;
  return mdElementEdgeColor(mdGetMaterialColor(material), o, filled);
}

void mdRefreshNodeElevation(meshrec& mesh) {
  // A mesh without nodes keeps its pending mark, so the dataset is made once nodes exist.
  if (!mesh.nodes.elevationPending || !hasNodes(mesh)) return;
  noBuildNodeElevationFunction(&mesh);
}

// The elevation dataset is refreshed before any list, since the node values and the colours of
// later lists may be taken from it. Every list is then offered to dpBuildList in a fixed order,
// whether or not it needs a rebuild.
void dpDisplay2DMeshLists(unsigned char force) {
  meshrec& mesh = me2DMesh();
  EMesh2DDispOpts& o = mdGet2DMeshDispOpts();
  mdRefreshNodeElevation(mesh);
  // A large mesh's lists are built with progress, one step a list, so the window paints between them.
  EDispAtt* listOptions[] = {&o.elementMaterials, &o.meshElement, &o.meshBoundary, &o.thinElement,
                                   &o.node,             &o.elementNumber, &o.scalarValue, &o.nodeNumber};
  // Progress is worth showing only when one of the counted lists is both on and dirty. The arrow
  // list is not among them, so it has no step of its own.
  const bool showProgress = mesh.visible && mesh.elements.count >= kListProgressElements &&
                            std::any_of(std::begin(listOptions), std::end(listOptions),
                                        [](EDispAtt* att) { return att->IsOn() && att->IsDirty(); });
  EProgress progress;
  if (showProgress) progress.Begin("Building display lists");
  double built = 0.0;
  // Called after each list of listOptions, also when that list was up to date, so that the bar
  // ends at 8/8. A list added to the array needs its own call, and the other way round.
  const auto listBuilt = [&] {
    if (showProgress) progress.Update(++built / std::size(listOptions));
  };
  // The large lists move the progress within their own step.
  const auto withinList = [&](double fraction) {
    // For example, halfway through the third list built is 2 and the bar stands at (2 + 0.5) / 8,
    // about 0.31.
    if (showProgress) progress.Update((built + fraction) / std::size(listOptions));
  };
  mdBuildMeshList("2dMesh_ElementFaces", o.elementMaterials, mesh, force, [&] {
    if (!hasElements(mesh)) return false;
    bool aborted = false;
    // Shifts the filled faces in depth so that edges lying in the same plane are not lost in them.
    // The call with 0 undoes it and is reached after Escape too, because a stop is reported
    // through aborted and not by leaving early.
    drIncrementPolygonOffset(1);
    mdDraw2DMeshElementFaces(mesh.elements, &aborted);
    drIncrementPolygonOffset(0);
    return aborted;
  });
  listBuilt();
  mdBuildMeshList("2dMesh_Cells", o.meshElement, mesh, force,
                  [&] { return hasElements(mesh) && draw2DCells(mesh, o, withinList); });
  listBuilt();
  mdBuildMeshList("2dMesh_Boundary", o.meshBoundary, mesh, force, [&] {
    dpSetDispAtt(o.meshBoundary);
    int done = 0;
    // With no elements the loop does not run, so the division by the element count cannot meet a
    // zero.
    for (const elementrec* e = mesh.elements.head; e; e = e->next) {
      dpDrawElementEdges(*e, false);
      withinList(double(++done) / mesh.elements.count);
    }
    return false;
  });
  listBuilt();
  mdBuildMeshList("2dMesh_ThinElements", o.thinElement, mesh, force, [&] {
    if (hasElements(mesh)) mdDraw2DMeshThinElements(mesh.elements);
    return false;
  });
  listBuilt();
  mdBuildMeshList("2dMesh_Nodes", o.node, mesh, force, [&] {
    if (hasNodes(mesh)) mdDraw2DMeshNodes(mesh);
    return false;
  });
  listBuilt();
  buildArrowList("2dMesh_VecArrows", mesh, o.vectors, arCreate2DMeshArrows, force);
  mdBuildMeshList("2dMesh_ElementNumbers", o.elementNumber, mesh, force, [&] {
    if (hasElements(mesh)) mdDraw2DMeshElementNumbers(mesh.elements);
    return false;
  });
  listBuilt();
  mdBuildMeshList("2dMesh_ScalarVals", o.scalarValue, mesh, force, [&] {
    // Values can be written only when the mesh has at least one scalar dataset; otherwise the list
    // is finished but empty.
    if (!hasElements(mesh) || !mesh.nodes.scalarDataSets.head()) return false;
    dpSetDispAtt(o.scalarValue);
    dpDrawMeshNodeValues(mesh, o.scalarValue, false);
    return false;
  });
  listBuilt();
  mdBuildMeshList("2dMesh_NodeNums", o.nodeNumber, mesh, force, [&] {
    if (hasElements(mesh)) mdDraw2DMeshNodeNumbers(mesh);
    return false;
  });
  listBuilt();
  dpCheckEscape();
}

void dpDisplay2DMeshTranslucentLists(unsigned char force) {
  buildContourList("2dMesh_Contours", me2DMesh(), mdGet2DMeshDispOpts().contours, k2DMeshContourSlot, draw2DContours,
                   force);
}

void dpDisplay3DMeshTranslucentLists(unsigned char force) {
  buildContourList("3dMesh_Contours", me3DMesh(), mdGet3DMeshDispOpts().contours, k3DMeshContourSlot, draw3DContours,
                   force);
}

void dpDisplay3DMeshLists(unsigned char force) {
  meshrec& mesh = me3DMesh();
  EMesh3DDispOpts& o = mdGet3DMeshDispOpts();
  mdRefreshNodeElevation(mesh);
  mdBuildMeshList("3dMesh_Elements", o.meshElement, mesh, force, [&] {
    if (!hasElements(mesh)) return false;
    bool aborted = false;
    // Edges inside the solid are drawn only with display method 0 and the faces off; otherwise the
    // boundary edges are enough. The choice is made while the list is built, so a change of the
    // method or of the face option must also mark the mesh element attribute dirty.
    if (o.elementDisplayMethod != 0 || o.meshFace.IsOn()) {
      mdDraw3DMeshBoundaryEdges(&aborted);
      return aborted;
    }
    dpSetDispAtt(o.meshElement);
    mdDraw3DMeshElementEdges(mesh.elements, &aborted);
    return aborted;
  });
  mdBuildMeshList("3dMesh_ElementFaces", o.meshFace, mesh, force, [&] {
    if (!hasElements(mesh)) return false;
    bool aborted = false;
    // Two steps of offset here against one in 2D. The calls have to stay paired, two with 0 for
    // two with 1, or the shift would carry over to whatever is drawn next.
    drIncrementPolygonOffset(1);
    drIncrementPolygonOffset(1);
    mdDraw3DMeshBoundaryFaces(&aborted);
    drIncrementPolygonOffset(0);
    drIncrementPolygonOffset(0);
    return aborted;
  });
  mdBuildMeshList("3dMesh_Shell", o.meshShell, mesh, force, [&] {
    if (!hasElements(mesh)) return false;
    dpSetDispAtt(o.meshShell);
    // A shell still marked current is reused. The pointer is tested again before drawing because
    // the build may leave the mesh without a shell.
    if (!mesh.shell || !mesh.shellListCurrent) buildShell(mesh);
    dpSetColor(o.meshShell.GetColor());
    if (mesh.shell) dpDisplayMtriListEdges(mesh.shell, 0.0);
    return false;
  });
  buildArrowList("3dMesh_VecArrows", mesh, o.vectors, arCreate3DMeshArrows, force);
  mdBuildMeshList("3dMesh_Nodes", o.node, mesh, force, [&] {
    if (!hasNodes(mesh)) return false;
    if (o.elementDisplayMethod == 1)
      mdDraw3DMeshExteriorNodes(mesh);
    else
      mdDraw3DMeshNodes(mesh);
    return false;
  });
  mdBuildMeshList("3dMesh_NodeNums", o.nodeNumber, mesh, force, [&] {
    if (hasNodes(mesh)) mdDraw3DMeshNodeNumbers(mesh, o.elementDisplayMethod);
    return false;
  });
  mdBuildMeshList("3dMesh_ScalarVals", o.scalarValue, mesh, force, [&] {
    if (!hasNodes(mesh)) return false;
    dpSetDispAtt(o.scalarValue);
    // With the exterior display only the nodes of the drawn boundary faces are labelled.
    dpDrawMeshNodeValues(mesh, o.scalarValue, o.elementDisplayMethod == 1);
    return false;
  });
  mdBuildMeshList("3dMesh_ElementNumbers", o.elementNumber, mesh, force, [&] {
    if (hasElements(mesh)) mdDraw3DMeshElementNumbers(mesh.elements, o.elementDisplayMethod);
    return false;
  });
  dpCheckEscape();
}

void mdInstallMeshDisplay() {
  // The static's initializer runs once, so a repeated call does not register the steps and actions
  // twice or put the user's options back to the defaults. The contour data sources further down
  // are set again at each call.
  static const bool installed = [] {
    mdExchange1DMeshDispOpts(2);
    mdExchange2DMeshDispOpts(2);
    mdExchange3DMeshDispOpts(2);
    dpSetDisplaySettingsExchange(DisplayCategory::Mesh1D, mdExchange1DMeshDispOpts);
    dpSetDisplaySettingsExchange(DisplayCategory::Mesh2D, mdExchange2DMeshDispOpts);
    dpSetDisplaySettingsExchange(DisplayCategory::Mesh3D, mdExchange3DMeshDispOpts);
    dpAddSceneStep(dpSceneStep::Mesh1D, dpDisplay1DMeshLists);
    dpAddSceneStep(dpSceneStep::Mesh2D, dpDisplay2DMeshLists);
    dpAddSceneStep(dpSceneStep::Mesh2DTranslucent, dpDisplay2DMeshTextureMap);
    dpAddSceneStep(dpSceneStep::Mesh2DTranslucent, dpDisplay2DMeshTranslucentLists);
    dpAddSceneStep(dpSceneStep::Mesh3D, dpDisplay3DMeshLists);
    dpAddSceneStep(dpSceneStep::Mesh3DTranslucent, dpDisplay3DMeshTextureMap);
    dpAddSceneStep(dpSceneStep::Mesh3DTranslucent, dpDisplay3DMeshTranslucentLists);
    dpAddSceneStep(dpSceneStep::Mesh2DLabels, [](unsigned char) {
      drawContourLabels(md2DMeshContours(), mdGet2DMeshDispOpts().contours, me2DMesh());
    });
    dpAddSceneStep(dpSceneStep::Mesh3DLabels, [](unsigned char) {
      drawContourLabels(md3DMeshContours(), mdGet3DMeshDispOpts().contours, me3DMesh());
    });
    // Reads the option and the active dataset when it is asked, not now, so the answer follows
    // later changes.
    arAddShownVectorSource([](arShownVectors& shown) {
      const bool on = mdGet2DMeshDispOpts().vectors.IsOn() != 0;
      return arFillShownVectors(me2DMesh().nodes.vectorDataSets.GetActive(true), on, shown);
    });
    arAddShownVectorSource([](arShownVectors& shown) {
      const bool on = mdGet3DMeshDispOpts().vectors.IsOn() != 0;
      return arFillShownVectors(me3DMesh().nodes.vectorDataSets.GetActive(true), on, shown);
    });
    // The owner actions come in three strengths: FreeLabels drops lines and all labels, FreeLists
    // spares the labels placed by hand, and MarkForRebuild only sets the dirty flag, leaving the
    // cache until the list is next built.
    cnSetContourOwnerAction(ContourListOwner::Mesh2D, ContourOwnerAction::FreeLabels,
                            [] { freeContourLabels(md2DMeshContours(), mdGet2DMeshDispOpts().contours); });
    cnSetContourOwnerAction(ContourListOwner::Mesh3D, ContourOwnerAction::FreeLabels,
                            [] { freeContourLabels(md3DMeshContours(), mdGet3DMeshDispOpts().contours); });
    // The lines are contoured afresh whenever a mesh's contour list is built again.
    cnSetContourOwnerAction(ContourListOwner::Mesh2D, ContourOwnerAction::FreeLists,
                            [] { freeMeshContourLines(md2DMeshContours(), mdGet2DMeshDispOpts().contours); });
    cnSetContourOwnerAction(ContourListOwner::Mesh3D, ContourOwnerAction::FreeLists,
                            [] { freeMeshContourLines(md3DMeshContours(), mdGet3DMeshDispOpts().contours); });
    cnSetContourOwnerAction(ContourListOwner::Mesh2D, ContourOwnerAction::MarkForRebuild,
                            [] { mdGet2DMeshDispOpts().contours.SetDirty(1); });
    cnSetContourOwnerAction(ContourListOwner::Mesh3D, ContourOwnerAction::MarkForRebuild,
                            [] { mdGet3DMeshDispOpts().contours.SetDirty(1); });
    meSetSubdomainChangeNotice([](meshrec& mesh) {
      // Module kind 3 is the 2D mesh; any other kind is treated as the 3D mesh.
      const bool is2D = mesh.moduleKind == 3;
      if (is2D)
        mdSet2DMeshDispAttsChanged(true);
      else
        mdSet3DMeshDispAttsChanged(true);
      // The model symbols drawn on the mesh name its elements and nodes too.
      mdMarkMeshModelDisplaysDirty(is2D);
      drRequestRedraw(0);
    });
    return true;
  }();
  (void)installed;
  // SEEP2D contours its flow lines and phreatic surface on the 2D mesh, through slots of their own
  // that span the mesh's active dataset as the mesh's slot does.
  for (const int slot : {k2DMeshContourSlot, kMeshDisplayListsFlowLineSlot, kMeshDisplayListsPhreaticSlot})
    cnSetContourDataSource(slot, [](ContourDataInfo& info) {
      meshrec& mesh = me2DMesh();
      return cnFillDataSetContourInfo(mesh.nodes.scalarDataSets.GetActive(true),
                                      mdGet2DMeshDispOpts().contours.IsOn() != 0, info);
    });
  cnSetContourDataSource(k3DMeshContourSlot, [](ContourDataInfo& info) {
    meshrec& mesh = me3DMesh();
    return cnFillDataSetContourInfo(mesh.nodes.scalarDataSets.GetActive(true),
                                    mdGet3DMeshDispOpts().contours.IsOn() != 0, info);
  });
  cnSetContourDataSource(k1DMeshContourSlot, [](ContourDataInfo& info) {
    E1DMesh* mesh = ptGet1DMesh();
    // There may be no 1D mesh at all; the source then returns false without touching info.
    return mesh && cnFillDataSetContourInfo(mesh->nodeDataSets.GetActive(true),
                                            mdGet1DMeshDispOpts().contours.IsOn() != 0, info);
  });
}

/*
 * Draws cross sections through display lists that are rebuilt when stale. Scene steps registered
 * at installation walk the section list and call the per-section functions, which each describe a
 * list in a build record and pass it to dpBuildList together with the drawing body. The shared
 * state is the stale bits in displayFlags: new data or contour options set them, and a finished
 * build clears its own. Contour lines and labels also stay on the section between draws, and the
 * labels are gathered while the lines are drawn.
 */
#include "geom/xsect/XSectDisplay.h"

#include <cmath>
#include <functional>

#include "base/progress/Progress.h"
#include "base/text/GuidText.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/geometry/TriList.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialSettings.h"
#include "display/ColorFill.h"
#include "display/ContourLabels.h"
#include "display/DispException.h"
#include "display/DisplayListBuild.h"
#include "display/DisplaySettingsExchange.h"
#include "display/HighlightDrawing.h"
#include "display/SceneSteps.h"
#include "display/TriListDrawing.h"
#include "display/TriListEdges.h"
#include "display/VectorArrows.h"
#include "display/contour/ContourLines.h"
#include "display/contour/ContourList.h"
#include "display/contour/ContourListOwners.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourOptions.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/xsect/XSectArrows.h"
#include "geom/xsect/XSectDisplayOptions.h"
#include "geom/xsect/XSectFlowTrace.h"
#include "geom/xsect/records/XSection.h"
#include "platform/BusyState.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Textures.h"

namespace {

constexpr int kMeshContourSlot = 3, kGridContourSlot = 4, kSolidContourSlot = 0;
// Contouring shows its progress only for layers this large.
constexpr int kContourProgressTriangles = 1000;

// A section of the 3D mesh or the 3D grid is drawn only while its object is; solids' always.
bool sourceShown(const xsectrec& section) {
  if (section.sourceKind == XSECT_MESH) return me3DMesh().visible;
  if (section.sourceKind == XSECT_GRID) return ge3DGrid().visible != 0;
  return true;
}

bool isGridOrMesh(const xsectrec& s) { return s.sourceKind == XSECT_GRID || s.sourceKind == XSECT_MESH; }

// Grid sections show the flow trace through the grid switch, mesh sections through the mesh one.
bool flowTraceOnFor(const xsectrec& s) {
  // Both the source kind and its switch must match, so a section of a solid gets no flow trace
  // whatever the options say.
  const xsDisplayOptionsRec& o = xsDisplayOptions();
  return (s.sourceKind == XSECT_GRID && o.gridFlowTrace.IsOn()) || (s.sourceKind == XSECT_MESH && o.meshFlowTrace.IsOn());
}

int contourSlot(const xsectrec& s) {
  if (s.sourceKind == XSECT_MESH) return kMeshContourSlot;
  if (s.sourceKind == XSECT_GRID) return kGridContourSlot;
  return kSolidContourSlot;
}

// The grid contours option contours grid sections, the mesh option mesh sections.
bool contoursOnFor(const xsectrec& s) {
  const xsDisplayOptionsRec& o = xsDisplayOptions();
  return (s.sourceKind == XSECT_GRID && o.gridContours.IsOn()) || (s.sourceKind == XSECT_MESH && o.meshContours.IsOn());
}

// The test works on a copy of the flags, so asking does not clear the section's own bit; that is
// left to clearStale after a build.
bool stale(xsectrec& s, int bit) {
  unsigned word = static_cast<unsigned>(s.displayFlags);
  return dpTestRebuildFlag(word, static_cast<unsigned>(bit));
}

// Only the given bit goes: flags 13 without bit 8 become 5, and the other lists stay stale.
void clearStale(xsectrec& s, int bit) { s.displayFlags &= ~bit; }

materialrec* layerMaterial(const xlayerrec& layer) { return mlGetMaterialById(layer.materialId); }

// Face and edge drawing both take this value, so the two treat a section alike. Sections of solids
// get 0 whatever the option says.
double interiorAngle(const xsectrec& s) {
  return isGridOrMesh(s) && xsDisplayOptions().interiorEdgeRemoval ? 1.0 : 0.0;
}

// Fills the build record for the lists whose bit is cleared without further conditions. The body
// returns true when the user stopped the drawing. The callbacks hold the section by reference, so
// it must outlive them.
void buildList(xsectrec& s, unsigned char force, const char* kind, int bit, bool optionOn, bool shown, bool shownExtra,
               std::function<bool()> body, std::function<void()> onShown = {}) {
  dpListBuild b;
  b.name = xsDisplayListName(s, kind);
  // A stale bit alone asks for no rebuild while the source is hidden.
  b.needsRebuild = stale(s, bit) && shown;
  b.optionOn = optionOn;
  b.objectShown = s.visible != 0 && shown;
  b.shownExtra = shownExtra;
  b.body = std::move(body);
  b.markBuilt = [&s, bit] { clearStale(s, bit); };
  b.onShown = std::move(onShown);
  dpBuildList(b, force);
}

void computeMissingNormals() {
  for (xsectrec* s = xsGetFirstXSection(); s; s = s->next) {
    // The walk ends at the first layer that is ready, so it relies on layers without normals
    // standing in front of those that have them. New layers must therefore be added at the head of
    // the chain.
    for (xlayerrec* layer = s->layers; layer && !layer->normalsReady; layer = layer->next) {
      if (trilistrec* list = layer->sectionList)
        list->normals = soComputeTriListNormals(list->triangles, list->points, list->numTriangles, list->numPoints,
                                                list->numNormals, true);
      // A layer without a list is marked too, otherwise it would be visited on each call.
      layer->normalsReady = 1;
    }
  }
}

void drawAllSections(unsigned char force) {
  for (xsectrec* s = xsGetFirstXSection(); s; s = s->next) xsDrawXSection(*s, force);
}

// The layer's triangles painted by their point values through the colour fill of the current
// contour options; true when Escape stopped it.
bool fillLayer(const trilistrec* list) {
  // Each corner index reads both points and values, so a layer with 4 points but 3 values is
  // passed over. That counts as not stopped, and the next layer still gets its turn.
  if (!list || list->numPoints == 0 || list->pointValues.size() < static_cast<size_t>(list->numPoints)) return false;
  cnBeginColorFill();
  bool stopped = false;
  for (int t = 0; t < list->numTriangles && !stopped; ++t) {
    const trianglerec& tri = list->triangles[static_cast<size_t>(t)];
    const auto point = [&](int c) { return list->points[static_cast<size_t>(tri.corner[c])]; };
    const auto value = [&](int c) { return list->pointValues[static_cast<size_t>(tri.corner[c])]; };
    cnContourFillOrLineTriangle(point(0), point(1), point(2), value(0), value(1), value(2), true);
    // Escape ends the loop through the flag rather than a return, because the colour fill begun
    // above has to be ended on this path as well.
    stopped = ouEscapePressed() != 0;
  }
  cnEndColorFill(stopped);
  return stopped;
}

void drawAllFills(unsigned char force) {
  for (xsectrec* s = xsGetFirstXSection(); s; s = s->next) xsDrawFilledContours(*s, force);
}

void drawAllLabels(unsigned char force) {
  for (xsectrec* s = xsGetFirstXSection(); s; s = s->next) xsDrawContourLabels(*s, force);
}

}  // namespace

std::string xsDisplayListName(const xsectrec& section, const char* kind) {
  return std::string("XSec_") + utGuidToText(section.guid) + "_" + kind;
}

void xsDrawXSection(xsectrec& section, unsigned char force) {
  // The source is asked once and the answer passed on, so the five lists agree. Filled contours
  // and labels are missing here because they have scene steps of their own.
  const unsigned char shown = sourceShown(section) ? 1 : 0;
  xsDrawFaces(section, force, shown);
  xsDrawEdges(section, force, shown);
  xsDrawLinearContours(section, force, shown);
  xsDrawVectors(section, force, shown);
  xsDrawFlowTrace(section, force, shown);
}

void xsDrawFaces(xsectrec& section, unsigned char force, unsigned char shown) {
  // The body needs the normals, so they must be ready before the list is built. One call covers
  // all sections, and the later ones in the same pass find theirs done.
  if (stale(section, XSECT_FACES_LIST) || force) computeMissingNormals();
  bool drew = false;
  // The record is filled by hand because clearing the stale bit depends on what the body drew,
  // which buildList has no way to ask.
  dpListBuild b;
  b.name = xsDisplayListName(section, "Faces");
  b.needsRebuild = stale(section, XSECT_FACES_LIST) && shown;
  b.optionOn = xsDisplayOptions().faces.IsOn() != 0;
  b.objectShown = section.visible != 0 && shown;
  b.body = [&] {
    drew = xsDrawLayerFaces(section, 0);
    return false;
  };
  // The list stays stale until some layer drew triangles.
  b.markBuilt = [&] {
    if (drew) clearStale(section, XSECT_FACES_LIST);
  };
  dpBuildList(b, force);
}

bool xsDrawLayerFaces(xsectrec& section, unsigned char keepColor) {
  const double smoothing = interiorAngle(section);
  bool drew = false;
  for (xlayerrec* layer = section.layers; layer; layer = layer->next) {
    materialrec* material = layerMaterial(*layer);
    // A layer whose material is not found keeps whatever colour was set before it.
    if (!keepColor && material) dpSetColor(material->color);
    // A patterned material lays its pattern over the layer in the material's colour.
    const bool patterned = material && material->pattern > 0;
    if (patterned) drDrawBitmap(material->pattern, material->color, mlGetMaterialPatternScale());
    // The call stands left of the || so that it runs for every layer; the other way round, drawing
    // would end after the first layer that drew something.
    drew = dpDisplayTrilist(layer->sectionList, smoothing) || drew;
    // The pattern has to end with its layer, or the next layer would be drawn with it too.
    if (patterned) drEndTexture2D();
  }
  return drew;
}

void xsDrawEdges(xsectrec& section, unsigned char force, unsigned char shown) {
  buildList(section, force, "Edges", XSECT_EDGES_LIST, xsDisplayOptions().edges.IsOn() != 0, shown, true, [&] {
    xsDrawLayerEdges(section, 0);
    return false;
  });
}

bool xsDrawLayerEdges(xsectrec& section, unsigned char keepColor) {
  const xsDisplayOptionsRec& o = xsDisplayOptions();
  dpSetLineStyle(o.edges.style, o.edges.width);
  const double feature = interiorAngle(section);
  // True when the contours of this section's source are colour fill without lines; automatic edge
  // colouring then uses the edges' own colour.
  const bool fillOnly = o.ContoursOn() && cnGetContourOptions(contourSlot(section)).method == kContourColorFill;
  bool drew = false;
  for (xlayerrec* layer = section.layers; layer; layer = layer->next) {
    if (!keepColor) {
      const materialrec* material = layerMaterial(*layer);
      const drColor materialColor = material ? material->color : o.edges.GetColor();
      // With automatic colouring, faces on and linear contours, the edges of a red material get a
      // colour that contrasts with red; with the faces off they are red themselves. The specified
      // method uses the edge colour in both cases.
      if (o.edgeColorMethod == kXSectEdgeSpecified || (o.edgeColorMethod == kXSectEdgeAuto && fillOnly))
        dpSetColor(o.edges.GetColor());
      else if (o.edgeColorMethod == kXSectEdgeAuto && o.faces.IsOn())
        dpSetContrastColor(materialColor, true);
      else
        dpSetColor(materialColor);
    }
    drew = dpDisplayMtriListEdges(layer->sectionList, feature) || drew;
  }
  return drew;
}

void xsDrawLinearContours(xsectrec& section, unsigned char force, unsigned char shown) {
  const int method = cnGetContourOptions(contourSlot(section)).method;
  // ContoursOn is asked for the list as a whole, while the body asks again for the section's own
  // kind. A grid section therefore draws no lines when only mesh contours are on, and a section of
  // a solid draws none at all.
  buildList(
      section, force, "LinearContours", XSECT_LINEAR_CONTOURS_LIST, xsDisplayOptions().ContoursOn(), shown, true,
      [&] {
        if (!contoursOnFor(section) || method == kContourColorFill) return false;
        // The contouring calls below take no options argument, so the slot of this section's
        // source must be made current first.
        cnSelectContourOptions(contourSlot(section));
        unsigned char abort = 0;
        xsDrawContourLines(section, abort);
        return abort != 0;
      },
      [] { dpSetContourLegendFlag(1); });
}

void xsBuildContours(xsectrec& section, unsigned char& abort) {
  abort = 0;
  for (xlayerrec* layer = section.layers; layer && !abort; layer = layer->next) {
    const trilistrec* list = layer->sectionList;
    // Layers without a value for each point are skipped, since the corners index both arrays.
    if (!list || list->pointValues.size() < static_cast<size_t>(list->numPoints)) continue;
    EProgress progress;
    // A layer of 1000 triangles shows no progress, one of 1001 does. Each layer has its own
    // progress object, so the display starts again with the next large layer.
    if (list->numTriangles > kContourProgressTriangles) progress.Begin("Creating contours", 0.01);
    for (int t = 0; t < list->numTriangles; ++t) {
      const trianglerec& tri = list->triangles[static_cast<size_t>(t)];
      const auto point = [&](int c) { return list->points[static_cast<size_t>(tri.corner[c])]; };
      const auto value = [&](int c) { return list->pointValues[static_cast<size_t>(tri.corner[c])]; };
      cnContourTriangle(section.contourList, point(0), point(1), point(2), value(0), value(1), value(2));
      if (ouEscapePressed()) {
        // The break leaves only the triangle loop; the flag ends the layer loop. The contour list
        // is then incomplete, and the caller has to discard it.
        abort = 1;
        break;
      }
      // Counting from t + 1 makes the last triangle report exactly 1.
      progress.Update(static_cast<double>(t + 1) / list->numTriangles);
    }
  }
}

void xsDrawContourLines(xsectrec& section, unsigned char& abort) {
  abort = 0;
  // A list that exists is drawn as it stands. Changed values or contour options show up only after
  // the old list was freed.
  if (!section.contourList) {
    ContourListPtr list;
    // A list without contour values is not stored on the section, so the next build tries again.
    if (!cnNewContourListRecord(list) || list->values.empty()) return;
    // Ownership passes to the section's raw pointer before the contouring, which adds its lines
    // through that pointer.
    section.contourList = list.release();
    xsBuildContours(section, abort);
    if (abort) {
      // After Escape the list is taken back and the section's pointer cleared, so no half-made
      // contours remain and the next build starts from nothing.
      ContourListPtr stopped(section.contourList);
      section.contourList = nullptr;
      cnFreeContourListRecord(stopped);
      return;
    }
    // Sorting happens once, after all layers are in the list and before it is first drawn; redraws
    // reuse the sorted list.
    cnSortContours(section.contourList, 0.0, 0.0);
  }
  ContourLabelList labels(section.contourLabels);
  cnDrawContourLines(section.contourList, &labels);
}

void xsDrawFilledContours(xsectrec& section, unsigned char force) {
  const int method = cnGetContourOptions(contourSlot(section)).method;
  buildList(
      section, force, "FilledContours", XSECT_FILLED_CONTOURS_LIST, xsDisplayOptions().ContoursOn(), true, true,
      [&] {
        // The linear method has no fill and the colour fill method no lines; any other method
        // passes both tests and gets fill and lines.
        if (!contoursOnFor(section) || method == kContourLinear) return false;
        cnSelectContourOptions(contourSlot(section));
        bool stopped = false;
        // Escape in one layer also keeps the remaining layers from being started.
        for (xlayerrec* layer = section.layers; layer && !stopped; layer = layer->next)
          stopped = fillLayer(layer->sectionList);
        return stopped;
      },
      [] { dpSetContourLegendFlag(1); });
}

void xsDrawContourLabels(xsectrec& section, unsigned char force) {
  buildList(section, force, "ContourLabels", XSECT_CONTOUR_LABELS_LIST, xsDisplayOptions().ContoursOn(), true,
            cnGetLabelOptions().attributes.IsOn() != 0, [&] {
              bool stop = false;
              // The labels come from drawing the contour lines, so a section whose lines have not
              // been drawn has none to show here.
              if (section.contourLabels) cnDrawContourLabels(section.contourLabels, stop);
              return stop;
            });
}

void xsDrawVectors(xsectrec& section, unsigned char force, unsigned char shown) {
  const xsDisplayOptionsRec& o = xsDisplayOptions();
  buildList(
      section, force, "Vectors", XSECT_VECTORS_LIST, o.VectorsOn(), shown, true,
      [&] {
        // The arrows are made anew inside the body, so each rebuild follows the vectors the layers
        // hold at that moment. Layers left without an arrow list are passed over below.
        xsCreateXSectionArrows(section);
        // Only mesh and grid sections carry vectors, so whatever is not a mesh section can take
        // the grid colour.
        const drColor color = section.sourceKind == XSECT_MESH ? o.meshVectors.GetColor() : o.gridVectors.GetColor();
        dpSetLineStyle(0, 1);
        for (xlayerrec* layer = section.layers; layer; layer = layer->next)
          if (layer->arrowList) arDrawArrows(layer->arrowList, color);
        return false;
      },
      [] { dpSetVectorLegendFlag(1); });
}

void xsDrawFlowTrace(xsectrec& section, unsigned char force, unsigned char shown) {
  buildList(section, force, "FlowTrace", XSECT_FLOW_TRACE_LIST, xsDisplayOptions().FlowTraceOn(), shown, true, [&] {
    if (!flowTraceOnFor(section)) return false;
    for (xlayerrec* layer = section.layers; layer; layer = layer->next) {
      xsDrawLayerFlowTrace(layer->sectionList);
      // Escape is thrown here rather than returned as in the contour bodies, so it also leaves the
      // functions that called this one. It is tested after a layer, which means a started layer is
      // finished first.
      if (ouEscapePressed()) throw DispException(kDispEscape);
    }
    return false;
  });
}

bool xsDrawXSectionHighlight(xsectrec& section, unsigned char setSelectionState) {
  const xsDisplayOptionsRec& o = xsDisplayOptions();
  // The scope object lives until the function returns, so edges and faces are both drawn inside it
  // and the state is left on every way out.
  const dpHighlightScope highlight(setSelectionState != 0);
  // The layers keep the selection colour: their own would undo the highlight.
  if (o.edges.IsOn()) xsDrawLayerEdges(section, 1);
  return o.faces.IsOn() ? xsDrawLayerFaces(section, 1) : false;
}

void xsFreeXSectionContours(xsectrec& section) {
  ContourListPtr list(section.contourList);
  // The pointer is cleared as the list is taken over, so a second call finds nothing to free twice
  // and the next line drawing makes a new list.
  section.contourList = nullptr;
  cnFreeContourListRecord(list);
  cnFreeLinkedList(section.contourLabels);
}

namespace {

// The bits 1, 2 and 32 together give 35; faces, edges, vectors and flow trace do not depend on
// contour options and keep their lists.
constexpr int kXSectContourLists = XSECT_FILLED_CONTOURS_LIST | XSECT_LINEAR_CONTOURS_LIST | XSECT_CONTOUR_LABELS_LIST;

// Accepted contour or label options: every section's contours and labels are made afresh.
template <class Drop>
void xsRedoAllContours(Drop drop) {
  for (xsectrec* s = xsGetFirstXSection(); s; s = s->next) {
    // The caller chooses how much is dropped, from lines and labels down to nothing, while the
    // three lists become stale in each case.
    drop(*s);
    s->displayFlags |= kXSectContourLists;
  }
}

}  // namespace


void xsInstallXSectionDisplay() {
  // The initialiser of a local static runs once, so calling this again does not add the scene
  // steps a second time.
  static const bool installed = [] {
    // Mode 2 sets the defaults without touching the stored settings, so the options are usable
    // before the first exchange.
    xsExchangeDisplayOptions(2);
    dpSetDisplaySettingsExchange(DisplayCategory::CrossSections, xsExchangeDisplayOptions);
    dpAddSceneStep(dpSceneStep::CrossSections, drawAllSections);
    dpAddSceneStep(dpSceneStep::CrossSectionFills, drawAllFills);
    dpAddSceneStep(dpSceneStep::CrossSectionLabels, drawAllLabels);
    // The three calls together cover all seven lists, since xsDrawXSection leaves out fills and
    // labels.
    xsSetDisplayListRebuild([](xsectrec& section) {
      xsDrawXSection(section, 1);
      xsDrawFilledContours(section, 1);
      xsDrawContourLabels(section, 1);
    });
    xsSetContourRelease(xsFreeXSectionContours);
    cnSetContourOwnerAction(ContourListOwner::CrossSections, ContourOwnerAction::FreeLists,
                            [] { xsRedoAllContours(xsFreeXSectionContours); });
    // The contour lines survive here: the next build draws the stored list again and gathers fresh
    // labels from it, without contouring the triangles anew.
    cnSetContourOwnerAction(ContourListOwner::CrossSections, ContourOwnerAction::FreeLabels,
                            [] { xsRedoAllContours([](xsectrec& s) { cnFreeLinkedList(s.contourLabels); }); });
    // Nothing is freed, so the stored lines go into the rebuilt display list unchanged.
    cnSetContourOwnerAction(ContourListOwner::CrossSections, ContourOwnerAction::MarkForRebuild,
                            [] { xsRedoAllContours([](xsectrec&) {}); });
    return true;
  }();
  (void)installed;
}

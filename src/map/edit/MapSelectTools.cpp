#include "map/edit/MapSelectTools.h"

#include <vector>

#include "core/shell/ToolIds.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/MapSelections.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/EditCommands.h"
#include "edit/tools/GridFrameTool.h"
#include "edit/tools/SelectTool.h"
#include "edit/tools/ToolDispatch.h"
#include "edit/tools/TypedValues.h"
#include "map/display/MapDisplaySettings.h"
#include "map/edit/FeatureChoices.h"
#include "map/edit/FeatureFinding.h"
#include "map/edit/FeaturePointDragging.h"
#include "map/edit/FeaturePointRefs.h"
#include "map/edit/FeatureSelectionInfo.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "plots/widget/PlotList.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum { kMenuNothing = 536, kMenuNodes = 580, kMenuPoints = 581, kMenuVertices = 582, kMenuArcs = 583,
       kMenuArcGroups = 584, kMenuPolygons = 585 };

const MapDisplayOptions& shown() { return feMapDisplayOptions(); }

// The active coverage while it is shown.
coveragerec* shownCoverage() {
  coveragerec* coverage = feGetActiveCoverage();
  return coverage && coverage->visible ? coverage : nullptr;
}

bool pointsOrNodesShown() { return shown().points.IsOn() || shown().nodes.IsOn(); }

bool modifier(const MouseToolEvent& event) { return event.shift || event.control; }

// Points and nodes (mode 0) or vertices (mode 1) of the active coverage.
SelectKind featurePointKind(int mode) {
  SelectKind kind;
  const coveragerec* coverage = shownCoverage();
  if (mode == kFeatureModePointsNodes)
    kind.available = coverage && (coverage->points.count > 0 || coverage->nodes.count > 0) && pointsOrNodesShown();
  else
    kind.available = coverage && coverage->arcs.count > 0 && shown().arcs.IsOn();
  kind.pick = [mode](int x, int y) -> void* {
    fpointrec* record = nullptr;
    bool found = false;
    seFindClosestFeaturePoint(x, y, &record, &found, mode);
    return record;
  };
  kind.isSelected = [](void* p) { return feIsFeaturePointMarked(feGetActiveCoverage(), static_cast<fpointrec*>(p)); };
  kind.toggle = [](void* p, bool mayUnselect) {
    const coveragerec* c = feGetActiveCoverage();
    if (mayUnselect || !feIsFeaturePointMarked(c, static_cast<fpointrec*>(p)))
      feToggleFeaturePointMark(c, static_cast<fpointrec*>(p));
  };
  kind.clear = [] { seClearSelectedFeaturePoints(false); };
  kind.dragSelect = [mode](int x, int y) {
    ScreenRect rect;
    if (!seiTrackBox(x, y, rect)) return true;
    seSelectFeaturePointsInRect(rect, mode);
    return false;
  };
  const int kinds = mode == kFeatureModePointsNodes ? SE_FEATURE_POINTS | SE_FEATURE_NODES : SE_FEATURE_VERTICES;
  kind.count = [kinds] { return seCountSelectedFeaturePoints(kinds); };
  kind.menu = kind.menuSeveral = mode == kFeatureModePointsNodes ? kMenuPoints : kMenuVertices;
  kind.drag = [mode](void* object, const MouseToolEvent& event) {
    auto* p = static_cast<fpointrec*>(object);
    const coveragerec* c = feGetActiveCoverage();
    // The pressed point alone moves: it becomes the whole selection, selected or not before.
    seClearSelectedFeaturePoints(false);
    feToggleFeaturePointMark(c, p);
    ewDragFeaturePoints(event.control, nullptr);
    feFinishFeaturePointDrag(c, mode == kFeatureModePointsNodes);
  };
  return kind;
}

void pointsNodesTool(const MouseToolEvent& event, int x, int y) {
  SelectKind kind = featurePointKind(kFeatureModePointsNodes);
  if (kind.available && event.button == 3) {
    fpointrec* record = nullptr;
    bool found = false;
    if (seFindClosestFeaturePoint(x, y, &record, &found, kFeatureModePointsNodes) == kFoundFeatureNode)
      kind.menu = kind.menuSeveral = kMenuNodes;
  }
  edRunSelectTool(kind, event, x, y);
}

SelectKind arcKind() {
  SelectKind kind;
  const coveragerec* coverage = shownCoverage();
  kind.available = coverage && coverage->arcs.count > 0 && shown().arcs.IsOn();
  kind.pick = [](int x, int y) -> void* {
    farcrec* arc = nullptr;
    int found = 0;
    seFindClosestFeatureArc(x, y, &arc, &found);
    return arc;
  };
  kind.isSelected = [](void* a) { return seIsFeatureSelected(seFeatureKind::Arc, static_cast<farcrec*>(a)->id); };
  kind.toggle = [](void* a, bool mayUnselect) { seToggleFeatureArc(static_cast<farcrec*>(a)->id, mayUnselect); };
  kind.clear = [] { seClearSelectedFeatureArcs(false); };
  kind.dragSelect = [](int x, int y) {
    ScreenRect rect;
    if (!seiTrackBox(x, y, rect)) return true;
    seSelectFeatureArcsInRect(rect);
    return false;
  };
  kind.count = seCountSelectedFeatureArcs;
  kind.menu = kind.menuSeveral = kMenuArcs;
  return kind;
}

// A click on an arc: an unselected one is added (with Control the arcs at the point flip, without a
// modifier it is left alone selected among everything), a selected one flips with a modifier.
void arcClick(const SelectKind& kind, void* arc, const MouseToolEvent& event, int x, int y) {
  if (!kind.isSelected(arc)) {
    if (event.control) {
      sePickFeatureArc(x, y);
    } else {
      if (!event.shift) seUnselectAll();
      kind.toggle(arc, false);
    }
  } else if (event.button != 3 && modifier(event)) {
    kind.toggle(arc, true);
  }
  drFlush();
  if (event.button == 3) edShowToolContextMenu(kMenuArcs, x, y);
}

// "Select Arcs": Control boxes only the arcs in editing state, a plain box first unselects the arcs; a
// click on nothing unselects everything.
void arcTool(const MouseToolEvent& event, int x, int y) {
  const SelectKind kind = arcKind();
  if (!kind.available) {
    if (event.button == 3) edShowToolContextMenu(kMenuNothing, x, y);
    return;
  }
  if (event.button == 1 && inWaitForMouseDrag(0, -1, x, y, 1)) {
    if (!modifier(event)) kind.clear();
    ScreenRect rect;
    const bool click = !seiTrackBox(x, y, rect);
    if (!click) {
      if (event.control)
        seSelectEditedFeatureArcsInRect(rect);
      else
        seSelectFeatureArcsInRect(rect);
      feSetMapDisplayDirty();
      return;
    }
  }
  void* arc = kind.pick(x, y);
  if (!arc) {
    seUnselectAll();
    if (event.button == 3) edShowToolContextMenu(kMenuNothing, x, y);
    return;
  }
  arcClick(kind, arc, event, x, y);
}

SelectKind arcGroupKind() {
  SelectKind kind;
  const coveragerec* coverage = shownCoverage();
  kind.available = coverage && coverage->arcGroups.count > 0 && shown().arcs.IsOn();
  kind.pick = [](int x, int y) -> void* {
    farcgrouprec* group = nullptr;
    bool found = false;
    seFindFeatureArcGroup(x, y, &group, &found);
    return group;
  };
  kind.isSelected = [](void* g) {
    return seIsFeatureSelected(seFeatureKind::ArcGroup, static_cast<farcgrouprec*>(g)->id);
  };
  kind.toggle = [](void* g, bool mayUnselect) {
    seToggleFeatureArcGroup(static_cast<farcgrouprec*>(g)->id, mayUnselect);
  };
  kind.clear = [] { seClearSelectedFeatureArcGroups(false); };
  kind.dragSelect = seDragSelectFeatureArcGroups;
  kind.count = seCountSelectedFeatureArcGroups;
  kind.menu = kind.menuSeveral = kMenuArcGroups;
  return kind;
}

// "Select Arc Groups": the standard rules, but a click on nothing unselects everything.
void arcGroupTool(const MouseToolEvent& event, int x, int y) {
  const SelectKind kind = arcGroupKind();
  if (!kind.available) {
    if (event.button == 3) edShowToolContextMenu(kMenuNothing, x, y);
    return;
  }
  if (event.button == 1 && inWaitForMouseDrag(0, -1, x, y, 1) && !edSelectToolDrag(kind, event, x, y)) return;
  if (!kind.pick(x, y)) {
    seUnselectAll();
    if (event.button == 3) edShowToolContextMenu(kMenuNothing, x, y);
    return;
  }
  edSelectToolClick(kind, event, x, y);
}

// Beside the universal polygon, and while the map shows polygons.
bool polygonsAvailable() {
  const coveragerec* coverage = shownCoverage();
  return coverage && coverage->polygons.count > 1 && shown().polygons.IsOn();
}

// "Select Polygons": nested polygons under a click are offered in a list; drags box-select unless
// the combined tool hands the click on.
bool polygonTool(const MouseToolEvent& event, int x, int y, bool fromSelectObjects) {
  if (!polygonsAvailable()) {
    if (event.button == 3 && !fromSelectObjects) edShowToolContextMenu(kMenuNothing, x, y);
    return false;
  }
  if (!fromSelectObjects && event.button == 1 && inWaitForMouseDrag(0, -1, x, y, 1)) {
    if (!modifier(event)) seClearSelectedFeaturePolys(false);
    ScreenRect rect;
    if (seiTrackBox(x, y, rect)) {
      seSelectFeaturePolysInRect(rect);
      return true;
    }
  }
  std::vector<fpolyrec*> polygons;
  seFindFeaturePolysAtPoint(x, y, polygons);
  if (polygons.empty()) {
    if (fromSelectObjects) return false;
    seUnselectAll();
    if (event.button == 3) edShowToolContextMenu(kMenuNothing, x, y);
    return false;
  }
  // As every select tool: a selected polygon is turned off only by a modifier, and only a plain
  // click on an unselected one drops the other polygons.
  bool anySelected = false;
  for (const fpolyrec* p : polygons) anySelected |= seIsFeatureSelected(seFeatureKind::Polygon, p->id);
  if (!anySelected) {
    if (!modifier(event)) seClearSelectedFeaturePolys(false);
    sePickFeaturePoly(x, y);
  } else if (event.button != 3 && modifier(event)) {
    sePickFeaturePoly(x, y);
  }
  if (event.button == 3) edShowToolContextMenu(kMenuPolygons, x, y);
  return true;
}

// The selected arc, or the arc in editing state, that holds vertex p: only their vertices may move.
farcrec* editableArcOfVertex(const coveragerec* coverage, const fpointrec* p) {
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    if (arc->state == 2 || seIsFeatureSelected(seFeatureKind::Arc, arc->id))
      for (const fvertexlink* link = arc->vertices; link; link = link->next)
        if (link->vertex == p) return arc;
  return nullptr;
}

void selectObjectsDrag(const MouseToolEvent& event, int x, int y) {
  coveragerec* coverage = shownCoverage();
  fpointrec* record = nullptr;
  bool found = false;
  // Vertices are there to be pressed only while their arcs or they themselves are drawn.
  const int mode = shown().arcs.IsOn() || shown().vertices.IsOn() ? kFeatureModeAll : kFeatureModePointsNodes;
  if (coverage) seFindClosestFeaturePoint(x, y, &record, &found, mode);
  if (found) {
    // A point or node moves while they are shown; a vertex keeps its arc in editing state, so the
    // arc's vertices stay shown once the arc itself is no longer selected.
    farcrec* arc = record->info ? nullptr : editableArcOfVertex(coverage, record);
    if (record->info ? pointsOrNodesShown() : arc != nullptr) {
      if (!feIsFeaturePointMarked(coverage, record)) {
        seUnselectAll();
        feToggleFeaturePointMark(coverage, record);
        if (arc) arc->state = 2;
      }
      ewDragFeaturePoints(event.control, nullptr);
    }
    feFinishFeaturePointDrag(coverage, true);
    drRequestRedraw(0);
    return;
  }
  // Only a press on the frame goes to it: a box drawn beside it leaves the frame's selection alone.
  if (edGridFrameHitAt(x, y) && edGridFrameToolEvent(event, x, y)) return;
  ScreenRect rect;
  inDragRectangle(x, y, rect);
  if (inIsClickRectangle(rect) || !coverage) return;
  if (!modifier(event)) seUnselectAll();
  seSelectFeaturePointsInRect(rect, kFeatureModePointsNodes);
  seSelectFeatureArcsInRect(rect);
  seSelectFeaturePolysInRect(rect);
}

// An arc taken by "Select Objects" is put in editing state and drawn again, now with its vertices.
void showArcForEditing(farcrec* arc) {
  if (!arc || arc->state != 1) return;
  arc->state = 2;
  feSetMapDisplayDirty();
  drRequestRedraw(0);
}

// A click offered to one kind: picks what lies under it by the standard rules; true when the kind
// found something there.
bool offerClick(const SelectKind& kind, const MouseToolEvent& event, int x, int y) {
  if (!kind.available || !kind.pick(x, y)) return false;
  edSelectToolClick(kind, event, x, y);
  return true;
}

void selectObjectsClick(const MouseToolEvent& event, int x, int y) {
  if (shownCoverage()) {
    farcrec* arc = nullptr;
    int arcFound = 0;
    seFindClosestFeatureArc(x, y, &arc, &arcFound);
    const bool arcSelected = arcFound && seIsFeatureSelected(seFeatureKind::Arc, arc->id);
    // Shown vertices are picked while their arcs are hidden; hidden arcs offer no vertices of their own.
    const bool arcsShown = shown().arcs.IsOn();
    if (shown().vertices.IsOn() || (arcsShown && (arcSelected || (arc && arc->state == 2)))) {
      SelectKind vertices = featurePointKind(kFeatureModeVertices);
      vertices.available = shownCoverage()->arcs.count > 0;
      if (offerClick(vertices, event, x, y)) {
        showArcForEditing(arc);
        return;
      }
    }
    if (pointsOrNodesShown()) {
      SelectKind points = featurePointKind(kFeatureModePointsNodes);
      fpointrec* record = nullptr;
      bool found = false;
      if (seFindClosestFeaturePoint(x, y, &record, &found, kFeatureModePointsNodes) == kFoundFeatureNode)
        points.menu = points.menuSeveral = kMenuNodes;
      if (offerClick(points, event, x, y)) return;
    }
    if (!arcSelected && !(seAnyFeatureArcSelected() && modifier(event))) {
      // A group taken without a modifier becomes the whole selection.
      SelectKind groups = arcGroupKind();
      groups.clear = [] { seUnselectAll(); };
      if (offerClick(groups, event, x, y)) return;
    }
    const SelectKind arcs = arcKind();
    if (void* picked = arcs.available ? arcs.pick(x, y) : nullptr) {
      arcClick(arcs, picked, event, x, y);
      showArcForEditing(static_cast<farcrec*>(picked));
      return;
    }
  }
  if (edGridFrameToolEvent(event, x, y)) return;
  if (polygonTool(event, x, y, true)) return;
  seUnselectAll();
  if (event.button == 3) edShowToolContextMenu(kMenuNothing, x, y);
}

void selectObjectsTool(const MouseToolEvent& event, int x, int y) {
  if (event.button == 1 && !event.doubleClick && inWaitForMouseDrag(0, -1, x, y, 1))
    selectObjectsDrag(event, x, y);
  else
    selectObjectsClick(event, x, y);
}

}  // namespace

void edMapSelectTool(int tool, MouseToolEvent event, int x, int y) {
  switch (tool) {
    case kToolSelectMapPointsNodes: pointsNodesTool(event, x, y); break;
    case kToolSelectMapVertices: edRunSelectTool(featurePointKind(kFeatureModeVertices), event, x, y); break;
    case kToolSelectMapArcs: arcTool(event, x, y); break;
    case kToolSelectMapArcGroups: arcGroupTool(event, x, y); break;
    case kToolSelectMapPolygons: polygonTool(event, x, y, false); break;
    case kToolSelectObjects: selectObjectsTool(event, x, y); break;
    default: return;
  }
  drFlush();
  plSelectPointAll(-1);  // the plots that follow the selection rebuild
}

void feInstallMapSelectTools() {
  edAddModuleToolHandler({kToolSelectMapPointsNodes, kToolSelectMapVertices, kToolSelectMapArcs, kToolSelectMapArcGroups,
                          kToolSelectMapPolygons, kToolSelectObjects},
                         edMapSelectTool);
  seSetPolySelection(kToolSelectMapPointsNodes, [](const IntPoint2d* polygon, int count) {
    seSelectFeaturePointsInPoly(kFeatureModePointsNodes, polygon, count);
  });
  seSetPolySelection(kToolSelectMapVertices, [](const IntPoint2d* polygon, int count) {
    seSelectFeaturePointsInPoly(kFeatureModeVertices, polygon, count);
  });
  seSetPolySelection(kToolSelectMapArcs, seSelectFeatureArcsInPoly);
  seSetPolySelection(kToolSelectMapArcGroups, seSelectFeatureArcGroupsInPoly);
  seSetPolySelection(kToolSelectMapPolygons, seSelectFeaturePolysInPoly);
  seSetToolSelectAll(kToolSelectMapPointsNodes, [] { seSelectAllFeaturePoints(kFeatureModePointsNodes); });
  seSetToolSelectAll(kToolSelectMapVertices, [] { seSelectAllFeaturePoints(kFeatureModeVertices); });
  seSetToolSelectAll(kToolSelectMapArcs, seSelectAllFeatureArcs);
  seSetToolSelectAll(kToolSelectMapArcGroups, seSelectAllFeatureArcGroups);
  seSetToolSelectAll(kToolSelectMapPolygons, seSelectAllFeaturePolys);
  seSetToolSelectAll(kToolSelectObjects, [] {
    seSelectAllFeaturePoints(kFeatureModeAll);
    seSelectAllFeatureArcs();
    seSelectAllFeatureArcGroups();
    seSelectAllFeaturePolys();
  });
  ewAddSelectionInfoBuilder(feFeatureSelectionInfo);
  ewSetTypedCoordinateApplier({kToolSelectMapPointsNodes, kToolSelectMapVertices, kToolSelectMapArcs, kToolCreateMapPoint,
                               kToolCreateMapVertex, kToolSelectObjects},
                              feApplyTypedFeatureCoordinate);
}

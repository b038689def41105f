#include "map/display/features/CoverageDrawing.h"

#include <cmath>
#include <set>
#include <string>

#include "base/text/GuidText.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/shell/CurrentModule.h"
#include "data/attributes/AttTable.h"
#include "display/DisplayListBuild.h"
#include "display/DisplaySwitches.h"
#include "display/SceneSteps.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/display/MapDisplaySettings.h"
#include "map/display/features/DirectionArrows.h"
#include "map/display/features/FeatureDisplayAtts.h"
#include "map/edit/FeatureHighlights.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/targets/CoverageTargets.h"
#include "platform/BusyState.h"
#include "wingui/draw/DisplayLists.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Colors.h"

namespace {

// The tool that shows the vertices of selected arcs.
enum { kSelectObjects = 37981 };

void drawPointList(const coveragerec* coverage, const fpointlist& list, bool screens, bool& stopped) {
  for (const fpointrec* p = list.head; p && !stopped; p = p->next) {
    if ((p->type != 'n' && p->type != 'p') || !p->state || !p->info) continue;
    dpDrawFeaturePoint(coverage, p);
    if (screens) dpDrawWellScreen(coverage, p);
    stopped = ouEscapePressed() != 0;
  }
}

// Nodes and free points each by their own switch.
void drawPoints(const coveragerec* coverage, bool screens, bool& stopped) {
  const MapDisplayOptions& o = feMapDisplayOptions();
  if (o.nodes.IsOn()) drawPointList(coverage, coverage->nodes, screens, stopped);
  if (o.points.IsOn() && !stopped) drawPointList(coverage, coverage->points, screens, stopped);
}

// The vertex switch or a tool that works on vertices shows the vertices of every arc; the tool
// switch asks the same rule when it decides to redraw.
bool verticesShown() { return dpToolShowsVertices(tnGetCurrentTool()); }

// Stream segment numbers show over the arcs, or over the MODFLOW stream lines with the arcs off.
bool streamLinesShown() {
  return feMapDisplayOptions().arcs.IsOn() ||
         feMapModflowBcDisplay().lines[MapModflowBcDisplay::kLineStream].IsOn();
}

std::string coverageListName(const coveragerec* coverage) { return "MAP_" + utGuidToText(coverage->guid); }

// One list per coverage, compiled at every pass: the feature edits do not mark what they change.
// In a CAD export every coverage goes to the map's one layer, as the polygon fill does.
void buildCoverageList(const coveragerec* coverage, unsigned char force) {
  dpListBuild b;
  b.name = coverageListName(coverage);
  b.layer = "Map_Module";
  b.needsRebuild = true;
  b.optionOn = true;
  b.objectShown = coverage->visible != 0;
  b.body = [coverage] {
    bool stopped = false;
    dpDrawCoverageArcs(coverage, stopped);
    if (!stopped) dpDrawCoveragePoints(coverage, stopped);
    return stopped;
  };
  dpBuildList(b, force);
}

// The list of a coverage that has gone (deleted, or the project closed) goes from every window
// that draws it.
// The active coverage comes last, so that it lies on top of the others.
void buildVisibleCoverages(unsigned char force) {
  static std::set<std::string> built;
  std::set<std::string> current;
  const coveragerec* active = feGetActiveCoverage();
  bool activeListed = false;
  for (const coveragerec* c = feCoverageList.head; c; c = c->next) {
    current.insert(coverageListName(c));
    if (c == active)
      activeListed = true;
    else
      buildCoverageList(c, force);
  }
  if (activeListed) buildCoverageList(active, force);
  for (const std::string& name : built)
    if (!current.count(name)) drDeleteDisplayList(name);
  built.insert(current.begin(), current.end());
}

bool anyCoverageVisible() {
  for (const coveragerec* c = feCoverageList.head; c; c = c->next)
    if (c->visible) return true;
  return false;
}

// The active coverage's polygons, filled see-through, a little behind the lines drawn over them.
void buildPolygonFill(unsigned char force) {
  MapDisplayOptions& o = feMapDisplayOptions();
  dpListBuild b;
  b.name = "map_poly";
  b.layer = "Map_Module";
  // Compiled at every pass like the coverages' lists: Build Polygons and the edits mark nothing.
  b.needsRebuild = true;
  b.optionOn = o.polygons.IsOn() != 0;
  b.objectShown = anyCoverageVisible();
  b.body = [&o] {
    bool stopped = false;
    drSetTransparency(1, o.polygonTransparency);
    const coveragerec* active = feGetActiveCoverage();
    if (active && active->visible && active->polygons.count > 0) {
      dpSetColor(o.polygons.GetColor());
      drSetPolygonOffsetUnits(1);
      dpDrawCoverageFilledPolygons(stopped, active);
      drSetPolygonOffsetUnits(2);
    }
    drSetTransparency(0, o.polygonTransparency);
    return stopped;
  };
  b.markBuilt = [&o] { o.polygons.SetDirty(0); };
  dpBuildList(b, force);
}

// The targets go straight to the window over the scene, once per visible coverage.
void drawVisibleCoverageTargets(unsigned char) {
  if (!feMapDisplayOptions().calibrationTargets.IsOn()) return;
  bool stopped = false;
  for (const coveragerec* c = feCoverageList.head; c && !stopped; c = c->next)
    if (c->visible) dpDrawCalibrationTargets(c, stopped);
}

}  // namespace

void dpDrawFeatureArc(const farcrec* arc) {
  if (!arc->startNode || !arc->endNode) return;
  const MapDisplayOptions& o = feMapDisplayOptions();
  const ECovAtts* atts = arc->owner ? fcGetCoverageAtts(arc->owner) : nullptr;
  const EAttTable* table = atts ? atts->GetTable(FK_ARC) : nullptr;
  std::string type;
  if (table) table->GetStringValueById(arc->id, "Type", type);
  const bool markers =
      o.vertices.IsOn() || verticesShown() || (tnGetCurrentTool() == kSelectObjects && arc->state == 2);
  dpMoveTo(arc->startNode->x, arc->startNode->y, arc->startNode->z);
  for (const fvertexlink* v = arc->vertices; v; v = v->next) {
    if (o.arcs.IsOn()) dpDrawTo(v->vertex->x, v->vertex->y, v->vertex->z);
    if (markers) dpDrawPoint(v->vertex->x, v->vertex->y, v->vertex->z, 0);
  }
  if (o.arcs.IsOn()) dpDrawTo(arc->endNode->x, arc->endNode->y, arc->endNode->z);
  Point3d from, to;
  if (o.arrows.IsOn() && dpGetArcArrowSegment(arc, from, to)) dpiDisplayArrow(from, to);
  if (type == "stream" && o.streamIds.IsOn() && streamLinesShown() && table) dpDrawStreamSegmentNumber(arc, *table);
}

void dpEraseFeatureArc(const farcrec* arc) {
  drColor background;
  drGetBackgroundColor(&background);
  dpSetColor(background);
  dpDrawFeatureArc(arc);
}

void dpDrawStreamSegmentNumber(const farcrec* arc, const EAttTable& table) {
  int segment = 0;
  table.GetIntValueById(arc->id, "Segment Num.", segment);
  const EDispAttFontKVX& font = feMapDisplayOptions().streamIds;
  dpSetColor(font.GetColor());
  const Point3d at{arc->startNode->x, arc->startNode->y, arc->startNode->z};
  dpDrawTextRotated(std::to_string(segment), at, nullptr, nullptr, font.font, 0, 0);
}

void dpDrawNodeArcs(const fpointrec* node) {
  auto draw = [](const farcrec* arc) {
    EDispAttLine att;
    feGetArcDisplayAtt(arc, att);
    dpSetDispAtt(att);
    dpDrawFeatureArc(arc);
  };
  if (node->info) {
    for (const farcnodelink* link = node->info->arcLinks; link; link = link->next)
      if (link->arc) draw(link->arc);
    return;
  }
  if (!node->owner) return;
  for (const farcrec* arc = node->owner->arcs.head; arc; arc = arc->next)
    for (const fvertexlink* v = arc->vertices; v; v = v->next)
      if (v->vertex == node) return draw(arc);
}

// An arc whose state is 0 is drawn in the line an earlier arc set, and not at all before one has.
// With the arcs switched off the walk still runs while vertices, direction arrows or stream segment
// numbers are shown.
void dpDrawCoverageArcs(const coveragerec* coverage, bool& stopped) {
  const MapDisplayOptions& o = feMapDisplayOptions();
  const bool streamNumbers = o.streamIds.IsOn() && streamLinesShown();
  if (!o.arcs.IsOn() && !o.vertices.IsOn() && !o.arrows.IsOn() && !verticesShown() && !streamNumbers) return;
  // Each arc finds its row through an index on "ID" for the walk.
  ECovAtts* atts = fcGetCoverageAtts(coverage);
  EAttTable* table = atts ? atts->GetTable(FK_ARC) : nullptr;
  const bool indexed = table && !table->HasValueIndex("ID");
  if (indexed) table->BuildValueIndex("ID");
  bool attributeSet = false;
  for (const farcrec* arc = coverage->arcs.head; arc && !stopped; arc = arc->next) {
    if (arc->state) {
      EDispAttLine att;
      feGetArcDisplayAtt(arc, att);
      dpSetDispAtt(att);
      // The vertex markers stand a little wider than the line.
      drSetPointSize(att.width + 1);
      attributeSet = true;
    }
    if (attributeSet) dpDrawFeatureArc(arc);
    stopped = ouEscapePressed() != 0;
  }
  if (indexed) table->ClearValueIndex("ID");
}

void dpDrawFeaturePoint(const coveragerec* coverage, const fpointrec* point) {
  EDispAttSymbol att;
  feGetDrawnPointDisplayAtt(coverage, point, att);
  dpSetColor(att.GetColor());
  dpDrawAttSymbol(point->x, point->y, point->z, att);
}

void dpDrawCoveragePoints(const coveragerec* coverage, bool& stopped) { drawPoints(coverage, true, stopped); }

void dpDrawCoveragePointsPlain(const coveragerec* coverage, bool& stopped) { drawPoints(coverage, false, stopped); }

bool dpDrawWellScreen(const coveragerec* coverage, const fpointrec* point) {
  const MapDisplayOptions& o = feMapDisplayOptions();
  const ECovAtts* atts = fcGetCoverageAtts(coverage);
  if (!o.wellScreens.IsOn() || !atts || point->type != 'p') return false;
  const std::string model = atts->GetConModName();
  if (model != "MODFLOW" && model != "FEMWATER" && model != "WASH123D") return false;
  const int id = point->info->id;
  std::string type;
  atts->GetStringValue(FK_POINT, id, "Type", type);
  if (type != "well" && type != "well (super node)") return false;
  int useScreen = 0;
  if (model == "MODFLOW" && !(atts->GetIntValue(FK_POINT, id, "Use screen", useScreen) && useScreen)) return false;
  double top = point->z, bottom = point->z;
  atts->GetDoubleValue(FK_POINT, id, "Top scr.", top);
  atts->GetDoubleValue(FK_POINT, id, "Bot. scr.", bottom);
  const bool grey = coverage != feGetActiveCoverage() && o.inactiveColorMode == 1;
  drColor color = o.inactiveCoverages.GetColor();
  if (!grey) drGetStandardColor(1, &color);
  dpSetColor(color);
  // The screen's end markers take the size the map display options give well screens.
  const int markerSize = static_cast<int>(std::lround(o.wellScreenWidth));
  // The screen is the stretch between its two elevations; the point's own z plays no part.
  dpDrawSymbol(point->x, point->y, bottom, 0, markerSize);
  dpDrawLine({point->x, point->y, bottom}, {point->x, point->y, top});
  dpDrawSymbol(point->x, point->y, top, 0, markerSize);
  return true;
}

void dpDrawCoverageFilledPolygons(bool& aborted, const coveragerec* coverage) {
  aborted = false;
  for (const fpolyrec* polygon = coverage->polygons.head; polygon; polygon = polygon->next) {
    if (!polygon->state || polygon->id <= 0) continue;
    EDispAtt att;
    feGetPolygonDisplayAtt(polygon, att);
    dpSetDispAtt(att);
    dpDrawFilledPolygon(polygon, false);
    if (ouEscapePressed()) {
      aborted = true;
      return;
    }
  }
}

void dpDrawCalibrationTargets(const coveragerec* coverage, bool& stopped, ETargetCanvas& canvas) {
  if (!coverage || coverage != feGetActiveCoverage()) return;
  const ECovAtts* atts = fcGetCoverageAtts(coverage);
  const std::string model = atts ? atts->GetConModName() : "";
  if (model != "MODFLOW" && model != "MODAEM") return;
  DrawCoverageTargets(coverage, nullptr, canvas, &stopped);
}

void feInstallCoverageDrawing() {
  static const bool installed = [] {
    dpAddSceneStep(dpSceneStep::Map, buildVisibleCoverages);
    dpAddSceneStep(dpSceneStep::MapPolygons, buildPolygonFill);
    dpAddSceneStep(dpSceneStep::ObservationTargets, drawVisibleCoverageTargets);
    return true;
  }();
  (void)installed;
}

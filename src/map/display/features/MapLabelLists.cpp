#include "map/display/features/MapLabelLists.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "data/attributes/AttTable.h"
#include "display/DisplayListBuild.h"
#include "display/SceneSteps.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Text.h"

namespace {

// Pixel offsets of the texts above (negative) or below a feature, at the output's scale: the text
// routine's offset runs down the screen. Ids stand above their feature, names below it.
constexpr int kLabelOffset = 6, kPointIdOffset = -4;

int scaledOffset(int pixels) { return static_cast<int>(std::lround(pixels * drGetOutputScaleY())); }

void drawText(const std::string& text, const Point3d& at, const EDispAttFontKVX& font, int dy) {
  if (text.empty()) return;
  dpDrawTextRotated(text, at, nullptr, nullptr, font.font, 0, dy);
}

// Each kind's texts in its own font and colour, and only while its own switch is on.
bool useFont(const EDispAttFontKVX& font) {
  if (!font.IsOn()) return false;
  drSetFont(font.font);
  dpSetColor(font.GetColor());
  return true;
}

Point3d at(const fpointrec* p) { return {p->x, p->y, p->z}; }

const coveragerec* shownActiveCoverage() {
  const coveragerec* active = feGetActiveCoverage();
  return active && active->visible ? active : nullptr;
}

void drawIds(const coveragerec* coverage) {
  const MapDisplayOptions& o = feMapDisplayOptions();
  if (useFont(o.polygonIds))
    for (const fpolyrec* p = coverage->polygons.head; p; p = p->next)
      if (p->state && p->id > 0) drawText(std::to_string(p->id), p->labelPoint, o.polygonIds, 0);
  if (useFont(o.arcIds))
    for (const farcrec* a = coverage->arcs.head; a; a = a->next)
      if (a->state) drawText(std::to_string(a->id), a->labelPoint, o.arcIds, 0);
  if (useFont(o.pointIds))
    for (const fpointlist* list : {&coverage->points, &coverage->nodes})
      for (const fpointrec* p = list->head; p; p = p->next)
        if (p->state && p->info) drawText(std::to_string(p->info->id), at(p), o.pointIds, scaledOffset(kPointIdOffset));
}

std::string attribute(const ECovAtts* atts, int kind, int id, const char* column) {
  std::string value;
  if (atts) atts->GetStringValue(kind, id, column, value);
  return value;
}

// Points of one cluster stand for one label at their centre; a cluster of one is labelled like a
// point.
void drawClusterNames(const coveragerec* coverage, const ECovAtts& atts, const EDispAttFontKVX& font) {
  std::map<std::string, std::vector<Point3d>> clusters;
  std::string name;
  for (const fpointrec* p = coverage->points.head; p && p->info; p = p->next) {
    // A point without a name of its own joins the cluster of the point before it.
    atts.GetStringValue(FK_POINT, p->info->id, "Cluster Name", name);
    clusters[name].push_back(at(p));
  }
  for (const auto& [cluster, points] : clusters) {
    Point3d centre{0, 0, 0};
    for (const Point3d& p : points) centre = {centre.x + p.x, centre.y + p.y, centre.z + p.z};
    const double n = static_cast<double>(points.size());
    drawText(cluster, {centre.x / n, centre.y / n, centre.z / n}, font,
             points.size() == 1 ? scaledOffset(kLabelOffset) : 0);
  }
}

void drawLabels(const coveragerec* coverage) {
  const MapDisplayOptions& o = feMapDisplayOptions();
  const ECovAtts* atts = fcGetCoverageAtts(coverage);
  const EAttTable* pointTable = atts ? atts->GetTable(FK_POINT) : nullptr;
  const int dy = scaledOffset(kLabelOffset);
  if (useFont(o.pointLabels)) {
    if (pointTable && pointTable->HasColumn("Cluster Name")) {
      drawClusterNames(coverage, *atts, o.pointLabels);
    } else {
      for (const fpointrec* p = coverage->points.head; p; p = p->next)
        if (p->state && p->info) drawText(attribute(atts, FK_POINT, p->info->id, "Name"), at(p), o.pointLabels, dy);
    }
  }
  if (useFont(o.arcLabels))
    for (const farcrec* a = coverage->arcs.head; a; a = a->next)
      if (a->state) drawText(attribute(atts, FK_ARC, a->id, "Name"), a->labelPoint, o.arcLabels, dy);
  // The list's first polygon is the universal one, which has no label.
  if (useFont(o.polygonLabels) && coverage->polygons.head)
    for (const fpolyrec* p = coverage->polygons.head->next; p; p = p->next)
      if (p->state) drawText(attribute(atts, FK_POLYGON, p->id, "Name"), p->labelPoint, o.polygonLabels, dy);
}

// Compiled at every pass, like the coverages' own lists: the feature edits mark nothing.
void buildActiveCoverageList(const char* name, EDispAtt& option, void (*draw)(const coveragerec*),
                             unsigned char force) {
  const coveragerec* coverage = shownActiveCoverage();
  dpListBuild b;
  b.name = name;
  b.needsRebuild = true;
  b.optionOn = option.IsOn() != 0;
  b.objectShown = coverage != nullptr;
  b.body = [coverage, draw] {
    if (coverage) draw(coverage);
    return false;
  };
  b.markBuilt = [&option] { option.SetDirty(0); };
  dpBuildList(b, force);
}

}  // namespace

void feInstallMapLabelLists() {
  static const bool installed = [] {
    dpAddSceneStep(dpSceneStep::Map, [](unsigned char force) {
      MapDisplayOptions& o = feMapDisplayOptions();
      buildActiveCoverageList("map_ids", o.ids, drawIds, force);
      buildActiveCoverageList("map_ptlabels", o.featureLabels, drawLabels, force);
    });
    return true;
  }();
  (void)installed;
}

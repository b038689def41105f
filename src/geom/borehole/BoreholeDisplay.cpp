/*
 * Records each borehole's six display lists, starts the sample plots over them and supplies the
 * sample colour range, water-table position and legend. bhInstallBoreholeDisplay registers the
 * entry points; a display pass then runs dpDisplayBoreholeLists, which calls DisplayAll on each
 * borehole of the project's list. Each of the six list methods passes buildList an option state, a
 * rebuild bit and a drawing lambda, and recording clears that bit. The drawing steps read the
 * shared options while recording, so except for the horizon IDs a change shows only once the bit
 * is set again or the pass is forced.
 */
#include "geom/borehole/BoreholeDisplay.h"

#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "base/text/FormatReal.h"
#include "base/text/GuidText.h"
#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/view/ViewRecord.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialSettings.h"
#include "display/DispException.h"
#include "display/ColorLegend.h"
#include "display/DisplayListBuild.h"
#include "display/LegendLayout.h"
#include "display/LegendLists.h"
#include "display/SceneSteps.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "geom/borehole/BoreholeLinks.h"
#include "geom/borehole/SampleData.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Text.h"
#include "wingui/draw/Textures.h"

namespace {

constexpr int kWaterTableSymbol = 12, kWaterTableSize = 8, kPointMarker = 1;
constexpr std::size_t kLongestLabel = 255;
constexpr int kEdgeStyle = 1, kFaceStyle = 2;

// The GUID text of a borehole, formatted again only when its GUID has changed.
const std::string& listKey(const boreholerec& b) {
  if (b.listKey.empty() || !(b.listKeyGuid == b.guid)) {
    b.listKeyGuid = b.guid;
    b.listKey = utGuidToText(b.guid);
  }
  return b.listKey;
}

// format with its "%s" replaced by value, written into text so that its storage is reused.
void setListText(std::string& text, std::string_view format, const std::string& value) {
  // The format must contain "%s", as both parts are cut relative to it. For "BH_%s_faces" at is 3,
  // so the text is "BH_", the value and then "_faces" from position 5.
  const std::size_t at = format.find("%s");
  text.assign(format.substr(0, at)).append(value).append(format.substr(at + 2));
}

// The common pattern for one list; draw runs while recording, after the font (when given) is set.
void buildList(boreholerec& b, unsigned char force, const char* format, unsigned bit, bool optionOn,
               const EDispAttFont* font, const std::function<void()>& draw, bool alwaysStale = false) {
  // One record serves every list of the pass: its name keeps its storage, so a pass with nothing
  // stale allocates nothing. Every field is set again here.
  static dpListBuild build;
  setListText(build.name, format, listKey(b));
  // The readable name serves only drawings recorded for CAD.
  if (dpIsDrawingToCad())
    setListText(build.layer, format, b.name);
  else
    build.layer.clear();
  build.needsRebuild = alwaysStale || dpTestRebuildFlag(b.rebuildFlags, bit);
  build.optionOn = optionOn;
  build.objectShown = b.visible;
  // The body refers to draw, a parameter of this call, so it may run only until buildList returns;
  // the next call replaces it in the static record.
  build.body = [font, &draw] {
    if (font) {
      drSetFont(font->font);
      dpSetColor(font->GetColor());
    }
    draw();
    return false;
  };
  build.markBuilt = [&b, bit] { b.rebuildFlags &= ~bit; };
  dpBuildList(build, force);
}

// a equals b within 2^-52 relative, so that a comparison with 0 is exact.
bool sameElevation(double a, double b) { return std::fabs(a - b) <= std::fabs(a + b) * 2.220446049250313e-16; }

// Both neighbours are required, so the top and bottom contacts keep their IDs. With HGU IDs 3, 3,
// 3, 5 from the top, the second and third contacts start no horizon.
bool startsNoHorizon(const contactrec* c) { return c->above && c->below && c->hguId == c->above->hguId; }

// Forces the lists once more. A borehole without contacts and sample points draws nothing in any
// of the six, which leaves them empty. The exception ends here because the hook serves a borehole
// being destroyed, where it must not escape.
void releaseLists(boreholerec& b) {
  try {
    b.DisplayAll(1);
  } catch (const DispException&) {
  }
}

// Sample data coloured by value: the points or the lines drawn through the colour ramp.
bool samplesColouredByValue() {
  const bhdispoptsrec& o = bhGetDisplayOptions();
  return (o.samplePoint.IsOn() && o.pointsUseRamp.IsOn()) || (o.sampleLine.IsOn() && o.linesUseRamp.IsOn());
}

void drawSampleLegend(dpLegendFrame& frame) {
  functionrec* active = bhGetSampleDataSets().GetActive(true);
  if (!active) return;
  bhGetSampleColorRange(frame.minimum, frame.maximum);
  frame.title = active->GetName();
  dpDrawValueColorLegend(frame);
}

void buildSampleLegend(dpLegendFrame& frame, unsigned char force) {
  dpBuildColorLegendList("Legend_BHSample", samplesColouredByValue(), frame, force, drawSampleLegend);
}

}  // namespace

int contactrec::GetDisplayId() const { return bhGetDisplayOptions().displayByHgu == 1 ? hguId : soilId; }

// ============================================================================ Drawing steps

void bhiDrawSegment(int materialId, const contactrec* a, const contactrec* b) {
  const bhdispoptsrec& o = bhGetDisplayOptions();
  const materialrec* material = mlGetMaterialById(materialId);
  const drColor color = material ? material->color : o.faces.GetColor();
  const Point3d top{a->x, a->y, a->z}, bottom{b->x, b->y, b->z};
  const double radius = o.width / 2.0;
  if (o.edges.IsOn()) {
    // With the faces off, an edge setting other than a specified colour takes the material's
    // colour, because there is no face to contrast with.
    if (o.edgeColor == kBhEdgeSpecified)
      dpSetColor(o.edges.GetColor());
    else if (o.edgeColor == kBhEdgeMaterial || !o.faces.IsOn())
      dpSetColor(color);
    else
      dpSetContrastColor(color, true);
    dpDrawCylinder(bottom, top, kEdgeStyle, radius, o.slices);
  }
  if (o.faces.IsOn()) {
    const bool patterned = material && material->pattern > 0;
    if (patterned) drDrawBitmap(material->pattern, color, mlGetMaterialPatternScale());
    // Set again because the edges may have left another colour current.
    dpSetColor(color);
    dpDrawCylinder(bottom, top, kFaceStyle, radius, o.slices);
    if (patterned) drEndTexture2D();
  }
}

// Each segment takes its ID from its upper contact. For the second of four contacts this draws
// 1-2, 2-3 and 3-4, one cylinder each, without the merging of equal IDs that DisplaySegments does.
// Nothing is drawn for the bottom contact, not even the segment above it.
void bhiDrawContactSegments(const contactrec* contact) {
  const contactrec* below = contact->below;
  if (!below) return;
  if (contact->above) bhiDrawSegment(contact->above->GetDisplayId(), contact->above, contact);
  bhiDrawSegment(contact->GetDisplayId(), contact, below);
  if (below->below) bhiDrawSegment(below->GetDisplayId(), below, below->below);
}

void bhiDrawWaterTable(const boreholerec* borehole) {
  const EDispAttSymbol& att = bhGetDisplayOptions().waterTable;
  dpSetColor(att.GetColor());
  double x = 0.0, y = 0.0;
  // The contacts are tested first because bhGetWaterTableXY also answers from the stored top and
  // bottom points, which mean nothing for a borehole without contacts.
  if (!borehole->hasWaterTable || !borehole->contacts || !bhGetWaterTableXY(borehole, x, y)) return;
  dpDrawSymbol(x, y, borehole->waterTableElevation, kWaterTableSymbol, kWaterTableSize);
}

void bhiDrawHoleName(const boreholerec* borehole) {
  if (!borehole->contacts) return;
  // Anchored at the world point when the list is replayed, so the name follows every later change of
  // the view without a rebuild; the offset is upward in pixels.
  const int up = static_cast<int>(std::lround(5 * drGetOutputScaleY()));
  dpDrawText3D(borehole->name.substr(0, kLongestLabel), borehole->top, bhGetDisplayOptions().holeName.font, 0, up);
}

void bhiDrawHorizonIds(boreholerec* borehole) {
  const bhdispoptsrec& o = bhGetDisplayOptions();
  // Half the cylinder's width in pixels plus 2 clears its side: at 4 pixels per unit and a width
  // of 10 that is 22.
  const int offset = static_cast<int>(maGetScaleX() * o.width / 2.0 + 2.0);
  const int dx = static_cast<int>(std::lround(drGetOutputScaleX() * offset));
  for (contactrec* c = borehole->contacts; c; c = c->below) {
    // Drawing the labels changes the data: a redundant ID is cleared here, not just skipped. The
    // other contacts get a label even when their ID is 0.
    if (startsNoHorizon(c)) {
      c->horizonId = 0;
      continue;
    }
    dpDrawTextRotated(ouFormatReal(c->horizonId, 0, 0, 0), {c->x, c->y, c->z}, nullptr, nullptr, o.horizonId.font, dx,
                      0);
  }
}

void bhGetSampleColorRange(double& low, double& high) {
  const bhdispoptsrec& o = bhGetDisplayOptions();
  low = o.rangeMin, high = o.rangeMax;
  if (o.useSpecifiedRange.IsOn()) return;
  low = high = 0.0;
  if (functionrec* active = bhGetSampleDataSets().GetActive(true)) {
    // A negative current timestep counts as step 0.
    const int step = std::max(0, active->GetCurrentTimestep());
    low = active->GetTimestepMin(step), high = active->GetTimestepMax(step);
  }
}

void bhiSetSampleColor(float value) {
  double low = 0.0, high = 0.0;
  bhGetSampleColorRange(low, high);
  dpSetColorByFraction(dpValueFraction(low, high, value));
}

bool bhGetWaterTableXY(const boreholerec* borehole, double& x, double& y) {
  const double e = borehole->waterTableElevation;
  const Point3d& top = borehole->top;
  const Point3d& bottom = borehole->bottom;
  const bool above = e > top.z && !sameElevation(e, top.z);
  const bool below = e < bottom.z && !sameElevation(e, bottom.z);
  if (above || below) {
    // t runs from 0 at the top to 1 at the bottom and goes beyond that range outside the hole.
    // With the top at x 0, z 100 and the bottom at x 10, z 0, elevation 120 gives t = -0.2 and x =
    // -2. Equal end elevations give no direction, so the top's plan position serves.
    const double t = top.z == bottom.z ? 0.0 : (top.z - e) / (top.z - bottom.z);
    x = top.x - t * (top.x - bottom.x);
    y = top.y - t * (top.y - bottom.y);
    return true;
  }
  for (const contactrec* p = borehole->contacts; p && p->below; p = p->below) {
    const contactrec* q = p->below;
    // Relies on contacts ordered top down. Between x 0, z 50 and x 8, z 30, elevation 45 gives t =
    // 0.25 and x = 2; an elevation exactly at a shared contact is taken by the upper pair.
    if (p->z < e || q->z > e) continue;
    const double t = p->z == q->z ? 0.0 : (p->z - e) / (p->z - q->z);
    x = p->x - t * (p->x - q->x);
    y = p->y - t * (p->y - q->y);
    return true;
  }
  return false;
}

void bhClearRedundantHorizonIds() {
  for (boreholerec* b = bhGetBoreholeList(); b; b = b->next)
    for (contactrec* c = b->contacts; c; c = c->below)
      if (startsNoHorizon(c)) c->horizonId = 0;
}

void bhiDrawWaterTableGlyph(int x, int y, const std::function<void(int, int, int, int)>& line) {
  line(x - 4, y, x + 4, y);
  line(x - 2, y + 2, x + 2, y + 2);
  line(x, y - 1, x + 4, y - 7);
  line(x + 4, y - 7, x - 4, y - 7);
  line(x - 4, y - 7, x, y - 1);
}

// ============================================================================ The six lists

void boreholerec::DisplayAll(unsigned char force) {
  // A DispException from one list leaves the remaining ones unvisited with their bits untouched,
  // so a stale list is still due on the next pass.
  DisplaySegments(force);
  DisplayNames(force);
  DisplayWaterTable(force);
  DisplayHorizonIds(force);
  DisplaySamplePoints(force);
  DisplaySampleLines(force);
}

void boreholerec::DisplaySegments(unsigned char force) {
  const bhdispoptsrec& o = bhGetDisplayOptions();
  buildList(*this, force, "BH_%s_faces", BH_LIST_SEGMENTS, o.edges.IsOn() || o.faces.IsOn(), nullptr, [this] {
    // Runs of equal IDs make one cylinder; the bottom contact's own ID is never drawn.
    for (const contactrec* p = contacts; p && p->below;) {
      // With IDs 2, 2, 5, 7 this draws contacts 1 to 3 with ID 2, then 3 to 4 with ID 5. A run is
      // one straight cylinder between its end contacts, so a bend at a contact inside it does not
      // show.
      const contactrec* s = p->below;
      while (s->below && s->GetDisplayId() == p->GetDisplayId()) s = s->below;
      bhiDrawSegment(p->GetDisplayId(), p, s);
      p = s;
    }
  });
}

void boreholerec::DisplayNames(unsigned char force) {
  const EDispAttFontKVX& att = bhGetDisplayOptions().holeName;
  buildList(*this, force, "BH_%s_names", BH_LIST_NAMES, att.IsOn(), &att, [this] { bhiDrawHoleName(this); });
}

void boreholerec::DisplayWaterTable(unsigned char force) {
  buildList(*this, force, "BH_%s_wt", BH_LIST_WATER_TABLE, bhGetDisplayOptions().waterTable.IsOn(), nullptr,
            [this] { bhiDrawWaterTable(this); });
}

void boreholerec::DisplayHorizonIds(unsigned char force) {
  const EDispAttFontKVX& att = bhGetDisplayOptions().horizonId;
  // The offset follows the view's scale, so the list is recorded on every pass.
  buildList(
      *this, force, "BH_%s_horz", BH_LIST_HORIZONS, att.IsOn(), &att, [this] { bhiDrawHorizonIds(this); }, true);
}

void boreholerec::DisplaySamplePoints(unsigned char force) {
  const bhdispoptsrec& o = bhGetDisplayOptions();
  buildList(*this, force, "BH_%s_pts", BH_LIST_SAMPLE_POINTS, o.samplePoint.IsOn(), nullptr, [this, &o] {
    if (samplePoints.empty()) return;
    dpSetDispAtt(o.samplePoint);
    for (std::size_t i = 0; i < samplePoints.size(); ++i) {
      // Should there be fewer values than points, the points without one are drawn in whatever
      // colour was set last.
      if (o.pointsUseRamp.IsOn() && i < sampleValues.size()) bhiSetSampleColor(sampleValues[i]);
      dpDrawPoint(samplePoints[i].x, samplePoints[i].y, samplePoints[i].z, kPointMarker);
    }
  });
}

void boreholerec::DisplaySampleLines(unsigned char force) {
  const bhdispoptsrec& o = bhGetDisplayOptions();
  buildList(*this, force, "BH_%s_lines", BH_LIST_SAMPLE_LINES, o.sampleLine.IsOn(), nullptr, [this, &o] {
    if (samplePoints.empty()) return;
    dpSetDispAtt(o.sampleLine);
    for (std::size_t j = 1; j < samplePoints.size(); ++j) {
      // A line takes the mean of its ends, so values 2 and 6 colour it as 4; j in range implies
      // that j - 1 is too.
      if (o.linesUseRamp.IsOn() && j < sampleValues.size())
        bhiSetSampleColor((sampleValues[j - 1] + sampleValues[j]) / 2.0f);
      dpDrawLine(samplePoints[j - 1], samplePoints[j]);
    }
  });
}

// ============================================================================ The display pass

void dpDisplayBoreholeLists(unsigned char force) {
  dpSetLineStyle(0, 1);
  for (boreholerec* b = bhGetBoreholeList(); b; b = b->next) b->DisplayAll(force);
  dpCheckEscape();
}

// The plots go straight to the window after the lists are replayed: drawn in the build phase they
// would be wiped by the window's clearing.
void dpDisplayBoreholeSamplePlots(unsigned char force) {
  if (!bhGetDisplayOptions().samplePlot.IsOn()) return;
  for (boreholerec* b = bhGetBoreholeList(); b; b = b->next) b->DisplaySamplePlot(force);
}

void bhInstallBoreholeDisplay() {
  // The static initialiser runs once per program, so a repeated call adds no second step and
  // nothing is displayed twice.
  static const bool installed = [] {
    dpAddSceneStep(dpSceneStep::Boreholes, dpDisplayBoreholeLists);
    dpAddSceneStep(dpSceneStep::BoreholePlots, dpDisplayBoreholeSamplePlots);
    dpSetColorLegend(dpColorLegend::BoreholeSamples, buildSampleLegend);
    bhSetDisplayListRelease(releaseLists);
    return true;
  }();
  (void)installed;
}

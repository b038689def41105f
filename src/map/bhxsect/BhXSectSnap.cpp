/*
 * Snaps the top and bottom arcs of cross sections to TINs, then moves them apart where they would
 * meet other arcs. The command runs each chosen section through bxSnapXSectToTins and files its
 * name under the result code for one report. Clearing works on envelopes, one elevation per
 * distinct x of the panel: a floor under the top with sigma +1, a ceiling over the bottom with
 * sigma -1, both through the same code.
 */
#include "map/bhxsect/BhXSectSnap.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "geom/borehole/Borehole.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectArcs.h"
#include "map/bhxsect/BhXSectPanel.h"
#include "map/features/FeatureRecords.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Fills an envelope where no arc reaches: negative in a floor and positive in a ceiling, so that
// no elevation violates it there.
constexpr double kBhXSectSnapFloatMax = 3.4028234663852886e38;

bool (*askSnap)(bool, bxSnapChoice&) = nullptr;

// The distinct x values of every node and vertex, each with its position.
using xindex = std::map<double, std::size_t>;
using envelope = std::vector<double>;

xindex distinctX(const bhxsectrec& r) {
  std::set<double> xs;
  for (const fpointrec* p = r.panel->nodes.head; p; p = p->next) xs.insert(p->x);
  xindex index;
  for (double x : xs) index.emplace(x, index.size());
  return index;
}

// Raises (sigma +1) or lowers (sigma -1) the envelope to the arcs' own elevations at every x.
void combine(envelope& e, const bxarcset& arcs, const xindex& xs, double sigma) {
  const auto better = [sigma](double a, double b) { return sigma > 0 ? std::max(a, b) : std::min(a, b); };
  for (const farcrec* a : arcs) {
    std::map<double, double> own;
    for (const fpointrec* p : bxArcPoints(a)) {
      // Of several points at one x, the highest counts for a floor and the lowest for a ceiling.
      const auto [it, added] = own.emplace(p->x, p->y);
      if (!added) it->second = better(it->second, p->y);
    }
    if (own.empty()) continue;
    const double low = own.begin()->first, high = own.rbegin()->first;
    // An arc counts only between its own first and last x. Points (0, 10) and (4, 18) give 10 + 8
    // * 1 / 4 = 12 at x = 1.
    for (const auto& [x, k] : xs) {
      double y = 0.0;
      if (const auto hit = own.find(x); hit != own.end()) {
        y = hit->second;
      } else if (x > low && x < high) {
        const auto after = own.upper_bound(x);
        const auto before = std::prev(after);
        y = before->second + (after->second - before->second) * (x - before->first) / (after->first - before->first);
      } else {
        continue;
      }
      e[k] = better(e[k], y);
    }
  }
}

bool violates(double y, double e, double sigma) { return sigma > 0 ? y < e : y > e; }

struct Adjuster {
  const bxarcset& interior;
  const xindex& xs;
  double delta;

  // With sigma +1, an envelope of 20 and a delta of 2.5, a point at 19 goes to 22.5; one at 20
  // stays, since touching is no violation.
  bool pushPoints(const farcrec* arc, const envelope& e, double sigma) const {
    bool moved = false;
    for (fpointrec* p : bxArcPoints(arc)) {
      const std::size_t k = xs.at(p->x);
      if (bxNodeOffBoreholes(p) && violates(p->y, e[k], sigma)) {
        p->y = e[k] + sigma * delta;
        moved = true;
      }
    }
    return moved;
  }

  bool adjust(const bxarcset& arcs, envelope& e, double sigma) const {
    bool moved = false;
    std::map<double, fpointrec*> recorded;
    for (const farcrec* arc : arcs) {
      // The call stands before the || so that it runs even after an earlier move.
      moved = pushPoints(arc, e, sigma) || moved;
      // Moved points may be end nodes of interior arcs.
      combine(e, interior, xs, sigma);
      moved = pushPoints(arc, e, sigma) || moved;
      for (fpointrec* p : bxArcPoints(arc)) recorded[p->x] = p;
    }
    const auto ownEnvelope = [&] {
      envelope g(xs.size(), -sigma * kBhXSectSnapFloatMax);
      combine(g, arcs, xs, sigma);
      return g;
    };
    envelope g = ownEnvelope();
    for (const auto& [x, k] : xs) {
      if (!violates(g[k], e[k], sigma)) continue;
      const auto after = recorded.upper_bound(x);
      if (after == recorded.end() || after == recorded.begin()) continue;
      fpointrec* l = std::prev(after)->second;
      fpointrec* r = after->second;
      fpointrec* m = l;
      fpointrec* v = r;
      // The left neighbour moves and the right one is held, or the reverse when the left one is on
      // a borehole. With both on boreholes neither may move.
      if (!bxNodeOffBoreholes(l)) {
        if (!bxNodeOffBoreholes(r)) continue;
        m = r, v = l;
      }
      // Moving m cannot change the line at v itself, and the slope below would divide by zero.
      if (x == v->x) continue;
      // Sets m so that the line from v meets the envelope at x, then moves it by delta more. With
      // sigma +1, v = (10, 2), m at x = 0, an envelope of 4 at x = 5 and delta 0.5, m goes to 4 +
      // 0.5 + 2 = 6.5.
      m->y = (m->x - v->x) * (e[k] - v->y) / (x - v->x) + sigma * delta + v->y;
      moved = true;
      // The moved line has changed the elevations at other x values too.
      g = ownEnvelope();
    }
    return moved;
  }
};

void dropArcsWithoutVertices(bxarcset& arcs) {
  std::erase_if(arcs, [](const farcrec* a) { return a->vertices == nullptr; });
}

void appendNames(std::string& text, const std::string& names) {
  std::string list = names;
  while (!list.empty() && list.back() == ',') list.pop_back();
  text += list;
}

}  // namespace

int bxSnapXSectToTins(bhxsectrec& record, const tinrec* topTin, const tinrec* bottomTin, bool top, bool bottom) {
  if (!record.panel || !record.leftHole || !record.rightHole) return BX_SNAP_OK;
  int code = BX_SNAP_OK;
  bxarcset topArcs, bottomArcs, interior;
  bxTopArcs(record, topArcs);
  bxBottomArcs(record, bottomArcs);
  bxInteriorArcs(record, interior);
  if (top) {
    dropArcsWithoutVertices(topArcs);
    // Without usable top arcs only the top is given up; the bottom still goes on.
    if (topArcs.empty()) code = BX_SNAP_TOP_NO_VERTICES, top = false;
  }
  if (bottom) {
    dropArcsWithoutVertices(bottomArcs);
    if (bottomArcs.empty()) code = BX_SNAP_BOTTOM_NO_VERTICES, bottom = false;
  }
  bool quiet = false;
  if (top)
    for (farcrec* a : topArcs) bxSnapArcToTin(topTin, a, &record, 1.0, &quiet);
  if (bottom)
    for (farcrec* a : bottomArcs) bxSnapArcToTin(bottomTin, a, &record, 1.0, &quiet);
  double topMin, topMax, botMin, botMax, intMin, intMax;
  bxArcElevationRange(topArcs, topMin, topMax);
  bxArcElevationRange(bottomArcs, botMin, botMax);
  bxArcElevationRange(interior, intMin, intMax);
  // Compares whole ranges first: with the top's lowest point at 12 and nothing else above 10, the
  // top cannot cross anything and needs no envelope.
  const bool fixTop = top && (botMax > topMin || topMin < intMax);
  const bool fixBottom = bottom && (botMax > topMin || botMax > intMin);
  if (!fixTop && !fixBottom) return code;
  const double hi = std::max(record.leftHole->top.z, record.rightHole->top.z);
  const double lo = std::min(record.leftHole->bottom.z, record.rightHole->bottom.z);
  const double height = hi - lo;
  const double oldScale = record.hScale;
  bxSetHorizontalScale(record, std::max(height, 1.0));
  // Taken after the rescale, because points are looked up by their exact x.
  const xindex xs = distinctX(record);
  // Tops at 100 and 96 with bottoms at 60 and 50 give a height of 50 and a delta of 2.5.
  const Adjuster adjuster{interior, xs, 0.05 * height};
  bool topMoved = false, bottomMoved = false;
  if (top) {
    envelope floor(xs.size(), -kBhXSectSnapFloatMax);
    combine(floor, interior, xs, +1);
    combine(floor, bottomArcs, xs, +1);
    topMoved = adjuster.adjust(topArcs, floor, +1);
  }
  if (bottom) {
    envelope ceiling(xs.size(), kBhXSectSnapFloatMax);
    combine(ceiling, interior, xs, -1);
    // The top arcs are read here after their own move, so the bottom clears their new position.
    combine(ceiling, topArcs, xs, -1);
    bottomMoved = adjuster.adjust(bottomArcs, ceiling, -1);
  }
  if (topMoved) code = BX_SNAP_TOP_MOVED;
  if (bottomMoved) code = BX_SNAP_BOTTOM_MOVED;
  bxSetHorizontalScale(record, oldScale);
  return code;
}

void bxSetSnapDialog(bool (*ask)(bool, bxSnapChoice&)) { askSnap = ask; }

// names[i] belongs to result code i + 1, so the headers follow the order of the codes.
std::string bxSnapReportText(const std::string names[4]) {
  static const char* const kHeaders[4] = {"Top Arc on cross section(s): ", "\r\nBottom Arc on cross section(s): ",
                                          "\r\nBottom Arc elevations on cross section(s): ",
                                          "\r\nTop Arc elevations on cross section(s): "};
  static const char* const kNoVertices = "\r\ncan not be snapped to TIN because it does not have any vertices. \r\n";
  static const char* const kChanged = "\r\nhave been changed to prevent intersection of arcs. \r\n";
  std::string text;
  for (int i = 0; i < 4; ++i) {
    if (names[i].empty()) continue;
    text += kHeaders[i];
    appendNames(text, names[i]);
    text += i < 2 ? kNoVertices : kChanged;
  }
  return text;
}

void bhSnapCrossSectionsToTIN() {
  bhxsectlist& list = bxGetXSectList();
  const bool anySelected = std::any_of(list.begin(), list.end(), [](const bhxsectrec& r) { return r.selected & 1; });
  bxSnapChoice choice;
  if (!askSnap || !askSnap(anySelected, choice)) return;
  if (!choice.snapTop && !choice.snapBottom) return;
  std::string names[4];
  EProgress progress;
  progress.Begin("Snapping cross sections...", 0.01);
  const double n = static_cast<double>(list.size());
  int k = 0;
  for (bhxsectrec& r : list) {
    if (choice.editAll || (r.selected & 1)) {
      const int code = bxSnapXSectToTins(r, choice.top, choice.bottom, choice.snapTop, choice.snapBottom);
      if (code >= 1 && code <= 4) names[code - 1] += r.name + ",";
      r.dirtyBits = BX_REBUILD_ALL;
      setProjectModifiedFlags(PM_DATA, 1);
    }
    // Counts skipped sections too; n cannot be zero inside the loop.
    progress.Update(k++ / n);
  }
  progress.End();
  const std::string report = bxSnapReportText(names);
  if (!report.empty())
    utShowErrorList(report, "Snap Cross Sections to TIN Report",
                    "The following errors were found in the new cross sections:");
  drRequestRedraw(0);
}

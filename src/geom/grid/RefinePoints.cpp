#include "geom/grid/RefinePoints.h"

#include <algorithm>

#include "base/Messages.h"
#include "core/view/DataExtents.h"
#include "geom/grid/GridCreate.h"

namespace {

void dropOutOfRange(RefinePoints& points, double length, const char* warning) {
  for (refinepointrec& r : points)
    if (r.position < 0.0 || r.position > length) {
      utMessage(MSG_WARNING, warning);
      r.kind = kRefineDropped;
    }
  std::erase_if(points, [](const refinepointrec& r) { return r.kind == kRefineDropped; });
}

// A record already marked still marks later ones: the test is on positions only.
void markNearDuplicates(RefinePoints& points) {
  for (size_t i = 0; i < points.size(); ++i) {
    const double half = points[i].baseSize / 2.0;
    for (size_t k = i + 1; k < points.size(); ++k)
      if (points[i].position - half < points[k].position && points[k].position < points[i].position + half)
        points[k].kind = kRefineDropped;
  }
}

bool byPosition(const refinepointrec& a, const refinepointrec& b) { return a.position < b.position; }

// Appends a fill of length g whose first cell is f, growing by the record's bias up to its maximum:
// forward from the last edge, or mirrored so that the cell of size f lies at the far end.
void appendFill(std::vector<double>& edges, double g, double f, const refinepointrec& r, bool mirrored) {
  if (!(g > 0.0)) return;  // a point closer than half its cell leaves no room for a fill
  double length = g, base = f, bias = r.bias, limit = r.maxSize;
  std::vector<double> h;
  const int n = fdiBaseLimitEdges(&length, &base, &bias, &limit, h);
  const double last = edges.back();
  if (mirrored)
    for (int t = n - 2; t >= 0; --t) edges.push_back(last + (g - h[t]));
  else
    for (int t = 1; t < n; ++t) edges.push_back(last + h[t]);
}

bool centred(const refinepointrec& r) { return r.kind == kRefineCentred; }

}  // namespace

void fdiFilterRefinePoints(RefinePoints& centres, double length, RefinePoints& boundaries) {
  dropOutOfRange(centres, length, "Out of range cell center refine point detected.");
  dropOutOfRange(boundaries, length, "Out of range cell boundary refine point detected.");
}

void fdiMergeRefinePoints(RefinePoints& boundaries, RefinePoints& centres, RefinePoints& result) {
  result.clear();
  markNearDuplicates(centres);
  markNearDuplicates(boundaries);
  for (const RefinePoints* points : {&boundaries, &centres})
    for (const refinepointrec& r : *points)
      if (r.kind != kRefineDropped) result.push_back(r);
  std::stable_sort(result.begin(), result.end(), byPosition);
}

int fdiAdaptiveEdges(std::vector<double>& edges, double length, RefinePoints& centres, RefinePoints& boundaries) {
  std::stable_sort(centres.begin(), centres.end(), byPosition);
  std::stable_sort(boundaries.begin(), boundaries.end(), byPosition);
  RefinePoints records;
  fdiMergeRefinePoints(boundaries, centres, records);
  edges.clear();
  if (records.empty()) return -1;
  const double tol = GetXYTolerance();
  const double L = length;
  for (size_t j = 0; j < records.size(); ++j) {
    const refinepointrec& R = records[j];
    const double P = R.position, B = R.baseSize, r = R.bias;
    if (j == 0) {
      if (centred(R) && B / 2.0 > P) {
        edges = {0.0, P + B / 2.0};
      } else if (centred(R)) {
        edges = {0.0};
        const double g = P - B / 2.0, f = r * B;
        if (g > f) {
          appendFill(edges, g, f, R, true);
          edges.push_back(std::min(edges.back() + B, L));
        } else {
          edges.push_back(P + B / 2.0);
        }
      } else {
        edges = {0.0};
        if (P != 0.0) appendFill(edges, P, B, R, true);
      }
    } else {
      // The gap to the previous point is shared in proportion to the two biases.
      const refinepointrec& prev = records[j - 1];
      const double d = r * (P - prev.position) / (r + prev.bias);
      if (d > tol) {
        if (centred(R)) {
          const double g = d - B / 2.0, f = r * B;
          appendFill(edges, g, f, R, true);
          edges.push_back(std::min(edges.back() + B, L));
          if (f > g && g / f <= 0.6) edges.erase(edges.end() - 2);  // the small cell joins the refine cell
        } else {
          appendFill(edges, d, B, R, true);
        }
      }
    }
    if (j + 1 == records.size()) {
      if (centred(R) && B / 2.0 <= L - P)
        appendFill(edges, L - P - B / 2.0, r * B, R, false);
      else if (!centred(R) && P != L)
        appendFill(edges, L - P, B, R, false);
    } else {
      const refinepointrec& next = records[j + 1];
      const double u = r * (next.position - P) / (r + next.bias);
      if (u > tol) {
        if (centred(R)) {
          const double g = u - B / 2.0, f = r * B;
          if (f < g || g / f > 0.6)
            appendFill(edges, g, f, R, false);
          else
            edges.back() += g;  // the remainder joins the refine cell
        } else {
          appendFill(edges, u, B, R, false);
        }
      }
    }
  }
  return static_cast<int>(edges.size()) - 1;
}

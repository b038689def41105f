/*
 * Turns a multi-part polyline into one run of points in stages: the points are cut into parts,
 * part ends that meet are linked in pairs, a free end is found, and the links are followed from
 * there. The stages share part indices, so the parts and the links must come from the same split.
 */
#include "gis/mapping/PartChaining.h"

#include <algorithm>
#include <cmath>

namespace {

// The tolerance applies to x and y separately, so the match area is a square and not a circle; z
// plays no role.
bool pointsEqual2D(const Point3d& a, const Point3d& b, double tolerance) {
  return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

}  // namespace

std::vector<giPointList> SplitPolylineParts(const giPointList& points, const std::vector<std::int32_t>& partStarts) {
  std::vector<std::size_t> starts;
  for (std::int32_t start : partStarts) {
    // The sign is tested before the cast, which would turn a negative start into a huge index.
    if (start < 0 || static_cast<std::size_t>(start) >= points.size()) continue;
    // With 10 points, starts 0, 5, 3, 8 keep 0, 5, 8. Equal starts pass and give an empty part,
    // which is dropped below.
    if (!starts.empty() && static_cast<std::size_t>(start) < starts.back()) continue;
    starts.push_back(static_cast<std::size_t>(start));
  }
  // Without a usable start the whole list counts as one part.
  if (starts.empty() && !points.empty()) starts.push_back(0);
  std::vector<giPointList> parts;
  for (std::size_t k = 0; k < starts.size(); ++k) {
    const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : points.size();
    if (end > starts[k]) parts.emplace_back(points.begin() + std::ptrdiff_t(starts[k]), points.begin() + std::ptrdiff_t(end));
  }
  return parts;
}

std::vector<giPartEnds> MatchPartEnds(double tolerance, const std::vector<giPointList>& parts) {
  std::vector<giPartEnds> links(parts.size());
  // front() and back() need non-empty parts, which SplitPolylineParts guarantees.
  for (std::size_t d = 0; d < parts.size(); ++d) links[d].ends[0] = parts[d].front(), links[d].ends[1] = parts[d].back();
  // The search begins at part d + 1, so a part is not linked to itself: a single closed part keeps
  // two free ends and can still be walked.
  for (std::size_t d = 0; d < parts.size(); ++d)
    for (int e = 0; e < 2; ++e)
      for (std::size_t h = d + 1; h < parts.size() && links[d].links[e].part < 0; ++h)
        for (int f = 0; f < 2 && links[d].links[e].part < 0; ++f) {
          // Only a free end is linked, so that every link stays paired with its partner.
          if (links[h].links[f].part >= 0 || !pointsEqual2D(links[d].ends[e], links[h].ends[f], tolerance)) continue;
          links[d].links[e] = {static_cast<int>(h), f};
          links[h].links[f] = {static_cast<int>(d), e};
        }
  return links;
}

bool FindFreePartEnd(const std::vector<giPartEnds>& links, int& part, int& end) {
  for (std::size_t p = 0; p < links.size(); ++p)
    for (int e = 0; e < 2; ++e)
      if (links[p].links[e].part < 0) {
        part = static_cast<int>(p), end = e;
        return true;
      }
  return false;
}

giPointList WalkPartChain(const std::vector<giPointList>& parts, const std::vector<giPartEnds>& links, int part,
                          int end) {
  giPointList chain;
  std::vector<bool> visited(parts.size(), false);
  // Ends at a free end, or at a part already seen, which stops the loop when the walk was started
  // inside a ring.
  while (part >= 0 && static_cast<std::size_t>(part) < parts.size() && !visited[std::size_t(part)]) {
    visited[std::size_t(part)] = true;
    giPointList points = parts[std::size_t(part)];
    if (end == 1) std::reverse(points.begin(), points.end());
    // Each part after the first drops its leading point, which coincides with the last one already
    // in the chain.
    chain.insert(chain.end(), points.begin() + (chain.empty() ? 0 : 1), points.end());
    // Leaves by the end opposite the entry. For A (0,0)-(1,0) and B (2,0)-(1,0), A's end 1 leads
    // to B's end 1, so B is reversed and the chain is (0,0), (1,0), (2,0).
    const giPartLink next = links[std::size_t(part)].links[1 - end];
    part = next.part, end = next.end;
  }
  return chain;
}

giPointList ChainPolylineParts(const giPointList& points, const std::vector<std::int32_t>& partStarts,
                               double tolerance) {
  const std::vector<giPointList> parts = SplitPolylineParts(points, partStarts);
  const std::vector<giPartEnds> links = MatchPartEnds(tolerance, parts);
  int part = -1, end = -1;
  if (!FindFreePartEnd(links, part, end)) return {};
  return WalkPartChain(parts, links, part, end);
}

#include "map/meshgen/RectPatchElements.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>
#include <utility>

#include "base/Messages.h"
#include "data/materials/MaterialList.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementTopology2D.h"

namespace {

using Side = std::vector<Point3d>;
constexpr double kSame = 1e-6;

int roundHalfAway(double v) { return static_cast<int>(v >= 0.0 ? v + 0.5 : v - 0.5); }

double planDistance(const Point3d& a, const Point3d& b) { return std::hypot(a.x - b.x, a.y - b.y); }

int count(const Side& s) { return static_cast<int>(s.size()); }

void normalise(PatchSides& s) {
  const auto transpose = [&] {
    std::swap(s[0], s[3]);
    std::swap(s[1], s[2]);
  };
  if (count(s[0]) == count(s[2]) && count(s[3]) != count(s[1])) transpose();
  if (count(s[2]) < count(s[0])) {
    std::swap(s[0], s[2]);
    std::reverse(s[1].begin(), s[1].end());
    std::reverse(s[3].begin(), s[3].end());
  }
  if (count(s[1]) < count(s[3])) {
    std::swap(s[1], s[3]);
    std::reverse(s[0].begin(), s[0].end());
    std::reverse(s[2].begin(), s[2].end());
  }
  if (count(s[2]) - count(s[0]) < count(s[1]) - count(s[3])) transpose();
}

// Plan chord-length parameters, 0 to 1; equal steps when the list has no plan length.
std::vector<double> chordParameters(const Side& side) {
  const int n = count(side);
  std::vector<double> t(n, 0.0);
  for (int k = 1; k < n; ++k) t[k] = t[k - 1] + planDistance(side[k - 1], side[k]);
  const double total = n > 1 ? t[n - 1] : 0.0;
  for (int k = 0; k < n; ++k) t[k] = total < 0.00001 ? (n > 1 ? static_cast<double>(k) / (n - 1) : 0.0) : t[k] / total;
  if (n > 1) t[n - 1] = 1.0;
  return t;
}

// The side resampled to m points at the fractional indices k (n - 1) / (m - 1): its grading is kept.
struct Resampled {
  Side points;
  std::vector<double> parameters;
};

Resampled resample(const Side& side, int m) {
  const int n = count(side);
  Resampled r;
  for (int k = 0; k < m; ++k) {
    if (n == 1 || m == 1 || k == m - 1) {
      r.points.push_back(k == m - 1 ? side.back() : side.front());
      continue;
    }
    const double f = static_cast<double>(k) * (n - 1) / (m - 1);
    const int i = std::min(static_cast<int>(f), n - 2);
    const double w = f - i;
    const Point3d& a = side[i];
    const Point3d& b = side[i + 1];
    r.points.push_back({a.x + w * (b.x - a.x), a.y + w * (b.y - a.y), a.z + w * (b.z - a.z)});
  }
  r.parameters = chordParameters(r.points);
  return r;
}

int keepInside(int p, int n) {
  if (p == 0) p = 1;
  if (p == n - 1) p = n - 2;
  return p;
}

// Column counts from side 0's count to side 2's, with the parity fixes that let a column gain points
// two at a time, each interior column at least two points.
std::vector<int> columnCounts(int s0, int s2, int u) {
  std::vector<int> H(u);
  for (int j = 0; j < u; ++j) H[j] = s0 + roundHalfAway(u > 1 ? static_cast<double>(j) / (u - 1) * (s2 - s0) : 0.0);
  if (H[u - 1] - H[0] > 1) {
    for (int j = 1; j <= u - 2; ++j)
      if (H[j - 1] < H[j] && H[j] % 2 == 1 && H[j - 1] % 2 == 0) --H[j];
    if (H[0] % 2 == 1 && H[u - 1] % 2 == 1)
      for (int j = 1; j <= u - 2; ++j)
        if (H[j] % 2 == 0 && H[j] < H[u - 1]) ++H[j];
  }
  for (int j = 1; j <= u - 2; ++j) H[j] = std::max(H[j], 2);
  return H;
}

std::vector<int> rowCounts(int s3, int s1, int h) {
  std::vector<int> G(h);
  for (int i = 0; i < h; ++i) G[i] = s3 + roundHalfAway(h > 1 ? static_cast<double>(i) / (h - 1) * (s1 - s3) : 0.0);
  for (int i = 1; i <= h - 2; ++i) G[i] = std::max(G[i], 2);
  return G;
}

class PatchBuilder {
 public:
  PatchBuilder(PatchSides& sides, nodelistrec* nodes, elementlisttype* elements, int mode)
      : s_(sides), nodes_(nodes), elements_(elements), mode_(mode) {}

  bool Build() {
    h_ = std::max(count(s_[0]), count(s_[2]));
    u_ = std::max(count(s_[1]), count(s_[3]));
    H_ = columnCounts(count(s_[0]), count(s_[2]), u_);
    G_ = rowCounts(count(s_[3]), count(s_[1]), h_);
    for (int i = 0; i < h_; ++i) row3_.push_back(resample(s_[3], G_[i])), row1_.push_back(resample(s_[1], G_[i]));
    for (int j = 0; j < u_; ++j) col0_.push_back(resample(s_[0], H_[j])), col2_.push_back(resample(s_[2], H_[j]));
    grid_.assign(u_, {});
    PlaceNodes();
    MergeNodes();
    MakeElements();
    if (Checked()) return true;
    RollBack();
    return false;
  }

 private:
  noderec* NewNode(const Point3d& p) {
    noderec* n = noNewListNode(nodes_, true, false);
    n->x = p.x, n->y = p.y, n->z = p.z;
    n->value = static_cast<float>(p.z);
    made_.push_back(n);
    return n;
  }

  // Interior point k of column j; false for a "no point" slot.
  bool InteriorPoint(int j, int k, Point3d& out) const {
    const int H = H_[j], T = G_[h_ - 1];
    const double u0 = static_cast<double>(j) / (T - 1);
    int i = roundHalfAway(static_cast<double>(k) * (h_ - 1) / (H - 1));
    while (i > 0 && roundHalfAway(static_cast<double>(i - 1) * (H - 1) / (h_ - 1)) == k) --i;
    int p = roundHalfAway(u0 * (G_[i] - 1));
    if (G_[i] == 2 && p == 1) return false;
    p = keepInside(p, G_[i]);
    const Point3d& bot = row3_[i].points[p];
    const Point3d& top = row1_[i].points[p];
    int c = j;
    while (c > 1 && keepInside(roundHalfAway(static_cast<double>(c - 1) * (G_[i] - 1) / (T - 1)), G_[i]) == p) --c;
    int kk = roundHalfAway(static_cast<double>(k) * (H_[c] - 1) / (H - 1));
    if (H_[c] > 2) kk = keepInside(kk, H_[c]);
    const int r = G_[kk] - 1;
    const int c2 = std::min(c, r);
    const double a = static_cast<double>(c2) / r, v = static_cast<double>(kk) / (H_[c] - 1);
    const double s = v * row1_[kk].parameters[c2] + (1 - v) * row3_[kk].parameters[c2];
    const double t = a * col2_[c].parameters[kk] + (1 - a) * col0_[c].parameters[kk];
    const Point3d& L = col0_[c].points[kk];
    const Point3d& R = col2_[c].points[kk];
    const Point3d &A = s_[0].front(), &B = s_[0].back(), &D = s_[2].front(), &E = s_[2].back();
    const auto blend = [&](double Point3d::*m) {
      return t * top.*m + (1 - t) * bot.*m + s * R.*m + (1 - s) * L.*m - (1 - s) * (t * B.*m + (1 - t) * A.*m) -
             s * (t * E.*m + (1 - t) * D.*m);
    };
    out = {blend(&Point3d::x), blend(&Point3d::y), blend(&Point3d::z)};
    return true;
  }

  void PlaceNodes() {
    for (const Point3d& p : s_[0]) grid_[0].push_back(NewNode(p));
    for (int j = 1; j <= u_ - 2; ++j) {
      const int H = H_[j];
      std::vector<Point3d> points(H);
      std::vector<bool> none(H, false);
      for (int k = 1; k <= H - 2; ++k) none[k] = !InteriorPoint(j, k, points[k]);
      points[0] = s_[3][roundHalfAway(static_cast<double>(j) * (count(s_[3]) - 1) / (u_ - 1))];
      points[H - 1] = s_[1][j];
      const std::vector<noderec*>& before = grid_[j - 1];
      for (int k = 0; k < H; ++k) {
        const Point3d& p = points[k];
        const auto near = [&](const noderec* n) { return planDistance(p, {n->x, n->y, n->z}) < kSame; };
        noderec* node;
        if (none[k])
          node = grid_[0][0];
        else if (k > 0 && !none[k - 1] && planDistance(p, points[k - 1]) < kSame)
          node = grid_[j][k - 1];
        else if (k == 0 && near(before.front()))
          node = before.front();
        else if (k == H - 1 && near(before.back()))
          node = before.back();
        else
          node = NewNode(p);
        grid_[j].push_back(node);
      }
    }
    if (u_ > 1)
      for (const Point3d& p : s_[2]) grid_[u_ - 1].push_back(NewNode(p));
  }

  // Nodes closer than the tolerance in plan become the first of them in row-major scan order; the
  // search is bucketed by plan position so that it stays linear in the node count.
  void MergeNodes() {
    struct CellHash {
      size_t operator()(const std::pair<long long, long long>& c) const {
        return std::hash<long long>()(c.first * 73856093LL ^ c.second * 19349663LL);
      }
    };
    std::unordered_map<std::pair<long long, long long>, std::vector<noderec*>, CellHash> cells;
    std::unordered_map<noderec*, noderec*> into;
    const auto cellOf = [](double v) { return static_cast<long long>(std::floor(v / kSame)); };
    for (int i = 0; i < h_; ++i)
      for (int j = 0; j < u_; ++j) {
        if (i >= static_cast<int>(grid_[j].size())) continue;
        noderec* n = grid_[j][i];
        if (into.count(n)) continue;
        const long long cx = cellOf(n->x), cy = cellOf(n->y);
        noderec* survivor = nullptr;
        for (long long dx = -1; dx <= 1 && !survivor; ++dx)
          for (long long dy = -1; dy <= 1 && !survivor; ++dy) {
            auto found = cells.find({cx + dx, cy + dy});
            if (found == cells.end()) continue;
            for (noderec* m : found->second)
              if (std::hypot(m->x - n->x, m->y - n->y) < kSame) {
                survivor = m;
                break;
              }
          }
        into[n] = survivor ? survivor : n;
        if (!survivor) cells[{cx, cy}].push_back(n);
      }
    for (auto& column : grid_)
      for (noderec*& slot : column) slot = into.count(slot) ? into[slot] : slot;
    for (auto& [node, survivor] : into)
      if (node != survivor) {
        made_.erase(std::find(made_.begin(), made_.end(), node));
        noderec* gone = node;
        noDeleteNode(nodes_, &gone);
      }
  }

  void NewElement(const std::vector<noderec*>& corners) {
    elementrec* e = nullptr;
    elNewElement(elements_, &e, mlGetDefaultMaterialId(), static_cast<int>(corners.size()), -1);
    if (!e) return;
    for (size_t i = 0; i < corners.size(); ++i) e->nodes[static_cast<int>(i)] = corners[i];
    elComputeCentroid(e);
    noAddElementToNodes(e);
    madeElements_.push_back(e);
  }

  void MakeCell(noderec* r, noderec* s, noderec* q, noderec* p) {
    if ((r == s && p == q) || (r == p && s == q)) return;
    std::vector<noderec*> c{r, s, q, p};
    for (noderec* n : c)
      if (std::count(c.begin(), c.end(), n) >= 3) return;
    double cx = 0.0, cy = 0.0;
    for (const noderec* n : c) cx += n->x / 4, cy += n->y / 4;
    const auto angle = [&](const noderec* n) {
      const double a = std::atan2(n->y - cy, n->x - cx) - std::atan2(r->y - cy, r->x - cx);
      return a < 0.0 ? a + 2.0 * M_PI : a;
    };
    std::stable_sort(c.begin(), c.end(), [&](const noderec* a, const noderec* b) { return angle(a) < angle(b); });
    std::vector<noderec*> distinct;
    for (noderec* n : c)
      if (std::find(distinct.begin(), distinct.end(), n) == distinct.end()) distinct.push_back(n);
    if (distinct.size() == 3) {
      NewElement(distinct);
    } else if (!(mode_ & PATCH_MODE_TRIANGLES)) {
      NewElement(distinct);
    } else {
      const auto length = [](const noderec* a, const noderec* b) { return std::hypot(a->x - b->x, a->y - b->y); };
      noderec *c1 = distinct[0], *c2 = distinct[1], *c3 = distinct[2], *c4 = distinct[3];
      if (length(c1, c3) < length(c2, c4)) {
        NewElement({c1, c2, c3});
        NewElement({c1, c3, c4});
      } else {
        NewElement({c1, c2, c4});
        NewElement({c4, c2, c3});
      }
    }
  }

  void MakeElements() {
    for (int j = 1; j < u_; ++j) {
      const std::vector<noderec*>&left = grid_[j - 1], &right = grid_[j];
      const int Hl = static_cast<int>(left.size()), Hr = static_cast<int>(right.size());
      int b = 0;
      for (int k = 1; k < Hr; ++k) {
        int next;
        if (Hr == Hl) {
          next = k;
        } else {
          const double g = static_cast<double>(k) / (Hr - 1);
          next = static_cast<int>(g * (Hl - 1) + (g >= 0.5 ? 0.51 : 0.49));
          next = std::min(next, b + 1);
        }
        next = std::min(next, Hl - 1);
        MakeCell(left[b], left[next], right[k], right[k - 1]);
        b = next;
      }
    }
  }

  bool Checked() {
    std::set<const elementrec*> tested;
    for (const auto& column : grid_)
      for (const noderec* n : column)
        for (const elementlinkrec* use = n->elementUses; use; use = use->next) {
          if (!tested.insert(use->element).second) continue;
          const char* fault = elOverlapsNeighbors(use->element) ? "Error: Overlapping elements!"
                              : elIsIllFormed(use->element)     ? "Error: Ill-Formed elements!"
                                                                : nullptr;
          if (!fault) continue;
          if (mode_ & PATCH_MODE_MESSAGES) utMessage(MSG_WARNING, fault);
          return false;
        }
    return true;
  }

  void RollBack() {
    for (elementrec* e : madeElements_) {
      for (noderec* n : e->nodes) noRemoveElementFromNode(n, e);
      elDeleteElement(elements_, &e);
    }
    for (noderec* n : made_) noDeleteNode(nodes_, &n);
    madeElements_.clear();
    made_.clear();
  }

  PatchSides& s_;
  nodelistrec* nodes_;
  elementlisttype* elements_;
  int mode_;
  int h_ = 0, u_ = 0;
  std::vector<int> H_, G_;
  std::vector<Resampled> row3_, row1_, col0_, col2_;
  std::vector<std::vector<noderec*>> grid_;  // per column, its nodes from side 3 to side 1
  std::vector<noderec*> made_;
  std::vector<elementrec*> madeElements_;
};

}  // namespace

bool paBuildRectPatchElements(PatchSides& sides, nodelistrec* nodes, elementlisttype* elements, int mode) {
  for (const Side& s : sides)
    if (s.empty()) return false;
  normalise(sides);
  return PatchBuilder(sides, nodes, elements, mode).Build();
}

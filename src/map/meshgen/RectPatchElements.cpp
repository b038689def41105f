#include "map/meshgen/RectPatchElements.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <initializer_list>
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

// sqrt rather than hypot: no overflow can come from plan coordinates, and it is several times faster.
double rectPatchElementsPlanDistance(const Point3d& a, const Point3d& b) {
  const double dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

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
  for (int k = 1; k < n; ++k) t[k] = t[k - 1] + rectPatchElementsPlanDistance(side[k - 1], side[k]);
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

// Plan cells in an open-addressed table of twice the cells that can come, each with the newest
// survivor in it (-1 for none): the node merge looks up four cells per node.
class CellTable {
 public:
  explicit CellTable(size_t cells) {
    size_t size = 16;
    while (size < 2 * cells) size <<= 1;
    mask_ = size - 1;
    keys_.resize(size);
    heads_.assign(size, kUnused);
  }
  // The cell's head, the cell made (with no survivor) when missing.
  int& Slot(long long x, long long y) {
    size_t i = Start(x, y);
    while (heads_[i] != kUnused && keys_[i] != std::pair{x, y}) i = (i + 1) & mask_;
    if (heads_[i] == kUnused) keys_[i] = {x, y}, heads_[i] = -1;
    return heads_[i];
  }
  // -1 for a missing cell.
  int Find(long long x, long long y) const {
    for (size_t i = Start(x, y); heads_[i] != kUnused; i = (i + 1) & mask_)
      if (keys_[i] == std::pair{x, y}) return heads_[i];
    return -1;
  }

 private:
  static constexpr int kUnused = -2;
  size_t Start(long long x, long long y) const {
    const auto h = static_cast<unsigned long long>(x) * 0x9E3779B97F4A7C15ULL ^
                   static_cast<unsigned long long>(y) * 0xC2B2AE3D27D4EB4FULL;
    return static_cast<size_t>(h ^ (h >> 29)) & mask_;
  }

  size_t mask_ = 0;
  std::vector<std::pair<long long, long long>> keys_;
  std::vector<int> heads_;
};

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
        const auto near = [&](const noderec* n) { return rectPatchElementsPlanDistance(p, {n->x, n->y, n->z}) < kSame; };
        noderec* node;
        if (none[k])
          node = grid_[0][0];
        else if (k > 0 && !none[k - 1] && rectPatchElementsPlanDistance(p, points[k - 1]) < kSame)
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

  // Nodes closer than the tolerance in plan become the first of them in row-major scan order. The
  // survivors are bucketed by plan position in cells twice the tolerance wide, so a node's tolerance
  // reaches two cells each way and the search stays linear in the node count.
  void MergeNodes() {
    constexpr double kCell = 2.0 * kSame;
    CellTable head(made_.size());  // newest survivor of a cell
    std::vector<noderec*> survivors;
    std::vector<int> next;  // the survivor before it in the same cell, -1 at the end
    std::unordered_map<noderec*, noderec*> into;  // the merged nodes only
    survivors.reserve(made_.size());
    next.reserve(made_.size());
    // A node's scratch mark says it was met; grid slots may share one node.
    const auto unmark = [this] {
      for (auto& column : grid_)
        for (noderec* n : column) n->mark = 0;
    };
    unmark();
    for (int i = 0; i < h_; ++i)
      for (int j = 0; j < u_; ++j) {
        if (i >= static_cast<int>(grid_[j].size())) continue;
        noderec* n = grid_[j][i];
        if (n->mark) continue;
        n->mark = 1;
        const double fx = n->x / kCell, fy = n->y / kCell;
        const long long cx = static_cast<long long>(std::floor(fx)), cy = static_cast<long long>(std::floor(fy));
        const long long sx = fx - cx < 0.5 ? -1 : 1, sy = fy - cy < 0.5 ? -1 : 1;
        // The node's own cell is looked up once, for the search and for its entry.
        int& own = head.Slot(cx, cy);
        int first = -1;
        const Point3d at{n->x, n->y, 0.0};
        const auto search = [&](int k) {
          for (; k >= 0; k = next[k])
            if ((first < 0 || k < first) && rectPatchElementsPlanDistance({survivors[k]->x, survivors[k]->y, 0.0}, at) < kSame)
              first = k;
        };
        search(own);
        for (const auto& [dx, dy] : {std::pair{sx, 0LL}, {0LL, sy}, {sx, sy}}) search(head.Find(cx + dx, cy + dy));
        if (first >= 0) {
          into[n] = survivors[first];
          continue;
        }
        next.push_back(own);
        own = static_cast<int>(survivors.size());
        survivors.push_back(n);
      }
    unmark();
    if (!into.empty())
      for (auto& column : grid_)
        for (noderec*& slot : column) {
          const auto merged = into.find(slot);
          if (merged != into.end()) slot = merged->second;
        }
    for (const auto& merged : into) {
      noderec* gone = merged.first;
      made_.erase(std::find(made_.begin(), made_.end(), gone));
      noDeleteNode(nodes_, &gone);
    }
  }

  void NewElement(std::initializer_list<noderec*> corners) { NewElement(corners.begin(), corners.size()); }
  void NewElement(noderec* const* corners, size_t count) {
    elementrec* e = nullptr;
    elNewElement(elements_, &e, mlGetDefaultMaterialId(), static_cast<int>(count), -1);
    if (!e) return;
    for (size_t i = 0; i < count; ++i) e->nodes[static_cast<int>(i)] = corners[i];
    elComputeCentroid(e);
    noAddElementToNodes(e);
    madeElements_.push_back(e);
  }

  void MakeCell(noderec* r, noderec* s, noderec* q, noderec* p) {
    if ((r == s && p == q) || (r == p && s == q)) return;
    const std::array<noderec*, 4> c{r, s, q, p};
    for (noderec* n : c)
      if (std::count(c.begin(), c.end(), n) >= 3) return;
    double cx = 0.0, cy = 0.0;
    for (const noderec* n : c) cx += n->x / 4, cy += n->y / 4;
    // The corners ordered by their angle about the centre, counted from r. The diamond angle (0 to 4
    // for a full turn) orders directions as the angle does and needs no arc tangent.
    const auto diamond = [cx, cy](const noderec* n) {
      const double dx = n->x - cx, dy = n->y - cy, sum = std::fabs(dx) + std::fabs(dy);
      if (sum == 0.0) return 0.0;
      return dy >= 0.0 ? (dx >= 0.0 ? dy / sum : 2.0 - dy / sum) : (dx < 0.0 ? 2.0 - dy / sum : 4.0 + dy / sum);
    };
    const double from = diamond(r);
    std::array<std::pair<double, noderec*>, 4> byAngle;
    for (size_t k = 0; k < 4; ++k) {
      const double a = diamond(c[k]) - from;
      byAngle[k] = {a < 0.0 ? a + 4.0 : a, c[k]};
    }
    std::stable_sort(byAngle.begin(), byAngle.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::array<noderec*, 4> distinct{};
    size_t count = 0;
    for (const auto& [a, n] : byAngle)
      if (std::find(distinct.begin(), distinct.begin() + count, n) == distinct.begin() + count) distinct[count++] = n;
    if (count == 3 || !(mode_ & PATCH_MODE_TRIANGLES)) {
      NewElement(distinct.data(), count);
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

  // Each element is tested once against the elements sharing a node with it. Overlap is symmetric,
  // so a pair is compared only when the first of the two is tested, and a neighbour met at two
  // shared nodes only once. The elements' scratch mark says which were tested.
  bool Checked() {
    for (elementrec* e : madeElements_) e->mark = 0;
    const char* fault = nullptr;
    std::vector<const elementrec*> neighbours;
    for (const auto& column : grid_)
      for (const noderec* n : column)
        for (const elementlinkrec* use = n->elementUses; use && !fault; use = use->next) {
          elementrec* e = use->element;
          if (e->mark) continue;
          e->mark = 1;
          neighbours.clear();
          for (const noderec* corner : e->nodes)
            for (const elementlinkrec* other = corner->elementUses; other; other = other->next)
              if (!other->element->mark &&
                  std::find(neighbours.begin(), neighbours.end(), other->element) == neighbours.end())
                neighbours.push_back(other->element);
          const bool overlaps = std::any_of(neighbours.begin(), neighbours.end(),
                                            [e](const elementrec* f) { return elElementsOverlap(e, f); });
          fault = overlaps         ? "Error: Overlapping elements!"
                  : elIsIllFormed(e) ? "Error: Ill-Formed elements!"
                                     : nullptr;
        }
    for (elementrec* e : madeElements_) e->mark = 0;
    if (fault && (mode_ & PATCH_MODE_MESSAGES)) utMessage(MSG_WARNING, fault);
    return !fault;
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

// The vertex ordering of the divide-and-conquer triangulator against the plain definition of its result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "geom/tin/tri/TriSort.h"

namespace {

struct Point {
  double x, y;
};

// Strict order along one axis, with the other coordinate breaking ties. Two distinct points
// therefore never compare equal, which makes the split at any median unique.
bool lessAlong(int axis, const Point& a, const Point& b) {
  const double a0 = axis == 0 ? a.x : a.y, a1 = axis == 0 ? a.y : a.x;
  const double b0 = axis == 0 ? b.x : b.y, b1 = axis == 0 ? b.y : b.x;
  return a0 < b0 || (a0 == b0 && a1 < b1);
}

// Reading positions of the distinct points (the first read of each coincident group) in the order of the
// recursion: median cuts across alternating axes, x first, ranges of two or three sorted along x.
void referenceCuts(std::vector<std::pair<Point, int>>& range, std::size_t first, std::size_t count, int axis,
                   std::vector<int>& out) {
  auto begin = range.begin() + static_cast<std::ptrdiff_t>(first);
  const auto along = [](int a) {
    return
        [a](const std::pair<Point, int>& p, const std::pair<Point, int>& q) { return lessAlong(a, p.first, q.first); };
  };
  if (count <= 3) {
    std::sort(begin, begin + static_cast<std::ptrdiff_t>(count), along(0));
    for (std::size_t k = 0; k < count; ++k) out.push_back(range[first + k].second);
    return;
  }
  // The lower part gets the rounded-down half: 7 points split into 3 and 4, and the 4 again into 2
  // and 2.
  const std::size_t lower = count / 2;
  // nth_element only separates the halves and leaves their inner order open. That is enough,
  // because the membership of each half is unique and the recursion orders it down to the sorted
  // leaves.
  std::nth_element(begin, begin + static_cast<std::ptrdiff_t>(lower), begin + static_cast<std::ptrdiff_t>(count),
                   along(axis));
  referenceCuts(range, first, lower, 1 - axis, out);
  referenceCuts(range, first + lower, count - lower, 1 - axis, out);
}

std::vector<int> reference(const std::vector<Point>& points) {
  std::vector<std::pair<Point, int>> kept;
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    // The comparison by value treats 0.0 and -0.0 as the same coordinate. The quadratic scan keeps
    // the first read of each point, with reading numbers starting at 1.
    const bool seen = std::any_of(kept.begin(), kept.end(),
                                  [&](const auto& k) { return k.first.x == points[i].x && k.first.y == points[i].y; });
    if (!seen) kept.push_back({points[i], i + 1});
  }
  std::vector<int> out;
  referenceCuts(kept, 0, kept.size(), 0, out);
  return out;
}

// Runs the ordering under test and translates its result into reading numbers, the form that
// reference returns. The positions index slots, and only the first distinct entries are read, so
// repeated points drop out.
std::vector<int> arranged(const std::vector<Point>& points) {
  std::vector<trisortrec> slots;
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    slots.push_back({{triSortKey(points[i].x), triSortKey(points[i].y)}, i + 1});
  }
  std::vector<std::int32_t> positions;
  const int distinct = triArrangeVertices(slots, positions);
  std::vector<int> out;
  for (int k = 0; k < distinct; ++k) out.push_back(slots[positions[k]].number);
  return out;
}

std::vector<Point> uniform(int n, double low, double high, std::mt19937_64& random) {
  std::uniform_real_distribution<double> u(low, high);
  std::vector<Point> p(n);
  // Braced initialisation evaluates from left to right, so x takes the first draw and y the
  // second.
  for (Point& q : p) q = {u(random), u(random)};
  return p;
}

// A small lattice read in random order, some points twice and zeros of both signs: ties on either axis.
std::vector<Point> latticeWithRepeats(int, std::mt19937_64& random) {
  std::vector<Point> p;
  for (int i = -6; i <= 6; ++i) {
    // The lattice has 13 * 11 = 143 distinct points. The 60 repeats and the extra origin below
    // raise the input to 204 points without adding a distinct one.
    for (int j = -5; j <= 5; ++j) p.push_back({i == 0 ? -0.0 : 0.5 * i, j == 0 ? 0.0 : 0.25 * j});
  }
  for (int k = 0; k < 60; ++k) p.push_back(p[random() % p.size()]);
  // The lattice holds its origin as (-0.0, 0.0), so this point has both signs reversed and must
  // still count as a repeat of it.
  p.push_back({0.0, -0.0});
  std::shuffle(p.begin(), p.end(), random);
  return p;
}

TEST(TriSortTest, ArrangementIsTheMedianCutsOfTheDistinctPoints) {
  struct Case {
    const char* name;
    // A plain function pointer, so the generators below cannot capture anything and get their size
    // and random source as arguments.
    std::vector<Point> (*make)(int, std::mt19937_64&);
    std::vector<int> sizes;
  };
  const Case cases[] = {
      {"uniform", [](int n, std::mt19937_64& r) { return uniform(n, 0.0, 1.0, r); }, {1, 2, 3, 4, 5, 7, 64, 5000}},
      {"clustered on a few values",
       [](int n, std::mt19937_64& r) {
         std::vector<Point> p = uniform(n, 0.0, 1.0, r);
         // Only about 3 * 7 = 21 different x values remain for 3000 points, so many comparisons
         // along x fall through to y. For example, (0.5, 0.5) gets x = 1 + 3e-9.
         for (Point& q : p) q.x = std::floor(q.x * 3) + 1e-9 * std::floor(q.y * 7);
         return p;
       },
       {3000}},
      // Spans too wide for equal-width buckets: the radix sort takes over.
      {"huge range", [](int n, std::mt19937_64& r) { return uniform(n, -1e308, 1e308, r); }, {2000}},
      {"infinite coordinates",
       [](int n, std::mt19937_64& r) {
         std::vector<Point> p = uniform(n, -1.0, 1.0, r);
         // Ordinary comparison in the reference puts this point last along x and the next one
         // first along y, and the sort keys have to agree.
         p[0].x = std::numeric_limits<double>::infinity();
         p[1].y = -std::numeric_limits<double>::infinity();
         return p;
       },
       {500}},
      {"lattice with repeats", latticeWithRepeats, {0}},
  };
  // One generator feeds the cases in turn, so adding or reordering a case changes the points of
  // those after it.
  std::mt19937_64 random(11);
  for (const Case& c : cases) {
    for (int n : c.sizes) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(n));
      const std::vector<Point> points = c.make(n, random);
      EXPECT_EQ(arranged(points), reference(points));
    }
  }
}

}  // namespace

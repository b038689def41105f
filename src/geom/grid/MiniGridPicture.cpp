/*
 * Builds the lines of a small oblique picture: a fixed block first, then the current slice across
 * it. The view direction's axis code picks the plane the slice lies in, its sign the end slices
 * are counted from, and the slice number becomes a whole-number offset along that axis.
 */
#include "geom/grid/MiniGridPicture.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"

namespace {

using Corners = std::array<std::array<int, 2>, 4>;

constexpr int kBlockColor = 1;

// The plane of the slice axis at the offset: corners 0 to 2 lie on faces the viewer sees, corner 3
// on the hidden ones. Returns whether the plane is the block's face towards the viewer.
bool planeAt(int axis, int code, int offset, Corners& c) {
  // The sign of the code decides which end the offset counts from: an offset of 4 gives y 11 for a
  // negative code and y 19 otherwise.
  if (axis == 3) {
    const int y = code < 0 ? 7 + offset : 23 - offset;
    c = {{{0, y}, {15, y}, {22, y - 7}, {7, y - 7}}};
    return y == 7;
  }
  if (axis == 2) {
    const int o = code > 0 ? offset : 7 - offset;
    c = {{{o, 7 - o}, {15 + o, 7 - o}, {15 + o, 23 - o}, {o, 23 - o}}};
    return o == 0;
  }
  const int x = code > 0 ? offset : 15 - offset;
  c = {{{x, 23}, {x, 7}, {x + 7, 0}, {x + 7, 16}}};
  return x == 15;
}

void addBlock(std::vector<MiniGridLine>& lines) {
  const int visible[9][4] = {{0, 7, 15, 7},  {15, 7, 15, 23}, {15, 23, 0, 23}, {0, 23, 0, 7},  {7, 0, 22, 0},
                             {22, 0, 22, 16}, {0, 7, 7, 0},    {15, 7, 22, 0},  {15, 23, 22, 16}};
  const int hidden[3][4] = {{0, 23, 7, 16}, {7, 16, 7, 0}, {7, 16, 22, 16}};
  for (const auto& l : visible) lines.push_back({l[0], l[1], l[2], l[3], kBlockColor, false});
  for (const auto& l : hidden) lines.push_back({l[0], l[1], l[2], l[3], kBlockColor, true});
}

// Edges 2 and 3 touch the hidden corner: dashed unless the plane is the face the viewer sees.
void addOutline(std::vector<MiniGridLine>& lines, const Corners& c, bool onFront, int color) {
  for (int e = 0; e < 4; ++e) {
    const auto& a = c[e];
    const auto& b = c[(e + 1) % 4];
    lines.push_back({a[0], a[1], b[0], b[1], color, e >= 2 && !onFront});
  }
}

}  // namespace

std::vector<MiniGridLine> orDrawMiniGrid() {
  std::vector<MiniGridLine> lines;
  const gridrec& g = ge3DGrid();
  if (!g.exists()) return lines;
  addBlock(lines);
  const int code = orGetDirectionAxis(orGetViewDirection());
  const int axis = std::abs(code);
  const int n = geAxisCellCount(g, code);
  // The block is already in the list, so a bad axis or count returns it without a slice, and n
  // cannot be zero in the division below.
  if (axis < 1 || axis > 3 || n < 1) return lines;
  const double span = axis == 3 ? 16.0 : axis == 2 ? 7.0 : 15.0;
  const int color = axis == 3 ? 6 : axis == 2 ? 12 : 16;
  const double step = span / n;
  const int s = orGetCurrentSlice();
  Corners first, second;
  // The product is rounded, not the step, so errors do not add up: with 5 cells on axis 3 the step
  // is 3.2 and slice 3 lies between offsets 6 and 10.
  const bool firstOnFront = planeAt(axis, code, static_cast<int>(std::lround((s - 1) * step)), first);
  addOutline(lines, first, firstOnFront, color);
  if (g.gridType != kCellCentred) return lines;
  const bool secondOnFront = planeAt(axis, code, static_cast<int>(std::lround(s * step)), second);
  addOutline(lines, second, secondOnFront, color);
  for (int c = 0; c < 4; ++c) lines.push_back({first[c][0], first[c][1], second[c][0], second[c][1], color, c == 3});
  return lines;
}

// Drawing the trails of a triangle list into the intensity image and reducing it to the frame image.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/geometry/TriList.h"
#include "core/view/ViewTransform.h"
#include "plots/animation/FlowTraceSteps.h"

namespace {

// A point of a trail segment in texture space with its brightness.
struct TrailPoint {
  double u = 0.0, v = 0.0, intensity = 0.0;
};

TrailPoint lerp(const TrailPoint& a, const TrailPoint& b) {
  return {(a.u + b.u) / 2, (a.v + b.v) / 2, (a.intensity + b.intensity) / 2};
}

unsigned char intensityByte(double i) { return i > 0 ? static_cast<unsigned char>(std::min(i, 255.0)) : 0; }

void raise(std::vector<unsigned char>& image, int w, int h, int x, int y, unsigned char value) {
  if (x < 0 || x >= w || y < 0 || y >= h) return;
  unsigned char& pixel = image[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
  pixel = std::max(pixel, value);
}

// Splits the cubic segment until its ends lie within a pixel of each other, raising the pixels of
// the ends; a segment dark at both ends or wholly beyond one side of the image is not split.
void fliRasterBezier(const TrailPoint c[4], std::vector<unsigned char>& image, int w, int h, int depth) {
  const double fx0 = c[0].u * w, fy0 = c[0].v * h, fx1 = c[3].u * w, fy1 = c[3].v * h;
  if (!std::isfinite(fx0) || !std::isfinite(fy0) || !std::isfinite(fx1) || !std::isfinite(fy1)) return;
  const int x0 = static_cast<int>(std::clamp(fx0, -1e9, 1e9)), y0 = static_cast<int>(std::clamp(fy0, -1e9, 1e9));
  const int x1 = static_cast<int>(std::clamp(fx1, -1e9, 1e9)), y1 = static_cast<int>(std::clamp(fy1, -1e9, 1e9));
  const unsigned char i0 = intensityByte(c[0].intensity), i1 = intensityByte(c[3].intensity);
  raise(image, w, h, x0, y0, i0);
  raise(image, w, h, x1, y1, i1);
  if (std::abs(x0 - x1) <= 1 && std::abs(y0 - y1) <= 1) return;
  if ((i0 == 0 && i1 == 0) || (x0 < 0 && x1 < 0) || (x0 > w && x1 > w) || (y0 < 0 && y1 < 0) || (y0 > h && y1 > h))
    return;
  if (depth > 40) return;
  // de Casteljau at one half.
  const TrailPoint a = lerp(c[0], c[1]), b = lerp(c[1], c[2]), d = lerp(c[2], c[3]);
  const TrailPoint ab = lerp(a, b), bd = lerp(b, d), mid = lerp(ab, bd);
  const TrailPoint first[4] = {c[0], a, ab, mid}, second[4] = {mid, bd, d, c[3]};
  fliRasterBezier(first, image, w, h, depth + 1);
  fliRasterBezier(second, image, w, h, depth + 1);
}

// A trail position: its place in texture space and its direction there, in texture units.
struct TrailNode {
  TrailPoint at;
  double tu = 0.0, tv = 0.0;
};

// How a world vector shows on the screen, in texture units: the view's projection is affine, so the
// screen displacement of a vector is linear in it.
struct ScreenMap {
  double u[3], v[3];
};

ScreenMap screenMap(double width, double height) {
  double ox = 0.0, oy = 0.0;
  maWorldToScreen(Point3d{}, &ox, &oy);
  ScreenMap m;
  const Point3d axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int k = 0; k < 3; ++k) {
    double sx = 0.0, sy = 0.0;
    maWorldToScreen(axes[k], &sx, &sy);
    m.u[k] = (sx - ox) / width;
    m.v[k] = (sy - oy) / height;
  }
  return m;
}

TrailNode node(const trilistrec& list, const flowparticlerec& p, const ScreenMap& map) {
  const trianglerec& t = list.triangles[static_cast<std::size_t>(std::abs(p.triangle) - 1)];
  const double w0 = p.weight0 / 255.0, w1 = p.weight1 / 255.0, w2 = 1.0 - w0 - w1;
  const auto uv = [&](int c) { return list.textureCoords[static_cast<std::size_t>(t.corner[c])]; };
  TrailNode n;
  n.at.u = w0 * uv(0).x + w1 * uv(1).x + w2 * uv(2).x;
  n.at.v = w0 * uv(0).y + w1 * uv(1).y + w2 * uv(2).y;
  const Point3d& d = p.velocity;
  n.tu = map.u[0] * d.x + map.u[1] * d.y + map.u[2] * d.z;
  n.tv = map.v[0] * d.x + map.v[1] * d.y + map.v[2] * d.z;
  return n;
}

}  // namespace

void fliDrawTrails(const trilistrec& list, double width, double height) {
  FlowTraceState& s = fliState();
  const int n = static_cast<int>(list.trailRings.size());
  if (n == 0 || list.textureCoords.size() < static_cast<std::size_t>(list.numPoints)) return;
  const double step = 255.0 / (n * s.decayRate);  // the fade of one trail position, in intensity
  const ScreenMap map = screenMap(width, height);
  const std::size_t particles = list.trailRings[0].size();
  for (std::size_t k = 0; k < particles; ++k) {
    int start = -1;
    for (int j = 0; j < n && start < 0; ++j)
      if (list.trailRings[static_cast<std::size_t>(j)][k].triangle < 0) start = j;
    if (start < 0) continue;
    const auto record = [&](int slot) -> const flowparticlerec& {
      return list.trailRings[static_cast<std::size_t>(slot % n)][k];
    };
    int phase = ((s.frame - start) % n + n) % n;
    if (phase == 0) phase = n;
    TrailNode a = node(list, record(start), map);
    a.at.intensity = record(start + 1).intensity - phase * step;
    for (int i = 1; i <= n; ++i) {
      const flowparticlerec& p = record(start + i);
      if (p.triangle == 0) break;
      --phase;
      TrailNode b = node(list, p, map);
      b.at.intensity = p.intensity - phase * step;
      if (a.at.intensity > 0 || b.at.intensity > 0) {
        const double di = b.at.intensity - a.at.intensity;
        const TrailPoint c[4] = {a.at,
                                 {a.at.u + a.tu / 3, a.at.v + a.tv / 3, a.at.intensity + di / 3},
                                 {b.at.u - b.tu / 3, b.at.v - b.tv / 3, a.at.intensity + 2 * di / 3},
                                 b.at};
        fliRasterBezier(c, s.intensity, s.imageWidth, s.imageHeight, 0);
      }
      a = b;
      if (phase == 0) {
        phase = n;
        a.at.intensity = b.at.intensity - n * step;
      }
    }
  }
}

void fliDownsampleImage(int width, int height, std::vector<unsigned char>& rgb) {
  const FlowTraceState& s = fliState();
  const std::size_t w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
  const std::size_t stride = 2 * w;
  rgb.assign(w * h * 3, 0);
  for (std::size_t r = 0; r < h; ++r) {
    const std::size_t top = 2 * (h - 1 - r);
    for (std::size_t c = 0; c < w; ++c) {
      const auto at = [&](std::size_t row, std::size_t column) { return s.intensity[row * stride + column]; };
      const int sum = at(top, 2 * c) + at(top, 2 * c + 1) + at(top + 1, 2 * c) + at(top + 1, 2 * c + 1);
      const auto gray = static_cast<unsigned char>(sum / 4);
      unsigned char* pixel = &rgb[(r * w + c) * 3];
      pixel[0] = pixel[1] = pixel[2] = gray;
    }
  }
}

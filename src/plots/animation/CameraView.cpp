/*
 * Turns a few key views into one view per frame, and copies views from and to the graphics window.
 * fliBuildCameraPath sorts a copy of the keys and walks the frames in order with a pair index that
 * only moves forward. Frames strictly between two keys go to between(), which blends linearly
 * except for the bearing, where shorterTurn supplies the angle.
 */
#include "plots/animation/CameraView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/view/ViewFit.h"
#include "core/view/ViewRecord.h"

namespace {

// Marks frames not yet given a view; it survives into the result only when there are no key views.
constexpr double kUnsetWidth = -9999999.0;

// b - a brought into (-180, 180], from the bearings' unit vectors.
double shorterTurn(double a, double b) {
  const double rad = std::numbers::pi / 180.0;
  const double ax = std::cos(a * rad), ay = std::sin(a * rad), bx = std::cos(b * rad), by = std::sin(b * rad);
  // Cross and dot product of the unit vectors give the signed angle: from 350 to 10 it is +20, not
  // -340.
  double d = std::atan2(ax * by - ay * bx, ax * bx + ay * by) / rad;
  if (d <= -180.0) d += 360.0;
  return d;
}

// Needs b.frame above a.frame, as their difference is the divisor. Frame 15 between keys at 10 and
// 30 gives s = 0.25; a bearing going from 350 to 10 is then 355, and later passes 360 without
// being wrapped.
ECameraView between(const ECameraView& a, const ECameraView& b, int frame) {
  const double s = static_cast<double>(frame - a.frame) / (b.frame - a.frame);
  const auto mix = [s](double x, double y) { return x + s * (y - x); };
  ECameraView v;
  v.bearing = a.bearing + s * shorterTurn(a.bearing, b.bearing);
  v.dip = mix(a.dip, b.dip);
  v.lookAtX = mix(a.lookAtX, b.lookAtX);
  v.lookAtY = mix(a.lookAtY, b.lookAtY);
  v.lookAtZ = mix(a.lookAtZ, b.lookAtZ);
  v.width = mix(a.width, b.width);
  return v;
}

}  // namespace

bool ECameraView::operator==(const ECameraView& o) const {
  return bearing == o.bearing && dip == o.dip && lookAtX == o.lookAtX && lookAtY == o.lookAtY &&
         lookAtZ == o.lookAtZ && width == o.width;
}

void ECameraView::FromCurrentView() {
  const viewrec& v = maGetView();
  frame = 0;
  bearing = maGetObliqueTheta();
  dip = maGetObliqueAlpha();
  lookAtX = v.at[kCurrentView].x + v.offset.x;
  lookAtY = v.at[kCurrentView].y + v.offset.y;
  lookAtZ = v.at[kCurrentView].z + v.offset.z;
  width = v.width[kCurrentView];
}

void ECameraView::Apply() const { maSetViewAngle(bearing, dip, lookAtX, lookAtY, lookAtZ, width, 0); }

std::vector<ECameraView> fliBuildCameraPath(const std::vector<ECameraView>& keyViews, int frames) {
  std::vector<ECameraView> path(static_cast<std::size_t>(std::max(frames, 0)));
  for (ECameraView& v : path) v.width = kUnsetWidth;
  if (keyViews.empty()) return path;
  std::vector<ECameraView> keys = keyViews;
  std::stable_sort(keys.begin(), keys.end(), [](const ECameraView& a, const ECameraView& b) { return a.frame < b.frame; });
  for (const ECameraView& k : keys)
    if (k.frame >= 0 && k.frame < frames) path[static_cast<std::size_t>(k.frame)] = k;
  std::size_t pair = 0;  // keys[pair] and keys[pair + 1] enclose the frame
  for (int f = 0; f < frames; ++f) {
    ECameraView& v = path[static_cast<std::size_t>(f)];
    if (f <= keys.front().frame) {
      v = keys.front();
    } else if (f >= keys.back().frame) {
      v = keys.back();
    } else {
      while (pair + 1 < keys.size() && keys[pair + 1].frame <= f) ++pair;
      if (keys[pair].frame == f) continue;
      // f is below the last key's frame here, so pair + 1 exists and its frame is above f.
      v = between(keys[pair], keys[pair + 1], f);
    }
  }
  return path;
}

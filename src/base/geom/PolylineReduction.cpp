/*
 * Thins a polyline over a doubly linked chain of indices. Each round scans the chain for the
 * flattest interior point, unlinks it and refreshes the angles of its neighbours; the survivors
 * are then copied out in input order.
 */
#include "base/geom/PolylineReduction.h"

#include <algorithm>
#include <cmath>

namespace {

// The angle runs from 0 for straight on to pi for a reversal, whichever way the line turns: (1, 0)
// followed by (0, 1) has cross 1 and dot 0, giving pi/2.
double turningAngle(const std::vector<double>& x, const std::vector<double>& y, int before, int at, int after) {
  const double ax = x[at] - x[before], ay = y[at] - y[before];
  const double bx = x[after] - x[at], by = y[after] - y[at];
  return std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by);
}

}  // namespace

void gmReducePolylineByAngle(const std::vector<double>& x, const std::vector<double>& y, int target,
                             std::vector<double>& outX, std::vector<double>& outY) {
  const int n = static_cast<int>(x.size());
  target = std::max(target, 2);
  // The outputs are cleared before the inputs are read, so they must be different vectors from x
  // and y.
  outX.clear();
  outY.clear();
  // Neighbours as index links; removed points leave the chain.
  std::vector<int> prev(n), next(n);
  std::vector<double> angle(n, 0.0);
  std::vector<bool> kept(n, true);
  for (int i = 0; i < n; ++i) {
    prev[i] = i - 1;
    next[i] = i + 1;
  }
  for (int i = 1; i + 1 < n; ++i) angle[i] = turningAngle(x, y, i - 1, i, i + 1);

  for (int remaining = n; remaining > target; --remaining) {
    // More than target, hence more than two, points remain here, so an interior point exists and
    // least gets set.
    int least = -1;
    for (int i = next[0]; i < n - 1; i = next[i])
      if (least < 0 || angle[i] < angle[least]) least = i;
    kept[least] = false;
    const int before = prev[least], after = next[least];
    next[before] = after;
    prev[after] = before;
    if (before > 0) angle[before] = turningAngle(x, y, prev[before], before, after);
    if (after < n - 1) angle[after] = turningAngle(x, y, before, after, next[after]);
  }
  for (int i = 0; i < n; ++i) {
    if (!kept[i]) continue;
    outX.push_back(x[i]);
    outY.push_back(y[i]);
  }
}

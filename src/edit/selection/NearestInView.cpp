/*
 * Finds the offered point closest to a click, comparing squared distances in view coordinates. The
 * pixel tolerance is converted once, on construction, so the view must stay the same until the
 * last Offer.
 */
#include "edit/selection/NearestInView.h"

#include <cmath>

#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"

NearestInView::NearestInView(int x, int y, double pixels)
    : px_(maScreenToViewX(x)),
      py_(maScreenToViewY(y)),
      tx_(std::fabs(pixels / maGetScaleX())),
      ty_(std::fabs(pixels / maGetScaleY())),
      tie_(0.01 * (tx_ * tx_ + ty_ * ty_)) {}

bool NearestInView::Offer(const Point3d& world) {
  const Point3d p = maWorldToViewCopy(world, true);
  if (std::fabs(p.x - px_) > tx_ || std::fabs(p.y - py_) > ty_) return false;
  const double d = (p.x - px_) * (p.x - px_) + (p.y - py_) * (p.y - py_);
  // With tx_ and ty_ both 8, tie_ is 0.01 * 128 = 1.28. After an answer at squared distance 9, a
  // point at 10 still wins if its z is larger, since 10 < 10.28.
  const bool take = !found_ || d < smallest_ || (d < answerDistance_ + tie_ && p.z > answerDepth_);
  if (!found_ || d < smallest_) smallest_ = d;
  if (!take) return false;
  found_ = true;
  answerDistance_ = d, answerDepth_ = p.z;
  return true;
}

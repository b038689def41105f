#pragma once
// The point nearest to a click among candidates offered one by one, as the node finders pick: a
// candidate counts within a tolerance in pixels (a box, not a circle); a later one wins when it is
// nearer in the view plane than any seen so far, or when it is within a tie band (1% of the squared
// tolerance diagonal) of the answer and lies in front of it, so a node hidden behind another does not
// steal the click.
#include "base/geom/Point3d.h"

class NearestInView {
 public:
  NearestInView(int x, int y, double pixels);
  // True when the world point became the answer.
  bool Offer(const Point3d& world);
  bool Found() const { return found_; }

 private:
  double px_, py_, tx_, ty_, tie_;
  bool found_ = false;
  double smallest_ = 0.0, answerDistance_ = 0.0, answerDepth_ = 0.0;
};

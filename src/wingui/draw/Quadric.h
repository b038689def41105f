#pragma once
// A GLU quadric for the length of one drawing call.
#include <GL/glu.h>

class drQuadric {
 public:
  drQuadric() : quadric_(gluNewQuadric()) {}
  ~drQuadric() { gluDeleteQuadric(quadric_); }
  drQuadric(const drQuadric&) = delete;
  drQuadric& operator=(const drQuadric&) = delete;
  GLUquadric* get() const { return quadric_; }

 private:
  GLUquadric* quadric_;
};

#pragma once
// The view's OpenGL set-up: model-view from the eye and projection from the view volume. Both do
// nothing until the drawing layer is ready; called from another thread, they run on the UI thread.
#include "base/geom/Point3d.h"

void maLookAt(const Point3d& eye, const Point3d& at, const Point3d& up);
void maSetOrthoProjection(double width, double height, double depth);

#pragma once
// Three-dimensional primitives: cylinders, cones, spheres, discs, ellipses, polygons, fans and
// strips. World points get the z magnification and lose the rotation centre before OpenGL sees
// them. Triangles and quadrilaterals of consecutive polygons share one open primitive. Called on
// another thread, each draws on the UI thread, except the fans and strips.
#include <cstdint>

#include "base/geom/Point3d.h"
#include "wingui/draw/Colors.h"

// Style 2 solid with end discs, else wire frame; at the base point as given.
void drCylinder(const Point3d& base, double height, double radius, int style);
// Style 1 outline, 2 solid with end discs, else solid.
void drCylinderBetweenPoints(const Point3d& first, const Point3d& second, int style, double radius, int slices);
void drConeBetweenPoints(const Point3d& base, const Point3d& tip, int style, double radius, int slices);
void drEllipse3D(double angleX, double angleY, double angleZ, const Point3d& centre, double width, double height,
                 int fill);
// Width and height in pixels.
void drDisk3D(const Point3d& centre, double width, double height, int fill);
void drSphere(double radius, int solid, int smoothNormals, const drColor& color);
void drSphere3D(double radius, const Point3d& centre, const drColor* color, int solid);
// Normals: one per corner, then the facet normal. Colour mode 0 current, 1 the first colour,
// 2 and more one per corner. Returns 0.
int drPolygon3D(int n, const Point3d* points, const Point3d* normals, int colorMode, const drColor* colors,
                int useNormals, int fill);
// Fans and strips: 1 without drawing off the UI thread.
int drTriangleFan3D(int n, const Point3d* points, const Point3d* normals, int reverse, const drColor* color);
int drTriangleStrip3D(int n, const Point3d* points, const Point3d* normals, int fill, const drColor* color);
// Pixels; filled, no outline; every call draws a separate polygon.
void drShadedPolygon(int n, const int* xs, const int* ys, const drColor& color);
void drPolygonFractions(int n, const Point2d* fractions, const drColor& color);
void drLineTo3DXYZ(double x, double y, double z);
void drMoveTo3DPoint(const Point3d& point);
uint32_t drRampDeviceColor(double t);
void drSetPackedColor(uint32_t packed);
// Sends a world point to OpenGL in offset space.
void drVertexWorld(const Point3d& point);

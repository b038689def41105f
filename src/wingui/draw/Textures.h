#pragma once
// Image textures, pattern textures and colour-ramp shading of values. Values carried by vertices
// become coordinates of a 1D texture holding the colour ramp, spread linearly over the ramp's
// range or, with the interval ramp, one texel run per interval between break values.
#include <cstdint>
#include <vector>

#include "base/geom/Point3d.h"
#include "wingui/draw/Colors.h"

struct drIntervalRamp {
  int width = 0;            // texture width in texels
  int texelsPerInterval = 0;
  double minimum = 0.0;
  double maximum = 0.0;
  std::vector<double> breaks;  // ascending

  // Takes ascending contour values; below minimumCount values a lowest value of -DBL_MAX is put
  // first. The range becomes the given first and last value. An empty list only empties the ramp.
  void SetValues(const std::vector<double>& values, int minimumCount);
  void Clear() { breaks.clear(); }
  // The texture coordinate of a value: linear at and beyond the range ends, else the texel run of
  // its interval. Linear also while the ramp has no values or no texture width to divide by.
  double Lookup(double value) const;
};

struct drValuedPoint {
  double x = 0.0, y = 0.0, z = 0.0, value = 0.0;
};

// Copies the ramp into the layer and maps every coloured vertex through it from then on.
void drSetContourRamp(const drIntervalRamp& ramp);
void drClearIntervalRamp();
double drValueToRampCoordinate(double value);

void drBeginTexture2D(int width, int height, const unsigned char* rgb);
// Makes a texture object in *texture (or, for null, fills the current record's image texture) from
// a size x size image of blue-green-red bytes, clamped at the edges.
void drCreateTexture(unsigned* texture, int size, const unsigned char* bgr);
void drDeleteTextures(int count, const unsigned* textures);
// The image texturing state of draped images: the front and back polygon modes saved into modes,
// texturing on with the texture modulating a white of the layer's alpha over filled faces; the end
// puts the modes back and turns texturing off.
void drBeginImageTexturing(int modes[2]);
void drEndImageTexturing(const int modes[2]);
// One polygon of the texture, nearest texels, with the texture coordinates two per vertex; normals
// (may be null) one per vertex.
void drTexturedPolygonOf(unsigned texture, int count, const Point3d* points, const Point3d* normals,
                         const double* texCoords);
// Each shown texture replaces the colour of a filled quadrilateral: corners 4i..4i+3 (less the
// rotation centre, all at the first corner's z) with the four texture coordinate pairs. Linear
// filtering when smooth, else nearest. Texturing is off afterwards.
void drDrawTexturedQuads(int count, const unsigned* textures, const unsigned char* shown, bool smooth,
                         const Point3d* corners, const double texCoords[8]);
// Texture coordinates are two per vertex; vertexCounts one per polygon.
int drTexturedPolygon3D(int count, const Point3d* points, const Point3d* normals, const double* texCoords,
                        const int* vertexCounts);
int drBeginColorTexture(unsigned char smoothing);
void drEndColorTexture();
int drIsColorTextureOn();
// Nothing for a number outside 1..19 or an unloaded pattern.
void drDrawBitmap(int pattern, const drColor& color, int repeatSize);
int drBeginPatternTexture();
float drEndTexture2D();
// Planar texture coordinates of a pattern-textured vertex, from the facet normal's dominant axis.
Point2d drPatternTexCoord(const Point3d& point, const Point3d* facetNormal, double zMagnification, int repeat);
// The pattern picture as 16 x 16 RGB texels, bottom row first: white pattern pixels take the colour;
// black ones stay black, or turn white on a dark colour.
std::vector<unsigned char> drPatternTexels(int pattern, const drColor& color);

void drMoveTo3DValue(const drValuedPoint& point);
void drLineTo3DValue(double x, double y, double z, double value);
int drPolygon3DSmooth(int n, const drValuedPoint* points, const Point3d* normals, int colorMode,
                      const drColor* colors, int fill);
int drTriangleFanValues(int n, const drValuedPoint* points, const Point3d* normals, int reverse);
int drTriangleStripValues(int n, const drValuedPoint* points, const Point3d* normals, int fill);
// Per-channel integer average of packed colours; 0 for none.
uint32_t drAverageColor(const std::vector<uint32_t>& colors);
void drResetTextures();

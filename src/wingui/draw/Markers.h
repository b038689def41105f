#pragma once
// Points and point markers of the current point size. On OpenGL a marker is a glyph of the layer
// font at a raster position, so it keeps its pixel size whatever the zoom. Shape 1 is round, any
// other square.

// Window pixels; in the world modes drawn as the device did: a filled box of the point size
// around the rounded, output-scaled position, or one pixel below size 1. Returns 0.
int drPoint(double x, double y, int shape);
// A world point (pixels in the screen mode).
void drPoint3D(double x, double y, double z, int shape);
void drPoint3DXYZ(double x, double y, double z, int shape);
// Glyph shapeIndex (0 round, 1 square) of the size index (clamped to 1..10) at the point.
void drMarkerAt(double x, double y, double z, int shapeIndex, int sizeIndex);
// Any glyph 0..14 of the layer font; 0 (nothing drawn) without its lists.
int drLayerFontGlyph3D(double x, double y, double z, int glyph, int sizeIndex);
// The marker's size index: the whole part of point size / font scale + 0.5.
int drMarkerSizeIndex();

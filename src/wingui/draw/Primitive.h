#pragma once
// The OpenGL primitive left open by a run of like calls, so that consecutive lines, triangles and
// quadrilaterals share one glBegin block. Any routine that needs something else closes it first.
//
// Codes: 0 close; 1 smooth points; 2 points; 3 lines; 4/5 filled/outlined triangles;
// 6/7 filled/outlined quadrilaterals; 8/9 filled/outlined polygon; others forget the open one.
enum drPrimitiveCode {
  kPrimNone = 0,
  kPrimSmoothPoints = 1,
  kPrimPoints = 2,
  kPrimLines = 3,
  kPrimFilledTriangles = 4,
  kPrimOutlinedTriangles = 5,
  kPrimFilledQuads = 6,
  kPrimOutlinedQuads = 7,
  kPrimFilledPolygon = 8,
  kPrimOutlinedPolygon = 9,
  kPrimGlyphSprites = 10,  // opened by drBeginGlyphSprites only
};

// Nothing when the code is open already; else closes the open primitive and begins the code's.
void drBeginPrimitive(int code);
// Opens a run of points that each stamp the glyph texture of side pixels centred on the point, the
// pixels a glyph bitmap at that raster position would cover, in the current colour unlit; nothing when
// that run is open already. Closing the run puts the texture and point state back.
void drBeginGlyphSprites(unsigned texture, int side);
// Closes the open primitive (glEnd) when there is one.
void drClosePrimitive();
// The primitive for a polygon of n corners: triangles (3), quadrilaterals (4) or a polygon.
int drPolygonPrimitive(int n, bool filled);

#pragma once
// The numbering order of a grid as the grid group of a project file stores it: "Orientation" (0 when
// the order is right-handed), "CompOrigin" (the corner of the grid's box holding cell (1, 1[, 1]):
// 1 low x low y, 2 high x low y, 3 high x high y, 4 low x high y, plus 4 at high z) and "Direction"
// (the i code). Each valid order maps to one triple and back.

struct gridcreaterec;

struct GridOrientation {
  int orientation = 0;
  int corner = 1;
  int direction = 1;
};

// The triple of signed axis codes (1 x, 2 y, 3 z). An invalid 3D order gives 1, 8, -2; an invalid
// 2D pair keeps the corner 4 and direction -2 defaults.
GridOrientation geOrientationOf3DCodes(int iAxis, int jAxis, int kAxis);
GridOrientation geOrientationOf2DCodes(int iAxis, int jAxis);

// The attributes of the present 3D and 2D grid's codes.
void geGet3DGridOrientation(int* orientation, int* corner, int* direction);
void geGet2DGridOrientation(int* orientation, int* corner, int* direction);
// The names the project file writer knows them by.
inline constexpr auto& geGet3DGridZopaOrientation = geGet3DGridOrientation;
inline constexpr auto& geGet2DGridZopaOrientation = geGet2DGridOrientation;

// Sets the record's i, j and k codes. An invalid direction or corner gives +x, +y, +z; a corner at
// the wrong end of the i axis keeps the record's j and k codes when they still make an order with
// the new i code (else +x, +y, +z).
void geSet3DGridCodesFromOrientation(int orientation, int corner, int direction, gridcreaterec& params);
// Sets the record's i and j codes; the corner follows from them and is not used.
void geSet2DGridCodesFromOrientation(int orientation, int corner, int direction, gridcreaterec& params);

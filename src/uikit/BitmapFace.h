#pragma once
// Where a bitmap button draws its picture: which bitmap a state shows and where it sits in the
// button, keeping clear of the button's edge.

struct BitmapButtonIds {
  int normal = 0, pressed = 0, disabled = 0;  // 0: none
};

struct FaceBitmap {
  int id = 0;
  bool dithered = false;  // the normal bitmap standing in for a missing disabled one
};
// Pressed shows the pressed bitmap when there is one; disabled shows the disabled bitmap, else the
// normal one dithered; everything else the normal one.
FaceBitmap bitmapButtonFace(const BitmapButtonIds& ids, bool pressed, bool disabled);

enum class FaceAlign { Start, End, Centre };
struct FaceAxis {
  int offset = 0;  // where the visible part starts, in button coordinates
  int skip = 0;    // how much of the bitmap's start is cut off
};
// Along one axis of the button: 3 borders from the start edge (Start), from the end edge (End), or
// centred, never nearer than 3 borders to the start edge. A bitmap too large for its place loses
// the excess at its start (End), half at each end (Centre) or at its end (Start, by clipping).
FaceAxis placeBitmapOnAxis(int buttonSize, int bitmapSize, int border, FaceAlign align);

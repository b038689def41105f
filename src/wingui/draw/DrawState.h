#pragma once
// The layer-wide drawing state shared by every drawing routine: the current record, colour,
// line and fill attributes, point size, scales, pen points, the open OpenGL primitive, the
// projection mode and the background colour. One instance for the process; drResetDrawState
// puts it back to the start-up values (tests start clean with it).
#include <cstdint>

#include "base/geom/Point3d.h"
#include "wingui/draw/Colors.h"

struct drDrawingRecord;

struct drDrawState {
  drDrawingRecord* current = nullptr;
  int currentNumber = -1;  // window number of the current record, -1 for none or a raw record
  int currentItem = -1;

  uint32_t color = 0;       // packed, red in the low byte
  unsigned char alpha = 0;  // sent with every colour; a transparency, see drSetTransparency
  bool blending = false;
  int drawMode = 0;         // 0 copy, 1 XOR, 2 OR, 3 AND-reverse
  int lineStyle = 0;        // style code of the line-style table
  int lineWidth = 1;
  bool fillPatterns = false;  // fill patterns switched on
  int fillPattern = 0;
  double pointSize = 1.0;     // requested size times the font scale
  float polygonOffset = 2.0f;
  bool listDefersOffset = false;  // a list being recorded applies the offset at its end

  double fontScale = 1.0;
  double outputScaleX = 1.0;
  double outputScaleY = 1.0;
  int outputKind = 0;  // 0 on screen, else the print or export job's kind
  // A window's drawing is being recorded for the clipboard: the current window stays and clearing
  // is skipped until the recording ends.
  bool recordingPicture = false;

  double textAngle = 0.0;
  bool textAngleChanged = false;
  unsigned textListBase = 0;
  // A font selected while a list records, before it had glyph lists (they cannot be made then): its
  // texts go into the list glyph by glyph. -1 when the glyph lists serve.
  int inlineTextFont = -1;

  Point2d pen;    // pixels
  Point3d pen3d;  // offset space: z magnified, rotation centre subtracted
  double penValue = 0.0;

  int openPrimitive = 0;
  unsigned spriteTexture = 0;  // the glyph of an open run of sprites
  int projectionMode = 0;  // 0 world, 1 screen pixels, 2 world on top
  drColor background;

  bool texture2D = false;     // pattern texture on
  bool texture1D = false;     // colour texture on
  bool imageLoaded = false;
  bool textureSmoothing = false;
  int patternRepeat = 1;
};

drDrawState& drState();
void drResetDrawState();

// The current record when it draws through OpenGL, else nullptr.
drDrawingRecord* drCurrentGLRecord();
int drHasOpenGL();
double drGetOutputScaleX();
double drGetOutputScaleY();
double drGetFontScale();
double drGetPointSize();
void drGetWindowSize(int* width, int* height);
void drGetPenPoint(double* x, double* y);
// The current drawing colour with the fourth byte 0.
void drGetColor(drColor* color);
void drGetTransparency(unsigned char* alpha, bool* on);
int drGetTextureSmoothing();
void drSetTextureSmoothing(int on);
int drIsImageTextureLoaded();
void drSetTextAngle(double degrees);
double drGetTextAngle();
void drClearTextAngleChanged();

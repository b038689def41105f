#pragma once
// The drawing record of a graphics window or canvas: the OpenGL surface it draws on, its named
// display lists, its font lists and the view block that keeps the window's own camera, light and
// background while another window is current. Every record of this program draws through OpenGL;
// where the layer used device-context drawing, the pixel primitives draw on the same surface
// through a temporary screen projection.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/geom/Point3d.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/DisplayListChain.h"
#include "wingui/draw/Fonts.h"
#include "wingui/draw/Lighting.h"

// What the record needs of the window system: its OpenGL context made current and released.
class drSurface {
 public:
  virtual ~drSurface() = default;
  virtual void makeCurrent() = 0;
  virtual void doneCurrent() = 0;
  // Puts the picture drawn so far on the screen.
  virtual void present() = 0;
};

// Record flags.
enum : unsigned {
  kRecordWindowDC = 0x2,
  kRecordMemory = 0x4,
  kRecordOpenGL = 0x8,
  kRecordFontChanged = 0x40,
  kRecordKeepsPicture = 0x4000,
  // The surface has no logic operations: exclusive-or drawing paints as copy.
  kRecordNoLogicOps = 0x8000,
};

// What a window keeps of the view, its light and its background while it is not current.
struct drViewBlock {
  // Current, previous and oblique view.
  std::array<double, 3> bearing{0.0, 0.0, 40.0};
  std::array<double, 3> dip{90.0, 90.0, 20.0};
  std::array<double, 3> width{};
  std::array<double, 3> height{};
  std::array<double, 3> depth{2.0, 2.0, 2.0};
  std::array<Point3d, 3> at{};
  Point3d offset;
  double zMagnification = 1.0;
  drLighting lighting{0, 0, 0, 0, 0.3, 0.5f, 0.5f};
  drColor background;
};

constexpr int kLayerFontSizes = 10;
constexpr int kLayerFontGlyphs = 15;

// The layer font's glyphs: as textures, stamped by point sprites, one texture per glyph and size; and
// as bitmap lists, fifteen from each size's base, for exclusive-or drawing.
struct drLayerFontGlyphSet {
  std::array<unsigned, kLayerFontSizes> bases{};  // size index 1..10; 0 = not loaded
  std::array<unsigned, kLayerFontSizes * kLayerFontGlyphs> textures{};  // 0 = not loaded
  std::array<int, kLayerFontSizes> sides{};                             // pixels, per size index
  unsigned texture(int sizeIndex, int glyph) const {
    return textures[static_cast<size_t>((sizeIndex - 1) * kLayerFontGlyphs + glyph)];
  }
};

struct drFontLists {
  FontHandle font = 0;
  unsigned base = 0;  // 224 lists for the characters 32..255
};

struct drDrawingRecord {
  drSurface* surface = nullptr;  // not owned; the window that shows the record
  unsigned flags = 0;
  int width = 0;
  int height = 0;
  drDisplayListChain lists;
  std::vector<drFontLists> fontLists;
  drLayerFontGlyphSet layerFont;
  // The pattern fills' textures, by pattern number (high byte) and packed colour. They go with the
  // context: a print job's record shares the window's, whose display lists may still bind them.
  std::map<uint32_t, unsigned> patternTextures;
  // The texture of draped images, named on first use. The context names the marker glyphs' textures
  // itself, so a fixed name could be one of theirs and the image would overwrite that glyph.
  unsigned imageTexture = 0;
  std::unique_ptr<drViewBlock> view;

  bool isOpenGL() const { return (flags & kRecordOpenGL) != 0; }
};

// Sets a record up for a surface of width x height pixels. With a view block, its initial view is
// a plan view of the whole client area and its background is the layer's background colour.
// The surface's context must be current: the layer's initial OpenGL state and the layer font
// lists are made in it. Returns 1.
int drInitDrawingRecord(drDrawingRecord* record, drSurface* surface, unsigned flags, int width, int height,
                        bool withView);
// Deletes the record's lists in its context and frees its view block; returns 1, 0 for null.
// The record's context is left not current.
int drReleaseDrawingRecord(drDrawingRecord* record);
// The layer's initial state of a new OpenGL context (front buffer, depth test, polygon offset 6).
void drSetupContextState();
// The largest texture size the context reported at set-up.
int drGetMaxTextureSize();

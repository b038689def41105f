#include "wingui/draw/Text.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "wingui/draw/Attributes.h"
#include "wingui/draw/DisplayLists.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/GlyphBitmap.h"
#include "wingui/draw/Primitive.h"
#include "wingui/draw/Projection.h"
#include "wingui/draw/RotatedText.h"
#include "wingui/draw/ViewLink.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

constexpr int kFirstChar = 32;
constexpr int kCharCount = 224;

FontHandle fontKey(FontHandle font) { return font > 2 ? font : 0; }

const drFont& fontRecord(FontHandle font) {
  const drFont* record = font > 2 ? drGetFont(font) : nullptr;
  return record ? *record : drDefaultFont();
}

unsigned buildFontLists(FontHandle font) {
  const GLuint base = glGenLists(kCharCount);
  if (base == 0) return 0;
  std::vector<drGlyphBitmap> glyphs(kCharCount);
  if (drGlyphRasterizer* rasterizer = drGetGlyphRasterizer())
    for (int i = 0; i < kCharCount; ++i)
      glyphs[static_cast<size_t>(i)] = rasterizer->glyph(fontRecord(font), drGetFontScale(), kFirstChar + i);
  drCompileGlyphLists(base, glyphs);
  return base;
}

void callTextLists(const std::string& text) {
  if (const FontHandle inline_ = drState().inlineTextFont; inline_ >= 0) {
    drGlyphRasterizer* rasterizer = drGetGlyphRasterizer();
    if (!rasterizer) return;
    std::vector<drGlyphBitmap> glyphs;
    for (const unsigned char c : text)
      if (c >= kFirstChar) glyphs.push_back(rasterizer->glyph(fontRecord(inline_), drGetFontScale(), c));
    drDrawGlyphs(glyphs);
    return;
  }
  glListBase(drState().textListBase);
  glCallLists(static_cast<GLsizei>(text.size()), GL_UNSIGNED_BYTE, text.data());
}

Point3d rasterPoint(double x, double y, double z) {
  if (drGetProjectionMode() == kProjectScreen) return {x, y, z};
  return drViewToOffsetSpace(x, y, z);
}

// The picture drawn with its origin on the current raster position.
void drawPicture(const drGlyphBitmap& picture) {
  GLint alignment = 4;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glBitmap(picture.width, picture.height, picture.originX, picture.originY, 0.0f, 0.0f,
           picture.bits.empty() ? nullptr : picture.bits.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

// Where a text's pixels are drawn from. A screen point is the raster position itself; a world point gives its
// own raster position, moved by the pixel offset, so that a text recorded in a display list stays on its point
// when the list replays under a panned, zoomed or turned view. Like a screen text, it lies over the scene.
class TextAnchor {
 public:
  explicit TextAnchor(const Point3d& point) : point_(point), world_(drGetProjectionMode() != kProjectScreen) {
    drClosePrimitive();
    if (!world_) return;
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
  }
  ~TextAnchor() {
    if (world_) glPopAttrib();
  }
  TextAnchor(const TextAnchor&) = delete;
  TextAnchor& operator=(const TextAnchor&) = delete;

  // The raster position at the point moved by (x, y) pixels, y down the screen; a screen position is cut to
  // whole pixels when asked.
  void place(double x, double y, bool wholePixels) const {
    if (!world_) {
      x += point_.x;
      y += point_.y;
      if (wholePixels) x = static_cast<int>(x), y = static_cast<int>(y);
      glRasterPos2d(x, y);
      return;
    }
    const Point3d p = rasterPoint(point_.x, point_.y, point_.z);
    glRasterPos3d(p.x, p.y, p.z);
    glBitmap(0, 0, 0.0f, 0.0f, static_cast<float>(x), static_cast<float>(-y), nullptr);
  }

 private:
  Point3d point_;
  bool world_;
};

// Draws the picture at the anchor's offset in the background colour, then puts the text colour back.
void drawInBackground(const TextAnchor& anchor, double x, double y, bool wholePixels, const drGlyphBitmap& box,
                      const drColor& background) {
  const uint32_t textColor = drState().color;
  drSetColor(background);
  anchor.place(x, y, wholePixels);
  drawPicture(box);
  drColor restore;
  drSetColorFromRGB(&restore, textColor);
  drSetColor(restore);
}

// A text turned by the angle, centred on the anchor's offset, over its turned background box when it has
// one. A bitmap takes the colour that is current when its raster position is set.
void drawTurnedText(drGlyphRasterizer& rasterizer, const drFont& font, const std::string& text,
                    const TextAnchor& anchor, double x, double y, double degrees, const drColor* background) {
  int ascent = 0, descent = 0;
  rasterizer.metrics(font, drGetFontScale(), &ascent, &descent);
  std::vector<drGlyphBitmap> glyphs;
  for (unsigned char c : text) glyphs.push_back(rasterizer.glyph(font, drGetFontScale(), c < kFirstChar ? ' ' : c));
  const drGlyphBitmap line = drTextLineBitmap(glyphs, ascent, descent);
  if (background) drawInBackground(anchor, x, y, false, drTurnedBitmap(drFilledBitmap(line), degrees), *background);
  anchor.place(x, y, false);
  drawPicture(drTurnedBitmap(line, degrees));
}

}  // namespace

int drSetFont(FontHandle font) {
  if (!ouIsGuiThread()) return ouCallInGuiThread([font] { return drSetFont(font); });
  drDrawingRecord* record = drCurrentGLRecord();
  if (!record) return 0;
  drClosePrimitive();
  const FontHandle key = fontKey(font);
  auto it = std::find_if(record->fontLists.begin(), record->fontLists.end(),
                         [key](const drFontLists& f) { return f.font == key; });
  unsigned base = it != record->fontLists.end() ? it->base : 0;
  if (base == 0) {
    // Making a glyph list while another list records would end that list at its first glyph.
    if (drIsRecordingDisplayList()) {
      drState().inlineTextFont = key;
      return 1;
    }
    base = buildFontLists(key);
    if (base == 0) return 0;
    record->fontLists.push_back({key, base});
  }
  drState().inlineTextFont = -1;
  drState().textListBase = base - kFirstChar;
  return 1;
}

int drText3D(const std::string& text, const Point3d& point, int dx, int dy) {
  // Labels drawn while a command runs on the application thread need the window's context.
  if (!ouIsGuiThread()) return ouCallInGuiThread([&] { return drText3D(text, point, dx, dy); });
  if (!drCurrentGLRecord()) return 0;
  drClosePrimitive();
  glPushAttrib(GL_LIST_BIT);
  const Point3d p = rasterPoint(point.x, point.y, point.z);
  glRasterPos3f(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
  // The offset moves the raster position by its pixels, dy up the screen. A list that records the
  // text then holds no viewport of the window's size at the time, which a replay after a resize
  // would leave to everything drawn after it.
  if (dx != 0 || dy != 0) glBitmap(0, 0, 0.0f, 0.0f, static_cast<float>(dx), static_cast<float>(dy), nullptr);
  callTextLists(text);
  glPopAttrib();
  return 0;
}

void drTextWithFont3D(const std::string& text, double x, double y, double z, uint32_t color) {
  if (!ouIsGuiThread()) return ouRunInGuiThread([&] { drTextWithFont3D(text, x, y, z, color); });
  if (!drCurrentGLRecord()) return;
  drClosePrimitive();
  glPushAttrib(GL_LIST_BIT | GL_CURRENT_BIT);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glRotated(drGetTextAngle(), 0.0, 0.0, 1.0);
  glColor4ub(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF, drState().alpha);
  const Point3d p = rasterPoint(x, y, z);
  glRasterPos3f(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
  callTextLists(text);
  glPopMatrix();
  glPopAttrib();
}

int drTextPacked3D(const std::string& text, double x, double y, double z, int, uint32_t color, FontHandle font) {
  if (!drState().current) return 1;
  drSetFont(font);
  drTextWithFont3D(text, x, y, z, color);
  return 1;
}

int drTextColor3D(const std::string& text, double x, double y, double z, FontHandle font, int alignment,
                  const drColor& color) {
  return drTextPacked3D(text, x, y, z, alignment, drColorToRGB(color), font);
}

int drTextCellHeight(FontHandle font) {
  drGlyphRasterizer* rasterizer = drGetGlyphRasterizer();
  if (!rasterizer) return 0;
  int ascent = 0, descent = 0;
  rasterizer->metrics(fontRecord(font), drGetFontScale(), &ascent, &descent);
  return ascent + descent;
}

int drTextAtPoint(const std::string& text, const Point3d& point, const drColor* background,
                  const double* angleDegrees, FontHandle font, int dx, int dy) {
  if (text.empty()) return 0;
  if (!drCurrentGLRecord()) return 1;
  const TextAnchor anchor(point);
  double x = dx, y = dy;
  drGlyphRasterizer* rasterizer = drGetGlyphRasterizer();
  const drFont& record = fontRecord(font);
  // A text in a font of its own turns with its angle; upright ones are drawn from the font's lists.
  if (const double turn = angleDegrees ? std::fmod(*angleDegrees, 360.0) : 0.0;
      rasterizer && font != 0 && std::isfinite(turn) && turn != 0.0) {
    drawTurnedText(*rasterizer, record, text, anchor, x, y, turn, background);
    return 1;
  }
  const int width = rasterizer ? rasterizer->textWidth(record, drGetFontScale(), text) : 0;
  int ascent = 0, descent = 0;
  if (rasterizer) rasterizer->metrics(record, drGetFontScale(), &ascent, &descent);
  if (angleDegrees) {
    // Bottom-centre aligned, then moved half the cell height down: centred on the point. The text
    // here is upright whatever the angle (the stock font does not turn), so the move is straight down.
    x -= width / 2.0;
    y += (ascent + descent) / 2.0 - descent;
  }
  if (background) {
    drGlyphBitmap box;
    box.width = width;
    box.height = ascent + descent;
    box.originY = static_cast<float>(descent);
    box.bits.resize(static_cast<size_t>(box.bytesPerRow() * box.height));
    drawInBackground(anchor, x, y, true, drFilledBitmap(box), *background);
  }
  drSetFont(font);
  glPushAttrib(GL_LIST_BIT);
  anchor.place(x, y, true);
  callTextLists(text);
  glPopAttrib();
  return 1;
}

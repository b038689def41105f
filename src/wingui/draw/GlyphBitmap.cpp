/*
 * Hands one-bit glyph pictures to glBitmap, either compiled into display lists or drawn at once,
 * and holds the pointer to the installed rasterizer.
 */
#include "wingui/draw/GlyphBitmap.h"

#include <GL/gl.h>

namespace {
drGlyphRasterizer* installed = nullptr;
}

void drSetGlyphRasterizer(drGlyphRasterizer* rasterizer) { installed = rasterizer; }
drGlyphRasterizer* drGetGlyphRasterizer() { return installed; }

namespace {

// glBitmap reads the glyphs' rows byte by byte.
class ByteRows {
 public:
  // Under the default alignment of 4, a 9-pixel row of two bytes would be read as four and the
  // glyph would shear.
  ByteRows() {
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  }
  ~ByteRows() { glPixelStorei(GL_UNPACK_ALIGNMENT, alignment_); }
  ByteRows(const ByteRows&) = delete;
  ByteRows& operator=(const ByteRows&) = delete;

 private:
  GLint alignment_ = 4;
};

void bitmap(const drGlyphBitmap& g) {
  // A glyph of zero size draws nothing but still moves the raster position by its advance.
  glBitmap(g.width, g.height, g.originX, g.originY, g.advance, 0.0f, g.bits.empty() ? nullptr : g.bits.data());
}

}  // namespace

void drCompileGlyphLists(unsigned base, const std::vector<drGlyphBitmap>& glyphs) {
  const ByteRows rows;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    // Glyph i goes into list base + i, so the caller must have reserved glyphs.size() consecutive
    // names.
    glNewList(base + static_cast<GLuint>(i), GL_COMPILE);
    bitmap(glyphs[i]);
    glEndList();
  }
}

void drDrawGlyphs(const std::vector<drGlyphBitmap>& glyphs) {
  const ByteRows rows;
  for (const drGlyphBitmap& g : glyphs) bitmap(g);
}

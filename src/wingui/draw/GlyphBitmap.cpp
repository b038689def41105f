#include "wingui/draw/GlyphBitmap.h"

#include <GL/gl.h>

namespace {
drGlyphRasterizer* installed = nullptr;
}

void drSetGlyphRasterizer(drGlyphRasterizer* rasterizer) { installed = rasterizer; }
drGlyphRasterizer* drGetGlyphRasterizer() { return installed; }

void drCompileGlyphLists(unsigned base, const std::vector<drGlyphBitmap>& glyphs) {
  GLint alignment = 4;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const drGlyphBitmap& g = glyphs[i];
    glNewList(base + static_cast<GLuint>(i), GL_COMPILE);
    glBitmap(g.width, g.height, g.originX, g.originY, g.advance, 0.0f, g.bits.empty() ? nullptr : g.bits.data());
    glEndList();
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

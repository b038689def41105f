/*
 * Sets up and tears down the record that ties a window's surface to its OpenGL lists, textures and
 * view. Set-up works in whichever context is current, while release makes the record's own context
 * current first, because list and texture names mean something only there.
 */
#include "wingui/draw/DrawingRecord.h"

#include <GL/gl.h>

#include "wingui/draw/DrawState.h"
#include "wingui/draw/LayerFont.h"
#include "wingui/draw/Lighting.h"
#include "wingui/draw/Primitive.h"

namespace {
// One value for the process, taken from the context set up last.
GLint maxTextureSize = 0;
constexpr int kFontListCount = 224;
}  // namespace

void drSetupContextState() {
  drSetLightModel(0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_DITHER);
  glShadeModel(GL_SMOOTH);
  glPolygonOffset(6.0f, 6.0f);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
}

int drGetMaxTextureSize() { return maxTextureSize; }

// Everything the record held is overwritten without freeing OpenGL objects, so a record in use has
// to go through drReleaseDrawingRecord first.
int drInitDrawingRecord(drDrawingRecord* record, drSurface* surface, unsigned flags, int width, int height,
                        bool withView) {
  *record = drDrawingRecord{};
  record->surface = surface;
  record->flags = flags;
  record->width = width;
  record->height = height;
  if (withView) {
    record->view = std::make_unique<drViewBlock>();
    drViewBlock& v = *record->view;
    v.width.fill(width);
    v.height.fill(height);
    // All three views start centred on the client area: 800 x 600 pixels gives (400, 300, 0).
    v.at.fill(Point3d{width / 2.0, height / 2.0, 0.0});
    v.background = drState().background;
  }
  if (record->isOpenGL()) {
    drSetupContextState();
    drLoadLayerFont(record->layerFont, drState().fontScale);
  }
  return 1;
}

int drReleaseDrawingRecord(drDrawingRecord* record) {
  if (!record) return 0;
  if (record->isOpenGL() && record->surface) {
    record->surface->makeCurrent();
    for (const drDisplayList& list : record->lists.lists()) glDeleteLists(list.number, 1);
    // Slots that were never loaded hold 0, which glDeleteTextures ignores, so the whole array can
    // be passed.
    glDeleteTextures(static_cast<GLsizei>(record->layerFont.textures.size()), record->layerFont.textures.data());
    for (unsigned base : record->layerFont.bases)
      if (base) glDeleteLists(base, kLayerFontGlyphs);
    for (const drFontLists& font : record->fontLists) glDeleteLists(font.base, kFontListCount);
    if (record->imageTexture) glDeleteTextures(1, &record->imageTexture);
    record->surface->doneCurrent();
  }
  // Without this the shared state would go on pointing at a record that has been emptied and may
  // soon be destroyed.
  if (drState().current == record) {
    drState().current = nullptr;
    drState().currentNumber = drState().currentItem = -1;
  }
  *record = drDrawingRecord{};
  return 1;
}

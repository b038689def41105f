/*
 * Draws bitmaps and RGBA pictures at world positions of the current OpenGL window. The two bitmap
 * routines turn the drBitmap into bottom-up bytes and share drawAtWorldPoint, which converts the
 * point and draws from its raster position. drImageOverWorldRect uses a temporary texture on a
 * quad instead, so its picture scales with the view. Drawing runs on the UI thread, and the
 * routines that change OpenGL state save it first and restore it before returning.
 */
#include "wingui/draw/WorldImages.h"

#include <GL/gl.h>

#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitive.h"
#include "wingui/draw/ViewLink.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

// Draws rows from the bottom up at the world point's raster position.
void drawAtWorldPoint(double x, double y, double z, int width, int height, GLenum format,
                      const std::vector<unsigned char>& pixels) {
  // Neither the raster position nor a pixel drawing may be set or issued inside glBegin and glEnd.
  drClosePrimitive();
  const Point3d p = drViewToOffsetSpace(x, y, z);
  // The position passes through the current matrices. If the point is clipped, OpenGL marks the
  // position invalid and draws none of the picture.
  glRasterPos3d(p.x, p.y, p.z);
  glDrawPixels(width, height, format, GL_UNSIGNED_BYTE, pixels.data());
}

// The converters index width x height pixels without checking, so a bitmap whose vector has
// another length must be turned away here.
bool hasPixels(const drBitmap& bitmap) {
  return !bitmap.pixels.empty() && bitmap.pixels.size() == static_cast<size_t>(bitmap.width) * bitmap.height;
}

}  // namespace

int drImage3D(double x, double y, double z, const drBitmap& bitmap) {
  return ouCallInGuiThread([&] {
    if (!drCurrentGLRecord() || !hasPixels(bitmap)) return 1;
    GLint alignment = 4;
    // The rows are padded to the alignment in force, so OpenGL finds each row's start without its
    // state being changed. The values OpenGL allows, 1, 2, 4 and 8, are those drBitmapToPixels
    // accepts.
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    unsigned char alpha = 0;
    bool transparent = false;
    drGetTransparency(&alpha, &transparent);
    const std::vector<unsigned char> pixels = drBitmapToPixels(bitmap, alignment, transparent ? 1 : 0, alpha);
    if (pixels.empty()) return 1;
    drawAtWorldPoint(x, y, z, bitmap.width, bitmap.height, transparent ? GL_RGBA : GL_RGB, pixels);
    return 0;
  });
}

int drDrawTransparentBitmap(double x, double y, double z, const drBitmap& bitmap, drColor key) {
  return ouCallInGuiThread([&] {
    if (!drCurrentGLRecord() || !hasPixels(bitmap)) return 1;
    // Four bytes a pixel need no row padding; alpha kind 1 with alpha 1 makes every pixel opaque.
    std::vector<unsigned char> pixels = drBitmapToPixels(bitmap, 4, 1, 1);
    // The key is compared by red, green and blue, exactly; a match gets alpha 0 and the others
    // keep 255.
    for (size_t i = 0; i + 3 < pixels.size(); i += 4)
      if (pixels[i] == key.red && pixels[i + 1] == key.green && pixels[i + 2] == key.blue) pixels[i + 3] = 0;
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_PIXEL_MODE_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // With blending off and the threshold at one half, a pixel is either written in full (alpha
    // 255) or dropped (alpha 0).
    glDisable(GL_BLEND);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.5f);
    drawAtWorldPoint(x, y, z, bitmap.width, bitmap.height, GL_RGBA, pixels);
    glPopClientAttrib();
    glPopAttrib();
    return 0;
  });
}

drBitmap drBitmapFromColumns(const std::vector<uint32_t>& pixels, int width, int height) {
  std::vector<uint32_t> rows(static_cast<size_t>(width) * height);
  if (width < 0 || height < 0 || pixels.size() < rows.size()) return {};
  // Turns column order into row order. At width 2 and height 3, the top pixel of the second column
  // is read from index 3 and stored at index 1.
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      rows[static_cast<size_t>(y) * width + x] = pixels[static_cast<size_t>(x) * height + y];
  return drBitmapFromPixels(rows, width, height);
}

int drImageOverWorldRect(double minX, double minY, double maxX, double maxY, double z, int width, int height,
                         const std::vector<unsigned char>& rgba) {
  return ouCallInGuiThread([&] {
    // Four bytes a pixel: a 2 x 3 picture needs at least 24 bytes, and more are ignored.
    if (!drCurrentGLRecord() || width < 1 || height < 1 || rgba.size() < static_cast<size_t>(width) * height * 4)
      return 1;
    drClosePrimitive();
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT | GL_DEPTH_BUFFER_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps, and with a single level the texture would
    // count as incomplete. Nearest sampling also keeps alpha values from mixing at edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // Replacing takes the texel as it is, so the current drawing colour does not tint the picture.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glEnable(GL_ALPHA_TEST);
    // Alpha 128 and above passes, 127 and below is dropped.
    glAlphaFunc(GL_GREATER, 0.5f);
    // An underlay: what is drawn later at its height, its wash included, is drawn over it.
    glDepthMask(GL_FALSE);
    // Texture rows run from the top of the picture, world y up.
    const Point3d corners[4] = {drViewToOffsetSpace(minX, maxY, z), drViewToOffsetSpace(maxX, maxY, z),
                                drViewToOffsetSpace(maxX, minY, z), drViewToOffsetSpace(minX, minY, z)};
    // Paired by index with the corners: texture row 0 is the first row uploaded, the picture's
    // top, and so belongs to maxY.
    const float texture2[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
      glTexCoord2f(texture2[i][0], texture2[i][1]);
      glVertex3d(corners[i].x, corners[i].y, corners[i].z);
    }
    glEnd();
    // The texture lives for this one call. Popping the attributes afterwards brings back the
    // earlier binding and modes.
    glDeleteTextures(1, &texture);
    glPopClientAttrib();
    glPopAttrib();
    return 0;
  });
}

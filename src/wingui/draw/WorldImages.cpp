#include "wingui/draw/WorldImages.h"

#include <GL/gl.h>

#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitive.h"
#include "wingui/draw/ViewLink.h"
#include "wingui/os/GuiThreadCall.h"

int drImage3D(double x, double y, double z, const drBitmap& bitmap) {
  return ouCallInGuiThread([&] {
    if (!drCurrentGLRecord() || bitmap.pixels.size() != static_cast<size_t>(bitmap.width) * bitmap.height) return 1;
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    unsigned char alpha = 0;
    bool transparent = false;
    drGetTransparency(&alpha, &transparent);
    const std::vector<unsigned char> pixels = drBitmapToPixels(bitmap, alignment, transparent ? 1 : 0, alpha);
    if (pixels.empty()) return 1;
    drClosePrimitive();
    const Point3d p = drViewToOffsetSpace(x, y, z);
    glRasterPos3d(p.x, p.y, p.z);
    glDrawPixels(bitmap.width, bitmap.height, transparent ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return 0;
  });
}

drBitmap drBitmapFromColumns(const std::vector<uint32_t>& pixels, int width, int height) {
  std::vector<uint32_t> rows(static_cast<size_t>(width) * height);
  if (width < 0 || height < 0 || pixels.size() < rows.size()) return {};
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      rows[static_cast<size_t>(y) * width + x] = pixels[static_cast<size_t>(x) * height + y];
  return drBitmapFromPixels(rows, width, height);
}

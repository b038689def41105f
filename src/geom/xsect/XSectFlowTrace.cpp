#include "geom/xsect/XSectFlowTrace.h"

#include <algorithm>
#include <vector>

#include "core/geometry/TriList.h"
#include "core/geometry/TriListNeighbors.h"
#include "plots/animation/FlowTrace.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/Textures.h"

namespace {

// Textures of a power-of-two size work on every OpenGL; the frame image is stretched onto one.
constexpr int kTextureSize = 1024;

std::vector<unsigned char> stretched(const flFrameImage& image) {
  std::vector<unsigned char> out(static_cast<std::size_t>(kTextureSize) * kTextureSize * 3);
  for (int r = 0; r < kTextureSize; ++r) {
    const int sr = r * image.height / kTextureSize;
    for (int c = 0; c < kTextureSize; ++c) {
      const int sc = c * image.width / kTextureSize;
      const unsigned char* from = &image.rgb[(static_cast<std::size_t>(sr) * image.width + sc) * 3];
      std::copy(from, from + 3, &out[(static_cast<std::size_t>(r) * kTextureSize + c) * 3]);
    }
  }
  return out;
}

}  // namespace

bool xsDrawLayerFlowTrace(trilistrec* list) {
  if (!list || list->numTriangles <= 0) return false;
  flGetTrilistNeighbors(list);
  flFrameImage image;
  const bool made = flGenFlowData(list, &image);
  // Seeding shows its progress, and painting the progress bar may have taken the drawing context.
  drRetakeCurrentContext();
  if (!made) return false;
  const std::size_t corners = static_cast<std::size_t>(list->numTriangles) * 3;
  std::vector<Point3d> points, normals;
  std::vector<double> texCoords;
  points.reserve(corners);
  texCoords.reserve(corners * 2);
  const bool withNormals = list->numNormals > 0;
  if (withNormals) normals.reserve(corners);
  for (int t = 0; t < list->numTriangles; ++t) {
    const trianglerec& tri = list->triangles[static_cast<std::size_t>(t)];
    for (int c = 0; c < 3; ++c) {
      const auto point = static_cast<std::size_t>(tri.corner[c]);
      points.push_back(list->points[point]);
      if (withNormals) normals.push_back(list->normals[static_cast<std::size_t>(tri.cornerNormal[c])]);
      // The frame image runs bottom row first; texture v runs down the screen.
      texCoords.push_back(list->textureCoords[point].x);
      texCoords.push_back(1.0 - list->textureCoords[point].y);
    }
  }
  const std::vector<int> vertexCounts(static_cast<std::size_t>(list->numTriangles), 3);
  // The streaks lie on the section's own faces: drawn a step nearer, they win the depth test.
  drIncrementPolygonOffset(0);
  drBeginTexture2D(kTextureSize, kTextureSize, stretched(image).data());
  drTexturedPolygon3D(list->numTriangles, points.data(), withNormals ? normals.data() : nullptr, texCoords.data(),
                      vertexCounts.data());
  drIncrementPolygonOffset(1);
  return true;
}

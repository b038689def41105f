#include "geom/xsect/XSectFlowTrace.h"

#include <vector>

#include "core/geometry/TriList.h"
#include "core/geometry/TriListNeighbors.h"
#include "plots/animation/FlowTrace.h"
#include "wingui/draw/Textures.h"

bool xsDrawLayerFlowTrace(trilistrec* list) {
  if (!list || list->numTriangles <= 0) return false;
  flGetTrilistNeighbors(list);
  flFrameImage image;
  if (!flGenFlowData(list, &image)) return false;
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
  drBeginTexture2D(image.width, image.height, image.rgb.data());
  drTexturedPolygon3D(list->numTriangles, points.data(), withNormals ? normals.data() : nullptr, texCoords.data(),
                      vertexCounts.data());
  drEndTexture2D();
  return true;
}

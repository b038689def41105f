/*
 * Converts a triangle list between its record form and flat arrays in an HDF5 mesh group. Writing
 * splits points, normals and triangles into columns. Reading loads the columns into local vectors,
 * checks their sizes and indices against each other, and then fills the caller's list. Both
 * directions rely on the same dataset names and the same order of values, so a change to one needs
 * the matching change in the other.
 */
#include "geom/solid/records/TriListGroups.h"

#include <array>
#include <new>
#include <string>
#include <vector>

#include "core/geometry/TriList.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedMeshes.h"
#include "zopa/ZQNumberLists.h"
#include "zopa/ZQWholeArrays.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaGroups.h"

namespace {

constexpr const char* kTriListGroupsExtentNames[6] = {"Min x", "Min y", "Min z", "Max x", "Max y", "Max z"};
// Three corner normals followed by the face normal: triangle 2 owns entries 8 to 11 of "Norm Id".
constexpr int kNormalIdsPerTriangle = 4;

herr_t triListGroupsCloseGroup(hid_t group) { return H5Gclose(group); }

H5Handle openProperties(hid_t mesh) {
  hid_t group = -1;
  if (zqOpenPropertyGroup(mesh, &group) < 0) throw ZQFileError();
  return H5Handle(group, triListGroupsCloseGroup);
}

// found starts as false, so a lookup that leaves it untouched counts as absent.
bool triListGroupsExists(hid_t loc, const char* name) {
  bool found = false;
  zqDatasetExists(loc, name, &found);
  return found;
}

// Picks one coordinate of each point through a member pointer: &Point3d::y on (1, 2, 3) and (4, 5,
// 6) gives 2, 5.
std::vector<double> column(const std::vector<Point3d>& points, double Point3d::*axis) {
  std::vector<double> values;
  values.reserve(points.size());
  for (const Point3d& p : points) values.push_back(p.*axis);
  return values;
}

[[noreturn]] void refuse(const std::string& what) { throw ZQOtherError("Invalid triangle list: " + what + "."); }

}  // namespace

bool daiWriteHdf5Trilist(hid_t group, const trilistrec& list, bool withElementIds, int compression) {
  const double extents[6] = {list.min.x, list.min.y, list.min.z, list.max.x, list.max.y, list.max.z};
  for (int k = 0; k < 6; ++k) zqWriteDoubleArray(group, kTriListGroupsExtentNames[k], 1, &extents[k], -1);

  const int numPoints = list.numPoints;
  zqSetNodeCount(group, numPoints);
  if (numPoints > 0) {
    // The temporary column lives until the end of the full expression, so the pointer from data()
    // stays valid during the write.
    zqWriteNodeX(group, numPoints, column(list.points, &Point3d::x).data(), compression);
    zqWriteNodeY(group, numPoints, column(list.points, &Point3d::y).data());
    zqWriteNodeZ(group, numPoints, column(list.points, &Point3d::z).data());
  }
  const int numTriangles = list.numTriangles;
  zqSetElementCount(group, numTriangles);
  // Triangle t fills corners 3t to 3t+2 and normalIds 4t to 4t+3; the reader unpacks them with the
  // same arithmetic.
  std::vector<int> corners, types, normalIds;
  for (int t = 0; t < numTriangles; ++t) {
    const trianglerec& tri = list.triangles[static_cast<size_t>(t)];
    corners.insert(corners.end(), tri.corner, tri.corner + 3);
    types.push_back(tri.type);
    normalIds.insert(normalIds.end(), tri.cornerNormal, tri.cornerNormal + 3);
    normalIds.push_back(tri.faceNormal);
  }
  if (numTriangles > 0) zqWriteElementNodeIds(group, numTriangles, 3, corners.data(), compression);

  H5Handle properties = openProperties(group);
  // Written even when there are no triangles, because the reader loads "Triangle Type" without
  // asking whether it exists.
  zqWriteIntArray(properties.get(), "Triangle Type", numTriangles, types.data(), compression);
  zqWriteIntArray(properties.get(), "Norm Id", kNormalIdsPerTriangle * numTriangles, normalIds.data(), compression);
  // The ids count per point, not per triangle, so elementIds must hold at least numPoints entries.
  if (withElementIds && !list.elementIds.empty())
    zqWriteIntArray(properties.get(), "Element Id", numPoints, list.elementIds.data(), compression);
  if (list.numNormals > 0) {
    const int n = list.numNormals;
    zqWriteDoubleArray(properties.get(), "X Normals", n, column(list.normals, &Point3d::x).data(), compression);
    zqWriteDoubleArray(properties.get(), "Y Normals", n, column(list.normals, &Point3d::y).data(), compression);
    zqWriteDoubleArray(properties.get(), "Z Normals", n, column(list.normals, &Point3d::z).data(), compression);
  }
  return true;
}

bool daiReadHdf5Trilist(hid_t group, trilistrec& list) {
  // Preset from the list, so an extent missing from the group keeps the value the list came with.
  double extents[6] = {list.min.x, list.min.y, list.min.z, list.max.x, list.max.y, list.max.z};
  for (int k = 0; k < 6; ++k)
    if (triListGroupsExists(group, kTriListGroupsExtentNames[k])) zqReadDoubleArray(group, kTriListGroupsExtentNames[k], 1, &extents[k]);

  // Every array is read at its stored size and checked against the counts, so a count written by
  // another program cannot make us allocate more than the file holds.
  int numPoints = 0, numTriangles = 0;
  zqGetNodeCount(group, &numPoints);
  zqGetElementCount(group, &numTriangles);
  if (numPoints < 0 || numTriangles < 0) refuse("negative count");
  std::vector<Point3d> points;
  if (numPoints > 0) zqReadPointList(group, "Nodes/NodeLocs", &points);
  // A count of zero skips the read above and passes here with an empty vector, so a group without
  // points needs no node dataset.
  if (static_cast<int>(points.size()) != numPoints) refuse("\"NumNodes\" differs from the stored points");
  std::vector<int> corners;
  if (numTriangles > 0) {
    std::array<int, 2> dims{};
    zqReadIntArray2D(group, "Elements/Nodeids", &corners, &dims);
    if (dims[0] != numTriangles || dims[1] != 3) refuse("\"NumElems\" differs from the stored triangles");
  }
  for (int corner : corners)
    if (corner < 0 || corner >= numPoints) refuse("a triangle corner lies outside the point list");

  H5Handle properties = openProperties(group);
  std::vector<int> types, normalIds, elementIds;
  zqReadIntVector(properties.get(), "Triangle Type", &types);
  if (static_cast<int>(types.size()) != numTriangles) refuse("\"Triangle Type\" differs from the triangle count");
  if (triListGroupsExists(properties.get(), "Element Id")) {
    zqReadIntVector(properties.get(), "Element Id", &elementIds);
    // Optional arrays of the wrong length are discarded instead of refused; the list then loads
    // without them.
    if (static_cast<int>(elementIds.size()) != numPoints) elementIds.clear();
  }
  if (triListGroupsExists(properties.get(), "Norm Id")) {
    zqReadIntVector(properties.get(), "Norm Id", &normalIds);
    // Ten triangles need exactly 40 entries. With any other length the indices in the triangle
    // records keep their initial values.
    if (static_cast<int>(normalIds.size()) != kNormalIdsPerTriangle * numTriangles) normalIds.clear();
  }
  std::vector<double> normals[3];
  const char* normalNames[3] = {"X Normals", "Y Normals", "Z Normals"};
  for (int k = 0; k < 3; ++k)
    if (triListGroupsExists(properties.get(), normalNames[k])) zqReadDoubleVector(properties.get(), normalNames[k], &normals[k]);
  const size_t numNormals = normals[0].size();
  const bool withNormals = numNormals > 0 && normals[1].size() == numNormals && normals[2].size() == numNormals;
  // Without usable normals there is no range to check against, so the indices pass as stored.
  for (int id : normalIds)
    if (withNormals && (id < 0 || static_cast<size_t>(id) >= numNormals)) refuse("a normal index lies outside the normals");

  // The refusals all happen above, so a refused group leaves the list untouched. Running out of
  // memory in this block can leave it partly filled with its counts not yet set, so after false
  // the caller should discard it, as loadList does.
  try {
    list.points = std::move(points);
    // The group stores no point flags, so each point starts at -1.
    list.pointFlags.assign(static_cast<size_t>(numPoints), -1);
    list.elementIds = std::move(elementIds);
    list.triangles.resize(static_cast<size_t>(numTriangles));
    for (int t = 0; t < numTriangles; ++t) {
      trianglerec& tri = list.triangles[static_cast<size_t>(t)];
      for (int k = 0; k < 3; ++k) tri.corner[k] = corners[static_cast<size_t>(3 * t + k)];
      if (!normalIds.empty()) {
        const int* ids = &normalIds[static_cast<size_t>(kNormalIdsPerTriangle * t)];
        for (int k = 0; k < 3; ++k) tri.cornerNormal[k] = ids[k];
        tri.faceNormal = ids[3];
      }
      tri.type = types[static_cast<size_t>(t)];
    }
    list.normals.clear();
    if (withNormals)
      for (size_t n = 0; n < numNormals; ++n) list.normals.push_back({normals[0][n], normals[1][n], normals[2][n]});
  } catch (const std::bad_alloc&) {
    return false;
  }
  // The counts are set last, once the arrays they describe are complete.
  list.numPoints = numPoints;
  list.numTriangles = numTriangles;
  list.numNormals = static_cast<int>(list.normals.size());
  list.min = {extents[0], extents[1], extents[2]};
  list.max = {extents[3], extents[4], extents[5]};
  return true;
}

/*
 * Converts nested point vectors to and from HDF5 variable-length sequences. Both directions build
 * the same type in polylineType and describe each polyline by an hvl_t of length and pointer.
 * Writing lends the caller's memory to HDF5, while reading receives memory that HDF5 allocates and
 * that has to be given back.
 */
#include "zopa/ZQPolylines.h"

#include "zopa/CheckedDeflate.h"
#include "zopa/H5Handle.h"
#include "zopa/ZopaQueries.h"

#include <cstddef>

namespace {

// The point compound over Point2d in memory; HDF5 converts by member name, so the file layout is the
// one built here whatever the compiler does with the struct.
H5Handle polylineType() {
  H5Handle point(H5Tcreate(H5T_COMPOUND, sizeof(Point2d)), H5Tclose);
  if (!point.valid() || H5Tinsert(point.get(), "x", offsetof(Point2d, x), H5T_NATIVE_DOUBLE) < 0 ||
      H5Tinsert(point.get(), "y", offsetof(Point2d, y), H5T_NATIVE_DOUBLE) < 0)
    return {};
  // The sequence type keeps its own copy of the point type, so closing the point handle on return
  // does no harm.
  return {H5Tvlen_create(point.get()), H5Tclose};
}

}  // namespace

bool zqWritePolylines(hid_t loc, const char* name, const std::vector<std::vector<Point2d>>& polylines) {
  H5Handle type = polylineType();
  if (!type.valid()) return false;
  std::vector<hvl_t> sequences;
  sequences.reserve(polylines.size());
  // No points are copied, so the polylines must stay unchanged until H5Dwrite returns. The cast is
  // needed because hvl_t holds a non-const pointer; writing does not modify the points. Polylines
  // of 3 and 0 points give two elements of lengths 3 and 0.
  for (const auto& line : polylines) sequences.push_back({line.size(), const_cast<Point2d*>(line.data())});
  const hsize_t n = polylines.size();
  H5Handle space = h5Space(1, &n, nullptr);
  if (!space.valid()) return false;
  H5Handle dataset(H5Dcreate2(loc, name, type.get(), space.get(), H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT), H5Dclose);
  if (!dataset.valid()) return false;
  return H5Dwrite(dataset.get(), type.get(), H5S_ALL, H5S_ALL, H5P_DEFAULT, sequences.data()) >= 0;
}

bool zqReadPolylines(hid_t loc, const char* name, std::vector<std::vector<Point2d>>* polylines) {
  H5Handle type = polylineType();
  if (!type.valid()) return false;
  H5Handle dataset = h5OpenDataset(loc, name);
  if (!dataset.valid()) return false;
  H5Handle space = h5DatasetSpace(dataset.get());
  std::vector<hsize_t> dims;
  if (!space.valid() || !xfiSimpleExtent(space.get(), &dims, nullptr) || dims.size() != 1) return false;
  std::vector<hvl_t> sequences(static_cast<size_t>(dims[0]), hvl_t{0, nullptr});
  if (xfiReadDataset(dataset.get(), type.get(), H5S_ALL, H5S_ALL, sequences.data()) < 0) return false;
  // The caller's list is first touched here, so a failure above leaves its old contents.
  polylines->resize(sequences.size());
  for (size_t i = 0; i < sequences.size(); ++i) {
    const auto* points = static_cast<const Point2d*>(sequences[i].p);
    (*polylines)[i].assign(points, points + sequences[i].len);
  }
  // Frees the point arrays HDF5 allocated during the read. It must follow the copying above, and
  // needs the space to know how many sequences to visit.
  H5Dvlen_reclaim(type.get(), space.get(), H5P_DEFAULT, sequences.data());
  return true;
}

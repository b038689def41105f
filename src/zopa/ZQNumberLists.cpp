/*
 * Moves containers of numbers to and from datasets by way of one contiguous buffer. Vector reads
 * ask for the dataset's size, allocate, then read, in that order. Points and double rows are
 * flattened row by row and share zqWriteDoubleArray2D, while time rows create the dataset from row
 * 0 and append the others. zqCheckStatus turns a failing status into an exception; zqWriteTimeRows
 * hands its status back instead.
 */
#include "zopa/ZQNumberLists.h"

#include "zopa/CreateProps.h"
#include "zopa/ZQWholeArrays.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaAppend.h"
#include "zopa/ZopaArrays.h"
#include "zopa/ZopaQueries.h"
#include "zopa/ZopaResult.h"

#include <algorithm>

namespace {

// The reader is passed in as a function pointer, so the three public vector readers differ in
// nothing but element type. The list is resized before the read, so a read that throws leaves it
// holding zeros, not its old contents.
template <typename T>
int readWhole(hid_t loc, const char* name, std::vector<T>* values, int (*read)(hid_t, const char*, int, T*)) {
  int n = 0;
  zqCheckStatus(xfGetDatasetSize(loc, name, &n));
  values->assign(static_cast<size_t>(n), T(0));
  zqCheckStatus(read(loc, name, n, values->data()));
  return 1;
}

}  // namespace

int zqReadIntVector(hid_t loc, const char* name, std::vector<int>* values) {
  return readWhole(loc, name, values, xfReadIntArray);
}
int zqReadFloatVector(hid_t loc, const char* name, std::vector<float>* values) {
  return readWhole(loc, name, values, xfReadFloatArray);
}
int zqReadDoubleVector(hid_t loc, const char* name, std::vector<double>* values) {
  return readWhole(loc, name, values, xfReadDoubleArray);
}

int zqWriteByteArrayAsInt(hid_t loc, const char* name, int n, const unsigned char* values, int deflate) {
  // A negative n gives an empty copy here, while the writer still receives n itself and decides
  // what to do with it.
  const std::vector<int> widened(values, values + std::max(n, 0));
  return zqCheckStatus(xfWriteIntArray(loc, name, n, widened.data(), deflate));
}

int zqReadByteArrayFromInt(hid_t loc, const char* name, int n, unsigned char* values) {
  std::vector<int> stored(static_cast<size_t>(std::max(n, 0)), 0);
  const int status = zqCheckStatus(xfReadIntArray(loc, name, n, stored.data()));
  // Masking keeps the low byte: a stored 300 becomes 44 and a stored -1 becomes 255.
  for (size_t i = 0; i < stored.size(); ++i) values[i] = static_cast<unsigned char>(stored[i] & 0xff);
  return status;
}

int zqReadByteVector(hid_t loc, const char* name, std::vector<unsigned char>* values) {
  int n = 0;
  zqCheckStatus(xfGetDatasetSize(loc, name, &n));
  values->assign(static_cast<size_t>(n), 0);
  zqReadByteArrayFromInt(loc, name, n, values->data());
  return 1;
}

int zqWriteByteVector(hid_t loc, const char* name, const std::vector<unsigned char>& values, int deflate) {
  const hsize_t n = values.size();
  XfCreateProps props;
  // Level -1 switches chunking off, since a contiguous dataset cannot be compressed.
  xfiInitCreateProps(&props, 1, deflate != -1, deflate);
  xfiSetCreateDim(&props, 0, n, n, n);
  zqCheckStatus(xfiCreateByteDataset(loc, name, H5T_NATIVE_UCHAR, props, values.data()));
  return 1;
}

int zqWritePointList(hid_t loc, const char* name, const std::vector<Point3d>& points, int deflate) {
  std::vector<double> coordinates;
  coordinates.reserve(points.size() * 3);
  // Points (1,2,3) and (4,5,6) become 1,2,3,4,5,6, the row-major order of a [2, 3] dataset.
  for (const Point3d& p : points) coordinates.insert(coordinates.end(), {p.x, p.y, p.z});
  return zqWriteDoubleArray2D(loc, name, coordinates.data(), static_cast<int>(points.size()), 3, deflate);
}

int zqWriteDoubleRows(hid_t loc, const char* name, const std::vector<std::vector<double>>& rows, int deflate) {
  const size_t width = rows.empty() ? 0 : rows.front().size();
  std::vector<double> values;
  values.reserve(rows.size() * width);
  for (const auto& row : rows) {
    // This check runs before anything is written, so uneven rows leave the file unchanged. It also
    // keeps the buffer at exactly rows times width values, which the write below relies on.
    if (row.size() != width) throw ZQFileError();
    values.insert(values.end(), row.begin(), row.end());
  }
  return zqWriteDoubleArray2D(loc, name, values.data(), static_cast<int>(rows.size()), static_cast<int>(width),
                              deflate);
}

int zqWriteTimeRows(hid_t loc, const std::vector<std::vector<double>>& rows, const char* name, int szipChoice,
                    int deflate, bool widthExtendable, int shuffle) {
  if (rows.empty()) return XF_EMPTY_TIMESTEP;
  const hsize_t width = rows.front().size();
  XfCreateProps props;
  xfiInitCreateProps(&props, 2, true, deflate);
  xfiSetSzip(&props, szipChoice == 2);
  xfiSetShuffle(&props, shuffle == 1);
  // The dataset starts with one row and grows with each append. Its chunk is sized for the whole
  // list: 3 rows give a chunk of 50 rows, 120 rows give 120.
  xfiSetCreateDim(&props, 0, 1, H5S_UNLIMITED, std::max<hsize_t>(rows.size(), 50));
  const double zero = 0.0;
  if (widthExtendable) {
    xfiSetCreateDim(&props, 1, width, H5S_UNLIMITED, width);
    // When a wider row is appended later, the cells that earlier rows never wrote read as this
    // fill value.
    xfiSetFillValue(&props, H5T_NATIVE_DOUBLE, &zero);
  } else {
    xfiSetCreateDim(&props, 1, width, width, width);
  }
  const int status = xfiCreateDoubleDataset(loc, name, props, rows.front().data());
  // Nothing is deleted here, because a failed creation may mean that a dataset of this name was
  // already there.
  if (status < 0) return status;
  for (size_t r = 1; r < rows.size(); ++r) {
    const int appended = xfiAppendDoubleRows(loc, name, 1, static_cast<int>(rows[r].size()), rows[r].data());
    if (appended < 0) {
      // By now the dataset is one this call created, so removing it cannot destroy earlier data.
      H5Ldelete(loc, name, H5P_DEFAULT);
      return appended;
    }
  }
  return status;
}

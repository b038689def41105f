#pragma once
// The description of a dataset's layout before it is created: sizes, maximum sizes, chunking,
// compression, filters and fill value; turned into an HDF5 creation property list for one create.
#include <hdf5.h>

#include <vector>

struct XfCreateProps {
  int rank = 0;
  std::vector<hsize_t> dims;     // current size per dimension
  std::vector<hsize_t> maxDims;  // H5S_UNLIMITED makes a dimension extendable
  bool chunked = false;          // extendable and compressed datasets must be chunked
  std::vector<hsize_t> chunks;
  int deflate = -1;              // -1: no deflate filter
  unsigned filters = 0;          // bit 0 szip, bit 1 shuffle
  bool hasFill = false;
  hid_t fillType = -1;           // memory type of the fill value
  const void* fill = nullptr;    // not owned; must outlive the create call
};

inline constexpr unsigned XF_FILTER_SZIP = 1u;
inline constexpr unsigned XF_FILTER_SHUFFLE = 2u;

// Sets the number of dimensions (all sizes unset), chunking and deflate level; drops a fill value,
// keeps the filter flags (so it also serves to resize a record).
void xfiInitCreateProps(XfCreateProps* props, int rank, bool chunked, int deflate);
// -4301 when index is not below the number of dimensions; the chunk size is kept only when chunked.
int xfiSetCreateDim(XfCreateProps* props, int index, hsize_t size, hsize_t maxSize, hsize_t chunk);
void xfiSetFillValue(XfCreateProps* props, hid_t memType, const void* value);
void xfiSetSzip(XfCreateProps* props, bool on);
void xfiSetShuffle(XfCreateProps* props, bool on);

// The creation property list (caller closes it): chunk, shuffle, deflate, fill value, szip; the filter
// pipeline is therefore shuffle, deflate, szip. A failure is returned as HDF5 gave it.
hid_t xfiMakeCreatePlist(const XfCreateProps& props);
// The simple dataspace of the record's current and maximum sizes (caller closes it).
hid_t xfiMakeCreateSpace(const XfCreateProps& props);

// The plain-array chunk rule: n / 100, at least 10, below 1000, at most n.
hsize_t xfiArrayChunkSize(hsize_t n);

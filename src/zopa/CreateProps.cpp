/*
 * Fills a record of a dataset's layout and turns it into the property list and dataspace that a
 * create call needs. xfiInitCreateProps comes first, because xfiSetCreateDim only writes into
 * slots that exist. The fill value stays a bare pointer until the property list is made.
 */
#include "zopa/CreateProps.h"

#include "zopa/ZopaResult.h"

#include <algorithm>

namespace {
// Has the same bits as H5S_UNLIMITED: a maximum left unset means unlimited, while H5Screate_simple
// refuses an unset current size.
constexpr hsize_t kUnset = ~hsize_t{0};
}

void xfiInitCreateProps(XfCreateProps* props, int rank, bool chunked, int deflate) {
  props->rank = rank;
  props->dims.assign(rank, kUnset);
  props->maxDims.assign(rank, kUnset);
  props->chunks.assign(rank, kUnset);
  props->chunked = chunked;
  props->deflate = deflate;
  props->hasFill = false;
  props->fillType = -1;
  props->fill = nullptr;
}

int xfiSetCreateDim(XfCreateProps* props, int index, hsize_t size, hsize_t maxSize, hsize_t chunk) {
  if (index < 0 || index >= props->rank) return XF_BAD_COUNT;
  props->dims[index] = size;
  props->maxDims[index] = maxSize;
  if (props->chunked) props->chunks[index] = chunk;
  return 1;
}

void xfiSetFillValue(XfCreateProps* props, hid_t memType, const void* value) {
  props->hasFill = true;
  props->fillType = memType;
  props->fill = value;
}

void xfiSetSzip(XfCreateProps* props, bool on) {
  props->filters = on ? (props->filters | XF_FILTER_SZIP) : (props->filters & ~XF_FILTER_SZIP);
}

void xfiSetShuffle(XfCreateProps* props, bool on) {
  props->filters = on ? (props->filters | XF_FILTER_SHUFFLE) : (props->filters & ~XF_FILTER_SHUFFLE);
}

hid_t xfiMakeCreatePlist(const XfCreateProps& props) {
  const hid_t plist = H5Pcreate(H5P_DATASET_CREATE);
  if (plist <= 0) return plist;
  herr_t status = 0;
  if (props.chunked) status = H5Pset_chunk(plist, props.rank, props.chunks.data());
  const bool szip = props.filters & XF_FILTER_SZIP;
  // Shuffle only reorders bytes and saves no space itself, so it is left out unless deflate or
  // szip follows it.
  if (status >= 0 && (props.filters & XF_FILTER_SHUFFLE) && (props.deflate != -1 || szip))
    status = H5Pset_shuffle(plist);
  if (status >= 0 && props.deflate != -1) status = H5Pset_deflate(plist, static_cast<unsigned>(props.deflate));
  if (status >= 0 && props.hasFill) status = H5Pset_fill_value(plist, props.fillType, props.fill);
  if (status >= 0 && szip) status = H5Pset_szip(plist, 33, 16);
  if (status < 0) {
    H5Pclose(plist);
    return status;
  }
  return plist;
}

hid_t xfiMakeCreateSpace(const XfCreateProps& props) {
  return H5Screate_simple(props.rank, props.dims.data(), props.maxDims.data());
}

hsize_t xfiArrayChunkSize(hsize_t n) {
  // 25000 elements give chunks of 250; 50 give 0, raised to 10. For 5 elements the 10 is cut to 5
  // below, and n = 0 gives 0.
  hsize_t chunk = std::clamp<hsize_t>(n / 100, 10, 1000);
  return std::min(chunk, n);
}

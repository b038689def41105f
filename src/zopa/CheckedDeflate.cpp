#include "zopa/CheckedDeflate.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "zopa/H5Handle.h"
#include "zopa/ZopaState.h"

namespace {

// The library refuses chunks of 4 GB or more when it writes them.
constexpr size_t kMaxChunkBytes = std::numeric_limits<uint32_t>::max();

struct DeflatedChunks {
  int rank = 0;
  hsize_t dims[H5S_MAX_RANK] = {};
  size_t bytes = 0;         // of one chunk once inflated
  size_t elementBytes = 0;
  unsigned deflateBit = 0;  // the filter mask bits that say a filter was skipped for a chunk
  unsigned shuffleBit = 0;  // 0 without the byte shuffle
};

// Whether the dataset's chunks are sized by deflate alone (deflate, with at most the size-keeping
// byte shuffle before it) and hold elements whose stored size is the type's size; false, and the
// read goes ahead unchecked, for anything else.
bool deflatedChunks(hid_t dataset, DeflatedChunks* chunks, bool* damaged) {
  *damaged = false;
  H5Handle create(H5Dget_create_plist(dataset), H5Pclose);
  if (!create.valid() || H5Pget_layout(create.get()) != H5D_CHUNKED) return false;
  const int filters = H5Pget_nfilters(create.get());
  bool deflate = false;
  for (int f = 0; f < filters; ++f) {
    unsigned flags = 0;
    size_t valueCount = 0;
    const H5Z_filter_t id =
        H5Pget_filter2(create.get(), static_cast<unsigned>(f), &flags, &valueCount, nullptr, 0, nullptr, nullptr);
    if (id == H5Z_FILTER_DEFLATE) {
      deflate = true;
      chunks->deflateBit = 1u << f;
    } else if (id == H5Z_FILTER_SHUFFLE) {
      chunks->shuffleBit = 1u << f;
    } else {
      return false;
    }
  }
  H5Handle type = h5DatasetType(dataset);
  if (!deflate || !type.valid() || H5Tdetect_class(type.get(), H5T_VLEN) != 0 ||
      H5Tis_variable_str(type.get()) != 0 || H5Tdetect_class(type.get(), H5T_REFERENCE) != 0)
    return false;
  chunks->rank = H5Pget_chunk(create.get(), H5S_MAX_RANK, chunks->dims);
  chunks->elementBytes = H5Tget_size(type.get());
  size_t total = chunks->elementBytes;
  bool fits = chunks->rank > 0;
  for (int d = 0; fits && d < chunks->rank; ++d)
    fits = chunks->dims[d] > 0 && chunks->dims[d] <= kMaxChunkBytes &&
           !__builtin_mul_overflow(total, static_cast<size_t>(chunks->dims[d]), &total) && total <= kMaxChunkBytes;
  *damaged = !fits;
  chunks->bytes = total;
  return fits;
}

// Whether the stored stream inflates to exactly the bytes wanted, counted through a small window.
bool inflatesTo(const std::vector<unsigned char>& stored, size_t wanted) {
  z_stream stream{};
  if (stored.size() > std::numeric_limits<uInt>::max() || inflateInit(&stream) != Z_OK) return false;
  stream.next_in = const_cast<Bytef*>(stored.data());
  stream.avail_in = static_cast<uInt>(stored.size());
  unsigned char window[1 << 16];
  int status = Z_OK;
  while (status == Z_OK && stream.total_out <= wanted) {
    stream.next_out = window;
    stream.avail_out = sizeof window;
    status = inflate(&stream, Z_NO_FLUSH);
  }
  const bool whole = status == Z_STREAM_END && stream.total_out == wanted;
  inflateEnd(&stream);
  return whole;
}

// Inflates the stored stream into exactly out.size() bytes; false for any other length.
bool inflateInto(const std::vector<unsigned char>& stored, std::vector<unsigned char>& out) {
  z_stream stream{};
  if (stored.size() > std::numeric_limits<uInt>::max() || inflateInit(&stream) != Z_OK) return false;
  stream.next_in = const_cast<Bytef*>(stored.data());
  stream.avail_in = static_cast<uInt>(stored.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  int status = inflate(&stream, Z_FINISH);
  const bool whole = status == Z_STREAM_END && stream.total_out == out.size();
  inflateEnd(&stream);
  return whole;
}

// Undoes the byte shuffle: byte b of element i was stored at b * count + i; bytes past the last
// whole element stay where they are.
void unshuffle(std::vector<unsigned char>& chunk, size_t elementBytes, std::vector<unsigned char>& scratch) {
  if (elementBytes <= 1) return;
  const size_t count = chunk.size() / elementBytes;
  scratch.assign(chunk.begin(), chunk.end());
  for (size_t b = 0; b < elementBytes; ++b)
    for (size_t i = 0; i < count; ++i) chunk[i * elementBytes + b] = scratch[b * count + i];
}

// Walks the chunks that touch the box [low, end) in row-major order, handing each to visit with its
// stored bytes and filter mask (no bytes for a chunk never written). visit answers 1 to go on, or the
// walk's answer (0 or -1); -1 too for a chunk the library cannot hand over; 1 after the last chunk.
template <typename Visit>
int walkStoredChunks(hid_t dataset, const DeflatedChunks& chunks, const hsize_t* low, const hsize_t* end, Visit visit) {
  hsize_t offset[H5S_MAX_RANK];
  for (int d = 0; d < chunks.rank; ++d) offset[d] = low[d] / chunks.dims[d] * chunks.dims[d];
  std::vector<unsigned char> stored;
  while (true) {
    hsize_t storedBytes = 0;
    bool allocated;
    {
      XfErrorsOff quiet;  // an unwritten chunk is an answer, not an error
      allocated = H5Dget_chunk_storage_size(dataset, offset, &storedBytes) >= 0 && storedBytes > 0;
    }
    uint32_t skipped = 0;
    if (allocated) {
      if (storedBytes > kMaxChunkBytes) return -1;
      stored.resize(storedBytes);
      if (H5Dread_chunk(dataset, H5P_DEFAULT, offset, &skipped, stored.data()) < 0) return -1;
    }
    const int answer = visit(offset, allocated ? &stored : nullptr, skipped);
    if (answer != 1) return answer;
    int d = chunks.rank - 1;
    for (; d >= 0; --d) {
      offset[d] += chunks.dims[d];
      if (offset[d] < end[d]) break;
      offset[d] = low[d] / chunks.dims[d] * chunks.dims[d];
    }
    if (d < 0) return 1;
  }
}

// Checks each stored chunk within the bounds of the selection; chunks never written are skipped
// (the library gives them the fill value).
bool storedChunksWhole(hid_t dataset, const DeflatedChunks& chunks, hid_t fileSpace) {
  H5Handle whole = h5DatasetSpace(dataset);
  if (!whole.valid() || H5Sget_simple_extent_ndims(whole.get()) != chunks.rank) return false;
  const hid_t space = fileSpace == H5S_ALL ? whole.get() : fileSpace;
  if (H5Sget_select_npoints(space) <= 0) return true;
  hsize_t first[H5S_MAX_RANK];
  hsize_t end[H5S_MAX_RANK];
  if (H5Sget_select_bounds(space, first, end) < 0) return false;
  for (int d = 0; d < chunks.rank; ++d) ++end[d];
  const auto check = [&](const hsize_t*, const std::vector<unsigned char>* stored, uint32_t skipped) {
    if (!stored) return 1;
    const bool ok = (skipped & chunks.deflateBit) ? stored->size() == chunks.bytes : inflatesTo(*stored, chunks.bytes);
    return ok ? 1 : -1;
  };
  return walkStoredChunks(dataset, chunks, first, end, check) == 1;
}

// A file selection that is one box of the extent: its first element and counts.
bool selectionBox(hid_t space, int rank, hsize_t* start, hsize_t* count) {
  if (H5Sget_simple_extent_ndims(space) != rank || H5Sselect_valid(space) <= 0) return false;
  const H5S_sel_type type = H5Sget_select_type(space);
  if (type == H5S_SEL_ALL) {
    H5Sget_simple_extent_dims(space, count, nullptr);
    for (int d = 0; d < rank; ++d) start[d] = 0;
    return true;
  }
  if (type != H5S_SEL_HYPERSLABS || H5Sis_regular_hyperslab(space) <= 0) return false;
  hsize_t stride[H5S_MAX_RANK];
  hsize_t blocks[H5S_MAX_RANK];
  hsize_t block[H5S_MAX_RANK];
  if (H5Sget_regular_hyperslab(space, start, stride, blocks, block) < 0) return false;
  for (int d = 0; d < rank; ++d) {
    if (blocks[d] == 1)
      count[d] = block[d];
    else if (block[d] == 1 && stride[d] == 1)
      count[d] = blocks[d];
    else
      return false;
  }
  return true;
}

// Reads a box whose values go to memory in row-major order by inflating its chunks here, so each
// chunk is inflated once: 1 when read, 0 when a chunk was never written (the library then fills
// it), -1 for a damaged chunk.
int readBoxChunks(hid_t dataset, const DeflatedChunks& chunks, const hsize_t* start, const hsize_t* count,
                  unsigned char* out) {
  const int rank = chunks.rank;
  const size_t es = chunks.elementBytes;
  size_t chunkStride[H5S_MAX_RANK];
  size_t boxStride[H5S_MAX_RANK];
  chunkStride[rank - 1] = boxStride[rank - 1] = es;
  for (int d = rank - 2; d >= 0; --d) {
    chunkStride[d] = chunkStride[d + 1] * chunks.dims[d + 1];
    boxStride[d] = boxStride[d + 1] * count[d + 1];
  }
  hsize_t end[H5S_MAX_RANK];
  for (int d = 0; d < rank; ++d) end[d] = start[d] + count[d];
  std::vector<unsigned char> chunk(chunks.bytes);
  std::vector<unsigned char> scratch;
  const auto copy = [&](const hsize_t* offset, std::vector<unsigned char>* stored, uint32_t skipped) {
    if (!stored) return 0;
    if (skipped & chunks.deflateBit) {
      if (stored->size() != chunks.bytes) return -1;
      chunk.swap(*stored);
    } else if (!inflateInto(*stored, chunk)) {
      return -1;
    }
    if (chunks.shuffleBit && !(skipped & chunks.shuffleBit)) unshuffle(chunk, es, scratch);
    // The part of the chunk inside the box, a run of the last dimension at a time.
    hsize_t low[H5S_MAX_RANK] = {};
    hsize_t high[H5S_MAX_RANK] = {};
    for (int d = 0; d < rank; ++d) {
      low[d] = std::max(offset[d], start[d]);
      high[d] = std::min(offset[d] + chunks.dims[d], end[d]);
    }
    const size_t runBytes = (high[rank - 1] - low[rank - 1]) * es;
    hsize_t at[H5S_MAX_RANK];
    for (int d = 0; d < rank; ++d) at[d] = low[d];
    while (true) {
      size_t from = 0;
      size_t to = 0;
      for (int d = 0; d < rank; ++d) {
        from += (at[d] - offset[d]) * chunkStride[d];
        to += (at[d] - start[d]) * boxStride[d];
      }
      std::memcpy(out + to, chunk.data() + from, runBytes);
      int d = rank - 2;
      for (; d >= 0; --d) {
        if (++at[d] < high[d]) break;
        at[d] = low[d];
      }
      if (d < 0) return 1;
    }
  };
  return walkStoredChunks(dataset, chunks, start, end, copy);
}

// Whether the read can go through readBoxChunks: one box, memory taking all of it in order, and
// memory of the stored type (no conversion).
bool readsAsBox(hid_t dataset, const DeflatedChunks& chunks, hid_t memType, hid_t memSpace, hid_t fileSpace,
                hsize_t* start, hsize_t* count) {
  H5Handle type = h5DatasetType(dataset);
  if (!type.valid() || H5Tequal(type.get(), memType) <= 0) return false;
  H5Handle whole = h5DatasetSpace(dataset);
  if (!whole.valid() || !selectionBox(fileSpace == H5S_ALL ? whole.get() : fileSpace, chunks.rank, start, count))
    return false;
  hsize_t points = 1;
  for (int d = 0; d < chunks.rank; ++d) points *= count[d];
  if (points == 0) return false;
  if (memSpace == H5S_ALL) return fileSpace == H5S_ALL;
  return H5Sget_select_type(memSpace) == H5S_SEL_ALL && H5Sget_select_npoints(memSpace) == static_cast<hssize_t>(points);
}

}  // namespace

herr_t xfiReadDataset(hid_t dataset, hid_t memType, hid_t memSpace, hid_t fileSpace, void* values) {
  DeflatedChunks chunks;
  bool damaged = false;
  if (deflatedChunks(dataset, &chunks, &damaged)) {
    hsize_t start[H5S_MAX_RANK];
    hsize_t count[H5S_MAX_RANK];
    if (readsAsBox(dataset, chunks, memType, memSpace, fileSpace, start, count)) {
      const int read = readBoxChunks(dataset, chunks, start, count, static_cast<unsigned char*>(values));
      if (read != 0) return read > 0 ? 0 : -1;
    }
    if (!storedChunksWhole(dataset, chunks, fileSpace)) return -1;
  }
  if (damaged) return -1;
  return H5Dread(dataset, memType, memSpace, fileSpace, H5P_DEFAULT, values);
}

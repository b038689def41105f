/*
 * Copies whole files into and out of opaque datasets, one block at a time, so memory use does not
 * grow with file size. The public functions wrap importFile and exportFile, whose steps report
 * failure through require as ZQASCIIError. A flag set by the inner function tells the handler
 * whether the target was created or opened, and so whether there is something to remove. Handles
 * and files are closed by unwinding before that cleanup runs.
 */
#include "zopa/ZQOpaqueData.h"

#include "base/Messages.h"
#include "zopa/CheckedDeflate.h"
#include "zopa/CreateProps.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaQueries.h"
#include "zopa/ZopaState.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Serves as buffer size, read size and upper limit of the chunk, so each full block of an import
// fills exactly one chunk when the file is at least this long.
constexpr hsize_t kBlock = 1000000;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Any failing step of a copy.
void require(bool ok) {
  // Both public functions catch exactly this type, so a step that fails in another way must be
  // turned into it to reach their cleanup.
  if (!ok) throw ZQASCIIError();
}

H5Handle opaqueType() {
  H5Handle type(H5Tcreate(H5T_OPAQUE, 1), H5Tclose);
  require(type.valid() && H5Tset_tag(type.get(), "Opaque Test Tag") >= 0);
  return type;
}

void warn(const char* format, const char* filePath) {
  std::error_code ignored;
  const std::string full = std::filesystem::absolute(filePath, ignored).string();
  // The 64 spare bytes hold the fixed words of the message. Both formats in use need 28 characters
  // and a terminator besides the path.
  std::vector<char> text(full.size() + 64);
  std::snprintf(text.data(), text.size(), format, full.c_str());
  utMessage(MSG_WARNING, text.data());
}

// Writes `count` bytes of the buffer at `offset` of the dataset, which already holds offset + count.
void writeBlock(hid_t dataset, hid_t type, const std::vector<unsigned char>& buffer, hsize_t offset, hsize_t count) {
  // The file space is fetched anew for each block, because a dataspace opened before H5Dset_extent
  // keeps the old extent and the new block would fall outside it.
  H5Handle fileSpace = h5DatasetSpace(dataset);
  require(fileSpace.valid());
  require(H5Sselect_hyperslab(fileSpace.get(), H5S_SELECT_SET, &offset, nullptr, &count, nullptr) >= 0);
  H5Handle memSpace = h5Space(1, &count, nullptr);
  require(memSpace.valid() && H5Sselect_valid(fileSpace.get()) > 0);
  require(H5Dwrite(dataset, type, memSpace.get(), fileSpace.get(), H5P_DEFAULT, buffer.data()) >= 0);
}

void importFile(const char* filePath, hid_t loc, const char* name, bool* created) {
  FileHandle file(std::fopen(filePath, "rb"));
  require(file != nullptr);
  H5Handle type = opaqueType();
  std::vector<unsigned char> buffer(kBlock);
  // The first block is read before the dataset exists because its length sets the chunk size,
  // which HDF5 fixes at creation.
  hsize_t total = std::fread(buffer.data(), 1, kBlock, file.get());
  XfCreateProps props;
  xfiInitCreateProps(&props, 1, true, 9);
  // HDF5 takes no empty chunk: an empty file is stored as an empty dataset of chunk 1.
  xfiSetCreateDim(&props, 0, total, H5S_UNLIMITED, std::max<hsize_t>(total, 1));
  H5Handle space(xfiMakeCreateSpace(props), H5Sclose);
  H5Handle plist(xfiMakeCreatePlist(props), H5Pclose);
  require(space.valid() && plist.valid());
  H5Handle dataset(H5Dcreate2(loc, name, type.get(), space.get(), H5P_DEFAULT, plist.get(), H5P_DEFAULT), H5Dclose);
  require(dataset.valid());
  *created = true;
  if (total > 0) writeBlock(dataset.get(), type.get(), buffer, 0, total);
  for (;;) {
    const hsize_t got = std::fread(buffer.data(), 1, kBlock, file.get());
    if (got == 0) break;
    total += got;
    // The extent has to grow before the write. A file of 2,500,000 bytes starts at 1,000,000,
    // grows to 2,000,000 and then to 2,500,000, with the last block of 500,000 written at offset
    // 2,000,000.
    require(H5Dset_extent(dataset.get(), &total) >= 0);
    writeBlock(dataset.get(), type.get(), buffer, total - got, got);
  }
  // A count of 0 from fread means either end of file or a read error; this tells them apart, so a
  // partly read file is not reported as stored.
  require(std::ferror(file.get()) == 0);
}

void exportFile(const char* filePath, hid_t loc, const char* name, bool* opened) {
  // Opening with "wb" empties an existing file at once, before the dataset is known to exist.
  FileHandle file(std::fopen(filePath, "wb"));
  require(file != nullptr);
  *opened = true;
  H5Handle type = opaqueType();
  H5Handle dataset = h5OpenDataset(loc, name);
  require(dataset.valid());
  H5Handle space = h5DatasetSpace(dataset.get());
  std::vector<hsize_t> dims;
  require(space.valid() && xfiSimpleExtent(space.get(), &dims, nullptr) && dims.size() == 1);
  std::vector<unsigned char> buffer(kBlock);
  for (hsize_t offset = 0; offset < dims[0]; offset += kBlock) {
    // The last block is cut to what remains: with 2,500,000 bytes the third pass copies 500,000.
    const hsize_t count = std::min(kBlock, dims[0] - offset);
    require(H5Sselect_hyperslab(space.get(), H5S_SELECT_SET, &offset, nullptr, &count, nullptr) >= 0);
    H5Handle memSpace = h5Space(1, &count, nullptr);
    require(memSpace.valid() && H5Sselect_valid(space.get()) > 0);
    require(xfiReadDataset(dataset.get(), type.get(), memSpace.get(), space.get(), buffer.data()) >= 0);
    require(std::fwrite(buffer.data(), 1, count, file.get()) == count);
  }
  // Buffered bytes may reach the disk only at fclose, so its result is checked. Releasing the
  // handle first keeps the deleter from closing the file a second time.
  require(std::fclose(file.release()) == 0);
}

}  // namespace

int zqImportOpaqueData(const char* filePath, hid_t loc, const char* name) {
  bool created = false;
  try {
    importFile(filePath, loc, name, &created);
    return 0;
  } catch (const ZQASCIIError&) {
    XfErrorsOff quiet;
    // When creation itself failed, the flag is still false and a dataset that already had this
    // name is kept.
    if (created) H5Ldelete(loc, name, H5P_DEFAULT);
    warn("Error writing %s to ZOPA file.", filePath);
    return -1;
  }
}

int zqExportOpaqueData(const char* filePath, hid_t loc, const char* name) {
  bool opened = false;
  try {
    exportFile(filePath, loc, name, &opened);
    return 0;
  } catch (const ZQASCIIError&) {
    std::error_code ignored;
    // A file that could not be opened for writing is left alone.
    if (opened) std::filesystem::remove(filePath, ignored);
    warn("Error writing ZOPA data to %s.", filePath);
    return -1;
  }
}

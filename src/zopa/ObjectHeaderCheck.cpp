#include "zopa/ObjectHeaderCheck.h"

#include <H5FDsec2.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "zopa/H5Handle.h"
#include "zopa/WriteFailureDriver.h"

namespace {

constexpr std::uint16_t kContinuationMessage = 0x10;
constexpr std::uint16_t kSymbolTableMessage = 0x11;

std::uint64_t littleEndian(const unsigned char* bytes, std::size_t count) {
  std::uint64_t value = 0;
  for (std::size_t i = count; i-- > 0;) value = (value << 8) | bytes[i];
  return value;
}

// The bytes of one open file as its header walk needs them.
struct HeaderFile {
  int descriptor = -1;
  std::uint64_t base = 0;  // the user block before the superblock
  std::uint64_t size = 0;
  std::size_t addressBytes = 8;
  std::size_t lengthBytes = 8;

  // Bytes [at, at + count) of the HDF5 address space; false when they are not all in the file.
  bool read(std::uint64_t at, std::uint64_t count, std::vector<unsigned char>* bytes) const {
    if (at > size || count > size - at || base + at > size || count > size - base - at) return false;
    bytes->resize(count);
    return ::pread(descriptor, bytes->data(), count, static_cast<off_t>(base + at)) == static_cast<ssize_t>(count);
  }
};

struct Chunk {
  std::uint64_t at = 0;    // where its messages start
  std::uint64_t size = 0;  // the bytes of its messages
};

// The first chunk of the header at the address; false for a header of neither version or one
// that runs past the file.
bool firstChunk(const HeaderFile& file, std::uint64_t address, Chunk* chunk, int* version, bool* creationOrder) {
  std::vector<unsigned char> prefix;
  if (!file.read(address, 16, &prefix)) return false;
  if (prefix[0] == 1) {  // version, reserved, message count, reference count, chunk size, padding
    *version = 1;
    *chunk = {address + 16, littleEndian(&prefix[8], 4)};
    return true;
  }
  if (std::memcmp(prefix.data(), "OHDR", 4) != 0 || prefix[4] != 2) return false;
  const unsigned flags = prefix[5];
  std::size_t at = 6;
  if (flags & 0x20) at += 16;  // access, modification, change and birth times
  if (flags & 0x10) at += 4;   // attribute phase change values
  const std::size_t sizeBytes = std::size_t{1} << (flags & 0x03);
  if (!file.read(address, at + sizeBytes, &prefix)) return false;
  *version = 2;
  *creationOrder = (flags & 0x04) != 0;
  *chunk = {address + at + sizeBytes, littleEndian(&prefix[at], sizeBytes)};
  return true;
}

// Calls visit(type, data, size) for each message of the chunk; false when the chunk is not in the file.
template <typename Visit>
bool forEachMessage(const HeaderFile& file, const Chunk& chunk, int version, bool creationOrder, Visit visit) {
  std::vector<unsigned char> bytes;
  if (!file.read(chunk.at, chunk.size, &bytes)) return false;
  const std::size_t headerBytes = version == 1 ? 8 : 4 + (creationOrder ? 2 : 0);
  std::size_t at = 0;
  while (at + headerBytes <= bytes.size()) {
    const std::uint16_t type = version == 1 ? static_cast<std::uint16_t>(littleEndian(&bytes[at], 2)) : bytes[at];
    const std::size_t size = littleEndian(&bytes[at + (version == 1 ? 2 : 1)], 2);
    const std::size_t data = at + headerBytes;
    if (size > bytes.size() - data) return true;  // the gap at a chunk's end
    visit(type, &bytes[data], size);
    at = data + size;
  }
  return true;
}

// Adds the continuation chunks the chunk's messages name; false when the chunk is not in the file.
bool continuations(const HeaderFile& file, Chunk chunk, int version, bool creationOrder,
                   std::vector<Chunk>* found) {
  return forEachMessage(file, chunk, version, creationOrder,
                        [&](std::uint16_t type, const unsigned char* data, std::size_t size) {
                          if (type != kContinuationMessage || size < file.addressBytes + file.lengthBytes) return;
                          Chunk next{littleEndian(data, file.addressBytes),
                                     littleEndian(data + file.addressBytes, file.lengthBytes)};
                          if (version == 2) {  // "OCHK" before the messages, a checksum after them
                            next.at += 4;
                            next.size = next.size >= 8 ? next.size - 8 : 0;
                          }
                          found->push_back(next);
                        });
}

// Whether the local heap at the address holds its data segment inside the file.
bool localHeapFits(const HeaderFile& file, std::uint64_t address) {
  std::vector<unsigned char> prefix;
  const std::size_t at = 8;  // "HEAP", version, three reserved bytes
  if (!file.read(address, at + 2 * file.lengthBytes + file.addressBytes, &prefix)) return false;
  if (std::memcmp(prefix.data(), "HEAP", 4) != 0) return false;
  const std::uint64_t size = littleEndian(&prefix[at], file.lengthBytes);
  const std::uint64_t data = littleEndian(&prefix[at + 2 * file.lengthBytes], file.addressBytes);
  return size <= file.size && data <= file.size - size;
}

// The descriptor the file's driver reads with; -1 for a driver of another kind.
int fileDescriptor(hid_t file) {
  H5Handle access(H5Fget_access_plist(file), H5Pclose);
  if (!access.valid()) return -1;
  const hid_t driver = H5Pget_driver(access.get());
  if (driver != H5FD_SEC2 && driver != xfiWriteFailureDriver()) return -1;
  void* handle = nullptr;
  if (H5Fget_vfd_handle(file, access.get(), &handle) < 0 || !handle) return -1;
  return *static_cast<int*>(handle);
}

// False when the file's bytes cannot be reached. Those of a file open for writing may still be in
// the library's cache rather than on the disk; such a file is the program's own work anyway.
bool openHeaderFile(hid_t file, HeaderFile* header) {
  unsigned intent = 0;
  if (H5Fget_intent(file, &intent) < 0 || (intent & H5F_ACC_RDWR)) return false;
  header->descriptor = fileDescriptor(file);
  hsize_t size = 0;
  if (header->descriptor < 0 || H5Fget_filesize(file, &size) < 0) return false;
  header->size = size;
  H5Handle create(H5Fget_create_plist(file), H5Pclose);
  hsize_t userBlock = 0;
  size_t addressBytes = 8, lengthBytes = 8;
  if (!create.valid() || H5Pget_userblock(create.get(), &userBlock) < 0 ||
      H5Pget_sizes(create.get(), &addressBytes, &lengthBytes) < 0 || addressBytes > 8 || lengthBytes > 8)
    return false;
  header->base = userBlock;
  header->addressBytes = addressBytes;
  header->lengthBytes = lengthBytes;
  return true;
}

}  // namespace

namespace {

// The start of a walk over the object header at `address` in the file of `object`.
struct HeaderWalk {
  H5Handle file;
  HeaderFile header;
  std::vector<Chunk> chunks = std::vector<Chunk>(1);
  int version = 0;
  bool creationOrder = false;

  explicit HeaderWalk(hid_t object) : file(H5Iget_file_id(object), H5Fclose) {}
  // False when the file cannot be read beside the library; there is nothing to check then.
  bool open() { return file.valid() && openHeaderFile(file.get(), &header); }
  bool readFirstChunk(std::uint64_t address) { return firstChunk(header, address, &chunks[0], &version, &creationOrder); }
};

bool linkHeaderFits(hid_t group, const H5L_info_t& link) {
  if (link.type != H5L_TYPE_HARD) return true;
  HeaderWalk walk(group);
  if (!walk.open()) return true;
  if (!walk.readFirstChunk(link.u.address)) return false;
  const HeaderFile& header = walk.header;
  std::vector<Chunk>& chunks = walk.chunks;
  const int version = walk.version;
  const bool creationOrder = walk.creationOrder;
  // Distinct chunks lie apart in the file, so together they cannot exceed it; a chunk named twice
  // is a loop, walked once.
  std::set<std::uint64_t> walked;
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < chunks.size(); ++i) {
    if (!walked.insert(chunks[i].at).second) continue;
    total += chunks[i].size;
    if (total > header.size) return false;
    if (!continuations(header, chunks[i], version, creationOrder, &chunks)) return false;
  }
  return true;
}

}  // namespace

bool xfiMemberHeaderFits(hid_t group, hsize_t index) {
  H5L_info_t link{};
  if (H5Lget_info_by_idx(group, ".", H5_INDEX_NAME, H5_ITER_INC, index, &link, H5P_DEFAULT) < 0) return false;
  return linkHeaderFits(group, link);
}

bool xfiGroupHeapFits(hid_t group) {
  H5O_info_t own;
  if (H5Oget_info2(group, &own, H5O_INFO_BASIC) < 0) return false;
  HeaderWalk walk(group);
  if (!walk.open()) return true;
  if (!walk.readFirstChunk(own.addr)) return false;
  const HeaderFile& header = walk.header;
  std::vector<Chunk>& chunks = walk.chunks;
  const int version = walk.version;
  const bool creationOrder = walk.creationOrder;
  std::set<std::uint64_t> walked;
  bool fits = true;
  for (std::size_t i = 0; i < chunks.size(); ++i) {
    if (!walked.insert(chunks[i].at).second) continue;
    if (!continuations(header, chunks[i], version, creationOrder, &chunks)) return false;
    forEachMessage(header, chunks[i], version, creationOrder,
                   [&](std::uint16_t type, const unsigned char* data, std::size_t size) {
                     // The symbol table names the B-tree, then the local heap of the member names.
                     if (type != kSymbolTableMessage || size < 2 * header.addressBytes) return;
                     fits = fits && localHeapFits(header, littleEndian(data + header.addressBytes, header.addressBytes));
                   });
  }
  return fits;
}

bool xfiNamedMemberHeaderFits(hid_t group, const char* name) {
  H5L_info_t link{};
  htri_t exists = 0;
  H5E_BEGIN_TRY { exists = H5Lexists(group, name, H5P_DEFAULT); }
  H5E_END_TRY;
  if (exists <= 0) return true;
  if (H5Lget_info(group, name, &link, H5P_DEFAULT) < 0) return false;
  return linkHeaderFits(group, link);
}

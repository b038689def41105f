/*
 * Packs lists of bools into a byte dataset and unpacks them, keeping the true length in an
 * attribute because the number of bytes can't tell 9 bools from 16. Both writers build the bytes
 * in memory with setBit, store them, and write the attribute last, so a failed byte write doesn't
 * change the recorded length. zqWriteBoolList throws on failure, while the append and read
 * routines hand back a negative status.
 */
#include "zopa/ZQBoolLists.h"

#include "zopa/H5Handle.h"
#include "zopa/ZQExtendable.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaAttributes.h"
#include "zopa/ZopaQueries.h"
#include "zopa/ZopaSlabs.h"

namespace {

constexpr char kCount[] = "Num bools";

// Clears as well as sets, because an appended false may land on a 1 read back from the file. Bit
// 10 is mask 4 in byte 1.
void setBit(std::vector<unsigned char>* bytes, size_t bit, bool on) {
  const unsigned char mask = static_cast<unsigned char>(1u << (bit % 8));
  unsigned char& byte = (*bytes)[bit / 8];
  byte = on ? (byte | mask) : (byte & ~mask);
}

}  // namespace

int zqWriteBoolList(hid_t loc, const char* name, const std::vector<bool>& bools, int deflate) {
  if (bools.empty()) return 1;
  // Rounds up to whole bytes: 10 bools need (10 + 7) / 8 = 2.
  std::vector<unsigned char> bytes((bools.size() + 7) / 8, 0);
  for (size_t i = 0; i < bools.size(); ++i) setBit(&bytes, i, bools[i]);
  int chunk = static_cast<int>(bytes.size());
  const hsize_t max = bytes.size();
  zqCreateExtendableDataset(loc, name, H5T_NATIVE_UCHAR, &chunk, 1, &max, deflate);
  zqCheckStatus(zqWriteByteHyperslab1D(loc, name, 0, static_cast<int>(bytes.size()), bytes.data()));
  H5Handle dataset = h5OpenDataset(loc, name);
  if (!dataset.valid()) throw ZQFileError();
  return zqCheckStatus(xfiWriteIntValue(dataset.get(), kCount, static_cast<int>(bools.size())));
}

int zqAppendBoolList(hid_t loc, const char* name, int stored, const std::vector<bool>& bools) {
  if (bools.empty() || stored < 0) return 1;
  const size_t first = static_cast<size_t>(stored) / 8;
  const size_t last = (static_cast<size_t>(stored) + bools.size() - 1) / 8;
  // With 10 stored and 9 to append, first is 1 and last is 18 / 8 = 2, so two bytes are rewritten
  // and bools[0] goes to bit 10 - 8 = 2 of the buffer.
  std::vector<unsigned char> bytes(last - first + 1, 0);
  if (stored % 8 != 0) {
    // The partly used byte keeps the bits of the bools already stored.
    const int read = xfReadByteSlab1D(loc, name, static_cast<int>(first), 1, bytes.data());
    if (read < 0) return read;
  }
  for (size_t j = 0; j < bools.size(); ++j) setBit(&bytes, static_cast<size_t>(stored) + j - first * 8, bools[j]);
  int status = zqWriteByteHyperslab1D(loc, name, static_cast<int>(first), static_cast<int>(bytes.size()), bytes.data());
  if (status < 0) return status;
  H5Handle dataset = h5OpenDataset(loc, name);
  if (!dataset.valid()) return static_cast<int>(dataset.get());
  const int total = stored + static_cast<int>(bools.size());
  int count = 0;
  // A count that can't be read is written afresh; a larger one stays, so rewriting bools inside
  // the list doesn't shorten it.
  if (xfiReadIntValue(dataset.get(), kCount, &count) < 0 || count < total)
    status = xfiWriteIntValue(dataset.get(), kCount, total);
  return status;
}

int zqReadBoolList(hid_t loc, const char* name, std::vector<bool>* bools) {
  int size = 0;
  int count = 0;
  {
    if (xfGetDatasetSize(loc, name, &size) < 0) return -1;
    H5Handle dataset = h5OpenDataset(loc, name);
    if (!dataset.valid() || xfiReadIntValue(dataset.get(), kCount, &count) < 0 || count < 0) return -1;
  }
  // The failures above leave the list untouched; if the byte read below fails, it holds count
  // falses.
  bools->assign(static_cast<size_t>(count), false);
  std::vector<unsigned char> bytes(static_cast<size_t>(size), 0);
  if (size > 0 && xfReadByteSlab1D(loc, name, 0, size, bytes.data()) < 0) return -1;
  // Stops at the shorter of the two lengths: with a count of 20 and 2 bytes, bools 16 to 19 stay
  // false.
  for (size_t i = 0; i < bools->size() && i / 8 < bytes.size(); ++i) (*bools)[i] = (bytes[i / 8] >> (i % 8)) & 1u;
  return 1;
}

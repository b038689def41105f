/*
 * Manages the HDF5 file behind a subdomain and moves its node rows in blocks. ESubDomainBase keeps
 * one file handle, negative when closed, which the node count calls need open; it can also switch
 * to a file of its own. EMeshNodeBlockReader works on a file handle given to it and splits the
 * rows by a plan fixed at construction, so Read and Write touch one block at a time. Failures come
 * back as false or 0, except in meCreateStoreDataset, which throws.
 */
#include "geom/mesh/record/SubdomainBase.h"

#include <algorithm>
#include <cstdio>

#include "base/io/UniqueFileName.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQCheckedMeshes.h"
#include "zopa/ZQExtendable.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaMesh.h"
#include "zopa/ZopaSlabs.h"

namespace {

constexpr int kChunkRows = 500;
constexpr int kMaxBlockRows = 2000000;
constexpr long long kBytesPerRow = 24;

// Blocks of node rows small enough for the memory free now, and never above the cap.
EChunkPlan nodeBlockPlan(int rows) {
  EChunkPlan plan;
  plan.Init(0, rows, kMaxBlockRows);
  // The product is widened first, since 24 bytes a row would overflow an int beyond about 89
  // million rows; 1,000,000 rows give 23437.
  plan.Plan(static_cast<long long>(rows) * kBytesPerRow / 1024);
  return plan;
}

}  // namespace

ESubDomainBase::ESubDomainBase(bool is2D) : m_groupPath(is2D ? "2DMesh" : "3DMesh"), m_is2D(is2D) {}

bool ESubDomainBase::Open(bool readOnly) {
  // A writable handle also serves a read-only request, but a read-only one is closed and reopened
  // when writing is asked for.
  if (m_fileId >= 0 && (readOnly || !m_openReadOnly)) return true;
  if (m_fileId >= 0) Close();
  if (m_fileName.empty()) return false;
  hid_t id = -1;
  try {
    if (zqOpenFile(m_fileName, &id, readOnly) < 0 || id < 0) return false;
  } catch (const ZQexception&) {
    return false;
  }
  m_fileId = id;
  m_openReadOnly = readOnly;
  return true;
}

bool ESubDomainBase::Close() {
  if (m_fileId < 0) return true;
  const hid_t id = m_fileId;
  // The handle is forgotten before closing, so a failed close is not tried again on the same id.
  m_fileId = -1;
  try {
    zqCloseFile(id);
  } catch (const ZQexception&) {
    return false;
  }
  return true;
}

// Returns 0 for a closed file or a failed read as well as for an empty mesh.
int ESubDomainBase::GetNodeCount() {
  if (m_fileId < 0) return 0;
  const H5Handle group = h5OpenGroup(m_fileId, m_groupPath.c_str());
  int n = 0;
  if (!group.valid() || xfGetNodeCount(group.get(), &n) < 0) return 0;
  return n;
}

bool ESubDomainBase::SetNodeCount(int n) {
  if (m_fileId < 0) return false;
  const H5Handle group = h5OpenGroup(m_fileId, m_groupPath.c_str());
  return group.valid() && xfSetNodeCount(group.get(), n) >= 0;
}

bool ESubDomainBase::MakeOwnCopy() {
  // The old name is kept because m_fileName is switched to the new file before InitStorage
  // receives the source. If creating the file fails, m_fileName still names the source, though it
  // is now closed.
  const std::string source = m_fileName;
  Close();
  const std::string name = ioUniqueFileName("h5");
  hid_t id = -1;
  try {
    zqCreateFile(name, &id, true);
    zqCloseFile(id);
  } catch (const ZQexception&) {
    return false;
  }
  m_fileName = name;
  m_ownCopy = true;
  return InitStorage(source);
}

void ESubDomainBase::DropOwnCopy() {
  Close();
  // Only a file made by MakeOwnCopy is deleted, and only after its handle is closed.
  if (m_ownCopy && !m_fileName.empty()) std::remove(m_fileName.c_str());
  m_ownCopy = false;
}

EMeshNodeBlockReader::EMeshNodeBlockReader(hid_t file, int rows, std::string locs, std::string ids,
                                           std::string shares)
    : m_file(file),
      m_rows(std::max(rows, 0)),
      m_plan(nodeBlockPlan(m_rows)),
      m_locs(std::move(locs)),
      m_ids(std::move(ids)),
      m_shares(std::move(shares)) {}

int EMeshNodeBlockReader::BlockCount() const { return m_rows == 0 ? 0 : m_plan.NumChunks(); }

bool EMeshNodeBlockReader::Read(int block, MeshNodeBlock& out) const {
  if (block < 0 || block >= BlockCount()) return false;
  int end = 0;
  // The end is exclusive: a block from 500 to 800 holds 300 rows and 900 coordinates.
  m_plan.Range(block, out.first, end);
  const int n = end - out.first;
  const auto size = static_cast<std::size_t>(n);
  out.xyz.assign(size * 3, 0.0);
  out.ids.assign(size, 0);
  out.shares.assign(size, 0);
  if (xfReadDoubleSlab2D(m_file, m_locs.c_str(), out.first, n, 0, 3, out.xyz.data()) < 0) return false;
  if (xfReadIntSlab1D(m_file, m_ids.c_str(), out.first, n, out.ids.data()) < 0) return false;
  // Without a shares dataset name the block's shares stay at the zeros assigned above.
  if (!m_shares.empty() && xfReadByteSlab1D(m_file, m_shares.c_str(), out.first, n, out.shares.data()) < 0)
    return false;
  return true;
}

bool EMeshNodeBlockReader::Write(const MeshNodeBlock& block) const {
  const int n = block.count();
  if (n == 0) return true;
  if (zqWriteDoubleHyperslab(m_file, m_locs.c_str(), block.first, n, 0, 3, block.xyz.data()) < 0) return false;
  if (zqWriteIntHyperslab1D(m_file, m_ids.c_str(), block.first, n, block.ids.data()) < 0) return false;
  return m_shares.empty() ||
         zqWriteByteHyperslab1D(m_file, m_shares.c_str(), block.first, n, block.shares.data()) >= 0;
}

void meCreateStoreDataset(hid_t loc, const std::string& path, hid_t fileType, int columns, int compression) {
  int chunks[2] = {kChunkRows, columns};
  // One column makes a one-dimensional dataset, as the 1D slab calls for ids and shares expect;
  // three columns make the two-dimensional kind used for locations.
  if (zqCreateExtendableDataset(loc, path.c_str(), fileType, chunks, columns > 1 ? 2 : 1, nullptr, compression) < 0)
    throw ZQFileError();
}

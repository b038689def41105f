#pragma once
// The HDF5 files behind a mesh made of subdomains. Each object works on one file in the mesh group
// layout of the project file. An object read from a project file first reads that file and never
// writes it: its first change copies its data into a scratch ".h5" file of its own, which goes with
// the object.
#include <hdf5.h>

#include <string>
#include <vector>

#include "wingui/os/ChunkPlan.h"

class ESubDomainBase {
 public:
  explicit ESubDomainBase(bool is2D);
  ESubDomainBase(const ESubDomainBase&) = delete;
  ESubDomainBase& operator=(const ESubDomainBase&) = delete;
  virtual ~ESubDomainBase() = default;

  // Creates the object's groups and empty datasets in its own file and copies its data from the
  // named file when the name is not empty.
  virtual bool InitStorage(const std::string& source) = 0;
  virtual void BuildPaths() = 0;

  // Opens the file unless it is open for what is asked; false when it cannot be opened.
  bool Open(bool readOnly);
  bool Close();
  // The node count of the mesh group; 0 when the file is closed or on error.
  int GetNodeCount();
  bool SetNodeCount(int n);
  // Moves the object onto a new scratch file filled from the current one.
  bool MakeOwnCopy();

  const std::string& FileName() const { return m_fileName; }
  const std::string& GroupPath() const { return m_groupPath; }
  bool HasOwnCopy() const { return m_ownCopy; }
  bool Is2D() const { return m_is2D; }
  hid_t FileId() const { return m_fileId; }

 protected:
  // Closes the file and deletes it when it is the object's own scratch copy.
  void DropOwnCopy();
  // The mesh group path the object's own files use.
  std::string OwnGroupPath() const { return m_is2D ? "2DMesh" : "3DMesh"; }

  std::string m_fileName;
  std::string m_groupPath;
  hid_t m_fileId = -1;
  bool m_is2D;
  bool m_ownCopy = false;
  bool m_openReadOnly = true;
};

// Rows of the node store read or written one block at a time: coordinates (x, y, z per row), ids and
// share counts. A block holds at most 2,000,000 rows and no more than half the free memory.
struct MeshNodeBlock {
  int first = 0;
  std::vector<double> xyz;
  std::vector<int> ids;
  std::vector<unsigned char> shares;
  int count() const { return static_cast<int>(ids.size()); }
};

class EMeshNodeBlockReader {
 public:
  // An empty shares path reads no share counts (they are then 0) and writes none.
  EMeshNodeBlockReader(hid_t file, int rows, std::string locs, std::string ids, std::string shares);
  int BlockCount() const;
  int BlockSize() const { return m_plan.ItemsPerChunk(); }
  int BlockOfRow(int row) const { return m_plan.ItemsPerChunk() > 0 ? row / m_plan.ItemsPerChunk() : 0; }
  // False when the block cannot be read.
  bool Read(int block, MeshNodeBlock& out) const;
  bool Write(const MeshNodeBlock& block) const;

 private:
  hid_t m_file;
  int m_rows;
  EChunkPlan m_plan;
  std::string m_locs, m_ids, m_shares;
};

// An empty extendible dataset of the file type with that many columns (1: one-dimensional), in chunks
// of 500 rows; throws ZQFileError.
void meCreateStoreDataset(hid_t loc, const std::string& path, hid_t fileType, int columns, int compression);
// The node columns the subdomain files keep per element.
inline constexpr int SUBDOMAIN_NODE_COLUMNS = 8;

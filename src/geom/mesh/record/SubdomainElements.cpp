/*
 * Keeps the elements of one subdomain as parallel HDF5 rows of node rows, types, materials and
 * ids. ShareFile points an object at a range of rows in a file it does not own, and firstRow and
 * rowCount bound what is read from there. The first change moves the object to a scratch file,
 * which InitStorage lays out and fills and where the range starts at row 0. The read and write
 * methods open the file and close it again before they return.
 */
#include "geom/mesh/record/SubdomainElements.h"

#include <algorithm>

#include "geom/mesh/ElementRecords.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQExtendable.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaGroups.h"
#include "zopa/ZopaMesh.h"
#include "zopa/ZopaSlabs.h"

ESubDomainElem::ESubDomainElem(std::string subdomainName, bool is2D)
    : ESubDomainBase(is2D), name(std::move(subdomainName)) {
  BuildPaths();
}

// The base destructor is defaulted, so the scratch file is deleted here; a file taken through
// ShareFile is not the object's own and stays.
ESubDomainElem::~ESubDomainElem() { DropOwnCopy(); }

void ESubDomainElem::BuildPaths() {
  elementsPath = m_groupPath + "/Elements";
  nodeIdsPath = elementsPath + "/Nodeids";
  typesPath = elementsPath + "/Types";
  propertiesPath = m_groupPath + "/Elements/PROPERTIES";
  idPath = propertiesPath + "/Id";
  materialPath = propertiesPath + "/Material";
}

// The old scratch file has to go before m_fileName is replaced, or its name would be lost and it
// could not be deleted.
void ESubDomainElem::ShareFile(const std::string& fileName, const std::string& groupPath, int first, int rows) {
  DropOwnCopy();
  m_fileName = fileName;
  m_groupPath = groupPath;
  firstRow = first;
  rowCount = rows;
  BuildPaths();
}

bool ESubDomainElem::InitStorage(const std::string& source) {
  SubdomainElementRows rows;
  if (!source.empty()) {
    // ReadElements works on m_fileName and the current paths, so the source is read under its old
    // group path, before m_groupPath and the dataset paths change below.
    const std::string own = m_fileName;
    m_fileName = source;
    const bool read = ReadElements(rows);
    m_fileName = own;
    if (!read) rows = {};
  }
  m_groupPath = OwnGroupPath();
  BuildPaths();
  if (!Open(false)) throw ZQOtherError("Could not open file.");
  try {
    hid_t created = -1;
    if (xfCreateMeshGroup(m_fileId, m_groupPath.c_str(), &created) < 0) throw ZQOtherError("Could not create mesh group.");
    const H5Handle mesh(created, H5Gclose);
    if (xfSetElementCount(mesh.get(), 0) < 0) throw ZQOtherError("Could not create mesh elements group.");
    hid_t opened = -1;
    if (xfOpenElementPropertyGroup(mesh.get(), &opened) < 0) throw ZQOtherError("Could not create mesh properties group.");
    H5Gclose(opened);
    meCreateStoreDataset(m_fileId, nodeIdsPath, H5T_STD_I32LE, SUBDOMAIN_NODE_COLUMNS, -1);
    meCreateStoreDataset(m_fileId, typesPath, H5T_STD_I32LE, 1, -1);
    meCreateStoreDataset(m_fileId, idPath, H5T_STD_I32LE, 1, -1);
    meCreateStoreDataset(m_fileId, materialPath, H5T_STD_I32LE, 1, -1);
  } catch (...) {
    Close();
    throw;
  }
  Close();
  firstRow = 0;
  rowCount = 0;
  return rows.count() == 0 || WriteRows(rows);
}

bool ESubDomainElem::ReadElements(SubdomainElementRows& rows) {
  rows = {};
  if (rowCount <= 0) return true;
  if (!Open(true)) return false;
  const int n = rowCount;
  const auto size = static_cast<std::size_t>(n);
  bool ok = false;
  try {
    std::vector<int> dims;
    if (zqGetDatasetDims(m_fileId, typesPath.c_str(), &dims) < 0 || dims.size() != 1) throw ZQFileError();
    rows.types.assign(size, 0);
    // A types dataset with a single entry gives that type to all elements: with 500 rows and one
    // stored code, the code is copied 500 times.
    if (dims[0] == 1) {
      int single = 0;
      if (xfReadIntSlab1D(m_fileId, typesPath.c_str(), 0, 1, &single) < 0) throw ZQFileError();
      std::fill(rows.types.begin(), rows.types.end(), single);
    } else if (xfReadIntSlab1D(m_fileId, typesPath.c_str(), firstRow, n, rows.types.data()) < 0) {
      throw ZQFileError();
    }
    int widest = 0;
    for (int type : rows.types) widest = std::max(widest, elNodeCountFromTypeCode(type));
    // The node dataset must be wide enough for the widest type present: with an eight-node element
    // among the rows, a dataset of four columns is refused.
    if (zqGetDatasetDims(m_fileId, nodeIdsPath.c_str(), &dims) < 0 || dims.size() != 2 || dims[1] < widest)
      throw ZQexception();
    const int columns = std::min(dims[1], SUBDOMAIN_NODE_COLUMNS);
    std::vector<int> stored(size * static_cast<std::size_t>(columns));
    if (xfReadIntSlab2D(m_fileId, nodeIdsPath.c_str(), firstRow, n, 0, columns, stored.data()) < 0)
      throw ZQFileError();
    // The file may have fewer columns than memory, and the missing ones stay -1. With 4 stored
    // columns, node k = 1 of element 2 moves from stored[9] to nodeRows[17].
    rows.nodeRows.assign(size * SUBDOMAIN_NODE_COLUMNS, -1);
    for (std::size_t e = 0; e < size; ++e)
      for (int k = 0; k < columns; ++k)
        rows.nodeRows[e * SUBDOMAIN_NODE_COLUMNS + static_cast<std::size_t>(k)] =
            stored[e * static_cast<std::size_t>(columns) + static_cast<std::size_t>(k)];
    rows.materials.assign(size, 0);
    rows.ids.assign(size, 0);
    if (xfReadIntSlab1D(m_fileId, materialPath.c_str(), firstRow, n, rows.materials.data()) < 0 ||
        xfReadIntSlab1D(m_fileId, idPath.c_str(), firstRow, n, rows.ids.data()) < 0)
      throw ZQFileError();
    ok = true;
  } catch (const ZQexception&) {
    rows = {};
  }
  Close();
  return ok;
}

bool ESubDomainElem::ReadIds(std::vector<int>& ids) {
  ids.assign(static_cast<std::size_t>(std::max(rowCount, 0)), 0);
  if (rowCount <= 0) return true;
  if (!Open(true)) return false;
  const bool ok = xfReadIntSlab1D(m_fileId, idPath.c_str(), firstRow, rowCount, ids.data()) >= 0;
  Close();
  return ok;
}

bool ESubDomainElem::ReplaceElements(const SubdomainElementRows& rows) {
  if (!m_ownCopy) {
    rowCount = 0;  // the rows are replaced: nothing of the shared file needs copying
    if (!MakeOwnCopy()) return false;
  }
  firstRow = 0;
  return WriteRows(rows);
}

// Writes from row 0, so the object must already be on its own file; on a shared one this would
// overwrite rows of other subdomains. Rows left beyond n by an earlier, longer list are out of
// reach, as rowCount bounds the reads.
bool ESubDomainElem::WriteRows(const SubdomainElementRows& rows) {
  if (!Open(false)) return false;
  const int n = rows.count();
  bool ok = true;
  if (n > 0) {
    ok = zqWriteHyperslab(m_fileId, nodeIdsPath.c_str(), 0, n, 0, SUBDOMAIN_NODE_COLUMNS, rows.nodeRows.data()) >= 0 &&
         zqWriteIntHyperslab1D(m_fileId, typesPath.c_str(), 0, n, rows.types.data()) >= 0 &&
         zqWriteIntHyperslab1D(m_fileId, materialPath.c_str(), 0, n, rows.materials.data()) >= 0 &&
         zqWriteIntHyperslab1D(m_fileId, idPath.c_str(), 0, n, rows.ids.data()) >= 0;
  }
  Close();
  firstRow = 0;
  rowCount = ok ? n : 0;
  return ok;
}

bool ESubDomainElem::WriteColumn(const std::vector<int>& values, const std::string& path) {
  if (static_cast<int>(values.size()) != rowCount || rowCount == 0) return false;
  // The path names a dataset below the group, which moves with the copy.
  std::string column = path;
  if (!m_ownCopy) {
    // The part below the group is cut out before MakeOwnCopy, which changes m_groupPath and
    // rebuilds members such as idPath that the caller may have passed in. With the group "P/Mesh",
    // "P/Mesh/Elements/PROPERTIES/Id" becomes "3DMesh/Elements/PROPERTIES/Id".
    if (column.rfind(m_groupPath, 0) != 0) return false;
    const std::string below = column.substr(m_groupPath.size());
    if (!MakeOwnCopy()) return false;
    column = m_groupPath + below;
  }
  if (!Open(false)) return false;
  const bool ok = zqWriteIntHyperslab1D(m_fileId, column.c_str(), firstRow, rowCount, values.data()) >= 0;
  Close();
  return ok;
}

/*
 * Moves the pieces of a mesh between an HDF5 store and the lists of loaded nodes and elements. The
 * store holds one node table for the whole mesh, while each subdomain object knows its own range
 * of element rows. Show reads a piece's elements and makes the nodes they need; Hide writes the
 * elements back, unlinks them and then stores and deletes the nodes that lost their last element.
 * A node's subdomainRow, its store row plus 1, ties the two sides together, and elements are
 * stored by these rows and not by node ids. Changes to the node table need the manager's own
 * scratch copy, which is made at the first of them.
 */
#include "geom/mesh/record/SubdomainManager.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "base/Messages.h"
#include "base/text/UniqueName.h"
#include "core/files/CardFiles.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshCards.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/NodeRemovalFollower.h"
#include "geom/mesh/record/SubdomainMeshBuilder.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQBoolLists.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedMeshes.h"
#include "zopa/ZQExtendable.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaGroups.h"
#include "zopa/ZopaMesh.h"
#include "zopa/ZopaSlabs.h"

namespace {

// Up to this many deletions wait in memory; with 100, the 101st recorded one makes
// RecordNodeDeletion write them all.
constexpr int kFlushAbove = 100;
constexpr const char* kDefaultName = "Domain1";

// Keeps the wait cursor and the loading flag for the length of one operation.
class LoadingScope {
 public:
  // While the flag is set, AddNode and RecordNodeDeletion return at once, so nodes that come and
  // go with a piece are not taken for edits of the mesh. The destructor sets the flag to false and
  // not to its earlier value, so two scopes on one manager must not be nested.
  explicit LoadingScope(bool& loading) : m_loading(loading) {
    m_loading = true;
    utWaitCursor(1);
  }
  ~LoadingScope() {
    m_loading = false;
    utWaitCursor(0);
  }
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;

 private:
  bool& m_loading;
};

bool isBoundaryNode(const noderec* node, bool is2D) { return is2D ? elIsBoundaryNode(node) : node->boundaryLink != nullptr; }

// Rows here are 0-based. The list grows as needed with false in between: setting row 7 in a list
// of 3 makes it 8 long with rows 3 to 6 false. A negative row is ignored.
void setBit(std::vector<bool>& bits, int row, bool on) {
  if (row < 0) return;
  if (static_cast<std::size_t>(row) >= bits.size()) bits.resize(static_cast<std::size_t>(row) + 1, false);
  bits[static_cast<std::size_t>(row)] = on;
}

// A row past the end counts as false, so a list may be shorter than the node table it describes.
bool bitAt(const std::vector<bool>& bits, int row) {
  return row >= 0 && static_cast<std::size_t>(row) < bits.size() && bits[static_cast<std::size_t>(row)];
}

// The nodes' links go first, because they would otherwise still point to the element after it is
// deleted. Empty node slots are skipped.
void unlinkElement(elementlisttype* list, elementrec* element) {
  for (noderec* node : element->nodes)
    if (node) noRemoveElementFromNode(node, element);
  elDeleteElement(list, &element);
}

// The boundary lists of the project's 3D mesh name its loaded elements and nodes, so a piece's
// coming or going builds them anew (or, before its elements go, frees them).
bool subdomainManagerHasBoundaryLists(const meshrec* mesh, bool is2D) { return !is2D && mesh == &me3DMesh(); }

std::string mergeWarning(const std::vector<int>& ids) {
  std::string text = "An error occured with the following elements:\n";
  for (std::size_t i = 0; i < ids.size(); ++i) text += std::to_string(ids[i]) + (i + 1 < ids.size() ? ", " : "");
  return text + "\nThis error may have been caused by editing node locations.";
}

}  // namespace

ESubDomainManager::ESubDomainManager(bool is2D) : ESubDomainBase(is2D) { BuildPaths(); }

// The reader holds the handle of the manager's file, so it goes before DropOwnCopy closes that
// file. Subdomains that own a scratch file delete theirs in their destructors.
ESubDomainManager::~ESubDomainManager() {
  m_subdomains.clear();
  m_reader.reset();
  DropOwnCopy();
}

void ESubDomainManager::BuildPaths() {
  nodesPath = m_groupPath + "/Nodes";
  nodeLocsPath = nodesPath + "/NodeLocs";
  nodeIdPath = nodesPath + "/PROPERTIES/Id";
  boundNodesPath = nodesPath + "/PROPERTIES/BoundNodes";
  sharedPath = nodesPath + "/PROPERTIES/SharedSubdomainNodes";
}

bool ESubDomainManager::InitStorage(const std::string& source) {
  // The source still uses the old group path, while BuildPaths below switches the members to the
  // layout of the new file, so the old paths are kept for the copy.
  const std::string oldGroup = m_groupPath;
  const std::string oldLocs = nodeLocsPath, oldIds = nodeIdPath, oldShared = sharedPath;
  m_groupPath = OwnGroupPath();
  BuildPaths();
  if (!Open(false)) return false;
  try {
    hid_t created = -1;
    zqCreateMeshGroup(m_fileId, m_groupPath.c_str(), &created);
    const H5Handle mesh(created, H5Gclose);
    zqSetNodeCount(mesh.get(), 0);
    hid_t properties = -1;
    if (xfOpenNodePropertyGroup(mesh.get(), &properties) < 0) throw ZQFileError();
    H5Gclose(properties);
    meCreateStoreDataset(m_fileId, nodeLocsPath, H5T_IEEE_F64LE, 3, -1);
    meCreateStoreDataset(m_fileId, nodeIdPath, H5T_STD_I32LE, 1, -1);
    meCreateStoreDataset(m_fileId, sharedPath, H5T_STD_U8LE, 1, -1);
    if (!source.empty()) {
      hid_t from = -1;
      if (zqOpenFile(source, &from, true) < 0) throw ZQFileError();
      const H5Handle sourceGroup = h5OpenGroup(from, oldGroup.c_str());
      int n = 0;
      if (sourceGroup.valid()) xfGetNodeCount(sourceGroup.get(), &n);
      // A source without share counts is read with an empty path, which yields zeros; the output
      // store has the dataset and receives those zeros.
      const bool hasShares = H5Lexists(from, oldShared.c_str(), H5P_DEFAULT) > 0;
      const EMeshNodeBlockReader in(from, n, oldLocs, oldIds, hasShares ? oldShared : std::string());
      const EMeshNodeBlockReader out(m_fileId, n, nodeLocsPath, nodeIdPath, sharedPath);
      MeshNodeBlock block;
      bool copied = true;
      // Copying block by block keeps a large node table from being in memory as a whole; rows keep
      // their positions, so the node rows stored with the elements stay valid.
      for (int b = 0; b < in.BlockCount() && copied; ++b) copied = in.Read(b, block) && out.Write(block);
      zqSetNodeCount(mesh.get(), n);
      std::vector<bool> bits;
      const H5Handle sourceProperties = h5OpenGroup(from, (oldGroup + "/Nodes/PROPERTIES").c_str());
      if (sourceProperties.valid() && zqReadBoolList(sourceProperties.get(), "BoundNodes", &bits) >= 0) {
        const H5Handle ownProperties = h5OpenGroup(m_fileId, (nodesPath + "/PROPERTIES").c_str());
        zqWriteBoolList(ownProperties.get(), "BoundNodes", bits, -1);
      }
      zqCloseFile(from);
    }
  } catch (const ZQexception&) {
  }
  Close();
  return true;
}

// The file must be open, as the reader takes its handle. The node count is taken here once, so a
// reader made before AddNode does not cover the appended row. Without a share dataset the reader
// gets an empty path and gives counts of 0.
std::unique_ptr<EMeshNodeBlockReader> ESubDomainManager::MakeReader(bool withShares) {
  const bool hasShares = withShares && H5Lexists(m_fileId, sharedPath.c_str(), H5P_DEFAULT) > 0;
  return std::make_unique<EMeshNodeBlockReader>(m_fileId, GetNodeCount(), nodeLocsPath, nodeIdPath,
                                                hasShares ? sharedPath : std::string());
}

std::vector<bool> ESubDomainManager::ReadBoundaryBits() {
  std::vector<bool> bits;
  // Some callers, such as LoadNodes, are in the middle of work on the open file, so it is closed
  // again just when this method opened it. An empty list stands for a missing dataset as well as
  // for a file that cannot be opened.
  const bool wasOpen = m_fileId >= 0;
  if (!Open(true)) return bits;
  const H5Handle properties = h5OpenGroup(m_fileId, (nodesPath + "/PROPERTIES").c_str());
  if (properties.valid() && H5Lexists(properties.get(), "BoundNodes", H5P_DEFAULT) > 0)
    zqReadBoolList(properties.get(), "BoundNodes", &bits);
  if (!wasOpen) Close();
  return bits;
}

// The caller must have the file open for writing. The old dataset is removed first, since the new
// list can be longer than the stored one.
bool ESubDomainManager::WriteBoundaryBits(const std::vector<bool>& bits) {
  const H5Handle properties = h5OpenGroup(m_fileId, (nodesPath + "/PROPERTIES").c_str());
  if (!properties.valid()) return false;
  try {
    zqRemoveDataset(properties.get(), "BoundNodes");
    zqWriteBoolList(properties.get(), "BoundNodes", bits, -1);
  } catch (const ZQexception&) {
    return false;
  }
  return true;
}

// Appends the node as a new last row. The node count is raised after the three columns are
// written, so when a write fails the row stays outside the count and the node gets no
// subdomainRow. With 10 nodes stored, the new one goes to row 10 and gets subdomainRow 11.
void ESubDomainManager::AddNode(noderec* node) {
  if (!node || m_loading) return;
  if (!m_ownCopy && !MakeOwnCopy()) return;
  if (!Open(false)) return;
  const int n = GetNodeCount();
  const double xyz[3] = {node->x, node->y, node->z};
  if (zqWriteDoubleHyperslab(m_fileId, nodeLocsPath.c_str(), n, 1, 0, 3, xyz) >= 0 &&
      zqWriteIntHyperslab1D(m_fileId, nodeIdPath.c_str(), n, 1, &node->id) >= 0 &&
      zqWriteByteHyperslab1D(m_fileId, sharedPath.c_str(), n, 1, &node->shareCount) >= 0 && SetNodeCount(n + 1)) {
    node->subdomainRow = n + 1;
    m_lastNodeId = std::max(m_lastNodeId, node->id);
  }
  Close();
}

// Keeps the 0-based row under the node's id. A node with subdomainRow below 1 has no row in the
// store and needs no record. While the manager still works on a project file the deletions just
// gather here, so that deleting nodes does not by itself cause a copy.
void ESubDomainManager::RecordNodeDeletion(noderec* node) {
  if (!node || m_loading || node->subdomainRow < 1) return;
  m_pending[node->id] = node->subdomainRow - 1;
  if (m_ownCopy && static_cast<int>(m_pending.size()) > kFlushAbove) FlushDeletions();
}

// Applies the change to the given 0-based rows and passes it the row's index within its block. The
// store is moved to the own copy first when needed. The file is closed at the end even if the
// caller had it open, so such a caller has to open it again, as UnloadNodes does.
template <typename Change>
bool ESubDomainManager::ChangeStoredBlocks(const std::set<int>& rows, Change change) {
  if (rows.empty()) return true;
  if (!m_ownCopy && !MakeOwnCopy()) return false;
  if (!Open(false)) return false;
  const auto store = MakeReader(true);
  MeshNodeBlock block;
  bool ok = true;
  // The set is sorted, so rows of one block follow each other and the block is read and written
  // once. With blocks of 1000 rows, rows 5, 700 and 2100 cost two rounds: block 0 with indices 5
  // and 700, then block 2 with index 100.
  for (auto row = rows.begin(); row != rows.end() && ok;) {
    const int b = store->BlockOfRow(*row);
    ok = store->Read(b, block);
    for (; ok && row != rows.end() && store->BlockOfRow(*row) == b; ++row) change(block, *row - block.first);
    ok = ok && store->Write(block);
  }
  Close();
  return ok;
}

// A deleted node keeps its row and gets a negative id, as removing the row would shift the rows
// that elements refer to. Taking the absolute value first leaves an already marked id marked: 7
// and -7 both become -7. When the write fails the records stay pending for the next call.
bool ESubDomainManager::FlushDeletions() {
  std::set<int> rows;
  for (const auto& [id, row] : m_pending) rows.insert(row);
  const bool ok = ChangeStoredBlocks(rows, [](MeshNodeBlock& block, int i) {
    int& id = block.ids[static_cast<std::size_t>(i)];
    id = -std::abs(id);
  });
  if (ok) m_pending.clear();
  return ok;
}

void ESubDomainManager::GetDeletedNodeIds(std::set<int>& ids) {
  // Flushing would force a copy of a project file, so without an own copy the answer comes from
  // the pending records. With one, the records are written first and the store is then searched
  // for negative ids.
  if (!m_ownCopy) {
    for (const auto& [id, row] : m_pending) ids.insert(id);
    return;
  }
  FlushDeletions();
  if (!Open(true)) return;
  const auto store = MakeReader(false);
  MeshNodeBlock block;
  for (int b = 0; b < store->BlockCount() && store->Read(b, block); ++b)
    for (int id : block.ids)
      if (id < 0) ids.insert(-id);
  Close();
}

// The file stays open until CloseNodeReader. The reader uses that handle, so it must not be used
// after a method that closes the file, such as AddNode or FlushDeletions. It carries no share
// counts: they read as 0 and are not written.
bool ESubDomainManager::OpenNodeReader(bool readOnly) {
  if (!readOnly && !m_ownCopy && !MakeOwnCopy()) return false;
  if (!Open(readOnly)) return false;
  m_reader = MakeReader(false);
  return m_reader != nullptr;
}

void ESubDomainManager::CloseNodeReader() {
  m_reader.reset();
  Close();
}

// Throws std::out_of_range for a bad index; Show and Hide turn that into a false result, while
// other callers have to pass a valid index or catch it themselves.
ESubDomainElem& ESubDomainManager::Subdomain(int index) const {
  if (index < 0 || index >= SubdomainCount()) throw std::out_of_range("Subdomain index");
  ESubDomainElem* subdomain = m_subdomains[static_cast<std::size_t>(index)].get();
  if (!subdomain) throw std::out_of_range("No subdomain");
  return *subdomain;
}

int ESubDomainManager::FindSubdomain(const std::string& name) const {
  for (int i = 0; i < SubdomainCount(); ++i)
    if (m_subdomains[static_cast<std::size_t>(i)]->name == name) return i;
  return -1;
}

std::string ESubDomainManager::GetName(int index) const {
  return index >= 0 && index < SubdomainCount() ? m_subdomains[static_cast<std::size_t>(index)]->name : std::string();
}

bool ESubDomainManager::IsVisible(int index) const {
  return index >= 0 && index < SubdomainCount() && m_subdomains[static_cast<std::size_t>(index)]->visible;
}

// Counts stored rows, so elements made or deleted in memory show up here after their subdomain has
// been written back.
int ESubDomainManager::GetTotalElementCount() const {
  int total = 0;
  for (const auto& subdomain : m_subdomains) total += subdomain->rowCount;
  return total;
}

// Reads the elements of each subdomain, hidden ones included, and is therefore costly on large
// meshes. Subdomains that cannot be read are passed over, and the result is 0 when there are no
// elements.
int ESubDomainManager::GetMaxElementNodes() {
  int widest = 0;
  for (const auto& subdomain : m_subdomains) {
    SubdomainElementRows rows;
    if (!subdomain->ReadElements(rows)) continue;
    for (int type : rows.types) widest = std::max(widest, elNodeCountFromTypeCode(type));
  }
  return widest;
}

// The new subdomain starts with no rows in the manager's file, so reading it gives an empty list
// without opening the file. Its first ReplaceElements moves it to a file of its own. The manager
// owns the object, and the returned pointer stays valid when more subdomains are added.
ESubDomainElem* ESubDomainManager::AddSubdomain(const std::string& wanted) {
  std::set<std::string> names;
  for (const auto& subdomain : m_subdomains) names.insert(subdomain->name);
  std::string name = wanted;
  utMakeUniqueName(names, name);
  auto subdomain = std::make_unique<ESubDomainElem>(name, m_is2D);
  subdomain->ShareFile(m_fileName, m_groupPath, 0, 0);
  subdomain->visible = true;
  m_subdomains.push_back(std::move(subdomain));
  return m_subdomains.back().get();
}

void ESubDomainManager::TakeOverBuilder(ESubDomainMeshBuilder& builder) {
  if (builder.Names().empty()) return;
  // Order matters here: the flags are flushed while the builder still has its file, the manager's
  // old scratch file is dropped while m_fileName still names it, and the builder gives up its file
  // last. From then on m_ownCopy makes the manager responsible for deleting it.
  if (builder.HasBoundaryBits()) builder.FlushNodeFlags();
  DropOwnCopy();
  m_groupPath = builder.GroupPath();
  m_lastNodeId = builder.LastNodeId();
  m_fileName = builder.ReleaseFile();
  m_ownCopy = true;
  BuildPaths();
  std::set<std::string> taken;
  int first = 0;
  for (std::size_t i = 0; i < builder.Names().size(); ++i) {
    std::string name = builder.Names()[i].empty() ? kDefaultName : builder.Names()[i];
    utMakeUniqueName(taken, name);
    taken.insert(name);
    auto subdomain = std::make_unique<ESubDomainElem>(name, m_is2D);
    const int rows = builder.ElementCounts()[i];
    // The builder's elements lie one subdomain after another, so each range starts where the last
    // one ended: counts of 40, 25 and 10 give first rows 0, 40 and 65.
    subdomain->ShareFile(m_fileName, m_groupPath, first, rows);
    subdomain->visible = i == 0;
    first += rows;
    m_subdomains.push_back(std::move(subdomain));
  }
}

// Reads the subdomain table and checks it before the manager is changed, so a bad table leaves the
// present subdomains as they were. A failure later on, while node or element ids are read, returns
// false with the new subdomains already in place.
bool ESubDomainManager::ReadFromProject(hid_t group, const std::string& file, const std::string& path,
                                        meshrec* mesh, elementlisttype* elements) {
  if (group < 0 || !mesh || !elements || file.empty() || path.empty()) return false;
  try {
    const H5Handle nodeProperties = h5OpenGroup(group, "Nodes/PROPERTIES");
    if (!nodeProperties.valid()) throw ZQOtherError("Can't open the node property group.");
    const H5Handle elementProperties = h5OpenGroup(group, "Elements/PROPERTIES");
    if (!elementProperties.valid()) throw ZQOtherError("Can't open the element property group.");
    const H5Handle table = h5OpenGroup(elementProperties.get(), "Subdomains");
    if (!table.valid()) throw ZQOtherError("Can't open the subdomain group.");
    std::vector<std::string> names;
    if (zqReadStringList(table.get(), "Names", &names) < 0) names.clear();
    int n = 0;
    zqGetDatasetSize(table.get(), "Number Elements", &n);
    // Names that cannot be read count as none, so the table is then accepted if it lists no
    // element counts either.
    if (n < 0 || n != static_cast<int>(names.size())) throw ZQFileError();
    // Subdomains are taken as shown unless a "Visible" dataset of matching length says otherwise.
    std::vector<int> counts(static_cast<std::size_t>(n)), shown(static_cast<std::size_t>(n), 1);
    if (n > 0) zqReadIntArray(table.get(), "Number Elements", n, counts.data());
    int stored = 0;
    zqGetDatasetSize(table.get(), "Visible", &stored);
    if (n > 0 && stored == n) zqReadIntArray(table.get(), "Visible", n, shown.data());
    int total = 0;
    zqGetElementCount(group, &total);
    // The counts are added in a wider type, since two counts near the int limit would overflow an
    // int and could slip past the test against the total. A sum below the total is accepted.
    long long sum = 0;
    for (int c : counts) {
      if (c < 0) throw ZQFileError();
      sum += c;
    }
    if (sum > total) throw ZQFileError();
    DropOwnCopy();
    m_subdomains.clear();
    m_fileName = file;
    m_groupPath = path;
    BuildPaths();
    std::set<std::string> taken;
    int first = 0;
    for (int i = 0; i < n; ++i) {
      std::string name = names[static_cast<std::size_t>(i)].empty() ? kDefaultName : names[static_cast<std::size_t>(i)];
      utMakeUniqueName(taken, name);
      taken.insert(name);
      auto subdomain = std::make_unique<ESubDomainElem>(name, m_is2D);
      subdomain->ShareFile(file, path, first, counts[static_cast<std::size_t>(i)]);
      subdomain->visible = shown[static_cast<std::size_t>(i)] != 0;
      first += counts[static_cast<std::size_t>(i)];
      m_subdomains.push_back(std::move(subdomain));
    }
    // The project file is not the manager's to delete or change; with this flag off, DropOwnCopy
    // leaves it alone and the first change makes a copy.
    m_ownCopy = false;
    if (!Open(true)) throw ZQFileError();
    const auto store = MakeReader(false);
    MeshNodeBlock block;
    m_lastNodeId = 0;
    for (int b = 0; b < store->BlockCount(); ++b) {
      if (!store->Read(b, block)) {
        Close();
        throw ZQFileError();
      }
      // Starting from 0, the negative ids of deleted nodes never raise the maximum: ids 4, -9 and
      // 6 give 6.
      for (int id : block.ids) m_lastNodeId = std::max(m_lastNodeId, id);
    }
    Close();
    // The highest id must cover the whole store and not just the loaded nodes, or a new node could
    // get the id of one that is not loaded. The same holds for the element id below.
    mesh->nodes.maxNodeId = m_lastNodeId;
    m_lastElementId = 0;
    for (const auto& subdomain : m_subdomains) {
      std::vector<int> ids;
      if (!subdomain->ReadIds(ids)) throw ZQFileError();
      for (int id : ids) m_lastElementId = std::max(m_lastElementId, id);
    }
    elements->lastId = m_lastElementId;
  } catch (const ZQOtherError&) {
    Close();
    return false;
  } catch (const ZQexception&) {
    Close();
    return false;
  }
  return true;
}

void ESubDomainManager::CollectElements(int index, elementlisttype* elements, std::vector<elementrec*>& collected) {
  collected.clear();
  // Called for its range check alone: a bad index throws here and does not pass for a subdomain
  // without loaded elements.
  Subdomain(index);
  for (elementrec* e = elements ? elements->head : nullptr; e; e = e->next)
    if (e->subdomain == index) collected.push_back(e);
}

bool ESubDomainManager::WriteBackElements(int index, const std::vector<elementrec*>& elements) {
  // A hidden subdomain has no loaded elements, and replacing its stored rows with an empty list
  // would wipe it out. So an empty list leaves the store as it is and counts as success.
  if (!writeBack || elements.empty()) return true;
  SubdomainElementRows rows;
  for (const elementrec* e : elements) {
    // Nodes are stored by subdomainRow, so they need to have gone through AddNode or come from the
    // store. A triangle on rows 12, 15 and 9 is stored as 12, 15, 9 and five times -1.
    for (int k = 0; k < SUBDOMAIN_NODE_COLUMNS; ++k)
      rows.nodeRows.push_back(k < e->numNodes ? e->nodes[static_cast<std::size_t>(k)]->subdomainRow : -1);
    rows.types.push_back(elTypeCodeOfNodeCount(e->numNodes, m_is2D));
    rows.materials.push_back(e->material);
    rows.ids.push_back(e->id);
  }
  return Subdomain(index).ReplaceElements(rows);
}

// Fills byRow with the nodes of the needed rows, keyed by the 1-based row, while needed is indexed
// from 0. The caller must have the file open. On false, nodes made before the failure stay in the
// mesh.
bool ESubDomainManager::LoadNodes(meshrec& mesh, const std::vector<bool>& needed, std::map<int, noderec*>& byRow) {
  std::map<int, noderec*> loaded;
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    if (n->subdomainRow > 0) loaded[n->subdomainRow] = n;
  const std::vector<bool> boundary = ReadBoundaryBits();
  const auto store = MakeReader(true);
  std::set<int> deleted;
  for (const auto& [id, row] : m_pending) deleted.insert(id);
  MeshNodeBlock block;
  for (int b = 0; b < store->BlockCount(); ++b) {
    if (!store->Read(b, block)) {
      utMessage(MSG_WARNING, "Unable to read node locations.");
      return false;
    }
    for (int i = 0; i < block.count(); ++i) {
      const int row = block.first + i;
      if (!bitAt(needed, row)) continue;
      const auto found = loaded.find(row + 1);
      // A node on the seam to a piece already shown is used again and not made twice; that is what
      // joins the elements of both pieces, and it keeps changes made to the node since it was
      // loaded.
      if (found != loaded.end()) {
        byRow[row + 1] = found->second;
        continue;
      }
      const int id = block.ids[static_cast<std::size_t>(i)];
      // Deleted nodes are left out, whether already marked in the store by a negative id or still
      // pending. Show then finds no entry for them and drops the elements that use them.
      if (id <= 0 || deleted.count(id)) continue;
      noderec* node = noNewNode(&mesh.nodes, false, false);
      if (!node) return false;
      // The node takes its stored id, so the new id that noNewNode counted is given back;
      // otherwise showing a piece would use up ids.
      --mesh.nodes.maxNodeId;
      const auto at = static_cast<std::size_t>(i) * 3;
      node->x = block.xyz[at], node->y = block.xyz[at + 1], node->z = block.xyz[at + 2];
      node->value = static_cast<float>(node->z);
      node->id = id;
      // For index 5 in a block that starts at row 2000, the store row is 2005 and subdomainRow is
      // 2006.
      node->subdomainRow = row + 1;
      if (bitAt(boundary, row)) node->flags |= NODE_SUBDOMAIN_BOUNDARY;
      node->shareCount = block.shares[static_cast<std::size_t>(i)];
      byRow[row + 1] = node;
    }
  }
  return true;
}

// Writes coordinates and share counts of the stored nodes outside kept back to their rows and,
// when remove is set, deletes those of them that no element uses. The values are gathered before
// any node is deleted. Boundary bits are taken from kept nodes too, and bits of rows that are not
// loaded keep their stored value.
bool ESubDomainManager::UnloadNodes(meshrec& mesh, const std::set<noderec*>& kept, bool remove) {
  std::vector<bool> boundary = ReadBoundaryBits();
  std::map<int, std::pair<std::array<double, 3>, unsigned char>> recorded;
  std::vector<noderec*> unloaded;
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    if (n->subdomainRow > 0) {
      setBit(boundary, n->subdomainRow - 1, (n->flags & NODE_SUBDOMAIN_BOUNDARY) != 0);
      if (!kept.count(n)) {
        recorded[n->subdomainRow - 1] = {{n->x, n->y, n->z}, n->shareCount};
        if (remove && !n->elementUses) unloaded.push_back(n);
      }
    }
  }
  // A model that keeps records on the 2D mesh's nodes (SEEP2D's flux edges) drops those of the nodes
  // that go.
  meTell2DMeshNodeRemoval(mesh, std::set<const noderec*>(unloaded.begin(), unloaded.end()));
  // Deletion waits until the walk over the list is over, as the walk still needs each node's next
  // link.
  for (noderec* n : unloaded) noDeleteNode(&mesh.nodes, &n);
  if (recorded.empty()) return true;
  std::set<int> rows;
  for (const auto& [row, values] : recorded) rows.insert(row);
  const bool wasOpen = m_fileId >= 0;
  bool ok = ChangeStoredBlocks(rows, [&recorded](MeshNodeBlock& block, int i) {
    // The block's first row plus the index is the 0-based row that was put into both recorded and
    // rows, so the lookup always finds its entry.
    const auto& [xyz, share] = recorded.at(block.first + i);
    std::copy(xyz.begin(), xyz.end(), block.xyz.begin() + static_cast<std::ptrdiff_t>(i) * 3);
    block.shares[static_cast<std::size_t>(i)] = share;
  });
  // ChangeStoredBlocks has closed the file and made sure of the own copy, so the bits are written
  // there and not into the project file.
  if (ok && Open(false)) {
    ok = WriteBoundaryBits(boundary);
    Close();
  }
  if (wasOpen) Open(false);
  return ok;
}

bool ESubDomainManager::Show(int index, meshrec* mesh) {
  if (!mesh || !Open(true)) return false;
  LoadingScope loading(m_loading);
  bool ok = false;
  try {
    ESubDomainElem& subdomain = Subdomain(index);
    // Remembers which stored nodes lie on the boundary before the piece arrives. Those that no
    // longer do afterwards are where pieces were joined, and the convexity test below looks there.
    std::set<noderec*> boundaryBefore;
    for (noderec* n = mesh->nodes.first.get(); n; n = n->next.get())
      if (n->subdomainRow > 0 && isBoundaryNode(n, m_is2D)) boundaryBefore.insert(n);
    SubdomainElementRows rows;
    if (!subdomain.ReadElements(rows)) throw ZQFileError();
    std::vector<bool> needed;
    // Entries of -1 pad elements with fewer than eight nodes and are skipped; the others become
    // 0-based bits, so LoadNodes makes just the nodes of this piece.
    for (int row : rows.nodeRows)
      if (row > 0) setBit(needed, row - 1, true);
    std::map<int, noderec*> byRow;
    if (!LoadNodes(*mesh, needed, byRow)) throw ZQFileError();
    // The elements get their stored ids, so the counter is put back after the loop to what it was
    // before elNewElement ran.
    const int lastId = mesh->elements.lastId;
    for (int j = rows.count() - 1; j >= 0; --j) {
      const auto at = static_cast<std::size_t>(j);
      elementrec* e = nullptr;
      const int numNodes = elNodeCountFromTypeCode(rows.types[at]);
      elNewElement(&mesh->elements, &e, rows.materials[at], numNodes, index);
      if (!e) break;
      e->id = rows.ids[at];
      bool complete = true;
      for (int k = 0; k < numNodes; ++k) {
        const auto found = byRow.find(rows.nodeRows[at * SUBDOMAIN_NODE_COLUMNS + static_cast<std::size_t>(k)]);
        if (found == byRow.end()) {
          complete = false;
          break;
        }
        e->nodes[static_cast<std::size_t>(k)] = found->second;
      }
      // An element with a missing node is dropped. It has not been linked to its nodes yet, so
      // deleting it leaves no stale links behind.
      if (!complete) {
        elDeleteElement(&mesh->elements, &e);
        continue;
      }
      // Both calls need the node pointers, which are complete from here on.
      elComputeCentroid(e);
      noAddElementToNodes(e);
    }
    mesh->elements.lastId = lastId;
    if (subdomainManagerHasBoundaryLists(mesh, m_is2D))
      bdBuildBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, false);
    if (!m_is2D) {
      // LoadNodes gives the flag to new nodes alone, so in 3D it is set or cleared here from the
      // store for every loaded node that has a row.
      const std::vector<bool> bits = ReadBoundaryBits();
      for (noderec* n = mesh->nodes.first.get(); n; n = n->next.get()) {
        if (n->subdomainRow < 1) continue;
        if (bitAt(bits, n->subdomainRow - 1))
          n->flags |= NODE_SUBDOMAIN_BOUNDARY;
        else
          n->flags &= static_cast<unsigned char>(~NODE_SUBDOMAIN_BOUNDARY);
      }
    }
    std::vector<int> faulty;
    if (m_is2D)
      for (noderec* n : boundaryBefore) {
        // A node that is still on the boundary was not closed in by the new piece. Around the
        // others each element is tested, since nodes moved while the neighbouring piece was hidden
        // can leave a quad that is no longer convex.
        if (isBoundaryNode(n, true)) continue;
        for (const elementlinkrec* use = n->elementUses; use; use = use->next)
          if (elQuadNotConvex(use->element)) faulty.push_back(use->element->id);
      }
    if (!faulty.empty()) utMessage(MSG_WARNING, mergeWarning(faulty));
    subdomain.visible = true;
    // The nodes and elements just loaded take their values from the mesh's active datasets.
    fnRefreshActiveFunction(false, mesh->moduleKind);
    fnRefreshActiveFunction(true, mesh->moduleKind);
    ok = true;
  } catch (const std::out_of_range&) {
  } catch (const ZQexception&) {
  }
  // An exception ends here too, with ok still false, so the file is closed on both ways out.
  Close();
  return ok;
}

bool ESubDomainManager::Hide(int index, meshrec* mesh) {
  if (!mesh) return false;
  LoadingScope loading(m_loading);
  try {
    ESubDomainElem& subdomain = Subdomain(index);
    // Nodes without elements before the piece goes are on purpose left in the mesh: the set is
    // taken before unlinking, because afterwards they could not be told from the nodes the piece
    // leaves behind.
    std::set<noderec*> unused;
    for (noderec* n = mesh->nodes.first.get(); n; n = n->next.get())
      if (!n->elementUses) unused.insert(n);
    std::vector<elementrec*> collected;
    CollectElements(index, &mesh->elements, collected);
    // The store is written before anything is taken out of memory, so after a failure the piece is
    // still complete and shown.
    if (!WriteBackElements(index, collected)) {
      utMessage(MSG_ERROR, "The subdomain " + subdomain.name + " could not be written; it stays shown.");
      return false;
    }
    const bool boundaryLists = subdomainManagerHasBoundaryLists(mesh, m_is2D);
    if (boundaryLists) bdFreeBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, false);
    // Unlinking lets the nodes lose their uses, which UnloadNodes needs to see: nodes shared with
    // another shown piece still have elements and stay, the rest go.
    for (elementrec* e : collected) unlinkElement(&mesh->elements, e);
    UnloadNodes(*mesh, unused, true);
    if (boundaryLists) bdBuildBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, false);
    subdomain.visible = false;
  } catch (const std::out_of_range&) {
    return false;
  }
  return true;
}

void ESubDomainManager::RenumberNodes(meshrec* mesh) {
  if (!mesh || (!m_ownCopy && !MakeOwnCopy())) return;
  utWaitCursor(1);
  // The rows in use are read from the store: the loaded elements go there first, or the nodes made
  // since they were last written back would count as unused and be deleted.
  std::vector<elementrec*> collected;
  if (writeBack)
    for (int i = 0; i < SubdomainCount(); ++i) {
      CollectElements(i, &mesh->elements, collected);
      WriteBackElements(i, collected);
    }
  // Collects the rows used by all subdomains, hidden ones included, so nodes of pieces that are
  // not loaded are kept as well.
  std::vector<bool> used;
  for (const auto& subdomain : m_subdomains) {
    SubdomainElementRows rows;
    if (!subdomain->ReadElements(rows)) continue;
    for (int row : rows.nodeRows)
      if (row > 0) setBit(used, row - 1, true);
  }
  // Loaded nodes are found by their old ids, so the map is built before an id changes.
  std::map<int, noderec*> loaded;
  for (noderec* n = mesh->nodes.first.get(); n; n = n->next.get()) loaded[n->id] = n;
  if (Open(false)) {
    const auto store = MakeReader(true);
    MeshNodeBlock block;
    int k = 0;
    for (int b = 0; b < store->BlockCount() && store->Read(b, block); ++b) {
      for (int i = 0; i < block.count(); ++i) {
        int& v = block.ids[static_cast<std::size_t>(i)];
        // A row that no element uses joins the pending deletions, and the test below marks it like
        // a recorded one: an id of 7 becomes -7. Loaded nodes are not deleted from memory here.
        if (!bitAt(used, block.first + i)) m_pending[v] = block.first + i;
        if (v <= 0) continue;
        if (m_pending.count(v)) {
          v = -v;
        } else if (v != k) {
          ++k;
          const auto found = loaded.find(v);
          if (found != loaded.end()) found->second->id = k;
          v = k;
        }
      }
      store->Write(block);
    }
    // The marks went out with the blocks above, so nothing is left to flush.
    m_pending.clear();
    mesh->nodes.maxNodeId = m_lastNodeId = k;
    Close();
  }
  utWaitCursor(0);
}

void ESubDomainManager::RenumberElements(elementlisttype* elements) {
  if (!elements) return;
  std::vector<elementrec*> collected;
  // Elements made since the last write have no stored row yet; writing them back first gives them
  // a place in the numbering.
  if (writeBack)
    for (int i = 0; i < SubdomainCount(); ++i) {
      CollectElements(i, elements, collected);
      WriteBackElements(i, collected);
    }
  std::map<int, elementrec*> loaded;
  for (elementrec* e = elements->head; e; e = e->next) loaded[e->id] = e;
  // Numbers run on from one subdomain to the next: with 3 and 2 elements they get 1 to 3 and 4 to
  // 5. A subdomain whose ids cannot be read is passed over and uses up no numbers.
  int k = 0;
  for (auto& subdomain : m_subdomains) {
    std::vector<int> ids;
    if (!subdomain->ReadIds(ids)) continue;
    for (int& id : ids) {
      // The element is looked up by its old id before the new one replaces it. The map keeps its
      // old keys, so ids already changed do not disturb later lookups.
      const auto found = loaded.find(id);
      id = ++k;
      if (found != loaded.end()) found->second->id = id;
    }
    subdomain->WriteColumn(ids, subdomain->idPath);
  }
  elements->lastId = m_lastElementId = k;
}

bool ESubDomainManager::StoreLoaded(meshrec& mesh, elementlisttype* elements) {
  std::vector<elementrec*> collected;
  if (writeBack)
    for (int i = 0; i < SubdomainCount(); ++i) {
      CollectElements(i, elements, collected);
      if (!WriteBackElements(i, collected)) return false;
    }
  // With no kept nodes and remove off, the values of all loaded nodes that have a row are stored
  // and none leaves memory.
  return UnloadNodes(mesh, {}, false);
}

// Brings the store up to date from memory first, then copies it into the given group: nodes block
// by block, then elements one subdomain after another, then the table that ReadFromProject reads
// back. The manager goes on working on its own file.
bool ESubDomainManager::WriteToProject(hid_t group, meshrec* mesh, elementlisttype* elements, int compression) {
  if (!mesh || !elements || !StoreLoaded(*mesh, elements) || !Open(true)) return false;
  bool ok = true;
  try {
    const int n = GetNodeCount();
    zqSetNodeCount(group, n);
    hid_t opened = -1;
    zqOpenNodePropertyGroup(group, &opened);
    const H5Handle nodeProperties(opened, H5Gclose);
    if (n > 0) {
      meCreateStoreDataset(group, "Nodes/NodeLocs", H5T_IEEE_F64LE, 3, compression);
      meCreateStoreDataset(nodeProperties.get(), "Id", H5T_STD_I32LE, 1, compression);
      meCreateStoreDataset(nodeProperties.get(), "SharedSubdomainNodes", H5T_STD_U8LE, 1, compression);
    }
    const auto in = MakeReader(true);
    const EMeshNodeBlockReader out(group, n, "Nodes/NodeLocs", "Nodes/PROPERTIES/Id",
                                   "Nodes/PROPERTIES/SharedSubdomainNodes");
    MeshNodeBlock block;
    // Rows are copied in place, deleted ones with their negative ids included, so the node rows in
    // the elements still fit.
    for (int b = 0; b < in->BlockCount(); ++b)
      if (!in->Read(b, block) || !out.Write(block)) throw ZQFileError();
    const std::vector<bool> bits = ReadBoundaryBits();
    if (!bits.empty()) zqWriteBoolList(nodeProperties.get(), "BoundNodes", bits, compression);

    const int total = GetTotalElementCount();
    zqSetElementCount(group, total);
    // The project file gets as many node columns as its widest element needs: 3 for triangles
    // alone, 4 once a quad is among them.
    int columns = 0;
    std::vector<SubdomainElementRows> all(m_subdomains.size());
    for (std::size_t i = 0; i < m_subdomains.size(); ++i) {
      if (!m_subdomains[i]->ReadElements(all[i])) throw ZQFileError();
      for (int type : all[i].types) columns = std::max(columns, elNodeCountFromTypeCode(type));
    }
    if (xfOpenElementPropertyGroup(group, &opened) < 0) throw ZQFileError();
    const H5Handle elementProperties(opened, H5Gclose);
    if (total > 0) {
      meCreateStoreDataset(group, "Elements/Nodeids", H5T_STD_I32LE, columns, compression);
      meCreateStoreDataset(group, "Elements/Types", H5T_STD_I32LE, 1, compression);
      meCreateStoreDataset(elementProperties.get(), "Material", H5T_STD_I32LE, 1, compression);
      meCreateStoreDataset(elementProperties.get(), "Id", H5T_STD_I32LE, 1, compression);
    }
    // The subdomains' rows follow each other in the order of m_subdomains, and the table below
    // uses the same order. ReadFromProject works out each first row from the counts, so the two
    // must not differ.
    int row = 0;
    for (const SubdomainElementRows& rows : all) {
      const int count = rows.count();
      if (count == 0) continue;
      std::vector<int> nodes;
      // Cuts the eight columns in memory down to the file's width: with 4 columns, a triangle on
      // rows 7, 8 and 9 is written as 7, 8, 9, -1.
      for (int e = 0; e < count; ++e)
        for (int k = 0; k < columns; ++k)
          nodes.push_back(rows.nodeRows[static_cast<std::size_t>(e) * SUBDOMAIN_NODE_COLUMNS + static_cast<std::size_t>(k)]);
      if (zqWriteHyperslab(group, "Elements/Nodeids", row, count, 0, columns, nodes.data()) < 0 ||
          zqWriteIntHyperslab1D(group, "Elements/Types", row, count, rows.types.data()) < 0 ||
          zqWriteIntHyperslab1D(elementProperties.get(), "Material", row, count, rows.materials.data()) < 0 ||
          zqWriteIntHyperslab1D(elementProperties.get(), "Id", row, count, rows.ids.data()) < 0)
        throw ZQFileError();
      row += count;
    }
    hid_t created = -1;
    zqCreateGenericGroup(elementProperties.get(), "Subdomains", &created);
    const H5Handle table(created, H5Gclose);
    std::vector<int> counts, shown;
    std::vector<std::string> names;
    for (const auto& subdomain : m_subdomains) {
      // An empty subdomain gets an entry with count 0, so it keeps its name and place although it
      // has no rows.
      counts.push_back(subdomain->rowCount);
      shown.push_back(subdomain->visible ? 1 : 0);
      names.push_back(subdomain->name);
    }
    if (!counts.empty()) {
      zqWriteIntArray(table.get(), "Number Elements", static_cast<int>(counts.size()), counts.data(), compression);
      zqWriteIntArray(table.get(), "Visible", static_cast<int>(shown.size()), shown.data(), compression);
      zqWriteStringListChecked(table.get(), "Names", names);
    }
  } catch (const ZQexception&) {
    ok = false;
  }
  Close();
  return ok;
}

bool ESubDomainManager::WriteCards(std::FILE* file, const MeshCardNames& names, const std::string& nodeCard) {
  if (!file || !Open(true)) return false;
  // Element cards come first in the output and name nodes by id while the store names them by row,
  // so the whole node table is read before the first card is written.
  std::vector<MeshNodeBlock> blocks;
  const auto store = MakeReader(false);
  MeshNodeBlock block;
  for (int b = 0; b < store->BlockCount() && store->Read(b, block); ++b) blocks.push_back(block);
  Close();
  std::vector<int> idOfRow;
  for (const MeshNodeBlock& read : blocks) idOfRow.insert(idOfRow.end(), read.ids.begin(), read.ids.end());
  // Turns a 1-based node row into the node's id, with 0 for a row outside the table: for ids 4, 8
  // and 9, row 2 gives 8 and row 5 gives 0.
  const auto idAt = [&idOfRow](int row) {
    return row >= 1 && row <= static_cast<int>(idOfRow.size()) ? idOfRow[static_cast<std::size_t>(row - 1)] : 0;
  };
  bool ok = true;
  for (const auto& subdomain : m_subdomains) {
    SubdomainElementRows rows;
    if (!subdomain->ReadElements(rows)) continue;
    for (int j = 0; j < rows.count(); ++j) {
      const auto at = static_cast<std::size_t>(j);
      const int numNodes = elNodeCountFromTypeCode(rows.types[at]);
      const std::string& card = names.ForNodeCount(numNodes);
      // Elements whose node count has no card name are left out of the file.
      if (card.empty()) continue;
      // The print comes before "&& ok", so later cards are still written after a failure while the
      // result stays false.
      ok = std::fprintf(file, "%s %5d ", card.c_str(), rows.ids[at]) >= 0 && ok;
      for (int k = 0; k < numNodes; ++k)
        ok = std::fprintf(file, "%5d ", idAt(rows.nodeRows[at * SUBDOMAIN_NODE_COLUMNS + static_cast<std::size_t>(k)])) >= 0 && ok;
      ok = std::fprintf(file, "%5d\n", rows.materials[at]) >= 0 && ok;
    }
  }
  for (const MeshNodeBlock& read : blocks)
    for (int i = 0; i < read.count(); ++i) {
      const int id = read.ids[static_cast<std::size_t>(i)];
      // Deleted nodes have a negative id and get no card.
      if (id <= 0) continue;
      const auto at = static_cast<std::size_t>(i) * 3;
      ok = std::fprintf(file, "%s %5d %s %s %s\n", nodeCard.c_str(), id, daFormatCardReal(read.xyz[at]).c_str(),
                        daFormatCardReal(read.xyz[at + 1]).c_str(), daFormatCardReal(read.xyz[at + 2]).c_str()) >= 0 && ok;
    }
  return ok;
}

// Lets callers pass the manager of a mesh without asking whether it has one; a null manager does
// nothing.
void meRecordNodeDeletion(ESubDomainManager* manager, noderec* node) {
  if (manager) manager->RecordNodeDeletion(node);
}

void meRenumberSubdomainNodes(ESubDomainManager* manager, meshrec* mesh) {
  if (manager) manager->RenumberNodes(mesh);
}

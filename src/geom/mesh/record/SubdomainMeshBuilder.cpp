#include "geom/mesh/record/SubdomainMeshBuilder.h"

#include <algorithm>

#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/record/MeshRecord.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQBoolLists.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedMeshes.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZQExtendable.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaGroups.h"
#include "zopa/ZopaMesh.h"

namespace {

bool subdomainMeshBuilderIsBoundaryNode(const noderec* node, bool is2D) { return is2D ? elIsBoundaryNode(node) : node->boundaryLink != nullptr; }

// The corners next to the node in each element that uses it (midside nodes are skipped).
template <typename Visit>
void forEachCornerNeighbour(const noderec* node, Visit visit) {
  for (const elementlinkrec* use = node->elementUses; use; use = use->next) {
    const elementrec* e = use->element;
    const int step = (e->numNodes == 6 || e->numNodes == 8) ? 2 : 1;
    const int k = elGetNodeIndex(e, node);
    if (k >= e->numNodes) continue;
    visit(e->nodes[static_cast<std::size_t>((k + step) % e->numNodes)]);
    visit(e->nodes[static_cast<std::size_t>((k - step + e->numNodes) % e->numNodes)]);
  }
}

}  // namespace

ESubDomainMeshBuilder::ESubDomainMeshBuilder(bool is2D) : ESubDomainBase(is2D) { BuildPaths(); }

ESubDomainMeshBuilder::~ESubDomainMeshBuilder() {
  m_ownCopy = !m_fileName.empty();
  DropOwnCopy();
}

void ESubDomainMeshBuilder::BuildPaths() {
  nodesPath = m_groupPath + "/Nodes";
  elementsPath = m_groupPath + "/Elements";
  nodeLocsPath = nodesPath + "/NodeLocs";
  nodeIdPath = nodesPath + "/PROPERTIES/Id";
  boundNodesPath = nodesPath + "/PROPERTIES/BoundNodes";
  sharedPath = nodesPath + "/PROPERTIES/SharedSubdomainNodes";
  nodeIdsPath = elementsPath + "/Nodeids";
  typesPath = elementsPath + "/Types";
  materialPath = elementsPath + "/PROPERTIES/Material";
  elementIdPath = elementsPath + "/PROPERTIES/Id";
}

std::string ESubDomainMeshBuilder::ReleaseFile() {
  Close();
  m_ownCopy = false;
  return std::exchange(m_fileName, std::string());
}

bool ESubDomainMeshBuilder::InitStorage(const std::string&) {
  m_groupPath = OwnGroupPath();
  BuildPaths();
  if (!Open(false)) return false;
  bool ok = true;
  try {
    hid_t created = -1;
    zqCreateMeshGroup(m_fileId, m_groupPath.c_str(), &created);
    const H5Handle mesh(created, H5Gclose);
    zqSetNodeCount(mesh.get(), 0);
    zqSetElementCount(mesh.get(), 0);
    hid_t properties = -1;
    if (xfOpenNodePropertyGroup(mesh.get(), &properties) < 0) throw ZQFileError();
    H5Gclose(properties);
    if (xfOpenElementPropertyGroup(mesh.get(), &properties) < 0) throw ZQFileError();
    H5Gclose(properties);
    meCreateStoreDataset(m_fileId, nodeLocsPath, H5T_IEEE_F64LE, 3, -1);
    meCreateStoreDataset(m_fileId, nodeIdPath, H5T_STD_I32LE, 1, -1);
    meCreateStoreDataset(m_fileId, sharedPath, H5T_STD_U8LE, 1, -1);
    meCreateStoreDataset(m_fileId, nodeIdsPath, H5T_STD_I32LE, SUBDOMAIN_NODE_COLUMNS, -1);
    meCreateStoreDataset(m_fileId, typesPath, H5T_STD_I32LE, 1, -1);
    meCreateStoreDataset(m_fileId, elementIdPath, H5T_STD_I32LE, 1, -1);
    meCreateStoreDataset(m_fileId, materialPath, H5T_STD_I32LE, 1, -1);
  } catch (const ZQexception&) {
    ok = false;
  }
  Close();
  return ok;
}

int ESubDomainMeshBuilder::AssignNodeIds(meshrec& mesh) {
  int last = m_lastNodeId;
  std::vector<noderec*> shared;
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    const bool boundary = subdomainMeshBuilderIsBoundaryNode(n, m_is2D);
    const auto key = std::make_tuple(n->x, n->y, n->z);
    const auto found = boundary ? m_boundaryNodes.find(key) : m_boundaryNodes.end();
    if (found != m_boundaryNodes.end()) {
      n->id = found->second;
      const auto at = static_cast<std::size_t>(n->id - 1);
      ++m_shares[at];
      m_boundary[at] = false;
      shared.push_back(n);
      continue;
    }
    n->id = ++last;
    m_shares.push_back(1);
    m_boundary.push_back(boundary);
    if (boundary) m_boundaryNodes.emplace(key, n->id);
  }
  // A shared node stays on the outer boundary where it meets a node only one subdomain has there.
  for (noderec* n : shared) {
    forEachCornerNeighbour(n, [&](const noderec* neighbour) {
      const auto at = static_cast<std::size_t>(neighbour->id - 1);
      if (m_shares[at] == 1 && m_boundary[at]) m_boundary[static_cast<std::size_t>(n->id - 1)] = true;
    });
  }
  const int added = last - m_lastNodeId;
  m_lastNodeId = last;
  return added;
}

bool ESubDomainMeshBuilder::AddMesh(meshrec* mesh, const std::string& name) {
  if (!mesh) return false;
  m_mesh = mesh;
  if (m_fileName.empty() && !MakeOwnCopy()) return false;
  if (!Open(false)) return false;
  bool ok = false;
  try {
    const H5Handle group = h5OpenGroup(m_fileId, m_groupPath.c_str());
    int n0 = 0, e0 = 0;
    zqGetNodeCount(group.get(), &n0);
    zqGetElementCount(group.get(), &e0);
    const int before = m_lastNodeId;
    const int added = AssignNodeIds(*mesh);
    std::vector<double> xyz;
    std::vector<int> ids;
    for (const noderec* n = mesh->nodes.first.get(); n; n = n->next.get()) {
      if (n->id <= before) continue;
      xyz.insert(xyz.end(), {n->x, n->y, n->z});
      ids.push_back(n->id);
    }
    const int count = mesh->elements.count;
    std::vector<int> rows, types, materials, elementIds;
    int j = 0;
    for (const elementrec* e = mesh->elements.head; e; e = e->next, ++j) {
      for (int k = 0; k < SUBDOMAIN_NODE_COLUMNS; ++k)
        rows.push_back(k < e->numNodes ? e->nodes[static_cast<std::size_t>(k)]->id : -1);
      types.push_back(elTypeCodeOfNodeCount(e->numNodes, m_is2D));
      materials.push_back(e->material);
      elementIds.push_back(e0 + 1 + j);
    }
    const int written = static_cast<int>(ids.size());
    if (written > 0 &&
        (zqWriteDoubleHyperslab(m_fileId, nodeLocsPath.c_str(), n0, written, 0, 3, xyz.data()) < 0 ||
         zqWriteIntHyperslab1D(m_fileId, nodeIdPath.c_str(), n0, written, ids.data()) < 0))
      throw ZQFileError();
    if (count > 0 &&
        (zqWriteHyperslab(m_fileId, nodeIdsPath.c_str(), e0, count, 0, SUBDOMAIN_NODE_COLUMNS, rows.data()) < 0 ||
         zqWriteIntHyperslab1D(m_fileId, typesPath.c_str(), e0, count, types.data()) < 0 ||
         zqWriteIntHyperslab1D(m_fileId, materialPath.c_str(), e0, count, materials.data()) < 0 ||
         zqWriteIntHyperslab1D(m_fileId, elementIdPath.c_str(), e0, count, elementIds.data()) < 0))
      throw ZQFileError();
    m_elementCounts.push_back(count);
    m_nodeCount = n0 + added;
    m_elementCount = e0 + count;
    zqSetNodeCount(group.get(), m_nodeCount);
    zqSetElementCount(group.get(), m_elementCount);
    m_names.push_back(name);
    ok = true;
  } catch (const ZQexception&) {
  }
  Close();
  return ok;
}

bool ESubDomainMeshBuilder::FlushNodeFlags() {
  if (!Open(false)) return false;
  bool ok = true;
  try {
    const H5Handle properties = h5OpenGroup(m_fileId, (nodesPath + "/PROPERTIES").c_str());
    if (!properties.valid()) throw ZQFileError();
    zqRemoveDataset(properties.get(), "BoundNodes");
    zqWriteBoolList(properties.get(), "BoundNodes", m_boundary, -1);
    if (!m_shares.empty() &&
        zqWriteByteHyperslab1D(m_fileId, sharedPath.c_str(), 0, static_cast<int>(m_shares.size()), m_shares.data()) < 0)
      throw ZQFileError();
  } catch (const ZQexception&) {
    ok = false;
  }
  Close();
  return ok;
}

bool meCreateSubdomainBuilder(ESubDomainMeshBuilder** holder, bool is2D) {
  if (!holder) return false;
  delete *holder;
  *holder = new ESubDomainMeshBuilder(is2D);
  return true;
}

void meDeleteSubdomainBuilder(ESubDomainMeshBuilder** holder) {
  if (!holder) return;
  delete *holder;
  *holder = nullptr;
}

void meAddMeshToSubdomainBuilder(ESubDomainMeshBuilder* builder, meshrec* mesh, const std::string& name) {
  if (builder && mesh) builder->AddMesh(mesh, name);
}

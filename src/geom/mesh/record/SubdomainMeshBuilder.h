#pragma once
// Builds a mesh made of subdomains: whole meshes are added one after another, each as one
// subdomain, into a file of the builder's own; boundary nodes that coincide exactly with boundary
// nodes written before are shared instead of written again. The mesh record then adopts the file.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "geom/mesh/record/SubdomainBase.h"

struct meshrec;

class ESubDomainMeshBuilder : public ESubDomainBase {
 public:
  explicit ESubDomainMeshBuilder(bool is2D);
  ~ESubDomainMeshBuilder() override;

  bool InitStorage(const std::string& source) override;
  void BuildPaths() override;
  // Writes the mesh's new nodes and its elements; the mesh's nodes take the ids written for them.
  bool AddMesh(meshrec* mesh, const std::string& name);
  // Writes the boundary bits as "BoundNodes" and the share counts as "SharedSubdomainNodes".
  bool FlushNodeFlags();

  int NodeCount() const { return m_nodeCount; }
  int ElementCount() const { return m_elementCount; }
  int LastNodeId() const { return m_lastNodeId; }
  const std::vector<int>& ElementCounts() const { return m_elementCounts; }
  const std::vector<std::string>& Names() const { return m_names; }
  bool HasBoundaryBits() const { return !m_boundary.empty(); }
  // Leaves the file to whoever takes it over: the builder no longer deletes it.
  std::string ReleaseFile();

  std::string nodesPath, elementsPath, nodeLocsPath, nodeIdPath, nodeIdsPath, typesPath, materialPath, elementIdPath,
      boundNodesPath, sharedPath;

 private:
  int AssignNodeIds(meshrec& mesh);

  int m_nodeCount = 0;
  int m_elementCount = 0;
  int m_lastNodeId = 0;
  std::map<std::tuple<double, double, double>, int> m_boundaryNodes;
  std::vector<bool> m_boundary;         // by id - 1
  std::vector<unsigned char> m_shares;  // by id - 1
  std::vector<int> m_elementCounts;
  std::vector<std::string> m_names;
  meshrec* m_mesh = nullptr;
};

// The free forms: a null builder or mesh does nothing.
bool meCreateSubdomainBuilder(ESubDomainMeshBuilder** holder, bool is2D);
void meDeleteSubdomainBuilder(ESubDomainMeshBuilder** holder);
void meAddMeshToSubdomainBuilder(ESubDomainMeshBuilder* builder, meshrec* mesh, const std::string& name);

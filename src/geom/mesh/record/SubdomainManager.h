#pragma once
// The subdomain manager of a mesh: it keeps the node store (coordinates, ids, share counts and
// boundary flags of every node, loaded or not) and the subdomains, loads a subdomain's elements and
// the nodes they use when it is shown and writes them back when it is hidden or saved, keeps the
// store in step with node additions and deletions, and writes the whole mesh into a project file.
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/NodeList.h"
#include "geom/mesh/record/SubdomainBase.h"
#include "geom/mesh/record/SubdomainElements.h"

struct elementlisttype;
struct elementrec;
struct meshrec;
struct MeshCardNames;
class ESubDomainMeshBuilder;

// The node flag of a node on the outer boundary of the combined mesh.
inline constexpr unsigned char NODE_SUBDOMAIN_BOUNDARY = 0x40;

class ESubDomainManager : public ESubDomainBase, public ENodeStoreObserver {
 public:
  explicit ESubDomainManager(bool is2D);
  ~ESubDomainManager() override;

  bool InitStorage(const std::string& source) override;
  void BuildPaths() override;

  // Reported by the node list: a new node gets the next row of the store; a deleted one is queued.
  void AddNode(noderec* node) override;
  void RecordNodeDeletion(noderec* node) override;
  bool FlushDeletions();
  void GetDeletedNodeIds(std::set<int>& ids);
  bool OpenNodeReader(bool readOnly);
  void CloseNodeReader();
  const EMeshNodeBlockReader* NodeReader() const { return m_reader.get(); }

  int FindSubdomain(const std::string& name) const;
  std::string GetName(int index) const;
  bool IsVisible(int index) const;
  int SubdomainCount() const { return static_cast<int>(m_subdomains.size()); }
  int GetTotalElementCount() const;
  int GetMaxElementNodes();
  // A new visible subdomain whose name is made unique among the others.
  ESubDomainElem* AddSubdomain(const std::string& name);
  void TakeOverBuilder(ESubDomainMeshBuilder& builder);

  bool ReadFromProject(hid_t group, const std::string& file, const std::string& path, meshrec* mesh,
                       elementlisttype* elements);
  bool WriteToProject(hid_t group, meshrec* mesh, elementlisttype* elements, int compression);

  // The elements of the list in the subdomain; throws std::out_of_range for a bad index.
  void CollectElements(int index, elementlisttype* elements, std::vector<elementrec*>& collected);
  bool WriteBackElements(int index, const std::vector<elementrec*>& elements);
  bool Show(int index, meshrec* mesh);
  bool Hide(int index, meshrec* mesh);
  void RenumberNodes(meshrec* mesh);
  void RenumberElements(elementlisttype* elements);
  // Brings the store up to the loaded elements and nodes (written back, none unloaded).
  bool StoreLoaded(meshrec& mesh, elementlisttype* elements);
  bool WriteCards(std::FILE* file, const MeshCardNames& names, const std::string& nodeCard);

  int LastNodeId() const { return m_lastNodeId; }
  int LastElementId() const { return m_lastElementId; }
  int PendingDeletionCount() const { return static_cast<int>(m_pending.size()); }

  bool writeBack = true;
  std::string nodesPath, nodeLocsPath, nodeIdPath, boundNodesPath, sharedPath;

 private:
  ESubDomainElem& Subdomain(int index) const;
  std::unique_ptr<EMeshNodeBlockReader> MakeReader(bool withShares);
  std::vector<bool> ReadBoundaryBits();
  bool WriteBoundaryBits(const std::vector<bool>& bits);
  // Row -> node for every needed row that is stored and not deleted; loads the missing ones.
  bool LoadNodes(meshrec& mesh, const std::vector<bool>& needed, std::map<int, noderec*>& byRow);
  // Writes the loaded nodes' places, shares and boundary flags into the store; with remove, nodes
  // that are not kept and have no elements left are deleted from the mesh.
  bool UnloadNodes(meshrec& mesh, const std::set<noderec*>& kept, bool remove);
  template <typename Change>
  bool ChangeStoredBlocks(const std::set<int>& rows, Change change);

  bool m_loading = false;
  int m_lastNodeId = -1;
  int m_lastElementId = -1;
  std::vector<std::unique_ptr<ESubDomainElem>> m_subdomains;
  std::map<int, int> m_pending;  // node id -> 0-based row
  std::unique_ptr<EMeshNodeBlockReader> m_reader;
};

// The free forms; a null manager does nothing.
void meRecordNodeDeletion(ESubDomainManager* manager, noderec* node);
void meRenumberSubdomainNodes(ESubDomainManager* manager, meshrec* mesh);

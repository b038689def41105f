#pragma once
// The record of one finite-element mesh: its node list (which carries the node datasets), its
// elements, the element datasets, its explorer root, GUID and the normal keys its drawing caches.
// The project holds two of them for the whole run, the 2D mesh and the 3D mesh; commands that need
// a global mesh as a workspace move its contents out into a temporary record and back.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/DataSetList.h"
#include "data/NodeList.h"
#include "data/materials/MaterialZones.h"
#include "data/tools/MeshNodeElevation.h"
#include "geom/mesh/ElementRecords.h"
#include "platform/Guid.h"

class ETreeItem;
class ESubDomainManager;
class ESubDomainMeshBuilder;
struct MeshCardNames;
struct trilistrec;
struct bdfacerec;
struct bdnoderec;
struct fwwellrec;

// The node flag of a quadratic element's midside node; such nodes are never triangulated.
inline constexpr unsigned char NODE_MIDSIDE = 0x10;
// A node drawn at all, and drawn as a point of the 2D mesh.
inline constexpr unsigned char NODE_SHOWN = 0x02;
inline constexpr unsigned char NODE_POINT_DRAWN = 0x08;
// A corner of a face that the 3D mesh's boundary display lists draw.
inline constexpr unsigned char NODE_EXTERIOR = 0x20;

// One node's place and id, as the block readers hand them out.
struct MeshNodeRow {
  double x = 0.0, y = 0.0, z = 0.0;
  int id = 0;
};

struct meshrec : ENodeElevationMesh {
  nodelistrec nodes;  // node datasets, count, last id, head and tail, both dataset state bytes
  functionlisttype elementDataSets;
  elementlisttype elements;
  bdnoderec* boundaryNodes = nullptr;  // 3D only: the boundary selection lists, owned
  bdfacerec* boundaryFaces = nullptr;
  fwwellrec* fwWells = nullptr;  // 3D only, owned: the FEMWATER point sources/sinks, newest first
  trilistrec* shell = nullptr;   // 3D only, owned: the feature edges of the outer surface
  trilistrec* arrows = nullptr;  // owned: the arrows of the active vector dataset, built by the display
  int numMaterialZones = 0;
  std::unique_ptr<materialzone> materialZones;  // one per material of the elements, newest first
  bool visible = true;            // mirrors the check box of the mesh's explorer root
  ETreeItem* treeItem = nullptr;  // owned by the explorer
  Guid guid;
  int moduleKind;                     // 3 the 2D mesh, 6 the 3D mesh
  std::vector<int> nodeKeys;          // normal key of node id i at i - 1
  std::vector<int> elementKeys;       // normal key of element id i at i - 1
  bool cellDisplay = false;           // 2D only: the cell display of a solution reader
  bool shellListCurrent = false;      // 3D only
  bool boundaryListsCurrent = false;  // 3D only
  // Null for a plain mesh; with one, most of the mesh lives in its files and the node list reports to it.
  std::unique_ptr<ESubDomainManager> subdomains;

  explicit meshrec(int moduleKind);
  meshrec(const meshrec&) = delete;
  meshrec& operator=(const meshrec&) = delete;
  ~meshrec() override;

  // Takes over the source's tree item, datasets, nodes and elements, leaving it empty so that it can
  // be destroyed without touching what this record now holds. The GUID, the module kind and the
  // normal-key caches of this record stay.
  void TakeContentsFrom(meshrec& source);
  // Frees this record's nodes and elements and takes over the source's; the datasets stay.
  void TakeNodesAndElementsFrom(meshrec& source);
  // Frees every element and node with what is derived from them (arrows, material zones); the
  // datasets, tree item and GUID stay.
  void FreeNodesAndElements();
  // Back to a new record of its kind: datasets (with their files), nodes, elements, caches and flags
  // gone, visible; the tree item and the GUID stay.
  void Reset();
  // The cards of the mesh (MeshCards.h); false on a write error.
  bool WriteCards(std::FILE* file, const MeshCardNames& names, bool hiddenSection);

  // The explorer root of the mesh's module, made and bound on first use.
  ETreeItem* GetTreeItem();
  void SetTreeItem(ETreeItem* item);
  void DeleteTreeItem();
  void SetVisible(bool visible, bool updateTree);

  // A plain mesh has one node block, even without nodes; a mesh of subdomains has the blocks of its
  // store's open reader (-1 while it is not open).
  int GetNodeBlockCount() const;
  // Plain: block 0 holds every node in list order. Subdomains: the store's rows of that block, deleted
  // ones left out. Other blocks are empty.
  std::vector<MeshNodeRow> ReadNodeBlock(int block) const;
  void OpenNodeBlocks(bool readOnly);
  // Closes what OpenNodeBlocks opened; nothing for a plain mesh.
  void CloseNodeBlocks();

  // Subdomains: each can be shown (loaded) or hidden (only in the store).
  void GetSubdomainNames(std::vector<std::string>& names) const;
  void GetSubdomainVisibility(std::vector<bool>& visible) const;
  void ShowSubdomain(int index);
  void HideSubdomain(int index);
  void ShowSubdomainByName(const char* name);
  void HideSubdomainByName(const char* name);
  void FreeSubdomains();
  // Takes over the source's subdomain manager (a mesh read into a fresh record) with its tree items.
  void TakeSubdomainsFrom(meshrec& source);
  void AdoptSubdomainBuilder(ESubDomainMeshBuilder* builder, bool buildTreeItems);
  // Loads the subdomains that an adopted builder left marked shown: the adoption loads none of them.
  void LoadAdoptedSubdomains();
  // Reads the subdomain table of a project mesh group (an HDF5 group id) and shows the subdomains
  // stored as visible; false when the mesh already has subdomains or the table cannot be read.
  bool ReadSubdomains(std::int64_t group, bool is2D, const std::string& fileName, const std::string& groupPath);
  void BuildSubdomainTreeItems();
  // Gives every element joined to this one through shared edges (faces in 3D) and still without a
  // subdomain the element's subdomain, and updates the share counts and boundary flags of their nodes.
  void AssignSubdomainsFrom(elementrec* element);
  // The subdomain manager renumbers the nodes, then the elements; nothing for a plain mesh.
  void RenumberWithSubdomains();
  int GetSubdomainLastNodeId() const;
  int GetSubdomainLastElementId() const;
  // Groups the elements without a subdomain into new ones and writes the mesh into the mesh group.
  bool WriteSubdomainMesh(std::int64_t group, int compression);

  // Cached keys; 0 for null, an empty cache or an id beyond the cache.
  int GetNodeNormalKey(const noderec* node) const;
  int GetElementNormalKey(const elementrec* element) const;
  // Grows the element cache with zeros to hold the element's id; returns id - 1.
  int SetElementNormalKey(const elementrec* element, int key);
  void ComputeElementNormalKeys();
  void ComputeNodeNormalKeys();
  void ComputeNormalKeys();
  void FreeNormalKeys();

  // The most elements around one node and the most distinct nodes among them (the node included).
  void GetConnectivityMaxima(int* maxNodes, int* maxElements) const;
  // Fills the set with the elements' material ids and returns how many there are.
  int CountMaterials(std::set<int>& materials) const;

  // ENodeElevationMesh
  int GetModuleKind() const override { return moduleKind; }
  functionlisttype& GetScalarDataSetList() override { return nodes.scalarDataSets; }
  functionlisttype& GetVectorDataSetList() override { return nodes.vectorDataSets; }
  int NumElements() const override { return elements.count; }
  void UpdateIds() override;
  std::vector<NodeElevation> GetNodeElevations() const override;
  void SetCurrentValues(const std::vector<float>& valuesById) override;
  void SetElevationBuilt() override;

 private:
  std::vector<MeshNodeRow> ReadStoredNodeBlock(int block) const;
};

// The unit normal's key of an element by its type byte: triangles and quadrilaterals (linear and
// quadratic) face up; the flat element types face (0, 0, 1); others give the zero vector.
int meElementNormalKey(const elementrec* element);

// The display's part in showing or hiding a subdomain (the mesh display installs it).
void meSetSubdomainChangeNotice(std::function<void(meshrec& mesh)> notice);
// Clears the whole selection before a subdomain is hidden, since its nodes and elements are freed
// (the selection module installs it at start-up).
void meSetSubdomainHideSelectionClearer(std::function<void()> clear);

// The project's two meshes.
meshrec& me2DMesh();
meshrec& me3DMesh();

#include "geom/mesh/record/SubdomainTreeItems.h"

#include "data/tree/TreeServices.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

constexpr int kMesh2DModule = 3;

meshrec& owningMesh(const ETreeItem* item) {
  return item->GetModuleKind() == kMesh2DModule ? me2DMesh() : me3DMesh();
}

}  // namespace

ETreeItemSubDomainFolder::ETreeItemSubDomainFolder() : ETreeItemKVX(TREE_KIND_SUBDOMAIN_FOLDER) {
  SetItemName("Mesh Subdomains");
}

ETreeItemSubDomain::ETreeItemSubDomain() : ETreeItemKVX(TREE_KIND_SUBDOMAIN) {}

int ETreeItemSubDomain::IsVisible() const { return ptGetItemCheck(this) == 1 ? 1 : 0; }

void ETreeItemSubDomain::SetVisible(int checkState, bool) {
  const std::string name = GetItemName();
  if (checkState == 1)
    owningMesh(this).ShowSubdomainByName(name.c_str());
  else
    owningMesh(this).HideSubdomainByName(name.c_str());
}

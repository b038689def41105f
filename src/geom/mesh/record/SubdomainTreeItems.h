#pragma once
// The explorer items of a mesh's subdomains: a "Mesh Subdomains" folder below the mesh's root with
// one check-box item per subdomain; checking or unchecking an item shows or hides that subdomain.
#include "data/tree/TreeItem.h"

inline constexpr int TREE_KIND_SUBDOMAIN = 57;
inline constexpr int TREE_KIND_SUBDOMAIN_FOLDER = 58;

class ETreeItemSubDomainFolder : public ETreeItemKVX {
 public:
  ETreeItemSubDomainFolder();
  void GetIcons(int& normal, int& active) const override { normal = active = 74; }
  std::string GetTypeTag() const override { return "TISUBDOMAINFOLDER"; }
  bool CanHaveChildren() const override { return true; }
  // The subdomains' checks are their own and never the mesh root's.
  bool KeepsParentCheck() const override { return true; }
  bool KeepsChildChecks() const override { return true; }
};

class ETreeItemSubDomain : public ETreeItemKVX {
 public:
  ETreeItemSubDomain();
  void GetIcons(int& normal, int& active) const override { normal = active = 72; }
  std::string GetTypeTag() const override { return "TISUBDOMAIN"; }
  int GetCheckState() const override { return 0; }
  int IsVisible() const override;
  // Shows the subdomain of the item's name for check state 1 and hides it otherwise.
  void SetVisible(int checkState, bool redraw) override;
  bool KeepsParentCheck() const override { return true; }
};

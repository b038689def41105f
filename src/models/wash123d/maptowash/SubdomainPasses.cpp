/*
 * Switches a mesh's subdomains on and off around mapping work, one at a time. The constructor
 * saves which were active and hides them all, the caller activates and deactivates each pass in
 * turn, and the destructor puts the saved state back. Every change goes through Switch, which
 * first frees the boundary lists.
 */
#include "models/wash123d/maptowash/SubdomainPasses.h"

#include <algorithm>
#include <string>

#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"

bool fmiWashSubdomainsMatch() {
  std::vector<std::string> names3D, names2D;
  if (me3DMesh().subdomains) me3DMesh().GetSubdomainNames(names3D);
  if (me2DMesh().subdomains) me2DMesh().GetSubdomainNames(names2D);
  return names3D == names2D;
}

int fmiLastNodeId(const meshrec& mesh) {
  return mesh.subdomains ? std::max(mesh.GetSubdomainLastNodeId(), mesh.nodes.maxNodeId) : mesh.nodes.maxNodeId;
}

FmSubdomainPasses::FmSubdomainPasses(meshrec& mesh) : mesh_(mesh) {
  // saved_ stays empty in this case, so the destructor has nothing to restore.
  if (!mesh_.subdomains) return;
  // Must come before the loop: Count takes its number from saved_, and hiding would overwrite the
  // state to be saved.
  mesh_.GetSubdomainVisibility(saved_);
  for (int i = 0; i < Count(); ++i) Switch(i, false);
}

FmSubdomainPasses::~FmSubdomainPasses() {
  // Sets every subdomain explicitly, so a pass left active by an early exit is also put right.
  for (int i = 0; i < static_cast<int>(saved_.size()); ++i) Switch(i, saved_[static_cast<std::size_t>(i)]);
}

int FmSubdomainPasses::Count() const { return mesh_.subdomains ? static_cast<int>(saved_.size()) : 1; }

void FmSubdomainPasses::Activate(int pass) { Switch(pass, true); }

void FmSubdomainPasses::Deactivate(int pass) { Switch(pass, false); }

void FmSubdomainPasses::Switch(int index, bool active) {
  if (!mesh_.subdomains) return;
  // The 3D boundary lists point into the elements and nodes that switching frees: they go first and
  // are built again for the working mesh that follows.
  if (mesh_.boundaryNodes || mesh_.boundaryFaces)
    bdFreeBoundarySelectionLists(mesh_.boundaryNodes, mesh_.boundaryFaces, false, false);
  if (active)
    mesh_.ShowSubdomain(index);
  else
    mesh_.HideSubdomain(index);
}

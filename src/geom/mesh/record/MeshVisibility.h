#pragma once
// The 3D mesh's node, element and material-zone visibility derived from one another, after Hide,
// Show or Isolate changed the elements or the zones. Linear in nodes and elements.
struct meshrec;

// Nodes of elements hidden and nodes of no element shown unless hideFreeNodes, then the nodes of
// every shown element shown; a zone is shown when at least one shown element has its material.
void mlZoneVisibilityFromElements(bool hideFreeNodes);
// The same first node step; then every element of a shown zone shown with its nodes, every other
// element hidden.
void mlElementVisibilityFromZones(bool hideFreeNodes);
// The two above on any mesh, free nodes hidden.
void meDeriveVisibilityFromElements(meshrec& mesh);
void meDeriveVisibilityFromMaterials(meshrec& mesh);

#pragma once
// The 3D mesh's node, element and material-zone visibility derived from one another, after Hide,
// Show or Isolate changed the elements or the zones. Linear in nodes and elements.
struct meshrec;

// Every node hidden, then the nodes of every shown element shown; a zone is shown when at least one
// shown element has its material.
void meDeriveVisibilityFromElements(meshrec& mesh);
// Every node and element hidden, then every element of a shown zone shown with its nodes.
void meDeriveVisibilityFromMaterials(meshrec& mesh);

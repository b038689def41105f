#pragma once
// The ADH symbols over the 3D mesh: one display list per group, each rebuilt only when its attribute
// is dirty (or the pass forces it) and shown while its attribute is on and the mesh is shown. Node
// symbols stand at the nodes of the sets and conditions, face symbols at the centroids of the
// boundary faces; edge sets and tail-water conditions have no symbols, their list stays empty.

// "ADH_NodeSets", the eight node-condition lists, "ADH_NodeBorder", "ADH_NodeGhost", then
// "ADH_FaceSets" and the seven face-condition lists, then "ADH_EdgeData"; afterwards throws
// DispException "Escape" while Escape is down.
void adDrawADH(unsigned char force);
void adDrawNodeGroup(unsigned char force);
void adDrawFaceGroup(unsigned char force);
// One list each ("ADH_NodeSets", ...); the condition routines make one list per condition type.
void adDrawNodeSets(unsigned char force);
void adDrawNodeBCs(unsigned char force);
void adDrawBorderNodes(unsigned char force);
void adDrawGhostNodes(unsigned char force);
void adDrawFaceSets(unsigned char force);
void adDrawFaceBCs(unsigned char force);
void adDrawEdgeData(unsigned char force);

// Puts adDrawADH into the draw routine's ADH step and the ADH attributes into the 3D mesh's display
// settings (once).
void adInstallAdhDrawing();

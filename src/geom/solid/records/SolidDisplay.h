#pragma once
// Each solid is drawn from two display lists, its faces and its edges, named by its GUID. The lists
// honour the solid's stale bits, its visibility and the solid display options (one set for every
// solid, kept in the settings store under "Solids").
#include "core/drawing/DispAtt.h"

struct solidrec;

// How solid edges are coloured.
enum SolidEdgeColor { kSolidEdgeAuto = 0, kSolidEdgeSpecified = 1, kSolidEdgeMaterial = 2 };

struct solidDisplayOptions {
  EDispAttLine edges;                 // "Solid Edges"
  EDispAtt faces;                     // "Solid Faces"
  int edgeColorMode = kSolidEdgeAuto; // not stored
  int cylinderDivisions = 32;         // "Num Divisions Cylinder"
  int sphereDivisions = 8;            // "Num Divisions Sphere"
};

solidDisplayOptions& soGetDisplayOptions();
// Mode 0 sets the defaults and reads the stored items; mode 1 writes them; mode 2 only sets the
// defaults.
void soSolidDisplaySettings(int mode);

// Rebuild (when stale or forced) and show or hide one list. Throws DispException "Escape".
void soBuildSolidFacesList(solidrec& solid, unsigned char force);
// The colour of a solid's edges and marker: the specified one; in Auto mode black or white against its
// material while the faces are shown; else its material's.
drColor soGetSolidEdgeColor(const solidrec& solid);
void soBuildSolidEdgesList(solidrec& solid, unsigned char force);
// Faces, then edges, then the triangles are paged out: they stay in memory only while drawn.
void soBuildSolidDisplayLists(solidrec& solid, unsigned char force);
// Registers the solids' drawing step, their settings category and the forced rebuild of deleted
// solids (once).
void soInstallSolidDisplay();

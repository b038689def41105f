#pragma once
// How the ADH simulation is drawn over the 3D mesh: one display attribute per condition type, then the
// border, ghost and set members, in a fixed order that the settings section "ADH Display Options"
// and the symbol lists share.
#include "core/drawing/DispAtt.h"

enum adhdispatt : int {
  AD_ATT_TAIL_WATER = 15,  // the line of the edge conditions
  AD_ATT_BORDER_NODES = 16,
  AD_ATT_GHOST_NODES = 17,
  AD_ATT_NODE_SETS = 18,
  AD_ATT_FACE_SETS = 19,
  AD_ATT_EDGE_SETS = 20,
  AD_ATT_COUNT = 21,
};

struct adhdispoptsrec {
  EDispAttSymbol bcTypes[15];  // condition types 0 to 14
  EDispAttLine tailWater;
  EDispAttSymbol borderNodes, ghostNodes, nodeSets, faceSets;
  EDispAttLine edgeSets;

  // Every attribute at its default.
  adhdispoptsrec();
  // The attribute of that index (0..20); a condition type below 15 is its own index.
  EDispAtt& At(int index);
  EDispAttSymbol& Symbol(int index);
  void SetDirty(unsigned char dirty);
};

// The name under which the attribute of that index is stored, e.g. "Border Nodes".
const char* adDisplayAttName(int index);
// Whether the attribute of that index is a line (the tail water and the edge sets), not a symbol.
bool adIsLineAttribute(int index);

// Mode 0 reads (defaults first, so a missing key keeps its default), 1 writes, 2 resets to the
// defaults only, as every display-settings exchange.
void adInitDisplayOptions(int mode);

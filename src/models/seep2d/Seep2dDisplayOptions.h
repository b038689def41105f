#pragma once
// The SEEP2D display options: one attribute per drawn item and the material whose flow lines are
// drawn, kept in the settings section "Seep2D BC Display Options" with the problem title.
#include "core/drawing/DispAtt.h"

struct seep2ddispoptsrec {
  EDispAttSymbol headSymbols;      // "Head"
  EDispAttSymbol exitFaceSymbols;  // "Exit Face"
  EDispAttSymbol flowRateSymbols;  // "Flow Rate"
  EDispAttSymbol fluxSymbols;      // "Flux"
  EDispAttFontKVX bcValues;        // "BC Values"
  EDispAttLine flowLines;          // "Flow Line"
  EDispAttFontKVX title;           // "Title"
  EDispAttFontKVX totalFlowRate;   // "Total Flow Rate"
  EDispAttLine phreaticSurface;    // "Phreatic Surface"
  int baseMaterial = -1;           // "Base Material"; the super file's BSMT card

  seep2ddispoptsrec();
};

seep2ddispoptsrec& spDisplayOptions();
// Every one of the nine attributes, so that each SEEP2D display list is rebuilt at the next drawing.
void spSetDisplayAttsDirty(unsigned char dirty);
// 0 defaults then the settings, 1 writes the settings, 2 defaults only. Defaults also set the problem
// title "Seep 2D Analysis in KVX"; a base material the material list lacks becomes its first.
void spExchangeDisplayOptions(int mode);

#pragma once
// The FEMWATER boundary conditions and wells on the 3D mesh, as the mesh drawing reads them, and the
// display attributes that say how each kind is drawn. The condition records themselves belong to
// the FEMWATER model code that fills these lists; the lists only name them. Face conditions hang on
// the 3D mesh's boundary-face records, and the node values on its boundary-node records.
#include <vector>

#include "core/drawing/DispAtt.h"
#include "wingui/draw/Colors.h"

struct noderec;

// The kind of a face condition.
enum fwFaceBcKind { FW_RAIN_SEEP = 0, FW_FLUX = 1, FW_GRAD_FLUX = 2 };

// One flow or transport condition; kind matters on faces only.
struct fwbcrec {
  int kind = FW_RAIN_SEEP;
  double value = 0.0;
};

// A node with its flow and transport condition (each null when it has none): a cell of the node
// condition list, or of the well list, where the records are the well's.
struct fwnodebc {
  noderec* node = nullptr;
  fwbcrec* flow = nullptr;
  fwbcrec* transport = nullptr;
};

struct fwdispatts {
  EDispAttSymbol head, headConc;
  EDispAttSymbol rainSeep, flux, gradFlux;
  EDispAttSymbol rainSeepConc, fluxConc, gradFluxConc;
  EDispAttSymbol wellFlow, wellTransport;
  EDispAttFontKVX values;  // its on flag is the show-values switch
  bool wellScreens = false;
  drColor wellScreenColor{0, 0, 0, 0};
  int wellScreenWidth = 1;  // pixels
};

fwdispatts& fwDispAtts();
std::vector<fwnodebc>& fwNodeBcList();
std::vector<fwnodebc>& fwWellCells();
// The wells of the 3D mesh, each its nodes from top to bottom.
std::vector<std::vector<noderec*>>& fwWellMap();

// Marks every attribute above changed, so that each list is built again.
void fwSetDisplayAttsDirty(unsigned char dirty);
// Forgets every condition on the 3D mesh's boundary records, empties the condition and well lists and
// deletes the conditions' curves (the curve list "fg_fwBcList").
void fwFreeBcData();
// Empties the lists and restores the attributes; a new project and tests call it.
void fwResetBcLists();

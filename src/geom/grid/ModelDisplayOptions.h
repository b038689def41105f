#pragma once
// How the model data shown on the 3D grid are drawn: the MODFLOW, MT3D and UTCHEM symbol options,
// one global record each, kept in the settings store by the models' exchanges. Exchange modes as for
// the grid display options: 0 reset and read, 1 write, 2 reset only.
#include "core/drawing/DispAtt.h"

struct mfgriddisprec {
  EDispAttSymbol wells;
  EDispAttSymbol drains;
  EDispAttSymbol rivers;
  EDispAttSymbol streams;
  EDispAttSymbol generalHead;
  EDispAttSymbol constantHead;
  EDispAttSymbol specifiedHead;
  EDispAttLine barrier;
  EDispAttSymbol dryCells;
  EDispAttLine waterTable;
  EDispAttSymbol floodedCells;
  EDispAttSymbol lakeCells;
  EDispAttFontKVX lakeIds;
  EDispAtt symbolLegend;
  EDispAtt hydrogeologicUnits;
  // Neither is kept in the settings store, and resets leave both as they are.
  int displayKeyValues = 0;  // 0 final array values, 1 key values of parameter arrays
  bool modflowVisible = true;

  // Reset, or a copy of gdModflowDisp.
  explicit mfgriddisprec(bool copyGlobal = false);
  // Modes 0, 1 and 2 as above; any other mode does nothing.
  void Exchange(int mode);
  // All fifteen attributes.
  void gdSetGridDisplayDirty(bool dirty);
};

struct mtgriddisprec {
  EDispAttSymbol pointSources;
  EDispAttSymbol naplPointSources;
  EDispAttSymbol constantConcentration;
  EDispAtt symbolLegend;  // off at start-up; a reset leaves it as it is
  // While a transport simulation exists (and when no MODFLOW simulation does), the grid shows cells
  // active or inactive by their transport ICBUND rather than by IBOUND.
  int displayIcbund = 1;

  // Reset unless keep.
  explicit mtgriddisprec(bool keep = false);
  void Exchange(int mode);
  void gdSetMt3dDisplayDirty(bool dirty);
};

struct utgriddisprec {
  EDispAttSymbol wells;
  EDispAttFontKVX wellNames;
  EDispAttSymbol boundaries;
  EDispAtt symbolLegend;

  // Reset, or a copy of gdUtchemDisp.
  explicit utgriddisprec(bool copyGlobal = false);
  void Exchange(int mode);
  // Wells, well names and boundaries; the legend stays.
  void gdSetUtchemDisplayDirty(bool dirty);
};

// The MODFLOW display options under the name the MODFLOW code knows them by.
using CDispOptsModflow = mfgriddisprec;

extern mfgriddisprec gdModflowDisp;
extern mtgriddisprec gdMt3dDisp;
extern utgriddisprec gdUtchemDisp;

// Resets, reads or writes gdModflowDisp (section "MODFLOW Display Options").
void mfLoadDisplayOptions(int mode);

// Every edit of the 3D grid's geometry, numbering, ortho slice or cell activity moves the cell
// centres the model symbols are drawn at: marks the three global records dirty.
void gdMarkModelDisplaysDirty();

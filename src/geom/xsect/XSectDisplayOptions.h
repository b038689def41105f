#pragma once
// How every cross section is drawn: faces and edges, the edge colour method, interior edge removal,
// and for grid and mesh sections separately contours, vectors and flow trace. One program-wide
// record, kept in the settings store under "Cross Section Options".
#include "core/drawing/DispAtt.h"

// How section edges are coloured.
enum XSectEdgeColor { kXSectEdgeAuto = 0, kXSectEdgeSpecified = 1, kXSectEdgeMaterial = 2 };

struct xsDisplayOptionsRec {
  EDispAtt gridVectors;
  EDispAtt gridContours;
  EDispAtt gridFlowTrace;  // stored with the flow-trace settings
  EDispAtt meshVectors;
  EDispAtt meshContours;
  EDispAtt meshFlowTrace;  // stored with the flow-trace settings
  EDispAttLine edges;
  EDispAtt faces;
  unsigned char interiorEdgeRemoval = 0;
  int edgeColorMethod = kXSectEdgeAuto;

  bool ContoursOn() const { return gridContours.IsOn() || meshContours.IsOn(); }
  bool VectorsOn() const { return gridVectors.IsOn() || meshVectors.IsOn(); }
  bool FlowTraceOn() const { return gridFlowTrace.IsOn() || meshFlowTrace.IsOn(); }
  // Marks every attribute's display dirty.
  void SetDirty();
};

xsDisplayOptionsRec& xsDisplayOptions();
// Mode 0 resets the defaults and reads the settings; 1 writes them; 2 only resets the defaults.
void xsExchangeDisplayOptions(int mode);

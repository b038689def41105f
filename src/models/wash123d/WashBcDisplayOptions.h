#pragma once
// How the WASH123D boundary conditions are drawn: a symbol attribute per kind, grouped by 1D, 2D and
// 3D, one value-label attribute per group, the well line and the well radius. One global record,
// kept in the settings section "WASH BC Display Options".
#include <utility>
#include <vector>

#include "core/drawing/DispAtt.h"

// (setting name, attribute) in the order of the settings.
using EWsNamedAtts = std::vector<std::pair<const char*, EDispAtt*>>;

struct EWs1DBcDisplayOptions {
  EDispAttSymbol rain, et, sourceSink, stage, depth, stageTidal, depthTidal, upflow, downflow, deadEnd;
  EDispAttFontKVX values;
  EWsNamedAtts Members();
  bool operator==(const EWs1DBcDisplayOptions&) const = default;
};

struct EWs2DBcDisplayOptions {
  EDispAttSymbol rain, et, sourceSink, stage, depth, stageTidal, depthTidal, upstream, downstream, river,
      downstreamVariable, variable, xsect;
  EDispAttFontKVX values;
  EWsNamedAtts Members();
  bool operator==(const EWs2DBcDisplayOptions&) const = default;
};

struct EWs3DBcDisplayOptions {
  EDispAttSymbol well, head, equivHead, specFlux, varFlux, enforcedHead, enforcedHeadInit, xsect, wellConc,
      specConc, massFlux, varConc;
  EDispAttLine wellSuperNode;
  double wellRadius = 5.0;
  EDispAttFontKVX values;
  // Without the radius, which is no attribute.
  EWsNamedAtts Members();
  bool operator==(const EWs3DBcDisplayOptions&) const = default;
};

struct EWsBcDisplayOptions {
  EWs3DBcDisplayOptions d3;
  EWs2DBcDisplayOptions d2;
  EWs1DBcDisplayOptions d1;
  // Every member at its default.
  EWsBcDisplayOptions();
  bool operator==(const EWsBcDisplayOptions&) const = default;
};

EWsBcDisplayOptions& wsBcDisplayOptions();

// Mode 0 sets the defaults and reads the settings, 1 writes them, 2 sets the defaults only.
void wsExchangeBcDisplayOptions(int mode);
// The dirty flag of every attribute of the 1D, the 2D and the 3D group (the well line and the value
// font included); the last sets all three.
void wsSet1DDisplayAttsDirty(unsigned char dirty);
void wsSet2DDisplayAttsDirty(unsigned char dirty);
void wsSetDisplayAttsDirty(unsigned char dirty);
void wsSetAllDisplayAttsDirty(unsigned char dirty);

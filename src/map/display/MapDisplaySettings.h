#pragma once
// The map's display records: what applies to every coverage, and one display attribute per
// boundary-condition type of each numerical model. They live for the whole process; the display
// options page edits working copies and the settings keep them under "Feature Stuff".
#include <string>

#include "core/drawing/DispAtt.h"

struct MapDisplayOptions {
  EDispAttFontKVX featureLabels, pointLabels, arcLabels, polygonLabels, pointIds, arcIds, polygonIds, streamIds;
  EDispAttSymbol points;
  EDispAttLine arcs, gridFrame;
  EDispAtt polygons, inactiveCoverages, nodes, vertices, ids, legend, calibrationTargets, arrows, wellScreens;
  int arrowLength = 15;
  double calibrationTargetScale = 1.0;
  double wellScreenWidth = 10.0;
  int inactiveColorMode = 1;  // 1: inactive coverages are drawn in the inactive colour
  double polygonTransparency = 0.8;

  void SetDefaults();
  void SetDirty();
};

// Boundary-condition records: symbols for points, lines for arcs, fills for polygons, indexed by the
// enumerations below.
struct MapModflowBcDisplay {
  enum Symbol { kObsPoint, kRefine, kSpecHead, kSpecConc, kGenHead, kMassLoad, kDrain, kRiver, kBarrier, kWell,
                kStream, kSeepage, kSpareSymbol, kSymbolCount };
  enum Line { kSpareLine, kLineSpecHead, kLineSpecFlow, kLineSpecConc, kLineGenHead, kLineMassLoad, kLineDrain,
              kLineRiver, kLineBarrier, kLineStream, kLineObservation, kLineSeepage, kLineHeadBoundary, kLineCount };
  enum Fill { kFillSpecHead, kFillBoundary, kFillSpecConc, kFillSpecFlow, kFillGenHead, kFillMassLoad, kFillDrain,
              kFillRiver, kFillSeepage, kFillCount };
  EDispAttSymbol symbols[kSymbolCount];
  EDispAttLine lines[kLineCount];
  EDispAtt fills[kFillCount];
  EDispAtt text;  // nothing reads it

  // Copies the first twelve symbols, every line and every fill but the boundary's.
  MapModflowBcDisplay& operator=(const MapModflowBcDisplay& other);
  void SetDirty();
};

struct MapFemwaterBcDisplay {
  enum Symbol { kRefine, kWell, kSpecHead, kSymbolCount };
  enum Line { kLineSpecHead, kLineSpecFlux, kLineVarFlux, kLineSpecConc, kLineSpecMassFlux, kLineVarConc, kLineCount };
  enum Fill { kFillSpecFlux, kFillVarFlux, kFillSpecMassFlux, kFillVarConc, kFillCount };
  EDispAttSymbol symbols[kSymbolCount];
  EDispAttLine lines[kLineCount];
  EDispAtt fills[kFillCount];
  void SetDirty();
};

struct MapModaemBcDisplay {
  enum Symbol { kSpecFlux, kSpecFlow, kSpecHead, kRiver, kDrain, kGenHead, kBarrier, kWell, kParticle, kMapSymbols,
                kSymbolCount = kMapSymbols + 2 };
  enum Line { kLineSpecFlux, kLineSpecFlow, kLineSpecHead, kLineRiver, kLineDrain, kLineGenHead, kLineBarrier,
              kMapLines, kLineCount = kMapLines + 2 };
  EDispAttSymbol symbols[kSymbolCount];
  EDispAttLine lines[kLineCount];
  // The analytic-element display options, edited and stored by the MODAEM interface.
  unsigned char elementFlags[4] = {0, 0, 0, 0};
  int elementCounts[2] = {100, 10};
  double elementSizes[2] = {1000.0, 500.0};
  void SetDirty();
};

struct MapSeep2dBcDisplay {
  enum Symbol { kRefine, kHead, kExitFace, kFlowRate, kSymbolCount };
  enum Line { kLineHead, kLineExitFace, kLineFlowRate, kLineCount };
  EDispAttSymbol symbols[kSymbolCount];
  EDispAttLine lines[kLineCount];
  void SetDirty();
};

struct MapWashBcDisplay {
  enum Symbol { kWell, kRefine, kSpecHead, kEquivHead, kEnfHead, kEnfHeadInit, kRefine1D, kDeadEnd, kSourceSink1D,
                kSpecStage1D, kSpecDepth1D, kSpecFlow, kSpecStageTidal1D, kSpecDepthTidal1D, kSourceSink, kSpecStage,
                kSpecDepth, kSpecStageTidal, kSpecDepthTidal, kSymbolCount };
  enum Line { kLineSpecHead, kLineEquivHead, kLineSpecFlux, kLineVarFlux, kLineSpecConc, kLineVarConc,
              kLineSpecMassFlux, kLineEnfHead, kLineEnfHeadInit, kLineDisXSect3D, kLineSourceSink, kLineRiver,
              kLineRiverBank, kLineSingleGate, kLineMultipleGate, kLineSpecStage, kLineSpecDepth,
              kLineSpecStageTidal, kLineSpecDepthTidal, kLineUpFlux, kLineDownFlux, kLineVariable, kLineDisXSect,
              kLineCount };
  enum Fill { kFillSpecHead, kFillEquivHead, kFillSpecFlux, kFillVarFlux, kFillSpecConc, kFillVarConc,
              kFillSpecMassFlux, kFillEnfHead, kFillEnfHeadInit, kFillLake, kFillRainfall, kFillET, kFillSpecStage,
              kFillSpecDepth, kFillSpecStageTidal, kFillSpecDepthTidal, kFillSourceSink, kFillCount };
  EDispAttSymbol symbols[kSymbolCount];
  EDispAttLine lines[kLineCount];
  EDispAtt fills[kFillCount];
  void SetDirty();
};

MapDisplayOptions& feMapDisplayOptions();
MapModflowBcDisplay& feMapModflowBcDisplay();
MapFemwaterBcDisplay& feMapFemwaterBcDisplay();
MapModaemBcDisplay& feMapModaemBcDisplay();
MapSeep2dBcDisplay& feMapSeep2dBcDisplay();
MapWashBcDisplay& feMapWashBcDisplay();

// Mode 0 sets the defaults and reads every stored value over them, 1 writes, 2 only sets the defaults.
void feExchangeMapDisplayOptions(int mode);
// The map's display lists are rebuilt at the next redraw.
void feSetMapDisplayDirty();
// "MODFLOW" 1, "FEMWATER" 2, "MODAEM" 3, "WASH123D" 4, "SEEP2D" 5, "ART3D" 6, "UTCHEM" 7, else 0;
// case-sensitive.
int feGetModelCode(std::string name);
// Puts the map's exchange among the display settings, and its "Vertices" on flag behind the vertex switch.
void feInstallMapDisplaySettings();

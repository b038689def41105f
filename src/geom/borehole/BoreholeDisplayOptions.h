#pragma once
// The display options of boreholes: one record for every borehole, its labels, water tables, sample
// data and borehole cross sections, kept in the settings store under "Borehole Display Options".
#include "core/drawing/DispAtt.h"

struct boreholerec;
struct plotrec;

// How segment edges are coloured.
enum BoreholeEdgeColor { kBhEdgeAuto = 0, kBhEdgeSpecified = 1, kBhEdgeMaterial = 2 };

struct bhdispoptsrec {
  bhdispoptsrec();
  // Sets or clears the dirty flag of all thirteen attributes.
  void SetDirty(unsigned char dirty);

  EDispAtt edges;                 // "Edges"; its colour is the specified edge colour
  EDispAtt faces;                 // "Faces"
  EDispAttFontKVX holeName;       // "Hole Name"
  EDispAttSymbol waterTable;      // "Water Table"; size and symbol are kept, not drawn
  EDispAttPoint samplePoint;      // "Sample Data Point"
  EDispAtt pointsUseRamp;         // on flag: colour sample points by value
  EDispAttLine sampleLine;        // "Sample Data Line"
  EDispAtt linesUseRamp;          // on flag: colour sample lines by value
  EDispAttLine samplePlot;        // "Sample Data Plot"
  EDispAttFontKVX horizonId;      // "Horizon ID"
  EDispAtt useSpecifiedRange;     // on flag: colour over [rangeMin, rangeMax]
  EDispAttLine sectionEdges;      // "Cross Section Edges"
  EDispAtt sectionFaces;          // "Cross Section Faces"
  double width = 1.0;             // diameter of the drawn borehole in world units
  double plotScale = 3.0;         // horizontal length of the sample data plot
  double rangeMin = 0.0;
  double rangeMax = 0.0;
  int slices = 6;                 // sides of the cylinder, 2..20
  int displayByHgu = 1;           // 1: segments by HGU ID, 0: by soil ID
  int edgeColor = kBhEdgeAuto;
  int sectionEdgeColor = kBhEdgeAuto;
};

bhdispoptsrec& bhGetDisplayOptions();
// The frame, axes and titles of the sample data plots beside the boreholes.
plotrec& bhGetSamplePlotOptions();

// The width from the boreholes: with one, 1.15 times 5% of its depth; with more, 1.15 times 1% of
// the plan diagonal of all contacts; with none, unchanged.
void bhComputeDefaultWidth(const boreholerec* head);
// Mode 2 resets both records; mode 0 resets them and reads every key present; mode 1 writes them.
void bhExchangeDisplayOptions(int mode);

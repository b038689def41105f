#pragma once
// The display options of TINs: one set for every TIN, kept in the settings store under
// "TIN Display Options", each drawable kind a display attribute written under its own name.
#include "core/drawing/DispAtt.h"

// How triangle edges are coloured ("TIN Edge Which Color").
enum TinEdgeColor { kTinEdgeMaterial = 0, kTinEdgeTriangle = 1, kTinEdgeMaterialAlways = 2 };

struct tinDisplayOptions {
  int edgeWhichColor = kTinEdgeMaterial;
  EDispAttPoint vertices;          // "Unlocked Vertices"; its on flag is also "Vertices"
  EDispAttLine triangles;          // "Triangle"
  EDispAtt faces;                  // "Faces"
  EDispAttLine boundary;           // "Boundary"
  EDispAttLine thiessen;           // "Thiessen Polygon"
  EDispAttLine circumcircles;      // "Circum Circles"
  EDispAttFontKVX vertexNumbers;   // "Vertex Number"
  EDispAttFontKVX scalarValues;    // "Scalar Value"
  EDispAtt contours;               // "Contours"
  EDispAtt vectors;                // "Vectors"
  EDispAtt textureMap;             // "Texture Map"
};

tinDisplayOptions& tnGetDisplayOptions();

// Mode 2 resets the options to their defaults (and switches "Lock All Vertices" on); mode 0 resets
// them and reads every key present; mode 1 writes them all.
void tnExchangeDisplayOptions(int mode);

#pragma once
// The display options of the 1D, 2D and 3D meshes: one global record each, kept in the settings
// store under "1D Mesh Display Options", "2D Mesh Display Options" and "3D Mesh Display Options". Every change of a mesh marks its
// record's attributes changed, so every cached drawing of that mesh is rebuilt at the next draw.
#include <functional>

#include "core/drawing/DispAtt.h"

struct EMesh2DDispOpts {
  EDispAttPoint node;               // "Node"
  EDispAttLine meshElement;         // "Mesh Element"
  EDispAttLine meshBoundary;        // "Mesh Boundary"
  EDispAttFontKVX nodeNumber;       // "Node Number"
  EDispAttFontKVX elementNumber;    // "Element Number"
  EDispAttLine thinElement;         // "Thin Element"
  EDispAttFontKVX scalarValue;      // "Scalar Value"
  EDispAtt vectors;                 // "Vectors", read also as "Vector"
  EDispAtt contours;                // "Contours"
  EDispAtt elementMaterials;        // "Element Materials"
  EDispAtt textureMap;              // "Texture Map"
  int elementColorMethod = 0;       // 0 by material, 1 the "Mesh Element" colour, 2 the material colour
  unsigned char changed = 0;        // not stored; the contour drawing reads it
};

struct EMesh3DDispOpts {
  EDispAttPoint node;               // "Node"
  EDispAttLine meshShell;           // "Mesh Shell"
  EDispAttFontKVX nodeNumber;       // "Node Number"
  EDispAttFontKVX elementNumber;    // "Element Number"
  EDispAttFontKVX scalarValue;      // "Scalar Value"
  EDispAtt vectors;                 // "Vectors", read also as "Vector"
  EDispAttLine meshElement;         // "Mesh Element"; its on flag also "Display Elements"
  EDispAtt contours;                // "Contours"
  EDispAtt isosurfaces;             // "Isosurfaces"
  EDispAtt meshFace;                // "Mesh Face"
  EDispAtt textureMap;              // "Texture Map"
  double shellFeatureAngle = 20.0;  // "Mesh Shell Feature Angle", degrees
  int elementColorMethod = 0;       // "Mesh Element Color Method"
  int elementDisplayMethod = 1;     // "Element Display Method"
  unsigned char changed = 0;        // not stored
};

struct EMesh1DDispOpts {
  EDispAttPoint node;                      // "Node"
  EDispAttLine meshElement;                // "Mesh Element"
  EDispAttLine storageJunction;            // not stored
  EDispAttLine structure;                  // not stored
  EDispAttFontKVX nodeNumber;              // "Node Number"
  EDispAttFontKVX elementNumber;           // not stored
  EDispAttFontKVX structureNumber;         // "Structure Number"
  EDispAttFontKVX storageJunctionNumber;   // "Storage Junction Number"
  EDispAttFontKVX riverJunctionNumber;     // "River Junction Number"
  EDispAttFontKVX scalarValue;             // "Scalar Value"
  EDispAttFontKVX reachNumber;             // "Reach Number"
  EDispAtt vectors;                        // "Vectors", read also as "Vector"
  EDispAtt contours;                       // "Contours"
  int elementColorMethod = 0;              // not stored
};

EMesh1DDispOpts& mdGet1DMeshDispOpts();
EDispAttPoint mdGet1DMeshNodeAtt();
// Sets the dirty flag of every attribute of the 1D record (it keeps no changed flag).
void mdSet1DMeshDispAttsChanged(bool changed);
// As the 2D exchange; "Visible" is always written as 1 and the value read is not used.
void mdExchange1DMeshDispOpts(int mode);

EMesh2DDispOpts& mdGet2DMeshDispOpts();
EMesh3DDispOpts& mdGet3DMeshDispOpts();
EDispAttPoint mdGet2DMeshNodeAtt();
EDispAttPoint mdGet3DMeshNodeAtt();

// Sets the dirty flag of every attribute of the record and its changed flag to the argument.
void mdSet2DMeshDispAttsChanged(bool changed);
void mdSet3DMeshDispAttsChanged(bool changed);

// The simulators that draw their conditions at mesh nodes (SEEP2D on the 2D mesh, FEMWATER and
// WASH123D on the 3D mesh) install what marks their drawing for rebuilding; the mesh tools call
// them when nodes moved under those drawings.
void mdAddMeshModelDisplayDirtier(bool is2D, std::function<void()> dirtier);
void mdMarkMeshModelDisplaysDirty(bool is2D);

// Mode 2 resets to the defaults (and makes the mesh visible); mode 0 resets and reads every key
// present; mode 1 writes. "Vector" is read after "Vectors", so it wins when both are stored.
void mdExchange2DMeshDispOpts(int mode);
void mdExchange3DMeshDispOpts(int mode);

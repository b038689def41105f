/*
 * Holds the single set of display options for each of the 1D, 2D and 3D meshes and moves it to and
 * from the settings. The exchange functions share one mode: 0 resets to the defaults and then
 * reads, 1 writes, and 2 only resets. Drawing code works on the stored options through the
 * references given out here, and the functions that set the attributes changed raise or clear the
 * dirty flags by which display lists are rebuilt. Displays of model data drawn on a mesh join in
 * by registering a callback, which is run when that mesh's displays become stale.
 */
#include "geom/mesh/display/MeshDisplayOptions.h"

#include <vector>

#include "core/settings/SettingsExchange.h"
#include "geom/mesh/display/MeshEdgeHash.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/draw/Attributes.h"

namespace {

constexpr const char* k1DSection = "1D Mesh Display Options";
constexpr const char* k2DSection = "2D Mesh Display Options";
constexpr const char* k3DSection = "3D Mesh Display Options";

// One instance each for the whole program. The defaults below are not in force until an exchange
// with mode 0 or 2 has run.
EMesh1DDispOpts options1D;
EMesh2DDispOpts options2D;
EMesh3DDispOpts options3D;

// Functions and not constants, so that the colour table is asked when defaults are set and not
// during static initialisation.
uint32_t black() { return drGetStandardColorPacked(1); }
uint32_t blue() { return drGetStandardColorPacked(12); }
uint32_t red() { return drGetStandardColorPacked(6); }
uint32_t white() { return drGetStandardColorPacked(0); }

// The current flag is the starting value, so a read that finds no entry hands the same value back
// to SetVisible. A write passes through SetVisible too, with the flag unchanged.
void exchangeVisible(const char* section, meshrec& mesh, int mode) {
  unsigned char visible = mesh.visible ? 1 : 0;
  stExchangeChar(section, "Visible", &visible, static_cast<unsigned char>(mode), 0);
  mesh.SetVisible(visible != 0, true);
}

// Nodes, elements, junctions and structures start shown; numbers, values, vectors and contours
// start off. It has no showMesh choice like the 2D and 3D versions and does not touch any mesh.
void setDefaults1D() {
  EMesh1DDispOpts& o = options1D;
  o.node.SetAll(1, black(), 2);
  o.meshElement.SetAll(1, black(), 1, 0);
  o.storageJunction.SetAll(1, blue(), 1, 0);
  o.structure.SetAll(1, red(), 1, 0);
  for (EDispAttFontKVX* number : {&o.nodeNumber, &o.elementNumber, &o.structureNumber, &o.storageJunctionNumber,
                                  &o.riverJunctionNumber, &o.reachNumber})
    number->SetAll(0, black(), 2);
  o.scalarValue.SetAllFormat(0, black(), 2, 0, 0, 4, 0, nullptr);
  o.vectors.SetAll(0, black());
  o.contours.SetOn(0);
  o.elementColorMethod = 0;
}

// Only a plain reset shows the mesh: reading settings keeps the Visible flag the project gave it
// unless the settings hold one.
void setDefaults2D(bool showMesh) {
  EMesh2DDispOpts& o = options2D;
  o.node.SetAll(1, black(), 2);
  o.meshElement.SetAll(1, black(), 1, 0);
  o.meshBoundary.SetAll(0, blue(), 2, 0);
  o.nodeNumber.SetAllFormat(0, black(), 2, 0, 0, 0, 0, nullptr);
  o.elementNumber.SetAllFormat(0, blue(), 2, 0, 0, 0, 0, nullptr);
  o.thinElement.SetAll(0, red(), 1, 0);
  o.scalarValue.SetAllFormat(0, black(), 2, 0, 0, 4, 0, nullptr);
  o.vectors.SetAll(0, black());
  o.contours.SetOn(0);
  o.elementMaterials.SetOn(0);
  o.textureMap.SetOn(0);
  o.elementColorMethod = 0;
  // Reached with mode 2 only. In mode 0 showing the mesh here would overwrite the flag before
  // exchangeVisible could use it as its starting value.
  if (showMesh) me2DMesh().SetVisible(true, true);
}

// The shell, faces, contours and isosurfaces start off, so a new 3D mesh shows its nodes and
// element edges only.
void setDefaults3D(bool showMesh) {
  EMesh3DDispOpts& o = options3D;
  o.node.SetAll(1, black(), 2);
  o.meshShell.SetAll(0, white(), 1, 0);
  o.nodeNumber.SetAllFormat(0, black(), 2, 0, 0, 0, 0, nullptr);
  o.elementNumber.SetAllFormat(0, blue(), 2, 0, 0, 0, 0, nullptr);
  o.scalarValue.SetAllFormat(0, black(), 2, 0, 0, 4, 0, nullptr);
  o.vectors.SetAll(0, black());
  o.meshElement.SetAll(1, black(), 1, 0);
  o.contours.SetOn(0);
  o.isosurfaces.SetOn(0);
  o.meshFace.SetOn(0);
  o.textureMap.SetOn(0);
  o.shellFeatureAngle = 20.0;
  o.elementColorMethod = 0;
  // Method 1 is the exterior display: nodes and labels are limited to the boundary, and the
  // element list draws boundary edges.
  o.elementDisplayMethod = 1;
  if (showMesh) me3DMesh().SetVisible(true, true);
}

// A static inside the function exists from the first call on, so other code can register during
// its own static initialisation, whatever the order. Index 0 is the 2D mesh and index 1 the 3D
// mesh.
std::vector<std::function<void()>>& modelDisplayDirtiers(bool is2D) {
  static std::vector<std::function<void()>> dirtiers[2];
  return dirtiers[is2D ? 0 : 1];
}

}  // namespace

// Entries are kept in order of registration and nothing here removes one, so whatever a callback
// refers to must live as long as the program draws. Registering the same callback twice runs it
// twice.
void mdAddMeshModelDisplayDirtier(bool is2D, std::function<void()> dirtier) {
  modelDisplayDirtiers(is2D).push_back(std::move(dirtier));
}

void mdMarkMeshModelDisplaysDirty(bool is2D) {
  // The loop walks the stored vector itself, so a callback must not register another one for the
  // same mesh: the vector could grow and leave the loop on freed memory.
  for (const std::function<void()>& dirtier : modelDisplayDirtiers(is2D)) dirtier();
}

EMesh1DDispOpts& mdGet1DMeshDispOpts() { return options1D; }
// Returns a copy; changes to it do not reach the stored options, unlike those made through the
// reference above.
EDispAttPoint mdGet1DMeshNodeAtt() { return options1D.node; }

// With false this clears the flags, which declares the lists up to date without building them. The
// casts give the list one element type, as the attributes are of different classes derived from
// EDispAtt.
void mdSet1DMeshDispAttsChanged(bool changed) {
  EMesh1DDispOpts& o = options1D;
  for (EDispAtt* att :
       {static_cast<EDispAtt*>(&o.node), static_cast<EDispAtt*>(&o.meshElement),
        static_cast<EDispAtt*>(&o.storageJunction), static_cast<EDispAtt*>(&o.structure),
        static_cast<EDispAtt*>(&o.nodeNumber), static_cast<EDispAtt*>(&o.elementNumber),
        static_cast<EDispAtt*>(&o.structureNumber), static_cast<EDispAtt*>(&o.storageJunctionNumber),
        static_cast<EDispAtt*>(&o.riverJunctionNumber), static_cast<EDispAtt*>(&o.scalarValue),
        static_cast<EDispAtt*>(&o.reachNumber), &o.vectors, &o.contours})
    att->SetDirty(changed ? 1 : 0);
}

void mdExchange1DMeshDispOpts(int mode) {
  // On a read the defaults go in first, so an entry missing from the settings leaves its default
  // and not the value of the project open before.
  if (mode == 0 || mode == 2) setDefaults1D();
  if (mode != 0 && mode != 1) return;
  EMesh1DDispOpts& o = options1D;
  unsigned char visible = 1;
  stExchangeChar(k1DSection, "Visible", &visible, static_cast<unsigned char>(mode), 0);
  o.contours.Exchange(k1DSection, "Contours", mode);
  o.node.Exchange(k1DSection, "Node", mode);
  o.meshElement.Exchange(k1DSection, "Mesh Element", mode);
  o.nodeNumber.Exchange(k1DSection, "Node Number", mode);
  o.structureNumber.Exchange(k1DSection, "Structure Number", mode);
  o.storageJunctionNumber.Exchange(k1DSection, "Storage Junction Number", mode);
  o.riverJunctionNumber.Exchange(k1DSection, "River Junction Number", mode);
  o.reachNumber.Exchange(k1DSection, "Reach Number", mode);
  o.scalarValue.Exchange(k1DSection, "Scalar Value", mode);
  // The one attribute is exchanged under two names. On a read "Vector" comes second, so what it
  // supplies replaces what "Vectors" gave.
  o.vectors.Exchange(k1DSection, "Vectors", mode);
  o.vectors.Exchange(k1DSection, "Vector", mode);
}

EMesh2DDispOpts& mdGet2DMeshDispOpts() { return options2D; }
EMesh3DDispOpts& mdGet3DMeshDispOpts() { return options3D; }
EDispAttPoint mdGet2DMeshNodeAtt() { return options2D.node; }
EDispAttPoint mdGet3DMeshNodeAtt() { return options3D.node; }

// An attribute added to the 2D options has to be added to this list as well, or its display list
// would stay stale after a change to the mesh.
void mdSet2DMeshDispAttsChanged(bool changed) {
  EMesh2DDispOpts& o = options2D;
  for (EDispAtt* att : {static_cast<EDispAtt*>(&o.node), static_cast<EDispAtt*>(&o.meshElement),
                        static_cast<EDispAtt*>(&o.meshBoundary), static_cast<EDispAtt*>(&o.nodeNumber),
                        static_cast<EDispAtt*>(&o.elementNumber), static_cast<EDispAtt*>(&o.thinElement),
                        static_cast<EDispAtt*>(&o.scalarValue), &o.vectors, &o.contours, &o.elementMaterials,
                        &o.textureMap})
    att->SetDirty(changed ? 1 : 0);
  o.changed = changed ? 1 : 0;
}

void mdSet3DMeshDispAttsChanged(bool changed) {
  EMesh3DDispOpts& o = options3D;
  for (EDispAtt* att : {static_cast<EDispAtt*>(&o.node), static_cast<EDispAtt*>(&o.meshShell),
                        static_cast<EDispAtt*>(&o.nodeNumber), static_cast<EDispAtt*>(&o.elementNumber),
                        static_cast<EDispAtt*>(&o.scalarValue), &o.vectors, static_cast<EDispAtt*>(&o.meshElement),
                        &o.contours, &o.isosurfaces, &o.meshFace, &o.textureMap})
    att->SetDirty(changed ? 1 : 0);
  o.changed = changed ? 1 : 0;
  // The edges kept for the 3D mesh depend on its elements, so they go stale together with the
  // lists. Clearing the flags does not make them current, hence only for true.
  if (changed) mdSet3DMeshEdgesDirty();
}

void mdExchange2DMeshDispOpts(int mode) {
  // Mode 2 alone passes true and shows the mesh; mode 0 resets the attributes but leaves the
  // mesh's visibility to the exchange below.
  if (mode == 0 || mode == 2) setDefaults2D(mode == 2);
  if (mode != 0 && mode != 1) return;
  EMesh2DDispOpts& o = options2D;
  exchangeVisible(k2DSection, me2DMesh(), mode);
  o.elementMaterials.Exchange(k2DSection, "Element Materials", mode);
  o.contours.Exchange(k2DSection, "Contours", mode);
  o.vectors.Exchange(k2DSection, "Vectors", mode);
  o.vectors.Exchange(k2DSection, "Vector", mode);
  o.node.Exchange(k2DSection, "Node", mode);
  o.meshElement.Exchange(k2DSection, "Mesh Element", mode);
  o.nodeNumber.Exchange(k2DSection, "Node Number", mode);
  o.meshBoundary.Exchange(k2DSection, "Mesh Boundary", mode);
  o.elementNumber.Exchange(k2DSection, "Element Number", mode);
  o.scalarValue.Exchange(k2DSection, "Scalar Value", mode);
  o.thinElement.Exchange(k2DSection, "Thin Element", mode);
  o.textureMap.Exchange(k2DSection, "Texture Map", mode);
}

void mdExchange3DMeshDispOpts(int mode) {
  if (mode == 0 || mode == 2) setDefaults3D(mode == 2);
  if (mode != 0 && mode != 1) return;
  EMesh3DDispOpts& o = options3D;
  exchangeVisible(k3DSection, me3DMesh(), mode);
  o.node.Exchange(k3DSection, "Node", mode);
  o.scalarValue.Exchange(k3DSection, "Scalar Value", mode);
  o.meshShell.Exchange(k3DSection, "Mesh Shell", mode);
  o.meshElement.Exchange(k3DSection, "Mesh Element", mode);
  o.meshFace.Exchange(k3DSection, "Mesh Face", mode);
  o.nodeNumber.Exchange(k3DSection, "Node Number", mode);
  o.elementNumber.Exchange(k3DSection, "Element Number", mode);
  o.contours.Exchange(k3DSection, "Contours", mode);
  o.vectors.Exchange(k3DSection, "Vectors", mode);
  o.vectors.Exchange(k3DSection, "Vector", mode);
  o.isosurfaces.Exchange(k3DSection, "Isosurfaces", mode);
  o.textureMap.Exchange(k3DSection, "Texture Map", mode);
  // Working copies for the plain values, starting from the stored options: a write sends them out
  // as they are, and a read without an entry leaves the value unchanged.
  unsigned char displayElements = o.meshElement.IsOn();
  int displayMethod = o.elementDisplayMethod, colorMethod = o.elementColorMethod;
  double featureAngle = o.shellFeatureAngle;
  const auto m = static_cast<unsigned char>(mode);
  stExchangeChar(k3DSection, "Display Elements", &displayElements, m, 0);
  stExchangeInt(k3DSection, "Element Display Method", &displayMethod, m, 0);
  stExchangeDouble(k3DSection, "Mesh Shell Feature Angle", &featureAngle, m, 0);
  stExchangeInt(k3DSection, "Mesh Element Color Method", &colorMethod, m, 0);
  // Only a read has anything to carry back from the copies.
  if (mode != 0) return;
  // Comes after the "Mesh Element" exchange and so decides: if that entry turns the elements on
  // and "Display Elements" holds 0, they end up off.
  o.meshElement.SetOn(displayElements);
  o.elementDisplayMethod = displayMethod;
  o.shellFeatureAngle = featureAngle;
  o.elementColorMethod = colorMethod;
}

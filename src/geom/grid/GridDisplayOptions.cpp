/*
 * Holds the one live record each of 2D grid, 3D grid and particle display options, fills them with
 * defaults and moves them to and from the settings store. An exchange resets the record first when
 * reading or resetting, then passes each field with its key, so that a key absent from the store
 * leaves the default standing. The 3D exchange carries the particle options along and also reads
 * the slice view, whose state lives outside the records. It therefore notes the state before the
 * reset and afterwards compares it with what was read, to decide which boundaries, edges and lists
 * must be made again. Zone colours are worked out separately from the cells of the MODFLOW model.
 */
#include "geom/grid/GridDisplayOptions.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "geom/grid/DataSource.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/LayerBoundaryEdges.h"
#include "geom/grid/OrthoEdgeList.h"
#include "geom/grid/OrthoView.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Colors.h"

// This record has no constructor that sets defaults, unlike the two below, so its attributes get
// their colours and sizes when gdExchange2DGridDispOpts first runs with mode 0 or 2.
grid2ddisprec gd2DGridDisp;
grid3ddisprec gd3DGridDisp;
ptdisprec gdParticleDisp;

namespace {

// Section names and the key texts further down identify values already stored; changing one makes
// earlier settings read as absent.
const char* const kGridDisplayOptions3DSection = "3D Grid Display Options";
const char* const kGridDisplayOptions2DSection = "2D Grid Display Options";
const char* const kParticleSection = "Particle Display Options";
constexpr int kIboundArrayCode = 0;

uint32_t color(int number) { return drGetStandardColorPacked(number); }
constexpr int kWhite = 0, kBlack = 1, kRed = 6, kBlue = 12, kGreen = 15;
constexpr int kDefaultFont = 2;

// Labels start switched off in the default font; callers vary just the colour and the two number
// format arguments, which the scalar value labels use.
void setText(EDispAttFontKVX& a, int colorNumber, int autoformat = 0, int scientific = 0) {
  a.SetAllFormat(0, color(colorNumber), kDefaultFont, autoformat, scientific, 0, 0, nullptr);
}

// An attribute stored by its on switch only, as a one-byte setting.
void exchangeOnSwitch(const char* section, const char* key, EDispAtt& a, unsigned char mode) {
  // The current state goes in as the value to write or, on a read, as the default for an absent
  // key. The attribute is changed on a read alone, so writing leaves it untouched.
  unsigned char on = a.IsOn();
  stExchangeChar(section, key, &on, mode, 0);
  if (mode == 0) a.SetOn(on);
}

// Visibility belongs to the grid record, not to the options, so it passes through a local and is
// set back with SetVisible. On a write this sets the value the grid already had.
void exchangeVisible(const char* section, gridrec& grid, unsigned char mode) {
  unsigned char visible = grid.visible;
  stExchangeChar(section, "Visible", &visible, mode, 0);
  grid.SetVisible(visible != 0, true);
}

// The store exchanges these one-byte options as int, hence the wide copy. Just the low byte comes
// back: a stored 300 would become 44.
void exchangeByte(const char* section, const char* key, unsigned char& value, unsigned char mode) {
  int wide = value;
  stExchangeInt(section, key, &wide, mode, 0);
  value = static_cast<unsigned char>(wide & 0xFF);
}

}  // namespace

grid3ddisprec::grid3ddisprec() {
  SetDefaults();
  // The texture map is set here and not in SetDefaults, so a later reset of the options leaves its
  // switch as it is.
  textureMap.SetAll(0, 0);
}

void grid3ddisprec::SetDefaults() {
  trueLayerDisplay = true;
  triadSize = 50;
  cellEdgeColoring = kCellEdgesAuto;
  cellFaceColoring = kFacesByData;
  node.SetAll(0, color(kBlack), 2);
  cells.SetAll(1, color(kBlack), 1, 0);
  setText(cellNumber, kBlue);
  setText(nodeNumber, kBlue);
  layerBoundary.SetAll(0, color(kBlue), 2, 0);
  gridShell.SetAll(0, color(kWhite), 2, 0);
  inactiveCell.SetAll(0, color(kRed), 2, 0);
  setText(ijkIndicesFill, kGreen);
  ijkOrientation.SetAll(0, color(kGreen), 2, 0);
  setText(ijkFont, kGreen);
  setText(scalarValue, kBlack, 0, 4);
  vectors.SetAll(0, color(kBlack));
  gridContours.SetOn(0);
  faces.SetOn(0);
  isosurfaces.SetOn(0);
}

void grid3ddisprec::SetDirty(bool dirty) {
  const unsigned char d = dirty ? 1 : 0;
  // The element type is spelled out because the addresses have different attribute types, from
  // which a plain braced list could not deduce a common one. A new attribute must be added here by
  // hand to be marked.
  for (EDispAtt* a : std::initializer_list<EDispAtt*>{&node, &cells, &cellNumber, &nodeNumber, &layerBoundary,
                                                      &gridShell, &inactiveCell, &ijkIndicesFill, &ijkOrientation,
                                                      &ijkFont, &scalarValue, &vectors, &gridContours, &textureMap})
    a->SetDirty(d);
}

void grid2ddisprec::SetDefaults() {
  triadSize = 50;
  node.SetAll(0, color(kBlack), 2);
  cell.SetAll(1, color(kBlack), 1, 0);
  setText(cellNumber, kBlue);
  setText(nodeNumber, kBlue);
  gridBoundary.SetAll(0, color(kBlue), 2, 0);
  inactiveCell.SetAll(0, color(kRed), 2, 0);
  setText(ijIndices, kGreen);
  ijOrientation.SetAll(0, color(kGreen), 2, 0);
  setText(ijText, kGreen);
  setText(scalarValue, kBlack, 1, 4);
  vectors.SetAll(0, color(kBlack));
  displayContours.SetOn(0);
  cellMaterials.SetOn(0);
}

void grid2ddisprec::SetDirty(bool dirty) {
  const unsigned char d = dirty ? 1 : 0;
  for (EDispAtt* a : std::initializer_list<EDispAtt*>{&node, &cell, &cellNumber, &nodeNumber, &gridBoundary,
                                                      &inactiveCell, &ijIndices, &ijOrientation, &ijText,
                                                      &scalarValue, &vectors, &displayContours, &textureMap})
    a->SetDirty(d);
}

// Mode 2 returns before the settings store is touched, so this global can be constructed before
// the store is ready.
ptdisprec::ptdisprec() { Exchange(2); }

// Modes 0 and 2 reset first; mode 2 stops there, and 0 and 1 share the key list below. The zone
// colour tables are not part of the reset, and particleDataChanged is reset but never stored.
void ptdisprec::Exchange(int mode) {
  if (mode == 0 || mode == 2) {
    startingLocations.SetAll(1, color(kBlack), 3, 0);
    endingLocations.SetAll(0, color(kBlack), 3, 0);
    particles.SetAll(0, color(kWhite), 3, 0);
    pathlines.SetAll(1, color(kBlue), 1, 0);
    directionArrows.SetAll(0, color(kBlue), 1, 0);
    captureZoneBoundary.SetAll(1, color(10), 2, 0);
    captureZoneFill.SetAll(0, color(3), 0);
    setText(startingLocationIndices, kBlack);
    pathlineColorOption = 0, arrowLength = 10, arrowTimeInterval = 1000.0;
    delineationOption = boundaryColorOption = polyFillColorOption = 0;
    thinTriangleRatio = 0.98;
    autoComputeColors = true, autoUpdate = true, particleDataChanged = false;
  }
  if (mode == 2) return;
  const auto m = static_cast<unsigned char>(mode);
  const char* s = kParticleSection;
  if (mode == 1) stBeginSection(s);
  startingLocations.Exchange(s, "Starting Locations", mode);
  startingLocationIndices.Exchange(s, "Starting Locations Index", mode);
  endingLocations.Exchange(s, "Ending Locations", mode);
  particles.Exchange(s, "Particles", mode);
  pathlines.Exchange(s, "Pathlines", mode);
  directionArrows.Exchange(s, "Direction arrows", mode);
  captureZoneBoundary.Exchange(s, "Capture Zone Boundary", mode);
  captureZoneFill.Exchange(s, "Capture Zone Fill", mode);
  stExchangeInt(s, "Pathline Color Option", &pathlineColorOption, m, 0);
  stExchangeInt(s, "Length", &arrowLength, m, 0);
  stExchangeDouble(s, "Time Interval", &arrowTimeInterval, m, 0);
  stExchangeInt(s, "Delineation Option", &delineationOption, m, 0);
  stExchangeInt(s, "Boundary Color Option", &boundaryColorOption, m, 0);
  stExchangeInt(s, "Poly Fill Color Option", &polyFillColorOption, m, 0);
  stExchangeBool(s, "Auto Compute Colors", &autoComputeColors, m, 0);
  stExchangeBool(s, "Auto Update", &autoUpdate, m, 0);
  stExchangeDouble(s, "Thin Triangle Ratio", &thinTriangleRatio, m, 0);
  int count = static_cast<int>(userZoneColors.size());
  // An absent count key must mean no stored colours, so a read starts from 0 and not from the size
  // of the present table.
  if (mode == 0) count = 0;
  stExchangeInt(s, "Zone Code Colors", &count, m, 0);
  if (mode == 1) {
    // Entries are numbered by position, not by zone code, in ascending order of code. A table with
    // just code 3 in pure red gives count 1 and "Color 0" holding "3 255 0 0".
    int index = 0;
    for (const auto& [code, c] : userZoneColors) {
      std::string text = std::to_string(code) + " " + std::to_string(c.red) + " " + std::to_string(c.green) + " " +
                         std::to_string(c.blue);
      stExchangeString(s, "Color " + std::to_string(index++), &text, m, 0);
    }
    return;
  }
  // An entry that is missing or does not parse adds nothing.
  for (int i = 0; i < count; ++i) {
    std::string text;
    stExchangeString(s, "Color " + std::to_string(i), &text, m, 0);
    std::istringstream in(text);
    int code = 0, r = 0, g = 0, b = 0;
    if (!(in >> code >> r >> g >> b)) continue;
    drColor c;
    c.red = static_cast<unsigned char>(r), c.green = static_cast<unsigned char>(g), c.blue = static_cast<unsigned char>(b);
    // A code read from the store replaces the colour held for it; other codes in the table stay.
    userZoneColors[code] = c;
  }
}

void ptdisprec::SetDirty(bool dirty) {
  if (!dirty) return;
  for (EDispAtt* a : std::initializer_list<EDispAtt*>{&startingLocations, &endingLocations, &particles, &pathlines,
                                                      &directionArrows, &captureZoneBoundary, &captureZoneFill,
                                                      &startingLocationIndices})
    a->SetDirty(1);
}

// Rebuilds the automatic table from nothing but edits the user table in place, so colours the user
// chose survive for codes still in the grid. If no cell yields a nonzero code, both tables end up
// empty.
void ptdisprec::ComputeZoneCodeColors() {
  datasourcerec ibound;
  ibound.source = kSourceModflow;
  ibound.arrayCode = kIboundArrayCode;
  autoZoneColors.clear();
  const int cells = geNum3DGridCells();
  // Cell ids run from 1 to the cell count, inclusive. A cell whose value cannot be fetched is
  // skipped.
  for (int id = 1; id <= cells; ++id) {
    double value = 0.0;
    if (!fdiGetGridModelArrayValue(GridModel::Modflow, id, ibound, value)) continue;
    // The sign is dropped, so cells with -2 and 2 belong to the same zone.
    const int code = std::abs(static_cast<int>(value));
    if (code == 0) continue;
    // emplace does nothing for a code already present, so repeated cells cost no extra entry and
    // an existing user colour is not overwritten with black.
    autoZoneColors.emplace(code, drColor{});
    userZoneColors.emplace(code, drColor{});
  }
  // Must follow the loop over the cells: until then the automatic table is incomplete and codes
  // still in use would be removed.
  std::erase_if(userZoneColors, [this](const auto& entry) { return !autoZoneColors.contains(entry.first); });
  const double count = static_cast<double>(autoZoneColors.size());
  int index = 0;
  // With three codes the ramp positions are 0, 1/3 and 2/3; the end of the ramp, 1, is never
  // reached. The double count keeps the division from truncating, and an empty table never gets to
  // divide by zero.
  for (auto& [code, colour] : autoZoneColors) drRampColor(index++ / count, &colour);
}

drColor ptdisprec::GetZoneCodeColor(int code) const {
  const std::map<int, drColor>& table = autoComputeColors ? autoZoneColors : userZoneColors;
  // find is used so that asking for an unknown code does not add it to the table.
  const auto it = table.find(code);
  if (it != table.end()) return it->second;
  return drColor{};
}

namespace {

// The slice view's three settings, taken together so that the state before a read can be compared
// with the state read.
struct OrthoState {
  int mode, direction, slice;
};

OrthoState currentOrthoState() { return {orGetOrthoMode(), orGetViewDirection(), orGetCurrentSlice()}; }

// The ortho state read from the settings becomes the program's: a mode other than 0 and 1, or no
// 3D grid, is general mode; leaving ortho mode rebuilds the grid's boundary, entering it or turning
// to another direction its slice edges.
void applyOrthoState(const OrthoState& read, const OrthoState& before) {
  gridrec& grid = ge3DGrid();
  // Direction and slice are set before the mode and before the edge list is built, so that both
  // steps meet the new values.
  orSetViewDirection(read.direction);
  orSetCurrentSlice(read.slice);
  // A stored mode of 7, or 1 without a grid, gives 0. Mode 1 here therefore implies that a grid
  // exists, which is why the edge list step below does not test for it again.
  const int mode = (read.mode == 0 || read.mode == 1) && grid.exists() ? read.mode : 0;
  if (mode != orGetOrthoMode()) orSetOrthoMode(mode);
  // The comparison is with the mode before the exchange, because the reset has already put the
  // program in general mode. Setting all bits of displayDirty makes each of the grid's lists due
  // for rebuilding.
  if (grid.exists() && mode != before.mode) {
    grid.boundaryListsCurrent = 0;
    grid.displayDirty = ~0u;
  }
  if (grid.exists() && mode == 0 && before.mode == 1) gdiFreeBoundaryList();
  // Going from general mode to a slice builds the edges, as does a turn from one direction to
  // another within ortho mode. Reading back the same mode and direction does not.
  if (mode == 1 && (before.mode == 0 || read.direction != before.direction)) orBuildEdgeList();
}

}  // namespace

void gdExchange3DGridDispOpts(int mode) {
  grid3ddisprec& o = gd3DGridDisp;
  gridrec& grid = ge3DGrid();
  // Both snapshots must be taken before the reset, which overwrites the values they keep.
  const bool trueLayerBefore = o.trueLayerDisplay;
  const OrthoState orthoBefore = currentOrthoState();
  if (mode == 0 || mode == 2) {
    o.SetDefaults();
    grid.SetVisible(true, true);
    orSetOrthoMode(0);
    orSetViewDirection(kOrthoLayer);
    orSetCurrentSlice(1);
  }
  // Taken after the reset, so on a read absent keys leave general mode, the layer direction and
  // slice 1; on a write it holds the current view. The values go through this local and reach the
  // program in applyOrthoState.
  OrthoState ortho = currentOrthoState();
  if (mode == 0 || mode == 1) {
    const auto m = static_cast<unsigned char>(mode);
    const char* s = kGridDisplayOptions3DSection;
    if (mode == 1) stBeginSection(s);
    exchangeByte(s, "Contour Type", o.contourType, m);
    exchangeByte(s, "Fill Cells Type", o.cellFaceColoring, m);
    o.node.Exchange(s, "Node", mode);
    stExchangeInt(s, "Display Cells Method", &o.cellEdgeColoring, m, 0);
    exchangeVisible(s, grid, m);
    o.cellNumber.Exchange(s, "Cell Number", mode);
    o.nodeNumber.Exchange(s, "Node Number", mode);
    o.gridShell.Exchange(s, "Grid Shell", mode);
    o.cells.Exchange(s, "Cells", mode);
    o.faces.Exchange(s, "Faces", mode);
    o.inactiveCell.Exchange(s, "Inactive Cell", mode);
    o.ijkOrientation.Exchange(s, "IJK Orientation", mode);
    o.ijkFont.Exchange(s, "IJK Font", mode);
    o.ijkIndicesFill.Exchange(s, "IJK Indices Fill", mode);
    o.vectors.Exchange(s, "Vectors", mode);
    o.layerBoundary.Exchange(s, "Layer Boundary", mode);
    o.scalarValue.Exchange(s, "Scalar Value", mode);
    o.isosurfaces.Exchange(s, "Display Isosurfaces", mode);
    stExchangeInt(s, "IJK Axis Length", &o.triadSize, m, 0);
    exchangeOnSwitch(s, "Display Grid Contours", o.gridContours, m);
    stExchangeBool(s, "True Layer Display", &o.trueLayerDisplay, m, 0);
    stExchangeInt(s, "Ortho View Mode", &ortho.mode, m, 0);
    stExchangeInt(s, "Ortho View IJK plane", &ortho.direction, m, 0);
    stExchangeInt(s, "Ortho Level", &ortho.slice, m, 0);
    // Particle options travel with modes 0 and 1; a reset with mode 2 does not touch them.
    gdParticleDisp.Exchange(mode);
  }
  if (mode != 0) return;
  // Compares the value before the reset with the one finally read. Off before and off in the store
  // counts as no change, although the reset switched it on in between.
  if (o.trueLayerDisplay != trueLayerBefore) {
    grid.geometryChanged = 1;
    grid.boundaryListsCurrent = 0;
  }
  applyOrthoState(ortho, orthoBefore);
}

void gdExchange2DGridDispOpts(int mode) {
  grid2ddisprec& o = gd2DGridDisp;
  gridrec& grid = ge2DGrid();
  if (mode == 0 || mode == 2) {
    o.SetDefaults();
    grid.SetVisible(true, true);
  }
  // A reset ends here. Unlike the 3D exchange, nothing has to be worked out after a read, so
  // reading and writing share the rest.
  if (mode == 2) return;
  const auto m = static_cast<unsigned char>(mode);
  const char* s = kGridDisplayOptions2DSection;
  if (mode == 1) stBeginSection(s);
  exchangeOnSwitch(s, "Display Cell Materials", o.cellMaterials, m);
  stExchangeInt(s, "IJ Axis Length", &o.triadSize, m, 0);
  exchangeOnSwitch(s, "Display Contours", o.displayContours, m);
  o.vectors.Exchange(s, "Vectors", mode);
  // The texture map is stored off: it shows again only when the stored value says so.
  o.textureMap.SetOn(0);
  exchangeVisible(s, grid, m);
  o.node.Exchange(s, "Node", mode);
  o.cell.Exchange(s, "Cell", mode);
  o.cellNumber.Exchange(s, "Cell Number", mode);
  o.nodeNumber.Exchange(s, "Node Number", mode);
  o.ijOrientation.Exchange(s, "IJ Orientation", mode);
  o.ijText.Exchange(s, "IJ Text", mode);
  o.ijIndices.Exchange(s, "IJ Indices", mode);
  o.inactiveCell.Exchange(s, "Inactive Cell", mode);
  o.scalarValue.Exchange(s, "Scalar Value", mode);
  o.gridBoundary.Exchange(s, "Grid Boundary", mode);
  o.textureMap.Exchange(s, "Texture Map", mode);
}

bool gdIsTrueLayerDisplay() { return fdiGridModelExists(GridModel::Modflow) && gd3DGridDisp.trueLayerDisplay; }

void gdContour3DGrid() {
  // Contours already on keep the contour type chosen for them, and nothing is marked dirty here.
  if (gd3DGridDisp.gridContours.IsOn()) return;
  gd3DGridDisp.contourType = kLayerContours;
  gd3DGridDisp.gridContours.SetOn(1);
  gd3DGridDisp.gridContours.SetDirty(1);
}

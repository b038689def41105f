#pragma once
// The FEMWATER values that hang on the 3D mesh: one boundary or well value (`fwbcrec`), owned by a
// slot of a boundary-node or boundary-face record or of a well, and the wells (`fwwellrec`), a list
// the mesh owns, newest first. The FEMWATER module fills and reads them; the mesh only frees them
// with its nodes.
#include <memory>
#include <string>

struct noderec;

enum fwFaceBcKind { FW_RAIN_SEEP = 0, FW_FLUX = 1, FW_GRAD_FLUX = 2 };
// A constant, a curve of the curve store, or a constant head that equalled its node's elevation when read.
enum fwValueType { FW_CONSTANT = 0, FW_TRANSIENT = 1, FW_ELEVATION_HEAD = 2 };

struct fwbcrec {
  int bcType = FW_RAIN_SEEP;  // faces only: variable, flux or flux gradient
  int valueType = FW_CONSTANT;
  int seriesId = 0;     // the one-point series a constant was last written as
  double value = 0.0;   // constants (valueType 0 and 2)
  int curveId = -1;     // transients: id in the curve store
};

struct fwwellrec {
  fwwellrec* next = nullptr;
  bool selected = false;
  noderec* node = nullptr;
  std::unique_ptr<fwbcrec> flow;  // rate
  std::unique_ptr<fwbcrec> conc;
  bool superNode = false;  // one of the wells, sharing one name, that screen a super pump node
  std::string name;

  std::string GetName() const { return name; }
  void SetName(const std::string& text) { name = text; }
  void SetSuperNode(bool on) { superNode = on; }
};

// Frees every well of the list from its head and empties it.
void meFreeWellList(fwwellrec*& wells);

#pragma once
// The package set writer: the one writer of a MODFLOW-2000 simulation's input, every file under one
// base name in a fixed order (super file, name file, result file, DIS, BAS6, OC, the flow package,
// the solver, the lake and boundary-condition packages, the observation and link files).
//
// Writers that live elsewhere in the program plug into named slots; a slot left empty writes
// nothing. Each slot writer gets the simulation, the base path and the run argument of its step
// (the realisation index for the flow and recharge packages, -1 otherwise) and answers whether its
// file was written.
#include <functional>
#include <string>

class EMfSimulation;
struct mfparameterarrays;

struct mfExportRequest {
  int mode = 2;          // 0 to 4: how the base name is chosen; others write nothing
  int numbered = 0;      // mode 3: 1 appends "%03d" of index to the base name
  int index = 0;         // mode 3: the realisation number
  std::string* name = nullptr;  // mode 4: the base name to write under; mode 3: receives the super file
  std::string* notWritten = nullptr;  // when set, receives the report of the files not written, not shown
};

enum mfPackageSlot {
  kSlotEstimation,       // sensitivity and estimation process files, with parameters only
  kSlotAsp,              // ".asp"
  kSlotHuf,              // ".huf" when the simulation uses HUF
  kSlotLak,              // ".lak" and the gage files, LAK on
  kSlotRch, kSlotEvt, kSlotRiv, kSlotWel, kSlotDrn, kSlotHfb, kSlotGhb, kSlotStr, kSlotChd,  // IUNIT entry on
  kSlotObservations,     // observation process files, when the simulation has observations
  kNumPackageSlots
};

// The package set in progress: the open ZONE and MULT files (with parameters) for the writers
// that add named arrays to them.
struct mfpackagesetstate {
  mfparameterarrays* zoneMult = nullptr;
  std::string failedFile;  // set by a slot writer of several files: the one to name when it fails
};

using mfPackageFileWriter =
    std::function<bool(EMfSimulation& simulation, const std::string& basePath, int run, mfpackagesetstate& set)>;
// Installs the slot's writer; an empty function empties the slot.
void mfSetPackageFileWriter(mfPackageSlot slot, mfPackageFileWriter writer);
// Back to the writers of this library.
void mfResetPackageFileWriters();

// Writes the set. False when mode 4 has no name or the mode is outside 0 to 4 (nothing written),
// and when some file could not be written: the others are still written and the files not written
// are named, each with the system's reason, in one error message (or in request.notWritten).
bool mfExportSimulation(EMfSimulation& simulation, const mfExportRequest& request);
// Mode 2 on the current simulation; false without one.
bool mfExportCurrentSimulation();

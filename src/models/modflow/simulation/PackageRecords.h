#pragma once
// The MODFLOW package records, one global pointer each (null: the package is absent), their
// initialisers and deletes, and the MODFLOW record of every 3D grid cell. An initialiser makes its
// record only when the pointer is null, names its file after the basic record's file, and copies
// its options from the current defaults; out of memory it reports its own name and returns false.
#include <memory>
#include <string>
#include <vector>

#include "models/modflow/griddata/ArrayRecords.h"
#include "models/modflow/griddata/ModflowDefaults.h"

struct mfbasicrec {
  std::string fileName = "filename.bas";
  std::string listFileName = "filename.out";
  bool newRecord = true;
  std::string title1 = "KVX MODFLOW Simulation";
  std::string title2;  // the date of creation
  int numLayers = 0, numRows = 0, numColumns = 0;
  int int7 = 0;
  int timeUnits = 2;
  int iunit[kIunitSize] = {};
  bool separateBuffRhs = false, saveStartingHeads = false;
  std::vector<arrayrec> ibound;  // one integer array per layer
  float noFlowHead = -999.0f;
  std::vector<arrayrec> startingHeads;  // one real array per layer
};

struct mfoutputrec {
  std::string fileName, headFileName, drawdownFileName, baseName;
  std::string cellByCellExtension = "ccf";
  bool newRecord = true;
  int headFormat = 0, drawdownFormat = 0, headUnit = 30, drawdownUnit = 35;
  int globalOutput = 1, int12 = 1, transportLinkFile = 1, int14 = 0, saveCellByCell = 1;
};

struct mflistpackagerec {
  std::string fileName;
  bool newRecord = true;
  int cellByCellValue = 0;  // IxxxCB as an imported file gave it
  int cellByCellOption = 0, fileUnit = 40;
};
struct mfrivrec : mflistpackagerec {};
struct mfdrnrec : mflistpackagerec {};
struct mfghbrec : mflistpackagerec {};
struct mfwelrec : mflistpackagerec {};

struct mfchdrec {
  bool newRecord = true;
  std::string fileName;
  int int3 = 0;
};

struct mfstrrec {
  std::string fileName;
  bool newRecord = true;
  int int3 = 0;
  bool computeStage = true;
  double stageConstant = 1.486;
  int cellByCellOption = 0, fileUnit = 40, outOfReachFlowOption = 0, outOfReachFileUnit = 0;
};

struct mfarealpackagerec {
  std::string fileName;
  bool newRecord = true;
  int option = 0;
  bool saveToFile = true;
  int fileUnit = 40;
  int itop = 1;  // MODPATH face code
};
struct mfrchrec : mfarealpackagerec {};
struct mfevtrec : mfarealpackagerec {};

struct mfsiprec {
  std::string fileName;
  bool newRecord = true;
  int mxiter = 50, nparm = 5;
  double accl = 1.0, hclose = 0.001;
  int ipcalc = 1;
  double wseed = 0.0;
  int iprsip = 0;
};

struct mfssorrec {
  std::string fileName;
  bool newRecord = true;
  int mxiter = 50;
  double accl = 1.0, hclose = 0.001;
  int iprsor = 0;
};

struct mfpcg2rec {
  std::string fileName;
  bool newRecord = true;
  int mxiter = 25, iter1 = 50, npcond = 1;
  double hclose = 0.01, rclose = 0.01, relax = 1.0;
  int nbpol = 0, iprpcg = 0, mutpcg = 0;
  double sameDecomposition = 1.0;
};

struct mfpackages {
  std::unique_ptr<mfbasicrec> basic;
  std::unique_ptr<mfoutputrec> output;
  std::unique_ptr<mfrivrec> river;
  std::unique_ptr<mfdrnrec> drain;
  std::unique_ptr<mfghbrec> generalHead;
  std::unique_ptr<mfwelrec> well;
  std::unique_ptr<mfchdrec> specHead;
  std::unique_ptr<mfstrrec> stream;
  std::unique_ptr<mfrchrec> recharge;
  std::unique_ptr<mfevtrec> evapotranspiration;
  std::unique_ptr<mfsiprec> sip;
  std::unique_ptr<mfssorrec> ssor;
  std::unique_ptr<mfpcg2rec> pcg2;
};

// The package records of the simulation (the flow package and barriers have their own).
mfpackages& mfPackages();
// The package whose IUNIT slot is given is switched on in the basic package.
bool mfIsPackageOn(int slot);

bool mfInitializeBasic(std::unique_ptr<mfbasicrec>& basic);
bool mfInitializeOutput();
bool mfInitializeBCF();
bool mfInitializeRecharge();
bool mfInitializeStream();
bool mfInitializeRiver();
bool mfInitializeWell();
bool mfInitializeDrain();
bool mfInitializeET();
bool mfInitializeGeneralHead();
bool mfInitializeSpecHead();
bool mfInitializeSIP();
bool mfInitializeSSOP();
bool mfInitializePCG2();
// One empty layer entry per 3D grid layer.
bool mfInitializeBarrier();
// The records of a new simulation in their fixed order; recharge and ET only when switched on in
// the IUNIT table.
void mfInitializePackages(const int* iunit);

void mfDeleteBasic();
void mfDeleteOutput();
void mfDeleteBCF();
void mfDeleteRiver();
void mfDeleteWell();
void mfDeleteDrain();
void mfDeleteGeneralHead();
void mfDeleteSpecHead();
void mfDeleteStream();
void mfDeleteRecharge();
void mfDeleteET();
void mfDeleteSIP();
void mfDeleteSSOR();
void mfDeletePCG2();

// Every one of the first n cells of the 3D grid gets a MODFLOW record when it has none, then every
// record IBOUND 1. False after an out-of-memory report; cells handled so far keep their records.
bool mfInitializeCellData(int n);
// Frees every cell's MODFLOW record, then the barrier data.
void mfDeleteCellData();

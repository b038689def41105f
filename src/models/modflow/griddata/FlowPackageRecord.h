#pragma once
// The flow-package record that the block-centred flow package and LPF share, with one layer record
// per grid layer. Grid edits keep the layer records in step with the layers.
#include <memory>
#include <string>
#include <vector>

#include "models/modflow/griddata/ArrayRecords.h"

// Positions of the nine layer arrays.
enum BcfLayerArray {
  kBcfPrimaryStorage, kBcfTransmissivity, kBcfHydraulicConductivity, kBcfHorizontalAnisotropy, kBcfBottom,
  kBcfVerticalLeakance, kBcfSecondaryStorage, kBcfTop, kBcfWetDry, kBcfNumLayerArrays
};

struct mfbcflayerrec {
  int layerType = 0;  // 0 confined, 1 unconfined, 2 and 3 convertible; the BCF code adds 10 x averaging
  double anisotropy = 1.0;
  int laytyp = 1, layvka = 1;  // LPF layer type and vertical-array choice
  arrayrec arrays[kBcfNumLayerArrays];
  int averaging = 0;
};

struct mfbcfrec {
  std::string fileName;
  bool newRecord = true;
  int dataArraysOrMaterials = 0;  // 0: data arrays; else material ids
  int cellByCellOption = 0;
  int fileUnit = 40;
  std::vector<mfbcflayerrec> layers;
  float dryCellHead = -888.0f;
  bool wettingAllowed = false;
  double wettingFactor = 1.0;
  int wettingInterval = 1, wettingEquation = 0;
  bool startingHeadsForLeakance = false;
  bool verticalLeakanceCorrection = false;
};

// The simulation's flow-package record; null while absent.
std::unique_ptr<mfbcfrec>& mfBcfRecord();

// n layer records: layer type 1 for the first, 0 below; constant arrays with the real print code.
// False after an out-of-memory report ("mfInitializeBCFLayer"), the layers unchanged.
bool mfInitializeBCFLayer(std::vector<mfbcflayerrec>& layers, int n);
// The record of a layer the grid gained; a layer type of 0.
mfbcflayerrec mfNewBCFLayer();

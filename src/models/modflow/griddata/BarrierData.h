#pragma once
// The horizontal-flow-barrier data: thin walls between pairs of adjacent cells of one layer, held in
// one record with one barrier list per grid layer (first entry layer 1). Barriers of a layer keep
// the order in which they were added. Grid edits keep the layer lists in step with the layers.
#include <memory>
#include <string>

struct gridcellrec;

struct mfbarrierrec {
  std::unique_ptr<mfbarrierrec> next;
  gridcellrec* cell1 = nullptr;  // the grid's cells; not owned
  gridcellrec* cell2 = nullptr;
  double hydraulicCharacteristic = 0.0;
  double factor = 1.0;
  std::string text;
};

struct mfhfblayerrec {
  std::unique_ptr<mfhfblayerrec> next;
  int numBarriers = 0;
  std::unique_ptr<mfbarrierrec> first;
};

struct mfhfbrec {
  std::string fileName;
  bool newRecord = true;
  int numBarriers = 0;  // over all layers, as mfAddNewBarrier counts
  std::unique_ptr<mfhfblayerrec> layers;

  ~mfhfbrec();
};

// The barrier data of the simulation; null while absent.
std::unique_ptr<mfhfbrec>& mfBarrierData();

// The entry of layer k (from 1); null past the list.
mfhfblayerrec* mfHFBLayerEntry(int k);
int mfNumHFBLayerEntries();

// Appends a barrier to the layer list of cell a's layer (layer 1 or less: the first) and counts it.
// A layer past the list adds nothing and reports it; so does an out-of-memory.
void mfAddNewBarrier(gridcellrec* a, gridcellrec* b, double hydraulicCharacteristic, const char* text);
// Appends to the entry; the layer's new count, the record's total unchanged. Out of memory: reported
// as the routine given, nothing added.
int mfAppendBarrier(mfhfblayerrec& entry, gridcellrec* a, gridcellrec* b, const double* hydraulicCharacteristic,
                    const char* routine);
// After the grid gained a layer below layer k (from 1): an empty entry after entry k. Nothing
// without barrier data, for k < 1 or when the list is shorter than k.
void mfInsertHFBLayer(int k);
// Layer k (from 1) is deleted: its entry goes with its barriers, the total falls by their number.
void mfDeleteHFBLayer(int k);
// Barrier number index (from 0) of layer k goes, counted off the layer and the total.
void mfDeleteHFBBarrier(int k, int index);
// Removes the barrier from its first cell's layer list and frees it.
void mfDeleteBarrier(mfbarrierrec* barrier);
// Frees every barrier, layer entry and the record.
void mfDeleteBarriers(std::unique_ptr<mfhfbrec>& data);

#pragma once
// Where the per-cell values of the 3D grid's shading and layer contours come from.

// Sources.
enum : int { kSourceDataset = 0, kSourceModflow = 1, kSourceModpath = 2, kSourceTransport = 3 };

struct datasourcerec {
  int source = kSourceDataset;
  int arrayCode = 0;     // a model-array code (ReservedTables.h); ignored for the dataset
  int stressPeriod = 1;  // 1-based MODFLOW stress period
  int species = 0;       // 0-based index into the array's species picker
};

// The given record; else the layer contours' source when it is not the dataset; else the cell
// shading's when it is not; else null.
datasourcerec* gdGetDisplaySource(datasourcerec* record);
// The source is a MODFLOW, MODPATH or transport array and that model exists.
bool gdIsModelArraySourceShown(const datasourcerec& source);
// The record so chosen names MODPATH array 19 or 20.
bool gdIsModpathArraySource(datasourcerec* record);
// The source is an array that only the top layer holds: MODFLOW recharge, or the transport
// model's recharge and ET concentrations.
bool gdIsTopLayerArraySource(const datasourcerec& source);
// The contour legend's title for a model input array ("Layer: Hyd Cond" for MODFLOW array 14);
// null for the dataset and for an array the legend has no title of its own for.
const char* gdGetArrayLegendTitle(const datasourcerec& source);
// The record's four keys ("Data Source", "Model Array", "Stress Period", "Species") in a settings
// section; write 0 reads, 1 writes.
void gdExchangeDataSourceKeys(const char* section, datasourcerec& source, unsigned char write);

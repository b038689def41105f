#pragma once
// The model data that live on the 3D grid (MODFLOW, MODPATH, the transport models, UTCHEM, ART3D)
// as the grid code sees them: whether each exists and how to delete it. The simulator modules
// register their hooks; a model without hooks does not exist.
#include <functional>
#include <string>
#include <vector>

enum class GridModel { Modflow, Modpath, Transport, Utchem, Art3d, Count };

struct datasourcerec;
struct gridcellrec;
struct mfcellrec;

struct GridModelHooks {
  std::function<bool()> exists;
  std::function<void()> remove;
};

// The value of a model array at a 3D cell (1-based id); false where the array has none there.
using GridModelArrayValue = std::function<bool(int cellId, const datasourcerec& source, double& value)>;

// The flow package of the MODFLOW simulation, and the kind of the transport simulation.
enum class ModflowFlowPackage { Bcf, Lpf, Huf };
enum class TransportKind { Mt3dms, Rt3d, Seam3d };

void fdiSetGridModelHooks(GridModel model, GridModelHooks hooks);
bool fdiGridModelExists(GridModel model);
// Deletes the model's data when it exists.
void fdiDeleteGridModel(GridModel model);
void fdiSetGridModelArrayValues(GridModel model, GridModelArrayValue values);
// The model array's value at the cell; false when the model does not exist or has no value there.
// A stress period below 1 is asked as the first.
bool fdiGetGridModelArrayValue(GridModel model, int cellId, const datasourcerec& source, double& value);
void fdiSetModflowFlowPackageQuery(std::function<ModflowFlowPackage()> query);
// Bcf without a query.
ModflowFlowPackage fdiModflowFlowPackage();
// The MODFLOW minimum layer thickness; 0 without a query.
void fdiSetModflowMinimumThicknessQuery(std::function<double()> query);
double fdiModflowMinimumThickness();
// The number of MODFLOW stress periods; 0 without a query.
void fdiSetModflowStressPeriodCountQuery(std::function<int()> query);
int fdiModflowStressPeriodCount();
void fdiSetTransportKindQuery(std::function<TransportKind()> query);
// Mt3dms without a query.
TransportKind fdiTransportKind();
// The entries of the species picker of a transport array: reaction parameters (36), acceptor and
// substrate pairs (37) or species; empty without a transport model.
void fdiSetTransportPickerNames(std::function<std::vector<std::string>(int arrayCode)> names);
std::vector<std::string> fdiTransportPickerNames(int arrayCode);
// A transport simulation of the MT3DMS kind exists.
bool fdiTransportIsMt3dms();
// A MODFLOW simulation exists; a transport simulation (MT3DMS, RT3D or SEAM3D) exists.
bool mfSimulationExists();
bool mtSimulationExists();
// The MODFLOW array and dataset items of the array id (-1 every one) are marked out of date once the
// cells they were built from changed; the MODFLOW items install how. Without them nothing happens.
void ptSetModflowArrayInvalidation(std::function<void(int arrayId)> invalidate);
void ptInvalidateModflowArrays(int arrayId);
// Cells a merge takes away (ids from 1, in layers firstLayer..lastLayer; wholeLayers in a layer
// merge) leave the MODFLOW boundary conditions and point sources. The MODFLOW model installs how;
// without it nothing happens.
using ModflowCellRemoval =
    std::function<void(const std::vector<int>& cellIds, int firstLayer, int lastLayer, bool wholeLayers)>;
void fdiSetModflowCellRemoval(ModflowCellRemoval remove);
void fdiRemoveModflowCells(const std::vector<int>& cellIds, int firstLayer, int lastLayer, bool wholeLayers);
// Rows (axis 0), columns (1) or layers (2) of the 3D grid inserted (one) or deleted (count) reach the
// MODFLOW boundary conditions once the grid has its new dimensions. position is the number of slices
// before the inserted one, or before the first deleted one. The MODFLOW model installs how; without
// it nothing happens.
using ModflowGridEdit =
    std::function<void(int position, int oldRows, int oldCols, int oldLayers, int axis, int count, bool deleted)>;
void fdiSetModflowGridEdit(ModflowGridEdit edit);
void fdiModflowGridEdited(int position, int oldRows, int oldCols, int oldLayers, int axis, int count, bool deleted);
// The MODFLOW records of the 3D cells are kept by the MODFLOW model; the grid reads them (their top
// and bottom elevations) and makes them through the access the model installs. find gives the
// cell's record or null; make gives the cell a new one with the initial values (null for a 2D or
// unnumbered cell).
struct ModflowCellRecordAccess {
  mfcellrec* (*find)(const gridcellrec* cell) = nullptr;
  mfcellrec* (*make)(const gridcellrec* cell) = nullptr;
};
void fdiSetModflowCellRecordAccess(ModflowCellRecordAccess access);
// The cell's MODFLOW record; null without one or without the access.
mfcellrec* fdiModflowCellRecord(const gridcellrec* cell);
// The cell's MODFLOW record, made with the initial values when it has none; null without the
// access. Throws std::bad_alloc when the record cannot be made.
mfcellrec* fdiMakeModflowCellRecord(const gridcellrec* cell);
// Forgets every hook, grid edit observer and the cell record access; for tests.
void fdiResetGridModelHooks();

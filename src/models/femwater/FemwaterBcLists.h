#pragma once
// The FEMWATER boundary values and wells on the 3D mesh: making and freeing them, and the display
// attributes that say how each kind is drawn. Node values hang on the mesh's boundary-node records
// (`headBc`, `concBc`), face values on its boundary-face records (`flowBc`, `concBc`) and the wells
// in its list `fwWells`. Every curve a transient value names is in the curve list "fg_fwBcList".
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "geom/mesh/record/FemwaterMeshValues.h"
#include "models/femwater/FemwaterDisplayOptions.h"
#include "wingui/draw/Colors.h"

inline constexpr const char* kFwBcCurveList = "fg_fwBcList";

// A constant value, and a transient one whose curve joins "fg_fwBcList".
std::unique_ptr<fwbcrec> fwNewConstantBc(int bcType, double value);
std::unique_ptr<fwbcrec> fwNewTransientBc(int bcType, int curveId);

// A well with no values at the head of the 3D mesh's `fwWells`, returned in out; on out of memory
// out is null (reported naming "fwNewWell") and the list is unchanged.
void fwNewWell(fwwellrec*& out);
// Empties every value slot of the boundary records and the well list, then deletes the curves of
// "fg_fwBcList". Harmless when there is nothing.
void fwFreeBcData();
// Frees every well and empties `fwWells`.
void fwFreeWells();
// The super-node wells of the list from first on, by name (byte order), each its nodes in list order.
void fwGroupSuperNodeWells(std::map<std::string, std::vector<noderec*>>& groups, const fwwellrec* first);

// Restores the display attributes; a new project and tests call it.
void fwResetBcLists();

#pragma once
// The attribute tables behind the FEMWATER assignment dialogs: one row per selected boundary node,
// boundary face or well, built from the values on the 3D mesh, and the edited rows turned back into
// those values. The columns depend on the run type (flow, transport or both) and, for wells, on
// whether the run is transient. Readers look columns up by name: an absent column reads as "no
// value", so accepting a table without the transport columns removes the concentrations.
#include <vector>

#include "data/attributes/AttTable.h"

struct noderec;
struct bdfacerec;
struct fwwellrec;

namespace fwcol {
inline constexpr const char* kNodeId = "Node ID";
inline constexpr const char* kElementId = "Element ID";
inline constexpr const char* kFaceIndex = "Face Index";
inline constexpr const char* kHeadBc = "Head BC";
inline constexpr const char* kHeadValue = "Head Value";
inline constexpr const char* kHeadConst = "Head Const.";
inline constexpr const char* kHeadTrans = "Head Trans.";
inline constexpr const char* kFlowBc = "Flow BC";
inline constexpr const char* kFlowValue = "Flow Value";
inline constexpr const char* kFlowConst = "Flow Const.";
inline constexpr const char* kFlowTrans = "Flow Trans.";
inline constexpr const char* kConcBc = "Conc. BC";
inline constexpr const char* kConcValue = "Conc. Value";
inline constexpr const char* kConcConst = "Conc. Const.";
inline constexpr const char* kConcTrans = "Conc. Trans.";
}  // namespace fwcol

inline constexpr const char* kFwConstant = "Constant";
inline constexpr const char* kFwTransient = "Transient";
inline constexpr const char* kFwFaceNone = "NONE";

// One boundary-condition group of a table: its check box (or, on faces, its kind choice), its
// "Constant"/"Transient" choice, its constant and its curve.
struct FwBcColumnGroup {
  const char* bc;
  const char* value;
  const char* constant;
  const char* transient;
};
inline constexpr FwBcColumnGroup kFwHeadGroup{fwcol::kHeadBc, fwcol::kHeadValue, fwcol::kHeadConst, fwcol::kHeadTrans};
inline constexpr FwBcColumnGroup kFwFlowGroup{fwcol::kFlowBc, fwcol::kFlowValue, fwcol::kFlowConst, fwcol::kFlowTrans};
inline constexpr FwBcColumnGroup kFwConcGroup{fwcol::kConcBc, fwcol::kConcValue, fwcol::kConcConst, fwcol::kConcTrans};

// The face kinds in the order of the "Flow BC" and "Conc. BC" choices after "NONE".
const std::vector<const char*>& fwFaceBcChoices();

// Run types of `simulationType`: 0 flow only, 1 transport only, 2 coupled.
bool fwRunHasFlow(int simulationType);
bool fwRunHasTransport(int simulationType);

// Whether the row's group takes a value: its check box set, or its face choice other than "NONE".
// False when the group's columns are absent.
bool fwRowBcSet(const EAttTable& table, int row, const FwBcColumnGroup& group);
bool fwRowIsTransient(const EAttTable& table, int row, const FwBcColumnGroup& group);

// Selected 3D mesh nodes in selection-list order, and the selected boundary faces in list order.
std::vector<noderec*> fwSelectedNodes();
std::vector<bdfacerec*> fwSelectedBoundaryFaces();
// The selected wells in the order of the well list.
std::vector<fwwellrec*> fwSelectedWells();

EAttTable fwBuildNodeBcTable(const std::vector<noderec*>& nodes, int simulationType);
EAttTable fwBuildFaceBcTable(const std::vector<bdfacerec*>& faces, int simulationType);
EAttTable fwBuildWellBcTable(const std::vector<fwwellrec*>& wells, int simulationType, bool transient);

// Row i edits entity i. Nodes without a boundary-node record are skipped. Transient values name
// their curve, which joins the FEMWATER curve list. False when a value could not be allocated
// (reported naming the dialog's routine): the rows before stay applied, the rest are not.
bool fwApplyNodeBcTable(const EAttTable& table, const std::vector<noderec*>& nodes);
bool fwApplyFaceBcTable(const EAttTable& table, const std::vector<bdfacerec*>& faces);
// A constant well value below 1e-7 in size counts as absent; a well left with neither value
// present leaves the well list and is freed. A steady run's table has no curve columns, so a value
// it shows as "Constant" is stored as one.
bool fwApplyWellBcTable(const EAttTable& table, const std::vector<fwwellrec*>& wells);

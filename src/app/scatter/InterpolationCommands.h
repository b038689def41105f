#pragma once
// The Interpolation menus of the 2D and 3D scatter modules: Interpolation Options and
// Interpolate -> Active TIN, 2D and 3D Mesh, 2D and 3D Grid, with their enabling.
#include <functional>
#include <string>

class EInterpOptions;

// The options dialog on a record: true on OK, with the record changed.
using InterpOptionsDialog = std::function<bool(EInterpOptions& options)>;

// "Interpolation Options...": with none, the module's record, cleared of its set and dataset names
// so the dialog starts from the active set. 0 after "No scatter points defined!" for an empty list.
int scEdit2DInterpolationOptions(EInterpOptions* options);
int scEdit3DInterpolationOptions(EInterpOptions* options);

// The menu commands: Interpolation Options... of the 2D (37169) and 3D (37237) modules, and
// Interpolate -> Active TIN from a set of the kind (5 or 8; 37177, 37235), the tree's selection
// applying when the command came from the tree.
void scInterpolationOptions();
void scInterpolationOptions3D();
void scInterpolateToActiveTIN(bool noDialog, int scatterKind);

// The active set of the kind holds scalar datasets, which the interpolation commands need.
bool scActiveSetHasDataSets(int scatterKind);

// The enable rule of an interpolation command, for the module menu's item and for the item of the
// same id in a scatter set's explorer menu (with that item's own text, when it has one).
void scSetInterpolationRule(int id, std::function<bool()> rule, std::function<std::string()> explorerText = {});

// Installs the handlers and rules of commands 37169, 37177, 37235, 37237 and of the mesh and grid
// targets (37172 to 37175, 37231 to 37234).
void scInstallInterpolationCommands(InterpOptionsDialog editOptions);

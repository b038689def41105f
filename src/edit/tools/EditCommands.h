#pragma once
// The Edit menu's commands over the selection of the current tool: Delete, Select All, Select With
// Poly and Unselect All, reached from the menu, their accelerators and the graphics window's pop-up menus.
#include <functional>

#include "base/geom/Point3d.h"

struct tinrec;

// True when the current tool's kind has something selected that Delete can remove.
bool seCanDeleteSelection();
// Deletes what is selected for the current tool: TIN vertices or triangles, TINs, scatter points or
// scatter sets, boreholes and their parts, solids, cross sections, mesh nodes (2D and 3D), mesh
// elements (2D and 3D) or the 3D mesh's material zones. Nothing selected: a beep. With "Confirm
// deletions" on the user is asked first (Cancel keeps everything, the selection too); otherwise the
// command ends with nothing selected.
void gnDeleteSelection();
// Drops the flow-observation results, which the deletion of 3D mesh elements, nodes or zones makes
// stale; the program installs it at start-up.
void seSetFlowObservationFilesDeletion(std::function<void()> deletion);
// Selects every entity of the current tool's kind (adds only); other tools get a warning.
void seSelectAllByTool();
// The user draws a polygon; the entities of the current tool's kind inside it are added.
void seSelectWithPolyByTool();
// Adds the entities of the tool's kind inside a polygon of screen points, under the wait cursor; false
// when the tool has no polygon selection.
bool seSelectInScreenPolyByTool(int tool, const IntPoint2d* points, int count);
// What Select With Poly does under a tool of a module above this layer; the module installs it.
void seSetPolySelection(int tool, std::function<void(const IntPoint2d* polygon, int count)> select);
// What Select All does under such a tool.
void seSetToolSelectAll(int tool, std::function<void()> selectAll);
// What Delete does under such a tool: whether something is selected, and deleting it.
void seSetToolSelectionDeletion(int tool, std::function<bool()> canDelete, std::function<void()> deleteSelected);

// Properties of what is selected with the current tool: the label and fixed flag of one selected
// scatter point (a warning for none or several), the material of the selected mesh elements or 2D
// grid cells (a warning for none), the look of the selected drawing objects under a drawing tool, or,
// under any other tool, the meshing of the selected map polygons; the rows modules install per tool
// come first. fromTree: the explorer's TIN properties, the TIN row whatever the tool. True when a
// properties dialog was opened.
bool gnEditSelectionAttributes(bool fromTree);
// True for the tools whose selection has properties here.
bool seHasSelectionProperties();
// What Delete does with the map's feature objects (points, nodes, vertices, arcs, arc groups) of the
// active coverage, whatever the tool; the map module installs both.
void seSetFeatureSelectionDeletion(std::function<bool()> canDelete, std::function<void()> deleteSelected);
// The same for the borehole cross sections, which Delete takes under their select tool.
void seSetBoreholeXSectDeletion(std::function<bool()> canDelete, std::function<void()> deleteSelected);
// Whether there are any sections (Select All and Select With Poly are greyed under their select
// tool without), and what Select All does under that tool.
void seSetBoreholeXSectSelectAll(std::function<bool()> exist, std::function<void()> selectAll);
// What Delete does with the selected drawing objects under the drawing tools; they install it.
void seSetDrawingSelectionDeletion(std::function<void()> deleteSelected);
// The element attributes dialog, which the mesh interface installs.
void seSetElementAttributesEditor(std::function<int()> editor);
// What Properties (and a double click) does under a tool of a module above this layer: whether the
// tool offers properties now, and their editor, which answers whether a dialog opened (false after
// a warning); the module installs both.
void seSetToolAttributesEditor(int tool, std::function<bool()> applies, std::function<bool()> editor);
// The warnings of the element and cell tools when nothing is selected.
inline constexpr const char* kNoMeshElementSelected =
    "You must first select a meshelement(s) in order to change its attributes.";
inline constexpr const char* kNoGridCellSelected = "You must first select a gridcell(s) in order to change its attributes.";
// The attribute dialog of the selected drawing objects, which the drawing objects install: it is
// what Properties does under the drawing tools.
void seSetDrawingAttributesEditor(std::function<void()> editor);
// The map's branch of Properties under every other tool, which the map coverages install: whether
// it has anything to edit under the current tool, and its editor.
void seSetMapAttributesEditor(std::function<bool()> applies, std::function<void()> editor);

// Selects the boundary triangles of the TIN with the preferences' ratio; the tool becomes "Select
// Triangles". The TIN commands choose the TIN.
void seSelectBoundaryTrianglesOf(tinrec& tin);

// Registers the commands' handlers and enable rules; start-up calls it.
void edInstallEditCommands();

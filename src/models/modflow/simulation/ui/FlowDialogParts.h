#pragma once
// Controls the LPF, BCF and HUF dialogs share: the layer edit with its spin and the wetting-equation
// combo, built and loaded alike in each.
#include <vector>

class CComboBoxZELT;
class QGridLayout;
class QWidget;

enum { IDC_FLOW_LAYER = 1853, IDC_FLOW_LAYER_SPIN = 1854, IDC_FLOW_DRY_HEAD = 18, IDC_FLOW_WET_FACTOR = 23,
       IDC_FLOW_WET_INTERVAL = 24 };

// "Layer:" with its integer edit and spin, as one row of the grid layout.
void mfAddLayerRow(QWidget* dialog, QGridLayout* grid, int row);
// The edit accepts 1 to n, the spin ranges over 1 to n and stands at the layer.
void mfLoadLayerRow(QWidget* dialog, int numLayers, int layer);
// The layer typed into the layer edit, or 0 while it holds no number. A number outside 1 to n is not
// taken: the edit falls back to the shown layer.
int mfTypedLayer(QWidget* dialog, int numLayers, int shownLayer);
// The two wetting equations, the given one selected.
void mfFillWettingEquations(CComboBoxZELT* combo, int equation);
// The entries of a list, the given one selected (clamped into the list).
void mfFillChoices(CComboBoxZELT* combo, const std::vector<const char*>& entries, int selected);
// The number of layers of the 3D grid.
int mfGridLayerCount();

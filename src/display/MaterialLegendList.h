#pragma once
// The material legend's display list "Legend_Material", at the bottom of the graphics window's
// model-legend column.

// Installs the legend into the legend layout: its label width and its list builder.
void mlInstallMaterialLegendList();

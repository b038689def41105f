#pragma once
// The Feature Objects commands that change a coverage's topology (Build Polygons, Clean...,
// Vertices<->Nodes, Vertices -> Nodes, Nodes -> Vertices), the arc-group Delete and Ungroup, and
// what Delete does with selected feature objects.
void feInstallTopologyCommands();

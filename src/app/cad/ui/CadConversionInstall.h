#pragma once
// The commands that turn the CAD drawing into model data: CAD To > Feature Objects... and the layer
// dialog behind CAD To > TIN...; both enabled while CAD data exist.
void dxInstallCadConversionCommands();

#pragma once
// The MODFLOW menu's flow-package command: the dialog of the package the simulation uses, always at
// layer 1, and the menu facts that give the command its text.

// The LPF dialog at the layer; on OK marks the MODFLOW data modified and rebuilds the tree items.
void mfEditLPF(int layer);

// Wires the command and installs the simulation's menu facts.
void mfInstallFlowPackageCommand();

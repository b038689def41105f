#pragma once
// The MODFLOW menu's flow-package command: the dialog of the package the simulation uses, always at
// layer 1, and the menu facts that give the command its text.

// The LPF dialog at the layer; on OK marks the MODFLOW data modified and rebuilds the tree items.
void mfEditLPF(int layer);
// The HUF and BCF dialogs' runners (their dialogs' headers).
void mfEditHUFPackage(int layer);
void mfEditBCFPackage(int layer);

// The command's routines by package (the flow-package item calls the simulation's with layer 1).
inline void mfLPFPackage(int layer) { mfEditLPF(layer); }
inline void mfHUFPackage(int layer) { mfEditHUFPackage(layer); }
inline void mfBCFPackage(int layer) { mfEditBCFPackage(layer); }

// Wires the command and installs the simulation's menu facts.
void mfInstallFlowPackageCommand();

#pragma once
// The ADH menu items that open dialogs: Display Options..., Analysis Options..., Create Set...,
// View Sets..., Boundary Conditions... and Node Properties...

// ADH > Create Set...: on a set made, every ADH symbol is redrawn.
void adCreateSetCommand();
void adViewSetsCommand();
// Binds the six items to their dialogs; start-up calls it after adInstallAdhCommands.
void adInstallAdhDialogCommands();

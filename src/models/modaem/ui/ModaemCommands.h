#pragma once
// The commands of the Map module's MODAEM menu that this interface serves, and the interface's
// place in the settings exchange; the program installs them at start-up.
void aemInstallModaemCommands();
// MODAEM > Global Options...: the dialog on a copy of the global options, taken over on OK.
void aemGlobalOptionsCommand();

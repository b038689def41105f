#pragma once
// The GIS map in the running program: its commands and its windows.
void giInstallGisMapModule();

#pragma once
// The GIS map's dialogs and the data browser in the running program.
void giInstallMapWindows();

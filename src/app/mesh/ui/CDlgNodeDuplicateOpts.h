#pragma once
// Installs the "Node Duplicate Options" dialog as the one Find Duplicate Nodes asks.
void meInstallNodeDuplicateOptionsDialog();

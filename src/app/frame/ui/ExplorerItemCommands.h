#pragma once
// Explorer menu commands that act on the selected items themselves: View File of a text file, and
// Duplicate... of 2D and 3D scatter sets (each copy goes under its set's parent, after the set).

void registerExplorerItemCommands();
void removeExplorerItemCommands();

#pragma once
// Lets the dataset nodes and the information dialog open the dataset dialogs: the information
// dialog, the value editor and the activity editor. Edits mark the project modified and ask for a
// redraw of the main graphics window unless the hooks for that are installed already.
void fnInstallDataSetEditors();

#pragma once
// The display-theme commands of the explorer's menus ("New Display Theme", "Duplicate", "Update With
// Current Display", "Properties..."), the blank area's "New" > "Display Theme", the properties
// dialog behind EditProperties, and the themes applied when the user selects a node.
void dpInstallDisplayThemeCommands();

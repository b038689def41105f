#pragma once
// Edit > Materials...: the materials editor, then a redraw when the materials changed.

void registerMaterialCommands();

#pragma once
// The grid module's place in the program: its deletion step, its data extents, its settings, its
// display lists in the scene, and the answers it gives other subsystems (cell activity, the grid
// frames, the module menu facts).
struct ModuleMenuFacts;

void fdiInstallGridModule();
// The grid facts of the module menus.
void fdiFillModuleMenuFacts(ModuleMenuFacts& facts);

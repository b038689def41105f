#pragma once
// Ties the TINs to the project's material list: card files create the materials they name, new TINs
// and vertices take the default material, edges draw in their material's colour, and the material
// list knows which materials the TINs use and which lists to rebuild when a colour changes.
void tnInstallMaterialLinks();

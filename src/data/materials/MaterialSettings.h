#pragma once
// The material settings: the template material's property records, the material legend's display
// attribute "Material Color Legend" (off by default) and the pattern scale (default 50).
// mode 2 resets them to their defaults, 0 resets then reads them from the settings store, 1
// writes them.
void mlMaterialSettings(int mode);
// The legend attribute's dirty flag: the material legend's list is compiled while it is set.
bool mlIsLegendDirty();
int mlGetMaterialPatternScale();
void mlSetMaterialPatternScale(int scale);
bool mlIsLegendOn();
void mlSetLegendOn(bool on);

#pragma once
// Puts the material card file behind File > Open (kind 17), the "mat" card of text projects and
// super files, and File > Save As of kind 17.
void daInstallMaterialFiles();

#pragma once
// Giving the selected material zones of the 3D mesh a new material: the elements of their materials
// take it, and zones that end up sharing a material become one.
struct meshrec;

// Every element whose material is that of a selected zone, and the zone, take the material; then the
// later of two zones of one material is freed. The display lists are marked for rebuilding. False
// when no selected zone had another material.
bool mlSetMeshZonesMaterial(meshrec& mesh, int material);

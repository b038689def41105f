#pragma once
// The models' per-layer tables as the 3D grid gains or loses layers.

// After a layer insertion (k the picked layer from 1, its twin k + 1): every per-layer table of
// MODFLOW (flow package arrays, layer properties, HUF layer arrays and values), of the transport
// model and of MODPATH gives the twin a copy of layer k's entry; the later layers move down.
// A table that does not reach layer k is first completed with constant arrays.
void geiInsertModflowLayerRecords(int k);
// After merging layers a..b (0-based): the entries of layers a..b - 1 go from the MODFLOW and
// transport per-layer tables, so that the merged layer keeps layer b's entry.
void geiRemoveModflowLayerRecords(int a, int b);

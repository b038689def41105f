#pragma once
// The LPF definitions of a simulation's flow-property parameters: a parameter's clusters are the
// layers in which an active cell's property value is its key, each naming the layer's multiplier
// and zone arrays ("KHLAY2" and the like) with the key as zone value. What the parameters leave to
// the catch-all parameters is returned as per-layer flags.
#include <array>
#include <cstdio>
#include <vector>

#include "models/modflow/mf2kfiles/ArrayLayers.h"
#include "models/modflow/simulation/Mf2kParam.h"

// Per layer, the flags HK, HANI, VK, SS, SY, VANI: set, the layer needs that type's catch-all.
enum { kLpfFlagHK, kLpfFlagHANI, kLpfFlagVK, kLpfFlagSS, kLpfFlagSY, kLpfFlagVANI, kLpfNumFlags };
using mflpfcatchallflags = std::vector<std::array<int, kLpfNumFlags>>;

// The key arrays by parameter type (HK, HANI, VK, VANI, SS, SY), each [layer][row][column]; VK and
// VANI share the vertical array.
using mflpfkeyarrays = std::array<const std::vector<mfRealLayer>*, 6>;

struct mfparameterarrays;

// Writes the definitions of the list's HK, HANI, VK, VANI, SS and SY parameters in list order into
// file and sets the flags (sized to the layers by the caller). A parameter whose key is in no active
// cell writes nothing and clears its type's flag in every layer. An HK parameter with pilot points
// is written as one parameter per point of its set ("sc3v1" ...), valued from the set's data set,
// each point's interpolation weights going into the MULT file of zoneMult under its name (none
// without zoneMult). Returns the number of definitions written; -1 when a pilot-point parameter
// fails ("Error in pilot point options. Aborting." for a set, data set or time step not found; no
// values or no weights): the file is then incomplete and must not be used.
int mfWriteLpfParameterDefinitions(const mfparameterlist& parameters, std::FILE* file, mflpfcatchallflags& flags,
                                   const mflpfkeyarrays& keys, int rows, int columns, int layers,
                                   mfparameterarrays* zoneMult);

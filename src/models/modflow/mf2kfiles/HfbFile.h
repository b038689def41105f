#pragma once
// The horizontal-flow-barrier package file (HFB6): barriers of HFB parameters, then the others with
// their own hydraulic characteristic, then the names of the parameters in use. Barriers are written
// Layer IROW1 ICOL1 IROW2 ICOL2, the layer lists in order and each list in its order.
#include <string>

class EMfSimulation;
struct mfnamefile;

// The barrier record holds a barrier: only then is there an HFB6 file to write and to list in the name
// file, as MODFLOW-2000 stops on a listed file that is missing.
bool mfHasBarriers();
// Writes basePath + ".hfb" when there are barriers (true, writing nothing, without); false when the file
// cannot be made.
bool WriteHfbFile(EMfSimulation& simulation, const std::string& basePath);
// Reads the name file's "HFB6" entry (else its "HFB" one) into the barrier record; true without one,
// false on a format error, a barrier line outside the grid included.
bool ReadHfbFile(const mfnamefile& table, EMfSimulation& simulation);

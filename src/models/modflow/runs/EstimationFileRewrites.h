#pragma once
// The small rewrites of MODFLOW-2000 and PEST files that glue a parameter-estimation chain together:
// the PEST batch files, the temporary sensitivity file and the name file's reference to it. Files
// that do not open are left alone.
#include <string>

// name + "_bat1.bat" and name + "_bat2.bat" keep their first line and end with "exit", made
// executable scripts; the ".pst" lines that name them stay as they are, since PEST starts the
// scripts directly.
void mfFixPestBatchFiles(const std::string& name);
// base + ".snn" copied to base + ".t_snn", replacing it.
void mfCopySenToTemporary(const std::string& base);
// In the lines of the name file base + ".mfn" (base's extension removed first) that hold "SEN",
// every "snn" becomes "t_snn"; mfRestoreSenFile turns "t_snn" back into "snn".
void mfUseTemporarySenFile(const std::string& base);
void mfRestoreSenFile(const std::string& base);
// The sensitivity file's first line (NPLIST ISENALL IUHEAD MXSEN) gets ISENALL -1, so that the run
// computes no sensitivities; true when the file was rewritten.
bool mfSetSenFileNoSensitivities(const std::string& path);

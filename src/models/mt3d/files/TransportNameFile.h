#pragma once
// The name file (".mtn") by which the transport simulator finds its files: the listing, the
// flow-transport link file and each package file written, each on the simulator's own unit.
#include <string>
#include <vector>

// A package file the super file wrote: its name-file type ("ADV", ...) and its path.
struct mtnamefileentry {
  std::string type, path;
};

// Writes base + ".mtn": LIST 16 (the listing), FTL 10 (the flow file, a full path or one relative to
// the folder the name file takes its place in), BTN 1, then the packages given, each on its unit
// (ADV 2, DSP 3, SSM 4, RCT 8, GCG 9, TOB 12); paths beside the name file are written as bare names.
// False when the file cannot be written.
bool mtWriteNameFile(const std::string& base, const std::string& listFile, const std::string& flowFile,
                     const std::vector<mtnamefileentry>& packages);

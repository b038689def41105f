#pragma once
// The "#KVXCOMMENT" lines of the MODFLOW-2000 observation input files, which tie each observation
// name to the feature it observes: "<marker> <coverage GUID> <object type> <id> <x> <y> [time] <name>".
// The caller opens the file and passes it where the reading starts; the first block of comment lines
// is read, and the first line without the marker after it ends the reading.
#include <cstdio>
#include <map>
#include <string>

class functionrec;

// Observation name -> "%s %s %d %s %s" of (GUID text, object type, id, x, y).
void obReadObsComments(std::FILE* file, std::map<std::string, std::string>& names);
// Observation name -> "%s %s %d %s %s %s", the last the time: a number as written, or "ts_<n>" for
// the time of step n of the dataset (0 when the dataset has no such step), in the 15-digit text form.
void obReadTransObsComments(std::FILE* file, std::map<std::string, std::string>& names, functionrec* dataset);

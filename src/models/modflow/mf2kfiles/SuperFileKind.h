#pragma once
// Which MODFLOW super file a file is, by its first token: the importer tells the MODFLOW-2000 super
// file from the older one.
#include <string>

// 1 when the first token (in lower case) holds "mf2ksup", 2 when it holds "modsup", 0 otherwise or
// when the file cannot be opened.
int mfGetSuperFileKind(const std::string& path);

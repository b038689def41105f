/*
 * Tells super files apart by searching their first blank-delimited token for two marks, so nothing
 * after that token affects the answer.
 */
#include "models/modflow/mf2kfiles/SuperFileKind.h"

#include <algorithm>
#include <cctype>
#include <fstream>

int mfGetSuperFileKind(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string token;
  if (!in || !(in >> token)) return 0;
  std::transform(token.begin(), token.end(), token.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (token.find("mf2ksup") != std::string::npos) return 1;
  if (token.find("modsup") != std::string::npos) return 2;
  return 0;
}

/*
 * Reads a registration card and reports which image it names and where its control points lie.
 * imReadImageFile walks the card line by line, the first token choosing the case: a file line is
 * resolved by findImage, a point block is read through readPoint, and other lines are passed over.
 * The caller's path is replaced only at the end, so a failed call leaves it unchanged, though
 * points read by then stay in the registration.
 */
#include "gis/images/RegistrationCards.h"

#include <cstdio>
#include <filesystem>

#include "base/io/FileNames.h"
#include "base/io/LineReader.h"
#include "base/io/RelativePaths.h"
#include "base/io/TokenReader.h"
#include "base/text/PathParts.h"

namespace {

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The image file a card names, looked for as the name says from the card's folder, then by its bare
// name in that folder.
bool findImage(const std::string& name, const std::string& cardFolder, std::string& found) {
  std::string path = name;
  ioMakeFullPath(cardFolder, path);
  ioAddFolderToBareName(path, cardFolder);
  if (ioFileOpensForReading(path)) return found = path, true;
  path = cardFolder + ouGetFileName(name);
  if (ioFileOpensForReading(path)) return found = path, true;
  return false;
}

// Stops at the first value that fails, leaving the later fields as they were.
bool readPoint(std::string& line, imageregpoint& point) {
  return ioReadInt(line, point.column) && ioReadInt(line, point.row) && ioReadDouble(line, point.x) &&
         ioReadDouble(line, point.y);
}

}  // namespace

bool imReadImageFile(EImageRegistration& registration, std::string& path, int imageHeight) {
  std::FILE* card = std::fopen(path.c_str(), "r");
  if (!card) return false;
  std::string line;
  if (!ioReadLine(line, card) || trimmed(line) != "IMAGE") {
    std::fclose(card);
    return false;
  }
  const std::string folder = ouGetFilePath(path);
  std::string image = path;
  bool more = ioReadLine(line, card);
  while (more) {
    std::string keyword;
    ioReadToken(line, keyword);
    if (keyword == "TIFF" || keyword == "JPEG" || keyword == "FILE") {
      std::string name;
      ioReadToken(line, name);
      if (!findImage(name, folder, image)) {
        std::fclose(card);
        return false;
      }
    } else if (keyword == "IMREGPTS") {
      registration.pointMode = 0;
      // The block ends at the first line of another kind, which is not read as a keyword.
      while ((more = ioReadLine(line, card))) {
        std::string tag;
        ioReadToken(line, tag);
        const int index = tag == "PT1" ? 0 : tag == "PT2" ? 1 : tag == "PT3" ? 2 : -1;
        if (index < 0) break;
        readPoint(line, registration.points[index]);
        // The mode is the index of the last point read past PT1: 1 after PT2, 2 after PT3.
        if (index > 0) registration.pointMode = index;
      }
      // Turns rows counted from the bottom into rows from the top: at height 1000, row 100 becomes
      // 900.
      for (int i = 0; i < 3; ++i) registration.points[i].row = imageHeight - registration.points[i].row;
      if (!more) break;
    }
    more = ioReadLine(line, card);
  }
  std::fclose(card);
  path = image;
  return true;
}

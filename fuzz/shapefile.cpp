// The shapefile reader: any main file may be refused or read in part, none may crash it, make it
// hang or allocate beyond what the file can hold; the shapes it keeps answer bounds and hit tests.
#include "FuzzInput.h"
#include "gis/shapefile/Shapefile.h"
#include "platform/RecordingUserInterface.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RecordingUserInterface ui;
  EShapefile file;
  if (file.Open(fuzzInputFile(data, size))) {
    for (ArcShape* shape = file.GetShapeList(); shape; shape = shape->next) {
      Point3d min, max;
      shape->GetBounds(min, max);
      shape->HitTest(0.5, 0.5, 0, 1, 1, 0);
      shape->SelectInRectangle({0, 0, 0}, {1, 1, 0}, false);
    }
    file.FreeShapes();
  }
  return 0;
}

#pragma once
// Drawings for the tests written by ezdxf through a Python script (the test skips when the system
// Python has no ezdxf) into a folder of the test's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/process/FakeProgram.h"

inline bool ezdxfAvailable() {
  static const bool available = std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0;
  return available;
}

#define SKIP_WITHOUT_EZDXF() \
  if (!ezdxfAvailable()) GTEST_SKIP() << "ezdxf (python3-ezdxf) is not installed"

using DrawingFolder = FakeProgramFolder;
// The path of a file in the folder (the file is not made).
inline std::string inFolder(const DrawingFolder& folder, const std::string& name) { return folder.folder() + name; }

// Runs the Python lines with ezdxf imported and `folder` set (with its separator); true on success.
inline bool runEzdxf(const DrawingFolder& folder, const std::string& lines) {
  const std::string script = inFolder(folder, "write.py");
  std::ofstream(script) << "import ezdxf\nfolder = '" << inFolder(folder, "") << "'\n" << lines;
  return std::system(("/usr/bin/python3 " + script + " >" + inFolder(folder, "python.log") + " 2>&1").c_str()) == 0;
}

// The drawing of the layer tests: layers "0", "walls" (red) and a frozen "pipes" (blue), a line on
// each of the two, a circle on "walls", and a point on "0".
inline const char* const kLayeredDrawing = R"(
doc = ezdxf.new('R2000', setup=False)
doc.layers.remove('Defpoints')
doc.layers.add('walls', color=1)
pipes = doc.layers.add('pipes', color=5)
pipes.freeze()
msp = doc.modelspace()
msp.add_line((0, 0, 0), (100, 0, 0), dxfattribs={'layer': 'walls'})
msp.add_circle((50, 50, 0), 10, dxfattribs={'layer': 'walls'})
msp.add_line((0, 100, 5), (100, 100, 5), dxfattribs={'layer': 'pipes'})
msp.add_point((20, 30, -2), dxfattribs={'layer': '0'})
doc.saveas(folder + 'site.dxf')
)";

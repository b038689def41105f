/*
 * Opens, saves and reopens drawings and compares what is in memory before and after. contents()
 * turns the current drawing into text, so one comparison serves both a round trip and a failed
 * open that must change nothing. Messages land in ui, where a test reads them and queues its
 * answers before the call that asks. Files go to the fixture's folder, and ezdxf checks a saved
 * one independently. The last test covers the display flag kept in the settings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "CadFixture.h"
#include "core/settings/SettingsStore.h"
#include "display/CadLayers.h"

namespace {

// What a reopened drawing must keep: layers with their flags, entities with their layers and handles.
std::string contents() {
  std::ostringstream out;
  std::vector<std::string> names;
  std::vector<unsigned char> flags;
  dxGetCADLayerNames(names);
  dxGetCADLayerVisibility(flags);
  // The flag is an unsigned char and would be written as a character without the cast to int.
  for (std::size_t i = 0; i < names.size(); ++i) out << "layer " << names[i] << ' ' << int(flags[i]) << '\n';
  for (const dxEntity& e : dxGetCADData().entities()) out << e.type << ' ' << e.layer << ' ' << e.handle << '\n';
  return out.str();
}

using CadFilesTest = CadFixture;

TEST_F(CadFilesTest, AnEzdxfDrawingOpenedSavedAndOpenedAgainKeepsItsLayersEntitiesAndHandles) {
  SKIP_WITHOUT_EZDXF();
  ASSERT_TRUE(openLayeredDrawing());
  const std::string opened = contents();
  // Cutting at the first LINE leaves just the layer lines. The 0 after pipes is its frozen state.
  EXPECT_EQ(opened.substr(0, opened.find("LINE")), "layer 0 1\nlayer walls 1\nlayer pipes 0\n");
  EXPECT_EQ(dxGetCADData().entities().size(), 4u);
  EXPECT_EQ(dxGetCADData().version(), "AC1015");
  // The extension is taken in any case.
  const std::string copy = inFolder(folder, "copy.DXF");
  ASSERT_TRUE(dxSaveCADFile(copy));
  ASSERT_TRUE(dxOpenCADFile(copy));
  EXPECT_EQ(contents(), opened);
  EXPECT_EQ(dxGetCADData().version(), "AC1015");
  // The text after << is evaluated only when the check fails, and then there is a first message to
  // show.
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
  // ezdxf reads both files itself, so an error that our reader and writer share would still show.
  // Type, layer and handle must match entity by entity, in the same order.
  ASSERT_TRUE(runEzdxf(folder, R"(
original = ezdxf.readfile(folder + 'site.dxf')
saved = ezdxf.readfile(folder + 'copy.DXF')
auditor = saved.audit()
assert not auditor.has_errors, [str(e.message) for e in auditor.errors]
handles = lambda doc: [(e.dxftype(), e.dxf.layer, e.dxf.handle) for e in doc.modelspace()]
assert handles(saved) == handles(original), (handles(saved), handles(original))
assert saved.layers.get('pipes').is_frozen()
assert 'DASHED' in saved.linetypes
assert saved.header['$PDMODE'] == 32 and saved.header['$PDSIZE'] == -2.0
)")) << "ezdxf's check of the saved drawing failed; see " << inFolder(folder, "python.log");
}

TEST_F(CadFilesTest, AFileThatCannotBeReadLeavesTheDrawingThatWasOpen) {
  SKIP_WITHOUT_EZDXF();
  ASSERT_TRUE(openLayeredDrawing());
  const std::string opened = contents();
  struct Case {
    const char* file;
    std::string bytes;  // none: the file is missing
    std::string message;
  };
  const std::string missing = inFolder(folder, "missing.dxf");
  // In turn: no file, a word where a group code belongs, a section that never ends, a group code
  // without its value, plain text, and binary DXF. The last two start with a DWG version code. For
  // renamed.dxf the bytes decide, not the extension.
  const Case cases[] = {
      {"missing.dxf", "", "Could not find file " + missing + "."},
      {"code.dxf", "  0\nSECTION\n  2\nENTITIES\nten\nLINE\n  0\nENDSEC\n  0\nEOF\n", "Abnormal CAD file."},
      {"open.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n", "Abnormal CAD file."},
      {"value.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10", "Abnormal CAD file."},
      {"text.dxf", "just some words\n", "Abnormal CAD file."},
      {"binary.dxf", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + "rest", "Abnormal CAD file."},
      {"plan.dwg", "AC1015 and binary bytes", kDwgNotReadMessage},
      {"renamed.dxf", "AC1018 and binary bytes", kDwgNotReadMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ui.messages.clear();
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // the file is opened. The binary case needs its explicit length of 22, since a plain literal
    // would stop at the zero byte.
    if (!c.bytes.empty()) std::ofstream(inFolder(folder, c.file), std::ios::binary) << c.bytes;
    EXPECT_FALSE(dxOpenCADFile(inFolder(folder, c.file)));
    EXPECT_EQ(messageTexts(), std::vector<std::string>{c.message});
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
    // Compared after each case, so a failed open may neither clear nor partly replace the drawing.
    EXPECT_EQ(contents(), opened);
  }
}

TEST_F(CadFilesTest, SavingWritesDxfOnlyAndANewDrawingAsRelease14) {
  // Saving nothing counts as success, but no file is made.
  EXPECT_TRUE(dxSaveCADFile(inFolder(folder, "none.dxf"))) << "no CAD data: nothing to save";
  EXPECT_FALSE(std::filesystem::exists(inFolder(folder, "none.dxf")));
  ASSERT_TRUE(dxNewCADData());
  dxGetCADData().addLayer("contours");
  dxGetCADData().addEntity({"LINE", "contours", {{10, "1.0"}, {20, "2.0"}, {30, "0.0"}, {11, "3.0"}, {21, "4.0"}, {31, "0.0"}}, {}});
  EXPECT_FALSE(dxSaveCADFile(inFolder(folder, "a.txt")));
  EXPECT_TRUE(ui.messages.empty()) << "another extension fails silently";
  // Unlike .txt, .dwg brings a warning. It is a warning, not an error, and no file is left behind.
  EXPECT_FALSE(dxSaveCADFile(inFolder(folder, "a.dwg")));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
  EXPECT_FALSE(std::filesystem::exists(inFolder(folder, "a.dwg")));
  ui.messages.clear();
  ASSERT_TRUE(dxSaveCADFile(inFolder(folder, "new.dxf")));
  ASSERT_TRUE(dxOpenCADFile(inFolder(folder, "new.dxf")));
  const dxDrawing& drawing = dxGetCADData();
  // AC1014 is the code of Release 14.
  EXPECT_EQ(drawing.version(), "AC1014");
  EXPECT_EQ(drawing.layers(), std::vector<std::string>{"contours"});
  ASSERT_EQ(drawing.entities().size(), 1u);
  // Group values are kept as text, so the coordinate comes back as "4.0", character for character.
  EXPECT_EQ(*dxGroupValue(drawing.entities()[0].groups, 21), "4.0");
  // Must be an assertion that stops the test, as the next line dereferences the result.
  ASSERT_NE(drawing.headerVariable("$PDMODE"), nullptr);
  EXPECT_EQ(drawing.headerVariable("$PDMODE")->second, "32");
  EXPECT_EQ(drawing.headerVariable("$PDSIZE")->second, "-2.0");
  std::vector<std::string> lineTypes;
  for (const dxRecord* type : drawing.tableRecords("LTYPE")) lineTypes.push_back(*dxGroupValue(type->groups, 2));
  // Neither line type was added above. The saved new drawing carries both of its own accord.
  EXPECT_EQ(lineTypes, (std::vector<std::string>{"CONTINUOUS", "DASHED"}));
  EXPECT_TRUE(ui.messages.empty()) << "reopened, the drawing's own DASHED serves";
}

TEST_F(CadFilesTest, ADrawingKeepsItsVersionUnlessRecordingIntoItWasConfirmed) {
  SKIP_WITHOUT_EZDXF();
  ASSERT_TRUE(openLayeredDrawing());
  // Saves under the name and returns the six characters after the variable's group code line, such
  // as AC1015. If the variable is missing the result is empty, which fails the comparison.
  const auto savedVersion = [this](const char* name) {
    EXPECT_TRUE(dxSaveCADFile(inFolder(folder, name)));
    std::ifstream in(inFolder(folder, name));
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string key = "$ACADVER\n  1\n";
    const auto at = text.find(key);
    return at == std::string::npos ? std::string() : text.substr(at + key.size(), 6);
  };
  EXPECT_EQ(savedVersion("kept.dxf"), "AC1015");
  // The answer is queued first because the question is asked inside the call.
  ui.queueAnswer(IDCANCEL);
  EXPECT_FALSE(dxConfirmVersionChange());
  // Cancel leaves the version alone. After OK the change holds for the save that follows, without
  // another question.
  EXPECT_EQ(savedVersion("still.dxf"), "AC1015");
  ui.queueAnswer(IDOK);
  EXPECT_TRUE(dxConfirmVersionChange());
  EXPECT_EQ(ui.messages.back().text,
            "This operation will force the saved Cad file  format to be AutoCad Version 14. Continue...");
  EXPECT_EQ(savedVersion("forced.dxf"), "AC1014");
  ASSERT_TRUE(dxOpenCADFile(inFolder(folder, "forced.dxf")));
  ui.messages.clear();
  // No answer is queued: the drawing just reopened is already AC1014, so the call agrees without
  // asking.
  EXPECT_TRUE(dxConfirmVersionChange()) << "a Release 14 drawing is not asked about";
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace

namespace {

TEST_F(CadFilesTest, TheDisplayFlagIsReadFromTheSettingsWhenThereIsCadData) {
  struct Case {
    const char* stored;
    bool display;
  };
  const std::string path = inFolder(folder, "settings.ini");
  // The second case lacks the key and so shows the default, which is true.
  for (const Case& c : {Case{"[DXF]\nDXF Global Display=0\n", false}, Case{"[DXF]\nOther=1\n", true},
                        Case{"[DXF]\nDXF Global Display=1\n", true}}) {
    SCOPED_TRACE(c.stored);
    std::ofstream(path) << c.stored;
    ASSERT_TRUE(stReadSettingsFile(path));
    dxSetCADData(nullptr);
    // 0 reads the setting; 2, used at the end, resets the flag to true.
    dxExchangeCADSettings(0);
    EXPECT_TRUE(dxGetCADDisplay()) << "nothing is read without CAD data";
    ASSERT_TRUE(dxNewCADData());
    // Starting from false means that a true afterwards must come from the exchange and not from
    // the new drawing.
    dxSetCADDisplay(false);
    dxExchangeCADSettings(0);
    EXPECT_EQ(dxGetCADDisplay(), c.display);
    // Cleared so that no value of this case is left for the next one.
    stClearSettings();
  }
  dxSetCADDisplay(false);
  dxExchangeCADSettings(2);
  EXPECT_TRUE(dxGetCADDisplay()) << "reset";
}

}  // namespace

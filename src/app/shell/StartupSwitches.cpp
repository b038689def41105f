/*
 * Turns the command line into the start-up state that other start-up steps read through
 * startupSwitches(). ReadStartupSwitches sets the defaults first, then lets ParseStartupSwitches
 * override them, and last derives the log folder from the resulting template path. The parser
 * walks the arguments by index, and each kind of switch decides how far to advance. All results go
 * into one file-wide state, except the temporary folder, which is set at once.
 */
#include "app/shell/StartupSwitches.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "base/Messages.h"
#include "base/io/LogFile.h"
#include "base/io/ProgramFolders.h"
#include "base/io/TokenReader.h"
#include "core/prefs/Preferences.h"
#include "core/settings/SettingsStore.h"
#include "map/features/AttributeHooks.h"
#include "map/features/CoverageSearch.h"
#include "wingui/os/TempFolder.h"

const char* const kStartupSwitchErrorText =
    "There was an error with the startup switches.\n\n"
    "The following startup switches are available in KVX:\n\n"
    "   -dm <module>\n"
    "   \t Used to specify the default module. Possible values include:\n"
    "   \t tin, borehole, solid, 2dmesh, 2dgrid,\n"
    "   \t 2dscat, 3dmesh, 3dgrid, 3dscat, map, and gis.\n"
    "   \t Usage:  kvx.exe -dm tin\n\n"
    "   -template <filename>\n"
    "   \t Used to specify a template to open on startup.\n"
    "   \t Usage:  kvx.exe -template C:\\MyTemplate.kvm\n\n"
    "   -tempdir <path>\n"
    "   \t Used to specify the path for the temporary directory.\n"
    "   \t Usage:  kvx.exe -tempdir C:\\temp\\\n\n"
    "   -f <file file file...>\n"
    "   \t Used to specify a file for KVX to open at startup.\n"
    "   \t Usage:  kvx.exe -f C:\\MyProject.kvj\n\n";

namespace {

StartupSwitchState state;

std::string lowerCase(std::string text) {
  // The unsigned char parameter matters: tolower is undefined for negative values, which plain
  // char can give for non-ASCII letters.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// An empty argument is no switch, so it is collected as a file name.
bool isSwitch(const std::string& argument) { return !argument.empty() && argument.front() == '-'; }

// Appends file names from index `from` up to the next switch; returns the index of that switch.
std::size_t collectFiles(const std::vector<std::string>& arguments, std::size_t from) {
  while (from < arguments.size() && !isSwitch(arguments[from])) state.startupFiles.push_back(arguments[from++]);
  return from;
}

std::string firstToken(std::string text) {
  std::string token;
  ioReadToken(text, token);
  return token;
}

}  // namespace

StartupSwitchState& startupSwitches() { return state; }

// Matches the whole first word without regard to case: "-F" gives SWITCH_FILES, while "-temp" or a
// file name gives SWITCH_OTHER.
int ClassifyStartupSwitch(const std::string& argument) {
  static const std::array<std::pair<const char*, int>, 5> switches{{{"-dm", SWITCH_MODULE},
                                                                     {"-tempdir", SWITCH_TEMPDIR},
                                                                     {"-template", SWITCH_TEMPLATE},
                                                                     {"-f", SWITCH_FILES},
                                                                     {"-launch_tests", SWITCH_LAUNCH_TESTS}}};
  const std::string word = lowerCase(firstToken(argument));
  for (const auto& [name, kind] : switches)
    if (word == name) return kind;
  return SWITCH_OTHER;
}

int ModuleFromKeyword(const std::string& keyword) {
  // The position is the module number that SetStartModule later passes on, so the order matters:
  // "2DGrid" gives 4 and "map" gives 9.
  static const std::array<const char*, 11> keywords{"tin",    "borehole", "solid",  "2dmesh", "2dgrid", "2dscat",
                                                    "3dmesh", "3dgrid",   "3dscat", "map",    "gis"};
  const std::string word = lowerCase(keyword);
  for (std::size_t module = 0; module < keywords.size(); ++module)
    if (word == keywords[module]) return static_cast<int>(module);
  return -1;
}

// Adds to the present state without clearing it. For {"kvx", "a.kvj", "-dm", "map"} it collects
// a.kvj at index 1, meets the switch at 2, stores module 9 and ends at index 4. An error stops the
// loop, but what was read before it stays in force.
bool ParseStartupSwitches(const std::vector<std::string>& arguments) {
  bool error = false;
  std::size_t i = 1;
  while (i < arguments.size() && !error) {
    const int kind = ClassifyStartupSwitch(arguments[i]);
    const bool needsValue = kind == SWITCH_MODULE || kind == SWITCH_TEMPDIR || kind == SWITCH_TEMPLATE;
    // Keeps arguments[i + 1] within the list; a value switch in last place ends the parse without
    // an error.
    if (needsValue && i + 1 >= arguments.size()) break;
    switch (kind) {
      case SWITCH_MODULE: {
        const int module = ModuleFromKeyword(arguments[i + 1]);
        if (module < 0)
          error = true;
        else
          state.startModule = module;
        i += 2;
        break;
      }
      case SWITCH_TEMPDIR:
        wnSetTempDirectory(arguments[i + 1]);
        i += 2;
        break;
      case SWITCH_TEMPLATE:
        state.templatePath = firstToken(arguments[i + 1]);
        i += 2;
        break;
      case SWITCH_LAUNCH_TESTS:
        state.launchTests = true;
        ++i;
        break;
      default: {
        // With "-f" the names start after the switch; a bare file name is itself the first one.
        const std::size_t stop = collectFiles(arguments, kind == SWITCH_FILES ? i + 1 : i);
        // Looks at all files collected so far, so an unknown switch is an error only when no file
        // came before it.
        if (state.startupFiles.empty()) error = true;
        // An unknown switch after collected files stops the collecting at itself: step over it.
        i = stop == i ? i + 1 : stop;
        break;
      }
    }
  }
  if (error) utMessage(MSG_WARNING, kStartupSwitchErrorText);
  return !error;
}

void ReadStartupSwitches(const std::vector<std::string>& arguments) {
  ouRemoveStaleTempDirectories();
  // Clears the result of any earlier call, since the parser only adds to the state.
  state = StartupSwitchState{};
  // The default template and temporary folder are set before parsing, so that "-template" and
  // "-tempdir" can replace them.
  state.templatePath = ouGetProgramDirectory() + "normal.kvm";
  wnSetTempDirectory(gTempFolderNotDefined);
  // The result is not needed: the parser has shown its own message, and start-up goes on with the
  // switches read so far.
  if (arguments.size() > 1) ParseStartupSwitches(arguments);
  // The template's folder is where the help file and the log are looked for.
  stSetStartPath(state.templatePath);
  // Must follow stSetStartPath, from which the start directory comes, and precede utLogDelete, so
  // that the log is deleted in the new folder.
  utSetLogFolder(stGetStartDirectory());
  utLogDelete();
  ExchangePreferences(prefsrec(), 0);
  feSetHookRoutine(feStoreHookValue);
}

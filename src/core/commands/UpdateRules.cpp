/*
 * Works out how a menu item or tool button should look now, from a fixed table that gives each
 * command id a shape and from rules and facts registered at run time. cmUpdateCommand looks up the
 * shape, handles the cases that override it (busy, no handler), then runs the branch for that
 * shape. The result is a set of optional values, where an unset one means that aspect stays as it
 * was. The rules and facts live in file-wide variables that the cmSet functions fill, so owners
 * must register before their commands can be enabled by a rule.
 */
#include "core/commands/UpdateRules.h"

#include <map>

#include "core/commands/CommandRouter.h"
#include "core/commands/CommandTable.h"
#include "core/commands/DynamicMenuTexts.h"
#include "core/shell/CurrentModule.h"
#include "core/view/ViewRecord.h"
#include "platform/BusyState.h"
#include "wingui/events/EventQueue.h"

namespace {

// One shape with the ids that get it. An id may stand in several of these lists, so the order of
// the lists is part of the data.
struct ShapeIds {
  UpdateShape shape;
  std::vector<int> ids;
};

// The rules of the frame's own bars and of commands whose Parts keep logic beside the enable test
// (lock items, array display choices, selection methods) are RuleWithCheck: their owners register
// both. The four 3D mesh element tools are checked as tools and enabled by the mesh module's rule.
const std::vector<ShapeIds>& shapeLists() {
  // When an id stands in more than one list, the last one decides. 37300 is in the large Rule list
  // and again in the later RuleWithCheck list, so it ends as RuleWithCheck; 34568 goes from
  // RuleWithCheck to ToolWithRule through the final list. Moving such a short list up would change
  // the behaviour of its commands.
  static const std::vector<ShapeIds> lists{
      {UpdateShape::Untouched,
       {32816, 32818, 32819, 32823, 32825, 32826, 32832, 32834, 32835, 32848, 32849, 37727,
        37728, 37824}},
      {UpdateShape::EnabledAlways,
       {37357, 37707, 37729}},
      {UpdateShape::Enabled,
       {37147, 37321, 37396, 37439, 37440, 37444, 37445, 37447, 37724, 37820, 37822, 37879,
        38197, 38199, 38201, 38202, 38203, 38286, 38307, 38309, 38310, 38311, 38312, 38332,
        38360, 38373, 38374, 38392, 38393, 38394, 38400, 38405, 38408, 38483, 38486, 38508,
        38519, 38527, 38531, 38537, 38560, 38601, 38657, 38683, 38685, 38686, 38688, 38689,
        38700, 40374, 40413}},
      {UpdateShape::Tool,
       {32800, 32801, 33025, 33026, 33027, 33028, 33029, 33030, 33031, 33280, 33281, 33282,
        33283, 33284, 33285, 33286, 33536, 33537, 33538, 33792, 33793, 33794, 33795, 33796,
        33797, 33798, 33799, 33800, 33801, 33802, 34048, 34049, 34050, 34051, 34052, 34053,
        34054, 34304, 34305, 34306, 34560, 34561, 34562, 34563, 34564, 34565, 34566, 34567,
        34573, 34816, 34819, 34820, 34821, 34825, 34826, 34827, 35072, 35073, 35328, 35329,
        35330, 35331, 35332, 35333, 35334, 35335, 35336, 35337, 35338, 35339, 35340, 35341,
        37771, 37839, 37840, 37841, 37843, 37981, 38204, 38652, 38653, 38687}},
      {UpdateShape::ToolWithRule,
       {32802, 34817, 34818, 34822, 34823, 34824}},
      {UpdateShape::Module,
       {32769, 32770, 32771, 32772, 32773, 32774, 32775, 32776, 32777, 32778, 37772}},
      {UpdateShape::ModuleMenuFlag,
       {32820, 32821, 32822, 37135, 37136, 37137, 37138, 37143, 37153, 37154, 37155, 37156,
        37161, 37163, 37164, 37165, 37187, 37189, 37190, 37191, 37192, 37193, 37194, 37196,
        37198, 37199, 37201, 37214, 37215, 37216, 37217, 37218, 37221, 37222, 37224, 37226,
        37227, 37228, 37287, 37288, 37315, 37316, 37317, 37318, 37322, 37323, 37324, 37332,
        37343, 37649, 37650, 37651, 37652, 37657, 37715, 37716, 37717, 37718, 37719, 37720,
        37721, 37827, 38266, 38267, 38268, 38270}},
      {UpdateShape::Rule,
       {32824, 37144, 37145, 37148, 37150, 37151, 37168, 37169, 37171, 37172, 37173, 37174,
        37175, 37177, 37204, 37205, 37206, 37208, 37209, 37211, 37212, 37231, 37232, 37233,
        37234, 37235, 37236, 37237, 37238, 37239, 37241, 37262, 37263, 37264, 37265, 37266,
        37267, 37269, 37270, 37271, 37290, 37291, 37292, 37293, 37294, 37298, 37300, 37302,
        37348, 37351, 37352, 37354, 37355, 37358, 37359, 37360, 37361, 37362, 37387, 37388,
        37390, 37391, 37393, 37397, 37398, 37399, 37405, 37406, 37407, 37408, 37409, 37410,
        37414, 37415, 37416, 37417, 37418, 37419, 37420, 37421, 37422, 37424, 37425, 37426,
        37429, 37431, 37432, 37435, 37436, 37437, 37448, 37450, 37451, 37462, 37463, 37464,
        37465, 37466, 37467, 37469, 37470, 37471, 37475, 37476, 37477, 37478, 37479, 37480,
        37481, 37482, 37484, 37485, 37486, 37487, 37488, 37489, 37490, 37492, 37493, 37496,
        37498, 37499, 37524, 37525, 37526, 37527, 37528, 37530, 37531, 37552, 37553, 37554,
        37555, 37556, 37557, 37558, 37559, 37560, 37561, 37562, 37563, 37564, 37565, 37566,
        37567, 37569, 37570, 37572, 37575, 37611, 37612, 37613, 37614, 37615, 37616, 37617,
        37618, 37619, 37621, 37622, 37625, 37626, 37627, 37628, 37629, 37630, 37631, 37632,
        37633, 37640, 37641, 37642, 37643, 37644, 37645, 37646, 37647, 37669, 37670, 37672,
        37673, 37674, 37675, 37676, 37677, 37678, 37679, 37680, 37681, 37682, 37683, 37684,
        37685, 37686, 37687, 37688, 37689, 37690, 37691, 37692, 37693, 37694, 37695, 37696,
        37697, 37698, 37699, 37700, 37701, 37702, 37703, 37704, 37705, 37706, 37708, 37709,
        37710, 37713, 37714, 37722, 37725, 37730, 37731, 37733, 37734, 37735, 37736, 37737,
        37738, 37747, 37748, 37749, 37750, 37751, 37752, 37767, 37768, 37769, 37773, 37776,
        37777, 37780, 37781, 37782, 37783, 37784, 37785, 37787, 37788, 37789, 37790, 37791,
        37792, 37793, 37794, 37795, 37796, 37802, 37803, 37823, 37847, 37863, 37864, 37868,
        37876, 37878, 37882, 37883, 37884, 37885, 37886, 37887, 37888, 37889, 37890, 37891, 37892,
        37894, 37896, 37897, 37899, 37902, 37938, 37950, 37952, 37984, 37985, 38193, 38205,
        38213, 38306, 38418, 38421, 38499, 38512, 38513, 38514, 38526, 38559, 38561, 38586,
        38587, 38589, 38638, 38665, 38667, 38669, 38675, 38676, 38678, 38690, 38691, 38692,
        38693, 38694, 38695, 38696, 38697, 38698, 38699, 38703, 40307, 40308, 40309, 40311,
        40348, 40349, 40350, 40375, 40377, 40407, 40446}},
      {UpdateShape::RuleWithCheck,
       {32827, 32850, 32851, 34568, 34569, 34570, 34571, 37176, 37179, 37180, 37183, 37184,
        37185, 37186, 37242, 37245, 37246, 37247, 37297, 37349, 37400, 37401, 37403, 37483,
        37497, 37762, 37835, 37837, 37838, 37855, 37856, 37928, 37929, 37932, 37933, 37934,
        37935, 37936, 37937, 37939, 37940, 37941, 37943, 37945, 37946, 37949, 38191, 38194,
        38195, 38196, 38240, 38242, 38246, 38262, 38308, 38409, 38410, 38411, 38412, 38413,
        38414, 38415, 38416, 38417, 38419, 38436, 38647, 38651}},
      {UpdateShape::NotOrtho, {32817}},
      {UpdateShape::SelectVertices, {33024}},
      {UpdateShape::GisMapTool, {40331, 40332}},
      {UpdateShape::GisElementTool, {40333}},
      {UpdateShape::RuleWithCheck, {37300, 37468, 37880, 38390, 38391, 40312, 40313, 40314, 40315}},
      {UpdateShape::CheckOnly, {40432}},
      {UpdateShape::RuleWithText, {37571}},
      {UpdateShape::Rule, {38481}},
      {UpdateShape::ToolWithRule, {34568, 34569, 34570, 34571}},
  };
  return lists;
}

const std::map<int, UpdateShape>& shapes() {
  // The lambda runs once, on the first call, and flattens the lists into one map, so later lookups
  // need no search through the lists.
  static const std::map<int, UpdateShape> byId = [] {
    std::map<int, UpdateShape> map;
    // Later lists take precedence: they single out ids of the broad lists above them.
    for (const ShapeIds& list : shapeLists())
      for (int id : list.ids) map[id] = list.shape;
    return map;
  }();
  return byId;
}

// Pan is the fallback tool of gisTool; Rotate gets its own answer in toolRule.
constexpr int kPan = 32800, kRotate = 32802;
constexpr int kUpdateRulesGeneralMode = 37316, kUpdateRulesOrthoMode = 37323, kOrthoButton = 38270;
constexpr int kUpdateRulesPlanView = 37718, kUpdateRulesFrontView = 37716, kUpdateRulesSideView = 37720;
// toolRule answers for these five grid tools from the view state alone, so an enable rule
// registered for one of them is not consulted.
constexpr int kGridCrossSections = 34817, kGridCreateCrossSection = 34818;
constexpr int kAddIBoundary = 34822, kAddJBoundary = 34823, kAddKBoundary = 34824;

// Building the defaults only stores the reader functions. The view state is first read when a rule
// calls one, not during static initialisation.
CommandFacts updateRulesFacts = cmDefaultCommandFacts();
// The four maps are keyed by command id, and registering again for an id replaces the earlier
// function. Each function is called at update time, so whatever it captures must live until the
// rule is removed.
std::map<int, std::function<bool()>> enableRules;
std::map<int, std::function<bool()>> checkRules;
std::map<int, std::function<std::string()>> textRules;
std::map<int, std::function<std::string()>> greyedReasons;

bool enableRule(int id) {
  const auto found = enableRules.find(id);
  // A missing rule gives false, so a command stays greyed until its owner registers one. The test
  // against end() must come first, since the second half uses the iterator.
  return found != enableRules.end() && found->second();
}

std::optional<bool> checkRule(int id) {
  const auto found = checkRules.find(id);
  // No value differs from false here: without a registered check the mark is left alone, while
  // false clears it.
  if (found == checkRules.end()) return std::nullopt;
  return found->second();
}

bool orthoMode() {
  const ModuleMenuFacts menu = updateRulesFacts.moduleMenuFacts();
  // Both facts are needed: an ortho flag without a 3D grid counts as general mode.
  return menu.grid3dExists && menu.orthoMode;
}

// Rotate and the 3D grid's cross-section and boundary tools. A boundary tool is off when the view
// looks along its own axis: in general mode by the view mode, in ortho mode by the slice direction.
bool toolRule(int id) {
  const bool ortho = orthoMode();
  if (id == kRotate) return !ortho;
  if (id == kGridCrossSections || id == kGridCreateCrossSection) return !ortho;
  // Only one of these two values counts, depending on the mode. In ortho mode with direction 2 the
  // i tool is off while j and k are on; in general mode with view 3 (oblique) all three are on.
  const int view = updateRulesFacts.viewMode(), direction = updateRulesFacts.orthoViewDirection();
  if (id == kAddIBoundary) return !(ortho ? direction == 2 : view == 0);
  if (id == kAddJBoundary) return !(ortho ? direction == 3 : view == 1);
  if (id == kAddKBoundary) return !(ortho ? direction == 1 : view == 2);
  // Reached by the four 3D mesh element tools 34568 to 34571, whose enabling depends on their
  // registered rules.
  return enableRule(id);
}

void moduleMenuFlag(int id, CommandUiState& ui) {
  // Built anew on each call from the current module and facts, so no cached state has to be
  // refreshed when either changes.
  const ModuleMenuState state = BuildModuleMenuState(tnGetCurrentModule(), updateRulesFacts.moduleMenuFacts());
  // Together with the next line this marks exactly one of the two mode items; the tool-bar button
  // 38270 follows the ortho item.
  if (id == kUpdateRulesGeneralMode) ui.radio = !orthoMode();
  if (id == kUpdateRulesOrthoMode || id == kOrthoButton) ui.radio = orthoMode();
  ui.enabled = state.enabled(id);
  // Replaces any text that cmUpdateCommand took from cmDynamicMenuText before it came here.
  if (id == kUpdateRulesPlanView || id == kUpdateRulesFrontView || id == kUpdateRulesSideView) ui.text = state.viewText(id);
}

// A GIS tool that cannot be used now stops being the current tool: Pan takes its place.
void gisTool(int id, bool usable, CommandUiState& ui) {
  // While the program is closing, the enabled state is left unset and the current tool is not
  // switched; only the check mark is still reported.
  if (!wnIsClosing()) {
    ui.enabled = usable;
    // The update itself changes the current tool here, so calling cmUpdateCommand for a GIS tool
    // is not a pure query.
    if (!usable && tnGetCurrentTool() == id) tnSetCurrentTool(kPan);
  }
  // Read after the possible switch to Pan, so a tool that has just been dropped is reported as
  // unchecked in the same pass.
  ui.checked = tnGetCurrentTool() == id;
}

}  // namespace

UpdateShape cmUpdateShape(int id) {
  const auto found = shapes().find(id);
  return found == shapes().end() ? UpdateShape::None : found->second;
}

bool cmIsToolShape(UpdateShape shape) {
  // Only these shapes keep a check mark when the handler is missing. A new shape for tools has to
  // be added here as well as to the switch in cmUpdateCommand.
  return shape == UpdateShape::Tool || shape == UpdateShape::ToolWithRule || shape == UpdateShape::SelectVertices ||
         shape == UpdateShape::GisMapTool || shape == UpdateShape::GisElementTool;
}

std::vector<int> cmIdsWithUpdateEntry() {
  std::vector<int> ids;
  // The map is sorted and has one entry per id, so the result is ascending and without duplicates,
  // even for ids that stand in several lists.
  for (const auto& [id, shape] : shapes()) ids.push_back(id);
  return ids;
}

CommandFacts cmDefaultCommandFacts() {
  // With these defaults the direction is 1 (layer) and the view mode is the live one. No GIS map
  // is available, so 40331 and 40332 are disabled and 40333 is enabled.
  return CommandFacts{[] { return ModuleMenuFacts{}; }, [] { return 1; }, [] { return maGetViewMode(); },
                      [] { return false; }};
}

// Replaces all four readers at once. To change one, take the current set from cmGetCommandFacts,
// alter that member and pass the whole set back; each reader must be callable.
void cmSetCommandFacts(CommandFacts newFacts) { updateRulesFacts = std::move(newFacts); }
CommandFacts cmGetCommandFacts() { return updateRulesFacts; }

// The id's shape is not checked here. A rule registered for a command whose shape does not use it,
// such as an enable rule for an Enabled command, is stored but never affects the item.
void cmSetEnableRule(int id, std::function<bool()> rule) { enableRules[id] = std::move(rule); }
void cmSetCheckRule(int id, std::function<bool()> rule) { checkRules[id] = std::move(rule); }
bool cmHasEnableRule(int id) { return enableRules.count(id) > 0; }
void cmSetTextRule(int id, std::function<std::string()> rule) { textRules[id] = std::move(rule); }

void cmSetGreyedReason(int id, std::function<std::string()> reason) { greyedReasons[id] = std::move(reason); }

std::string cmGreyedReason(int id) {
  const auto found = greyedReasons.find(id);
  // An unset enabled value counts as enabled, so no reason is given while the program is busy. The
  // reason function runs only after the command has proved disabled.
  if (found == greyedReasons.end() || cmUpdateCommand(id).enabled.value_or(true)) return "";
  return found->second();
}

void cmRemoveCommandRules(int id) {
  // Erasing an id that has no entry does nothing, so an owner need not know which kinds of rule it
  // registered. The facts are kept.
  enableRules.erase(id);
  checkRules.erase(id);
  textRules.erase(id);
  greyedReasons.erase(id);
}

void cmResetCommandRules() {
  updateRulesFacts = cmDefaultCommandFacts();
  enableRules.clear();
  checkRules.clear();
  textRules.clear();
  greyedReasons.clear();
}

// The order of the early exits matters: EnabledAlways is settled before the busy test, and the
// missing-handler test comes before the switch, so a registered rule cannot enable a command that
// has no handler.
CommandUiState cmUpdateCommand(int id) {
  const UpdateShape shape = cmUpdateShape(id);
  CommandUiState ui;
  if (shape == UpdateShape::EnabledAlways) {
    ui.enabled = true;
    return ui;
  }
  // While busy the menus keep the state they had.
  if (ouIsBusy()) return ui;
  // No rule touches these; only a missing handler kept them disabled, so its arrival enables them.
  if (shape == UpdateShape::Untouched && !cmCommandLacksHandler(id)) {
    ui.enabled = true;
    return ui;
  }
  // Taken before the handler test, so a command greyed for want of a handler still shows its
  // current text.
  ui.text = cmDynamicMenuText(id);
  if (cmCommandLacksHandler(id)) {
    ui.enabled = false;
    // A tool can be current although its command has no handler, so its mark is still kept right.
    if (cmIsToolShape(shape)) ui.checked = tnGetCurrentTool() == id;
    return ui;
  }
  switch (shape) {
    // Only None gets this far, and its item receives at most a dynamic text. The other two have
    // already returned above and are listed to keep the switch complete.
    case UpdateShape::None:
    case UpdateShape::Untouched:
    case UpdateShape::EnabledAlways: break;
    case UpdateShape::Enabled: ui.enabled = true; break;
    case UpdateShape::Tool:
      ui.checked = tnGetCurrentTool() == id;
      // Menu commands that share this shape enable by their owner's rule when one is registered.
      if (enableRules.count(id)) ui.enabled = enableRule(id);
      break;
    case UpdateShape::ToolWithRule:
      ui.checked = tnGetCurrentTool() == id;
      ui.enabled = toolRule(id);
      break;
    case UpdateShape::Module:
      ui.radio = tnGetCurrentModule() == cmModuleOfButton(id);
      ui.enabled = true;
      break;
    case UpdateShape::ModuleMenuFlag: moduleMenuFlag(id, ui); break;
    case UpdateShape::Rule: ui.enabled = enableRule(id); break;
    case UpdateShape::RuleWithCheck:
      ui.enabled = enableRule(id);
      // The two rules are independent: a missing enable rule disables the item, a missing check
      // rule leaves its mark as it was.
      ui.checked = checkRule(id);
      break;
    case UpdateShape::CheckOnly: ui.checked = checkRule(id); break;
    case UpdateShape::RuleWithText: {
      ui.enabled = enableRule(id);
      const auto text = textRules.find(id);
      // A registered text wins over the dynamic text set above; without one the dynamic text
      // stays.
      if (text != textRules.end()) ui.text = text->second();
      break;
    }
    case UpdateShape::NotOrtho: ui.enabled = !orthoMode(); break;
    case UpdateShape::SelectVertices:
      // When closing, the enabled state stays unset and only the check mark is updated.
      if (!wnIsClosing()) ui.enabled = true;
      ui.checked = tnGetCurrentTool() == id;
      break;
    case UpdateShape::GisMapTool: gisTool(id, updateRulesFacts.gisMapAvailable(), ui); break;
    // Uses the same fact as the case above, negated, so the map tools and the element tool are
    // never usable together.
    case UpdateShape::GisElementTool: gisTool(id, !updateRulesFacts.gisMapAvailable(), ui); break;
  }
  return ui;
}

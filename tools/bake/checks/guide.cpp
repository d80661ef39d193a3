/*
 * Checks the tutorial's step table against the code and templates that it refers to. CheckGuide
 * first collects the steps whose targets are registered, from GuideEvent's own list and from the
 * panel and item templates, because the row checks need the whole set. It then tests each row by
 * itself, and last follows the chain of next steps from every first step to catch loops.
 */
#include <algorithm>
#include <set>

#include "engine/assets/assets.h"
#include "engine/assets/xml.h"
#include "engine/base/log.h"
#include "engine/scene/reflect.h"
#include "game/screens/guide/guide_event.h"
#include "tools/bake/checks/check.h"

namespace zenth::bake {
namespace {

/// The steps that the panel and item templates mark with a `GuideInfoCollect`.
void TemplateTargets(const XmlElement& element, std::set<int>& steps) {
  // The attribute is looked for on this element and, by recursion, at every depth below it; a
  // value that is not a whole number adds nothing.
  if (const auto id = element.Find("guideID")) {
    if (const auto step = ParseNumber<int>(*id)) steps.insert(*step);
  }
  for (const XmlElement& child : element.children) TemplateTargets(child, steps);
}

// The array is taken by reference so that its length is deduced. An empty name never matches, so a
// blank action cell passes.
template <size_t N>
bool Among(const std::string_view (&names)[N], std::string_view name) {
  return !name.empty() && std::find(std::begin(names), std::end(names), name) != std::end(names);
}

/// Every step reads, leads to a step that exists, names actions that the tutorial has, and, where it points at
/// something, has its target registered by a template or by a screen.
void CheckGuide() {
  std::set<int> targets(std::begin(GuideEvent::kCodeTargets), std::end(GuideEvent::kCodeTargets));
  std::vector<std::string> names = Assets::List("UI/Panel", ".xml");
  for (std::string& item : Assets::List("UI/Item", ".xml")) names.push_back(std::move(item));
  for (const std::string& name : names) {
    try {
      TemplateTargets(XmlElement::Load(name + ".xml"), targets);
    } catch (const ContentError&) {
      // The panels check reports templates that do not read.
    }
  }
  // May come back null, in which case every action that a row names is reported below.
  const TypeInfo* controller = TypeInfo::Find("GuideEvent");
  const std::string file = fmt::format("{}{}.csv", CsvTable::path, GuideTextData::kName);
  try {
    const GuideTextData& table = GuideTextData::Instance();
    auto where = [&](std::string_view id) {
      return fmt::format("{}{}.csv:{}", CsvTable::path, table.Name(), table.LineOf(id));
    };
    for (const std::string& id : table.GetIDList()) {
      // An id that is not a number is handled as step 0.
      const int step = ParseNumber<int>(id).value_or(0);
      try {
        const bool button = table.GetClickType(step) == ClickType::Button;
        // The result is dropped: the call is there for the error that an unreadable value raises.
        table.GetRoleDir(step);
        const bool finger = table.HaveFinger(step);
        for (const char* column : {"Event", "ClickAction"}) {
          const std::string action = table.GetProperty(column, step);
          if (!action.empty() && (!controller || !controller->FindMethod(action))) {
            Log::Fault(where(id), fmt::format("{} names \"{}\", which the tutorial has not", column, action));
          }
        }
        const int next = table.GetNextID(step);
        const std::string event = table.GetEvent(step), click = table.GetClickAction(step);
        if (Among(GuideEvent::kFlagActions, event)) {
          Log::Fault(where(id), fmt::format("\"{}\" marks the guide done but runs as the Event, which a quick tap "
                                            "skips: it belongs in ClickAction",
                                            event));
        }
        for (const std::string& action : {event, click}) {
          // A closing action is accepted in one place only, the ClickAction of a row whose NextID
          // is 0. With NextID 5, or in the Event column, it is a fault.
          if (Among(GuideEvent::kClosingActions, action) && (next != 0 || action == event)) {
            Log::Fault(where(id), fmt::format("\"{}\" closes the overlay, so it belongs in the ClickAction of a "
                                              "guide's last step",
                                              action));
          }
        }
        if (next != 0 && !table.HasStep(next)) Log::Fault(where(id), fmt::format("NextID {} is no step", next));
        // Steps that neither wait for a button nor show a finger point at nothing and need no
        // target.
        if ((button || finger) && !targets.contains(step)) {
          Log::Fault(where(id), "points at a target that no template or screen registers");
        }
      } catch (const ContentError& error) {
        Log::Fault(where(id), error.what());
      }
    }
    // Each guide starts at its first step, which its check or screen names, and runs to a last one.
    for (int first : GuideEvent::kFirstSteps) {
      if (!table.HasStep(first)) {
        Log::Fault(file, fmt::format("guide step {} is missing: a guide starts there", first));
        continue;
      }
      // Fresh for each guide, so two guides may share steps. In a chain 1, 2, 3, 2 the second
      // insert of 2 fails, which reports the loop and ends the walk.
      std::set<int> seen;
      // A next step that does not exist just ends the walk, since the row that names it was
      // reported above.
      for (int step = first; step != 0 && table.HasStep(step); step = table.GetNextID(step)) {
        if (!seen.insert(step).second) {
          Log::Fault(where(std::to_string(first)), fmt::format("the guide comes back to step {} and never ends", step));
          break;
        }
      }
    }
  } catch (const ContentError& error) {
    // Errors raised outside a single row have no line to point at, so they are reported against
    // the whole table.
    Log::Fault(file, error.what());
  }
}

const Check guide("guide steps", CheckGuide);

}  // namespace
}  // namespace zenth::bake

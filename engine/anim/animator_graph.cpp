/*
 * Turns the XML of an animator into a graph whose transitions and conditions refer to states and
 * parameters by index. Parsing goes over the children twice: first it gathers parameters and
 * states, then it resolves the transitions against them. Anything malformed ends the parse through
 * the element's `Fail`, so a returned graph has at least one state and no dangling index. Those
 * indices are positions in the vectors, so the vectors must not be reordered afterwards.
 */
#include "engine/anim/animator_graph.h"

#include "engine/assets/assets.h"
#include "engine/assets/xml.h"
#include "engine/base/strings.h"

namespace zenth {
namespace {

// `Fail` has to throw: the value is dereferenced right after it.
float ReadNumber(const XmlElement& element, std::string_view text, std::string_view what) {
  std::optional<float> value = ParseNumber<float>(text);
  if (!value) element.Fail(fmt::format("{} \"{}\" is no number", what, text));
  return *value;
}

AnimatorCondition ReadCondition(const AnimatorGraph& graph, const XmlElement& element, std::string_view term) {
  static constexpr std::pair<std::string_view, ConditionTest> kComparisons[] = {
      {"==", ConditionTest::Equals},
      {"!=", ConditionTest::NotEqual},
      {">", ConditionTest::Greater},
      {"<", ConditionTest::Less},
  };
  AnimatorCondition condition;
  std::string_view name = term;
  std::optional<std::string_view> threshold;
  // The first symbol of the table found anywhere in the term splits it: "Speed > 0.1" gives the
  // name "Speed" and the threshold "0.1". There is no ">=": "Combo >= 2" is split at ">" and
  // leaves "= 2" as the threshold.
  for (const auto& [symbol, test] : kComparisons) {
    if (const size_t at = term.find(symbol); at != std::string_view::npos) {
      condition.test = test;
      name = Trim(term.substr(0, at));
      threshold = Trim(term.substr(at + symbol.size()));
      break;
    }
  }
  // Negation counts only without a comparison: "!IsMove" becomes `IfNot` on "IsMove". A bare name
  // keeps the default test, `If`.
  if (!threshold && name.starts_with('!')) {
    condition.test = ConditionTest::IfNot;
    name = Trim(name.substr(1));
  }
  std::optional<int> parameter = graph.ParameterIndex(name);
  if (!parameter) element.Fail(fmt::format("no parameter \"{}\"", name));
  condition.parameter = *parameter;
  const ParameterKind kind = graph.parameters[*parameter].kind;
  const bool numeric = kind == ParameterKind::Float || kind == ParameterKind::Int;
  if (threshold) {
    if (!numeric) element.Fail(fmt::format("\"{}\" is no number to compare", name));
    // Exact equality is too brittle for a computed float, so `==` and `!=` are left to ints.
    if (kind == ParameterKind::Float &&
        (condition.test == ConditionTest::Equals || condition.test == ConditionTest::NotEqual)) {
      element.Fail(fmt::format("the float \"{}\" can only be compared with > and <", name));
    }
    condition.threshold = ReadNumber(element, *threshold, "threshold");
  } else if (numeric || (kind == ParameterKind::Trigger && condition.test == ConditionTest::IfNot)) {
    element.Fail(fmt::format("\"{}\" cannot be tested in \"{}\"", name, term));
  }
  return condition;
}

}  // namespace

std::optional<int> AnimatorGraph::ParameterIndex(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::optional<int> AnimatorGraph::StateIndex(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

AnimatorGraph AnimatorGraph::Parse(const XmlElement& root) {
  if (root.tag != "Animator") root.Fail("an animator graph starts with <Animator>");
  AnimatorGraph graph;
  // Names first, so that transitions may point forwards.
  for (const XmlElement& element : root.children) {
    // The tag itself names the kind, so <Bool>, <Float>, <Int> and <Trigger> declare parameters.
    if (std::optional<ParameterKind> kind = ParseEnum<ParameterKind>(element.tag)) {
      AnimatorParameter parameter{element.Require("name"), *kind};
      if (graph.ParameterIndex(parameter.name)) element.Fail(fmt::format("\"{}\" twice", parameter.name));
      if (std::optional<std::string_view> value = element.Find("value")) {
        // Both kinds are stored as 1 or 0, so a trigger with the value "true" starts out set.
        if (*kind == ParameterKind::Bool || *kind == ParameterKind::Trigger) {
          if (*value != "true" && *value != "false") element.Fail("value is true or false");
          parameter.initial = *value == "true";
        } else {
          parameter.initial = ReadNumber(element, *value, "value");
        }
      }
      graph.parameters.push_back(std::move(parameter));
    } else if (element.tag == "State") {
      AnimatorStateInfo state{element.Require("name"), element.Get("clip")};
      // "Any" is reserved, because a transition's `from` uses that word for every state.
      if (graph.StateIndex(state.name) || state.name == "Any") element.Fail(fmt::format("\"{}\" twice", state.name));
      if (std::optional<std::string_view> speed = element.Find("speed")) {
        state.speed = ReadNumber(element, *speed, "speed");
      }
      state.loop = element.Get("loop", "false") == "true";
      graph.states.push_back(std::move(state));
    } else if (element.tag != "Transition") {
      element.Fail(fmt::format("unknown element <{}>", element.tag));
    }
  }
  if (graph.states.empty()) root.Fail("an animator needs a state");
  if (std::optional<std::string_view> name = root.Find("default")) {
    std::optional<int> state = graph.StateIndex(*name);
    if (!state) root.Fail(fmt::format("no state \"{}\"", *name));
    graph.defaultState = *state;
  }

  for (const XmlElement& element : root.children) {
    if (element.tag != "Transition") continue;
    AnimatorTransition transition;
    auto state = [&](const std::string& name) {
      std::optional<int> index = graph.StateIndex(name);
      if (!index) element.Fail(fmt::format("no state \"{}\"", name));
      return *index;
    };
    const std::string from = element.Require("from");
    // Only `from` understands "Any"; in `to` it fails as an unknown state.
    transition.from = from == "Any" ? AnimatorTransition::kAnyState : state(from);
    transition.to = state(element.Require("to"));
    const std::string when = element.Get("when");
    for (std::string_view term : Split(when, ',')) {
      // Blank terms are skipped, so an empty `when` or a trailing comma adds no condition.
      if (!Trim(term).empty()) transition.conditions.push_back(ReadCondition(graph, element, Trim(term)));
    }
    if (std::optional<std::string_view> exit = element.Find("exit")) {
      transition.exitTime = ReadNumber(element, *exit, "exit");
    } else if (transition.conditions.empty()) {
      transition.exitTime = 1;
    }
    // Such a transition would pull every other state away at its exit time, with nothing to hold
    // it back.
    if (transition.conditions.empty() && transition.from == AnimatorTransition::kAnyState) {
      element.Fail("a transition from any state needs a condition");
    }
    if (std::optional<std::string_view> duration = element.Find("duration")) {
      // A negative fade is raised to 0, which the machine plays as a cut.
      transition.duration = std::max(ReadNumber(element, *duration, "duration"), 0.f);
    }
    transition.toSelf = element.Get("toSelf", "false") == "true";
    graph.transitions.push_back(std::move(transition));
  }
  return graph;
}

}  // namespace zenth

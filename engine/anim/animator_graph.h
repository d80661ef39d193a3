#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"

namespace zenth {

struct XmlElement;

ENUM(ParameterKind, Bool, Float, Int, Trigger);
ENUM(ConditionTest, If, IfNot, Greater, Less, Equals, NotEqual);

struct AnimatorParameter {
  std::string name;
  ParameterKind kind = ParameterKind::Bool;
  float initial = 0;
};

struct AnimatorCondition {
  int parameter = 0;
  ConditionTest test = ConditionTest::If;
  float threshold = 0;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;
  int to = 0;
  /// All must hold. The triggers among them are used up when the transition is taken.
  std::vector<AnimatorCondition> conditions;
  /// In passes of the clip (1 is its end); a transition with an exit time waits for it.
  std::optional<float> exitTime;
  /// Seconds of cross-fade.
  float duration = 0;
  /// Whether a transition from any state may restart the state it is in.
  bool toSelf = false;
};

struct AnimatorStateInfo {
  std::string name;
  std::string clip;
  float speed = 1;
  bool loop = false;
};

/// The states, parameters and transitions of an animated model, read from XML:
///
///     <Animator default="idle">
///       <Bool name="IsMove"/> <Float name="Speed" value="1"/> <Int name="Combo"/> <Trigger name="DeadTrigger"/>
///       <State name="idle" clip="idle" loop="true"/>
///       <State name="run" clip="run" loop="true" speed="1.2"/>
///       <Transition from="idle" to="run" when="IsMove, Speed > 0.1" duration="0.1"/>
///       <Transition from="attack" to="idle" exit="1" duration="0.1"/>
///       <Transition from="Any" to="dead" when="DeadTrigger"/>
///     </Animator>
///
/// A condition is `Name` (a bool that is true, or a trigger that is set), `!Name`, or a number parameter compared
/// with `>`, `<`, `==` or `!=`. A transition without conditions leaves at exit time 1 unless it names another. The
/// default state is the first unless `default` names one. From any state, transitions are tried first, in file order,
/// and they may interrupt a cross-fade; a state's own transitions wait until its fade-in is over.
struct AnimatorGraph {
  /// Throws `ContentError` naming the file and line of what is wrong.
  static AnimatorGraph Parse(const XmlElement& root);

  std::optional<int> ParameterIndex(std::string_view name) const;
  std::optional<int> StateIndex(std::string_view name) const;

  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorStateInfo> states;
  std::vector<AnimatorTransition> transitions;
  int defaultState = 0;
};

}  // namespace zenth

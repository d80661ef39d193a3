#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/ui/touch_phase.h"

namespace zenth {

/// One finger on the screen, or the mouse with its left button down, which is always touch 0. Positions are pixels
/// of the drawable, as the cameras count them: from the lower left corner, y up.
struct Touch {
  int fingerId = 0;
  Vec2 position{0};
  /// Since the frame before.
  Vec2 deltaPosition{0};
  TouchPhase phase = TouchPhase::Began;
};

/// What the player does with touches, keys and text, as it stood at the start of this frame.
///
/// The host feeds events in with the `Press...`, `Move...`, `Release...` and `Enter...` calls; tests and the playtest
/// driver call the same ones, so what they do goes the way a real finger goes. The events take effect at the next
/// `BeginFrame`. A touch or key that goes down and up between two frames is seen down for one frame and up on the next.
class Input {
 public:
  // ---- Reading, during a frame.
  static int touchCount();
  /// Throws when out of range. In order of first contact.
  static const Touch& GetTouch(int index);
  static const std::vector<Touch>& touches();

  /// Keys by name, in any case: "Escape", "Return", "Space", "Backspace", "A", "Left", "F1".
  /// Names are those of the window system; other names work as they are written.
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  /// The keys that went down this frame, in order, by their proper names ("Backspace").
  static const std::vector<std::string>& keysDown();
  /// The back key of a phone; Escape on a desktop.
  static bool BackPressed() { return GetKeyDown(kBackKey); }
  static constexpr std::string_view kBackKey = "Escape";

  /// The text typed since the last frame, as the input method finished it.
  static const std::string& inputString();
  /// What the input method is composing and has not yet given, to show under the caret.
  static const std::string& compositionString();

  /// Shows the system's text entry (an input method, a phone's keyboard).
  static void StartTextInput();
  static void StopTextInput();
  static bool IsTextInputActive();

  // ---- Feeding: from the host's events, a test or the playtest driver.
  static void PressTouch(int fingerId, Vec2 position);
  static void MoveTouch(int fingerId, Vec2 position);
  static void ReleaseTouch(int fingerId, Vec2 position);
  /// The system took the touch away: a call came in, or a gesture of its own.
  static void CancelTouch(int fingerId);
  static void PressKey(std::string_view name);
  static void ReleaseKey(std::string_view name);
  static void EnterText(std::string_view text);
  static void Compose(std::string_view text);

  /// Applies what came in since the frame before. The host calls it at the start of each frame.
  static void BeginFrame();
  /// Lets go of every touch and key, as when the window loses the focus and would not hear them let go.
  static void ReleaseAll();
  /// Forgets every touch, key and pending event at once.
  static void Reset();

  /// How the host switches its text entry on and off; without one, text entry is only a flag.
  static void SetTextInputSwitch(std::function<void(bool on)> turn);
};

}  // namespace zenth

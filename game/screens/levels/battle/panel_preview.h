#pragma once

#include <string>

#include "engine/scene/component.h"

namespace zenth {

/// Shows one panel template on its own, initialised and shown as its manager would, for looking at it. Not part of
/// the game's flow: a preview scene holds it and a host message names the panel.
class PanelPreview final : public Component {
 public:
  /// The name of a template in "UI/Panel/".
  void Preview(std::string panel);

 private:
  REFLECT(PanelPreview, Component, METHODS(Preview));
};

}  // namespace zenth

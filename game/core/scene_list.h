#pragma once

#include <string>
#include <vector>

namespace zenth {

/// The scenes by build index: the logo first, then the start scene, then the menu.
inline const std::vector<std::string> kBuildList = {"LogoScene", "StartScene", "UIScene"};
inline constexpr int kLogoSceneIndex = 0;
inline constexpr int kStartSceneIndex = 1;

/// Gives the engine the build list; the game calls it before the first scene loads.
void UseBuildList();

}  // namespace zenth

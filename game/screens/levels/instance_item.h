#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/ui/base_panel.h"

namespace zenth {

/// One daily instance chapter on the chapter panel's instance page, with today's attempts.
class InstanceItem final : public BaseItem {
 public:
  Ref<Text> instanceName, challengeCount;
  Ref<Sprite> instanceIcon;
  Ref<Node> enterClickGo, lockGO;
  int chapterId = 1, levelType = 2, difficulty = 0;

  void Init(int type, int difficult, const std::string& chapterID);
  void RefreshInformation();
  void Show() { RefreshInformation(); }
  void OnResume() { RefreshInformation(); }
  void VipLevelChangeEvent(int curVipLevel);
  /// Attempts left today (the instance tab's red dot).
  bool HaveLeftCount() const;
  void OnItemClick() override;

  REFLECT(InstanceItem, BaseItem, FIELDS(instanceName, challengeCount, instanceIcon, enterClickGo, lockGO),
          METHODS(OnItemClick));
};

}  // namespace zenth

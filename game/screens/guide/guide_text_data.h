#pragma once

#include <string>

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "game/data/csv_data.h"
#include "game/ui/widgets.h"

namespace zenth {

class Node;
class TouchBox;

/// Which dialogue box a step keeps.
ENUM(RoleDir, Left = 0, Right = 1, None = 2);
/// Whether a tap anywhere or only a tap on the target goes on.
ENUM(ClickType, FullScreen = 0, Button = 1);
/// The side a panel slides in from; a target registered while its panel stood outside is brought back by it.
ENUM(UIAnimDir, Left = 0, Right = 1, Top = 2, Bottom = 3, None = 4);

/// Where a step's pieces stand on screen, worked out once when its target registers. A zero vector hides the piece.
struct GuideInfo {
  Ref<TouchBox> boxCollider;
  /// Null in the record of a step without a target.
  Ref<Node> trans;
  Vec3 maskPos{0}, maskSize{0};
  Vec3 fingerPos{0};
  FingerAnimation::FingerType fingerType = FingerAnimation::FingerType::None;
  Vec3 maskBgPos{0}, maskBgSize{0};
  Vec3 clickPos{1, 1, 1};
  /// Half the tap area.
  Vec3 clickSize{1920, 1080, 0};
  UIAnimDir dir = UIAnimDir::None;
  /// The target's middle on screen.
  Vec3 realPos{0};
};

/// The tutorial's steps, one row a step, grouped by guide in hundreds: guide n runs n*100+1, n*100+2, ... through
/// `NextID` to a row whose `NextID` is 0. A table that fails to load is logged and the game goes on without steps.
class GuideTextData final : public ICSVData<GuideTextData> {
 public:
  static constexpr const char* kName = "GuideTextData";
  GuideTextData();

  int GetIsShowBG(int id) const { return GetPropertyToInt("IsShowBG", id); }
  std::string GetGuideText(int id) const { return GetProperty("GuideText", id); }
  std::string GetRoleSprite(int id) const { return GetProperty("RoleSprite", id); }
  RoleDir GetRoleDir(int id) const;
  FingerAnimation::FingerType GetFingerType(int id) const;
  bool HaveFinger(int id) const;
  std::string GetEvent(int id) const { return GetProperty("Event", id); }
  std::string GetClickAction(int id) const { return GetProperty("ClickAction", id); }
  int GetNextID(int id) const { return GetPropertyToInt("NextID", id); }
  int GetAwardPropID(int id) const { return GetPropertyToInt("AwardPropID", id); }
  int GetAwardPropCount(int id) const { return GetPropertyToInt("AwardPropCount", id); }
  ClickType GetClickType(int id) const { return GetEnum<ClickType>("ClickType", id); }
  bool HasStep(int id) const { return !GetProperty("ClickType", id).empty(); }

  /// The record of step `id` for a target standing at `trans`.
  GuideInfo GetGuideInfo(int id, Node* trans, UIAnimDir curDir) const;
  /// Where a target registered at `pos` stands once its panel has slid in; z is 0.
  static Vec3 GetRealPos(Vec3 pos, UIAnimDir dir);

 private:
  friend class ICSVData<GuideTextData>;
  explicit GuideTextData(Unloaded u) : ICSVData(u) {}
};

}  // namespace zenth

#include "game/screens/guide/guide_text_data.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/ui/touch.h"

namespace zenth {

namespace {
// Panels stand this far outside the screen while they are slid out.
constexpr float kSlideDistance = 1000;
}  // namespace

GuideTextData::GuideTextData() : ICSVData(Unloaded{}) {
  try {
    InitData(kName);
  } catch (const std::exception& error) {
    // The tutorial is never worth a crash: the game goes on with the rows that were read.
    Log::Error("{}\n{}", error.what(), "GuideTextData: the table did not load");
  }
}

RoleDir GuideTextData::GetRoleDir(int id) const {
  if (Trim(GetProperty("RoleDir", id)).empty()) return RoleDir::None;
  return GetEnum<RoleDir>("RoleDir", id);
}

FingerAnimation::FingerType GuideTextData::GetFingerType(int id) const {
  if (Trim(GetProperty("FingerType", id)).empty()) return FingerAnimation::FingerType::None;
  return GetEnum<FingerAnimation::FingerType>("FingerType", id);
}

bool GuideTextData::HaveFinger(int id) const { return GetFingerType(id) != FingerAnimation::FingerType::None; }

Vec3 GuideTextData::GetRealPos(Vec3 pos, UIAnimDir dir) {
  switch (dir) {
    case UIAnimDir::Left:
      return {pos.x + kSlideDistance, pos.y, 0};
    case UIAnimDir::Right:
      return {pos.x - kSlideDistance, pos.y, 0};
    case UIAnimDir::Top:
      return {pos.x, pos.y - kSlideDistance, 0};
    case UIAnimDir::Bottom:
      return {pos.x, pos.y + kSlideDistance, 0};
    default:
      return {pos.x, pos.y, 0};
  }
}

GuideInfo GuideTextData::GetGuideInfo(int id, Node* trans, UIAnimDir curDir) const {
  GuideInfo info;
  if (!trans) return info;
  // A marker without a box of its own inside a button stands for the button, so that one button can be the target
  // of several steps.
  info.boxCollider = trans->GetComponent<TouchBox>();
  if (!info.boxCollider && trans->Parent()) info.boxCollider = trans->Parent()->GetComponent<TouchBox>();
  const Vec2 center = info.boxCollider ? info.boxCollider->center : Vec2(0);
  const Vec2 size = info.boxCollider ? info.boxCollider->Extent() : Vec2(0);
  Node* boxNode = info.boxCollider ? info.boxCollider->node() : trans;
  info.realPos = GetRealPos(boxNode->Position(), curDir) + Vec3(center.x, center.y, 0);
  info.dir = curDir;
  info.trans = trans;
  // A step that the table lacks (the bake reports it) is a tap anywhere rather than a fault.
  const ClickType click = HasStep(id) ? GetClickType(id) : ClickType::FullScreen;
  if (click == ClickType::FullScreen) {
    info.clickPos = Vec3(1, 1, 0);
    info.clickSize = Vec3(1920, 1080, 0);
  } else {
    info.clickPos = info.realPos;
    info.clickSize = Vec3(size.x, size.y, 0);
  }
  if (HaveFinger(id)) {
    info.fingerPos = Vec3(info.realPos.x + 30, info.realPos.y - 30, -10);
    info.fingerType = GetFingerType(id);
  }
  if (GetIsShowBG(id) == 1) {
    info.maskPos = info.maskBgPos = info.realPos;
    info.maskSize = info.maskBgSize = Vec3(size.x, size.y, 0);
  }
  return info;
}

}  // namespace zenth

#include "game/screens/guide/guide_panel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/strings.h"
#include "engine/ui/ui_system.h"
#include "game/battle/actors/joy_touch.h"
#include "game/data/player_data.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/guide/guide_event.h"
#include "game/screens/shop/awards/award_panels.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/ui_manager.h"

namespace zenth {

namespace {

bool IsZero(Vec3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

bool RewardShown() { return SummonAwardPanel::Instance && SummonAwardPanel::Instance->node()->ActiveInHierarchy(); }

// The speech moves above the middle when the target lies below this line, so that it never hides the target.
constexpr float kLowTargetLine = -60;
// What the speech covers, below and above: its box and portrait span these heights and this width.
constexpr float kLowSpeechTop = -160, kHighSpeechBottom = 225, kSpeechLeft = -700, kSpeechRight = 720;
// The frame's glow lies outside the cut-out.
constexpr float kFrameMargin = 28;

}  // namespace

void GuideDialogTextShow::SetText(const std::string& str) {
  if (!easyText) easyText = node()->GetComponent<Text>();
  CancelInvoke("TextAnima");
  index = -1;
  origStr = str;
  TextAnima();
  if (index < CharacterCount(origStr)) InvokeRepeating("TextAnima", 0.05f, 0.05f);
}

void GuideDialogTextShow::TextAnima() {
  index += 2;
  const std::u32string characters = DecodeUtf8(origStr);
  const int length = static_cast<int>(characters.size());
  if (index < length) {
    if (easyText) easyText->SetText(EncodeUtf8(std::u32string_view(characters).substr(0, index)));
    return;
  }
  index = length;
  if (easyText) easyText->SetText(origStr);
  CancelInvoke("TextAnima");
}

void GuidePanel::Init() {
  Instance = this;
  BasePanel::Init();
  // The dark screen and the tap area are the nodes of the mask and of the tap's box.
  if (!bg && mask) bg = mask->node();
  if (!clickAreaTrans && clickAreaBox) clickAreaTrans = clickAreaBox->node();
  if (!dialogTextShow && leftDialogText) dialogTextShow = leftDialogText->node()->GetComponent<GuideDialogTextShow>();
  if (clickAreaBox) clickAreaBox->down.Add(this, &GuidePanel::OnTapAreaDown);
  GuideEvent::Instance().Init();
}

void GuidePanel::Show() { BasePanel::Show(); }

void GuidePanel::Hide() {
  BasePanel::Hide();
  node()->SetActive(false);
}

void GuidePanel::ShowGuideBuyId(int id) {
  SetDataById(id);
  if (InMenuScene()) {
    if (UIManager::Instance) UIManager::Instance->ShowPanel(PanelType::GuidePanel, PanelPopUpState::UnPopUp);
  } else if (GameUIManager::Instance) {
    GameUIManager::Instance->ShowPanel(PanelType::GuidePanel, PanelPopUpState::UnPopUp);
  } else {
    // An overlay without a manager (a test, a loading screen) shows itself.
    node()->SetActive(true);
  }
}

void GuidePanel::SetDataById(int id) {
  const GuideTextData& table = GuideTextData::Instance();
  CancelInvoke("ShowWaitingStep");
  waitingStep = 0;
  curGuideId = id;
  const GuideInfo info = GuideEvent::Instance().GetGuideInfo(id);
  if (PlayerData::Instance().IsLoaded()) PlayerData::Instance().GuideData().guideId = id;
  const bool showBg = table.GetIsShowBG(id) == 1;
  if (bg) bg->SetActive(showBg);

  const std::string text = table.GetGuideText(id);
  const bool speaks = !text.empty();
  for (Node* box : {leftDialog.get(), rightDialog.get()}) {
    if (box) box->SetActive(speaks);
  }
  for (Text* line : {leftDialogText.get(), rightDialogText.get()}) {
    if (!line) continue;
    line->node()->SetActive(speaks);
    if (speaks) line->SetText(text);
  }
  if (dialogBgSprite) dialogBgSprite->node()->SetActive(speaks);
  if (speaks && !IsInvoking("ArrowFlash")) InvokeRepeating("ArrowFlash", 1, 0.5f);

  const std::string role = table.GetRoleSprite(id);
  for (Sprite* portrait : {leftRoleSprite.get(), rightRoleSprite.get()}) {
    if (!portrait) continue;
    portrait->node()->SetActive(!role.empty());
    if (!role.empty()) portrait->SetSprite(role);
  }
  if (!role.empty()) {
    const RoleDir side = table.GetRoleDir(id);
    if (side == RoleDir::Left) {
      if (leftDialog) leftDialog->SetActive(true);
      if (rightDialog) rightDialog->SetActive(false);
    } else if (side == RoleDir::Right) {
      if (leftDialog) leftDialog->SetActive(false);
      if (rightDialog) rightDialog->SetActive(true);
    }
  }

  // A registered target always gets its pieces, even one standing at the very middle of the screen: a zero vector
  // means "not shown" only for a step without a target.
  const bool hasTarget = info.trans != nullptr;
  shown = info;
  const FingerAnimation::FingerType finger = table.GetFingerType(id);
  if (fingerSprite) {
    const bool showFinger = (hasTarget || !IsZero(info.fingerPos)) && finger != FingerAnimation::FingerType::None;
    fingerSprite->node()->SetActive(showFinger);
    if (showFinger) fingerSprite->SetAnimation(finger);
  }
  const bool showHole = showBg && (hasTarget || !IsZero(info.maskPos)) && !IsZero(info.maskSize);
  if (mask) mask->holeSize = showHole ? Vec2(info.maskSize.x, info.maskSize.y) : Vec2(0);
  if (maskBG) {
    const bool showFrame = showBg && (hasTarget || !IsZero(info.maskBgPos)) && !IsZero(info.maskBgSize);
    maskBG->node()->SetActive(showFrame);
    if (showFrame) maskBG->SetDimensions(Vec2(info.maskBgSize.x + kFrameMargin, info.maskBgSize.y + kFrameMargin));
  }
  if (clickAreaTrans) {
    const bool showClick = hasTarget || !IsZero(info.clickPos);
    clickAreaTrans->SetActive(showClick);
    if (showClick) {
      const Vec2 area(info.clickSize.x * 2, info.clickSize.y * 2);
      if (clickAreaBox) clickAreaBox->size = area;
      if (auto* look = clickAreaTrans->GetComponent<Sprite>()) look->SetDimensions(area);
    }
  }
  if (hasTarget) {
    PlaceAt(info.realPos);
  } else {
    if (fingerSprite) fingerSprite->node()->SetPosition(info.fingerPos);
    if (mask) mask->holeCenter = Vec2(info.maskPos.x, info.maskPos.y);
    if (maskBG) maskBG->node()->SetPosition(Vec3(info.maskBgPos.x, info.maskBgPos.y, 0));
    if (clickAreaTrans) clickAreaTrans->SetPosition(Vec3(info.clickPos.x, info.clickPos.y, 0));
    if (dialogRoot && dialogLowSpot) dialogRoot->SetLocalPosition(dialogLowSpot->LocalPosition());
  }

  CancelInvoke("DelayCallEvent");
  Invoke("DelayCallEvent", 0.1f);
  CollectInfoEvent::SendEvent(CollectEventType::Guide, {"step", std::to_string(id)});
}

void GuidePanel::PlaceAt(Vec3 at) {
  if (fingerSprite) fingerSprite->node()->SetPosition(Vec3(at.x + 30, at.y - 30, -10));
  if (mask) mask->holeCenter = Vec2(at.x, at.y);
  if (maskBG) maskBG->node()->SetPosition(Vec3(at.x, at.y, 0));
  if (clickAreaTrans) clickAreaTrans->SetPosition(Vec3(at.x, at.y, 0));
  // A tap anywhere goes on: round a target near one edge of a screen wider than the design, the area must still
  // reach the other edge.
  const GuideTextData& table = GuideTextData::Instance();
  if (clickAreaTrans && table.HasStep(curGuideId) && table.GetClickType(curGuideId) == ClickType::FullScreen) {
    const Vec2 half = UiSystem::Instance().space().visible / 2.0f;
    const Vec2 area(std::max(shown.clickSize.x * 2, 2 * (std::abs(at.x) + half.x)),
                    std::max(shown.clickSize.y * 2, 2 * (std::abs(at.y) + half.y)));
    if (clickAreaBox) clickAreaBox->size = area;
    if (auto* look = clickAreaTrans->GetComponent<Sprite>()) look->SetDimensions(area);
  }
  // The speech keeps clear of the target: below it unless the target reaches down into the speech's place.
  if (dialogRoot) {
    const Vec2 size = shown.boxCollider ? shown.boxCollider->Extent() : Vec2(0);
    const float bottom = at.y - size.y / 2, top = at.y + size.y / 2;
    const bool wide = at.x + size.x / 2 > kSpeechLeft && at.x - size.x / 2 < kSpeechRight;
    bool high = at.y < kLowTargetLine;
    if (wide && size.y > 0) {
      const float underLow = std::max(0.f, kLowSpeechTop - bottom), overHigh = std::max(0.f, top - kHighSpeechBottom);
      high = underLow > overHigh;
    }
    if (Node* spot = high ? dialogHighSpot.get() : dialogLowSpot.get()) {
      dialogRoot->SetLocalPosition(spot->LocalPosition());
    }
  }
  shown.realPos = at;
}

void GuidePanel::LateUpdate() {
  if (!shown.trans || !shown.trans->ActiveInHierarchy()) return;
  const Vec2 center = shown.boxCollider ? shown.boxCollider->center : Vec2(0);
  Node* boxNode = shown.boxCollider ? shown.boxCollider->node() : shown.trans.get();
  const Vec3 at = boxNode->Position() + Vec3(center.x, center.y, 0);
  if (Vec3(at.x, at.y, 0) != shown.realPos) PlaceAt(Vec3(at.x, at.y, 0));
}

void GuidePanel::DelayCallEvent() {
  const std::string event = GuideTextData::Instance().GetEvent(curGuideId);
  if (!event.empty()) GuideEvent::Instance().node()->SendMessage(event);
}

void GuidePanel::HideSelf() {
  if (isInLoading) {
    node()->SetActive(false);
  } else if (InMenuScene()) {
    if (UIManager::Instance) UIManager::Instance->HideGuidePanel();
  } else if (GameUIManager::Instance) {
    GameUIManager::Instance->HideGuidePanel();
  } else {
    node()->SetActive(false);
  }
}

void GuidePanel::ClickNext() {
  const GuideTextData& table = GuideTextData::Instance();
  const int step = curGuideId;
  const std::string action = table.GetClickAction(step);
  const int next = table.GetNextID(step);
  if (next != 0) {
    const bool rewardBefore = RewardShown();
    if (!action.empty()) GuideEvent::Instance().node()->SendMessage(action);
    // The action may have started another guide; only the step still shown goes on.
    if (curGuideId != step) return;
    // A reward that the action brought up lies over the screen: the next step would point at a button under it, so
    // the overlay steps aside until the player has closed the reward.
    if (!rewardBefore && RewardShown()) {
      HideSelf();
      waitingStep = next;
      InvokeRepeating("ShowWaitingStep", 0.1f, 0.1f);
      return;
    }
    SetDataById(next);
    return;
  }
  HideSelf();
  if (!action.empty()) GuideEvent::Instance().node()->SendMessage(action);
}

void GuidePanel::ShowWaitingStep() {
  if (RewardShown()) return;
  CancelInvoke("ShowWaitingStep");
  if (const int step = std::exchange(waitingStep, 0); step != 0) ShowGuideBuyId(step);
}

void GuidePanel::OnTapAreaDown() {
  if (!shown.trans || !clickAreaBox || !shown.trans->GetComponent<JoyTouch>()) return;
  TouchBox* stick = shown.trans->GetComponent<TouchBox>();
  if (stick && UiSystem::Instance().HandOver(*clickAreaBox, *stick)) ClickNext();
}

void GuidePanel::ArrowFlash() {
  if (arrow) arrow->SetActive(!arrow->activeSelf());
}

}  // namespace zenth

/*
 * Runs the three-slot carousel of a chapter's levels and the details of the chosen one. InitData
 * must come first: it records the slot positions, fills the entries and selects level 1, and until
 * then Update ignores touches. After that each frame goes through MobileInput, where a drag pulls
 * the front card and the release turns the whole ring and refreshes the texts. Entries keep their
 * own slot number but read the slot positions from the panel through its static Instance.
 */
#include "game/screens/levels/instance_level_panel.h"

#include <fmt/format.h>

#include "engine/host/input.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/core/util.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/development/show/show_rules.h"
#include "game/screens/levels/instance_rules.h"
#include "game/screens/levels/level_information_panel.h"
#include "game/screens/levels/level_rules.h"
#include "game/screens/shop/awards/advert_award_data.h"
#include "game/screens/shop/awards/advert_offer.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

// The carousel's swipe catcher is on engine layer 5.
constexpr int kCarouselTouchLayer = 5;
constexpr std::uint32_t kCarouselTouchMask = 1u << kCarouselTouchLayer;
// Short enough to keep the card near the finger, yet it smooths the steps between two touch
// samples.
constexpr float kFollowTime = 0.1f;

// Shoots a ray along +z from far in front of the screen point, so the depth of the swipe area does
// not matter; the mask limits hits to its layer.
bool HitsCarousel(Vec2 point) {
  return Physics::Get().Raycast(Vec3(point.x, point.y, -100000), Vec3(0, 0, 1), 1e9f, kCarouselTouchMask).has_value();
}

}  // namespace

void CoinInstanceLevelItem::Init(int type, int difficult, int chapterId, int levelId) {
  levelType = type;
  difficulty = difficult;
  chapterID = chapterId;
  levelID = levelId;
  // A first fill stands the entry in its own level's slot; later fills leave it where the carousel turned it.
  if (curTransId == 0) curTransId = levelId;
  const int full = level_rules::FullLevelId(type, difficult, chapterId, levelId);
  const UILevelData& table = UILevelData::Instance();
  // Without a table row the card keeps its former picture and name, though its ids have already
  // changed.
  if (table.LineOf(std::to_string(full)) < 0) return;
  if (levelIcon) levelIcon->SetSprite(table.GetIconName(full));
  if (levelText) levelText->SetText(table.GetName(full));
}

void CoinInstanceLevelItem::SetCurTransId(int value) { curTransId = instance_rules::WrapCarousel(value); }

void CoinInstanceLevelItem::MovePos(bool IsForward) {
  curTransId = instance_rules::MoveSlot(curTransId, IsForward);
  const InstanceLevelPanel* panel = InstanceLevelPanel::Instance.get();
  // Slots count from 1 and the list from 0, so slot 3 slides to starPosList[2]. The slot number
  // has changed even when there is no position to slide to.
  if (!panel || curTransId < 1 || curTransId > static_cast<int>(panel->starPosList.size())) return;
  // A slide still running would pull the card towards its old slot.
  Tweens::Kill(node());
  Tween::LocalMove(node(), panel->starPosList[curTransId - 1], Util::kUIAnimTime).SetEase(Ease::OutQuad);
}

void InstanceLevelPanel::Init() {
  Instance = this;
  BasePanel::Init();
  if (swipeArea) swipeArea->layer = kCarouselTouchLayer;
}

void InstanceLevelPanel::OnDestroy() {
  // Clears the pointer only if it is still this panel, so a newer one that has taken its place
  // stays reachable.
  if (Instance.get() == this) Instance = nullptr;
}

// Searches by level, not by slot, so the result holds however the carousel is turned; null when no
// entry carries that level.
CoinInstanceLevelItem* InstanceLevelPanel::EntryOf(int level) const {
  for (const Ref<CoinInstanceLevelItem>& item : levelItemList)
    if (item && item->levelID == level) return item.get();
  return nullptr;
}

void InstanceLevelPanel::InitData(int type, int difficult, int chapterId) {
  levelType = type;
  difficulty = difficult;
  chapterID = chapterId;
  if (instanceTitle && InstanceData::Instance().LineOf(std::to_string(chapterId)) >= 0)
    instanceTitle->SetText(InstanceData::Instance().GetName(chapterId));
  // Recorded only once, before any entry has moved; on a later fill the cards may stand in turned
  // slots, and reading them again would mix up the order. A missing entry still adds a position to
  // keep the indexes matched to the slots.
  if (starPosList.empty()) {
    for (const Ref<CoinInstanceLevelItem>& item : levelItemList)
      starPosList.push_back(item ? item->node()->LocalPosition() : Vec3(0));
  }
  const int count = std::min(UILevelData::Instance().GetLevelCount(type, difficult, chapterId), 3);
  for (int i = 0; i < count && i < static_cast<int>(levelItemList.size()); ++i)
    if (levelItemList[i]) levelItemList[i]->Init(type, difficult, chapterId, i + 1);
  const int left =
      instance_rules::RemainingAttempts(PlayerData::Instance().GetInstanceLevelInfo(chapterId)->getRewardTimes,
                                        VipData::Instance().GetAddTranscriptTime(chapterId));
  // With no attempts left the button is both locked and greyed.
  if (EnterLevelBtnCollider) EnterLevelBtnCollider->SetInteractable(left > 0);
  if (changeToGrayMaterial) changeToGrayMaterial->SetGray(left <= 0);
  if (limitCountTxt) limitCountTxt->SetText(std::to_string(left));
  filled = true;
  // Forgets the shown level, so that RefreshInformation fills the texts again even when the same
  // chapter is reopened.
  shownLevelId = 0;
  SelectLevel(1);
  RefreshInformation(1);
}

void InstanceLevelPanel::SelectLevel(int levelId) {
  SetCurLevelID(levelId);
  // At most one turn a slot: a carousel that is not filled whole cannot bring every level to the front.
  for (size_t turn = 0; turn < levelItemList.size(); ++turn) {
    const CoinInstanceLevelItem* current = EntryOf(curLevelID);
    if (!current || current->CurTransId() == curLevelID) break;
    for (const Ref<CoinInstanceLevelItem>& item : levelItemList)
      if (item) item->MovePos(true);
  }
}

void InstanceLevelPanel::SetCurLevelID(int value) {
  // Wrapping lets callers step past either end: 3 + 1 becomes 1, and 1 - 1 becomes 3.
  curLevelID = instance_rules::WrapCarousel(value);
  if (!levelNameText) return;
  Node* name = levelNameText->node();
  Tweens::Kill(name);
  // A flip cut off half way leaves the name squashed, so the height is put back to 1 before the
  // new flip starts.
  name->SetLocalScale(Vec3(name->LocalScale().x, 1, name->LocalScale().z));
  // Shrinks the name to nothing and grows it back, each in half the animation time. The callback
  // holds its own Ref and tests it, as the node may be gone by then.
  Tween::ScaleY(name, 0, Util::kUIAnimTime / 2).OnComplete([name = Ref<Node>(name)] {
    if (name) Tween::ScaleY(name.get(), 1, Util::kUIAnimTime / 2);
  });
}

void InstanceLevelPanel::RefreshInformation(int levelId) {
  if (advertButton) advertButton->SetActive(BuildSetting::Instance().IsAdVersion);
  const int full = level_rules::FullLevelId(levelType, difficulty, chapterID, levelId);
  // Runs every frame without a touch: the texts are laid out again only when the level changed.
  if (full == shownLevelId) return;
  const UILevelData& table = UILevelData::Instance();
  if (table.LineOf(std::to_string(full)) < 0) return;
  // Set only once the row is found, so a level without one is looked up again on the next call.
  shownLevelId = full;
  if (levelNameText) levelNameText->SetText(table.GetName(full));
  if (levelDescText) levelDescText->SetText(table.GetDesc(full));
  if (vitalityConsumeText) vitalityConsumeText->SetText(std::to_string(table.GetCostStength(full)));
  const std::vector<int> drops = table.GetRewardPropId(full);
  for (size_t i = 0; i < mayDropPropList.size(); ++i) {
    Node* cell = mayDropPropList[i].get();
    if (!cell) continue;
    // Cells past the last drop are hidden: with 2 drops and 4 cells, the first two show icons and
    // the others are switched off. Drops beyond the number of cells are not shown.
    cell->SetActive(i < drops.size());
    if (i >= drops.size()) continue;
    if (Node* icon = cell->Find("Icon")) {
      if (auto* sprite = icon->GetComponent<Sprite>()) sprite->SetSprite(PropData::Instance().GetIconName(drops[i]));
    }
  }
}

void InstanceLevelPanel::EnterLevelOnClick() {
  PlayerData& data = PlayerData::Instance();
  data.SetCurLevelType(levelType);
  data.SetCurDifficulty(difficulty);
  data.SetCurChapterId(chapterID);
  data.SetCurLevelId(curLevelID);
  // The information panel is filled before it is shown, from the same four values just stored in
  // PlayerData.
  if (StoryLevelInformationPanel::Instance)
    StoryLevelInformationPanel::Instance->InitData(levelType, difficulty, chapterID, curLevelID);
  if (UIManager::Instance) UIManager::Instance->ShowPanel(PanelType::LevelInformationPanel, PanelPopUpState::UnPopUp);
}

void InstanceLevelPanel::AdvertButtonClick() {
  // The member pointer tells the shared offer code which award index in AdvertDataParam belongs to
  // this panel.
  OfferAdvertAward(this, ADSpot::TranscriptRedPackage, InstanceLevelAdvertAwardData::Instance(),
                   &AdvertDataParam::instanceLevelPropAwardIndex, CollectEventType::AD_RedPacket);
}

void InstanceLevelPanel::OnCloseButtonClick() {
  if (!UIManager::Instance) return;
  // Back from a battle this list may be the only panel left (the way back replaced the home screen): closing it
  // then goes home, as the top bar's back button does.
  UIManager::Instance->HidePanel();
  UIManager::Instance->CheckStack();
}

void InstanceLevelPanel::Update() {
  if (isCanTouch && filled) MobileInput();
}

void InstanceLevelPanel::MobileInput() {
  FollowFirstTouch(
      {[this](Vec2 point) { StartTouch(point); }, [this](Vec2 point) { MoveTouch(point); }, [this] { EndTouch(); }});
}

void InstanceLevelPanel::StartTouch(Vec2 point) {
  // A touch that begins off the carousel leaves isDown false, so MoveTouch ignores it and xDelta
  // stays 0 until the release.
  if (!HitsCarousel(point)) return;
  startTouchPos = Vec3(point, 0);
  isDown = true;
}

void InstanceLevelPanel::MoveTouch(Vec2 point) {
  if (!isDown) return;
  // Measured from where the touch began, not from the last frame: a start at x 400 and a finger
  // now at 340 give -60.
  xDelta = point.x - startTouchPos.x;
  CoinInstanceLevelItem* current = EntryOf(curLevelID);
  if (!current || starPosList.empty() || !instance_rules::FollowsDrag(xDelta)) return;
  const Vec3 front = starPosList[0];
  // Each sample replaces the previous follow tween, so the card heads only for the newest finger
  // position.
  Tweens::Kill(current->node());
  Tween::LocalMove(current->node(), Vec3(front.x + xDelta, front.y, front.z), kFollowTime);
}

void InstanceLevelPanel::EndTouch() {
  isDown = false;
  if (const int turn = instance_rules::SwipeTurn(xDelta); turn != 0) {
    SetCurLevelID(curLevelID + turn);
    // The ring turns against the level number. From level 1 a positive turn of 1 chooses level 2,
    // and moving every entry one slot back brings that card from slot 2 to slot 1, while level 1
    // wraps to slot 3.
    for (const Ref<CoinInstanceLevelItem>& item : levelItemList)
      if (item) item->MovePos(turn < 0);
  }
  RefreshInformation(curLevelID);
  // This also runs on frames without a touch, so a distance left standing would turn the carousel
  // again on the next frame.
  xDelta = 0;
}

}  // namespace zenth

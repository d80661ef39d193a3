/*
 * Runs the boss challenge screen, from the tap on a boss in the list to the loading of its battle
 * scene. A tapped ChallengeLevelItem stores the chosen level in PlayerData and calls InitData
 * before it asks for the panel, because Show needs the full level id for the vitality cost. Show
 * then refills the hero and mecha entries and picks one of each by calling their OnClick, the same
 * path a player's tap takes. ChoseCharacter and ChoseMecha write the pick to the profile and
 * refresh the fight value. ChallengeOnClick takes the vitality and starts the scene.
 */
#include "game/screens/levels/challenge_level_panel.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "game/core/public_scene_obj.h"
#include "game/core/udebug.h"
#include "game/core/util.h"
#include "game/data/data_manager.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/development/mecha_panel.h"
#include "game/screens/levels/boss_show_area.h"
#include "game/screens/levels/challenge_rules.h"
#include "game/screens/levels/chapter_panel.h"
#include "game/screens/levels/level_rules.h"
#include "game/screens/levels/panel_entries.h"
#include "game/screens/shop/awards/advert_award_data.h"
#include "game/screens/shop/awards/advert_offer.h"
#include "game/ui/tip_panel.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

// The groups' offsets from where the panels stand shown or hidden.
constexpr Vec3 kShowPos{0, 0, 0};
// The hide positions are added to the offsets below, so the left group travels between x -1355 and
// -455.
constexpr Vec3 kLeftHidePos{-900, 0, 0};
constexpr Vec3 kRightHidePos{900, 0, 0};
// Used without an offset: Show passes it along with the bottom group's own position from the
// template.
constexpr Vec3 kBottomHidePos{0, -400, 0};
constexpr Vec3 kLeftOffset{-455, 0, 0};
constexpr Vec3 kRightOffset{462, 105, 0};
// Serves both the entries' x positions and the scroll length, so the two have to change together:
// 5 mechas need 850.
constexpr float kPickSpacing = 170;

// The text is set before the panel is shown. Without the tip panel or the UI manager the message
// is dropped silently.
void SayTip(const std::string& text) {
  if (!TipPanel::Instance || !UIManager::Instance) return;
  TipPanel::Instance->SetTipText(text);
  UIManager::Instance->ShowPanel(PanelType::TipPanel, PanelPopUpState::PopUp);
}

// The cell must have a child named "Icon" with a Sprite; otherwise the old picture stays.
void ShowProp(Node* cell, int propId) {
  if (!cell) return;
  if (Node* iconNode = cell->Find("Icon")) {
    if (auto* sprite = iconNode->GetComponent<Sprite>()) sprite->SetSprite(PropData::Instance().GetIconName(propId));
  }
}

void Slide(Node* group, Vec3 to, Ease ease) {
  if (!group) return;
  // Show and Hide move the same groups in opposite directions, so a slide still running is ended
  // before the new one starts.
  Tweens::Kill(group);
  Tween::LocalMove(group, to, Util::kUIAnimTime).SetEase(ease);
}

}  // namespace

void ChallengeLevelItem::Init(int type, int difficult, int chapterID, const std::string& levelid, bool islock) {
  levelType = type;
  difficulty = difficult;
  chapterId = chapterID;
  // std::stoi throws on text that does not start with a number, so the row ids must be numeric.
  // The string itself stays the key for the table lookups below.
  levelId = std::stoi(levelid);
  isLock = islock;
  const ChallengeLevelData& table = ChallengeLevelData::Instance();
  if (bossIcon) {
    bossIcon->SetSprite(table.GetSpriteName(levelid));
    bossIcon->grey = isLock;
  }
  if (bossGradeText) bossGradeText->SetText(table.GetBossGrade(levelid));
  if (bossNameText) bossNameText->SetText(table.GetBossName(levelid));
  if (lockGO) lockGO->SetActive(isLock);
  if (enterGO) enterGO->SetActive(!isLock);
  // Clears the mark of an earlier use, so SetAlreadyChallenge has to be called after Init.
  if (alreadyGO) alreadyGO->SetActive(false);
}

void ChallengeLevelItem::SetAlreadyChallenge() {
  if (alreadyGO) alreadyGO->SetActive(true);
  if (enterGO) enterGO->SetActive(false);
  if (lockGO) lockGO->SetActive(false);
  if (bossIcon) bossIcon->grey = true;
  // Reuses the lock flag, which makes OnItemClick ignore a boss that has already been challenged.
  isLock = true;
}

void ChallengeLevelItem::OnItemClick() {
  // The tab's lock is tested first because it has a text to explain it; a tap on a locked boss
  // just does nothing.
  if (!ChapterPanel::IsUnLock(ChapterPanelType::Boss)) {
    SayTip(level_rules::TabLockedText(ChapterPanelType::Boss));
    return;
  }
  if (isLock) return;
  BaseItem::OnItemClick();
  PlayerData& data = PlayerData::Instance();
  data.SetCurLevelType(levelType);
  data.SetCurDifficulty(difficulty);
  data.SetCurChapterId(chapterId);
  data.SetCurLevelId(levelId);
  // Has to come before ShowPanel: the panel's Show reads the cost by the id that InitData builds.
  if (ChallengeLevelPanel::Instance) ChallengeLevelPanel::Instance->InitData(levelType, difficulty, chapterId, levelId);
  if (UIManager::Instance) UIManager::Instance->ShowPanel(PanelType::ChallengeLevelPanel, PanelPopUpState::UnPopUp);
}

// The same entry class serves heroes and mechas. Each Init sets its own pointer and clears the
// other, and OnClick tells the kind by which one is set. The "used" mark is cleared too.
void CharacterInfoItem::Init(const std::shared_ptr<CharacterGradeInfo>& gradeInfo) {
  if (allInfo) allInfo->SetActive(true);
  isAlreadyUse = false;
  if (alreadyUseGO) alreadyUseGO->SetActive(false);
  characterGradeInfo = gradeInfo;
  mechaGradeInfo = nullptr;
  // Both pointers are null by now, so an entry without a record ignores taps, though its old text
  // and icon remain.
  if (!gradeInfo) return;
  if (gradeText) gradeText->SetText(fmt::format("{}级", gradeInfo->grade));
  if (icon) icon->SetSprite(CharacterData::Instance().GetIconName(gradeInfo->id));
  ShowStarRow(stars.get(), gradeInfo->starGrade);
}

void CharacterInfoItem::Init(const std::shared_ptr<MechaGradeInfo>& gradeInfo) {
  // Brings the contents back after SetEmpty.
  if (allInfo) allInfo->SetActive(true);
  isAlreadyUse = false;
  if (alreadyUseGO) alreadyUseGO->SetActive(false);
  mechaGradeInfo = gradeInfo;
  characterGradeInfo = nullptr;
  if (!gradeInfo) return;
  // The grade shown is asked from PlayerData by id, while the stars come from the record itself.
  if (gradeText)
    gradeText->SetText(fmt::format("{}级", PlayerData::Instance().GetMechaGrade(gradeInfo->id, GradeType::Grade)));
  if (icon) icon->SetSprite(MechaData::Instance().GetUIIconName(gradeInfo->id));
  ShowStarRow(stars.get(), gradeInfo->starGrade);
}

// Passes its own node along so that the panel can attach the selection effect to it.
void CharacterInfoItem::OnClick() {
  if (isAlreadyUse || !ChallengeLevelPanel::Instance) return;
  if (characterGradeInfo) {
    ChallengeLevelPanel::Instance->ChoseCharacter(characterGradeInfo, node());
  } else if (mechaGradeInfo) {
    ChallengeLevelPanel::Instance->ChoseMecha(mechaGradeInfo, node());
  }
}

// Call after Init, which resets the flag. From then on OnClick returns at once.
void CharacterInfoItem::SetAlreadyUse() {
  isAlreadyUse = true;
  if (alreadyUseGO) alreadyUseGO->SetActive(true);
}

// Hides the contents only; the record pointers stay until the next Init.
void CharacterInfoItem::SetEmpty() {
  if (allInfo) allInfo->SetActive(false);
}

void ChallengeLevelPanel::Init() {
  BasePanel::Init();
  Instance = this;
  if (BossShowArea* area = node()->GetComponentInChildren<BossShowArea>(true)) {
    // The stage is part of this panel's template, built once with it per menu scene.
    if (PlayerData::Instance().IsLoaded()) area->Init();
  }
  // Without a loaded profile no entries are built here. Show asks PickEntry for them again, so
  // they can still be made later.
  if (PlayerData::Instance().IsLoaded()) {
    PlayerData& data = PlayerData::Instance();
    const auto& heroes = data.playerData.characterInfo->characterGradeInfoList.Ensure();
    for (size_t i = 0; i < heroes.size(); ++i)
      if (CharacterInfoItem* item = PickEntry(choseCharacterInfoList, canChoseCharacterContainer.get(), i))
        item->Init(heroes[i]);
    const auto& mechas = data.playerData.mechaInfo->mechaGradeInfoList;
    for (size_t i = 0; i < mechas.size(); ++i)
      if (CharacterInfoItem* item = PickEntry(choseMechaInfoList, canChoseMechaContainer.get(), i))
        item->Init(mechas[i]);
    if (mechaScroll) mechaScroll->SetContentLength(kPickSpacing * static_cast<float>(mechas.size()));
  }
  // Both side groups start hidden, so the first Show has a distance to slide them.
  if (leftContent) leftContent->SetLocalPosition(kLeftHidePos + kLeftOffset);
  if (rightContent) rightContent->SetLocalPosition(kRightHidePos + kRightOffset);
  // Remembered before Show first animates the group, because a position read later could be one
  // from the middle of a move.
  if (bottomContent) bottomContentPos = bottomContent->LocalPosition();
}

void ChallengeLevelPanel::OnDestroy() {
  // Clears the pointer only if it still names this panel, so destroying an old one does not drop a
  // newer one.
  if (Instance.get() == this) Instance = nullptr;
}

// Returns the existing entry, or loads one and appends it. Callers have to ask for 0, 1, 2 and so
// on, since a new entry goes to the end of the list whatever the index. Index 2 makes "Pick3" at x
// -5. The result is null when loading fails, and the list does not grow.
CharacterInfoItem* ChallengeLevelPanel::PickEntry(std::vector<Ref<CharacterInfoItem>>& list, Node* container,
                                                  size_t index) {
  if (index < list.size()) return list[index].get();
  auto* item = LoadPanelEntry<CharacterInfoItem>(
      node(), "CharacterInfoItem",
      {container, fmt::format("Pick{}", index + 1), Vec3(-345 + kPickSpacing * static_cast<float>(index), 0, 0), true});
  if (item) list.emplace_back(item);
  return item;
}

void ChallengeLevelPanel::InitData(int leveltype, int difficultyT, int chapterID, int levelid) {
  levelType = leveltype;
  difficulty = difficultyT;
  chapterId = chapterID;
  levelId = levelid;
  // Two ids are in use from here on: drops and vitality cost are looked up by this full id, the
  // boss's own row by levelId.
  uiLevelId = level_rules::FullLevelId(leveltype, difficultyT, chapterID, levelid);
  UDebug::LogInfo(fmt::format("首领挑战关卡：{}", uiLevelId));
  const ChallengeLevelData& table = ChallengeLevelData::Instance();
  const std::string row = std::to_string(levelId);
  if (bossGradeText) bossGradeText->SetText(table.GetBossGrade(row));
  if (bossNameText) bossNameText->SetText(table.GetBossName(row));
  const std::vector<int> drops = UILevelData::Instance().GetRewardPropId(uiLevelId);
  // With 3 drops and 5 cells the first three are filled and the rest hidden; drops beyond the
  // number of cells are not shown.
  for (size_t i = 0; i < mayDropPropList.size(); ++i) {
    if (!mayDropPropList[i]) continue;
    mayDropPropList[i]->SetActive(i < drops.size());
    if (i < drops.size()) ShowProp(mayDropPropList[i].get(), drops[i]);
  }
  // A row that lists fewer ids than the template has cells hides the rest.
  const std::vector<int> commendProps = table.GetCommendPropIdList(levelId);
  for (size_t i = 0; i < commendRewardPropList.size(); ++i) {
    if (!commendRewardPropList[i]) continue;
    commendRewardPropList[i]->SetActive(i < commendProps.size());
    if (i < commendProps.size()) ShowProp(commendRewardPropList[i].get(), commendProps[i]);
  }
  const std::vector<int> commendMechas = table.GetCommendMechaIdList(levelId);
  for (size_t i = 0; i < commendMechaList.size(); ++i) {
    if (!commendMechaList[i]) continue;
    // The list holds sprites, so the node behind each is switched to hide an unused one.
    commendMechaList[i]->node()->SetActive(i < commendMechas.size());
    if (i < commendMechas.size()) commendMechaList[i]->SetSprite(MechaData::Instance().GetUIIconName(commendMechas[i]));
  }
  if (BossShowArea::Instance) BossShowArea::Instance->Show(PanelType::ChallengeLevelPanel, BossModelName(row));
}

void ChallengeLevelPanel::Show() {
  BasePanel::Show();
  // Nothing to show before the profile is there.
  if (!PlayerData::Instance().IsLoaded()) return;
  PlayerData& data = PlayerData::Instance();
  ChallengeLevelInfo& record = data.levelJson().challengeLevelInfo;
  // A reference into the profile: the clear below empties the stored list, so each Show makes all
  // mechas available again.
  std::vector<int>& used = data.playerData.mechaInfo->challengeUsedMechaIdList;
  used.clear();
  // The picks are made afresh, so that the ones shown are the current hero and mecha even when another screen
  // changed those since.
  choseCharacterGradeInfo = nullptr;
  // Left set, the old pick would make ChoseMecha return at its check for the same id, and the
  // mecha would not be written back as the current one.
  choseMechaGradeInfo = nullptr;
  const auto& heroes = data.playerData.characterInfo->characterGradeInfoList.Ensure();
  std::vector<int> heroIds;
  for (size_t i = 0; i < heroes.size(); ++i) {
    if (CharacterInfoItem* item = PickEntry(choseCharacterInfoList, canChoseCharacterContainer.get(), i))
      item->Init(heroes[i]);
    heroIds.push_back(heroes[i]->id);
  }
  // Starts from the hero remembered by the last ChoseCharacter. No mecha is chosen yet, so the
  // fight value reads 0 until the mecha's turn below.
  if (const auto pick = challenge_rules::ShownPick(heroIds, record.bossChallengeCharacterID))
    choseCharacterInfoList[*pick]->OnClick();
  const auto& mechas = data.playerData.mechaInfo->mechaGradeInfoList;
  std::vector<int> mechaIds;
  for (size_t i = 0; i < mechas.size(); ++i) {
    CharacterInfoItem* item = PickEntry(choseMechaInfoList, canChoseMechaContainer.get(), i);
    // A failed entry adds neither a list item nor an id, which keeps mechaIds in step with
    // choseMechaInfoList, so the picked index fits both.
    if (!item) continue;
    item->Init(mechas[i]);
    // Has to follow Init, which would wipe the mark.
    if (std::ranges::find(used, mechas[i]->id) != used.end()) item->SetAlreadyUse();
    mechaIds.push_back(mechas[i]->id);
  }
  if (mechaScroll) mechaScroll->SetContentLength(kPickSpacing * static_cast<float>(mechas.size()));
  if (const auto pick = challenge_rules::ShownPick(mechaIds, record.bossChallengeMechaID, used)) {
    choseMechaInfoList[*pick]->OnClick();
  } else {
    // No mecha can be picked: the preview is emptied and the enter button greyed. ChoseMecha
    // undoes both.
    if (alreadyChoseMecha) alreadyChoseMecha->SetEmpty();
    choseMechaGradeInfo = nullptr;
    if (enterBtn) enterBtn->SetGray(true);
    if (selectMechaEffect) {
      // The effect may still hang on the entry of an earlier pick, so it goes back to the panel
      // before it is switched off.
      selectMechaEffect->SetParent(node(), false);
      selectMechaEffect->SetActive(false);
    }
  }
  // Needed for the case without a mecha, where no pick has refreshed the number.
  SetFightValue();
  vitalityConsume = UILevelData::Instance().GetCostStength(uiLevelId);
  if (vitalityConsumeText) vitalityConsumeText->SetText(std::to_string(vitalityConsume));
  if (advertButton) advertButton->SetActive(BuildSetting::Instance().IsAdVersion);
  Slide(leftContent.get(), kShowPos + kLeftOffset, Ease::OutBack);
  Slide(rightContent.get(), kShowPos + kRightOffset, Ease::OutBack);
  if (bottomContent) Util::MoveFromAnimation(bottomContent.get(), kBottomHidePos, bottomContentPos);
}

// The bottom group is not slid out, as Show starts its move from the hide position anyway.
void ChallengeLevelPanel::Hide() {
  BasePanel::Hide();
  if (BossShowArea::Instance) BossShowArea::Instance->Hide();
  Slide(leftContent.get(), kLeftHidePos + kLeftOffset, Ease::InQuad);
  Slide(rightContent.get(), kRightHidePos + kRightOffset, Ease::InQuad);
}

void ChallengeLevelPanel::ChoseCharacter(const std::shared_ptr<CharacterGradeInfo>& gradeInfo, Node* trans) {
  // A second tap on the chosen hero changes nothing and does not restart the effect.
  if (!gradeInfo || (choseCharacterGradeInfo && choseCharacterGradeInfo->id == gradeInfo->id)) return;
  choseCharacterGradeInfo = gradeInfo;
  if (alreadyChoseCharacter) alreadyChoseCharacter->Init(gradeInfo);
  PlayerData& data = PlayerData::Instance();
  data.SetCurrentCharacterId(gradeInfo->id);
  // Kept apart from the current hero, which other screens may change; Show reads this id to
  // restore the choice.
  data.levelJson().challengeLevelInfo.bossChallengeCharacterID = gradeInfo->id;
  // Comes after the current hero is set, because the total is taken at the moment of the call.
  SetFightValue();
  if (selectCharacterEffect && trans) {
    selectCharacterEffect->SetActive(true);
    // One effect node is shared by the hero entries. Moving it to a new parent without keeping its
    // world place, then resetting position and scale, centres it on the tapped entry.
    selectCharacterEffect->SetParent(trans, false);
    selectCharacterEffect->SetLocalPosition(Vec3(0));
    selectCharacterEffect->SetLocalScale(1);
  }
}

// Works as ChoseCharacter does, and also frees the enter button that Show greys when there is no
// mecha.
void ChallengeLevelPanel::ChoseMecha(const std::shared_ptr<MechaGradeInfo>& gradeInfo, Node* trans) {
  if (!gradeInfo || (choseMechaGradeInfo && choseMechaGradeInfo->id == gradeInfo->id)) return;
  choseMechaGradeInfo = gradeInfo;
  if (alreadyChoseMecha) alreadyChoseMecha->Init(gradeInfo);
  PlayerData& data = PlayerData::Instance();
  data.levelJson().challengeLevelInfo.bossChallengeMechaID = gradeInfo->id;
  data.SetCurrentMechaID(gradeInfo->id);
  SetFightValue();
  if (enterBtn) enterBtn->SetGray(false);
  if (selectMechaEffect && trans) {
    selectMechaEffect->SetActive(true);
    selectMechaEffect->SetParent(trans, false);
    selectMechaEffect->SetLocalPosition(Vec3(0));
    selectMechaEffect->SetLocalScale(1);
  }
}

void ChallengeLevelPanel::SetFightValue() {
  if (!fightCountText) return;
  // Without a mecha there is nothing to fight with, so 0 is shown instead of the total.
  if (!choseMechaGradeInfo) {
    fightCountText->SetText("0");
    return;
  }
  // The total that the rank lists store, taken now: the stored one is refreshed only while someone listens.
  fightCountText->SetText(std::to_string(DataManager::Instance().GetTotalProperty()->GetFightValue()));
}

void ChallengeLevelPanel::ChallengeOnClick() {
  // Checked here as well, so entering without a mecha does not depend on how the greyed button
  // behaves.
  if (!choseMechaGradeInfo) return;
  PlayerData& data = PlayerData::Instance();
  // Read again at the tap, so the price charged belongs to the level set by the latest InitData.
  vitalityConsume = UILevelData::Instance().GetCostStength(uiLevelId);
  // An exact match is enough: 10 vitality pays a cost of 10 and leaves 0.
  if (data.Vitality() < vitalityConsume) {
    SayTip("体力不足");
    return;
  }
  DataManager::Instance().ClearPropertyDict();
  const std::string scene = challenge_rules::ChallengeSceneName(uiLevelId);
  data.SetVitality(data.Vitality() - vitalityConsume);
  if (!PublicSceneObj::Instance) return;
  // The name is set before loading starts, so it is already current when LoadGameScene runs.
  PublicSceneObj::Instance->CurrentSceneName = scene;
  PublicSceneObj::Instance->LoadGameScene(scene);
}

void ChallengeLevelPanel::AdvertButtonClick() {
  // The member pointer tells the shared offer code which award index belongs to this advert.
  OfferAdvertAward(this, ADSpot::ChallengeRedPackage, BossAdvertAwardData::Instance(),
                   &AdvertDataParam::levelInfoPropAwardIndex, CollectEventType::AD_RedPacket);
}

void ChallengeLevelPanel::OnCloseButtonClick() {
  if (UIManager::Instance) UIManager::Instance->HidePanel();
}

}  // namespace zenth

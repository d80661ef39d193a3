/*
 * Runs the screen where the player settles on a hero and a mecha before a level and then starts
 * it. The profile in PlayerData is the shared state: list entries write the current ids there, and
 * the panel redraws from its change events instead of being called by the entries. Init builds the
 * two lists and hides them, InitData stores the level and subscribes to the events, and Show
 * reapplies that level and fills in the texts and the stamina cost. The start handler relies on
 * the cost worked out by the last Show.
 */
#include "game/screens/levels/level_information_panel.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/core/public_scene_obj.h"
#include "game/core/udebug.h"
#include "game/core/util.h"
#include "game/data/data_manager.h"
#include "game/data/mecha_total_property.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/screens/development/hero/character_panel.h"
#include "game/screens/levels/level_rules.h"
#include "game/screens/levels/panel_entries.h"
#include "game/ui/tip_panel.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets.h"

namespace zenth {
namespace {

// The two content halves start 900 units to their own side and slide in to the local origin on
// each Show with a loaded profile.
constexpr Vec3 kLeftHidePos{-900, 0, 0};
constexpr Vec3 kRightHidePos{900, 0, 0};
// How far the hero and mecha lists stand out of the screen while closed.
constexpr float kListHideOffset = -1000;

// Null while no menu manager exists, so callers test it before use.
UIManager* Manager() { return UIManager::Instance.get(); }

}  // namespace

void CharacterItem::Init(int characterId) {
  id = characterId;
  InitData(characterId);
}

void CharacterItem::InitData(int characterId) {
  const PlayerData& data = PlayerData::Instance();
  isUnLock = data.CharacterIsUnLock(characterId);
  // Grade and its text are written for owned heroes only, while stars are reset to 0 for the
  // others, so the star row is redrawn in both cases.
  if (isUnLock) {
    grade = data.GetCharacterGrade(characterId, GradeType::Grade);
    if (characterGradeText) characterGradeText->SetText(fmt::format("{}级", grade));
  }
  starGrade = isUnLock ? data.GetCharacterGrade(characterId, GradeType::StarGrade) : 0;
  ShowStarRow(starGradeTrans.get(), starGrade);
  if (characterIcon) {
    characterIcon->SetSprite(CharacterData::Instance().GetIconName(characterId));
    characterIcon->grey = !isUnLock;
  }
  // A refresh also folds the entry's buttons away, so each Show starts with none of them open.
  if (buttonContainer) buttonContainer->SetActive(false);
  if (unLockInformation) unLockInformation->SetActive(isUnLock);
  if (lockInformation) lockInformation->SetActive(!isUnLock);
}

void CharacterItem::ShowButton() {
  if (buttonContainer) buttonContainer->SetActive(true);
}

void CharacterItem::HideButton() {
  if (buttonContainer) buttonContainer->SetActive(false);
}

void CharacterItem::OnItemClick() {
  BaseItem::OnItemClick();
  // For an owned hero, writing the profile is enough here: the panel listens to the profile's hero
  // change event and redraws the name, stars and bond itself.
  if (isUnLock) {
    PlayerData::Instance().SetCurrentCharacterId(id);
    return;
  }
  // The hero screen is given its hero before it is shown; showing it alone would not tell it which
  // entry was touched.
  if (CharacterPanel::Instance) CharacterPanel::Instance->InitData(id);
  if (Manager() && Manager()->GetPanel(PanelType::CharacterPanel))
    Manager()->ShowPanel(PanelType::CharacterPanel, PanelPopUpState::UnPopUp);
}

void CharacterItem::OnConfirmClick() {
  PlayerData::Instance().SetCurrentCharacterId(id);
  HideButton();
  // Choosing by this button also ends the selection: the list slides out and the marker is hidden.
  // A plain touch on the entry leaves the list open.
  if (StoryLevelInformationPanel::Instance) {
    StoryLevelInformationPanel::Instance->HideCharacterContainer();
    StoryLevelInformationPanel::Instance->CancleSelectIcon();
  }
}

void CharacterItem::OnCharacterInformationClick() {
  if (CharacterPanel::Instance) CharacterPanel::Instance->InitData(id);
  if (Manager() && Manager()->GetPanel(PanelType::CharacterPanel))
    Manager()->ShowPanel(PanelType::CharacterPanel, PanelPopUpState::UnPopUp);
}

void MechaSelectItem::OnItemClick() {
  BaseItem::OnItemClick();
  PlayerData::Instance().SetCurrentMechaID(mechaItemParam.id);
  // The choice is already made when the lock is tested, so an unlocked mecha ends here and a
  // locked one opens the mecha content screen in addition.
  if (!mechaItemParam.isLock) return;
  if (Manager() && Manager()->GetPanel(PanelType::MechaContentPanel))
    Manager()->ShowPanel(PanelType::MechaContentPanel, PanelPopUpState::UnPopUp);
}

// Looks up the pair's bond by a key made of both ids and both star grades, so a change of stars
// can select another bonus or none. Nonzero stats are packed into the text slots from the first
// on, in the order of the array below.
void RelatePart::Init(int characterId, int characterStarGrade, int mechaId, int mechaStarGrade) {
  const CharacterRelateMechaData& table = CharacterRelateMechaData::Instance();
  const std::string id = CharacterRelateMechaData::GetId(characterId, characterStarGrade, mechaId, mechaStarGrade);
  // A pair without a table entry hides the whole part. The node is switched on again further down
  // because the same part is reused for the next pair.
  if (!table.CheckRelate(id)) {
    node()->SetActive(false);
    return;
  }
  node()->SetActive(true);
  const MechaTotalProperty bonus = table.GetPropertyBase(id);
  const std::pair<MechaPropertyType, float> stats[] = {
      {MechaPropertyType::GetHp, bonus.Hp},
      {MechaPropertyType::GetAtk, bonus.Atk},
      {MechaPropertyType::GetHitRate, bonus.HitRate},
      {MechaPropertyType::GetDodge, bonus.Dodge},
      {MechaPropertyType::GetPhysicalDefence, bonus.PhysicalDefence},
      {MechaPropertyType::GetEnergyDefence, bonus.EnergyDefence},
      {MechaPropertyType::GetPhysicalPenetrate, bonus.PhysicalPenetrate},
      {MechaPropertyType::GetEnergyPenetrate, bonus.EnergyPenetrate},
      {MechaPropertyType::GetCrit, bonus.Crit},
      {MechaPropertyType::GetCritDefence, bonus.CritDefence},
      {MechaPropertyType::GetCritDamage, bonus.CritDamage},
      {MechaPropertyType::GetMoveSpeed, bonus.MoveSpeed},
      {MechaPropertyType::GetExp, table.GetExp(id)},
  };
  // A stat needs a name text and a value text, so the shorter of the two lists sets the number of
  // usable slots.
  const size_t slots = std::min(propertyTexts.size(), valueTexts.size());
  size_t used = 0;
  for (const auto& [type, value] : stats) {
    // When there are more nonzero stats than slots, the later ones in the array are left out; the
    // order of the array is thus also their priority.
    if (used >= slots) break;
    // Zero stats take no slot. If only Atk and Crit are nonzero and there are four slots, Atk goes
    // to slot 0, Crit to slot 1, and slots 2 and 3 are hidden below.
    if (value == 0) continue;
    const std::string name = type == MechaPropertyType::GetExp ? "" : DataManager::GetPropertyChinese(type);
    if (propertyTexts[used]) {
      propertyTexts[used]->node()->SetActive(true);
      propertyTexts[used]->SetText(name);
    }
    if (valueTexts[used]) {
      valueTexts[used]->node()->SetActive(true);
      valueTexts[used]->SetText("+" + level_rules::PlainDecimal(value));
    }
    // Counted even if one of the two texts is missing, which keeps names and values at the same
    // index.
    ++used;
  }
  // Slots filled for an earlier pair would otherwise keep showing its stats.
  for (size_t i = used; i < slots; ++i) {
    if (propertyTexts[i]) propertyTexts[i]->node()->SetActive(false);
    if (valueTexts[i]) valueTexts[i]->node()->SetActive(false);
  }
}

void StoryLevelInformationPanel::Init() {
  BasePanel::Init();
  Instance = this;
  // The positions set in the scene are the lists' open positions. They must be read before the
  // first Slide, which works out its target from them and moves the lists away.
  if (charactorScrollableArea) characterListPos = charactorScrollableArea->LocalPosition();
  if (mechaScrollableArea) mechaListPos = mechaScrollableArea->LocalPosition();
  Slide(charactorScrollableArea.get(), false);
  Slide(mechaScrollableArea.get(), false);
  SetGrey(changeCharacterButton.get(), false);
  SetGrey(changeMechaButton.get(), false);
  // Entries are built from here on only with a loaded profile, because each one reads the player's
  // grades and locks while it is set up.
  if (!PlayerData::Instance().IsLoaded()) return;
  // Three to a row.
  const auto place = [](Node* container, int index) {
    return EntryPlace{
        container, "",
        Vec3(-170.0f + 170.0f * static_cast<float>(index % 3), 300.0f - 170.0f * static_cast<float>(index / 3), 0),
        true};
  };
  // Hero ids run from 1 without gaps, while places count from 0. Id 5 has index 4, which is column
  // 1 of row 1, so it stands at x = -170 + 170 = 0 and y = 300 - 170 = 130.
  for (int id = 1; id <= CharacterData::Instance().GetDataRow(); ++id) {
    auto* item = LoadPanelEntry<CharacterItem>(node(), "CharacterItem", place(characterItemContainer.get(), id - 1));
    // Stopping at the first entry that fails to load, instead of skipping it, keeps position i in
    // the list equal to hero i + 1, which Show relies on.
    if (!item) break;
    item->Init(id);
    characterItemList.push_back(item);
  }
  // Mecha ids come from the table as text and need not be consecutive, so place and id are kept
  // apart here. Each id must be numeric, since std::stoi throws otherwise.
  const std::vector<std::string>& mechas = MechaData::Instance().GetIDList();
  for (size_t i = 0; i < mechas.size(); ++i) {
    auto* item = LoadPanelEntry<MechaSelectItem>(node(), "MechaSelectItem",
                                                 place(mechaItemContainer.get(), static_cast<int>(i)));
    if (!item) break;
    item->Init(std::stoi(mechas[i]));
    MechaSelectItemList.push_back(item);
  }
  // The drawer holds four rows of three, more than the hero and mecha tables fill, so the lists need no scrolling.
}

void StoryLevelInformationPanel::OnDestroy() {
  // The handlers are bound to this object and the profile is shared beyond it, so they have to go
  // before the panel does.
  PlayerData::Instance().CurrentCharacterIdChangeEvent.RemoveAll(this);
  PlayerData::Instance().CurrentMechaIdChangeEvent.RemoveAll(this);
  // Cleared only if it still points here; another panel may have registered itself in the meantime
  // and must stay reachable.
  if (Instance.get() == this) Instance = nullptr;
}

void StoryLevelInformationPanel::InitData(int levelType, int difficulty, int chapterID, int levelID) {
  // Only the entry is kept at this point; the profile's level fields are written from it in Show.
  entry = Entry{levelType, difficulty, chapterID, levelID};
  PlayerData& data = PlayerData::Instance();
  RefreshCharacterInformation(data.CurrentCharacterId());
  RefreshMechaInformation(data.CurrentMechaID());
  // Each handler is removed before it is added, so opening the screen for one level after another
  // leaves a single subscription and one redraw per change.
  data.CurrentCharacterIdChangeEvent.Remove(this, &StoryLevelInformationPanel::CharacterCurrentIdChangeEvent);
  data.CurrentCharacterIdChangeEvent.Add(this, &StoryLevelInformationPanel::CharacterCurrentIdChangeEvent);
  data.CurrentMechaIdChangeEvent.Remove(this, &StoryLevelInformationPanel::CurrentMechaIdChangeEvent);
  data.CurrentMechaIdChangeEvent.Add(this, &StoryLevelInformationPanel::CurrentMechaIdChangeEvent);
}

void StoryLevelInformationPanel::Show() {
  BasePanel::Show();
  // Nothing to show before the profile is there.
  if (!PlayerData::Instance().IsLoaded()) return;
  PlayerData& data = PlayerData::Instance();
  // Back from a screen opened over this one (a mecha's details, and from there the level hub, whose tabs set the
  // level kind), the level entered is still the one this screen was opened for, not a level that does not exist.
  if (entry) {
    data.SetCurLevelType(entry->levelType);
    data.SetCurDifficulty(entry->difficulty);
    data.SetCurChapterId(entry->chapterID);
    data.SetCurLevelId(entry->levelID);
  }
  // The cost depends on the profile's full level id, so it is read after the stored level has been
  // put back. OnStartBattleButtonClick compares and subtracts this same value.
  vitalityConsume = UILevelData::Instance().GetCostStength(data.FullLevelId());
  // Runs before the information and the entries below are redrawn, so that they are drawn from the
  // state it leaves.
  MechaPanel::CheckMechaUnLock();
  RefreshCharacterInformation(data.CurrentCharacterId());
  RefreshMechaInformation(data.CurrentMechaID());
  const int vip = data.shopData().vipLevel;
  if (vipDesc)
    vipDesc->SetText(
        level_rules::VipBonusText(VipData::Instance().GetAddLevelExp(vip), VipData::Instance().GetAddLevelCoin(vip)));
  if (vitalityConsumeText) vitalityConsumeText->SetText(std::to_string(vitalityConsume));
  if (levelNameText) {
    // Only a story level goes by its chapter and number; an instance's chapter is its kind of trial.
    const std::string name = UILevelData::Instance().GetName(data.FullLevelId());
    levelNameText->SetText(data.GetLevelType() == LevelType::Story
                               ? fmt::format("{}-{}  {}", data.CurChapterId(), data.CurLevelId(), name)
                               : name);
  }
  // The entries live as long as the panel, but grades and locks can change on other screens, so
  // each one is set up again. Position i is hero i + 1.
  for (size_t i = 0; i < characterItemList.size(); ++i) characterItemList[i]->Init(static_cast<int>(i) + 1);
  const std::vector<std::string>& mechas = MechaData::Instance().GetIDList();
  // Bounded by both sizes, because the entry list is shorter than the table if loading stopped
  // early.
  for (size_t i = 0; i < MechaSelectItemList.size() && i < mechas.size(); ++i)
    MechaSelectItemList[i]->Init(std::stoi(mechas[i]));
  if (leftContent) Util::MoveFromAnimation(leftContent.get(), kLeftHidePos, Vec3(0));
  if (rightContent) Util::MoveFromAnimation(rightContent.get(), kRightHidePos, Vec3(0));
  RefreshTipState();
}

// Redraws the hero side. The bond and the total fight value depend on both choices, so the mecha
// is taken from the profile and they are redrawn here as well as in RefreshMechaInformation.
void StoryLevelInformationPanel::RefreshCharacterInformation(int characterId) {
  PlayerData& data = PlayerData::Instance();
  const int mecha = data.CurrentMechaID();
  const auto mechaRecord = data.GetMechaGradeInfo(mecha);
  const int heroStar = data.GetCharacterGrade(characterId, GradeType::StarGrade);
  if (characterFightValueText)
    characterFightValueText->SetText(fmt::format("{} 级", data.GetCharacterGrade(characterId, GradeType::Grade)));
  if (characterNameText) characterNameText->SetText(CharacterData::Instance().GetName(characterId));
  ShowStarRow(characterStarGrade.get(), heroStar);
  if (allFightValueText)
    allFightValueText->SetText(std::to_string(DataManager::Instance().GetTotalProperty()->GetFightValue()));
  // A mecha without a grade record counts as zero stars in the bond key.
  if (relatePart) relatePart->Init(characterId, heroStar, mecha, mechaRecord ? mechaRecord->starGrade : 0);
}

void StoryLevelInformationPanel::RefreshMechaInformation(int mechaId) {
  PlayerData& data = PlayerData::Instance();
  // The hero is read from the profile, not from the texts on screen, so either side can be
  // refreshed first.
  const int hero = data.CurrentCharacterId();
  const auto mechaRecord = data.GetMechaGradeInfo(mechaId);
  const int mechaStar = mechaRecord ? mechaRecord->starGrade : 0;
  if (mechaFightValueText)
    mechaFightValueText->SetText(fmt::format("{} 级", data.GetMechaGrade(mechaId, GradeType::Grade)));
  if (mechaNameText) mechaNameText->SetText(MechaData::Instance().GetName(mechaId));
  ShowStarRow(mechaStarGrade.get(), mechaStar);
  if (allFightValueText)
    allFightValueText->SetText(std::to_string(DataManager::Instance().GetTotalProperty()->GetFightValue()));
  if (relatePart) relatePart->Init(hero, data.GetCharacterGrade(hero, GradeType::StarGrade), mechaId, mechaStar);
}

void StoryLevelInformationPanel::RefreshTipState() {
  if (mechaTip) mechaTip->SetActive(MechaPanel::GetCanImprovemtState());
  if (characterTip) characterTip->SetActive(CharacterPanel::IsShowImproveTips());
}

void StoryLevelInformationPanel::SetGrey(Node* button, bool grey) {
  if (!button) return;
  // Acts only on a sprite on the button's own node; without one the call does nothing.
  if (auto* sprite = button->GetComponent<Sprite>()) sprite->grey = grey;
}

// Moves a list between its open position and one 1000 units to the left. A list opened at x = 300
// would be hidden at x = -700. The target is worked out from the stored open position, not the
// present one, so a slide interrupted halfway does not shift later ones.
void StoryLevelInformationPanel::Slide(Node* list, bool show) {
  if (!list) return;
  const Vec3 home = list == charactorScrollableArea.get() ? characterListPos : mechaListPos;
  // A hidden list was deactivated when its last slide ended, so it has to be active again before
  // it can be seen moving.
  list->SetActive(true);
  // Ends a slide still under way. Without this, quick toggling would have two slides pulling at
  // the same list, and a finishing hide could switch off a list just opened.
  Tweens::Kill(list);
  auto move = Tween::LocalMove(list, show ? home : home + Vec3(kListHideOffset, 0, 0), Util::kUIAnimTime);
  move.SetEase(show ? Ease::OutBack : Ease::InQuad);
  // Slid out, the list still reaches into a screen wider than 2:1: it is put away.
  if (!show) move.OnComplete([list] { list->SetActive(false); });
}

// Grey marks the button of the open list. This opens the hero list without closing the mecha list;
// the button handler sees to that first.
void StoryLevelInformationPanel::ShowChatacterContainer() {
  characterContainerShow = true;
  Slide(charactorScrollableArea.get(), true);
  SetGrey(changeCharacterButton.get(), true);
  SetGrey(changeMechaButton.get(), false);
}

void StoryLevelInformationPanel::HideCharacterContainer() {
  characterContainerShow = false;
  // The flag changes at once while the list is still moving, so a second touch during the slide
  // already counts as the opposite request.
  Slide(charactorScrollableArea.get(), false);
  SetGrey(changeCharacterButton.get(), false);
}

void StoryLevelInformationPanel::ShowMechaContainer() {
  mechaContainerShow = true;
  Slide(mechaScrollableArea.get(), true);
  SetGrey(changeMechaButton.get(), true);
  SetGrey(changeCharacterButton.get(), false);
}

void StoryLevelInformationPanel::HideMechaContainer() {
  mechaContainerShow = false;
  Slide(mechaScrollableArea.get(), false);
  SetGrey(changeMechaButton.get(), false);
}

// Toggles the hero list. An open mecha list is closed first, so these two handlers keep at most
// one list open; both flags must therefore follow every show and hide.
void StoryLevelInformationPanel::OnExchangeCharacterButtonClick() {
  if (characterContainerShow) {
    HideCharacterContainer();
    return;
  }
  if (mechaContainerShow) HideMechaContainer();
  ShowChatacterContainer();
}

void StoryLevelInformationPanel::OnExchangeMechaButtonClick() {
  if (mechaContainerShow) {
    HideMechaContainer();
    return;
  }
  // The mirror case of the hero button: the other list goes before this one comes.
  if (characterContainerShow) HideCharacterContainer();
  ShowMechaContainer();
}

// Moves the one shared marker onto an entry and opens the buttons of the hero with that id,
// closing those of all other heroes. Nothing happens without a marker or a target, so the buttons
// then stay as they are.
void StoryLevelInformationPanel::SetSelectIconTrans(Node* trans, int itemID) {
  if (!selectIconTrans || !trans) return;
  selectIconTrans->SetActive(true);
  selectIconTrans->SetParent(trans, false);
  // Reparenting keeps the old local offset, so it is reset to put the marker at the entry's
  // origin.
  selectIconTrans->SetLocalPosition(Vec3(0));
  for (const Ref<CharacterItem>& item : characterItemList) {
    if (item->ID() == itemID) {
      item->ShowButton();
    } else {
      item->HideButton();
    }
  }
}

void StoryLevelInformationPanel::CancleSelectIcon() {
  if (selectIconTrans) selectIconTrans->SetActive(false);
}

void StoryLevelInformationPanel::OnCharacterClick() {
  // The hero screen gets the current hero explicitly, as it may still hold one inspected from the
  // list.
  if (CharacterPanel::Instance) CharacterPanel::Instance->InitData(PlayerData::Instance().CurrentCharacterId());
  if (Manager() && Manager()->GetPanel(PanelType::CharacterPanel))
    Manager()->ShowPanel(PanelType::CharacterPanel, PanelPopUpState::UnPopUp);
}

void StoryLevelInformationPanel::OnMechaClick() {
  if (Manager() && Manager()->GetPanel(PanelType::MechaContentPanel))
    Manager()->ShowPanel(PanelType::MechaContentPanel, PanelPopUpState::UnPopUp);
}

void StoryLevelInformationPanel::OnStartBattleButtonClick() {
  PlayerData& data = PlayerData::Instance();
  // Stamina equal to the cost is enough: with a cost of 6, 6 starts the level and 5 shows the tip
  // and leaves the profile untouched.
  if (data.Vitality() < vitalityConsume) {
    if (TipPanel::Instance && Manager()) {
      TipPanel::Instance->SetTipText("体力不足");
      Manager()->ShowPanel(PanelType::TipPanel, PanelPopUpState::PopUp);
    }
    return;
  }
  DataManager::Instance().ClearPropertyDict();
  // The scene is named by the scene level id, whereas cost and level name are looked up by the
  // full level id; the log line records both.
  const std::string scene = fmt::format("Scene{}", data.FullSceneLevelId());
  UDebug::LogInfo(fmt::format("进入：{}, 数据：{}", scene, data.FullLevelId()));
  data.SetVitality(data.Vitality() - vitalityConsume);
  if (!PublicSceneObj::Instance) return;
  // The name is stored before loading begins, so it is in place for whatever runs during the load.
  PublicSceneObj::Instance->CurrentSceneName = scene;
  PublicSceneObj::Instance->LoadGameScene(scene);
}

void StoryLevelInformationPanel::OnCloseButtonClick() {
  if (Manager()) Manager()->HidePanel();
}

}  // namespace zenth

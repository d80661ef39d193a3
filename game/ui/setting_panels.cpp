/*
 * Drives the dialogs for settings, nickname, player icon and leaving the game, along with the
 * slider the settings use. A slider keeps a value from 0 to 1, and the settings panel turns it
 * into an audible volume and a saved whole percentage, polling it each update while a volume
 * button is held and saving on release. The nickname goes through local checks and then a chain of
 * server requests, each started from the reply to the one before. The icon dialog keeps a pending
 * choice that reaches the player's profile only on confirmation, and the exit dialog pays its gift
 * only from the video's callback. Init has to run before Show, since the icon list and the static
 * instances are set up there.
 */
#include "game/ui/setting_panels.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/host/prefs.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "game/battle/level/game_data.h"
#include "game/core/audio_manager.h"
#include "game/core/battle_pause.h"
#include "game/core/resources_manager.h"
#include "game/data/player_data.h"
#include "game/data/shop_tables.h"
#include "game/data/tables.h"
#include "game/online/player_net_client.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/platform/pay_build_pay_manage.h"
#include "game/platform/platform_setting.h"
#include "game/screens/shop/awards/award_panels.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/tip_panel.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets.h"

namespace zenth {
namespace {

// Both conditions are needed: an OPPO channel in a build without adverts sends no advert event.
bool OnOppoAdverts() {
  const BuildSetting& build = BuildSetting::Instance();
  return build.IsAdVersion && build.adChannel == AdChannelsType::OPPO;
}

// The fraction is cut off, not rounded: 0.756 becomes 75, and 100 is reached only at the slider's
// very end.
int Percent(float sliderValue) { return static_cast<int>(sliderValue * 100); }

// Returned by reference, so an assignment through it changes the shared settings at once. Nothing
// is written out until SaveData is called.
SettingDataParam& Settings() { return SettingData::Instance().settingData; }

}  // namespace

// The clamp keeps the value within 0 to 1 whatever Press, Drag or a caller passes in, so Follow
// can place the thumb without a range check.
void SliderBar::SetValue(float newValue) {
  value = std::clamp(newValue, 0.f, 1.f);
  Follow();
}

// The track's origin is its middle, so the value is shifted by half the length. With a length of
// 480, a value of 0.25 puts the thumb at -240 + 120 = -120.
void SliderBar::Follow() {
  if (thumb) thumb->SetLocalPosition(Vec3(-length / 2 + value * length, 0, 0));
  if (fill) fill->fillAmount = value;
}

void SliderBar::Press() {
  TouchBox::Press();
  // The touch is brought into the slider's own space, so the slider may be moved or scaled by its
  // parents.
  const Vec3 local = node()->InverseTransformPoint(Vec3(UiSystem::Instance().FirstTouch().position, 0));
  // This is the inverse of the placement in Follow: a touch at x = -120 on a track of 480 gives
  // -0.25 + 0.5 = 0.25.
  SetValue(local.x / length + 0.5f);
}

void SliderBar::Drag(Vec2 delta) {
  TouchBox::Drag(delta);
  // The movement is added to the present value: 48 units on a track of 480 add 0.1. What goes past
  // an end is clamped away at each step and is not remembered for the way back.
  SetValue(value + delta.x / length);
}

// Brings widgets and audio in line with the saved settings. Saved volumes are whole percentages,
// so they are scaled by 0.01 for the bars and go through VolumeOfSaved, while live slider values
// go through VolumeOfSlider.
void SettingPanel::Init() {
  BasePanel::Init();
  const int musicVol = Settings().musicVol, soundVol = Settings().soundVol;
  if (musicValueBar) musicValueBar->SetValue(float(musicVol) * 0.01f);
  AudioManager::Instance().SetMusicVolume(AudioManager::VolumeOfSaved(musicVol));
  if (musicPrecent) musicPrecent->SetText(std::to_string(musicVol));
  if (soundValueBar) soundValueBar->SetValue(float(soundVol) * 0.01f);
  AudioManager::Instance().SetSoundVolume(AudioManager::VolumeOfSaved(soundVol));
  if (soundPrecent) soundPrecent->SetText(std::to_string(soundVol));
  // Started after both volumes are set, so the track begins at the player's own level.
  AudioManager::Instance().PlayMusic(Scenes::ActiveName() == "UIScene" ? MusicName::Music_Main : MusicName::Music_Game);
  // Passing the saved mode back in is how the two button sprites get their first look. It also
  // means that Init saves the settings once.
  SetOpMode(Settings().opMode);
  if (scrollableArea) {
    // A content of 880 in a window of 700 leaves 180 units to scroll.
    scrollableArea->SetVisibleLength(700);
    scrollableArea->SetContentLength(880);
  }
  if (restoreContent) restoreContent->SetActive(false);
}

// The short id is read at every opening, not in Init, so an id that arrives or changes later is
// still shown.
void SettingPanel::Show() {
  BasePanel::Show();
  if (shortIdText) shortIdText->SetText(PlayerData::Instance().shortId);
  if (gameNameTran) gameNameTran->SetLocalPosition(Vec3(-50, -110, 0));
  if (OnOppoAdverts()) {
    ADInterface::Instance().SendADEvent(ADType::SceneVideoAD, ADSpot::SettingPanelVideo);
    CollectInfoEvent::SendEvent(CollectEventType::AD_SettingPanelVideo, {"State", "弹出"});
  }
}

// The flags are raised by the BtDown handlers and lowered by the BtUp ones. In between, the volume
// follows the slider without a save on each update.
void SettingPanel::Update() {
  if (IsChangingMusicVolume) SetMusic();
  if (IsChangingSoundVolume) SetSound();
}

// Applies the slider to the audio, the settings in memory and the label, but does not save;
// callers do that when the change is finished. Without a bar the value counts as 0, and 0 is what
// gets stored.
void SettingPanel::SetMusic() {
  const float value = musicValueBar ? musicValueBar->value : 0;
  AudioManager::Instance().SetMusicVolume(AudioManager::VolumeOfSlider(value));
  Settings().musicVol = Percent(value);
  if (musicPrecent) musicPrecent->SetText(std::to_string(Settings().musicVol));
}

// The sound counterpart of SetMusic, with the same rule that saving is left to the caller.
void SettingPanel::SetSound() {
  const float value = soundValueBar ? soundValueBar->value : 0;
  AudioManager::Instance().SetSoundVolume(AudioManager::VolumeOfSlider(value));
  Settings().soundVol = Percent(value);
  if (soundPrecent) soundPrecent->SetText(std::to_string(Settings().soundVol));
}

// The slider may have moved since the last Update, so it is applied once more before the save.
// Leaving that out could store a slightly older volume.
void SettingPanel::MusicVolumeBtUp() {
  IsChangingMusicVolume = false;
  SetMusic();
  SaveSettings();
}

void SettingPanel::SoundVolumeBtUp() {
  IsChangingSoundVolume = false;
  SetSound();
  SaveSettings();
}

// A tap toggles between silence and sound. The test is for exactly 0, which the clamp and the mute
// itself both produce. A bar at 0.004 shows as 0 percent but still counts as on, so a tap there
// mutes it.
void SettingPanel::MusicOnClick() {
  // Un-muting goes to 0.8, not back to the earlier value.
  if (musicValueBar) musicValueBar->SetValue(musicValueBar->value == 0 ? 0.8f : 0);
  SetMusic();
  SaveSettings();
}

// Toggles the sound as MusicOnClick does the music, including the fixed 0.8 on return, which is
// stored as 80.
void SettingPanel::SoundOnClick() {
  if (soundValueBar) soundValueBar->SetValue(soundValueBar->value == 0 ? 0.8f : 0);
  SetSound();
  SaveSettings();
}

// The two buttons trade the same pair of sprites, so exactly one of them has "btn7" at a time. Any
// mode other than Normal gets the look of the free mode. Each call saves, so callers need not.
void SettingPanel::SetOpMode(OperationMode mode) {
  Settings().opMode = mode;
  const bool normal = mode == OperationMode::Normal;
  if (lockBGSprite) lockBGSprite->SetSprite(normal ? "btn7" : "btn9");
  if (unLockBGSprite) unLockBGSprite->SetSprite(normal ? "btn9" : "btn7");
  SaveSettings();
}

void SettingPanel::SaveSettings() { SettingData::Instance().SaveData(); }

void SettingPanel::CloseButton() {
  // The panel exists in two scenes with different managers. The home scene has no battle to
  // resume, so it returns before the pause is touched.
  if (Scenes::ActiveName() == "UIScene") {
    if (UIManager::Instance) UIManager::Instance->HidePanel();
    return;
  }
  // The battle pause is lifted here, because hiding the panel is a separate step that takes no
  // part in it.
  if (GameData::HasInstance()) GameData::Instance().SetIsPause(false);
  if (GameUIManager::Instance) GameUIManager::Instance->HidePanel();
}

// The answer arrives later through the callback, which goes on only while its Ref still holds the
// panel.
void SettingPanel::RestoreOnClick() {
  PayBuildPayManage::Instance().Restore(
      GiftData::Instance().GetPayId(GiftData::kMechaPack),
      [self = Ref<SettingPanel>(this)](const std::string& res) {
        if (self) self->RestoreCallback(res);
      },
      this);
}

void SettingPanel::RestoreCallback(std::string res) {
  // Any answer but the exact text "Success" leaves settings and player data untouched.
  if (res != "Success") return;
  SettingData::Instance().SetRestoreState(true);
  for (const PropItemParam& mecha : GiftData::Instance().GetPropList(GiftData::kMechaPack)) {
    // Mechas the player already has are skipped, so repeating a restore unlocks only those still
    // locked.
    if (!PlayerData::Instance().MechaIsUnLock(mecha.propId)) PlayerData::Instance().UnLockMecha(mecha.propId);
  }
  // Two saves are needed: the restore mark belongs to the settings, the unlocked mechas to the
  // player data.
  SaveSettings();
  PlayerData::Instance().SaveData();
}

// The forbidden characters are all ASCII, and UTF-8 builds its longer characters only from bytes
// of 0x80 and up, so a byte search cannot match inside a Chinese character. The space is in the
// set as well: "ab cd" is refused, while an underscore passes.
bool NickNamePanel::IsContainInvalidChar(std::string_view checkStr) {
  static constexpr std::string_view kForbidden = "`~!@ -+*/#\\,.?;:\"|{}[]#$^&";
  return checkStr.find_first_of(kForbidden) != std::string_view::npos;
}

// Leaves the trimmed input in nickNameStr even when it is refused; only a result of true means the
// name may go to the server. Trimming comes first, so outer spaces do no harm and a name of spaces
// alone counts as empty.
bool NickNamePanel::NickNameChange() {
  const std::string input = nickNameText ? nickNameText->value : std::string();
  nickNameStr = std::string(Trim(input));
  auto refuse = [this](std::string_view message) {
    if (tipsText) tipsText->SetText(message);
    return false;
  };
  if (nickNameStr.empty()) return refuse("昵称不能为空");
  if (IsContainInvalidChar(nickNameStr)) return refuse("不能有特殊字符");
  // Counted as 16-bit units, the way the server counts.
  int units = 0;
  // A character above 0xFFFF takes two units, so eight emoji of that kind make 16 and pass, while
  // nine make 18 and are refused. Common Chinese characters count as one each.
  for (char32_t c : DecodeUtf8(nickNameStr)) units += c > 0xFFFF ? 2 : 1;
  if (units > kMaxLength) return refuse("昵称超出长度了");
  if (tipsText) tipsText->SetText("");
  return true;
}

// Three requests run in sequence: sensitive words, then whether the name is taken, then storing
// it. The lambdas copy the name and the callback because this call returns long before the replies
// come.
void NickNamePanel::CheckServerNickName(const std::string& name, Callback callback) {
  // A request that fails calls nothing back: the dialog stays as it is.
  PlayerNetClient::Instance().CheckSensitiveString(name, Bind(this, [this, name, callback](bool sensitive) {
                                                     if (sensitive) {
                                                       if (tipsText) tipsText->SetText("不能输入敏感字符串");
                                                       // A sensitive name is wiped from the input, whereas
                                                       // a name already taken stays there for the player to
                                                       // alter.
                                                       if (nickNameText) nickNameText->SetValue("");
                                                       return;
                                                     }
                                                     PlayerNetClient::Instance().IsExistNickName(
                                                         name, Bind(this, [this, name, callback](bool exists) {
                                                           if (exists) {
                                                             if (tipsText) tipsText->SetText("昵称已经存在");
                                                             return;
                                                           }
                                                           PlayerNetClient::Instance().SetUserNickName(
                                                               name, Action(callback));
                                                         }));
                                                   }));
}

void NickNamePanel::SureOnClick() {
  if (!NickNameChange()) return;
  // The lambda captures nothing of the panel, so it can run whatever has become of the dialog by
  // then.
  CheckServerNickName(nickNameStr, [] {
    if (UIManager::Instance) UIManager::Instance->HidePanel();
    PlayerNetClient::Instance().SaveAllPlayerData();
  });
}

void NickNamePanel::CloseOnClick() {
  if (UIManager::Instance) UIManager::Instance->HidePanel();
}

void SelectPlayerIconPanel::Init() {
  BasePanel::Init();
  // The first panel keeps the place, unlike ExitPanel, where the latest one takes it.
  if (!Instance) Instance = this;
  std::vector<std::string> names;
  const PlayerIconData& table = PlayerIconData::Instance();
  // Icon ids start at 1, so the name of id 1 lands at index 0, and FillIcons adds the 1 back.
  for (int id = 1; id <= table.GetDataRow(); ++id) names.push_back(table.GetUIIconName(id));
  FillIcons(names);
}

// Show looks an icon up as itemList[id - 1], so the items must be appended in id order without
// gaps. If an item cannot be loaded, filling stops there and the grid is not sorted.
void SelectPlayerIconPanel::FillIcons(const std::vector<std::string>& iconNames) {
  for (size_t i = 0; i < iconNames.size(); ++i) {
    Node* itemNode = ResourcesManager::Instance().LoadUIItem("PlayerIconItem");
    if (!itemNode) return;
    itemNode->name = "PlayerIconItem" + std::to_string(i + 1);
    itemNode->SetParent(itemContainer ? itemContainer.get() : node(), false);
    itemNode->SetLayerDeep(node()->layer);
    // Drawn over the dialog, as the panel's own parts are.
    if (auto* sorter = node()->GetComponent<ChangeSortLayer>()) sorter->ChangeSort(itemNode);
    itemNode->SetLocalPosition(Vec3(-613, 131, 0));
    itemNode->SetLocalScale(Vec3(1.4f, 1.4f, 1));
    auto* item = itemNode->GetComponent<PlayerIconItem>();
    if (!item) continue;
    item->Init(static_cast<int>(i) + 1, iconNames[i]);
    itemList.push_back(item);
  }
  if (grid) grid->ApplySortEffect();
}

void SelectPlayerIconPanel::Show() {
  BasePanel::Show();
  // The marker may still sit on the icon picked last time, so it is hidden until a valid choice is
  // found.
  if (selectIconTran) selectIconTran->SetActive(false);
  const int playerIconId = PlayerData::Instance().playerInfo().playerIconId;
  // Set before the lookup because SelectIcon returns early when there is no marker node; the
  // stored id then still counts as the choice.
  curPlayerIconID = playerIconId;
  // An id the icon table lacks is no choice at all.
  if (playerIconId >= 1 && playerIconId <= static_cast<int>(itemList.size())) {
    SelectIcon(itemList[playerIconId - 1].get());
  } else {
    curPlayerIconID = 0;
  }
  if (OnOppoAdverts()) {
    ADInterface::Instance().SendADEvent(ADType::SceneVideoAD, ADSpot::SelectPlayerIconPanelVideo);
    CollectInfoEvent::SendEvent(CollectEventType::AD_SelectPlayerIconPanelVideo, {"State", "弹出"});
  }
}

// One marker serves the whole list by being moved under the chosen item. Position and scale are
// set again after the change of parent, as they are relative to it. Only the pending id changes
// here, so closing without confirming keeps the old icon.
void SelectPlayerIconPanel::SelectIcon(PlayerIconItem* item) {
  if (!item || !selectIconTran) return;
  selectIconTran->SetActive(true);
  selectIconTran->SetParent(item->node(), false);
  selectIconTran->SetLocalPosition(Vec3(0));
  selectIconTran->SetLocalScale(Vec3(2.3f));
  curPlayerIconID = item->id;
}

// An id of 0 means nothing is chosen, and the player gets a tip in place of a stored 0. The tip's
// text is filled in before the panel is shown.
void SelectPlayerIconPanel::ConfirmClick() {
  if (curPlayerIconID != 0) {
    PlayerData::Instance().playerInfo().playerIconId = curPlayerIconID;
    if (UIManager::Instance) UIManager::Instance->HidePanel();
    return;
  }
  if (TipPanel::Instance && UIManager::Instance) {
    TipPanel::Instance->SetTipText("请先选择一个头像");
    UIManager::Instance->ShowPanel(PanelType::TipPanel, PanelPopUpState::Tip);
  }
}

void SelectPlayerIconPanel::CloseClick() {
  if (UIManager::Instance) UIManager::Instance->HidePanel();
}

void PlayerIconItem::Init(int iconId, std::string_view iconName) {
  id = iconId;
  if (icon) icon->SetSprite(iconName);
}

// The item knows no owner and reports to the dialog through its static instance; without one, the
// tap selects nothing.
void PlayerIconItem::OnItemClick() {
  BaseItem::OnItemClick();
  if (SelectPlayerIconPanel::Instance) SelectPlayerIconPanel::Instance->SelectIcon(this);
}

void ExitPanel::Init() {
  BasePanel::Init();
  Instance = this;
}

void ExitPanel::Close() { HideTopPanel(); }

// Nothing is granted here, since the outcome of the video is known only in the callback.
void ExitPanel::OnConfirmButtonClick() {
  ADInterface::Instance().SendADVideoEvent(ADType::RewardVideoAD, ADSpot::Video_Gift,
                                           [self = Ref<ExitPanel>(this)](bool result) {
                                             if (self) self->OnConfirmButtonClickCallBack(result);
                                           });
}

// A false result leaves the dialog open, so the player can try again or quit.
void ExitPanel::OnConfirmButtonClickCallBack(bool result) {
  if (!result) return;
  Close();
  PlayerData& profile = PlayerData::Instance();
  // The amounts stand here and again in the list given to the award panel, so they have to be
  // changed together. A player with 2500 coins ends up with 102500.
  profile.SetCoin(profile.Coin() + 100000);
  profile.SetJewel(profile.Jewel() + 500);
  // Closing the reward ends the game while "Exit" holds 1.
  if (SummonAwardPanel::Instance) SummonAwardPanel::Instance->SetData({{PropId::Coin, 100000}, {PropId::Jewel, 500}});
  if (UIManager::Instance) UIManager::Instance->ShowPanel(PanelType::SummonAwardPanel, PanelPopUpState::TopSide);
}

// Cancel on this dialog means leaving the game; staying is the job of the close button.
void ExitPanel::OnCancleButtonClick() { PlatformSetting::Instance().ExitGame(); }

void ExitPanel::OnCloseButtonClick() {
  // Resetting the mark keeps a reward that is closed later from ending the game.
  Prefs::SetInt("Exit", 0);
  Close();
}

}  // namespace zenth

#pragma once

#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/touch.h"
#include "engine/ui/widgets.h"
#include "game/core/save/setting_data.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

/// A horizontal slider from 0 to 1: the finger sets it where it touches the track and drags it along.
class SliderBar : public TouchBox {
 public:
  float value = 0;
  /// The track's length; the value runs from its left end to its right end.
  float length = 480;
  Ref<Node> thumb;
  Ref<Sprite> fill;

  void SetValue(float newValue);
  void Press() override;
  void Drag(Vec2 delta) override;

 private:
  void Follow();

  REFLECT(SliderBar, TouchBox, FIELDS(value, length, thumb, fill), METHODS(SetValue));
};

/// The player's settings: music and sound volumes, the battle operation mode, the short account id and the
/// restore of a bought mecha pack. Shown in both scenes.
class SettingPanel final : public BasePanel {
 public:
  Ref<Text> musicPrecent, soundPrecent, shortIdText, restoreText;
  Ref<SliderBar> musicValueBar, soundValueBar;
  Ref<Sprite> lockBGSprite, unLockBGSprite;
  Ref<Node> gameNameTran, restoreContent;
  Ref<ScrollArea> scrollableArea;
  bool IsChangingMusicVolume = false, IsChangingSoundVolume = false;

  void Init() override;
  void Show() override;
  void Update() override;

  void MusicVolumeBtDown() { IsChangingMusicVolume = true; }
  void MusicVolumeBtUp();
  void SoundVolumeBtDown() { IsChangingSoundVolume = true; }
  void SoundVolumeBtUp();
  void MusicOnClick();
  void SoundOnClick();
  void SetLockBtn() { SetOpMode(OperationMode::Normal); }
  void SetUnLockBtn() { SetOpMode(OperationMode::Free); }
  void CloseButton();
  void RestoreOnClick();
  void CopyToIdOnClick() {}
  void SetMusic();
  void SetSound();
  void SetOpMode(OperationMode mode);
  void RestoreCallback(std::string res);
  void SetRestoreState() {}

 private:
  void SaveSettings();

  REFLECT(SettingPanel, BasePanel,
          FIELDS(musicPrecent, soundPrecent, shortIdText, restoreText, musicValueBar, soundValueBar, lockBGSprite,
                 unLockBGSprite, gameNameTran, restoreContent, scrollableArea),
          METHODS(MusicVolumeBtDown, MusicVolumeBtUp, SoundVolumeBtDown, SoundVolumeBtUp, MusicOnClick, SoundOnClick,
                  SetLockBtn, SetUnLockBtn, CloseButton, RestoreOnClick, CopyToIdOnClick, RestoreCallback));
};

/// Asks for a nickname, checks it here and then on the server, and stores it.
class NickNamePanel final : public BasePanel {
 public:
  static constexpr int kMaxLength = 16;

  Ref<TextInput> nickNameText;
  Ref<Text> tipsText;
  std::string nickNameStr;

  /// Checks the input here; the first fault is written into `tipsText`.
  bool NickNameChange();
  static bool IsContainInvalidChar(std::string_view checkStr);
  void CheckServerNickName(const std::string& nickNameStr, Callback callback);
  void SureOnClick();
  void CloseOnClick();

  REFLECT(NickNamePanel, BasePanel, FIELDS(nickNameText, tipsText), METHODS(SureOnClick, CloseOnClick));
};

class PlayerIconItem;

/// Lists every player icon and stores the one chosen. Opened from the top bar.
class SelectPlayerIconPanel final : public BasePanel {
 public:
  static inline Ref<SelectPlayerIconPanel> Instance;

  Ref<Node> itemContainer, selectIconTran;
  std::vector<Ref<PlayerIconItem>> itemList;
  Ref<Grid> grid;
  /// 0 while none is chosen.
  int curPlayerIconID = 0;

  void Init() override;
  void Show() override;
  /// Puts the icons of the icon table in the grid.
  void FillIcons(const std::vector<std::string>& iconNames);
  void SelectIcon(PlayerIconItem* item);
  void ConfirmClick();
  void CloseClick();

  REFLECT(SelectPlayerIconPanel, BasePanel, FIELDS(itemContainer, selectIconTran, grid),
          METHODS(ConfirmClick, CloseClick));
};

/// One icon of the icon dialog.
class PlayerIconItem final : public BaseItem {
 public:
  Ref<Sprite> icon;
  int id = 0;

  void Init(int iconId, std::string_view iconName);
  void OnItemClick() override;

  REFLECT(PlayerIconItem, BaseItem, FIELDS(icon, id), METHODS(OnItemClick));
};

/// Opened by the back key on the home screen: a parting gift for a video, or quit.
class ExitPanel final : public BasePanel {
 public:
  static inline Ref<ExitPanel> Instance;

  Ref<Text> confirmTxt, cancleTxt;
  Ref<Node> confirmGO, cancleGO, closeGO;

  void Init() override;
  /// Closes the dialog through the scene's manager; the managers' own hiding is `BasePanel::Hide`.
  void Close();
  void OnConfirmButtonClick();
  void OnCancleButtonClick();
  void OnCloseButtonClick();
  void OnConfirmButtonClickCallBack(bool result);

  REFLECT(ExitPanel, BasePanel, FIELDS(confirmTxt, cancleTxt, confirmGO, cancleGO, closeGO),
          METHODS(OnConfirmButtonClick, OnCancleButtonClick, OnCloseButtonClick, OnConfirmButtonClickCallBack));
};

}  // namespace zenth

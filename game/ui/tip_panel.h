#pragma once

#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/core/action.h"
#include "game/ui/base_panel.h"

namespace zenth {

/// The content of one message of the tip dialog.
struct TipsPanelParam {
  std::string tipStr;
  std::string confirmStr = "确定";
  std::string cancleStr = "取消";
  bool isShowCancle = false;
  bool isShowClose = false;
  Action confirmCallback;
  Action cancleCallback;
};

/// The one message and confirmation box of both scenes. The caller fills it, then opens it through the scene's
/// manager; a button's callback runs after the dialog has closed, so it may open another panel.
class TipPanel final : public BasePanel {
 public:
  static inline Ref<TipPanel> Instance;

  Ref<Text> tipText, confirmTxt, cancleTxt;
  Ref<Node> confirmGO, cancleGO, closeGO;

  void Init() override;
  void SetData(TipsPanelParam param);
  /// A plain message with one confirm button.
  void SetTipText(std::string text);
  /// Closes the dialog through the scene's manager; the managers' own hiding is `BasePanel::Hide`.
  void Close();

  void OnConfirmButtonClick();
  void OnCancleButtonClick();
  void OnCloseButtonClick();

 private:
  Action confirmCallback, cancleCallback;

  REFLECT(TipPanel, BasePanel, FIELDS(tipText, confirmTxt, cancleTxt, confirmGO, cancleGO, closeGO),
          METHODS(OnConfirmButtonClick, OnCancleButtonClick, OnCloseButtonClick));
};

/// Plays a level's story dialogue in battle, a line a tap, each in the left or right speech box with the
/// speaker's icon.
class DialogPanel final : public BasePanel {
 public:
  static inline Ref<DialogPanel> Instance;

  /// One line: "icon&left&text"; any side but "left" is the right box.
  struct DialogClass {
    std::string text;
    bool isLeft = true;
    std::string iconName;
    int selectIconIndex = 0;

    DialogClass() = default;
    /// A line of fewer than three fields is logged and stays empty, on the left.
    explicit DialogClass(std::string_view dialog);
    std::string ToString() const;
  };

  Ref<Node> leftContent, RightContent;
  Ref<Text> leftDialogText, rightDialogText;
  Ref<Sprite> leftIcon, rightIcon;

  void Init() override;
  /// Starts a dialogue of at least one line; the caller then opens the panel.
  void SetData(const std::vector<std::string>& dialoglist, Action dialogEndEvent);
  /// The next line, or the end of the dialogue.
  void OnClick();

 private:
  void SetNextText();

  std::vector<DialogClass> dialogList;
  int showDialogIndex = 0;
  Action DialogEndEvent;

  REFLECT(DialogPanel, BasePanel,
          FIELDS(leftContent, RightContent, leftDialogText, rightDialogText, leftIcon, rightIcon), METHODS(OnClick));
};

}  // namespace zenth

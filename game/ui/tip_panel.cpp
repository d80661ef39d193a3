/*
 * Fills and runs two dialogs: a message box with up to three buttons, and a story dialogue that
 * moves on by one line a tap. Callers hand over content and callbacks first and open the panel
 * afterwards. Both dialogs hide themselves before they run a callback, and they run a copy of it,
 * so the callback is free to fill the same dialog again.
 */
#include "game/ui/tip_panel.h"

#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/core/convert_tool.h"
#include "game/core/udebug.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/ui_manager.h"

namespace zenth {

void TipPanel::Init() {
  BasePanel::Init();
  Instance = this;
}

// Overwrites the texts, button states and both callbacks, because the one box is reused and would
// otherwise keep parts of the previous message.
void TipPanel::SetData(TipsPanelParam param) {
  if (tipText) tipText->SetText(param.tipStr);
  if (confirmTxt) confirmTxt->SetText(param.confirmStr);
  if (cancleTxt) cancleTxt->SetText(param.cancleStr);
  if (closeGO) closeGO->SetActive(param.isShowClose);
  if (confirmGO) confirmGO->SetActive(true);
  if (cancleGO) cancleGO->SetActive(param.isShowCancle);
  // With a cancel button the two sit side by side at x = 173 and -173; alone, the confirm button
  // goes to the middle.
  if (confirmGO) confirmGO->SetLocalPosition(param.isShowCancle ? Vec3(173, -183, 0) : Vec3(0, -183, 0));
  if (cancleGO && param.isShowCancle) cancleGO->SetLocalPosition(Vec3(-173, -183, 0));
  confirmCallback = std::move(param.confirmCallback);
  cancleCallback = std::move(param.cancleCallback);
}

// Starts from a fresh parameter, so the default confirm text applies, cancel and close stay
// hidden, and earlier callbacks are dropped.
void TipPanel::SetTipText(std::string text) {
  TipsPanelParam param;
  param.tipStr = std::move(text);
  SetData(std::move(param));
}

void TipPanel::Close() { HideTopPanel(); }

void TipPanel::OnConfirmButtonClick() {
  // Copied because the callback may call SetData, which replaces the member while the callback is
  // still running.
  const Action callback = confirmCallback;
  Close();
  callback();
}

void TipPanel::OnCancleButtonClick() {
  const Action callback = cancleCallback;
  Close();
  callback();
}

void TipPanel::OnCloseButtonClick() { Close(); }

DialogPanel::DialogClass::DialogClass(std::string_view dialog) {
  const std::string line(dialog);
  // An empty line has no fields at all: it is a line of too few.
  const std::optional<std::vector<std::string>> fields = ConvertTool::StringToAnyTypeArray<std::string>(line, '&');
  if (!fields || fields->size() < 3) {
    UDebug::LogError(line + "is Wrong!");
    return;
  }
  iconName = (*fields)[0];
  isLeft = (*fields)[1] == "left";
  // Fields after the third are ignored, so a text cannot contain "&": "hero&right&A&B" yields just
  // "A".
  text = (*fields)[2];
}

// A side other than "left" was read as right and is written so: "a&middle&hi" comes back as
// "a&right&hi".
std::string DialogPanel::DialogClass::ToString() const {
  return iconName + "&" + (isLeft ? "left" : "right") + "&" + text;
}

void DialogPanel::Init() {
  BasePanel::Init();
  Instance = this;
}

void DialogPanel::SetData(const std::vector<std::string>& dialoglist, Action dialogEndEvent) {
  DialogEndEvent = std::move(dialogEndEvent);
  showDialogIndex = 0;
  dialogList.clear();
  // A malformed line still takes its place in the list, as an empty entry that costs one tap.
  for (const std::string& line : dialoglist) dialogList.emplace_back(line);
  SetNextText();
}

// Shows the line at the current index without advancing; OnClick moves the index. A line without
// an icon name leaves the sprite that was there before.
void DialogPanel::SetNextText() {
  if (showDialogIndex >= static_cast<int>(dialogList.size())) return;
  const DialogClass& line = dialogList[showDialogIndex];
  if (leftContent) leftContent->SetActive(line.isLeft);
  if (RightContent) RightContent->SetActive(!line.isLeft);
  Ref<Text>& text = line.isLeft ? leftDialogText : rightDialogText;
  Ref<Sprite>& icon = line.isLeft ? leftIcon : rightIcon;
  if (text) text->SetText(line.text);
  if (icon && !line.iconName.empty()) icon->SetSprite(line.iconName);
}

void DialogPanel::OnClick() {
  ++showDialogIndex;
  if (showDialogIndex < static_cast<int>(dialogList.size())) {
    SetNextText();
    return;
  }
  if (GameUIManager::Instance) GameUIManager::Instance->HidePanel();
  const Action end = DialogEndEvent;
  end();
}

}  // namespace zenth

#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/touch.h"
#include "game/screens/guide/guide_text_data.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

/// Shows a text a couple of characters at a time.
class GuideDialogTextShow final : public Component {
 public:
  Ref<Text> easyText;
  std::string origStr;
  int index = -1;

  void SetText(const std::string& str);
  void TextAnima();

  REFLECT(GuideDialogTextShow, Component, FIELDS(easyText), METHODS(TextAnima));
};

/// The tutorial's overlay over every panel of a scene: it dims the screen but for a cut-out round the step's
/// target, points a finger at it, lets the guide speak a line, and takes the tap that goes on. While it is up the
/// managers let only its layer take touches. The steps are rows of `GuideTextData`.
class GuidePanel final : public BasePanel {
 public:
  static inline Ref<GuidePanel> Instance;

  Ref<FingerAnimation> fingerSprite;
  Ref<Sprite> leftRoleSprite, rightRoleSprite;
  Ref<Sprite> dialogBgSprite;
  /// The frame round the cut-out.
  Ref<Sprite> maskBG;
  Ref<Text> leftDialogText, rightDialogText;
  /// The dark screen with the cut-out.
  Ref<DimMask> mask;
  Ref<Node> clickAreaTrans;
  Ref<TouchBox> clickAreaBox;
  Ref<Node> bg;
  Ref<Node> arrow;
  Ref<Node> leftDialog, rightDialog;
  Ref<GuideDialogTextShow> dialogTextShow;
  /// Where the speech stands: below, or above when the target is in the lower part of the screen.
  Ref<Node> dialogRoot, dialogLowSpot, dialogHighSpot;
  /// On an overlay that lives outside a panel manager: closing only deactivates it.
  bool isInLoading = false;
  int curGuideId = 0;

  void Init() override;
  void Show() override;
  void Hide() override;

  /// Starts a guide at step `id`, over whatever is open.
  void ShowGuideBuyId(int id);
  /// Fills the overlay for step `id`.
  void SetDataById(int id);
  /// The tap: runs the step's action and goes on, or closes the overlay on a last step.
  void ClickNext();
  void DelayCallEvent();
  void ArrowFlash();
  static Vec3 GetRealPos(Vec3 pos, UIAnimDir dir) { return GuideTextData::GetRealPos(pos, dir); }

  /// Keeps the pieces on a target that is still sliding in or that the wide screen's anchors moved.
  void LateUpdate() override;
  /// Shows the step that waits for the reward panel once the player has closed it.
  void ShowWaitingStep();

 private:
  void HideSelf();
  /// A finger that goes down on the stick while a step points at it drives the stick at once, and goes on.
  void OnTapAreaDown();
  /// Places the finger, cut-out, frame, tap area and speech for a target whose middle is at `at`.
  void PlaceAt(Vec3 at);

  GuideInfo shown;
  /// The step that shows once the reward panel that the last action brought up is closed; 0 for none.
  int waitingStep = 0;

  REFLECT(GuidePanel, BasePanel,
          FIELDS(fingerSprite, leftRoleSprite, rightRoleSprite, dialogBgSprite, maskBG, leftDialogText, rightDialogText,
                 mask, clickAreaTrans, clickAreaBox, bg, arrow, leftDialog, rightDialog, dialogTextShow, dialogRoot,
                 dialogLowSpot, dialogHighSpot, isInLoading, curGuideId),
          METHODS(ClickNext, DelayCallEvent, ArrowFlash, ShowGuideBuyId, ShowWaitingStep));
};

}  // namespace zenth

#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

/// The mecha list screen. For now only what the level screens need of it: keeping an owned mecha current.
/// TODO(development): the list itself, its tabs, order, summary and `GetCanImprovemtState`.
class MechaPanel final : public BasePanel {
 public:
  /// The mecha the screen shows, and the last owned one it showed; kept across screens.
  static inline int curMechaID = 1;
  static inline int preUnlockMechaID = 1;

  /// When the current mecha is not owned, the last owned mecha shown (or mecha 1) becomes current again.
  static void CheckMechaUnLock();
  /// The mecha that `CheckMechaUnLock` falls back to: none (0) when `current` is owned.
  static int FallbackMecha(int current, bool currentOwned, int& preUnlock);
  /// Remembers a shown mecha: an owned one becomes the fallback.
  static void NoteShownMecha(int id, bool owned);

  REFLECT(MechaPanel, BasePanel);
};

/// One mecha of a mecha list: icon, stars, name and whether it is owned.
class MechaItem : public BaseItem {
 public:
  Ref<Sprite> mechaIcon, propertySprite;
  Ref<Node> starGradeObj, canUnLockTag, lockTag, tipObj;
  Ref<Text> mechaNameText, gradeText;
  MechaItemParam mechaItemParam;
  std::vector<MechaPartsParam> mechaPartsParamList;

  void Init(int id);
  virtual void RefreshInformation(int id);
  /// Makes the entry's mecha current.
  void OnItemClick() override;

  REFLECT(MechaItem, BaseItem,
          FIELDS(mechaIcon, propertySprite, starGradeObj, canUnLockTag, lockTag, tipObj, mechaNameText, gradeText),
          METHODS(OnItemClick));
};

/// Lights the first `stars` of a kit star row ("Star1".."Star5").
void ShowStarRow(Node* row, int stars);

}  // namespace zenth

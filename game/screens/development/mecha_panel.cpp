#include "game/screens/development/mecha_panel.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "game/core/audio_manager.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"

namespace zenth {

void ShowStarRow(Node* row, int stars) {
  if (!row) return;
  for (int i = 1; i <= 5; ++i) {
    Node* star = row->Find(fmt::format("Star{}", i));
    if (!star) continue;
    if (auto* sprite = star->GetComponent<Sprite>()) sprite->SetSprite(i <= stars ? "star_on" : "star_off");
  }
}

int MechaPanel::FallbackMecha(int current, bool currentOwned, int& preUnlock) {
  if (currentOwned) return 0;
  if (current == preUnlock) preUnlock = 1;
  return preUnlock;
}

void MechaPanel::NoteShownMecha(int id, bool owned) {
  curMechaID = id;
  if (owned) preUnlockMechaID = id;
}

void MechaPanel::CheckMechaUnLock() {
  PlayerData& data = PlayerData::Instance();
  curMechaID = data.CurrentMechaID();
  const int fallback = FallbackMecha(curMechaID, data.MechaIsUnLock(curMechaID), preUnlockMechaID);
  if (fallback == 0) return;
  data.SetCurrentMechaID(fallback);
  curMechaID = fallback;
}

void MechaItem::Init(int id) { RefreshInformation(id); }

void MechaItem::RefreshInformation(int id) {
  PlayerData& data = PlayerData::Instance();
  const MechaData& table = MechaData::Instance();
  mechaItemParam.id = id;
  mechaItemParam.grade = data.GetMechaGrade(id, GradeType::Grade);
  const auto record = data.GetMechaGradeInfo(id);
  mechaItemParam.starGrade = record ? record->starGrade : 0;
  mechaItemParam.qualityType = table.GetQualityType(id);
  mechaItemParam.mechaName = table.GetName(id);
  mechaItemParam.isLock = mechaItemParam.starGrade <= 0;
  // TODO(development): `canUnLock` from the parts' plans, the part records and the improvement hint.
  mechaItemParam.canUnLock = false;
  if (mechaIcon) mechaIcon->SetSprite(table.GetUIIconName(id));
  if (mechaNameText) mechaNameText->SetText(mechaItemParam.mechaName);
  if (gradeText) gradeText->SetText(fmt::format("{}级", mechaItemParam.grade));
  if (starGradeObj) {
    starGradeObj->SetActive(!mechaItemParam.isLock);
    ShowStarRow(starGradeObj.get(), mechaItemParam.starGrade);
  }
  if (lockTag) lockTag->SetActive(mechaItemParam.isLock);
  if (canUnLockTag) canUnLockTag->SetActive(mechaItemParam.canUnLock);
  if (propertySprite) propertySprite->SetSprite(fmt::format("quality_{}", ToInt(mechaItemParam.qualityType)));
  if (tipObj) tipObj->SetActive(false);
}

void MechaItem::OnItemClick() {
  BaseItem::OnItemClick();
  PlayerData::Instance().SetCurrentMechaID(mechaItemParam.id);
  AudioManager::Instance().PlaySound(SoundName::Click);
}

}  // namespace zenth

/*
 * Small menu widgets: item tips, pointing fingers, claim buttons, tabs, grey looks, sorting
 * shifts, layouts and text wrapping. They act on their own node and its children, in several cases
 * finding a child by name or index, so the scene's hierarchy is part of their contract. Components
 * looked up late are cached, and most methods do nothing when a part is absent. An item reaches
 * the tip through PropTipPanel::Instance, which that panel's Init sets.
 */
#include "game/ui/widgets.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/touch.h"
#include "game/data/tables.h"

namespace zenth {

void PropTipPanel::Init() {
  BasePanel::Init();
  Instance = this;
}

// The tip is pushed towards the middle of the screen on both axes. An item at (100, -50) gives an
// offset of (-250, 150), so the tip stands at (-150, 100); a coordinate of 0 keeps the positive
// offset.
void PropTipPanel::Show(Vec3 itempos, std::string_view desc) {
  if (descText) descText->SetText(desc);
  node()->SetActive(true);
  Vec3 offset(250, 150, 0);
  if (itempos.x > 0) offset.x = -offset.x;
  if (itempos.y > 0) offset.y = -offset.y;
  node()->SetPosition(itempos + offset);
  if (bg && descText) {
    // Measured after SetText, so the background fits the new text and not the previous one.
    const Rect bounds = descText->Bounds();
    bg->SetDimensions(Vec2(bounds.width + rowAddition, bounds.height + lineAddition));
  }
}

void PropTipPanel::HideTip() { node()->SetActive(false); }

void PropShowItem::SetProp(int propid) {
  // The icon is looked up on first use, so SetProp needs no separate setup call.
  if (!icon) icon = node()->GetComponent<Sprite>();
  propId = propid;
  if (icon) icon->SetSprite(PropData::Instance().GetIconName(propid));
}

void PropShowItem::OnClickDown() {
  if (PropTipPanel::Instance)
    PropTipPanel::Instance->Show(node()->Position(), PropData::Instance().GetPropDesc(propId));
}

void PropShowItem::OnClickUp() {
  if (PropTipPanel::Instance) PropTipPanel::Instance->HideTip();
}

void FingerAnimation::Init() {
  fingerDic.clear();
  // Children are keyed by name, which must equal the enumerator's name for SetAnimation to find
  // them. Of two children with the same name, the later one is kept.
  for (int i = 0; i < node()->ChildCount(); ++i) fingerDic[node()->Child(i)->name] = node()->Child(i);
}

void FingerAnimation::SetAnimation(FingerType type) {
  // The map is filled on first need; asking for None before that has nothing to hide.
  if (type != FingerType::None && fingerDic.empty()) Init();
  for (auto& [name, finger] : fingerDic) {
    if (finger) finger->SetActive(false);
  }
  if (type == FingerType::None) return;
  if (auto found = fingerDic.find(std::string(EnumName(type))); found != fingerDic.end() && found->second) {
    found->second->SetActive(true);
  }
}

// The state's number is the index of the child to show, so the order of the children must match
// StateType. Touch is switched off first and comes back only for CanGet, which leaves the button
// dead in the other states.
void GetButton::SetState(StateType state) {
  auto* collider = node()->GetComponent<TouchBox>();
  if (collider) collider->SetEnabled(false);
  for (int i = 0; i < node()->ChildCount(); ++i) node()->Child(i)->SetActive(false);
  if (Node* child = node()->Child(static_cast<int>(state))) child->SetActive(true);
  if (collider && state == StateType::CanGet) collider->SetEnabled(true);
}

GetButton::StateType GetButton::SetState(int state) {
  SetState(static_cast<StateType>(state));
  return static_cast<StateType>(state);
}

// This replaces the state's child with the ad button and leaves the touch box as SetState last set
// it.
void GetButton::SetAdEnable() {
  for (int i = 0; i < node()->ChildCount(); ++i) node()->Child(i)->SetActive(false);
  if (adBtn) adBtn->SetActive(true);
}

void TabItem::SetTabIndex(int index, BasePanel* panel) {
  tabIndex = index;
  currentPanel = panel;
  Node* select = node()->Find("SelectIcon");
  Node* unSelect = node()->Find("UnSelectIcon");
  // Both icons are taken or neither, so SetTabState cannot show one without hiding the other.
  if (select && unSelect) {
    selectIcon = select;
    unSelectIcon = unSelect;
  }
}

void TabItem::SetTabState(bool tabState) {
  if (!selectIcon || !unSelectIcon) return;
  selectIcon->SetActive(tabState);
  unSelectIcon->SetActive(!tabState);
}

void TabItem::TabOnClick() {
  if (currentPanel) currentPanel->ChangeTab(tabIndex);
}

void ChangeToGrayMaterial::Init() {
  // A sprite already found means the setup is done. This also ends the mutual call: Init calls
  // SetGray, which calls Init again.
  if (mr) return;
  mr = node()->GetComponent<Sprite>();
  if (!mr) return;
  // The sprite's first look is kept, so that SetGray(false) can restore it.
  preMaterial = mr->grey;
  if (Node* child = node()->Find("Label")) label = child->GetComponent<Text>();
  if (grayMaterial) SetGray(true);
}

void ChangeToGrayMaterial::SetGray(bool isGray) {
  Init();
  if (!mr) return;
  // Without a grey picture the sprite's own grey setting is used; with one, the picture and the
  // label colour are exchanged instead.
  if (graySprite.empty()) {
    mr->grey = isGray ? grayMaterial : preMaterial;
    return;
  }
  const bool swap = isGray && grayMaterial;
  // A repeated call must stop here: a second swap would store the grey picture and colour as the
  // item's own, and the real ones would be lost.
  if (swap == swapped) return;
  swapped = swap;
  if (swap) {
    ownSprite = mr->spriteName();
    mr->SetSprite(graySprite);
  } else {
    mr->SetSprite(ownSprite);
  }
  if (label) {
    if (swap) ownLabelColor = label->color;
    label->color = swap ? grayLabelColor : ownLabelColor;
  }
}

void ChangeSortLayer::Awake() {
  if (ApplyNow) ChangeSort(node());
}

// The amount is added to the whole subtree, so the order of parts among themselves is kept, and a
// second call raises them again.
void ChangeSortLayer::ChangeSort(Node* tran) {
  if (!tran) return;
  if (auto* sprite = tran->GetComponent<Sprite>()) sprite->sortingOrder += AddSortOrder;
  if (auto* text = tran->GetComponent<Text>()) text->sortingOrder += AddSortOrder;
  if (auto* mask = tran->GetComponent<DimMask>()) mask->sortingOrder += AddSortOrder;
  // Handled after the plain text: ApplySortingOrder overwrites the text's order with the layer's,
  // so the amount is not counted twice.
  if (auto* layer = tran->GetComponent<TextLayer>()) {
    layer->orderInLayer += AddSortOrder;
    layer->ApplySortingOrder();
  }
  for (int i = 0; i < tran->ChildCount(); ++i) ChangeSort(tran->Child(i));
}

// Hidden children take no room, and the column is centred on 0. Three shown children with a height
// of 100 stand at -100, 0 and 100; a single one stands at 0.
void VerticalLayout::Layout() {
  std::vector<Node*> shown;
  for (int i = 0; i < node()->ChildCount(); ++i) {
    if (node()->Child(i)->activeSelf()) shown.push_back(node()->Child(i));
  }
  const float n = static_cast<float>(shown.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    shown[i]->SetLocalPosition(Vec3(0, float(i) * height - (n - 1) * height * 0.5f, 0));
  }
}

bool Grid::SortByName(const Node* a, const Node* b) { return a->name < b->name; }

// Cells are placed from the first child's position, and the resulting local positions are returned
// in child order. No children, or a zero count that the arrangement would divide by, gives no
// result and moves nothing.
std::optional<std::vector<Vec3>> Grid::ApplySortEffect() {
  Node* self = node();
  const int n = self->ChildCount();
  if (n == 0) return std::nullopt;
  std::vector<Node*> children;
  for (int i = 0; i < n; ++i) children.push_back(self->Child(i));
  auto origin = [&] { return children[0]->LocalPosition(); };
  std::vector<Vec3> result;

  if (arrangement == Arrangement::Grid) {
    if (GridWidthNum == 0) return std::nullopt;
    for (int i = 0; i < n; ++i) {
      // With three cells in a row, child 4 lands in column 1, row 1.
      const int column = i % GridWidthNum, row = i / GridWidthNum;
      children[i]->SetLocalPosition(origin() + Vec3(float(column) * cellWidth, -float(row) * cellHeight, 0));
      result.push_back(children[i]->LocalPosition());
    }
    return result;
  }
  if (arrangement == Arrangement::Page) {
    if (EachPageItemNum == 0 || EachPageItemWidthNum == 0) return std::nullopt;
    // Starts at -1 because the first child opens page 0; the increment after the loop turns the
    // last index into a count.
    PageCount = -1;
    int row = -1, column = 0;
    for (int i = 0; i < n; ++i) {
      if (i % EachPageItemNum == 0) {
        ++PageCount;
        row = -1;
      }
      if (i % EachPageItemWidthNum == 0) {
        ++row;
        column = 0;
      } else {
        ++column;
      }
      // Each page is shifted by a full page width. With 6 items a page, 3 in a row and cells 100
      // wide, child 7 is in column 1 of page 1, at x = 100 + 300 = 400.
      const float x = float(column) * cellWidth + cellWidth * float(EachPageItemWidthNum) * float(PageCount);
      children[i]->SetLocalPosition(origin() + Vec3(x, -float(row) * cellHeight, 0));
      result.push_back(children[i]->LocalPosition());
    }
    ++PageCount;
    return result;
  }

  const bool horizontal = arrangement != Arrangement::Vertical;
  auto place = [&](Node* child, int k) {
    const Vec3 start = origin();
    Vec3 at = child->LocalPosition();
    if (horizontal) {
      at.x = start.x + (IsInOrder ? 1.f : -1.f) * float(k) * cellWidth;
      at.y = start.y;
    } else {
      at.y = start.y + (IsInOrder ? -1.f : 1.f) * float(k) * cellHeight;
      at.x = start.x;
    }
    child->SetLocalPosition(at);
  };
  if (sortedByName) {
    std::vector<Node*> sorted = children;
    std::ranges::stable_sort(sorted, SortByName);
    for (int k = 0; k < n; ++k) place(sorted[k], k);
    // The positions are collected in child order, not in name order, so an index still matches the
    // child.
    for (int i = 0; i < n; ++i) result.push_back(children[i]->LocalPosition());
    return result;
  }
  if (IsMiddleInOrder) {
    // The first child moves back by half the row before the others follow it. Three cells 100
    // wide, placed in order from x = 0, end at -100, 0 and 100.
    Vec3 first = children[0]->LocalPosition();
    if (horizontal) {
      first.x -= float(n - 1) * cellWidth / 2;
    } else {
      first.y += float(n - 1) * cellHeight / 2;
    }
    children[0]->SetLocalPosition(first);
  }
  for (int i = 0; i < n; ++i) {
    place(children[i], i);
    result.push_back(children[i]->LocalPosition());
  }
  return result;
}

namespace {

bool IsWide(char32_t c) {
  if (c >= 0x4E00 && c <= 0x9FA5) return true;
  static const std::u32string marks = U"，。；？~！：‘“”’【】（）";
  return marks.find(c) != std::u32string::npos;
}

// Breaks by width, with wide characters counted as 2. At a lineWidth of 4, "ab中c" fills the line
// with 1 + 1 + 2, and "c" starts the next one. A lineWidth below 1 returns the text unchanged.
std::string Wrap(std::string_view text, int lineWidth, bool rich) {
  if (lineWidth < 1) return std::string(text);
  const std::u32string chars = DecodeUtf8(text);
  std::u32string out;
  int width = 0;
  for (size_t i = 0; i < chars.size();) {
    const char32_t c = chars[i];
    if (rich && c == U'<') {
      const size_t close = chars.find(U'>', i);
      // A tag is copied whole and takes no width. One that is never closed takes the rest of the
      // text with it.
      const size_t end = close == std::u32string::npos ? chars.size() : close + 1;
      out.append(chars, i, end - i);
      i = end;
      continue;
    }
    const int w = IsWide(c) ? 2 : 1;
    // A character wider than the whole line takes a line of its own rather than breaking forever.
    if (width + w <= lineWidth || width == 0) {
      out.push_back(c);
      width += w;
      ++i;
    } else {
      // The index stays put, so the same character is tried again on the new line.
      out.push_back(U'\n');
      width = 0;
    }
  }
  return EncodeUtf8(out);
}

}  // namespace

std::string TextLayer::WarpWord(std::string_view text, int lineWidth) { return Wrap(text, lineWidth, false); }

std::string TextLayer::WarpRichWord(std::string_view text, int lineWidth) { return Wrap(text, lineWidth, true); }

void TextLayer::Awake() { tm = node()->GetComponent<Text>(); }

void TextLayer::ApplySortingOrder() {
  if (tm) tm->sortingOrder = orderInLayer;
}

void TextLayer::ApplyWordEffect() {
  // Looked up here as well, so the call also works before Awake has run.
  if (!tm) tm = node()->GetComponent<Text>();
  if (!tm) return;
  ApplySortingOrder();
  // Old breaks are removed first: Wrap does not restart its width at them, and text wrapped once
  // would otherwise keep its earlier breaks.
  const std::string plain = ReplaceAll(tm->content(), "\n", "");
  tm->SetText(IsRichText ? WarpRichWord(plain, lineWidth) : WarpWord(plain, lineWidth));
}

}  // namespace zenth

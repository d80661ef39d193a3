#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_system.h"

namespace zenth {

class Font;

/// A text drawn at the node. It is laid out as soon as it is set, so its bounds are right before the first frame.
class Text : public Component, public UiDrawable {
 public:
  std::string text;
  /// A font of the interface's table: "body", "bold" or "title".
  std::string font = "body";
  float size = 30;
  Color color = Rgb(0xF2F7FF);
  HorizontalAlign align = HorizontalAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  /// Lines wrap at this width; 0 or less only at "\n".
  float width = 0;
  float lineSpacing = 1.3f;
  float letterSpacing = 0;
  bool richText = true;
  float outline = 0;
  Color outlineColor = Rgb(0x06101F);
  bool gradient = false;
  Color gradientTop = kWhite, gradientBottom = kWhite;
  int sortingOrder = 0;

  void SetText(std::string_view value);
  const std::string& content() const { return text; }
  /// The text's box in the node's space, markup aside.
  Rect Bounds() const { return Layout().bounds; }
  const TextLayout& Layout() const;
  TextStyle Style() const;

  void OnEnable() override;
  void OnDisable() override;
  void Draw(UiCanvas& canvas) override;
  int SortingOrder() const override { return sortingOrder; }

 private:
  Font& Face() const;
  mutable TextLayout layout;
  mutable std::string laidText, laidFont;
  mutable TextStyle laidStyle;
  mutable bool laid = false;

  REFLECT(Text, Component,
          FIELDS(text, font, size, color, align, verticalAlign, width, lineSpacing, letterSpacing, richText, outline,
                 outlineColor, gradient, gradientTop, gradientBottom, sortingOrder),
          METHODS(SetText));
};

}  // namespace zenth

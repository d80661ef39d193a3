/*
 * Keeps a text's layout cached and draws it at the node's place. Layout compares the current
 * fields with those it last used and remakes the lines only when they differ, so SetText, Bounds
 * and Draw can all call it freely.
 */
#include "engine/ui/text.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/ui/draw.h"
#include "engine/ui/font.h"

namespace zenth {

void Text::SetText(std::string_view value) {
  text = value;
  Layout();
}

TextStyle Text::Style() const {
  TextStyle style;
  style.size = size;
  style.color = color;
  style.align = align;
  style.verticalAlign = verticalAlign;
  style.width = width;
  style.lineSpacing = lineSpacing;
  style.letterSpacing = letterSpacing;
  style.richText = richText;
  style.outline = outline;
  style.outlineColor = outlineColor;
  style.gradient = gradient;
  style.gradientTop = gradientTop;
  style.gradientBottom = gradientBottom;
  return style;
}

Font& Text::Face() const {
  try {
    return Font::Named(font);
  } catch (const std::exception& error) {
    Log::Fault(node() ? node()->Path() : "Text", error.what());
    // An unknown font is reported and the body font used instead; if that one throws as well, the
    // exception reaches the caller.
    return Font::Named("body");
  }
}

const TextLayout& Text::Layout() const {
  // Fields may be set directly by data, so the layout is checked against what it was made from.
  const TextStyle style = Style();
  // Colour counts because the layout stores it with each glyph. Outline and gradient are left out:
  // Draw passes them afresh through Style, so changing them needs no new layout.
  const bool same = laid && laidText == text && laidFont == font && laidStyle.size == style.size &&
                    laidStyle.align == style.align && laidStyle.verticalAlign == style.verticalAlign &&
                    laidStyle.width == style.width && laidStyle.lineSpacing == style.lineSpacing &&
                    laidStyle.letterSpacing == style.letterSpacing && laidStyle.richText == style.richText &&
                    laidStyle.color == style.color;
  if (!same) {
    layout = TextLayout::Make(text, style, Face());
    laidText = text;
    laidFont = font;
    laidStyle = style;
    laid = true;
  }
  return layout;
}

void Text::OnEnable() { UiSystem::Instance().Add(*this, *this); }
void Text::OnDisable() { UiSystem::Instance().Remove(*this); }

void Text::Draw(UiCanvas& canvas) {
  const TextLayout& laidOut = Layout();
  const Placement place{node()->WorldMatrix(), sortingOrder, node()->Position().z};
  DrawText(canvas, place, laidOut, Style(), Face());
}

}  // namespace zenth

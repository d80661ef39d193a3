#include "engine/ui/text_layout.h"

#include "engine/base/strings.h"
#include "engine/ui/font.h"

namespace zenth {
namespace {

/// Chinese letters fill an em square whose foot stands this far below the baseline, in ems.
constexpr float kDescent = 0.12f;

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == U'\u3000'; }

/// Letters that take a line break on either side: Chinese, kana, full-width forms.
bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x3000 && c <= 0x303F);
}

/// Marks that may not begin a line; they hang past the edge instead.
bool IsClosing(char32_t c) {
  static constexpr std::u32string_view marks = U"，。、；：？！）】》」』〉”’…·,.;:?!)]}%";
  return marks.find(c) != std::u32string_view::npos;
}

/// Marks that may not end a line.
bool IsOpening(char32_t c) {
  static constexpr std::u32string_view marks = U"（【《「『〈“‘([{";
  return marks.find(c) != std::u32string_view::npos;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  if (IsSpace(before)) return !IsSpace(after);
  if (IsSpace(after) || IsClosing(after) || IsOpening(before)) return false;
  return IsWide(before) || IsWide(after) || IsOpening(after);
}

std::optional<Color> ParseColor(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  unsigned value = 0;
  for (char c : text) {
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (digit < 0) return std::nullopt;
    value = value << 4 | unsigned(digit);
  }
  if (text.size() == 6) return Rgb(value);
  return Rgb(value >> 8, float(value & 0xFF) / 255.f);
}

struct Piece {
  char32_t character;
  Color color;
};

/// Reads the markup: the characters with the colour each is to have.
std::vector<Piece> Parse(std::u32string_view text, const TextStyle& style) {
  std::vector<Piece> pieces;
  std::vector<Color> colors{style.color};
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (style.richText && text[at] == '<') {
      const std::size_t end = text.find('>', at);
      if (end != std::u32string_view::npos) {
        const std::string tag = EncodeUtf8(text.substr(at + 1, end - at - 1));
        if (tag.starts_with("color=")) {
          if (std::optional<Color> color = ParseColor(Trim(std::string_view(tag).substr(6)))) {
            colors.push_back(*color * Vec4(1, 1, 1, style.color.a));
            at = end;
            continue;
          }
        } else if (tag == "/color") {
          if (colors.size() > 1) colors.pop_back();
          at = end;
          continue;
        }
      }
    }
    if (text[at] == '\r') continue;
    pieces.push_back({text[at], colors.back()});
  }
  return pieces;
}

}  // namespace

std::string StripMarkup(std::string_view text) {
  std::u32string plain;
  for (const Piece& piece : Parse(DecodeUtf8(text), TextStyle{})) plain.push_back(piece.character);
  return EncodeUtf8(plain);
}

TextLayout TextLayout::Make(std::string_view text, const TextStyle& style, Font& font) {
  TextLayout layout;
  const std::vector<Piece> pieces = Parse(DecodeUtf8(text), style);
  for (const Piece& piece : pieces) layout.plain.push_back(piece.character);

  std::vector<float> advances(pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const char32_t c = pieces[i].character;
    // A tab is as wide as four spaces; the font has no picture for it.
    const float advance = c == '\t' ? 4 * font.Advance(' ', style.size) : font.Advance(c, style.size);
    advances[i] = c == '\n' ? 0 : advance + style.letterSpacing;
    if (i > 0) advances[i] += font.Kerning(pieces[i - 1].character, c, style.size);
  }

  // Greedy breaking: a line takes characters until the next would pass the width, then goes back to the last place
  // where a break is allowed, or breaks right there when the line has none.
  struct Span {
    std::size_t begin, end;
  };
  std::vector<Span> spans;
  std::size_t begin = 0, lastBreak = 0;
  float x = 0;
  auto endLine = [&](std::size_t end, std::size_t next) {
    spans.push_back({begin, end});
    begin = lastBreak = next;
    x = 0;
  };
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const char32_t c = pieces[i].character;
    if (c == '\n') {
      endLine(i, i + 1);
      continue;
    }
    if (i > begin && MayBreakBetween(pieces[i - 1].character, c)) lastBreak = i;
    if (style.width > 0 && i > begin && !IsSpace(c) && !IsClosing(c) && x + advances[i] > style.width + 0.01f) {
      const std::size_t at = lastBreak > begin ? lastBreak : i;
      endLine(at, at);
      for (std::size_t j = begin; j < i; ++j) x += advances[j];
    }
    x += advances[i];
  }
  if (!pieces.empty()) spans.push_back({begin, pieces.size()});

  const float lineHeight = style.size * style.lineSpacing;
  const float height = lineHeight * float(spans.size());
  const float top = style.verticalAlign == VerticalAlign::Top      ? 0
                    : style.verticalAlign == VerticalAlign::Middle ? height / 2
                                                                   : height;
  float left = 0, right = 0;
  for (std::size_t number = 0; number < spans.size(); ++number) {
    Span span = spans[number];
    while (span.end > span.begin && IsSpace(pieces[span.end - 1].character)) --span.end;
    while (span.begin < span.end && IsSpace(pieces[span.begin].character) && number > 0 &&
           pieces[span.begin - 1].character != '\n') {
      ++span.begin;  // the space at which a line was broken
    }
    float width = 0;
    for (std::size_t i = span.begin; i < span.end; ++i) width += advances[i];
    const float start = style.align == HorizontalAlign::Left     ? 0
                        : style.align == HorizontalAlign::Center ? -width / 2
                                                                 : -width;
    const float lineTop = top - lineHeight * float(number);
    const float baseline = lineTop - (lineHeight - style.size) / 2 - style.size * (1 - kDescent);
    layout.lines.push_back({width, baseline});
    float pen = start;
    for (std::size_t i = span.begin; i < span.end; ++i) {
      layout.glyphs.push_back({pieces[i].character, {pen, baseline}, advances[i], pieces[i].color, int(number)});
      pen += advances[i];
    }
    if (number == 0 || start < left) left = start;
    if (number == 0 || start + width > right) right = start + width;
  }
  layout.bounds = {left, top - height, right - left, height};
  return layout;
}

}  // namespace zenth

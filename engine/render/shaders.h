#pragma once

#include <span>
#include <string_view>

namespace zenth {

/// The programs that every renderer has, by the names that materials give.
struct BuiltInShader {
  std::string_view name, vertex, fragment;
};

std::span<const BuiltInShader> BuiltInShaders();

}  // namespace zenth

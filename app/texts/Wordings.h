#pragma once
// Interface texts as shown: an entry's wording in the current language, with the values
// it holds ({0}, {1}, ...) filled in.

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/services/LocalizedText.h"

namespace NoctavisTools {

std::string Wording(const Engine::LocalizedText& text);
// Each {i} is replaced by the i-th value; a mark without a value is dropped.
std::string Wording(const Engine::LocalizedText& text, std::initializer_list<std::string_view> values);
// A title and its value ("Number of dice: 5"), punctuated as the language wants it.
std::string TitleWithValue(const Engine::LocalizedText& title, std::string_view value);

}  // namespace NoctavisTools

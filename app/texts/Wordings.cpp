/*
 * Turns text entries into the strings shown, optionally filling numbered marks; TitleWithValue
 * uses the same filling, with the title's wording as value 0 and the given value as 1.
 */
#include "app/texts/Wordings.h"

#include <charconv>

#include "app/shell/ApplicationManager.h"
#include "engine/ui/LocalizeStringEvent.h"

namespace NoctavisTools {

// The service the binders read, so that texts set by code follow the same language.
std::string Wording(const Engine::LocalizedText& text) {
    return Engine::LocalizeStringEvent::localization().GetString(text);
}

std::string Wording(const Engine::LocalizedText& text, std::initializer_list<std::string_view> values) {
    const std::string wording = Wording(text);
    std::string filled;
    filled.reserve(wording.size());
    // One pass from left to right, and inserted values are not scanned again: "{0} - {1}" with the
    // values "{1}" and "B" gives "{1} - B".
    for (size_t i = 0; i < wording.size(); ++i) {
        const size_t close = wording[i] == '{' ? wording.find('}', i) : std::string::npos;
        const std::string_view inside =
            close == std::string::npos ? std::string_view() : std::string_view(wording).substr(i + 1, close - i - 1);
        size_t index = 0;
        const auto [end, error] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
        // Only braces around a plain number count as a mark. In "{x} {0}" the first brace is
        // copied as text and the scan goes on right after it.
        if (inside.empty() || error != std::errc() || end != inside.data() + inside.size()) {
            filled += wording[i];
            continue;
        }
        if (index < values.size()) filled += values.begin()[index];
        i = close;
    }
    return filled;
}

std::string TitleWithValue(const Engine::LocalizedText& title, std::string_view value) {
    // The temporary title string lives until the call returns, so the view of it in the list stays
    // valid.
    return Wording(ApplicationManager::txt().titleWithValue(), {Wording(title), value});
}

}  // namespace NoctavisTools

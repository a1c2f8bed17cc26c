#pragma once
// The rule every localised widget follows for a label with a localisation binder: a plain
// text switches the binder off first (so a language change cannot overwrite it) and is
// written; a LocalizedText switches the binder on, is given to it and shown at once.
// Whichever was set last is what the label shows.

#include <string_view>

#include "engine/services/LocalizedText.h"

namespace Engine {
class Label;
class LocalizeStringEvent;
}  // namespace Engine

namespace VyrUI::UIElements {

// Either may be missing; what is there is used. A plain title is an app wording (rich text).
void SetPlainTitle(Engine::LocalizeStringEvent* binder, Engine::Label* label, std::string_view text);
// As SetPlainTitle, but the text is data (a name the user typed) and is shown literally.
void SetLiteralText(Engine::LocalizeStringEvent* binder, Engine::Label* label, std::string_view text);
void SetLocalizedTitle(Engine::LocalizeStringEvent* binder, const Engine::LocalizedText& text);

}  // namespace VyrUI::UIElements

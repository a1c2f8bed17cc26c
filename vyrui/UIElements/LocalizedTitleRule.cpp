/*
 * Moves a label between fixed and language-driven text by switching its binder off or on, keeping
 * no state of its own.
 */
#include "vyrui/UIElements/LocalizedTitleRule.h"

#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"

namespace VyrUI::UIElements {

void SetPlainTitle(Engine::LocalizeStringEvent* binder, Engine::Label* label, std::string_view text) {
    if (binder) binder->SetEnabled(false);
    if (label) label->SetText(text);
}

void SetLiteralText(Engine::LocalizeStringEvent* binder, Engine::Label* label, std::string_view text) {
    if (binder) binder->SetEnabled(false);
    if (label) label->SetPlainText(text);
}

void SetLocalizedTitle(Engine::LocalizeStringEvent* binder, const Engine::LocalizedText& text) {
    // Without a binder nothing can resolve the text, so the label keeps what it showed.
    if (!binder) return;
    binder->SetEnabled(true);
    binder->SetStringReference(text);
}

}  // namespace VyrUI::UIElements

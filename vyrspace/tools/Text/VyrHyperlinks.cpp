/*
 * Handles a click in steps: find the link index under the pointer, read that link from the label's
 * text, check its scheme, then open it. Awake must have found a label first, otherwise clicks are
 * ignored.
 */
#include "vyrspace/tools/Text/VyrHyperlinks.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Element.h"
#include "engine/draw/RichText.h"
#include "engine/services/Log.h"
#include "engine/services/UrlOpener.h"

namespace VyrSpace::Text {

namespace {

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return p == std::tolower(static_cast<unsigned char>(t)); });
}

}  // namespace

void VyrHyperlinks::Awake() {
    _text = GetComponent<Engine::Label>();
    if (!_text) {
        Engine::Log::Error("VyrHyperlinks : no label on " + element().name);
        return;
    }
    _text->SetRaycastTarget(true);
}

bool VyrHyperlinks::IsWebAddress(std::string_view identifier) {
    // The colon is part of each prefix, so "httpx:" fails, and "https:" needs its own test because
    // its fifth character is not a colon.
    return StartsWithNoCase(identifier, "http:") || StartsWithNoCase(identifier, "https:");
}

void VyrHyperlinks::OnPointerClick(Engine::PointerEventData& eventData) {
    Engine::Label* label = _text.get();
    if (!label) return;
    const int index = label->LinkIndexAt(eventData.position);
    Engine::Log::Info("OnPointerClick " + std::to_string(index) + " : " + eventData.ToString());
    if (index == -1) return;
    // The index comes from the label but is used on a freshly parsed list, so both must number the
    // links alike.
    const Engine::RichTextLink link = Engine::RichText::Links(label->text())[static_cast<size_t>(index)];
    Engine::Log::Info("ID : " + link.id);
    Engine::Log::Info("TEXT : " + link.text);
    if (!IsWebAddress(link.id)) {
        Engine::Log::Warning("VyrHyperlinks : " + link.id + " is not a web address, it is not opened");
        return;
    }
    Engine::UrlOpener::OpenURL(link.id);
}

}  // namespace VyrSpace::Text

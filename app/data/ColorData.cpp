/*
 * Creates, copies and stores colour choices, each a name with a shared list of colours. The
 * constructors always set the list pointer, and the cloning and storing code relies on this by
 * dereferencing it unchecked. A caller that reads several records can pass one ColorLists, so that
 * they draw their lists from one block.
 */
#include "app/data/ColorData.h"

#include <utility>

#include "app/data/KeyTypes.h"
#include "app/data/RecordFields.h"

namespace NoctavisTools {

namespace {

ColorArray OneColor(Engine::Color color) { return std::make_shared<std::vector<Engine::Color>>(1, color); }

ColorArray OrEmpty(ColorArray colors) {
    return colors ? std::move(colors) : std::make_shared<std::vector<Engine::Color>>();
}

}  // namespace

ColorLists::ColorLists(size_t count)
    : _block(std::make_shared<std::vector<Engine::Color>[]>(count)), _count(count) {}

ColorArray ColorLists::Next() {
    // With a count of 6, the first six calls hand out elements 0 to 5 and a seventh gets a
    // separate list, so a low count is no error.
    if (_used == _count) return std::make_shared<std::vector<Engine::Color>>();
    return ColorArray(_block, &_block[_used++]);
}

ColorData::ColorData(std::string reference)
    : colorName(std::move(reference)), colors(std::make_shared<std::vector<Engine::Color>>()) {}

ColorData::ColorData(Engine::Color color) : colorName(CUSTOM_VALUE), colors(OneColor(color)) {}

ColorData::ColorData(ColorArray colorList) : colorName(CUSTOM_VALUE), colors(OrEmpty(std::move(colorList))) {}

ColorData::ColorData(std::string name, Engine::Color color) : colorName(std::move(name)), colors(OneColor(color)) {}

ColorData::ColorData(std::string name, ColorArray colorList)
    : colorName(std::move(name)), colors(OrEmpty(std::move(colorList))) {}

ColorData ColorData::GetDeepClone() const {
    // The new record already owns an empty list, and the assignment through both pointers fills
    // it; assigning the pointer itself would share the original's list.
    ColorData clone;
    clone.colorName = colorName;
    *clone.colors = *colors;
    return clone;
}

ColorData ColorData::GetDefaultCustom() { return ColorData(Engine::Color::Black()); }

ColorData ColorData::GetAppDefault() { return ColorData(std::string(KeyTypes::COLOR_APPLICATION_DEFAULT)); }

VyrSpace::Dictionary ColorData::ToDictionary() const {
    VyrSpace::List list;
    list.reserve(colors->size());
    for (const auto& color : *colors) list.push_back(RecordFields::ColorValue(color));
    VyrSpace::Dictionary dictionary;
    dictionary.Set("colorName", RecordFields::TextValue(colorName));
    dictionary.Set("colors", std::move(list));
    return dictionary;
}

ColorData ColorData::FromDicitionary(const VyrSpace::Dictionary& dictionary, ColorLists* lists) {
    // Without a ColorLists the constructor turns the null into a fresh empty list, so the early
    // return below still gives a complete record.
    ColorData data(std::string(), lists ? lists->Next() : nullptr);
    data.colorName = RecordFields::ReadText(dictionary, "colorName");
    const VyrSpace::Value* list = RecordFields::Find(dictionary, "colors");
    // Absent or null colours read as none; any other kind is not a colour list.
    if (!list || list->IsNull()) return data;
    if (!list->IsList()) RecordFields::ThrowShape("colors", "a list");
    data.colors->reserve(list->AsList().size());
    for (const auto& element : list->AsList()) {
        // Null elements pass this check and are read with black as the fallback, so the list keeps
        // its length and positions.
        if (!element.IsNull() && !element.IsList()) RecordFields::ThrowShape("colors", "a list of colour lists");
        data.colors->push_back(RecordFields::ReadColor(&element, Engine::Color::Black()));
    }
    return data;
}

}  // namespace NoctavisTools

#pragma once
// The field readers and writers every record shares: nullable texts, integers, colours,
// nested dictionaries. Missing and null entries give the caller's default, unless the
// record cannot do without them; an entry of the wrong shape throws, so the store can
// skip the file it came from.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/data/Ratings.h"
#include "engine/core/Color.h"
#include "vyrspace/json/Value.h"

namespace NoctavisTools::RecordFields {

// The entry, or nullptr when absent.
const VyrSpace::Value* Find(const VyrSpace::Dictionary& dictionary, std::string_view key);
// The entry's text, or none when absent or null.
std::optional<std::string> ReadText(const VyrSpace::Dictionary& dictionary, std::string_view key);
// The same for an entry already found (nullptr when absent).
std::optional<std::string> Text(const VyrSpace::Value* value);
// The value's text as parsed when it is a text; none for any other kind.
std::optional<std::string_view> PlainText(const VyrSpace::Value& value);
int32_t ReadInt(const VyrSpace::Dictionary& dictionary, std::string_view key, int32_t fallback);
// The nested dictionary; nullptr when absent or null; throws for any other kind.
const VyrSpace::Dictionary* ReadDictionary(const VyrSpace::Dictionary& dictionary, std::string_view key);
// The same for an entry already found (key names it in the error).
const VyrSpace::Dictionary* AsDictionary(const VyrSpace::Value* value, std::string_view key);
// A nested dictionary the record cannot do without: throws when it is absent, null or of
// any other kind, since defaults in its place would be saved over what the file held.
const VyrSpace::Dictionary& RequireDictionary(const VyrSpace::Value* value, std::string_view key);
// Key to integer, in order, from a dictionary that must be there (as RequireDictionary).
Ratings ReadRatings(const VyrSpace::Value* value, std::string_view key);
// A colour list of four numbers or more; fallback when absent, null or short.
Engine::Color ReadColor(const VyrSpace::Value* list, Engine::Color fallback);

VyrSpace::Value TextValue(const std::optional<std::string>& text);
VyrSpace::Value ColorValue(Engine::Color color);
VyrSpace::Dictionary RatingsValue(const Ratings& ratings);

[[noreturn]] void ThrowShape(std::string_view key, std::string_view expected);

}  // namespace NoctavisTools::RecordFields

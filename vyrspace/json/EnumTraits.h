#pragma once
// Member names of the enumerations that records store as text. An enumeration
// becomes nameable by specialising EnumTraits:
//
//   template <> struct VyrSpace::EnumTraits<FontKey> {
//       static constexpr std::array<EnumMember<FontKey>, 3> members{{
//           {FontKey::Default, "Default"}, {FontKey::V5Text, "V5Text"}, {FontKey::V5Title, "V5Title"}}};
//   };

#include <string>
#include <string_view>
#include <type_traits>

namespace VyrSpace {

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

template <class E>
struct EnumTraits;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumTraits<E>::members; };

// The member's name; a value that is no member is written as its number.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& member : EnumTraits<E>::members)
        if (member.value == value) return std::string(member.name);
    using U = std::underlying_type_t<E>;
    if constexpr (std::is_signed_v<U>)
        return std::to_string(static_cast<long long>(static_cast<U>(value)));
    else
        return std::to_string(static_cast<unsigned long long>(static_cast<U>(value)));
}

}  // namespace VyrSpace

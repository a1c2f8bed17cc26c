#pragma once
// A reference to any value the widgets pass around without knowing its type: an option's
// value, the chosen option pair, a popup answer's callback data. It is null or shares one
// immutable box, so copies are the very same object (ReferenceEquals) the way a boxed
// value is. Equals compares plain values (texts, numbers, flags, pairs) by content and
// records (held by shared_ptr) by identity; null equals only null.

#include <charconv>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace VyrUI {

class VyrObject;

namespace detail {
template <class T>
concept HasToString = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};
template <class T> std::string TextOf(const T& value);
}  // namespace detail

class VyrObject {
public:
    VyrObject() = default;
    VyrObject(std::nullptr_t) {}
    VyrObject(std::string text) : VyrObject(Box(std::move(text))) {}
    VyrObject(const char* text) : VyrObject(text ? Box(std::string(text)) : VyrObject()) {}
    // A record: equal only to the very same record. A null pointer gives null.
    template <class T>
    VyrObject(std::shared_ptr<T> record) {
        if (record) _box = std::make_shared<const RecordBox<T>>(std::move(record));
    }

    // A plain value compared by content (numbers, flags, enumerations, pairs, ...).
    template <class T>
    static VyrObject Box(T value) {
        static_assert(!std::is_pointer_v<T>, "box the pointee or pass a shared_ptr record");
        VyrObject object;
        object._box = std::make_shared<const ValueBox<T>>(std::move(value));
        return object;
    }

    bool isNull() const { return !_box; }
    explicit operator bool() const { return static_cast<bool>(_box); }

    // Content for plain values of the same type, identity for records, null only to null.
    bool Equals(const VyrObject& other) const {
        if (!_box || !other._box) return !_box && !other._box;
        return _box == other._box || _box->Equals(*other._box);
    }
    friend bool operator==(const VyrObject& a, const VyrObject& b) { return a.Equals(b); }
    // The very same object (both null counts too).
    bool ReferenceEquals(const VyrObject& other) const { return _box == other._box; }

    // The plain value when it holds a T, else nullptr.
    template <class T>
    const T* As() const {
        auto* box = dynamic_cast<const ValueBox<T>*>(_box.get());
        return box ? &box->value : nullptr;
    }
    // The record when it holds a T, else null.
    template <class T>
    std::shared_ptr<T> AsRecord() const {
        auto* box = dynamic_cast<const RecordBox<T>*>(_box.get());
        return box ? box->record : nullptr;
    }

    // For log lines: the text itself, a number in its shortest decimal form, "True"/"False", the record's own
    // ToString() when it has one; empty for null.
    std::string ToString() const { return _box ? _box->ToString() : std::string(); }

private:
    struct BoxBase {
        virtual ~BoxBase() = default;
        virtual bool Equals(const BoxBase& other) const = 0;
        virtual std::string ToString() const = 0;
    };
    template <class T>
    struct ValueBox final : BoxBase {
        explicit ValueBox(T v) : value(std::move(v)) {}
        bool Equals(const BoxBase& other) const override {
            if constexpr (std::equality_comparable<T>) {
                auto* same = dynamic_cast<const ValueBox*>(&other);
                return same && same->value == value;
            } else {
                return false;
            }
        }
        std::string ToString() const override { return detail::TextOf(value); }
        T value;
    };
    template <class T>
    struct RecordBox final : BoxBase {
        explicit RecordBox(std::shared_ptr<T> r) : record(std::move(r)) {}
        bool Equals(const BoxBase& other) const override {
            auto* same = dynamic_cast<const RecordBox*>(&other);
            return same && same->record == record;
        }
        std::string ToString() const override { return detail::TextOf(*record); }
        std::shared_ptr<T> record;
    };

    std::shared_ptr<const BoxBase> _box;
};

namespace detail {
template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) return value;
    else if constexpr (std::is_same_v<T, bool>) return value ? "True" : "False";
    else if constexpr (std::is_floating_point_v<T>) {
        char text[64];
        auto end = std::to_chars(text, text + sizeof text, value).ptr;  // shortest form: 1.5, not 1.500000
        return std::string(text, end);
    } else if constexpr (std::is_arithmetic_v<T>) return std::to_string(value);
    else if constexpr (std::is_enum_v<T>) return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    else if constexpr (std::is_same_v<T, VyrObject>) return value.ToString();
    else if constexpr (HasToString<T>) return value.ToString();
    else return typeid(T).name();
}
}  // namespace detail

}  // namespace VyrUI

/*
 * Keeps one current culture for the whole process in a function-local static, filled from the
 * environment's locale on first use and replaced through SetCurrent. ScopedCulture saves a copy
 * and puts it back when it ends.
 */
#include "vyrspace/json/Culture.h"

#include <langinfo.h>
#include <locale.h>

#include <utility>

namespace VyrSpace {

namespace {

Culture& CurrentSlot() {
    static Culture current = Culture::FromProcessLocale();
    return current;
}

}  // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

Culture Culture::FromProcessLocale() {
    Culture culture;
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return culture;  // unknown locale name: keep the invariant form
    const char* decimal = nl_langinfo_l(RADIXCHAR, locale);
    const char* group = nl_langinfo_l(THOUSEP, locale);
    if (decimal && *decimal) culture.decimalSeparator = decimal;
    if (group && *group)
        culture.groupSeparator = group;
    else
        culture.groupSeparator = culture.decimalSeparator == "," ? "\u00a0" : ",";  // locales without grouping
    // The separators are already copied into the strings here; the langinfo pointers may not be
    // read once the locale is freed.
    freelocale(locale);
    return culture;
}

const Culture& Culture::Current() { return CurrentSlot(); }

void Culture::SetCurrent(Culture culture) { CurrentSlot() = std::move(culture); }

ScopedCulture::ScopedCulture(Culture culture) : _previous(Culture::Current()) { Culture::SetCurrent(std::move(culture)); }

// Nested scopes must end in reverse order of creation, or an inner culture comes back after the
// outer one has ended.
ScopedCulture::~ScopedCulture() { Culture::SetCurrent(std::move(_previous)); }

}  // namespace VyrSpace

/*
 * Switches the constructing thread to a locale object of its own, and back on destruction.
 */
#include "engine/services/ThreadLocale.h"

namespace Engine {

ThreadLocale::ThreadLocale()
    : _own(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0))),
      _previous(_own ? uselocale(_own) : static_cast<locale_t>(0)) {}

ThreadLocale::~ThreadLocale() {
    if (!_own) return;
    // Restoring comes first: a locale still in use must not be freed.
    uselocale(_previous);
    freelocale(_own);
}

}  // namespace Engine

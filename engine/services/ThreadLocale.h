#pragma once
// Keeps the calling thread in a C locale of its own while it lives, whatever the
// process's locale is or becomes. SDL switches the process locale for a moment while it
// opens the window, and setlocale is unsafe beside threads that read the locale: the
// threads that run meanwhile (the app building its first screen, the font and picture
// loaders) read their own instead. The C locale is the one a program starts in, so the
// results are those of a program that never called setlocale.

#include <locale.h>

namespace Engine {

class ThreadLocale {
public:
    ThreadLocale();
    ~ThreadLocale();
    ThreadLocale(const ThreadLocale&) = delete;
    ThreadLocale& operator=(const ThreadLocale&) = delete;

private:
    locale_t _own;       // (locale_t)0 when none could be made: the thread keeps what it had
    locale_t _previous;
};

}  // namespace Engine

#include "engine/backend/WindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/backend/DisplayScale.h"
#include "engine/backend/WindowGeometry.h"
#include "engine/core/Clipboard.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/draw/TextLayout.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"
#include "engine/services/ThreadLocale.h"

namespace Engine {

namespace {

constexpr double MIN_FRAME_INTERVAL = 1.0 / 60.0;  // the window surface has no vertical sync

class SdlClipboard : public Clipboard::Provider {
public:
    std::string GetText() override {
        char* text = SDL_GetClipboardText();
        std::string result = text ? text : "";
        SDL_free(text);
        return result;
    }
    void SetText(std::string_view text) override { SDL_SetClipboardText(std::string(text).c_str()); }
};

KeyCode TranslateKey(SDL_Keycode key) {
    if (key > 0 && key < 128) return static_cast<KeyCode>(key);  // ASCII, letters lower-case
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (key - SDLK_KP_1));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
    case SDLK_KP_0: return KeyCode::Keypad0;
    case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
    case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
    case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_KP_EQUALS: return KeyCode::KeypadEquals;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RGUI: return KeyCode::RightCommand;
    case SDLK_LGUI: return KeyCode::LeftCommand;
    default: return KeyCode::None;
    }
}

int TranslateModifiers(Uint16 mod) {
    int result = MODIFIER_NONE;
    if (mod & KMOD_SHIFT) result |= MODIFIER_SHIFT;
    if (mod & KMOD_CTRL) result |= MODIFIER_CTRL;
    if (mod & KMOD_ALT) result |= MODIFIER_ALT;
    if (mod & KMOD_GUI) result |= MODIFIER_COMMAND;
    return result;
}

int TranslateButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

bool DirectFormat(Uint32 format) { return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888; }

std::vector<DesktopRect> DisplayBounds() {
    std::vector<DesktopRect> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0) displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    }
    return displays;
}

constexpr int MIN_WINDOW_SIDE = 240;  // logical units

// X11 takes a title that is not ASCII ("NoctavisTools — Dice roller") only in a UTF-8
// character set, which the C locale a program starts in lacks: the user's, else C.UTF-8.
// Done once, at the first such title. setlocale is not safe beside threads that read the
// process locale: the font-context thread and the picture parses read one of their own
// (ThreadLocale).
void UseUtf8CharacterSet() {
    static const bool done = [] {
        const char* chosen = std::setlocale(LC_CTYPE, "");
        if (!chosen || std::string_view(chosen) == "C" || std::string_view(chosen) == "POSIX")
            std::setlocale(LC_CTYPE, "C.UTF-8");
        return true;
    }();
    (void)done;
}

}  // namespace

struct WindowBackend::Impl {
    WindowOptions options;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    // Frames painted off screen: when the window surface is not 32-bit ARGB, and the
    // first frame when it is painted while the window opens (staged, at the asked size).
    std::vector<uint32_t> staging;
    int stagedWidth = 0, stagedHeight = 0;
    bool repaint = false;  // the staged frame did not fit the window that opened
    bool quit = false;
    bool sdlStarted = false;
    Uint64 start = 0;
    float windowScale = 1.f;  // window units per logical unit
    std::string shownTitle;
    long long firstShown = 0;  // microseconds since the epoch, once the first frame is shown (timeFirstFrame)

    // Opening: the size asked for, worked out on the calling thread (Prepare); the rest on
    // the opener thread, or on the calling one (OpenWindow). Until FinishOpening, only the
    // opener touches SDL and the fields it writes (sdlStarted, window, shownTitle,
    // windowScale, surface, opened, failure), and the calling thread reads the locale in
    // its own (SDL switches the process's for a moment).
    WindowGeometry remembered;
    int askedWidth = 0, askedHeight = 0;  // logical units
    float askedScale = 0.f;               // 0: none asked for
    SDL_Thread* opener = nullptr;  // an SDL thread: SDL frees what it keeps for the thread when it ends
    std::optional<ThreadLocale> ownLocale;
    bool opening = false;  // until FinishOpening
    bool opened = false;
    std::string failure;  // why it could not open, logged by FinishOpening

    void Prepare(const WindowOptions& asking) {
        options = asking;
        // Frames are painted in software: a plain window surface spares loading a GL stack
        // (on X11 about 90 MB resident and half the start-up time). The environment may override it.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        // The window class is the app id, so desktops match the window to its desktop entry
        // (StartupWMClass) and icon; a class set in the environment is kept.
        const std::string id(Application::id());
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", id.c_str(), 0);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", id.c_str(), 0);
        remembered = options.rememberGeometry ? WindowGeometry::Remembered() : WindowGeometry{};
        askedWidth = std::max(1, options.width);
        askedHeight = std::max(1, options.height);
        if (!options.sizeGiven && remembered.width && remembered.height) askedWidth = *remembered.width, askedHeight = *remembered.height;
        askedScale = DisplayScale::Asked(options.scale, true).value_or(0.f);
        // What the window will show where the desktop does not scale windows (X11): the
        // screen can be built and laid out before it opens.
        Screen::Set(static_cast<float>(askedWidth), static_cast<float>(askedHeight), askedScale > 0.f ? askedScale : 1.f);
        start = SDL_GetPerformanceCounter();
        opening = true;
    }

    bool OpenWindow() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            failure = std::string("Window refused : ") + SDL_GetError();
            return false;
        }
        sdlStarted = true;
        // Made at the size it has where the desktop does not scale windows (X11), so the
        // system places it at that size; where it does (Wayland), SDL's drawable size shows
        // it, and the window goes back to the logical size.
        const auto windowSide = [](int logical, float scale) { return std::max(1, static_cast<int>(std::lround(logical * scale))); };
        const int madeWidth = windowSide(askedWidth, std::max(askedScale, 1.f)),
                  madeHeight = windowSide(askedHeight, std::max(askedScale, 1.f));
        const auto place = remembered.PlaceOn(DisplayBounds(), madeWidth, madeHeight);
        window = SDL_CreateWindow(options.title.c_str(), place ? place->x : SDL_WINDOWPOS_UNDEFINED,
                                  place ? place->y : SDL_WINDOWPOS_UNDEFINED, madeWidth, madeHeight,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
        if (!window) {
            failure = std::string("Window refused : ") + SDL_GetError();
            return false;
        }
        shownTitle = options.title;
        int pixelWidth = 0, pixelHeight = 0;
        SDL_GetWindowSizeInPixels(window, &pixelWidth, &pixelHeight);
        const float displayScale = pixelWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(madeWidth) : 1.f;
        if (askedScale > 0.f && displayScale > 0.f) windowScale = askedScale / displayScale;
        if (windowSide(askedWidth, windowScale) != madeWidth || windowSide(askedHeight, windowScale) != madeHeight)
            SDL_SetWindowSize(window, windowSide(askedWidth, windowScale), windowSide(askedHeight, windowScale));
        SDL_SetWindowMinimumSize(window, windowSide(MIN_WINDOW_SIDE, windowScale), windowSide(MIN_WINDOW_SIDE, windowScale));
        SDL_ShowWindow(window);
        surface = SDL_GetWindowSurface(window);
        if (!surface) {
            failure = std::string("Window surface refused : ") + SDL_GetError();
            return false;
        }
        SDL_StartTextInput();
        return true;
    }

    static int RunOpener(void* impl) {
        auto& self = *static_cast<Impl*>(impl);
        self.opened = self.OpenWindow();
        return 0;
    }

    void JoinOpener() {
        if (opener) SDL_WaitThread(opener, nullptr);
        opener = nullptr;
    }

    // Copies the off-screen frame into the window surface, in its format.
    void CopyStaging(SDL_Surface* s) {
        if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
        SDL_ConvertPixels(s->w, s->h, SDL_PIXELFORMAT_ARGB8888, staging.data(), s->w * 4, s->format->format, s->pixels,
                          s->pitch);
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    }

    double Now() const {
        return static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
    }

    void UpdateScreen() {
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        surface = SDL_GetWindowSurface(window);
        const float logicalWidth = static_cast<float>(width) / windowScale;
        const float logicalHeight = static_cast<float>(height) / windowScale;
        const float scale = surface && width > 0 ? static_cast<float>(surface->w) / logicalWidth : windowScale;
        Screen::Set(logicalWidth, logicalHeight, scale);
    }

    Vector2 Logical(int x, int y) const {
        return {static_cast<float>(x) / windowScale, static_cast<float>(y) / windowScale};
    }

    void ShowTitle() {
        const std::string& title = Screen::title();
        if (title.empty() || title == shownTitle) return;
        shownTitle = title;
        if (std::any_of(title.begin(), title.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
            UseUtf8CharacterSet();
        SDL_SetWindowTitle(window, title.c_str());
    }

    void RememberGeometry() const {
        // A maximised or full-screen window keeps what it had before it grew.
        if (!options.rememberGeometry ||
            (SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED)))
            return;
        WindowGeometry geometry;
        geometry.width = static_cast<int>(std::lround(Screen::width()));
        geometry.height = static_cast<int>(std::lround(Screen::height()));
        WindowPlace place;
        SDL_GetWindowPosition(window, &place.x, &place.y);
        geometry.place = place;
        geometry.Remember();
    }

    void Handle(const SDL_Event& event, World& world) {
        InputEvent e;
        e.modifiers = TranslateModifiers(static_cast<Uint16>(SDL_GetModState()));
        switch (event.type) {
        case SDL_QUIT: quit = true; return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreen();
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED)
                world.RequestRepaint();
            return;
        case SDL_MOUSEMOTION:
            e.type = InputEventType::PointerMove;
            e.position = Logical(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            e.type = event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp;
            e.position = Logical(event.button.x, event.button.y);
            e.button = TranslateButton(event.button.button);
            if (e.button < 0) return;
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            e.type = InputEventType::Wheel;
            e.position = Logical(x, y);
            e.wheel = {flip * static_cast<float>(event.wheel.x), flip * static_cast<float>(event.wheel.y)};
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            e.type = event.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
            e.key = TranslateKey(event.key.keysym.sym);
            e.repeat = event.key.repeat != 0;
            e.modifiers = TranslateModifiers(event.key.keysym.mod);
            if (e.key == KeyCode::None) return;
            break;
        case SDL_DROPFILE:
            if (!event.drop.file) return;
            e.type = InputEventType::FileDrop;
            e.text = event.drop.file;
            SDL_free(event.drop.file);
            break;
        case SDL_TEXTINPUT:
            e.type = InputEventType::Text;
            e.text = event.text.text;
            break;
        default: return;
        }
        Input::Push(std::move(e));
    }
};

WindowBackend::WindowBackend() : _impl(std::make_unique<Impl>()) {}

WindowBackend::~WindowBackend() {
    _impl->JoinOpener();
    if (_impl->window) {
        Clipboard::SetProvider(nullptr);
        SDL_StopTextInput();
        SDL_DestroyWindow(_impl->window);
    }
    if (_impl->sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowBackend::Open(const WindowOptions& options) {
    _impl->Prepare(options);
    _impl->opened = _impl->OpenWindow();
    // Only now that the video subsystem (and the X input method) is set up: before any
    // thread runs, stdio works without locks while X reads its compose tables.
    TextLayout::StartLoadingFonts();
    return FinishOpening();
}

void WindowBackend::StartOpening(const WindowOptions& options) {
    Impl& impl = *_impl;
    impl.Prepare(options);
    TextLayout::StartLoadingFonts();
    impl.ownLocale.emplace();
    impl.opener = SDL_CreateThread(Impl::RunOpener, "window opener", &impl);
    if (!impl.opener) impl.opened = impl.OpenWindow();  // no thread to be had: opened here, at once
}

bool WindowBackend::FinishOpening() {
    Impl& impl = *_impl;
    if (!impl.opening) return impl.opened;
    impl.JoinOpener();
    impl.ownLocale.reset();
    impl.opening = false;
    if (!impl.failure.empty()) Log::Error(impl.failure);
    if (!impl.opened) return false;
    impl.UpdateScreen();
    Clipboard::SetProvider(std::make_unique<SdlClipboard>());
    return true;
}

bool WindowBackend::Run(World& world) {
    Impl& impl = *_impl;
    if (!impl.opening && !impl.opened) return false;
    double lastFrame = impl.Now();
    bool first = true;
    int frames = 0;
    while (!impl.quit && !world.quitRequested()) {
        SDL_Event event;
        if (!first) {
            // Sleep in the event wait until a frame is due; an idle world waits for input only.
            double due = std::max(world.SecondsUntilNextFrame(), MIN_FRAME_INTERVAL);
            double remaining = due - (impl.Now() - lastFrame);
            if (remaining > 0.0) {
                int timeout = std::isinf(remaining) ? -1 : static_cast<int>(std::ceil(remaining * 1000.0));
                bool got = timeout < 0 ? SDL_WaitEvent(&event) != 0 : SDL_WaitEventTimeout(&event, timeout) != 0;
                if (got) impl.Handle(event, world);
            }
        }
        if (!impl.opening)
            while (SDL_PollEvent(&event)) impl.Handle(event, world);
        if (impl.quit) break;
        // Input that came before the frame interval ended waits for the frame to be due.
        if (!first && impl.Now() - lastFrame < MIN_FRAME_INTERVAL) continue;
        first = false;
        double now = impl.Now();
        world.RunFrame(static_cast<float>(now - lastFrame), now, this);
        if (!FinishOpening()) return false;  // the first frame painted nothing to wait for it
        if (std::exchange(impl.repaint, false)) world.RequestRepaint();
        impl.ShowTitle();
        lastFrame = now;
        if (impl.options.timeFirstFrame && impl.firstShown > 0) {
            std::printf("first frame shown at %lld\n", impl.firstShown);
            std::fflush(stdout);
            break;
        }
        if (impl.options.maxFrames > 0 && ++frames >= impl.options.maxFrames) break;
    }
    impl.RememberGeometry();
    return true;
}

PixelBuffer WindowBackend::BeginPaint() {
    Impl& impl = *_impl;
    if (impl.opening) {
        impl.stagedWidth = Screen::pixelWidth();
        impl.stagedHeight = Screen::pixelHeight();
        impl.staging.resize(static_cast<size_t>(impl.stagedWidth) * static_cast<size_t>(impl.stagedHeight));
        return {reinterpret_cast<uint8_t*>(impl.staging.data()), impl.stagedWidth, impl.stagedHeight, impl.stagedWidth * 4};
    }
    impl.surface = SDL_GetWindowSurface(impl.window);
    SDL_Surface* s = impl.surface;
    if (!s) return {};
    if (DirectFormat(s->format->format)) {
        if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
        return {static_cast<uint8_t*>(s->pixels), s->w, s->h, s->pitch};
    }
    impl.staging.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
    return {reinterpret_cast<uint8_t*>(impl.staging.data()), s->w, s->h, s->w * 4};
}

void WindowBackend::EndPaint() {
    Impl& impl = *_impl;
    const bool staged = impl.opening;  // BeginPaint painted off screen
    if (staged && !FinishOpening()) return;
    SDL_Surface* s = impl.surface;
    if (!s) return;
    if (staged && (s->w != impl.stagedWidth || s->h != impl.stagedHeight)) {
        impl.repaint = true;  // painted for another size than the window has
        return;
    }
    if (staged || !DirectFormat(s->format->format)) impl.CopyStaging(s);
    else if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    SDL_UpdateWindowSurface(impl.window);
    if (impl.options.timeFirstFrame && impl.firstShown == 0) {
        const auto shown = std::chrono::system_clock::now().time_since_epoch();
        impl.firstShown = std::chrono::duration_cast<std::chrono::microseconds>(shown).count();
    }
}

}  // namespace Engine

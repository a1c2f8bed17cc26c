/* The launch-time peer of the gallery and the app: a bare SDL2 window that paints one
   cairo frame into its surface, presents it and quits; with --headless, the same frame
   painted into memory without any window; with --time-first-frame, it prints when the
   frame was shown as the app does. Built and run by bench/launch.sh and bench/app_bench.sh. */
#include <SDL2/SDL.h>
#include <cairo.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

static void PaintFrame(cairo_surface_t* target) {
    cairo_t* cr = cairo_create(target);
    cairo_set_source_rgb(cr, 0.05, 0.04, 0.04);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.5, 0.05, 0.1);
    cairo_rectangle(cr, 20, 20, 500, 60);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

static int Headless(void) {
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 540, 960);
    PaintFrame(target);
    const int ok = cairo_surface_status(target) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(target);
    return ok ? 0 : 1;
}

int main(int argc, char** argv) {
    if (argc > 1 && strcmp(argv[1], "--headless") == 0) return Headless();
    /* The same plain window surface as the engine's window backend. */
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("peer", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960, 0);
    if (!window) return 1;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    SDL_LockSurface(surface);
    cairo_surface_t* target = cairo_image_surface_create_for_data(surface->pixels, CAIRO_FORMAT_ARGB32, surface->w,
                                                                  surface->h, surface->pitch);
    PaintFrame(target);
    cairo_surface_destroy(target);
    SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window);
    if (argc > 1 && strcmp(argv[1], "--time-first-frame") == 0) {
        struct timespec shown;
        clock_gettime(CLOCK_REALTIME, &shown);
        printf("first frame shown at %lld\n", (long long)shown.tv_sec * 1000000 + shown.tv_nsec / 1000);
        fflush(stdout);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

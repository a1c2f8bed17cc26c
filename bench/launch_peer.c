/* The launch-time peer of the gallery: a bare SDL2 window that paints one cairo frame
   into its surface, presents it and quits. Built and run by bench/launch.sh. */
#include <SDL2/SDL.h>
#include <cairo.h>

int main(void) {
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
    cairo_t* cr = cairo_create(target);
    cairo_set_source_rgb(cr, 0.05, 0.04, 0.04);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.5, 0.05, 0.1);
    cairo_rectangle(cr, 20, 20, 500, 60);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(target);
    cairo_surface_destroy(target);
    SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

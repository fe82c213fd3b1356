/* Rasterises SVGs with SDL2_image (the game's own SVG reader) into PNGs, so
 * previews show exactly what the game will draw.
 * Build: cc tools/art/raster_preview.c -o out/raster_preview $(pkg-config --cflags --libs sdl2 SDL2_image)
 * Use:   out/raster_preview SCALE IN.svg OUT.png [IN.svg OUT.png ...] */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>

static int RenderOne(const char *in, const char *out, double scale) {
    SDL_RWops *probe = SDL_RWFromFile(in, "rb");
    if (!probe) {
        fprintf(stderr, "%s: cannot open\n", in);
        return 1;
    }
    SDL_Surface *natural = IMG_LoadSVG_RW(probe);
    SDL_RWclose(probe);
    if (!natural) {
        fprintf(stderr, "%s: %s\n", in, IMG_GetError());
        return 1;
    }
    int w = (int)(natural->w * scale + 0.5), h = (int)(natural->h * scale + 0.5);
    SDL_FreeSurface(natural);
    SDL_RWops *rw = SDL_RWFromFile(in, "rb");
    SDL_Surface *s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!s || IMG_SavePNG(s, out) != 0) {
        fprintf(stderr, "%s: %s\n", in, IMG_GetError());
        if (s) SDL_FreeSurface(s);
        return 1;
    }
    SDL_FreeSurface(s);
    return 0;
}

int main(int argc, char **argv) {
    if (argc < 4 || argc % 2 != 0) {
        fprintf(stderr, "usage: %s SCALE IN.svg OUT.png [IN.svg OUT.png ...]\n", argv[0]);
        return 2;
    }
    double scale = atof(argv[1]);
    int failed = 0;
    for (int i = 2; i + 1 < argc; i += 2) failed |= RenderOne(argv[i], argv[i + 1], scale);
    return failed;
}

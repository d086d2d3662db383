// sdl_minimal: the baseline of the start-up benchmark (bench/startup_bench.sh). It does what
// any SDL2 program must before its first frame is on screen, and nothing more: starts SDL's
// video, opens the game's window (same size, title and flags), creates the same kind of
// renderer, clears, presents one frame, says so on stdout and quits.
#include <SDL.h>

#include <cstdio>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "sdl_minimal: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* w = SDL_CreateWindow("Wardrobe Town", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                   SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!r) {
    std::fprintf(stderr, "sdl_minimal: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(r, 251, 227, 238, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  // The start-up bench times the program up to this line, as it times the game up to its own.
  std::puts("first frame shown");
  std::fflush(stdout);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}

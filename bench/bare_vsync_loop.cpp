// bare_vsync_loop: the anchor of the window benchmarks (bench/rest_cpu_bench.sh): the least an
// SDL2 program with a window costs while it shows a still picture. It opens a window of the
// game's size with SDL's default renderer and vsync, and then clears and presents, polling
// events, until the given seconds are over.
//   bare_vsync_loop [SECONDS] [WIDTHxHEIGHT]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  int width = 540, height = 960;
  if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "bare_vsync_loop: the size is WIDTHxHEIGHT\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_vsync_loop: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* w =
      SDL_CreateWindow("Wardrobe Town", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!r) {
    std::fprintf(stderr, "bare_vsync_loop: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r, &info);
  std::printf("renderer %s\n", info.name ? info.name : "?");
  std::fflush(stdout);
  const Uint64 end = SDL_GetTicks64() + Uint64(seconds * 1000.0);
  long long frames = 0;
  for (bool quit = false; !quit && SDL_GetTicks64() < end; ++frames) {
    for (SDL_Event e; SDL_PollEvent(&e);) quit = quit || e.type == SDL_QUIT;
    SDL_SetRenderDrawColor(r, 251, 227, 238, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
  }
  std::printf("%lld frames\n", frames);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}

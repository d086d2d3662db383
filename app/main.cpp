// wardrobe-town: the desktop game. See app/AppOptions.hpp for the command line.
#include <iostream>

#include "app/App.hpp"

int main(int argc, char** argv) {
  app::ParseOutcome parsed = app::ParseAppOptions(argc, argv);
  if (!parsed.options) {
    std::cout << parsed.out;
    if (!parsed.err.empty()) std::cerr << parsed.err << "\n";
    return parsed.exitCode;
  }
  app::App game(std::move(*parsed.options), argc > 0 ? argv[0] : "wardrobe-town");
  return game.Run();
}

// artgen: draws the game's sprites, writes its data files and synthesises its sounds.
//   artgen --art content/art --out build/content [--threads 2] [--only item/dress]
//   artgen --contact-sheet sheet.png --girl girl_1 [--category dress] [--scale 0.3]
//   artgen --girls-sheet girls.png
//   artgen --hats-sheet hats.png
//   artgen --montage sheet.png [--columns 4] [--scale 0.5] a.png b.png ...
#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <iostream>

#include "tools/artgen/ArtData.hpp"
#include "tools/artgen/ContactSheet.hpp"
#include "tools/artgen/Generator.hpp"

// Parses the options into locals, loads the art data, then takes one of three paths: a montage,
// one or more sheets, or a full generation run. The first two return early, so they never reach
// the job list or the stamp. Exceptions thrown after parsing end in one message on stderr and exit
// code 1, the same code that failed jobs give.
int main(int argc, char** argv) {
  using namespace artgen;
  CLI::App app{"Wardrobe Town content generator"};
  std::string art = ARTGEN_DEFAULT_ART, out = ARTGEN_DEFAULT_OUT, stamp, contact, girlsSheet, hatsSheet,
              montage, girl = "girl_1";
  GenerateOptions gen;
  SheetOptions sheet;
  app.add_option("--art", art, "folder of the art sources (palettes, items)");
  // Options are bound by reference, so the variables must outlive the parse, and an option left
  // out keeps its initial value.
  app.add_option("--out", out, "content folder to write");
  app.add_option("--threads", gen.threads, "worker threads")->check(CLI::Range(1, 64));
  app.add_option("--only", gen.only, "only run jobs whose name starts with this");
  app.add_option("--stamp", stamp, "file to touch after a successful generation");
  app.add_option("--contact-sheet", contact,
                 "write a sheet of every item worn by --girl (from generated art)");
  app.add_option("--girls-sheet", girlsSheet, "write a sheet of all girls dressed up (from generated art)");
  app.add_option("--hats-sheet", hatsSheet, "write a sheet of every hat over every default hair");
  app.add_option("--montage", montage, "write the pictures given after the options side by side");
  std::vector<std::string> pictures;
  app.add_option("pictures", pictures, "pictures of the montage");
  app.add_option("--girl", girl, "girl of the contact sheet");
  app.add_option("--category", sheet.category, "limit the contact sheet to one category");
  app.add_option("--scale", sheet.scale, "scale of each doll on a sheet")->check(CLI::Range(0.05, 1.0));
  app.add_option("--columns", sheet.columns, "dolls per row on the contact sheet")->check(CLI::Range(1, 40));
  // On a bad option, an out-of-range value or --help, this macro prints the text and returns from
  // main, so nothing below runs.
  CLI11_PARSE(app, argc, argv);

  try {
    // Loaded before the mode is chosen, so even a montage needs a readable art folder.
    const ArtData data = ArtData::Load(art);
    // Sheets take --out as their content folder, the same folder that a generation run writes to.
    sheet.content = out;
    if (!montage.empty()) {
      sheet.file = montage;
      WriteMontage(std::vector<std::filesystem::path>(pictures.begin(), pictures.end()), sheet);
      std::cout << "wrote " << montage << "\n";
      return 0;
    }
    // Several sheets can be asked for in one run; they share one options object, so the file name
    // must be set again before each write.
    if (!contact.empty() || !girlsSheet.empty() || !hatsSheet.empty()) {
      if (!contact.empty()) {
        sheet.file = contact;
        WriteContactSheet(data, girl, sheet);
        std::cout << "wrote " << contact << "\n";
      }
      if (!girlsSheet.empty()) {
        sheet.file = girlsSheet;
        WriteGirlsSheet(data, sheet);
        std::cout << "wrote " << girlsSheet << "\n";
      }
      if (!hatsSheet.empty()) {
        sheet.file = hatsSheet;
        WriteHatsSheet(data, sheet);
        std::cout << "wrote " << hatsSheet << "\n";
      }
      return 0;
    }
    gen.out = out;
    // The time covers building the job list and running it, but not loading the art data.
    const auto start = std::chrono::steady_clock::now();
    const auto jobs = AllJobs(data, gen);
    const auto failures = RunJobs(jobs, gen.threads);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const auto& f : failures) std::cerr << "artgen: " << f << "\n";
    std::cout << "artgen: " << jobs.size() << " jobs in " << secs << " s, " << failures.size() << " failed\n";
    if (!failures.empty()) return 1;
    // Reached only with no failures, so a failed run leaves an earlier stamp untouched.
    if (!stamp.empty()) std::ofstream(stamp) << "generated " << jobs.size() << " jobs\n";
  } catch (const std::exception& e) {
    std::cerr << "artgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

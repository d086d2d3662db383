// The game's folders include each other along a graph without cycles, and the model includes
// nothing of the screens: a change to a screen never has to touch the player's state, and any
// folder can be understood knowing only the folders below it. Reads the include lines of every
// file under game/ (files directly in game/, the type and scene tables, may include anything).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Graph = std::map<std::string, std::set<std::string>>;

// folder -> folders its files include ("game/wardrobe/X.cpp" including "game/model/Y.hpp"
// gives wardrobe -> model).
Graph GameFolderIncludes(const fs::path& gameDir) {
  Graph g;
  const std::regex include(R"(^\s*#\s*include\s*"game/([A-Za-z_]+)/)");
  for (const auto& entry : fs::recursive_directory_iterator(gameDir)) {
    if (!entry.is_regular_file()) continue;
    const fs::path rel = fs::relative(entry.path(), gameDir);
    if (std::distance(rel.begin(), rel.end()) < 2) continue;  // game/GameTypes.cpp and the like
    const std::string from = rel.begin()->string();
    g[from];
    std::ifstream in(entry.path());
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
      if (std::regex_search(line, m, include) && m[1] != from) g[from].insert(m[1]);
  }
  return g;
}

// One cycle of the graph as "a -> b -> a", or "" when there is none.
std::string FindCycle(const Graph& g) {
  std::map<std::string, int> state;  // 0 unvisited, 1 on the path, 2 done
  std::vector<std::string> path;
  std::string found;
  std::function<bool(const std::string&)> visit = [&](const std::string& n) {
    state[n] = 1;
    path.push_back(n);
    auto it = g.find(n);
    if (it != g.end()) {
      for (const std::string& next : it->second) {
        if (state[next] == 1) {
          auto start = std::find(path.begin(), path.end(), next);
          for (auto p = start; p != path.end(); ++p) found += *p + " -> ";
          found += next;
          return true;
        }
        if (state[next] == 0 && visit(next)) return true;
      }
    }
    path.pop_back();
    state[n] = 2;
    return false;
  };
  for (const auto& [n, _] : g)
    if (state[n] == 0 && visit(n)) return found;
  return "";
}

TEST(GameFoldersTest, ModelIncludesNoScreenAndFoldersFormNoCycle) {
  const Graph g = GameFolderIncludes(fs::path(WT_SOURCE_DIR) / "game");
  ASSERT_TRUE(g.count("model") && g.count("wardrobe")) << "the game folders were not found";
  EXPECT_TRUE(g.at("model").empty()) << "game/model includes game/" << *g.at("model").begin();
  EXPECT_EQ(FindCycle(g), "") << "the game folders include each other in a cycle";
}

// The check itself: a graph with a cycle is reported, one without is not.
TEST(GameFoldersTest, FindCycleReportsACycleAndOnlyACycle) {
  EXPECT_EQ(FindCycle({{"a", {"b"}}, {"b", {"c"}}, {"c", {}}}), "");
  EXPECT_EQ(FindCycle({{"a", {"b", "c"}}, {"b", {"c"}}, {"c", {}}}), "") << "a diamond is no cycle";
  EXPECT_EQ(FindCycle({{"a", {"b"}}, {"b", {"c"}}, {"c", {"b"}}}), "b -> c -> b");
}

}  // namespace

// Addresses: which ones may be opened, the store links and their web pages, the desktop opener's
// argument vector and its fallback, and the web page a browser opens for an address.
#include <gtest/gtest.h>

#include "BuildSettings.hpp"
#include "engine/core/ServiceRegistry.hpp"
#include "platform/address/DesktopAddressOpener.hpp"
#include "platform/address/PageAddress.hpp"
#include "platform/address/RecordingAddressOpener.hpp"
#include "platform/address/StoreLinks.hpp"
#include "tests/support/ScopedService.hpp"

namespace {

using platform::AddressOpener;

// A row passes when it has a scheme, a colon and something after it, with no space or control
// character anywhere. Each refused row breaks one of these: "nocolon" has no scheme, "http:" has
// nothing after its colon, "1http" starts with a digit. "-x:y" does have a colon, but its leading
// dash would let a helper program read it as an option.
TEST(AddressOpenerTest, OnlySchemeAddressesWithoutSpacesOrControlsAreOpenable) {
  struct Case {
    const char* address;
    bool ok;
  };
  for (Case c :
       {Case{"https://wardrobe.town/Privacy-policy.html", true}, Case{"market://details?id=a.b", true},
        Case{"mailto:someone@example.org", true}, Case{"--help", false}, Case{"-x:y", false}, Case{"", false},
        Case{"nocolon", false}, Case{"https://a b", false}, Case{"https://a\nb", false},
        Case{"1http://x", false}, Case{"http:", false}, Case{"ht$p://x", false}}) {
    EXPECT_EQ(AddressOpener::IsOpenableAddress(c.address), c.ok) << c.address;
  }
}

TEST(AddressOpenerTest, StoreLinksAndTheirWebPages) {
  // The bundle id goes into the market link and comes back out of it as the query of the store's
  // web page.
  EXPECT_EQ(platform::StoreLink("com.example.app"), "market://details?id=com.example.app");
  EXPECT_EQ(platform::StoreWebPageFor("market://details?id=com.example.app"),
            std::string(build_settings::kStoreDetailsUrl) + "?id=com.example.app");
  // An address that is no store link has no store page, so the caller gets nullopt rather than the
  // address itself.
  EXPECT_EQ(platform::StoreWebPageFor("https://example.org"), std::nullopt);
  // What follows "id=" must be a bundle id as a whole. "a&b=c" is refused, so an extra parameter
  // cannot slip into the web address.
  EXPECT_EQ(platform::StoreWebPageFor("market://details?id=a&b=c"), std::nullopt);
  EXPECT_EQ(platform::OwnStoreLink(), std::string("market://details?id=") + build_settings::kBundleId);
  EXPECT_TRUE(platform::OwnStoreWebPage().ends_with(std::string("/store/apps/details?id=") +
                                                    build_settings::kBundleId));
  // The empty id, a space, a slash, a semicolon and a leading dash are each refused on their own.
  for (const char* bad : {"", "a b", "a/b", "a;b", "-x"}) EXPECT_FALSE(platform::IsBundleId(bad)) << bad;
  EXPECT_TRUE(platform::IsBundleId("town.wardrobe_2.game"));
}

// The opener is given two functions, one that starts a program and one that says whether a scheme
// has a handler. The test records the argument vectors and so starts no real program.
TEST(AddressOpenerTest, DesktopOpenerPassesOneArgumentAndFallsBackToTheStoreWebPage) {
  std::vector<std::vector<std::string>> started;
  // Captured by reference, so changing it later changes the answer the same opener gets. The
  // opener therefore has to ask on each Open and not once when it is built.
  bool handler = false;
  platform::DesktopAddressOpener opener(
      [&](const std::vector<std::string>& argv, std::string*) {
        started.push_back(argv);
        return true;
      },
      [&](const std::string& scheme) { return scheme == "market" && handler; });
  EXPECT_TRUE(opener.Open("market://details?id=com.example.app"));
  handler = true;
  EXPECT_TRUE(opener.Open("market://details?id=com.example.app"));
  // The handler check says no to https as well, yet this address goes out as it is: the fallback
  // concerns store links. Its "&" and ";" stay inside one argument.
  EXPECT_TRUE(opener.Open("https://example.org/a?b=1&c=2;d"));
  EXPECT_FALSE(opener.Open("--help"));
  const std::string web = std::string(build_settings::kStoreDetailsUrl) + "?id=com.example.app";
  // Four calls leave three entries, since "--help" is refused before anything is started.
  EXPECT_EQ(started,
            (std::vector<std::vector<std::string>>{{"xdg-open", web},
                                                   {"xdg-open", "market://details?id=com.example.app"},
                                                   {"xdg-open", "https://example.org/a?b=1&c=2;d"}}));

  platform::DesktopAddressOpener failing(
      [](const std::vector<std::string>&, std::string* e) {
        *e = "xdg-open: No such file or directory";
        return false;
      },
      [](const std::string&) { return true; });
  EXPECT_FALSE(failing.Open("https://example.org"))
      << "a helper that cannot start is a failure, not a success";
}

// A tab gets http and https addresses unchanged, whatever the case of the scheme, and the store's
// web page for a valid store link. Everything else gives nullopt, including "mailto:", which the
// opener accepts. "httpx" shows that the whole scheme is compared, not its first letters.
TEST(AddressOpenerTest, ABrowserTabShowsWebPagesAndTheStoresPageForAStoreLink) {
  const std::string store = std::string(build_settings::kStoreDetailsUrl) + "?id=com.example.app";
  struct Case {
    const char* address;
    std::optional<std::string> page;
  };
  for (const Case& c : {
           Case{"https://example.org/a?b=1&c=2;d", "https://example.org/a?b=1&c=2;d"},
           Case{"http://example.org", "http://example.org"},
           Case{"HTTPS://Example.org", "HTTPS://Example.org"},
           Case{"market://details?id=com.example.app", store},
           Case{"market://details?id=a&b=c", std::nullopt},
           Case{"javascript:alert(1)", std::nullopt},
           Case{"data:text/html,<p>", std::nullopt},
           Case{"mailto:someone@example.org", std::nullopt},
           Case{"httpx://example.org", std::nullopt},
           Case{"https://a b", std::nullopt},
           Case{"https:", std::nullopt},
       })
    EXPECT_EQ(platform::PageAddressFor(c.address), c.page) << c.address;
}

TEST(AddressOpenerTest, OpenAddressGoesThroughTheInstalledOpener) {
  EXPECT_FALSE(platform::OpenAddress("https://example.org")) << "no opener set";
  // Declared outside the block so that it outlives its installation and its record can still be
  // read at the end.
  platform::RecordingAddressOpener fake;
  {
    testing_support::ScopedService<AddressOpener> installed{&fake};
    EXPECT_TRUE(platform::OpenAddress("https://example.org"));
    // An installed opener does not lift the address check: "-h" is refused and does not appear in
    // the record below.
    EXPECT_FALSE(platform::OpenAddress("-h"));
  }
  EXPECT_FALSE(platform::OpenAddress("https://example.org")) << "removed with its scope";
  EXPECT_EQ(fake.opened, std::vector<std::string>{"https://example.org"});
}

}  // namespace

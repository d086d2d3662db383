# Identity of the product: the one place where names, identifiers and addresses are set.
set(WT_PRODUCT_NAME "Wardrobe Town" CACHE STRING "Display name of the game")
set(WT_BUNDLE_ID "town.wardrobe.game" CACHE STRING "Bundle identifier (store id and data folder name)")
set(WT_STORE_DETAILS_URL "https://play.google.com/store/apps/details" CACHE STRING
    "The store's web page for app details; an app's bundle identifier goes into its id parameter")
set(WT_PRIVACY_PAGE_URL "https://wardrobe.town/Privacy-policy.html" CACHE STRING "Privacy page address")
set(WT_ADS_GAME_ID "0000000" CACHE STRING "Game identifier at the advertising network")
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.hpp.in ${PROJECT_BINARY_DIR}/generated/BuildSettings.hpp @ONLY)

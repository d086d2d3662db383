# Identity of the product: the one place where names, identifiers and addresses are set.
set(WT_PRODUCT_NAME "Wardrobe Town" CACHE STRING "Display name of the game")
set(WT_BUNDLE_ID "town.wardrobe.game" CACHE STRING "Bundle identifier (store id and data folder name)")
set(WT_STORE_PAGE_URL "market://details?id=town.wardrobe.game" CACHE STRING "Store page of the game")
set(WT_PRIVACY_URL "https://wardrobe.town/privacy" CACHE STRING "Privacy page address")
set(WT_ADS_GAME_ID "0000000" CACHE STRING "Game identifier at the advertising network")
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.hpp.in ${PROJECT_BINARY_DIR}/generated/BuildSettings.hpp @ONLY)

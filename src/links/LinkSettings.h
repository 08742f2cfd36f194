// Every address the game can open or contact, fixed when the game is built. The publisher's
// own addresses are placeholders on reserved example domains until the publisher fills them
// in; store addresses keep the stores' address forms. Nothing else in the game spells an
// address.
#pragma once

namespace links::settings {

// More-games pages, one per portal.
inline constexpr const char* KQWMore = "https://babygames.example.com/pimsy-games";
inline constexpr const char* PYWMore = "https://pimsy.example.org/games";
inline constexpr const char* GPMore = "https://play.google.com/store/apps/dev?id=0000000000000000000";
inline constexpr const char* APPSMore = "https://apps.apple.com/us/developer/example-studio/id0000000000";
inline constexpr const char* AZSMore = "https://www.amazon.com/s?i=mobile-apps&rh=p_4%3AExample+Studio";
// Download pages of the portal and of the series' site.
inline constexpr const char* KQWAddGames = "https://babygames.example.com/download";
inline constexpr const char* PYWAddGames = "https://pimsy.example.org/download";
// Home pages.
inline constexpr const char* KQWLogo = "https://babygames.example.com/";
inline constexpr const char* PYWLogo = "https://pimsy.example.org/";
// Social-network pages.
inline constexpr const char* KQWFBLogo = "https://www.facebook.com/babygames.example";
inline constexpr const char* PYWFBLogo = "https://www.facebook.com/pimsy.example";
// The maker's corporate site.
inline constexpr const char* siteURL = "https://www.example.com/";

// The credits screen's two site buttons.
inline constexpr const char* seriesSiteURL = "https://pimsy.example.org/";
inline constexpr const char* babyGamesURL = "https://babygames.example.com/";

// The address the reachability check probes.
inline constexpr const char* probeURL = "https://www.example.com/";
// Where the analytics screen view goes; empty: analytics is unsupported and nothing is sent.
inline constexpr const char* analyticsEndpoint = "";
inline constexpr const char* analyticsAccount = "UA-00000000-1";

// One row of the link table: a game's page on each portal ("" where it has none).
struct GameRow {
    const char* id;
    const char* title;  // shown by the built-in ads
    const char* KQW;
    const char* PYW;
    const char* GP;
    const char* APPS;
    const char* AZS;
};

// The link table. The publisher's further games are further rows; nothing else changes.
inline constexpr GameRow gameRows[] = {
    {"PYWillowJaunt", "Pimsy's Day Out", "https://babygames.example.com/games/pimsy-day-out",
     "https://pimsy.example.org/games/day-out", "https://play.google.com/store/apps/details?id=com.example.pimsy.dayout",
     "https://apps.apple.com/app/id0000000001", ""},
    {"PYQuillet", "Pimsy's Garden", "https://babygames.example.com/games/pimsy-garden",
     "https://pimsy.example.org/games/garden", "https://play.google.com/store/apps/details?id=com.example.pimsy.garden",
     "", "https://www.amazon.com/gp/mas/dl/android?p=com.example.pimsy.garden"},
    {"PYMornava", "Doctor Pimsy", "https://babygames.example.com/games/pimsy-doctor",
     "https://pimsy.example.org/games/doctor", "https://play.google.com/store/apps/details?id=com.example.pimsy.doctor",
     "", "https://www.amazon.com/gp/mas/dl/android?p=com.example.pimsy.doctor"},
    {"PYTressel", "Pimsy's Birthday", "https://babygames.example.com/games/pimsy-birthday",
     "https://pimsy.example.org/games/birthday", "https://play.google.com/store/apps/details?id=com.example.pimsy.birthday",
     "", ""},
};

// The games the tiles and the built-in ads promote, in their order.
inline constexpr const char* promotedGames[] = {"PYQuillet", "PYMornava", "PYTressel"};

// The category table: a category's page on the portal and on the series' site.
struct CategoryRow {
    const char* key;
    const char* KQW;
    const char* PYW;
};

inline constexpr CategoryRow categoryRows[] = {
    {"doctor", "", "https://pimsy.example.org/category/doctor"},
    {"pet", "", "https://pimsy.example.org/category/pet"},
    {"baby-care", "", "https://pimsy.example.org/category/baby-care"},
    {"grooming", "", "https://pimsy.example.org/category/grooming"},
    {"learning", "", "https://pimsy.example.org/category/learning"},
    {"preschool", "", "https://pimsy.example.org/category/preschool"},
    {"kids", "", "https://pimsy.example.org/category/kids"},
    {"party", "", "https://pimsy.example.org/category/party"},
    {"adventure", "", "https://pimsy.example.org/category/adventure"},
    {"baby-pimsy", "https://babygames.example.com/pimsy-games", ""},
};

}  // namespace links::settings

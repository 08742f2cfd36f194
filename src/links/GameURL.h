// The link table and the category table as the handler reads them, made from the rows of
// LinkSettings.h.
#pragma once

#include <map>
#include <string>

namespace links {

// Portal code -> address ("" where there is none).
using PortalEntries = std::map<std::string, std::string>;

class GameURL final {
public:
    GameURL();
    // Game identifier -> its address on each of the five portals.
    std::map<std::string, PortalEntries> gamesurls;
};

// Category key -> its page on "KQW" and "PYW".
[[nodiscard]] std::map<std::string, PortalEntries> makeCategoryTable();

}  // namespace links

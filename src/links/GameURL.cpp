/*
 * Turns the constant setting rows into maps keyed by game identifier or category; a row repeating
 * an earlier key would replace that entry whole.
 */
#include "links/GameURL.h"

#include "links/LinkSettings.h"

namespace links {

GameURL::GameURL() {
    for (const settings::GameRow& r : settings::gameRows)
        gamesurls[r.id] = {{"KQW", r.KQW}, {"PYW", r.PYW}, {"GP", r.GP}, {"APPS", r.APPS}, {"AZS", r.AZS}};
}

std::map<std::string, PortalEntries> makeCategoryTable() {
    std::map<std::string, PortalEntries> table;
    for (const settings::CategoryRow& r : settings::categoryRows) table[r.key] = {{"KQW", r.KQW}, {"PYW", r.PYW}};
    return table;
}

}  // namespace links

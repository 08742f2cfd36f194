/*
 * Turns a portal code and a game or category key into an address and hands it to the platform's
 * opener. setPortal picks the portal's links and copies them into the request strings, which the
 * fixed-link operations read; until it has run, those strings are empty and open nothing. Every
 * address leaves through open(), which checks it against the settings and both tables.
 */
#include "links/URLHandler.h"

#include "links/LinkSettings.h"

namespace links {

namespace {
URLHandler* g_current = nullptr;
}  // namespace

URLHandler::URLHandler(platform::UrlOpener& urls)
    : urls_(urls),
      categoryArray_(makeCategoryTable()),
      mainsiteURL_(settings::KQWLogo),
      siteURL_(settings::siteURL) {
    // The handler built last becomes the current one.
    g_current = this;
}

URLHandler::~URLHandler() {
    // A newer handler may have taken over, and destroying an older one must not clear its pointer.
    if (g_current == this) g_current = nullptr;
}

URLHandler* URLHandler::current() { return g_current; }

void URLHandler::setPortal(std::string code) {
    PORTAL_ = std::move(code);
    if (PORTAL_ == "KQW") {
        playmoregamesURL_ = settings::KQWMore;
        addgamesURL_ = settings::KQWAddGames;
        mainsiteURL_ = settings::KQWLogo;
        FBURL_ = settings::KQWFBLogo;
    } else if (PORTAL_ == "PYW") {
        playmoregamesURL_ = settings::PYWMore;
        addgamesURL_ = settings::PYWAddGames;
        mainsiteURL_ = settings::PYWLogo;
        FBURL_ = settings::PYWFBLogo;
    } else if (PORTAL_ == "GP" || PORTAL_ == "APPS" || PORTAL_ == "AZS") {
        // The stores have no download or social page of their own: those stay as they were.
        playmoregamesURL_ = PORTAL_ == "GP" ? settings::GPMore : PORTAL_ == "APPS" ? settings::APPSMore : settings::AZSMore;
        mainsiteURL_ = settings::PYWLogo;
    }
    // Reached for an unknown code too: the links keep their values, while table lookups already
    // use the new code.
    playmoregamesURLRequest_ = playmoregamesURL_;
    addmoreURLRequest_ = addgamesURL_;
    siteURLRequest_ = siteURL_;
    mainsiteURLRequest_ = mainsiteURL_;
    FBURLRequest_ = FBURL_;
}

std::string URLHandler::entry(const std::string& gameId, const std::string& portal) const {
    const auto row = gameURLS_.gamesurls.find(gameId);
    if (row == gameURLS_.gamesurls.end()) return {};
    const auto e = row->second.find(portal);
    return e == row->second.end() ? std::string() : e->second;
}

std::string URLHandler::gameLink(const std::string& gameId) const {
    const std::string address = entry(gameId, PORTAL_);
    // A missing row, a missing portal entry and an empty entry all arrive as an empty string, so
    // each falls back to the more-games link.
    return address.empty() ? playmoregamesURLRequest_ : address;
}

void URLHandler::getGameLink(const std::string& gameId) { open(gameLink(gameId)); }

void URLHandler::openPlayMoreGames(const std::string& category) {
    const auto row = categoryArray_.find(category);
    if (row != categoryArray_.end()) {
        const auto e = row->second.find(PORTAL_);
        if (e != row->second.end() && !e->second.empty()) {
            open(e->second);
            return;
        }
    }
    openMainSiteURL();
}

bool URLHandler::fromSettings(const std::string& url) const {
    // Whole strings are compared, case included, so a listed address with an extra slash or query
    // does not match.
    for (const char* known : {settings::KQWMore, settings::PYWMore, settings::GPMore, settings::APPSMore,
                              settings::AZSMore, settings::KQWAddGames, settings::PYWAddGames, settings::KQWLogo,
                              settings::PYWLogo, settings::KQWFBLogo, settings::PYWFBLogo, settings::siteURL,
                              settings::seriesSiteURL, settings::babyGamesURL})
        if (url == known) return true;
    for (const auto& [id, row] : gameURLS_.gamesurls)
        for (const auto& [portal, address] : row)
            if (url == address) return true;
    for (const auto& [key, row] : categoryArray_)
        for (const auto& [portal, address] : row)
            if (url == address) return true;
    return false;
}

bool URLHandler::open(const std::string& url) {
    // Being listed is not enough: a table entry with another scheme, such as market:, is refused
    // here.
    if (url.empty() || !platform::isWebAddress(url) || !fromSettings(url)) return false;
    return urls_.open(url);
}

}  // namespace links

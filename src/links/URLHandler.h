// The link handler: which distribution portal the game was built for, the links that portal
// chooses, the per-game link table and the category table, and the one way the game opens an
// address outside itself. One handler per run; the link clips reach it through current().
#pragma once

#include <map>
#include <string>

#include "links/GameURL.h"
#include "platform/UrlOpener.h"

namespace links {

class URLHandler final {
public:
    explicit URLHandler(platform::UrlOpener& urls);
    ~URLHandler();
    URLHandler(const URLHandler&) = delete;
    URLHandler& operator=(const URLHandler&) = delete;

    // The handler of the running game, or null.
    [[nodiscard]] static URLHandler* current();

    // "KQW", "PYW", "GP", "APPS" or "AZS" choose the links; other codes change nothing
    // but the code itself.
    void setPortal(std::string code);
    [[nodiscard]] const std::string& portal() const { return PORTAL_; }

    void getGameLink(const std::string& gameId);
    void openPlayMoreGames(const std::string& category);
    void openAPKMoreGames() { open(playmoregamesURLRequest_); }
    void openAddMoreGames() { open(addmoreURLRequest_); }
    void openMainSiteURL() { open(mainsiteURLRequest_); }
    void openFBURL() { open(FBURLRequest_); }
    void openSiteURL() { open(siteURLRequest_); }
    void openGooglePlayBtn(const std::string& gameId) { open(entry(gameId, "GP")); }
    void openApplePlayBtn(const std::string& gameId) { open(entry(gameId, "APPS")); }

    // Where getGameLink goes for a game, without going there.
    [[nodiscard]] std::string gameLink(const std::string& gameId) const;
    // Opens an address of the settings through the platform; anything else, and anything
    // but http and https, opens nothing. A refused navigation is ignored.
    bool open(const std::string& url);

    [[nodiscard]] const std::string& playmoregamesURL() const { return playmoregamesURL_; }
    [[nodiscard]] const std::string& addgamesURL() const { return addgamesURL_; }
    [[nodiscard]] const std::string& mainsiteURL() const { return mainsiteURL_; }
    [[nodiscard]] const std::string& FBURL() const { return FBURL_; }
    [[nodiscard]] const std::string& siteURL() const { return siteURL_; }
    [[nodiscard]] const GameURL& gameURLS() const { return gameURLS_; }
    [[nodiscard]] const std::map<std::string, PortalEntries>& categoryArray() const { return categoryArray_; }

private:
    [[nodiscard]] std::string entry(const std::string& gameId, const std::string& portal) const;
    [[nodiscard]] bool fromSettings(const std::string& url) const;

    platform::UrlOpener& urls_;
    GameURL gameURLS_;
    std::map<std::string, PortalEntries> categoryArray_;
    std::string PORTAL_;
    std::string playmoregamesURL_;
    std::string addgamesURL_;
    std::string mainsiteURL_;
    std::string FBURL_;
    std::string siteURL_;
    // What the open operations open, made anew by setPortal.
    std::string playmoregamesURLRequest_;
    std::string addmoreURLRequest_;
    std::string mainsiteURLRequest_;
    std::string FBURLRequest_;
    std::string siteURLRequest_;
};

}  // namespace links

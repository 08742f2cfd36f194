// Which addresses the game may hand to the system browser or store.
#include "platform/UrlOpener.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace platform {

namespace {

// `prefix` is in lower case; schemes are not case-sensitive.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return std::tolower(static_cast<unsigned char>(t)) == p;
           });
}

}  // namespace

bool isWebAddress(const std::string& url) {
    // A space or control character is how a broken or spliced address shows; a backslash
    // is read as a slash by some browsers, which would let "https:\\host" slip past.
    const bool clean = std::none_of(url.begin(), url.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c <= 0x20 || c == 0x7f || c == '\\';
    });
    if (!clean) return false;

    std::string_view rest = url;
    if (startsWithNoCase(rest, "https://")) {
        rest.remove_prefix(8);
    } else if (startsWithNoCase(rest, "http://")) {
        rest.remove_prefix(7);
    } else {
        return false;
    }
    // The authority must name a host: "https://", "https:///x" and "https://:80" do not.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const std::string_view host = authority.substr(authority.rfind('@') + 1);
    return !host.empty() && host.front() != ':';
}

}  // namespace platform

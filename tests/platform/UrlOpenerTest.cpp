// Which addresses may leave the game, and the openers that enforce it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/UrlOpener.h"
#include "platform/headless/RecordingUrlOpener.h"
#include "platform/sdl/SdlUrlOpener.h"

namespace platform {
namespace {

// Checks the address filter by itself through a table, then through two openers that are expected
// to apply it. The table pairs an address with the verdict isWebAddress must give, and one
// parameterised test runs once per row. The recording opener shows what was asked for and what got
// through; the SDL opener is given only addresses the table marks false, so a passing run starts
// no browser.
struct AddressCase {
    std::string url;
    bool web;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AddressCase; without it a failing row would be shown as raw bytes. The flag prints as 1 or 0.
void PrintTo(const AddressCase& c, std::ostream* os) { *os << '"' << c.url << "\" -> " << c.web; }

class WebAddress : public testing::TestWithParam<AddressCase> {};

TEST_P(WebAddress, IsRecognised) {
    EXPECT_EQ(isWebAddress(GetParam().url), GetParam().web) << GetParam().url;
}

// The row with an embedded NUL passes its length, 22: 20 characters up to the last slash, the NUL
// and the x. Without the length the string would end at the NUL and leave a plain address, which
// is valid.
INSTANTIATE_TEST_SUITE_P(
    Table, WebAddress,
    testing::Values(AddressCase{"http://example.com", true}, AddressCase{"https://example.com/", true},
                    AddressCase{"https://apps.example.com/app/id123?mt=8&l=en#top", true},
                    AddressCase{"HTTPS://EXAMPLE.COM", true}, AddressCase{"https://user@example.com:8080/x", true},
                    AddressCase{"https://example.com/caf%C3%A9", true},
                    // not absolute, or not the web
                    AddressCase{"", false}, AddressCase{"example.com", false}, AddressCase{"//example.com", false},
                    AddressCase{"/index.html", false}, AddressCase{"ftp://example.com", false},
                    AddressCase{"file:///etc/passwd", false}, AddressCase{"javascript:alert(1)", false},
                    AddressCase{"mailto:a@example.com", false}, AddressCase{"market://details?id=x", false},
                    AddressCase{"httpx://example.com", false}, AddressCase{"http:/example.com", false},
                    AddressCase{"http:example.com", false}, AddressCase{"https:\\\\example.com", false},
                    // no host
                    AddressCase{"https://", false}, AddressCase{"https:///path", false},
                    AddressCase{"https://:80/", false}, AddressCase{"https://user@/", false},
                    // spaces and control characters, anywhere
                    AddressCase{" https://example.com", false}, AddressCase{"https://example.com/a b", false},
                    AddressCase{"https://example.com/\n", false}, AddressCase{"https://exa\tmple.com", false},
                    AddressCase{std::string("https://example.com/\0x", 22), false},
                    AddressCase{"https://example.com/\x7f", false}));

TEST(RecordingUrlOpener, OpensOnlyWebAddressesAndRemembersThem) {
    RecordingUrlOpener urls;
    EXPECT_TRUE(urls.open("https://example.com/a"));
    EXPECT_FALSE(urls.open("file:///etc/passwd"));
    EXPECT_TRUE(urls.open("http://example.com/b"));
    EXPECT_EQ(urls.opened(), (std::vector<std::string>{"https://example.com/a", "http://example.com/b"}));
    // The refused file address counts as asked, so three calls give three entries here but two in
    // opened().
    EXPECT_EQ(urls.asked().size(), 3U);

    urls.setSystemRefuses(true);
    EXPECT_FALSE(urls.open("https://example.com/c"));
    // A valid address that the system turns down returns false and is not added, so the count
    // stays at 2.
    EXPECT_EQ(urls.opened().size(), 2U);
}

TEST(SdlUrlOpener, RefusesWhatIsNotAWebAddressWithoutAskingTheSystem) {
    // Only refusals are tried here: a web address would start a browser.
    SdlUrlOpener urls;
    EXPECT_FALSE(urls.open("file:///etc/passwd"));
    EXPECT_FALSE(urls.open("https://example.com/a b"));
    EXPECT_FALSE(urls.open(""));
}

}  // namespace
}  // namespace platform

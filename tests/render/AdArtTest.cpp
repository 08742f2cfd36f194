// The built-in ads' texts on the shipped art: each is drawn whole inside its field, with the
// titles the ads show, descenders and second lines included.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "links/LinkSettings.h"
#include "platform/ads/BuiltInAdvertising.h"
#include "platform/render/CairoPainter.h"
#include "runtime/Library.h"
#include "runtime/ManifestLoader.h"

namespace {

// The promoted games' titles, which the ads put into their empty fields.
std::vector<std::string> titles() {
    std::vector<std::string> out;
    for (const char* id : links::settings::promotedGames)
        for (const links::settings::GameRow& row : links::settings::gameRows)
            if (std::string(row.id) == id) out.emplace_back(row.title);
    return out;
}

// The lowest and highest pixel rows with ink when the text is drawn in a box of the field's
// width and ample height ({-1, -1} when nothing is drawn).
std::pair<int, int> inkRows(const std::string& text, const runtime::TextDef& field) {
    const int w = static_cast<int>(std::ceil(field.width));
    const int h = static_cast<int>(std::ceil(field.height)) + 200;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    platform::CairoPainter::drawText(cr, text, field.format, field.width, h);
    cairo_surface_flush(s);
    const auto* px = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s));
    const int stride = cairo_image_surface_get_stride(s) / 4;
    int top = -1, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((px[y * stride + x] >> 24) != 0) {
                if (top < 0) top = y;
                bottom = y;
            }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return {top, bottom};
}

TEST(AdArt, EveryTextFitsItsFieldWithItsDescenders) {
    runtime::Library lib;
    ASSERT_TRUE(runtime::loadManifest(GAME_ASSET_DIR, lib).ok);
    int checked = 0;
    for (const char* cls : {platform::BuiltInAdvertising::kSmartBanner, platform::BuiltInAdvertising::kStandardBanner,
                            platform::BuiltInAdvertising::kInterstitial, "AdOfferSmall", "AdOfferNarrow",
                            "AdOfferBig"}) {
        const runtime::ClipDef* def = lib.findClip(cls);
        ASSERT_NE(def, nullptr) << cls;
        for (const runtime::Placement& p : def->placements) {
            if (p.kind != runtime::Placement::Kind::Text) continue;
            const std::vector<std::string> texts = p.text.text.empty() ? titles() : std::vector{p.text.text};
            for (const std::string& t : texts) {
                const auto [top, bottom] = inkRows(t, p.text);
                ASSERT_GE(top, 0) << cls << ": \"" << t << "\" draws nothing";
                EXPECT_LT(bottom, p.text.height) << cls << ": \"" << t << "\" reaches row " << bottom
                                                 << " of a field " << p.text.height << " high";
                ++checked;
            }
        }
    }
    EXPECT_GE(checked, 10);
}

}  // namespace

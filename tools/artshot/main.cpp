// artshot [--assets DIR] [--ticks N [--play]] [--fixed S | --stage] OUT.png CLASS [LABEL|FRAME ...]
// Draws one clip class of the manifest into an 800 x 480 sheet, one cell per label (every
// label of the class when none is given), each cell captioned with its label: for whoever
// draws the art, to see every pose and animation of a clip side by side.
// With --ticks N each cell stands on its label for N ticks before it is drawn, so the middle
// of the animation playing under it can be looked at; --play plays the clip's own timeline
// from the label instead (an animation drawn on the clip's frames). Cells fit the clip's bounds, unless --fixed S gives one
// scale for all (so that sizes can be compared); with --stage one clip is drawn where it
// stands on the stage, at (0, 0) and scale 1, uncaptioned (a level's scene). Exit status: 0 written, 2 bad arguments or
// broken assets.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/HeadlessRenderer.h"
#include "runtime/Library.h"
#include "runtime/ManifestLoader.h"
#include "runtime/MovieClip.h"
#include "runtime/Player.h"
#include "runtime/Random.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace {

int usage(const std::string& message) {
    std::cerr << "artshot: " << message << "\n"
              << "usage: artshot [--assets DIR] [--ticks N [--play]] [--fixed SCALE | --stage] OUT.png CLASS [LABEL|FRAME ...]\n";
    return 2;
}

bool parseInt(const std::string& s, int& out) {
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = GAME_ASSET_DIR;
    int ticks = 0;
    double fixed = 0;
    bool stage = false;
    bool playOwn = false;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (a == "--ticks" && i + 1 < argc) {
            if (!parseInt(argv[++i], ticks) || ticks < 0) return usage("--ticks needs a count");
        } else if (a == "--fixed" && i + 1 < argc) {
            fixed = std::atof(argv[++i]);
            if (fixed <= 0) return usage("--fixed needs a scale above 0");
        } else if (a == "--play") {
            playOwn = true;
        } else if (a == "--stage") {
            stage = true;
        } else {
            args.push_back(a);
        }
    }
    if (args.size() < 2) return usage("needs a picture file and a clip class");

    runtime::Library library;
    const runtime::LoadResult loaded = runtime::loadManifest(assets, library);
    if (!loaded.ok) {
        for (const std::string& e : loaded.errors) std::cerr << e << '\n';
        return 2;
    }
    const std::string& className = args[1];
    const runtime::ClipDef* def = library.findClip(className);
    if (!def) return usage("no clip class \"" + className + "\" in " + assets);

    std::vector<std::string> cells(args.begin() + 2, args.end());
    if (cells.empty())
        for (const runtime::FrameLabel& l : def->labels) cells.push_back(l.name);
    if (cells.empty() || stage) cells.resize(1, "1");

    runtime::SeededRandom random(1);
    runtime::Player player(library, random);
    const int n = static_cast<int>(cells.size());
    const int cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(n * 800.0 / 480.0))));
    const int rows = (n + cols - 1) / cols;
    const double cw = 800.0 / cols, ch = 480.0 / rows, caption = std::min(18.0, ch / 5);

    std::vector<std::shared_ptr<runtime::MovieClip>> clips;
    for (int i = 0; i < n; ++i) {
        auto c = player.create(className);
        int frame = 0;
        if (parseInt(cells[static_cast<std::size_t>(i)], frame))
            playOwn ? c->gotoAndPlay(frame) : c->gotoAndStop(frame);
        else if (c->hasLabel(cells[static_cast<std::size_t>(i)]))
            playOwn ? c->gotoAndPlay(cells[static_cast<std::size_t>(i)]) : c->gotoAndStop(cells[static_cast<std::size_t>(i)]);
        else
            return usage("\"" + className + "\" has no label \"" + cells[static_cast<std::size_t>(i)] + "\"");
        player.stage().addChild(c);
        clips.push_back(c);
    }
    for (int t = 0; t < ticks; ++t) player.tick();
    // Art is laid out after the ticks: an animation may have moved its parts meanwhile.
    for (int i = 0; i < n && !stage; ++i) {
        auto& c = *clips[static_cast<std::size_t>(i)];
        const double cx = (i % cols) * cw, cy = (i / cols) * ch;
        const runtime::Rect b = c.getBounds(&c);
        double s = fixed;
        if (s <= 0)
            s = b.empty() || b.width <= 0 || b.height <= 0
                    ? 1
                    : std::min((cw - 8) / b.width, (ch - caption - 8) / b.height);
        c.setScaleX(s);
        c.setScaleY(s);
        const double bx = b.empty() ? 0 : b.x + b.width / 2, by = b.empty() ? 0 : b.y + b.height / 2;
        c.setX(cx + cw / 2 - bx * s);
        c.setY(cy + (ch - caption) / 2 - by * s);
        runtime::TextDef td;
        td.text = cells[static_cast<std::size_t>(i)] + " (" + std::to_string(c.currentFrame()) + ")";
        td.format.size = caption * 0.8;
        td.format.align = runtime::TextFormat::Align::Centre;
        td.width = cw;
        td.height = caption;
        auto label = std::make_shared<runtime::TextField>(player, td);
        label->setX(cx);
        label->setY(cy + ch - caption);
        player.stage().addChild(label);
    }
    platform::HeadlessRenderer renderer;
    renderer.render(player.stage());
    if (!renderer.writePng(args[0])) {
        std::cerr << "artshot: cannot write " << args[0] << '\n';
        return 2;
    }
    return 0;
}

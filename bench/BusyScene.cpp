// See BusyScene.h.
#include "bench/BusyScene.h"

#include <functional>
#include <string>
#include <vector>

#include "TestArt.h"
#include "runtime/MovieClip.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

namespace bench {
namespace {

using namespace rendertest;
using runtime::ClipDef;
using runtime::GradientStop;
using runtime::Keyframe;
using runtime::Placement;

// Places `g` at (x, y) on frames `first` to `last`, both included. The defaults cover frame 1
// alone, so a longer class must pass its own last frame or the part is gone after the first.
Placement shapePlacement(runtime::GraphicPtr g, double x, double y, int first = 1, int last = 1) {
    Placement p;
    p.kind = Placement::Kind::Shape;
    p.graphic = std::move(g);
    p.base.x = x;
    p.base.y = y;
    p.firstFrame = first;
    p.lastFrame = last;
    return p;
}

// `set` runs last, so it can override the frame or the tween flag too; whatever it leaves alone
// keeps Keyframe's defaults.
Keyframe key(int frame, std::function<void(Keyframe&)> set) {
    Keyframe k;
    k.frame = frame;
    k.tween = true;
    set(k);
    return k;
}

// A child of the class: twenty parts, arms and legs swinging, the head bobbing, a blink
// that comes and goes.
constexpr int kFrames = 12;  // a character's walk cycle

// Each graphic's name starts with the class name, so the four Child classes never use the same
// name for their parts.
ClipDef characterClass(const std::string& name, runtime::Color shirt) {
    const runtime::Color skin{250, 205, 170, 255};
    const auto skinPaint = solid(skin.r, skin.g, skin.b);
    const auto outline = solid(60, 40, 30);
    const auto shirtPaint = linear({0, -20}, {0, 30}, {GradientStop{0, shirt}, GradientStop{1, {40, 40, 60, 255}}});
    ClipDef def;
    def.className = name;
    def.totalFrames = kFrames;
    // Left to its defaults, a part has no keys and stays for the whole cycle; only the blink
    // passes a shorter span.
    const auto add = [&](runtime::GraphicPtr g, double x, double y, std::vector<Keyframe> keys = {}, int first = 1,
                         int last = kFrames) {
        Placement p = shapePlacement(std::move(g), x, y, first, last);
        p.keys = std::move(keys);
        def.placements.push_back(std::move(p));
    };
    // Frames 1 and 12 hold the same angle, so the pose matches where the end of the cycle meets
    // its start; frame 7 is the far end of the swing.
    const auto swing = [](double from, double to) {
        return std::vector<Keyframe>{key(1, [=](Keyframe& k) { k.rotation = from; }),
                                     key(7, [=](Keyframe& k) { k.rotation = to; }),
                                     key(12, [=](Keyframe& k) { k.rotation = from; })};
    };
    // The two legs get opposite angles, and each arm goes against the leg on its side: at frame 1
    // the left leg is at -15 and the left arm at 20, at frame 7 they are at 15 and -20.
    add(graphic(name + "/legL", {rect(-6, 0, 12, 36, solid(50, 60, 120), outline, 1.5)}), -10, 20, swing(-15, 15));
    add(graphic(name + "/legR", {rect(-6, 0, 12, 36, solid(50, 60, 120), outline, 1.5)}), 10, 20, swing(15, -15));
    add(graphic(name + "/shoeL", {ellipse(2, 0, 10, 5, solid(120, 30, 30), outline, 1.5)}), -10, 58);
    add(graphic(name + "/shoeR", {ellipse(2, 0, 10, 5, solid(120, 30, 30), outline, 1.5)}), 10, 58);
    add(graphic(name + "/body", {rect(-20, -25, 40, 50, shirtPaint, outline, 2)}), 0, 0);
    add(graphic(name + "/pocket", {rect(-6, -4, 12, 10, solid(255, 255, 255, 180))}), 8, 8);
    add(graphic(name + "/button1", {ellipse(0, 0, 2.5, 2.5, solid(250, 250, 250))}), 0, -12);
    add(graphic(name + "/button2", {ellipse(0, 0, 2.5, 2.5, solid(250, 250, 250))}), 0, -2);
    add(graphic(name + "/armL", {rect(-5, 0, 10, 34, shirtPaint, outline, 1.5)}), -24, -20, swing(20, -20));
    add(graphic(name + "/armR", {rect(-5, 0, 10, 34, shirtPaint, outline, 1.5)}), 24, -20, swing(-20, 20));
    add(graphic(name + "/handL", {ellipse(0, 0, 6, 6, skinPaint, outline, 1)}), -26, 14);
    add(graphic(name + "/handR", {ellipse(0, 0, 6, 6, skinPaint, outline, 1)}), 26, 14);
    // `add` takes its keys by value, so each of the seven parts given this list owns a copy, and
    // all of them change on the same frames.
    const std::vector<Keyframe> bob = {key(1, [](Keyframe& k) { k.y = -45; }), key(6, [](Keyframe& k) { k.y = -48; }),
                                       key(12, [](Keyframe& k) { k.y = -45; })};
    add(graphic(name + "/head",
                {ellipse(0, 0, 22, 24, radial({-6, -8}, 30, {GradientStop{0, {255, 225, 200, 255}}, GradientStop{1, skin}}),
                         outline, 2)}),
        0, -45, bob);
    add(graphic(name + "/hair", {ellipse(0, -14, 22, 12, solid(110, 70, 30))}), 0, -45, bob);
    add(graphic(name + "/eyeL", {ellipse(0, 0, 5, 6, solid(255, 255, 255), outline, 1)}), -8, -48, bob);
    add(graphic(name + "/eyeR", {ellipse(0, 0, 5, 6, solid(255, 255, 255), outline, 1)}), 8, -48, bob);
    add(graphic(name + "/pupilL", {ellipse(0, 0, 2.5, 3, solid(30, 30, 30))}), -8, -47, bob);
    add(graphic(name + "/pupilR", {ellipse(0, 0, 2.5, 3, solid(30, 30, 30))}), 8, -47, bob);
    auto smile = polygon({{-8, 0}, {0, 5}, {8, 0}}, {}, solid(150, 40, 40), 2);
    // The path loses its last entry before the graphic is made from it; the shape has a line but
    // no fill.
    smile.path.pop_back();
    add(graphic(name + "/mouth", {smile}), 0, -36, bob);
    // On the display list for frames 10 and 11 only, so a character has 19 shapes on the other ten
    // frames and 20 on these two. The shape count of the scene therefore depends on the frame it
    // is taken at.
    add(graphic(name + "/blink", {rect(-14, -4, 28, 8, skinPaint)}), 0, -48, {}, 10, 11);
    return def;
}

// The disc and the triangle are two paths of one graphic in one placement, so an icon adds a
// single shape to the count.
ClipDef iconClass(const std::string& name, runtime::Color c) {
    ClipDef def;
    def.className = name;
    def.totalFrames = 8;
    Placement p = shapePlacement(
        graphic(name + "/badge", {ellipse(0, 0, 22, 22, radial({-6, -6}, 28, {GradientStop{0, {255, 255, 255, 255}}, GradientStop{1, c}}),
                                          solid(40, 40, 40), 2),
                                  polygon({{-8, -10}, {12, 0}, {-8, 10}}, solid(255, 255, 255))}),
        0, 0, 1, 8);
    // Grows the badge by a tenth and back: the disc's radius goes from 22 to 24.2 at frame 4 and
    // is 22 again at frame 8, where the cycle meets its start.
    p.keys = {key(1, [](Keyframe& k) { k.scaleX = 1; k.scaleY = 1; }), key(4, [](Keyframe& k) { k.scaleX = 1.1; k.scaleY = 1.1; }),
              key(8, [](Keyframe& k) { k.scaleX = 1; k.scaleY = 1; })};
    def.placements.push_back(std::move(p));
    return def;
}

// Ten frames, against twelve for a character and eight for an icon: the three cycles line up again
// only every 120 frames.
ClipDef flowerClass() {
    ClipDef def;
    def.className = "Flower";
    def.totalFrames = 10;
    Placement stem = shapePlacement(graphic("Flower/stem", {rect(-1.5, 0, 3, 16, solid(40, 140, 40))}), 0, 0, 1, 10);
    Placement head = shapePlacement(graphic("Flower/head", {ellipse(0, 0, 7, 7, solid(250, 120, 160), solid(200, 60, 100), 1),
                                                            ellipse(0, 0, 3, 3, solid(250, 220, 60))}),
                                    0, 0, 1, 10);
    head.keys = {key(1, [](Keyframe& k) { k.rotation = -10; }), key(5, [](Keyframe& k) { k.rotation = 10; }),
                 key(10, [](Keyframe& k) { k.rotation = -10; })};
    def.placements.push_back(std::move(stem));
    def.placements.push_back(std::move(head));
    return def;
}

// Counts `o` itself and everything below it. The cast relies on the Container kind being reported
// only by DisplayObjectContainer and its subclasses, so a new class using that kind must derive
// from it.
int count(const runtime::DisplayObject& o, runtime::DisplayObject::Kind kind) {
    int n = o.kind() == kind ? 1 : 0;
    if (o.kind() == runtime::DisplayObject::Kind::Container)
        for (const auto& c : static_cast<const runtime::DisplayObjectContainer&>(o).children()) n += count(*c, kind);
    return n;
}

// Clips report the Container kind, so any other kind ends the search here.
int countPlaying(const runtime::DisplayObject& o) {
    if (o.kind() != runtime::DisplayObject::Kind::Container) return 0;
    const auto* mc = dynamic_cast<const runtime::MovieClip*>(&o);
    // A plain container gives null in the cast and adds nothing itself, but its children are still
    // searched. A clip of one frame is left out even while playing, since its timeline has nowhere
    // to go.
    int n = mc && mc->isPlaying() && mc->totalFrames() > 1 ? 1 : 0;
    for (const auto& c : static_cast<const runtime::DisplayObjectContainer&>(o).children()) n += countPlaying(*c);
    return n;
}

}  // namespace

// The classes go into the library before anything is created, because `create` below looks them up
// by name: "Child" 0 to 3, "Icon" 0 to 4 and "Flower" must match on both sides.
BusyScene::BusyScene() {
    const runtime::Color shirts[] = {{220, 60, 60, 255}, {60, 140, 220, 255}, {90, 180, 80, 255}, {240, 180, 40, 255}};
    for (int i = 0; i < 4; ++i) library_.addClip(characterClass("Child" + std::to_string(i), shirts[i]));
    const runtime::Color icons[] = {{240, 90, 90, 255}, {90, 160, 240, 255}, {120, 200, 100, 255}, {250, 200, 60, 255}, {180, 110, 220, 255}};
    for (int i = 0; i < 5; ++i) library_.addClip(iconClass("Icon" + std::to_string(i), icons[i]));
    library_.addClip(flowerClass());

    // The player is given the same generator that lays out the scene, so both draw from one
    // sequence.
    player_ = std::make_unique<runtime::Player>(library_, random_);
    runtime::Player& p = *player_;
    runtime::Stage& s = p.stage();
    const auto place = [&](runtime::DisplayObjectPtr o, double x, double y) {
        o->setX(x);
        o->setY(y);
        s.addChild(std::move(o));
    };
    const auto shapeOf = [&](runtime::GraphicPtr g, double x, double y) { place(std::make_shared<runtime::Shape>(p, std::move(g)), x, y); };
    // The seed is fixed, which keeps the layout the same from run to run. Each call moves the
    // sequence on, so adding, removing or reordering one shifts everything placed by a later call
    // and changes the scene being measured.
    const auto r = [this](int n) { return static_cast<int>(random_.next() * n); };

    // Background: sky, hills, ground, clouds, trees, bushes and grass: 77 shapes.
    shapeOf(graphic("sky", {rect(0, 0, 800, 300, linear({0, 0}, {0, 300}, {GradientStop{0, {120, 180, 250, 255}}, GradientStop{1, {220, 240, 255, 255}}}))}), 0, 0);
    shapeOf(graphic("hills", {ellipse(200, 320, 300, 90, solid(140, 200, 110)), ellipse(620, 330, 280, 80, solid(120, 190, 100))}), 0, 0);
    // The gradient uses the same coordinates as the rectangle, 300 to 480, because the shape
    // itself sits at (0, 0). The sky ends at 300, where this begins.
    shapeOf(graphic("ground", {rect(0, 300, 800, 180, linear({0, 300}, {0, 480}, {GradientStop{0, {110, 190, 80, 255}}, GradientStop{1, {70, 150, 60, 255}}}))}), 0, 0);
    // One graphic shared by all eight cloud shapes; the trunk, crown, bush and grass graphics are
    // reused in the same way.
    const auto cloud = graphic("cloud", {ellipse(0, 0, 30, 16, solid(255, 255, 255, 230)), ellipse(25, -6, 24, 18, solid(255, 255, 255, 230)),
                                         ellipse(48, 2, 22, 14, solid(255, 255, 255, 230))});
    for (int i = 0; i < 8; ++i) shapeOf(cloud, 40 + i * 95 + r(30), 30 + r(80));
    const auto trunk = graphic("trunk", {rect(-8, 0, 16, 60, solid(120, 80, 40), solid(80, 50, 20), 2)});
    const auto crown = graphic("crown", {ellipse(0, 0, 40, 34, radial({-10, -10}, 50, {GradientStop{0, {120, 200, 90, 255}}, GradientStop{1, {40, 120, 40, 255}}}))});
    for (int i = 0; i < 6; ++i) {
        // Drawn once per tree and used for both parts, so the crown stays centred on its trunk.
        // The trunk runs from 240 to 300, down to the top of the ground.
        const double x = 60 + i * 135 + r(20);
        shapeOf(trunk, x, 240);
        shapeOf(crown, x, 230);
    }
    const auto bush = graphic("bush", {ellipse(0, 0, 26, 16, solid(60, 150, 60), solid(30, 100, 30), 1.5)});
    for (int i = 0; i < 15; ++i) shapeOf(bush, r(800), 300 + r(40));
    auto tuft = polygon({{-6, 0}, {-3, -10}, {0, -2}, {3, -12}, {6, 0}}, solid(60, 160, 50));
    const auto grass = graphic("grass", {tuft});
    for (int i = 0; i < 40; ++i) shapeOf(grass, r(800), 320 + r(160));

    // Twelve characters, thirty icons and fifty-eight flowers: a hundred playing clips.
    for (int i = 0; i < 12; ++i) place(p.create("Child" + std::to_string(i % 4)), 50 + i * 62, 340 + (i % 3) * 40);
    // Two rows of fifteen: icon 17 is an Icon2 in column 2 of the second row, at (134, 220).
    // Fifteen is a multiple of the five classes, so both icons in a column are of the same class.
    for (int i = 0; i < 30; ++i) place(p.create("Icon" + std::to_string(i % 5)), 30 + (i % 15) * 52, 170 + (i / 15) * 50);
    for (int i = 0; i < 58; ++i) place(p.create("Flower"), r(800), 310 + r(160));

    runtime::TextFormat f;
    f.size = 16;
    f.bold = true;
    f.align = runtime::TextFormat::Align::Centre;
    const char* captions[] = {"Snack time", "Wash hands", "Story corner", "Play outside", "Nap time",
                              "Sing a song", "Feed the ducks", "Paint a picture", "Tidy up", "Home time"};
    // The bound must match the number of captions. Caption 7 lands in column 2 of the second row,
    // at (326, 118); that row ends at 142, just above the icons even at their largest.
    for (int i = 0; i < 10; ++i) {
        runtime::TextDef def;
        def.text = captions[i];
        def.format = f;
        def.width = 140;
        def.height = 24;
        place(std::make_shared<runtime::TextField>(p, def), 10 + (i % 5) * 158, 94 + (i / 5) * 24);
    }
}

// Walks the whole display list on every call, so it belongs outside a timed loop.
int BusyScene::shapeCount() const { return count(player_->stage(), runtime::DisplayObject::Kind::Shape); }
int BusyScene::textCount() const { return count(player_->stage(), runtime::DisplayObject::Kind::Text); }
int BusyScene::playingClips() const { return countPlaying(player_->stage()); }

}  // namespace bench

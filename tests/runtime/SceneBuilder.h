// Builds clip classes in code for runtime tests, so each test shows its whole timeline.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/ClipDef.h"
#include "runtime/Graphic.h"
#include "runtime/Library.h"
#include "runtime/MovieClip.h"
#include "runtime/Player.h"
#include "runtime/Random.h"
#include "runtime/Stage.h"

namespace testing_scene {

// A filled rectangle graphic with its top-left corner at (x, y).
inline runtime::GraphicPtr rectGraphic(double x, double y, double w, double h,
                                       runtime::Color c = {200, 80, 40, 255}) {
    auto g = std::make_shared<runtime::Graphic>();
    g->name = "rect";
    runtime::ShapeElement e;
    using Op = runtime::PathCommand::Op;
    e.path = {{Op::Move, {{x, y}}}, {Op::Line, {{x + w, y}}}, {Op::Line, {{x + w, y + h}}},
              {Op::Line, {{x, y + h}}}, {Op::Close, {}}};
    e.fill.kind = runtime::Paint::Kind::Solid;
    e.fill.color = c;
    g->elements.push_back(std::move(e));
    g->finalise();
    return g;
}

// A triangle with its right angle at the top-left: (0,0), (w,0), (0,h). Its bounds are the
// full w x h box, but the lower right half is not drawn.
inline runtime::GraphicPtr triangleGraphic(double w, double h) {
    auto g = std::make_shared<runtime::Graphic>();
    g->name = "triangle";
    runtime::ShapeElement e;
    using Op = runtime::PathCommand::Op;
    e.path = {{Op::Move, {{0, 0}}}, {Op::Line, {{w, 0}}}, {Op::Line, {{0, h}}}, {Op::Close, {}}};
    e.fill.kind = runtime::Paint::Kind::Solid;
    e.fill.color = {40, 120, 200, 255};
    g->elements.push_back(std::move(e));
    g->finalise();
    return g;
}

class ClipBuilder {
public:
    ClipBuilder(std::string className, int frames) {
        def_.className = std::move(className);
        def_.totalFrames = frames;
    }
    ClipBuilder& label(std::string name, int frame) {
        def_.labels.push_back({std::move(name), frame});
        return *this;
    }
    ClipBuilder& clip(std::string name, std::string className, int first, int last, double x = 0, double y = 0) {
        runtime::Placement p;
        p.kind = runtime::Placement::Kind::Clip;
        p.name = std::move(name);
        p.className = std::move(className);
        p.firstFrame = first;
        p.lastFrame = last;
        p.base.x = x;
        p.base.y = y;
        def_.placements.push_back(std::move(p));
        return *this;
    }
    ClipBuilder& shape(runtime::GraphicPtr g, int first, int last, std::string name = "") {
        runtime::Placement p;
        p.kind = runtime::Placement::Kind::Shape;
        p.name = std::move(name);
        p.graphic = std::move(g);
        p.firstFrame = first;
        p.lastFrame = last;
        def_.placements.push_back(std::move(p));
        return *this;
    }
    // Motion of the last placement.
    ClipBuilder& key(int frame, double x, double y, bool tween = false) {
        runtime::Keyframe k;
        k.frame = frame;
        k.x = x;
        k.y = y;
        k.tween = tween;
        def_.placements.back().keys.push_back(k);
        return *this;
    }
    ClipBuilder& scale(double sx, double sy) {
        def_.placements.back().base.scaleX = sx;
        def_.placements.back().base.scaleY = sy;
        return *this;
    }
    void into(runtime::Library& lib) { lib.addClip(std::move(def_)); }

private:
    runtime::ClipDef def_;
};

// A library, a seeded random source and a player.
struct World {
    runtime::Library library;
    runtime::SeededRandom random{1};
    std::unique_ptr<runtime::Player> player;

    runtime::Player& p() {
        if (!player) player = std::make_unique<runtime::Player>(library, random);
        return *player;
    }
    // Builds a clip and puts it on the stage.
    std::shared_ptr<runtime::MovieClip> show(const std::string& className) {
        auto clip = p().create(className);
        p().stage().addChild(clip);
        return clip;
    }
    ~World() { player.reset(); }
};

}  // namespace testing_scene

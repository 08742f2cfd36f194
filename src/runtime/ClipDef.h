// The timeline description of one clip class, as loaded from the asset manifest.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Geometry.h"
#include "runtime/Graphic.h"

namespace runtime {

struct TextFormat {
    std::string font = "Andika";  // family; renderers fall back to DejaVu Sans
    double size = 20;
    Color color{0, 0, 0, 255};
    bool bold = false;
    enum class Align { Left, Centre, Right } align = Align::Left;
    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

struct TextDef {
    std::string text;
    TextFormat format;
    double width = 100;   // the field's box, from its top-left corner at the placement point
    double height = 30;
};

// Position and look of a placed child on one frame.
struct Transform {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    friend bool operator==(const Transform&, const Transform&) = default;
};

// A change of a placed child's transform from `frame` on. With `tween`, values are
// interpolated linearly towards the next keyframe; otherwise they hold until it.
struct Keyframe {
    int frame = 1;
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
    bool tween = false;
};

// One child of a clip's timeline over a span of the clip's frames.
struct Placement {
    enum class Kind { Clip, Shape, Text };
    Kind kind = Kind::Clip;
    std::string name;        // instance name, may be empty
    std::string className;   // Kind::Clip
    GraphicPtr graphic;      // Kind::Shape
    TextDef text;            // Kind::Text
    int firstFrame = 1;      // inclusive span of the parent's frames
    int lastFrame = 1;
    Transform base;          // on firstFrame, before any keyframe
    std::vector<Keyframe> keys;  // sorted by frame
    bool visible = true;

    [[nodiscard]] bool spans(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
    [[nodiscard]] Transform transformAt(int frame) const;
    [[nodiscard]] bool animated() const { return !keys.empty(); }
};

struct FrameLabel {
    std::string name;
    int frame = 1;
};

struct ClipDef {
    std::string className;
    std::string sourceFile;            // manifest file it came from, for messages
    int totalFrames = 1;
    std::vector<FrameLabel> labels;    // sorted by frame
    std::vector<Placement> placements; // bottom to top: index is the depth

    [[nodiscard]] std::optional<int> frameOfLabel(const std::string& label) const;
    // The last label at or before `frame`; empty when there is none.
    [[nodiscard]] const std::string& labelAt(int frame) const;
};

}  // namespace runtime

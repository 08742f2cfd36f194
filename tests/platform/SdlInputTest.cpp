// SDL events into the runtime: SdlInput against a real Player, on SDL's dummy video
// driver. Events are built by hand; those whose coordinates SDL rewrites go through SDL's
// own queue, as in the game.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/headless/HeadlessDevice.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"
#include "runtime/Library.h"
#include "runtime/Player.h"
#include "runtime/Random.h"
#include "runtime/Stage.h"

namespace platform {
namespace {

using runtime::EventType;

// Feeds SDL events to the input and reads back what a real player's stage dispatched. The
// fixture's listeners copy the fields of each event they hear into a list, in order of arrival,
// and the tests check types, order and stage coordinates there. Events are either handed over
// directly, with mouse positions already in the renderer's logical pixels, or sent through SDL's
// queue, which is then polled until it is empty. A press, the active state and the orientation
// carry over from one step of a test to the next.
struct Seen {
    EventType type;
    double x = 0, y = 0;
    runtime::Key key = runtime::Key::Other;
    runtime::Orientation before = runtime::Orientation::Unknown;
    runtime::Orientation after = runtime::Orientation::Unknown;
};

// GoogleTest builds a new fixture for each test, so no press, orientation or recorded event leaks
// from one test into another.
class SdlInputTest : public testing::Test {
protected:
    SdlInputTest() {
        // Only these types are recorded, so an empty list says nothing about other events.
        for (const EventType t : {EventType::MouseDown, EventType::MouseUp, EventType::MouseMove, EventType::Click,
                                  EventType::Activate, EventType::Deactivate, EventType::KeyDown,
                                  EventType::OrientationChanging}) {
            player.stage().addEventListener(t, this, [this](runtime::Event& e) {
                seen.push_back({e.type, e.stageX, e.stageY, e.key, e.beforeOrientation, e.afterOrientation});
                // The flag is read when the event arrives, so a test can switch it between two
                // sends.
                if (e.type == EventType::KeyDown && preventBack) e.preventDefault();
            });
        }
        // Building the window can queue events of its own. They are dropped here, because the
        // polling helpers forward whatever they find and would mix them into the first step of a
        // test.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    void send(const SDL_Event& e) { input.handle(e, player, device); }
    // Through SDL's queue, where the renderer rewrites mouse and touch coordinates.
    void sendQueued(SDL_Event e) {
        // SDL rewrites the mouse only for events of the renderer's window, as real ones are.
        const Uint32 id = SDL_GetWindowID(window.window());
        if (e.type == SDL_MOUSEMOTION) e.motion.windowID = id;
        if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) e.button.windowID = id;
        // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
        // negative number on error. A failed ASSERT leaves only this helper; the calling test goes
        // on.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        SDL_Event out;
        while (SDL_PollEvent(&out)) send(out);
    }
    void resize(int w, int h) {
        SDL_SetWindowSize(window.window(), w, h);
        // The size change may queue window events. They are passed on now, so that none turns up
        // in the middle of a later step.
        SDL_PumpEvents();
        SDL_Event out;
        while (SDL_PollEvent(&out)) send(out);
        ASSERT_EQ(window.outputSize().width, w);
        ASSERT_EQ(window.outputSize().height, h);
    }

    static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union and its type tells which member is valid, so the position goes into
        // the member that belongs to the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // Touch positions are fractions of the window from 0 to 1, not pixels: 0.5 in a window 1000
    // wide is pixel 500. The default touch id only has to differ from SDL_MOUSE_TOUCHID.
    static SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 1, SDL_TouchID touch = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    SDL_Event windowEvent(Uint8 what) const {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window.window());
        e.window.event = what;
        return e;
    }
    static SDL_Event of(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    }
    static SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
    // Counts since the last seen.clear(), so without a clear the numbers add up over the steps of
    // a test.
    [[nodiscard]] int count(EventType t) const {
        return static_cast<int>(std::count_if(seen.begin(), seen.end(), [t](const Seen& s) { return s.type == t; }));
    }

    // Members are built in the order they are declared: the window must come before the input that
    // uses it, and the library and random source before the player.
    SdlWindow window{"platform tests"};
    SdlInput input{window};
    runtime::Library library;
    runtime::SeededRandom random{1};
    runtime::Player player{library, random};
    HeadlessDevice device;
    std::vector<Seen> seen;
    bool preventBack = false;
};

TEST_F(SdlInputTest, MousePressMoveAndReleaseArriveAtStagePoints) {
    send(mouse(SDL_MOUSEMOTION, 10, 20));
    send(mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    send(mouse(SDL_MOUSEBUTTONUP, 100, 200));
    // Three events in, four out: the release gives a MouseUp and then a Click, as the press was
    // still open.
    ASSERT_EQ(seen.size(), 4U);
    EXPECT_EQ(seen[0].type, EventType::MouseMove);
    EXPECT_EQ(seen[0].x, 10);
    EXPECT_EQ(seen[0].y, 20);
    EXPECT_EQ(seen[1].type, EventType::MouseDown);
    EXPECT_EQ(seen[1].x, 100);
    EXPECT_EQ(seen[1].y, 200);
    EXPECT_EQ(seen[2].type, EventType::MouseUp);
    EXPECT_EQ(seen[3].type, EventType::Click);
}

TEST_F(SdlInputTest, SdlReportsTheMouseInStagePixelsThroughTheLetterbox) {
    resize(1000, 480);  // bars of 100 on both sides
    // 500 less the bar of 100 is 400 on the stage, at scale 1.
    sendQueued(mouse(SDL_MOUSEBUTTONDOWN, 500, 240));
    sendQueued(mouse(SDL_MOUSEBUTTONDOWN, 50, 240));  // in the left bar: off the stage
    ASSERT_EQ(count(EventType::MouseDown), 1);
    EXPECT_EQ(seen[0].x, 400);
    EXPECT_EQ(seen[0].y, 240);
}

TEST_F(SdlInputTest, MouseEventsMadeUpFromTouchesAndOtherButtonsAreIgnored) {
    // SDL puts this id on mouse events it makes from a finger. The finger event arrives as well,
    // so taking both would press twice.
    send(mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID));
    send(mouse(SDL_MOUSEMOTION, 100, 100, SDL_TOUCH_MOUSEID));
    send(mouse(SDL_MOUSEBUTTONUP, 100, 100, SDL_TOUCH_MOUSEID));
    send(mouse(SDL_MOUSEBUTTONDOWN, 100, 100, 0, SDL_BUTTON_RIGHT));
    EXPECT_TRUE(seen.empty());
}

TEST_F(SdlInputTest, TouchesMapThroughTheLetterboxAndTheBarsAreOffTheStage) {
    resize(1000, 480);
    // Half of 1000 is 500, less the bar of 100 gives 400; half of 480 is 240.
    sendQueued(finger(SDL_FINGERDOWN, 0.5f, 0.5f));
    sendQueued(finger(SDL_FINGERUP, 0.5f, 0.5f));
    // SDL's renderer would move this touch in the left bar onto the stage's left edge.
    sendQueued(finger(SDL_FINGERDOWN, 0.05f, 0.5f, 2));
    sendQueued(finger(SDL_FINGERUP, 0.05f, 0.5f, 2));
    // The second touch lies at 0.05 x 1000 = 50, which is -50 on the stage, so it gives neither a
    // press nor a click.
    ASSERT_EQ(count(EventType::MouseDown), 1);
    EXPECT_NEAR(seen[0].x, 400, 1e-3);
    EXPECT_NEAR(seen[0].y, 240, 1e-3);
    EXPECT_EQ(count(EventType::Click), 1);

    seen.clear();
    resize(800, 800);  // bars of 160 above and below
    sendQueued(finger(SDL_FINGERDOWN, 0.25f, 0.25f));
    ASSERT_EQ(count(EventType::MouseDown), 1);
    EXPECT_NEAR(seen[0].x, 200, 1e-3);
    EXPECT_NEAR(seen[0].y, 40, 1e-3);  // 200 px down the window, 40 below the top bar
}

TEST_F(SdlInputTest, OneTouchIsOnePress) {
    send(finger(SDL_FINGERDOWN, 0.1f, 0.1f, 1));
    send(finger(SDL_FINGERDOWN, 0.9f, 0.9f, 2));  // a second finger while the first is down
    send(finger(SDL_FINGERMOTION, 0.8f, 0.8f, 2));
    send(finger(SDL_FINGERUP, 0.9f, 0.9f, 2));
    send(finger(SDL_FINGERMOTION, 0.2f, 0.1f, 1));
    send(finger(SDL_FINGERUP, 0.2f, 0.1f, 1));
    // touches SDL makes up from the mouse
    send(finger(SDL_FINGERDOWN, 0.5f, 0.5f, 3, SDL_MOUSE_TOUCHID));
    // Seven touch events leave four: those of finger 2 and the one made from the mouse add
    // nothing.
    ASSERT_EQ(seen.size(), 4U);
    EXPECT_EQ(seen[0].type, EventType::MouseDown);
    // 0.1 x 800 = 80 across and 0.1 x 480 = 48 down.
    EXPECT_NEAR(seen[0].x, 80, 1e-3);
    EXPECT_NEAR(seen[0].y, 48, 1e-3);
    EXPECT_EQ(seen[1].type, EventType::MouseMove);
    EXPECT_NEAR(seen[1].x, 160, 1e-3);
    EXPECT_EQ(seen[2].type, EventType::MouseUp);
    EXPECT_EQ(seen[3].type, EventType::Click);

    // after the first finger lifts, the next touch is the pointer
    send(finger(SDL_FINGERDOWN, 0.5f, 0.5f, 2));
    // Finger 2 was ignored while finger 1 was down, but its id is not barred: whichever finger
    // lands while none is held becomes the pointer.
    EXPECT_EQ(count(EventType::MouseDown), 2);
}

TEST_F(SdlInputTest, LeavingTheWindowOrTheStageEndsThePress) {
    send(mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    send(windowEvent(SDL_WINDOWEVENT_LEAVE));
    send(mouse(SDL_MOUSEBUTTONUP, 100, 100));
    // The release is at the very point of the press, so only the leave event can have cancelled
    // the click.
    EXPECT_EQ(count(EventType::Click), 0);

    send(mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    // Logical x is negative in the left bar. Coming back onto the stage does not revive the press.
    send(mouse(SDL_MOUSEMOTION, -20, 100));  // into the left bar
    send(mouse(SDL_MOUSEMOTION, 100, 100));
    send(mouse(SDL_MOUSEBUTTONUP, 100, 100));
    EXPECT_EQ(count(EventType::Click), 0);

    send(mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    // The counterpart: a long way off but still on the stage, the press survives and the release
    // clicks.
    send(mouse(SDL_MOUSEMOTION, 700, 400));
    send(mouse(SDL_MOUSEBUTTONUP, 100, 100));
    EXPECT_EQ(count(EventType::Click), 1);
}

// One switch to the background is told by several SDL events, in an order that differs by
// platform. The input keeps a single active state, and the stage hears only when that state
// changes, so four events make one Deactivate.
TEST_F(SdlInputTest, OneBackgroundIsOneDeactivate) {
    // What a phone sends on the home button, and a desktop on minimising.
    for (const SDL_Event& e : {of(SDL_APP_WILLENTERBACKGROUND), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                               windowEvent(SDL_WINDOWEVENT_MINIMIZED), of(SDL_APP_DIDENTERBACKGROUND)}) {
        send(e);
    }
    EXPECT_EQ(count(EventType::Deactivate), 1);
    EXPECT_EQ(count(EventType::Activate), 0);
    EXPECT_FALSE(input.active());

    for (const SDL_Event& e : {of(SDL_APP_WILLENTERFOREGROUND), of(SDL_APP_DIDENTERFOREGROUND),
                               windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}) {
        send(e);
    }
    // The list was not cleared, so the one Deactivate is still that of the first half.
    EXPECT_EQ(count(EventType::Activate), 1);
    EXPECT_EQ(count(EventType::Deactivate), 1);
    EXPECT_TRUE(input.active());

    // Focus events alone, without the app events of a phone, are enough to switch both ways.
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(count(EventType::Deactivate), 2);
    EXPECT_EQ(count(EventType::Activate), 2);
    EXPECT_FALSE(device.exitRequested());
}

TEST_F(SdlInputTest, BackAndEscapeExitUnlessAListenerPreventsIt) {
    for (const SDL_Keycode sym : {SDLK_AC_BACK, SDLK_ESCAPE}) {
        HeadlessDevice fresh;
        // The prevented press goes first, so that nothing has yet asked this device to exit when
        // the false is checked.
        preventBack = true;
        input.handle(key(sym), player, fresh);
        EXPECT_FALSE(fresh.exitRequested()) << sym;
        preventBack = false;
        input.handle(key(sym), player, fresh);
        EXPECT_TRUE(fresh.exitRequested()) << sym;
    }
    // Two keys pressed twice each: the prevented presses reach the listeners too, and both keys
    // arrive as Key::Back.
    ASSERT_EQ(count(EventType::KeyDown), 4);
    for (const Seen& s : seen) EXPECT_EQ(s.key, runtime::Key::Back);

    seen.clear();
    HeadlessDevice fresh;
    input.handle(key(SDLK_ESCAPE, 1), player, fresh);  // held down: only the first press counts
    input.handle(key(SDLK_a), player, fresh);
    // Neither a repeat nor a letter key becomes a KeyDown on the stage.
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(fresh.exitRequested());
}

TEST_F(SdlInputTest, QuitAndTheCloseButtonExit) {
    for (const SDL_Event& e : {of(SDL_QUIT), windowEvent(SDL_WINDOWEVENT_CLOSE)}) {
        HeadlessDevice fresh;
        input.handle(e, player, fresh);
        EXPECT_TRUE(fresh.exitRequested()) << e.type;
    }
    // Quitting sends the stage none of the recorded events, so there is no KeyDown here whose
    // default a listener could prevent.
    EXPECT_TRUE(seen.empty());
}

TEST_F(SdlInputTest, DisplayTurnsReachTheStageOncePerChange) {
    SDL_Event e{};
    e.type = SDL_DISPLAYEVENT;
    e.display.event = SDL_DISPLAYEVENT_ORIENTATION;
    e.display.data1 = SDL_ORIENTATION_PORTRAIT;
    send(e);
    send(e);
    // A veto changes nothing on a desktop: the next turn starts from the vetoed one.
    player.stage().addEventListener(EventType::OrientationChanging, &e,
                                    [](runtime::Event& ev) { ev.preventDefault(); });
    e.display.data1 = SDL_ORIENTATION_LANDSCAPE;
    send(e);
    // Portrait twice and landscape once make two events, as the repeated portrait is no change.
    ASSERT_EQ(count(EventType::OrientationChanging), 2);
    // Landscape is the stage's Default and portrait counts as RotatedLeft. The second event starts
    // from where the first one ended.
    EXPECT_EQ(seen[0].after, runtime::Orientation::RotatedLeft);
    EXPECT_EQ(seen[1].before, runtime::Orientation::RotatedLeft);
    EXPECT_EQ(seen[1].after, runtime::Orientation::Default);
}

// With the banner's band above the stage: the band's rows go to the band's own player in
// its coordinates, the rows below to the stage, in mouse and touch alike.
TEST_F(SdlInputTest, TheBandAboveTheStageGoesToItsOwnPlayer) {
    runtime::Player band{library, random};
    std::vector<Seen> banded;
    for (const EventType t : {EventType::MouseDown, EventType::MouseUp, EventType::Click, EventType::MouseMove})
        band.stage().addEventListener(t, this, [&banded](runtime::Event& e) {
            banded.push_back({e.type, e.stageX, e.stageY});
        });
    // Both have to be told: the window makes room for the band and moves the stage down, and the
    // input sends the band's rows to the other player.
    window.setBand(32);
    input.setBand(&band);
    SDL_PumpEvents();
    SDL_Event out;
    while (SDL_PollEvent(&out)) send(out);
    ASSERT_EQ(window.outputSize().height, 512) << "the window grows by the band, the stage keeps its size";
    // 800 x 512 is exactly the stage plus the band, so nothing is scaled.
    EXPECT_EQ(window.deviceScale(), 1.0);

    struct Case {
        const char* what;
        int x, y;           // window pixels
        bool inBand;
        double atX, atY;    // in the band's or the stage's coordinates
    };
    // The border runs between rows 31 and 32: 31 is the band's last row, 32 is row 0 of the stage,
    // and 511 becomes 511 - 32 = 479.
    for (const Case& c : {Case{"band", 400, 16, true, 400, 16}, Case{"band top", 10, 0, true, 10, 0},
                          Case{"band bottom", 782, 31, true, 782, 31}, Case{"stage top", 782, 32, false, 782, 0},
                          Case{"stage", 100, 232, false, 100, 200}, Case{"stage bottom", 400, 511, false, 400, 479}}) {
        SCOPED_TRACE(c.what);
        for (const bool touch : {false, true}) {
            seen.clear();
            banded.clear();
            if (touch) {
                // The half aims at the middle of the pixel, clear of the border: row 31 becomes
                // 31.5 / 512 and maps back to 31.5. The expected touch positions below add the
                // same 0.5.
                const float fx = static_cast<float>(c.x + 0.5) / 800.0f, fy = static_cast<float>(c.y + 0.5) / 512.0f;
                sendQueued(finger(SDL_FINGERDOWN, fx, fy));
                sendQueued(finger(SDL_FINGERUP, fx, fy));
            } else {
                sendQueued(mouse(SDL_MOUSEBUTTONDOWN, c.x, c.y));
                sendQueued(mouse(SDL_MOUSEBUTTONUP, c.x, c.y));
            }
            const std::vector<Seen>& got = c.inBand ? banded : seen;
            const std::vector<Seen>& other = c.inBand ? seen : banded;
            // This stops the test when nothing arrived, since front() below needs a list that is
            // not empty.
            ASSERT_EQ(std::count_if(got.begin(), got.end(), [](const Seen& s) { return s.type == EventType::Click; }), 1)
                << (touch ? "touch" : "mouse");
            EXPECT_NEAR(got.front().x, c.atX + (touch ? 0.5 : 0), 1e-3);
            EXPECT_NEAR(got.front().y, c.atY + (touch ? 0.5 : 0), 1e-3);
            EXPECT_TRUE(other.empty()) << (touch ? "touch" : "mouse") << ": the other side heard of it";
        }
    }

    // A press in the band that moves onto the stage and back is no click of the banner's
    // (SDL's own mouse events are in the renderer's logical rows, the band's first).
    banded.clear();
    send(mouse(SDL_MOUSEBUTTONDOWN, 300, 10));
    EXPECT_TRUE(input.overBand());
    // Row 100 is below the band's 32 rows, so the pointer is now over the stage and the band's
    // press ends.
    send(mouse(SDL_MOUSEMOTION, 300, 100));
    EXPECT_FALSE(input.overBand());
    send(mouse(SDL_MOUSEMOTION, 300, 10));
    send(mouse(SDL_MOUSEBUTTONUP, 300, 10));
    // The release is back at the point of the press, yet no click follows.
    EXPECT_EQ(std::count_if(banded.begin(), banded.end(), [](const Seen& s) { return s.type == EventType::Click; }), 0);
    // The input belongs to the fixture and outlives the local band player, so it must let go of
    // the pointer before the test returns.
    input.setBand(nullptr);
}

TEST_F(SdlInputTest, WindowScalesTheStageToTheOutput) {
    EXPECT_EQ(window.deviceScale(), 1.0);
    resize(1600, 960);
    EXPECT_EQ(window.deviceScale(), 2.0);
    // The smaller ratio decides: 1000 / 800 is 1.25, but 480 / 480 is 1.
    resize(1000, 480);
    EXPECT_EQ(window.deviceScale(), 1.0);
    EXPECT_TRUE(SDL_GetWindowFlags(window.window()) & SDL_WINDOW_RESIZABLE);
    int w = 0, h = 0;
    // The logical size stays that of the stage while the output is 1000 wide, which is why SDL can
    // report the mouse in stage pixels.
    SDL_RenderGetLogicalSize(window.renderer(), &w, &h);
    EXPECT_EQ(w, runtime::Stage::kWidth);
    EXPECT_EQ(h, runtime::Stage::kHeight);
}

}  // namespace
}  // namespace platform

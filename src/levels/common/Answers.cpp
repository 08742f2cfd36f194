/*
 * Builds the rows of a level's answer chain, one function for each way a request is answered. They
 * share row() for the track, request, place and form, then fill only the fields their form uses;
 * the rest keep their defaults until the level chains more onto the row.
 */
#include "levels/common/Answers.h"

namespace levels {

namespace {

Answer row(int track, std::string request, std::string place, Answer::Form form) {
    Answer a;
    a.track = track;
    a.request = std::move(request);
    a.place = std::move(place);
    a.form = form;
    return a;
}

}  // namespace

// With no place and Form::None the row is passed over by both press and drop handling.
Answer thought(int track, std::string request) { return row(track, std::move(request), {}, Answer::Form::None); }

Answer tap(int track, std::string request, std::string place, std::string press) {
    Answer a = row(track, std::move(request), std::move(place), Answer::Form::Tap);
    a.press = std::move(press);
    return a;
}

Answer carry(int track, std::string request, std::string place, std::string item, std::string dropOn) {
    Answer a = row(track, std::move(request), std::move(place), Answer::Form::Carry);
    a.carried = std::move(item);
    a.dropOn = std::move(dropOn);
    return a;
}

Answer tapCarry(int track, std::string request, std::string place, std::string press, std::string item,
                std::string dropOn) {
    Answer a = row(track, std::move(request), std::move(place), Answer::Form::TapCarry);
    a.press = std::move(press);
    a.carried = std::move(item);
    a.dropOn = std::move(dropOn);
    return a;
}

Answer figure(int track, std::string request, std::string place, std::string press, std::string figure,
              std::string dropOn, std::string dropHint) {
    Answer a = row(track, std::move(request), std::move(place), Answer::Form::Figure);
    a.press = std::move(press);
    a.carried = std::move(figure);
    a.dropOn = std::move(dropOn);
    // The hint is stored as pickHint because it is shown at the moment the figure is picked up.
    a.pickHint = std::move(dropHint);
    return a;
}

}  // namespace levels

#pragma once
// A tap on a car shows the list of its troubles over it: the tap on the car's
// collider reaches this component on the car, which casts the ray from the main
// camera through the pointer and shows the sign of the car it hits.
#include <string_view>

#include "engine/gestures/Gestures.h"
#include "engine/object/Component.h"

namespace VoWork {

class TapSelectableCar : public engine::Component, public engine::ITapHandler {
public:
    static constexpr std::string_view kTypeName = "VoWork.TapSelectableCar";
    static void Describe(engine::Schema&) {}

    void OnTap(const engine::Finger& finger) override;
    // The ray from the main camera through the pointer: an object tagged "car"
    // that it hits shows its sign.
    void SelectableCar(engine::Vector2 pointer);
};

}  // namespace VoWork

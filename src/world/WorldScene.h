#pragma once
// The scene services the effects, signs and props use: the main camera, the
// pooled smoke puff, the selected building and the scene sign canvas.
#include "engine/object/Math.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"

struct WorldScene {
    // The scene's main camera; none when the scene has none.
    static engine::Camera* MainCamera();
    // The smoke puff at a position, scaled, facing nowhere in particular.
    static void PlaySmoke(engine::Vector3 position, engine::Vector3 scale);
    // The pinch zoom of the main camera and the camera's world position.
    static float CameraZoom();
    static engine::Vector3 CameraPosition();
    // Whether a building's close view is open.
    static bool HasSelectedBuilding();
    // The sign canvas and its two roots.
    static engine::RectTransform* SignCanvas();
    static engine::RectTransform* ItemSignRoot();
    static engine::RectTransform* NpcSignRoot();
};

#pragma once
// The engine's own components in the component registry, by area.
namespace eng::scene {
void RegisterUiComponents();     // widgets, rectangles, layout
void RegisterWorldComponents();  // camera, renderers, colliders, rigid body, animator, audio source
}  // namespace eng::scene
